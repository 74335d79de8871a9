#pragma once

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/fx/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/CallbackList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/UIBaseBehaviour.h"

namespace Ferlo {

// One letter cell of a board. Blank cells show only their empty square; hinted and found cells show the
// letter in white on the filled background, and a hinted cell also its hint mark, so a letter given by a hint
// tells itself from a found one by shape, not by colour. The parts are set by whoever builds the cell
// template.
class GridBlock : public UIBaseBehaviour {
  public:
    enum class State { Blank = 0, Hint = 1, Found = 2 };

    // Parts of the template.
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Image> bgImg;  // the filled background, shown in Hint and Found only
    engine::Handle<engine::GameObject> coinObj;
    engine::Handle<engine::GameObject> hintMark;  // optional, shown in Hint only
    engine::Color letterColor = engine::Color::White();
    engine::Color letterFoundColor = engine::Color::White();
    engine::Handle<engine::Animator> animator;  // plays the reveal "GridCell"
    engine::Handle<engine::ParticleSystem> ps;  // the reveal burst

    // Grid: the cell's square. List board: the index of its word, and of its letter in that word.
    int Row = 0;
    int Col = 0;
    bool HasCoin = false;
    State CurrentState = State::Blank;

    engine::CallbackList<int, int> OnCellClicked;

    void SetState(State state);
    // The handler of the button on the template: raises OnCellClicked with (Row, Col).
    void OnClick();

    // Shows or hides the coin marker.
    void ShowCoin(bool shown);
    engine::RectTransform* CoinRect() const { return coinObj ? &coinObj->Transform() : nullptr; }
    // The coin that revealing this cell pays, or null. Only a blank cell pays: a letter shown earlier (by a
    // hint or a crossing word) has paid its coin already.
    engine::RectTransform* CoinToCollect() const;

    // Takes away what earlier uses of a pooled cell left running: UI animations on the cell, its letter and
    // its background, the offset of an unfinished shake, a half-played reveal and live particles.
    void ResetAnimations();

  protected:
    void Awake() override;

  private:
    // Where the template puts the cell inside its slot, read when the cell first wakes (nothing can have
    // moved it before); a shake always comes back here.
    std::optional<engine::Vector2> restPosition;
};

}  // namespace Ferlo
