#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

namespace Ferlo {
class Popup;
}

namespace scene {

// "extra_words": the level's extra words in a scrolling grid of word chips, or a note while there are none.
Ferlo::Popup& BuildExtraWordsPopup(engine::GameObject& popups);
// "found_words": the words found so far in the same grid, or a note while there are none.
Ferlo::Popup& BuildFoundWordsPopup(engine::GameObject& popups);

// One word of such a list: a chip with the word that looks it up in the dictionary when tapped.
engine::PrefabPtr WordItemPrefab();

}  // namespace scene
