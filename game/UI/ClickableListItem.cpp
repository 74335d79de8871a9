/*
 * Start subscribes OnClicked to the button, and each click passes on Index, Data and the callback
 * as they stand at that moment, so they may be set after Start.
 */
#include "game/UI/ClickableListItem.h"

#include "engine/core/Log.h"

namespace Ferlo {

engine::Button* ClickableListItem::UIButton() {
    // Only a found button is remembered; while there is none, each call searches again.
    if (!uiButton) {
        uiButton = GetComponent<engine::Button>();
    }
    return uiButton.Get();
}

void ClickableListItem::Start() {
    engine::Button* button = UIButton();
    if (!button) {
        engine::Log::Error("[ClickableListItem] There is no Button component on this GameObject.");
        return;
    }
    button->OnClick.AddListener([this] { OnClicked(); });
}

void ClickableListItem::OnClicked() {
    if (!OnListItemClicked) {
        engine::Log::Error("[ClickableListItem] OnListItemClicked has not been set on object " +
                           GetGameObject().Name());
        return;
    }
    OnListItemClicked(Index, Data);
}

}  // namespace Ferlo
