/*
 * Copies the picture, price and name from fixed positions of the opener's list into their widgets;
 * an entry that is missing or of another type leaves its widget as it was.
 */
#include "game/Popup/UnlockThemePop.h"

#include <string>

#include "engine/ui/Sprite.h"

namespace Bramwick {

void UnlockThemePop::OnShowing(const std::vector<std::any>& inData) {
    if (const auto* picture = DataAt<engine::Sprite>(inData, 0); picture && listItemImage) {
        listItemImage->SetSprite(*picture);
    }
    if (const int* cost = DataAt<int>(inData, 1); cost && costText) {
        costText->SetText(std::to_string(*cost));
    }
    if (const auto* name = DataAt<std::string>(inData, 2); name && nameText) {
        nameText->SetText("Unlock the " + *name + " theme?");
    }
}

}  // namespace Bramwick
