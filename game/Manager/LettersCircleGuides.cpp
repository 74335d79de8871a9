// The wheel's first-play guides: swiping on level "1", shuffling on level "2", the hint tutorials on levels
// "3" and "4". Each runs until the player has done it once; the preferences remember it.
#include <algorithm>
#include <array>

#include "engine/core/Bind.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Scene.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "game/Effect/HintEffect.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/InfoBanner.h"
#include "game/Manager/LettersCircle.h"
#include "game/Utils/PreferenceKeys.h"
#include "game/Utils/Utils.h"

namespace Ferlo {

namespace {

// These are compared with levelId as text, while PassGuidesByProgress holds the same four levels
// as the numbers 1 to 4, so moving a guide to another level means changing both places.
constexpr const char* SwipeLevel = "1";
constexpr const char* ShuffleLevel = "2";
constexpr const char* SingleHintLevel = "3";
constexpr const char* MultipleHintLevel = "4";
// The swipe guide's words, which level "1"'s letters W, O, N spell.
constexpr const char* WordWon = "WON";
constexpr const char* WordOwn = "OWN";
constexpr const char* WordNow = "NOW";

constexpr float SwipeLineDelay = 0.3f;
constexpr float ShuffleMaskDelay = 0.01f;
constexpr float FingerFadeIn = 0.5f;
constexpr float FingerStep = 0.6f;
constexpr float FingerFadeOut = 0.1f;
constexpr float FingerPause = 0.5f;
constexpr float FingerReturn = 0.1f;
// The second and third words' loops wait for the banner to change lines.
constexpr float NextWordDelay = 0.5f;
constexpr float HintFlightTime = 2;
constexpr int HintFlightResolution = 10;
constexpr float TopBarFadeTime = 1;

}  // namespace

// Whatever guide was running is ended first, and progress is turned into guide flags before any
// flag is read, so the branches below see a settled state. Levels "1" and "2" with their guides
// already done fall through to the last branch and get the top bar like an ordinary level.
void LettersCircle::ShowBtnsByConditions() {
    const GamePlayController* controller = GamePlayController::Instance();
    EndGuides();
    if (controller) {
        PassGuidesByProgress(controller->LastCompletedLevelNumber);
    }
    // The button is hidden in one case only: a controller exists, its versionNewUser114 is 1 and
    // the extra-word guide is not yet stored.
    Utils::SetShown(extraBtn, !controller || controller->versionNewUser114 != 1 ||
                                  Preference(PreferenceKeys::ExtraWordGuide));
    // EndGuides leaves this mask alone, so it is cleared here and shown again only by
    // StartSwipeGuide.
    Utils::SetShown(maskForLevel_1, false);
    if (levelId == SwipeLevel && !swipeGuided) {
        StartSwipeGuide();
    } else if (levelId == ShuffleLevel && !shuffleGuided) {
        StartShuffleGuide();
    } else if (levelId == SingleHintLevel) {
        if (Preference(PreferenceKeys::SingleHintGuided)) {
            Utils::SetShown(singleHintBtn, true);
        } else {
            StartHintGuide(HintEffect::SingleType);
            Utils::SetShown(singleHintBtn, false);
            Utils::SetShown(mutilHintBtn, false);
        }
        // Runs whether or not the single-hint guide was needed, because the second button depends
        // on its own preference. It therefore has the last word over the hiding just above.
        Utils::SetShown(mutilHintBtn, Preference(PreferenceKeys::MultipleHintGuided));
    } else if (levelId == MultipleHintLevel) {
        if (Preference(PreferenceKeys::MultipleHintGuided)) {
            Utils::SetShown(mutilHintBtn, true);
        } else {
            Utils::SetShown(mutilHintBtn, false);
            StartHintGuide(HintEffect::MultipleType);
        }
    } else {
        FadeInTopBar();
    }
}

// Refills the list that ShowNextGuide shortens word by word. ExamineSwipeGuide moves the guide on
// from here as words are swiped.
void LettersCircle::StartSwipeGuide() {
    guidedWords = {WordWon, WordOwn, WordNow};
    Utils::SetShown(maskForLevel_1, true);
    HideUnmetButtons();
    ShowGuideLine("Swipe the word WON", SwipeLineDelay);
}

void LettersCircle::StartShuffleGuide() {
    Utils::SetShown(maskForLevel_2, true);
    HideUnmetButtons();
    ShowGuideLine("Click this button to shuffle the letter.", 0);
    // DelaySet looks at maskForLevel_2 when it runs, so the mask has to be shown before this call
    // is due.
    Invoke(ShuffleMaskDelay, engine::Bind(this, &LettersCircle::DelaySet));
}

// The type is set before the flight starts, so that hintFly already carries it when Init and
// DoFlyComplete run.
void LettersCircle::StartHintGuide(const char* hintType) {
    if (hintFly) {
        hintFly->hintType = hintType;
    }
    DoHintGuide();
}

void LettersCircle::HideUnmetButtons() {
    Utils::SetShown(singleHintBtn, false);
    Utils::SetShown(mutilHintBtn, false);
    ShowShuffleButton(false);
}

// A bar without a CanvasGroup simply appears at once.
void LettersCircle::FadeInTopBar() {
    if (!topBar) {
        return;
    }
    topBar->SetActive(true);
    if (auto* group = topBar->GetComponent<engine::CanvasGroup>()) {
        // A fade still running from an earlier level would go on writing alpha against the new
        // one, so it is killed before alpha returns to 0.
        engine::Tweens::KillTweensOf(*topBar);
        group->SetAlpha(0);
        engine::Tweens::Fade(*group, 1, TopBarFadeTime).SetEase(engine::Ease::InOutQuad);
    }
}

// Stops what is on screen but stores nothing: a guide cut short here keeps its done flag as it was
// and can start again next time.
void LettersCircle::EndGuides() {
    swipeGuiding = false;
    fingerSeq.Kill();
    Utils::SetShown(finger, false);
    Utils::SetShown(maskForLevel_2, false);
    Utils::SetShown(shuffleBtnMask, false);
    if (hintFly && hintFly->GetGameObject().ActiveSelf()) {
        hintFly->Stop();
    }
    // The banner is hidden only if a guide put its line there, so a message shown by other code is
    // left standing.
    if (guideLineShown && infoBanner) {
        infoBanner->HideInfoBanner();
    }
    guideLineShown = false;
}

// A guide counts as passed once its own level is completed. With lastCompletedLevel 2, the swipe
// and shuffle guides are marked and both hint guides stay open. Swipe and shuffle are also kept in
// fields, so field and preference are set together; the hint guides live in the preferences alone.
void LettersCircle::PassGuidesByProgress(int lastCompletedLevel) {
    // A player who got past these levels without meeting their guides (progress from before the guides, or
    // preferences lost) has nothing to learn there, and must not be left without the shuffle button.
    if (lastCompletedLevel >= 1 && !swipeGuided) {
        swipeGuided = true;
        StorePreference(PreferenceKeys::SwipeGuided);
    }
    if (lastCompletedLevel >= 2 && !shuffleGuided) {
        shuffleGuided = true;
        StorePreference(PreferenceKeys::ShuffleGuided);
    }
    if (lastCompletedLevel >= 3 && !Preference(PreferenceKeys::SingleHintGuided)) {
        StorePreference(PreferenceKeys::SingleHintGuided);
    }
    if (lastCompletedLevel >= 4 && !Preference(PreferenceKeys::MultipleHintGuided)) {
        StorePreference(PreferenceKeys::MultipleHintGuided);
    }
}

// guideLineShown is set only when there is a banner to show the line, since EndGuides uses it to
// decide whether to hide one.
void LettersCircle::ShowGuideLine(const std::string& text, float delay) {
    if (infoBanner) {
        infoBanner->ShowInfoBannerLongTime(text, delay);
        guideLineShown = true;
    }
}

// Takes each swiped word while the guide is open. A guide word moves on to the next one; any other
// word brings the finger back and restarts its present loop. After the first guide word both flags
// are true, so the early return does not yet apply; "NOW" clears swipeGuiding, and later words are
// then ignored.
void LettersCircle::ExamineSwipeGuide(const std::string& word) {
    if (swipeGuided && !swipeGuiding) {
        return;
    }
    if (word == WordWon || word == WordOwn || word == WordNow) {
        ShowNextGuide(word);
    } else {
        Utils::SetShown(finger, true);
        fingerSeq.Restart(true);
    }
    // The guide counts as done from its first guide word on, "NOW" included: releasing "NOW" ends it at once.
    swipeGuided = swipeGuided || swipeGuiding;
    if (word == WordNow) {
        swipeGuiding = false;
    }
    if (swipeGuided) {
        StorePreference(PreferenceKeys::SwipeGuided);
    }
}

// Guide words may come in any order. After "OWN" first, the list is WON, NOW and the guide asks
// for "WON". A word swiped twice is no longer in the list, so nothing is removed and the same next
// word is shown again.
void LettersCircle::ShowNextGuide(const std::string& word) {
    if (auto it = std::find(guidedWords.begin(), guidedWords.end(), word); it != guidedWords.end()) {
        guidedWords.erase(it);
    }
    // With no word left, this returns before swipeGuiding is set, so the flag keeps the value it
    // had.
    if (guidedWords.empty()) {
        return;
    }
    const std::string next = guidedWords.front();
    if (infoBanner) {
        infoBanner->ShowNextSwipeGuide("Swipe the word " + next + " ");
        guideLineShown = true;
    }
    // The loop of the word just swiped gives way to the next word's.
    fingerSeq.Kill();
    if (next == WordWon) {
        GuideAnmt1();
    } else if (next == WordOwn) {
        GuideAnmt2();
    } else {
        GuideAnmt3();
    }
    swipeGuiding = true;
}

void LettersCircle::GuideAnmt1() {
    if (finger) {
        // Among the letters, so it moves with the wheel and in the letters' own units.
        finger->SetParent(&GetGameObject(), true);
        finger->SetAsLastSibling();
    }
    // The numbers are places in letterUIs, where 0, 1 and 2 hold W, O and N. WON is thus 0, 1, 2,
    // OWN is 1, 0, 2 and NOW is 2, 1, 0; another letter order would need other numbers here.
    FingerLoop(0, 1, 2, 0);
}

void LettersCircle::GuideAnmt2() {
    FingerLoop(1, 0, 2, NextWordDelay);
}

void LettersCircle::GuideAnmt3() {
    FingerLoop(2, 1, 0, NextWordDelay);
}

void LettersCircle::FingerLoop(size_t from, size_t via, size_t to, float delay) {
    // The highest index plus one, 3 for all of the guide words. Each of those letters must exist
    // before place() may dereference it; otherwise no loop is started.
    const size_t needed = std::max({from, via, to}) + 1;
    if (!finger || letterUIs.size() < needed ||
        std::any_of(letterUIs.begin(), letterUIs.begin() + long(needed), [](const auto& l) { return !l; })) {
        return;
    }
    auto place = [this](size_t i) { return letterUIs[i]->Transform().LocalPosition(); };
    finger->SetActive(true);
    engine::RectTransform& rect = finger->Transform();
    rect.SetLocalPosition(place(from));
    engine::Graphic* image = finger->GetComponent<engine::Graphic>();
    if (image) {
        // Ends a fade left from the previous word, which would otherwise pull alpha against this
        // fade-in.
        engine::Tweens::KillTweensOf(*finger);
        engine::Tweens::Fade(*image, 1, FingerFadeIn);
    }
    // The letters' local places rather than their places on screen: a screen still sliding in does not
    // carry the finger off.
    fingerSeq = engine::Tweens::NewSequence(GetScene());
    fingerSeq.Append(engine::Tweens::LocalMove(rect, place(via), FingerStep))
        .Append(engine::Tweens::LocalMove(rect, place(to), FingerStep));
    // Without an image the finger still moves, but it cannot fade, so it stays visible on its way
    // back to the first letter.
    if (image) {
        fingerSeq.Append(engine::Tweens::Fade(*image, 0, FingerFadeOut));
    }
    fingerSeq.AppendInterval(FingerPause).Append(engine::Tweens::LocalMove(rect, place(from), FingerReturn));
    fingerSeq.SetLoops(-1).SetDelay(delay);
}

// Flies hintFly along hintGuidePath in local coordinates, slow at first and then faster, and hands
// over to DoFlyComplete at the end. The guide's preference is not stored here.
void LettersCircle::DoHintGuide() {
    if (!hintFly) {
        return;
    }
    hintFly->Init();
    hintFly->StartRotation();
    engine::Tweens::Path(hintFly->RectT(), hintGuidePath, HintFlightTime, engine::PathType::CatmullRom,
                         engine::PathMode::Local, HintFlightResolution)
        .SetEase(engine::Ease::InQuad)
        .OnComplete(engine::Bind(hintFly, &HintEffect::DoFlyComplete));
}

void LettersCircle::DelaySet() {
    // The call arrives late, and the guide may have ended meanwhile. An inactive maskForLevel_2
    // shows that, and the button mask then stays hidden.
    if (!shuffleBtnMask || !maskForLevel_2 || !maskForLevel_2->ActiveSelf()) {
        return;
    }
    shuffleBtnMask->SetActive(true);
    if (shuffleIcon) {
        shuffleBtnMask->Transform().SetPosition(shuffleIcon->Transform().Position());
    }
}

// Completes the shuffle guide: the masks go, the real button that HideUnmetButtons hid comes back,
// and the letters are shuffled. Field and preference are both set, so the next
// ShowBtnsByConditions does not start the guide again.
void LettersCircle::ShruffMask() {
    Utils::SetShown(maskForLevel_2, false);
    Utils::SetShown(shuffleBtnMask, false);
    ShowShuffleButton(true);
    DOShruff(true, false);
    if (infoBanner) {
        infoBanner->HideInfoBanner();
    }
    guideLineShown = false;
    shuffleGuided = true;
    StorePreference(PreferenceKeys::ShuffleGuided);
}

bool LettersCircle::Preference(const char* key) const {
    // A key that was never stored reads as 0, so its guide counts as not done.
    return GetScene().Service<engine::Preferences>().GetInt(key, 0) != 0;
}

void LettersCircle::StorePreference(const char* key) {
    GetScene().Service<engine::Preferences>().SetInt(key, 1);
}

}  // namespace Ferlo
