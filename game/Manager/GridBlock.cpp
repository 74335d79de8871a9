/*
 * Controls what one letter cell shows and whether it still pays a coin. SetState switches all
 * visible parts together, and CoinToCollect depends on that state, so it must be asked before a
 * reveal. Awake records the position that ResetAnimations restores.
 */
#include "game/Manager/GridBlock.h"

#include "game/UI/UIAnimation.h"

namespace Ferlo {

void GridBlock::Awake() {
    restPosition = RectT().AnchoredPosition();
}

void GridBlock::SetState(State state) {
    CurrentState = state;
    bool shown = state != State::Blank;
    if (bgImg) {
        bgImg->GetGameObject().SetActive(shown);
    }
    if (text) {
        text->SetColor(engine::Color{1, 1, 1, shown ? 1.0f : 0.0f});
    }
    // Only the marker is hidden; HasCoin stays true, and the state is what stops a second payment.
    if (shown && HasCoin) {
        ShowCoin(false);
    }
    if (hintMark) {
        hintMark->SetActive(state == State::Hint);
    }
}

void GridBlock::OnClick() {
    if (OnCellClicked.Count() > 0) {
        OnCellClicked.Invoke(Row, Col);
    }
}

void GridBlock::ShowCoin(bool shown) {
    if (coinObj) {
        coinObj->SetActive(shown);
    }
}

engine::RectTransform* GridBlock::CoinToCollect() const {
    return HasCoin && CurrentState == State::Blank ? CoinRect() : nullptr;
}

void GridBlock::ResetAnimations() {
    UIAnimation::DestroyAllAnimations(GetGameObject());
    // Unset until Awake has run; the position is then left alone.
    if (restPosition) {
        RectT().SetAnchoredPosition(*restPosition);
    }
    if (text) {
        UIAnimation::DestroyAllAnimations(text->GetGameObject());
        text->Transform().SetLocalScale({1, 1, 1});
    }
    if (bgImg) {
        UIAnimation::DestroyAllAnimations(bgImg->GetGameObject());
    }
    if (animator) {
        animator->Rebind();
    }
    if (ps) {
        ps->Stop();
        ps->Clear();
    }
}

}  // namespace Ferlo
