#pragma once

#include "game/UI/UIBaseBehaviour.h"

namespace Ferlo {

// Makes a word of a list popup clickable: a click closes the list and looks the word up in the dictionary.
// Sits on an item that has a button and shows its word in a text of its own or of a child.
class ExtraWordItem : public UIBaseBehaviour {
  public:
    // Bound to the item's button.
    void OnClick();
};

}  // namespace Ferlo
