#include "engine/ui/ButtonStates.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

namespace engine {

void ButtonStates::Add(Button* button) {
    if (std::find(buttons.begin(), buttons.end(), button) == buttons.end()) {
        buttons.push_back(button);
    }
}

void ButtonStates::Remove(Button* button) {
    auto it = std::find(buttons.begin(), buttons.end(), button);
    if (it != buttons.end()) {
        *it = nullptr;
        holes = true;
    }
}

void ButtonStates::Tick(FramePhase phase) {
    if (phase != FramePhase::Layout || scene.GroupVersion() == seenVersion) {
        return;
    }
    seenVersion = scene.GroupVersion();
    // A button switched on or off meanwhile is added or removed in place; added ones tinted themselves.
    for (size_t i = 0, n = buttons.size(); i < n; ++i) {
        if (Button* button = buttons[i]) {
            button->FollowCanvasGroups();
        }
    }
    if (holes) {
        std::erase(buttons, nullptr);
        holes = false;
    }
}

}  // namespace engine
