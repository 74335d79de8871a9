#pragma once

#include "engine/core/GameObject.h"

namespace Ferlo {
class DictionaryPop;
}

namespace scene {

// "dictionary": a tall panel with the title, a close button, the definitions in a scrolling text and a
// spinner in the middle while the first reply is on its way.
Ferlo::DictionaryPop& BuildDictionaryPopup(engine::GameObject& popups);

}  // namespace scene
