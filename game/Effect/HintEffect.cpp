/*
 * Runs the hint tutorial as a chain of steps passed between tweens and routines. Init resets the
 * visuals, StartRotation spins the star, and DoFlyComplete swaps it for the icon that hintType
 * selects. A tap then asks the controller for the hint and starts ConfirmHint, whose flight ends
 * in FinishFlight, where the real button is revealed. goingFinalTarget stays set from the tap
 * until the landing: it blocks repeated taps and tells Stop that the button is still owed.
 */
#include "game/Effect/HintEffect.h"

#include "engine/core/Scene.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "game/Manager/GamePlayController.h"
#include "game/UI/PanelZoom.h"
#include "game/Utils/PreferenceKeys.h"
#include "game/Utils/Utils.h"

namespace Ferlo {

namespace {

constexpr float MaskAlpha = 0.5f;
constexpr float SpinFrom = 200;  // degrees a second
constexpr float SpinTo = 700;
constexpr float SpinTime = 5;
constexpr float IconDelay = 0.5f;
// The free hint's marker leaves first; the icon follows once the overlay has begun to lift.
constexpr float DepartureDelay = 0.65f;
constexpr float FinalFlightTime = 1.2f;
constexpr int FinalFlightResolution = 10;
constexpr float LandingGlowTime = 1;

}  // namespace

void HintEffect::Init() {
    GetGameObject().SetActive(true);
    engine::Tweens::KillTweensOf(GetGameObject());
    if (mask) {
        mask->GetGameObject().SetActive(true);
        engine::Tweens::KillTweensOf(mask->GetGameObject());
        mask->SetRaycastTarget(true);
        Utils::SetAlpha(*mask, MaskAlpha);
    }
    Utils::SetShown(star, true);
    Play(trailPartical);
    Utils::SetShown(singleHintImg, false);
    Utils::SetShown(mutilpleHintImg, false);
    RectT().SetLocalPosition(startPosition);
}

// Tweens the speed rather than the angle, adding speed times frame time on each update. Rising
// evenly from 200 to 700 degrees a second averages 450, so the full 5 seconds turn the star about
// 2250 degrees, or 6.25 turns.
void HintEffect::StartRotation() {
    engine::Handle<engine::GameObject> spinning = star;
    engine::Tweens::Float(*this, SpinFrom, SpinTo, SpinTime, [this, spinning](float speed) {
        if (spinning) {
            engine::RectTransform& t = spinning->Transform();
            t.SetLocalEulerZ(t.LocalEulerZ() + speed * GetTime().DeltaTime());
        }
    }).SetEase(engine::Ease::Linear);
}

void HintEffect::DoFlyComplete() {
    if (trailPartical) {
        trailPartical->Stop();
    }
    Play(circlePartical);
    StartRoutine(ShowHintDisplay());
}

engine::Routine HintEffect::ShowHintDisplay() {
    co_await engine::Wait{IconDelay};
    Utils::SetShown(star, false);
    Utils::SetShown(singleHintImg, IsSingle());
    Utils::SetShown(mutilpleHintImg, !IsSingle());
    if (const engine::Handle<engine::RectTransform>& text =
            IsSingle() ? tellUserGuideText1 : tellUserGuideText3) {
        PanelZoom::In(*text);
    }
    SetGlow(true);
}

void HintEffect::OnHintDisplayTouch() {
    if (goingFinalTarget) {
        return;
    }
    // Set before the routine starts, so a second tap returns above instead of spending another
    // free hint.
    goingFinalTarget = true;
    if (GamePlayController* controller = GamePlayController::Instance()) {
        if (IsSingle()) {
            controller->ShowSingleHintForGuide(RectT());
        } else {
            controller->ShowMultipleHintForGuide(RectT());
        }
    }
    StartRoutine(ConfirmHint());
}

engine::Routine HintEffect::ConfirmHint() {
    // Saved ahead of the wait and the flight, so a Stop during either still leaves the tutorial
    // recorded as done.
    GetScene().Service<engine::Preferences>().SetInt(
        IsSingle() ? PreferenceKeys::SingleHintGuided : PreferenceKeys::MultipleHintGuided, 1);
    if (const engine::Handle<engine::RectTransform>& text =
            IsSingle() ? tellUserGuideText1 : tellUserGuideText3) {
        // The callback holds a handle and tests it, because the panel may be gone by the time the
        // zoom ends.
        engine::Handle<engine::GameObject> panel = &text->GetGameObject();
        PanelZoom::Out(*text).OnComplete([panel] {
            if (panel) {
                panel->SetActive(false);
            }
        });
    }
    if (mask) {
        PanelZoom::MaskOut(*mask);
    }
    co_await engine::Wait{DepartureDelay};
    SetGlow(false);
    Play(trailPartical);
    const engine::RectTransform* target = RealButton();
    if (!target) {
        // Nowhere to fly: the tutorial ends where it is.
        StartRoutine(FinishFlight());
        co_return;
    }
    // The path is in local mode, so both of its points must be in the parent's units; LandingPoint
    // does that conversion for the target.
    engine::Tweens::Path(RectT(), {finalFlightVia, LandingPoint(*target)}, FinalFlightTime,
                         engine::PathType::CatmullRom, engine::PathMode::Local, FinalFlightResolution)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([self = engine::Handle<HintEffect>(this)] {
            if (self) {
                self->StartRoutine(self->FinishFlight());
            }
        });
}

engine::Routine HintEffect::FinishFlight() {
    if (trailPartical) {
        trailPartical->Stop();
    }
    SetGlow(true);
    co_await engine::Wait{LandingGlowTime};
    if (engine::RectTransform* button = RealButton()) {
        button->GetGameObject().SetActive(true);
    }
    SetGlow(false);
    goingFinalTarget = false;
    GetGameObject().SetActive(false);
}

void HintEffect::Stop() {
    // The button is owed only after a tap, so a tutorial stopped earlier leaves it as it was. This
    // must come before the flag is cleared.
    if (goingFinalTarget) {
        if (engine::RectTransform* button = RealButton()) {
            button->GetGameObject().SetActive(true);
        }
        goingFinalTarget = false;
    }
    // A ConfirmHint still in its wait would otherwise resume later and start the flight on an
    // effect that has been hidden.
    StopAllRoutines();
    engine::Tweens::KillTweensOf(GetGameObject());
    for (const engine::Handle<engine::RectTransform>& text : {tellUserGuideText1, tellUserGuideText3}) {
        if (text) {
            engine::Tweens::KillTweensOf(text->GetGameObject());
            text->GetGameObject().SetActive(false);
        }
    }
    if (mask) {
        engine::Tweens::KillTweensOf(mask->GetGameObject());
        mask->GetGameObject().SetActive(false);
    }
    GetGameObject().SetActive(false);
}

engine::RectTransform* HintEffect::RealButton() const {
    return IsSingle() ? realSingleHint.Get() : realMutilpleHint.Get();
}

// Picks the spot in the target's rectangle that matches this effect's pivot, then goes from target
// space to world space to parent space. A pivot of 0.5 on a rectangle with x -50 and width 100
// gives -50 + 0.5 * 100 = 0, its middle. Without a parent, the world point is used as it is.
engine::Vector3 HintEffect::LandingPoint(const engine::RectTransform& target) const {
    const engine::Rect& rect = target.GetRect();
    const engine::Vector2 pivot = RectT().Pivot();
    const engine::Vector2 world =
        target.TransformPoint({rect.x + pivot.x * rect.width, rect.y + pivot.y * rect.height});
    const engine::RectTransform* parent = RectT().Parent();
    const engine::Vector2 local = parent ? parent->InverseTransformPoint(world) : world;
    return {local.x, local.y, target.LocalPositionZ()};
}

void HintEffect::SetGlow(bool on) {
    if (arrivedPartical) {
        // Activated before Play, so the effect is started on an object that is already switched
        // on.
        arrivedPartical->GetGameObject().SetActive(on);
        if (on) {
            arrivedPartical->Play();
        }
    }
}

void HintEffect::Play(const engine::Handle<engine::ParticleSystem>& effect) {
    if (effect) {
        effect->Play();
    }
}

}  // namespace Ferlo
