/*
 * Sends each key press of a frame to at most one receiver, tried in a fixed order: ad, top popup,
 * extra-word explanation, letter wheel. Update picks the receiver afresh for every press, so two
 * keys of one frame can end up in different places. Popup and wheel keys have their own handlers,
 * which either call the wheel directly or go through Click. Click plays a whole tap on an object,
 * so a key runs the same pointer handlers as a finger or mouse.
 */
#include "game/UI/KeyboardControl.h"

#include "engine/ads/AdOverlay.h"
#include "engine/core/GameObject.h"
#include "engine/core/PointerEvents.h"
#include "engine/core/Scene.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/LettersCircle.h"
#include "game/Manager/SelectLetter.h"
#include "game/Popup/PopsManager.h"
#include "game/UI/ScreenIds.h"
#include "game/UI/ScreensManager.h"

namespace Ferlo {

using Key = engine::Input::Key;

void KeyboardControl::Click(engine::GameObject& object) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    // Pressed object and object under the pointer are the same, which describes a tap that did not
    // slide off. No position is filled in here.
    engine::PointerEventData data;
    data.pointerPress = &object;
    data.pointerCurrentRaycast = &object;
    // Copied first: a click may add or remove components.
    std::vector<engine::Handle<engine::Component>> handlers;
    for (const auto& c : object.Components()) {
        handlers.emplace_back(c.get());
    }
    // Tests each handle again right before its call, because an earlier handler may have
    // destroyed, disabled or marked the component for removal. A button that disables itself on
    // press therefore gets neither release nor click.
    auto each = [&](auto call) {
        for (const auto& handle : handlers) {
            engine::Component* c = handle.Get();
            if (c && c->IsActiveAndEnabled() && !c->IsDestroyRequested()) {
                call(c);
            }
        }
    };
    // Three full passes instead of three calls per component: all presses come before the first
    // release, and all releases before the first click.
    each([&](engine::Component* c) {
        if (auto* h = dynamic_cast<engine::IPointerDownHandler*>(c)) {
            h->OnPointerDown(data);
        }
    });
    each([&](engine::Component* c) {
        if (auto* h = dynamic_cast<engine::IPointerUpHandler*>(c)) {
            h->OnPointerUp(data);
        }
    });
    each([&](engine::Component* c) {
        if (auto* h = dynamic_cast<engine::IPointerClickHandler*>(c)) {
            h->OnPointerClick(data);
        }
    });
}

void KeyboardControl::Update() {
    const std::vector<engine::Input::KeyPress>& keys = GetScene().GetInput().Keys();
    for (const engine::Input::KeyPress& key : keys) {
        // Looked up again for every key: the key before may have opened or closed a dialog.
        // A full-screen ad has the player's attention; it is closed with its own button.
        if (GetScene().FindObjectOfType<engine::AdOverlay>()) {
            // The key is dropped, not kept until the ad closes.
            continue;
        }
        PopsManager* pops = PopsManager::IsExists() ? PopsManager::Instance() : nullptr;
        if (Popup* popup = pops ? pops->TopPopup() : nullptr) {
            OnPopupKey(*popup, key);
            continue;
        }
        ScreensManager* screens = ScreensManager::IsExists() ? ScreensManager::Instance() : nullptr;
        GamePlayController* game = GamePlayController::IsExists() ? GamePlayController::Instance() : nullptr;
        // The explanation of extra words waits over the wheel for its continue button, which Enter presses.
        SelectLetter* display = game ? game->choosedLetters.Get() : nullptr;
        if (display && display->hintFindExtraWordTEXT &&
            display->hintFindExtraWordTEXT->GetGameObject().ActiveInHierarchy()) {
            if (key.key == Key::Enter) {
                display->OnContinueBtnClick();
            }
            // Stands outside the Enter test, so a letter typed under the explanation cannot reach
            // the wheel.
            continue;
        }
        LettersCircle* wheel = game ? game->lettersWheel.Get() : nullptr;
        // The screen id is tested as well because screens stay active while hidden, so an active
        // wheel alone does not prove that the play screen is current.
        if (screens && screens->CurrentScreenId() == ScreenIds::Game && wheel &&
            wheel->IsActiveAndEnabled()) {
            OnWheelKey(*wheel, key);
        }
    }
}

void KeyboardControl::OnPopupKey(Popup& popup, engine::Input::KeyPress key) {
    // An Enter that arrives while the popup is still opening is lost, not delayed.
    if (key.key == Key::Enter && popup.defaultButton && popup.IsOpened()) {
        Click(*popup.defaultButton);
    }
}

void KeyboardControl::OnWheelKey(LettersCircle& wheel, engine::Input::KeyPress key) {
    switch (key.key) {
        case Key::Letter:
            wheel.TypeLetter(key.letter);
            break;
        case Key::Backspace:
            wheel.RemoveLastLetter();
            break;
        case Key::Enter:
            wheel.SubmitSelection();
            break;
        case Key::Space:
            // While the shuffle guide waits, its own button is the shuffle the player is asked for.
            if (wheel.shuffleBtnMask && wheel.shuffleBtnMask->ActiveInHierarchy()) {
                Click(*wheel.shuffleBtnMask);
            } else {
                wheel.Shruff();
            }
            break;
    }
}

}  // namespace Ferlo
