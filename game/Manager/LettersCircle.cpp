/*
 * Runs the letter wheel: it lays pooled letters on a circle, turns drags, taps and typed letters
 * into a selection, and reports the word. Init makes the pool and has to come before SetupWheel,
 * which clears the old letters and places new ones. Every way of choosing ends in AddChoosed and
 * DeleteLast, which update the line and raise OnSelectedLettersUpdated; Release raises
 * OnWordSelected. The state tells a running drag from a word built by taps or typing, which grows
 * while Idle, and isAnimatingLetters blocks choosing while a shuffle holds the wheel.
 */
#include "game/Manager/LettersCircle.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/Random.h"
#include "engine/platform/Preferences.h"
#include "game/Entity/CurrentLevel.h"
#include "game/Entity/LevelInfo.h"
#include "game/Entity/PackData.h"
#include "game/Sound/SoundIds.h"
#include "game/Sound/SoundsManager.h"
#include "game/Theme/ThemeIds.h"
#include "game/Theme/ThemeManager.h"
#include "game/UI/UIAnimation.h"
#include "game/Utils/AccessibilitySettings.h"
#include "game/Utils/PreferenceKeys.h"
#include "game/Utils/Vector2Extension.h"

namespace Ferlo {

using engine::Vector2;

namespace {

// Seconds between the start of the wave effect and the moment the letters set off.
constexpr float ShuffleDelay = 0.05f;
// Longer than the hold time, so for the last 0.15 s of the travel a drag is tested against letters
// that are still moving.
constexpr float ShuffleMoveTime = 0.4f;
// The wheel takes drags again this long after a shuffle began, while the letters still travel.
constexpr float ShuffleHoldTime = 0.25f;

}  // namespace

// Reads the guide flags, which later decide the letter order and the shuffle button, and builds
// the pool. Without a template the pool stays empty and GenerateLetters makes no letters.
void LettersCircle::Init() {
    const engine::Preferences& prefs = GetScene().Service<engine::Preferences>();
    swipeGuided = prefs.GetInt(PreferenceKeys::SwipeGuided, 0) == 1;
    shuffleGuided = prefs.GetInt(PreferenceKeys::ShuffleGuided, 0) == 1;
    engine::RectTransform& container = ObjectPool::CreatePoolContainer(RectT(), "pool_container");
    if (letterTemplate) {
        letterUIPool.emplace(letterTemplate->GetGameObject(), 3, container);
    } else {
        engine::Log::Error("[LettersCircle] no letter template: the wheel cannot show letters");
    }
    letterUIs.clear();
    selectedLetterUIs.clear();
    // Canvases here are screen overlays, so screen points convert to the wheel without a camera.
}

// The order matters: levelId is set before the letters are placed because the guide depends on it,
// the old letters go before new ones are appended, and the wheel gets its size before positions
// are worked out from it. Without level data the wheel ends up empty.
void LettersCircle::SetupWheel(const CurrentLevel& level) {
    levelId = level.levelData ? level.levelData->Id() : std::string();
    ShowBtnsByConditions();
    const std::string characters = level.levelData ? level.levelData->LetterStr() : std::string();
    const engine::Color packColor = level.packInfo ? level.packInfo->packColor : engine::Color::White();
    ResetLettersWheel();
    selectionColor = packColor;
    if (line) {
        line->SetColor(packColor);
    }
    std::optional<ScaleInfo> scaleInfo = GetScaleInfoData(int(characters.size()));
    if (scaleInfo) {
        RectT().SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, scaleInfo->rectSize);
        RectT().SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, scaleInfo->rectSize);
    }
    GenerateLetters(characters, packColor, scaleInfo);
}

void LettersCircle::ResetLettersWheel() {
    // A shuffle still holding the wheel belongs to the letters that are going away.
    if (shuffleRoutine) {
        // The stopped routine can no longer clear the flag itself, and a flag left on would block
        // every later drag, tap and shuffle.
        StopRoutine(shuffleRoutine);
        isAnimatingLetters = false;
    }
    if (letterUIPool) {
        for (const auto& letter : letterUIs) {
            if (letter) {
                letterUIPool->ReturnObjectToPool(letter->GetGameObject());
            }
        }
    }
    letterUIs.clear();
    // A selection in progress went with its letters; the finger's release then forms no word.
    selectedLetterUIs.clear();
    state = State::Idle;
    letterCount = 0;
    UpdateDrawLine();
}

// Without an exact match the last entry serves: with entries for 3, 4 and 5 letters, both 2 and 6
// take the one for 5. An empty table gives no value, and then the wheel keeps its size and the
// letters get scale 1.
std::optional<LettersCircle::ScaleInfo> LettersCircle::GetScaleInfoData(int count) const {
    for (const ScaleInfo& info : scaleDatas) {
        if (info.letterCount == count) {
            return info;
        }
    }
    if (scaleDatas.empty()) {
        return std::nullopt;
    }
    return scaleDatas.back();
}

void LettersCircle::GenerateLetters(const std::string& characters, engine::Color packColor,
                                    const std::optional<ScaleInfo>& scaleInfo) {
    if (!letterUIPool) {
        return;
    }
    const float s = scaleInfo ? scaleInfo->letterScale : 1.0f;
    // Each char becomes one letter, so the string must hold single-byte characters.
    for (char c : characters) {
        LetterBox* letter = letterUIPool->GetObject<LetterBox>(RectT());
        if (!letter) {
            continue;
        }
        letter->ResetAnimations();
        if (letter->letterText) {
            letter->letterText->SetText(std::string(1, c));
        }
        SetLetterColour(*letter, letterColor);
        if (letter->SelectOutline) {
            letter->SelectOutline->SetColor(packColor);
        }
        if (letter->SelectBg) {
            letter->SelectBg->SetColor(packColor);
        }
        letter->Transform().SetLocalScale({s, s, 1});
        // letterUIs keeps the order of the level's string; hit tests, typing and the guide layout
        // all go by it.
        letterUIs.emplace_back(letter);
    }
    // Until the swipe guide is done the letters keep level order, so the guide can point at them.
    DOShruff(false, !swipeGuided);
}

// Spreads n points evenly on a circle whose radius is half the shorter side, starting at the top.
// A 300 by 200 wheel has radius 100; with four letters the step is 90 degrees, the first sits at
// (0, 100) and the third at (0, -100). For n = 0 the loop does not run, so nothing is divided by
// zero.
std::vector<Vector2> LettersCircle::CalculateLetterPositions(int n) const {
    const engine::Rect& rect = RectT().GetRect();
    const float r = std::min(rect.width, rect.height) / 2;
    std::vector<Vector2> positions;
    positions.reserve(size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        positions.push_back(Vector2Extension::Rotate({0, 1}, 360.0f / float(n) * float(i)) * r);
    }
    return positions;
}

void LettersCircle::OnPointerDown(engine::PointerEventData& data) {
    // In tap mode a press that starts a word may still become a drag; one on a word begun taps it on.
    if (AccessibilitySettings::TapToSelectOn() && !selectedLetterUIs.empty()) {
        TapLetterAt(data.position);
        return;
    }
    // Remembered until the release, so that OnPointerUp can tell a tap on one letter from a drag.
    tapPress = AccessibilitySettings::TapToSelectOn();
    state = State::Selecting;
    // The press itself is tested, so the letter under it is chosen without any movement.
    UpdateDrag(data.position);
    if (tapPress && selectedLetterUIs.empty()) {
        // Beside the letters: nothing to start.
        state = State::Idle;
    }
}

void LettersCircle::OnDrag(engine::PointerEventData& data) {
    if (state == State::Selecting) {
        UpdateDrag(data.position);
    }
}

void LettersCircle::OnPointerUp(engine::PointerEventData& /*data*/) {
    if (state != State::Selecting) {
        return;
    }
    // A tap that chose one letter leaves it chosen for the next tap; a drag forms its word as ever.
    if (tapPress && selectedLetterUIs.size() == 1) {
        state = State::Idle;
        return;
    }
    Release();
}

// The first letter in wheel order within reach decides, and the search stops there. With A, B, C
// chosen, a tap on C submits the word, on B takes C off, on A does nothing, and on a free letter D
// adds it.
void LettersCircle::TapLetterAt(Vector2 screen) {
    if (isAnimatingLetters) {
        return;
    }
    const Vector2 p = RectT().ScreenToLocal(screen);
    for (const auto& handle : letterUIs) {
        LetterBox* letter = handle.Get();
        if (!letter || Vector2::Distance(p, letter->Transform().AnchoredPosition()) > selectThreshold) {
            continue;
        }
        const size_t n = selectedLetterUIs.size();
        if (n > 0 && selectedLetterUIs.back().Get() == letter) {
            SubmitSelection();
        } else if (n >= 2 && selectedLetterUIs[n - 2].Get() == letter) {
            // Back onto the letter before the last, as a finger slides back: the last one comes off.
            RemoveLastLetter();
        } else if (!IsSelected(*letter)) {
            SelectOne(*letter);
        }
        return;
    }
    // A tap on the wheel beside every letter calls the word off.
    CancelSelection();
}

// Takes the first free letter showing exactly this character. If a wheel has two L letters, typing
// L twice takes one after the other, and a third L returns false. Typing is refused during a drag,
// so the two cannot mix in one word.
bool LettersCircle::TypeLetter(char letter) {
    if (isAnimatingLetters || state == State::Selecting) {
        return false;
    }
    const std::string wanted(1, letter);
    for (const auto& handle : letterUIs) {
        LetterBox* box = handle.Get();
        if (box && box->letterText && box->letterText->GetText() == wanted && !IsSelected(*box)) {
            SelectOne(*box);
            return true;
        }
    }
    return false;
}

// AddChoosed and DeleteLast leave letterCount alone, so whoever calls them has to count. It is
// raised before the sound, so the third letter plays the sound for 3.
void LettersCircle::SelectOne(LetterBox& letter) {
    AddChoosed(letter);
    ++letterCount;
    PlaySelectSound(letterCount);
}

// The check for an empty selection also guards DeleteLast, which reads the last entry without
// testing.
bool LettersCircle::RemoveLastLetter() {
    if (selectedLetterUIs.empty() || state == State::Selecting) {
        return false;
    }
    DeleteLast();
    --letterCount;
    return true;
}

void LettersCircle::SubmitSelection() {
    // Only a tapped or typed word is submitted here; a drag is Selecting and ends through
    // OnPointerUp.
    if (!selectedLetterUIs.empty() && state == State::Idle) {
        Release();
    }
}

// Also ends a drag in progress: with the state back to Idle, its later moves and release are
// ignored. Listeners get an empty word, because the selection is cleared before the word is built.
void LettersCircle::CancelSelection() {
    if (selectedLetterUIs.empty() && state == State::Idle) {
        return;
    }
    letterCount = 0;
    state = State::Idle;
    ClearSelectLetters();
    OnSelectedLettersUpdated.Invoke(MakeSelectWord(), selectionColor);
}

void LettersCircle::UpdateDrag(Vector2 screen) {
    if (isAnimatingLetters) {
        return;
    }
    Vector2 local = RectT().ScreenToLocal(screen);
    // The letters are updated first, so the tail is drawn from the newest one.
    UpdateChoosedLetters(local);
    if (lineTails) {
        UpdateDrawLine(local);
    }
}

// Compares the letter objects, not their characters, so two letters showing the same character
// stay distinct.
bool LettersCircle::IsSelected(const LetterBox& letter) const {
    return std::any_of(selectedLetterUIs.begin(), selectedLetterUIs.end(),
                       [&](const engine::Handle<LetterBox>& h) { return h.Get() == &letter; });
}

// Tests only the point it is given, not the path since the last one, so a letter jumped over
// between two events is not chosen.
void LettersCircle::UpdateChoosedLetters(Vector2 p) {
    // Several letters may change in one call where hit circles overlap; they are taken in wheel order.
    for (size_t i = 0; i < letterUIs.size(); ++i) {
        LetterBox* letter = letterUIs[i].Get();
        if (!letter) {
            continue;
        }
        const bool hit = Vector2::Distance(p, letter->Transform().AnchoredPosition()) <= selectThreshold;
        if (IsSelected(*letter)) {
            // Only returning onto the letter before the last one takes a letter off, so each letter is used
            // at most once per word.
            const size_t n = selectedLetterUIs.size();
            // With A, B, C chosen, the finger on B removes C, while on A or C nothing changes.
            // Needing two letters keeps the first one of a drag chosen.
            if (hit && n >= 2 && selectedLetterUIs[n - 2].Get() == letter) {
                DeleteLast();
                --letterCount;
            }
        } else if (hit) {
            SelectOne(*letter);
        }
    }
}

void LettersCircle::AddChoosed(LetterBox& letter) {
    // The shuffle button is hidden while a word is being built; ClearSelectLetters brings it back.
    // The guide finger goes as soon as the player chooses a letter.
    ShowShuffleButton(false);
    fingerSeq.Pause();
    if (finger) {
        finger->SetActive(false);
    }
    // Added before the line and the event, since both are built from this list.
    selectedLetterUIs.emplace_back(&letter);
    SetLetterColour(letter, selectLetterColor);
    letter.FadeInOutline();
    UpdateDrawLine();
    OnSelectedLettersUpdated.Invoke(MakeSelectWord(), selectionColor);
}

// Needs a non-empty selection. The entry is removed even if its letter object is gone, so the list
// still shrinks by one.
void LettersCircle::DeleteLast() {
    if (LetterBox* last = selectedLetterUIs.back().Get()) {
        last->FadeOutOutline();
        SetLetterColour(*last, letterColor);
    }
    selectedLetterUIs.pop_back();
    UpdateDrawLine();
    OnSelectedLettersUpdated.Invoke(MakeSelectWord(), selectionColor);
}

std::string LettersCircle::MakeSelectWord() const {
    std::string word;
    for (const auto& letter : selectedLetterUIs) {
        if (letter && letter->letterText) {
            word += letter->letterText->GetText();
        }
    }
    return word;
}

// Refills the caller's vector, so the line's point buffer is reused from one drag event to the
// next.
void LettersCircle::GetChoosedLetterUIPositions(std::vector<Vector2>& out) const {
    out.clear();
    for (const auto& letter : selectedLetterUIs) {
        if (letter) {
            out.push_back(letter->Transform().LocalPosition().XY());
        }
    }
}

void LettersCircle::UpdateDrawLine() {
    if (!line) {
        return;
    }
    GetChoosedLetterUIPositions(linePointsBuffer);
    line->SetDrawingPoints(linePointsBuffer);
}

void LettersCircle::UpdateDrawLine(Vector2 p) {
    if (!line) {
        return;
    }
    GetChoosedLetterUIPositions(linePointsBuffer);
    // The tail to the finger is added only once the finger is out of reach of the last letter, so
    // no stub is drawn on the letter itself. With nothing chosen there is no tail.
    if (!linePointsBuffer.empty() && Vector2::Distance(p, linePointsBuffer.back()) > selectThreshold) {
        linePointsBuffer.push_back(p);
    }
    line->SetDrawingPoints(linePointsBuffer);
}

void LettersCircle::Release() {
    letterCount = 0;
    state = State::Idle;
    // The word is read before the selection is cleared, as it is built from the chosen letters.
    const std::string word = MakeSelectWord();
    ClearSelectLetters();
    if (levelId == "1") {
        // The guide is told even of an empty word, unlike the listeners below.
        ExamineSwipeGuide(word);
    }
    if (!word.empty()) {
        // Raised last, when the wheel is already idle and cleared, so a handler may set up new
        // letters at once.
        OnWordSelected.Invoke(word);
    }
}

// Clears only the list and its looks; letterCount, the state and the event are left to the
// callers. The shuffle button returns only when the shuffle guide is done.
void LettersCircle::ClearSelectLetters() {
    if (shuffleGuided) {
        ShowShuffleButton(true);
    }
    for (const auto& letter : selectedLetterUIs) {
        if (letter) {
            SetLetterColour(*letter, letterColor);
            letter->FadeOutOutline();
        }
    }
    selectedLetterUIs.clear();
    UpdateDrawLine();
}

void LettersCircle::Shruff() {
    if (waterWaves) {
        waterWaves->SetActive(true);
        if (auto* ps = waterWaves->GetComponent<engine::ParticleSystem>()) {
            ps->Play();
        }
    }
    // The shuffle is delayed, so DOShruff checks the state when it runs, not when the button was
    // pressed: a drag begun in between wins.
    Invoke(ShuffleDelay, [this] { DelayShruff(); });
}

void LettersCircle::DelayShruff() {
    DOShruff(true, false);
}

void LettersCircle::OnShruffPressed() {
    if (letterWaterWaves) {
        letterWaterWaves->SetActive(true);
    }
}

void LettersCircle::OnShreffUp() {
    if (letterWaterWaves) {
        letterWaterWaves->SetActive(false);
    }
}

// Gives the letters their places, both for a new wheel (at once) and for the shuffle button
// (animated). With swipeTempGuided they keep level order around the circle, otherwise the places
// are random.
void LettersCircle::DOShruff(bool animate, bool swipeTempGuided) {
    // Refused without a trace: the button's click has sounded before this delayed call, and nothing that
    // follows may be silenced by it.
    if (state == State::Selecting || isAnimatingLetters) {
        return;
    }
    // Letters typed or tapped so far would be left behind by the line; the shuffle starts the word afresh.
    if (!selectedLetterUIs.empty()) {
        letterCount = 0;
        ClearSelectLetters();
        OnSelectedLettersUpdated.Invoke(MakeSelectWord(), selectionColor);
    }
    std::vector<Vector2> positions =
        swipeTempGuided ? CalculateLetterPositions(int(letterUIs.size())) : PickRandomPositionsForLetters();
    if (animate) {
        shuffleRoutine = StartRoutine(AnimateLettersToPos(std::move(positions)));
    } else {
        for (size_t i = 0; i < letterUIs.size() && i < positions.size(); ++i) {
            if (letterUIs[i]) {
                letterUIs[i]->Transform().SetAnchoredPosition(positions[i]);
            }
        }
    }
    // The guide starts after the letters have been placed, as it points at them.
    if (swipeTempGuided && levelId == "1") {
        GuideAnmt1();
    }
}

std::vector<Vector2> LettersCircle::PickRandomPositionsForLetters() {
    const int n = int(letterUIs.size());
    std::vector<Vector2> positions = CalculateLetterPositions(n);
    // With one letter there is nothing to swap, and the Range(1, n) below would have no value to
    // give.
    if (n <= 1) {
        return positions;
    }
    engine::Random& random = GetScene().Service<engine::Random>();
    // Five letters get 50 random swaps; a swap of a place with itself does no harm.
    for (int k = 0; k < 10 * n; ++k) {
        int i = random.Range(0, n);
        int j = random.Range(0, n);
        SwapLetters(positions, i, j);
    }
    // Letter 0 always moves, so a shuffle is never seen to do nothing.
    if (letterUIs[0] &&
        Vector2::Distance(positions[0], letterUIs[0]->Transform().AnchoredPosition()) < 1.0f) {
        // The partner is drawn from 1 to n - 1, so letter 0 is not swapped with itself and gets a
        // different place on the circle.
        SwapLetters(positions, 0, random.Range(1, n));
    }
    return positions;
}

void LettersCircle::SwapLetters(std::vector<Vector2>& list, int index1, int index2) {
    std::swap(list[size_t(index1)], list[size_t(index2)]);
}

// The positions are taken by value, because a coroutine outlives the call that started it and a
// reference could dangle after the wait.
engine::Routine LettersCircle::AnimateLettersToPos(std::vector<Vector2> positions) {
    isAnimatingLetters = true;
    for (size_t i = 0; i < letterUIs.size() && i < positions.size(); ++i) {
        LetterBox* letter = letterUIs[i].Get();
        if (!letter) {
            continue;
        }
        engine::RectTransform& rect = letter->Transform();
        // Both axes share duration and easing, so each letter travels in a straight line.
        for (UIAnimation* move : {&UIAnimation::PositionX(rect, positions[i].x, ShuffleMoveTime),
                                  &UIAnimation::PositionY(rect, positions[i].y, ShuffleMoveTime)}) {
            move->style = UIAnimation::Style::EaseOut;
            move->OnAnimationFinished = nullptr;
            move->Play(false);
        }
        rect.SetLocalEulerZ(0);
    }
    co_await engine::Wait{ShuffleHoldTime};
    isAnimatingLetters = false;
}

void LettersCircle::SetLineAndLetterColor(engine::Color lineColor) {
    // Kept as well as applied, because the events that report the selection carry this colour. The
    // letters' text keeps its own colours; only the line, outlines and backgrounds change.
    selectionColor = lineColor;
    if (line) {
        line->SetColor(lineColor);
    }
    for (const auto& letter : letterUIs) {
        if (!letter) {
            continue;
        }
        if (letter->SelectOutline) {
            letter->SelectOutline->SetColor(lineColor);
        }
        if (letter->SelectBg) {
            letter->SelectBg->SetColor(lineColor);
        }
    }
}

// Takes the particle colours from the theme. Without a wave item it leaves early, so the streaks
// keep their colours too; without a streak item only they do.
void LettersCircle::LoadWaterWaveGrandient() {
    Bramwick::ThemeManager* themes = Bramwick::ThemeManager::Instance();
    if (!themes) {
        return;
    }
    const Bramwick::ThemeItem* wave = themes->GetThemeItem(Bramwick::ThemeIds::CircleWave);
    if (!wave) {
        return;
    }
    for (const auto& effect : {waterWaves, edgeDots}) {
        if (auto* ps = effect ? effect->GetComponent<engine::ParticleSystem>() : nullptr) {
            ps->startColor = wave->gradient;
        }
    }
    if (const Bramwick::ThemeItem* streak = themes->GetThemeItem(Bramwick::ThemeIds::StreakEffect)) {
        for (const auto& effect : streakEffects) {
            if (effect) {
                effect->startColor = streak->gradient;
            }
        }
    }
}

void LettersCircle::SetLetterColour(LetterBox& letter, engine::Color colour) const {
    if (letter.letterText) {
        letter.letterText->SetColor(colour);
    }
}

// Background and icon are separate objects and are switched together, so that neither is left
// alone on the wheel.
void LettersCircle::ShowShuffleButton(bool shown) {
    if (shuffleBtn_Bg) {
        shuffleBtn_Bg->SetActive(shown);
    }
    if (shuffleIcon) {
        shuffleIcon->SetActive(shown);
    }
}

// The number is the letter's place in the word, counted from 1, so the sound can change as the
// word grows.
void LettersCircle::PlaySelectSound(int number) const {
    if (SoundsManager* sounds = SoundsManager::Instance()) {
        sounds->PlaySoundById(SoundIds::Select(number));
    }
}

}  // namespace Ferlo
