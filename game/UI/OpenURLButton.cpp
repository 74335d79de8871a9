/*
 * Hooks the click handler to the Button on the same object at start; without one, nothing is
 * connected.
 */
#include "game/UI/OpenURLButton.h"

#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "game/Utils/PreferenceKeys.h"

namespace Ferlo {

void OpenURLButton::Start() {
    if (auto* button = GetComponent<engine::Button>()) {
        button->OnClick.AddListener([this] { OnClicked(); });
    }
}

void OpenURLButton::OnClicked() {
    // Stored before the page opens, so it marks the tap itself, not a rating given.
    GetScene().Service<engine::Preferences>().SetInt(PreferenceKeys::HasRate, 1);
    GetScene().Service<engine::Application>().OpenURL(openUrl);
}

}  // namespace Ferlo
