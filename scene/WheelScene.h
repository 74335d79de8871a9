#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

namespace engine {
class Button;
}

namespace Ferlo {
class ExtraWordBtn;
class LettersCircle;
class SelectLetter;
}  // namespace Ferlo

namespace scene {

// The wheel's side of the game screen, built and configured, with the wheel's selection shown on the
// chosen-letters display; the gameplay controller initialises the wheel (Init) and wires the buttons' clicks
// that open popups.
struct Wheel {
    Ferlo::LettersCircle* wheel = nullptr;
    Ferlo::SelectLetter* choosedLetters = nullptr;
    Ferlo::ExtraWordBtn* extraWordBtn = nullptr;
    // Its click opens the extra-words popup.
    engine::Button* extraWordButton = nullptr;
    engine::Button* shuffleButton = nullptr;
};

// Everything is placed from the bottom centre of `wheelArea` (at least 1080 x 840 reference units): the
// wheel's disc (620 across) with its centre 340 above the bottom, the chosen-letters pill 730 above it, the
// shuffle button above and the extra-word button below on the wheel's left (x -430). The wheel's right side
// is left free for the hint buttons. The extra-word explanation and its dimming go under `overlay`, a
// full-screen object drawn above the game screen.
Wheel BuildWheel(engine::GameObject& wheelArea, engine::GameObject& overlay);

// A letter of the wheel: disc, pulse ring and a large bold letter.
engine::PrefabPtr LetterBoxPrefab();

}  // namespace scene
