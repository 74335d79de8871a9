// The controller's hints: a marker flies from the hint button to the letter's cell; when it lands the letter
// is recorded, shown, and paid for.
#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/fx/Animator.h"
#include "engine/fx/Random.h"
#include "engine/tween/Tweens.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/HintPicker.h"
#include "game/Manager/LevelProgressRules.h"
#include "game/Manager/WordsBoard.h"
#include "game/Popup/PopupIds.h"
#include "game/Save/SaveDataManager.h"
#include "game/Sound/SoundIds.h"
#include "game/Utils/AccessibilitySettings.h"

namespace Ferlo {

namespace {

// Seconds a marker takes to reach its cell. HintLetter passes it through
// AccessibilitySettings::MotionTime, so the tween's real length is whatever that returns.
constexpr float HintFlightTime = 0.7f;
constexpr const char* RevealClip = "GridCell";

// Whether the word's letter `index` is still to be revealed: on a list, a letter of an unfound word that no
// hint has revealed; on a grid, a letter whose square is not visible yet.
bool LetterHidden(const LevelInfo& info, const SavedLevelData& state, const WordInfo& word, int index) {
    // On a list the answer belongs to this word alone. It is false for a word without flags and
    // for an index outside them, so callers may pass an unchecked index. With flags 1,0,1 on an
    // unfound word only index 1 is hidden.
    if (info.LevelBoardType() == LevelInfo::Type::List) {
        const std::vector<bool>* flags = HintPicker::HintFlags(state, word);
        return !state.IsFound(word.Word) && flags && index >= 0 && size_t(index) < flags->size() &&
               !(*flags)[size_t(index)];
    }
    // On a grid the square decides, not the word: a letter that a crossing word has already made
    // visible is not hidden here either.
    return LevelProgressRules::IsHiddenCell(state, LevelProgressRules::RowOf(word, index),
                                            LevelProgressRules::ColOf(word, index));
}

}  // namespace

// Null both for an index outside the configured markers and for an entry whose object is not set,
// so every caller tests the result before using it.
engine::RectTransform* GamePlayController::Marker(int index) const {
    return index >= 0 && size_t(index) < hintParticals.size() ? hintParticals[size_t(index)].Get() : nullptr;
}

// Deactivating marker 0 is also what makes HintFlying false again, so a landing that did not park
// it would keep the hint buttons blocked.
void GamePlayController::ParkMarker(int index) const {
    if (engine::RectTransform* marker = Marker(index)) {
        marker->SetPosition(HPStartPos);
        marker->GetGameObject().SetActive(false);
    }
}

// Marker 0 being active is the only busy signal. HintLetter raises it and ParkMarker clears it;
// without a marker 0 no hint ever counts as flying.
bool GamePlayController::HintFlying() const {
    const engine::RectTransform* marker = Marker(0);
    return marker && marker->GetGameObject().ActiveSelf();
}

void GamePlayController::ShowSingleHint() {
    if (hintBtns[0]) {
        BeginSingleHint(hintBtns[0]->Position(), false);
    }
}

void GamePlayController::ShowSingleHintForGuide(const engine::RectTransform& from) {
    BeginSingleHint(from.Position(), true);
}

// The balance is only checked here. The coins are taken in LandHint, so a flight that is called
// off costs nothing.
void GamePlayController::BeginSingleHint(engine::Vector3 from, bool guide) {
    HPStartPos = from;
    if (engine::RectTransform* marker = Marker(0)) {
        marker->SetPosition(HPStartPos);
    }
    // A press during a flight starts nothing. The silence set here lasts until LandHint lifts it,
    // which it does whether or not the letter was still hidden.
    if (HintFlying()) {
        SetButtonClicksSilenced(true);
        return;
    }
    if (!CurrentActiveLevel) {
        return;
    }
    if (Coins < coinCostOfHint) {
        ShowPopup(PopupIds::NotEnoughCoins);
        return;
    }
    ShowSingleHint(*CurrentActiveLevel, guide);
}

void GamePlayController::ShowMultipleHint() {
    if (hintBtns[2]) {
        BeginMultipleHint(hintBtns[2]->Position(), false);
    }
}

void GamePlayController::ShowMultipleHintForGuide(const engine::RectTransform& from) {
    BeginMultipleHint(from.Position(), true);
}

void GamePlayController::BeginMultipleHint(engine::Vector3 from, bool guide) {
    HPStartPos = from;
    if (HintFlying()) {
        SetButtonClicksSilenced(true);
        return;
    }
    // All markers go to the start only once no hint is flying, so each of them sets off from the
    // same button.
    for (size_t i = 0; i < hintParticals.size(); ++i) {
        if (engine::RectTransform* marker = Marker(int(i))) {
            marker->SetPosition(HPStartPos);
        }
    }
    if (!CurrentActiveLevel) {
        return;
    }
    // The balance must cover what the button says, the hint's whole price at most.
    if (Coins < std::min(coinCostOfMultiHint, MultiHintPrice(*CurrentActiveLevel))) {
        ShowPopup(PopupIds::NotEnoughCoins);
        return;
    }
    ShowMultipleHint(*CurrentActiveLevel, MultiHintLetters(*CurrentActiveLevel), guide);
    PlaySound(SoundIds::HintUsed);
}

// When the picker finds no letter to reveal, nothing flies and nothing is charged.
void GamePlayController::ShowSingleHint(const CurrentLevel& level, bool guide) {
    if (std::optional<HintPicker::Target> target =
            HintPicker::PickSingle(*level.levelData, *level.levelSaveData)) {
        HintLetter(level, *target->word, target->letterIndex, coinCostOfHint, guide, 0);
    }
}

void GamePlayController::ShowMultipleHint(const CurrentLevel& level, int numberOfHints, bool guide) {
    if (level.levelData->LevelBoardType() == LevelInfo::Type::List) {
        ShowMultipleHintForList(level, numberOfHints, guide);
    } else {
        ShowMultipleHintForGrid(level, numberOfHints, guide);
    }
}

void GamePlayController::ShowMultipleHintForGrid(const CurrentLevel& level, int numberOfHints, bool guide) {
    // Each target points at a word, and HintFlight keeps that pointer until the landing, so the
    // level's words must stay in place while markers are in the air.
    const std::vector<HintPicker::Target> targets = HintPicker::PickMultipleForGrid(
        *level.levelData, *level.levelSaveData, numberOfHints, GetScene().Service<engine::Random>());
    // The price follows the number of targets actually picked, not the number asked for.
    const int perLetter = MultiHintLetterPrice(int(targets.size()));
    for (size_t k = 0; k < targets.size(); ++k) {
        // Target k flies with marker k. MultiHintLetters keeps the count within the markers; a
        // larger k would only be logged and skipped by HintLetter.
        HintLetter(level, *targets[k].word, targets[k].letterIndex, perLetter, guide, int(k));
    }
}

// Integer division, with zero letters caught first. At a price of 50, two letters cost min(16, 25)
// = 16 each, four cost min(16, 12) = 12 each and five cost 10 each.
int GamePlayController::MultiHintLetterPrice(int letters) const {
    return letters <= 0 ? 0 : std::min(coinCostOfMultiHint / 3, coinCostOfMultiHint / letters);
}

int GamePlayController::MultiHintLetters(const CurrentLevel& level) const {
    // One marker per letter: never more letters than markers.
    const int most = std::min(numToShowOfMultiHint, int(hintParticals.size()));
    if (level.levelData->LevelBoardType() == LevelInfo::Type::List) {
        return most;
    }
    // A grid with fewer hidden squares than markers gets a smaller hint, and MultiHintPrice falls
    // with it.
    return std::min(most, HintPicker::HiddenGridCells(*level.levelSaveData));
}

// With the default 50 coins and five markers, five hidden squares cost 5 * 10 = 50, three cost 3 *
// 16 = 48 and one costs 16. A grid with nothing hidden costs 0.
int GamePlayController::MultiHintPrice(const CurrentLevel& level) const {
    if (level.levelData->LevelBoardType() == LevelInfo::Type::List) {
        return 0;
    }
    const int letters = MultiHintLetters(level);
    return letters * MultiHintLetterPrice(letters);
}

// Letters fly at a cost of 0, in agreement with the 0 that MultiHintPrice gives for a list.
void GamePlayController::ShowMultipleHintForList(const CurrentLevel& level, int numberOfHints, bool guide) {
    const std::vector<HintPicker::Target> targets = HintPicker::PickMultipleForList(
        *level.levelData, *level.levelSaveData, numberOfHints, GetScene().Service<engine::Random>());
    for (const HintPicker::Target& target : targets) {
        HintLetter(level, *target.word, target.letterIndex, 0, guide, 0);
    }
}

// A toggle: the first press turns the targeting mode on, a second one turns it off. Neither takes
// coins; the tapped letter is paid for when its marker lands.
void GamePlayController::PlayerTargetHint() {
    if (hintBtns[1]) {
        HPStartPos = hintBtns[1]->Position();
    }
    if (engine::RectTransform* marker = Marker(0)) {
        marker->SetPosition(HPStartPos);
    }
    if (!CurrentActiveLevel) {
        return;
    }
    // Tested before the balance, so the mode can still be switched off when the coins no longer
    // cover a targeted hint.
    if (PlayerTargetHintFlag) {
        EndPlayerTargetHint();
        return;
    }
    if (Coins < coinCostOfTargetHint) {
        ShowPopup(PopupIds::NotEnoughCoins);
        return;
    }
    PlayerTargetHintFlag = true;
    UpdateTargetHintButton();
}

void GamePlayController::EndPlayerTargetHint() {
    if (PlayerTargetHintFlag) {
        PlayerTargetHintFlag = false;
        UpdateTargetHintButton();
    }
}

// On a list, row is the word's place in Words() and col the letter's place in that word; on a grid
// they are the square's coordinates. A tap that hits nothing hidden returns without ending the
// mode, so the player can tap again.
void GamePlayController::ShowTargetedHintAt(const CurrentLevel& level, int row, int col) {
    // A tap while another hint flies waits like the hint buttons do; the mode stays on.
    if (HintFlying()) {
        return;
    }
    const LevelInfo& info = *level.levelData;
    const SavedLevelData& state = *level.levelSaveData;
    const WordInfo* word = nullptr;
    int index = col;
    if (info.LevelBoardType() == LevelInfo::Type::List) {
        if (row < 0 || size_t(row) >= info.Words().size()) {
            return;
        }
        word = &info.Words()[size_t(row)];
        // The column has not been checked yet; LetterHidden rejects one that lies outside the
        // word's flags.
        if (!LetterHidden(info, state, *word, index)) {
            return;
        }
    } else {
        if (!LevelProgressRules::IsHiddenCell(state, row, col)) {
            return;
        }
        word = info.GetLevelWordInfo(row, col, index);
        if (!word) {
            return;
        }
    }
    // The tap buys the letter: the balance may have been spent since the mode went on.
    if (Coins < coinCostOfTargetHint) {
        EndPlayerTargetHint();
        ShowPopup(PopupIds::NotEnoughCoins);
        return;
    }
    ShowsLetterForTargetHint(*word, index);
}

// The mode ends as the marker sets off, not when it lands, so one press of the button buys at most
// one letter.
void GamePlayController::ShowsLetterForTargetHint(const WordInfo& word, int letterIndex) {
    EndPlayerTargetHint();
    if (CurrentActiveLevel) {
        HintLetter(*CurrentActiveLevel, word, letterIndex, coinCostOfTargetHint, false, 0);
    }
    PlaySound(SoundIds::HintUsed);
}

int GamePlayController::GetWordHintIndex(const CurrentLevel& level, const WordInfo& word) const {
    return HintPicker::GetWordHintIndex(*level.levelData, *level.levelSaveData, word);
}

void GamePlayController::HintLetter(const CurrentLevel& level, const WordInfo& word, int letterIndex,
                                    int coinsCost, bool guide, int hpIndex) {
    // Cell and marker are looked up before anything changes, so a failure here leaves no flight
    // recorded, no marker active and no coins spent.
    WordsBoard* board = BoardFor(level);
    GridBlock* cell = board ? board->GetWordCellByIndex(word, letterIndex) : nullptr;
    engine::RectTransform* marker = Marker(hpIndex);
    if (!cell || !marker) {
        engine::Log::Error("[GamePlayController] no cell or hint marker for letter " +
                           std::to_string(letterIndex) + " of " + word.Word);
        return;
    }
    engine::RectTransform* slot = cell->Transform().Parent();
    const engine::Vector3 target = slot ? slot->Position() : cell->Transform().Position();
    auto flight =
        std::make_shared<HintFlight>(HintFlight{level, &word, letterIndex, coinsCost, guide, hpIndex, {}});
    // This list holds the lasting reference to the flight, while the tween's callback has only a
    // weak one. Dropping the entry therefore turns the callback into a no-op, and flight and tween
    // do not keep each other alive. The entry is made before the tween, so the callback finds it
    // however early it runs.
    hintFlights.push_back(flight);
    marker->GetGameObject().SetActive(true);
    std::weak_ptr<HintFlight> pending = flight;
    engine::Handle<GamePlayController> self(this);
    flight->move = engine::Tweens::Move(*marker, target, AccessibilitySettings::MotionTime(HintFlightTime))
                       .OnComplete([self, pending] {
                           if (auto landed = pending.lock(); landed && self) {
                               self->LandHint(landed);
                           }
                       });
}

// The reveal, the check for found words, completion and payment all happen here, from the state at
// landing rather than at launch. The references below point into the flight, so the caller must
// hold its own shared pointer: passing an element of hintFlights itself would break once the erase
// has run.
void GamePlayController::LandHint(const std::shared_ptr<HintFlight>& flight) {
    std::erase(hintFlights, flight);
    const CurrentLevel& level = flight->level;
    const WordInfo& word = *flight->word;
    const int index = flight->letterIndex;
    SavedLevelData& state = *level.levelSaveData;
    if (!LetterHidden(*level.levelData, state, word, index)) {
        // Found while the marker flew: nothing is left to reveal, so nothing is paid and the cell stays
        // as it is.
        ParkMarker(flight->hpIndex);
        SetButtonClicksSilenced(false);
        return;
    }
    WordsBoard* board = BoardFor(level);
    if (GridBlock* cell = board ? board->GetWordCellByIndex(word, index) : nullptr) {
        if (cell->animator) {
            cell->animator->GetGameObject().SetActive(true);
            cell->animator->Play(RevealClip, 0, 0);
        }
        if (cell->ps) {
            cell->ps->Play();
        }
    }
    // Recorded for both board types, since the word's flags are part of the level's saved state; a
    // word without flags is skipped.
    if (std::vector<bool>* flags = state.HintIndicesOf(word.Word);
        flags && index >= 0 && size_t(index) < flags->size()) {
        (*flags)[size_t(index)] = true;
    }
    if (level.levelData->LevelBoardType() == LevelInfo::Type::List) {
        const std::vector<bool>* flags = state.HintIndicesOf(word.Word);
        // A list word whose last missing letter is hinted counts as found: flags 1,1,0,1 with
        // index 2 landing become all set. The flags cannot be empty here, because LetterHidden has
        // already required the index to lie within them.
        if (flags && std::all_of(flags->begin(), flags->end(), [](bool set) { return set; }) &&
            !state.IsFound(word.Word)) {
            state.foundWords.push_back(word.Word);
            ShowCorrectWordOnBoard(level, word);
        }
    } else {
        // The letter goes on the grid before the two checks, so that they judge this word and its
        // crossing words with it in place.
        PlaceLetterOnBoardGrid(level, word, index);
        ChecksIsFoundWord(level, word);
        // The crossing words completed here are already visible letter by letter: no flight for them.
        ChecksForFoundWords(level, word);
    }
    if (board) {
        board->ShowsLetterForHint(word, index);
    }
    CompleteIfBoardFinished(level);
    ParkMarker(flight->hpIndex);
    // Guide hints are free and skip the payment and its save request. Otherwise a cost of 25 with
    // 10 coins left takes 10 and leaves 0.
    if (!flight->guide) {
        // Never more than is left, whatever was spent while the marker flew.
        Coins -= std::min(flight->coinsCost, std::max(Coins, 0));
        SaveDataManager::SaveSoon();
        ShowCoins();
    }
    // Refreshed after guide hints too, because each revealed square can change the multiple hint's
    // price: going from five hidden squares to four lowers it from 50 to 48 with the defaults.
    ShowHintPrices();
    SetButtonClicksSilenced(false);
}

// With the multiplier the amount counts tenfold, so 5 credits 50.
void GamePlayController::GiveActualCoins(int coins, bool applyMultiplier) {
    Coins += applyMultiplier ? coins * 10 : coins;
    SaveDataManager::SaveSoon();
}

}  // namespace Ferlo
