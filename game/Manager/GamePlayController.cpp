/*
 * Drives play of a level: it finds the level in the catalogue, puts it on the board and the wheel,
 * and turns each word the wheel reports into saved progress, animation and sound. Every way of
 * starting a level ends in the BeginLevel that takes a CurrentLevel, which clears the old level's
 * animations before anything new is laid out. A chosen word goes through WordJudge, then the saved
 * state is changed first and the views follow from it. Letters still flying are tracked in a
 * shared list, so that a pause, a quit or a level change can land them at once.
 */
#include "game/Manager/GamePlayController.h"

#include <optional>

#include "engine/core/Bind.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Manager/ExtraWordBtn.h"
#include "game/Manager/Grid.h"
#include "game/Manager/LettersCircle.h"
#include "game/Manager/LevelProgressRules.h"
#include "game/Manager/SelectLetter.h"
#include "game/Manager/WordBoardList.h"
#include "game/Manager/WordJudge.h"
#include "game/Popup/PopupIds.h"
#include "game/Save/SaveDataManager.h"
#include "game/Sound/SoundIds.h"
#include "game/Utils/AccessibilitySettings.h"
#include "game/Utils/PreferenceKeys.h"

namespace Ferlo {

// The order matters: the boards and the wheel are initiated before any level can reach them, and
// the saved progress is in place before the coins are shown, the next level's file is fetched and
// the new-user check reads the last completed level.
void GamePlayController::Awake() {
    SingleComponent::Awake();
    if (SaveDataManager* store = SaveDataManager::Instance()) {
        store->Regist(*this);
    }
    auto onCell = engine::Bind(this, &GamePlayController::OnGridCellClicked);
    if (wordBoardGrid) {
        wordBoardGrid->lastCompletedLevelNumber =
            engine::Bind(this, &GamePlayController::LastCompletedLevelNumber);
        wordBoardGrid->Initiate();
        wordBoardGrid->OnWordBoardCellClicked.AddListener(onCell);
    }
    if (wordBoardList) {
        wordBoardList->Initiate();
        wordBoardList->OnWordBoardCellClicked.AddListener(onCell);
    }
    if (lettersWheel) {
        lettersWheel->Init();
        lettersWheel->OnWordSelected.AddListener(engine::Bind(this, &GamePlayController::OnWordChoosed));
    }
    GenerateCategoryLevelDatas();
    // Without a save the player starts with no level completed and the configured opening coins;
    // both have to be set before the steps below read them.
    if (!LoadSave()) {
        LastCompletedLevelNumber = 0;
        Coins = coinsToInit;
    }
    ShowCoins();
    // The home screen's play button starts this one.
    FetchLevelAhead(LastCompletedLevelNumber + 1);
    LoadExtraWordsFile();
    LoadThemeColorAndImg();
    CheckVersion114NewUser();
}

void GamePlayController::Update() {
    CollectExtraWords();
}

void GamePlayController::OnApplicationPause(bool paused) {
    if (paused) {
        SaveWithLettersLanded();
    }
}

void GamePlayController::OnApplicationQuit() {
    SaveWithLettersLanded();
}

// LandLetterFlights stands first in the condition so that the letters land even when there is no
// store. It returns false when nothing was in the air, and then no second write is made.
void GamePlayController::SaveWithLettersLanded() {
    // The store, woken before the controller, has written already.
    if (LandLetterFlights() && SaveDataManager::IsExists()) {
        SaveDataManager::Instance()->SaveData();
    }
}

// A theme colour replaces the colour of every pack, so all levels look alike under it; without one
// each pack keeps its own. The wheel's gradient is loaded in both cases, after any colour has been
// set.
void GamePlayController::LoadThemeColorAndImg() {
    if (std::optional<engine::Color> colour = ThemeCellColor()) {
        for (PackData& pack : packInfos) {
            pack.packColor = *colour;
        }
        if (lettersWheel) {
            lettersWheel->SetLineAndLetterColor(*colour);
        }
        if (wordBoardGrid) {
            wordBoardGrid->SetGridCellColor(*colour);
        }
    }
    if (lettersWheel) {
        lettersWheel->LoadWaterWaveGrandient();
    }
}

// Someone who starts with no level completed gets the mark 1 stored, and still counts as new at a
// later start with, say, 12 levels done. With 12 levels done and no mark the result is 0 and
// nothing is stored, so the next start decides the same way.
void GamePlayController::CheckVersion114NewUser() {
    engine::Log::Info("最后完成的一关：  " + std::to_string(LastCompletedLevelNumber));
    engine::Preferences& preferences = GetScene().Service<engine::Preferences>();
    if (LastCompletedLevelNumber != 0 && preferences.GetInt(PreferenceKeys::NewUser114, 0) != 1) {
        versionNewUser114 = 0;
    } else {
        preferences.SetInt(PreferenceKeys::NewUser114, 1);
        versionNewUser114 = 1;
    }
}

// ---- Starting a level ----

std::optional<GamePlayController::LevelPlace> GamePlayController::FindLevel(int gameLevelNumber) {
    // Relies on the categories being in ascending order and on the numbers inside a category
    // having no gaps, since the index is a plain subtraction. In a category running from 11 to 20,
    // level 15 is at index 15 - 11 = 4. The result points into packInfos, so it holds only while
    // those lists are not resized.
    for (PackData& pack : packInfos) {
        for (CategoryData& category : pack.categoryDatas) {
            if (category.LevelDatas.empty() || category.LevelDatas.back().GameLevelNumber < gameLevelNumber) {
                continue;
            }
            const int index = gameLevelNumber - category.LevelDatas.front().GameLevelNumber;
            // Only a number below the first level of the first category that reaches far enough
            // gets here: asking for 0 when the levels start at 1 gives -1. Later categories hold
            // higher numbers still, so the search ends.
            if (index < 0) {
                return std::nullopt;
            }
            return LevelPlace{&pack, &category, &category.LevelDatas[size_t(index)]};
        }
    }
    return std::nullopt;
}

// The callback is empty because only the request for the file matters here. FilePath does not make
// the level parse itself, and a number past the last level finds no place, so nothing is asked
// for.
void GamePlayController::FetchLevelAhead(int gameLevelNumber) {
    const engine::Resources* resources = GetScene().FindService<engine::Resources>();
    if (const std::optional<LevelPlace> place = FindLevel(gameLevelNumber); place && resources) {
        resources->WhenReady(place->level->FilePath(), [] {});
    }
}

// Returns false when the catalogue has no such number. The advert is requested before the lookup,
// to give it as much time as possible to load.
bool GamePlayController::BeginLevel(int gameLevelNumber) {
    if (gameLevelNumber >= FirstLevelWithRewardedAds) {
        PreloadRewardedAd();
    }
    std::optional<LevelPlace> place = FindLevel(gameLevelNumber);
    return place && BeginLevel(*place->pack, *place->category, *place->level);
}

bool GamePlayController::BeginLevel(PackData& pack, CategoryData& category, int levelIndex) {
    if (levelIndex < 0 || size_t(levelIndex) >= category.LevelDatas.size()) {
        return false;
    }
    return BeginLevel(pack, category, category.LevelDatas[size_t(levelIndex)]);
}

bool GamePlayController::BeginLevel(PackData& pack, CategoryData& category, LevelInfo& level) {
    // Asking for the content error is what reads and parses the file if that has not happened yet.
    // A broken level is turned away here, before a saved state is made for it and before the level
    // in play is touched.
    if (level.HasContentError()) {
        ReportBrokenLevel(level);
        return false;
    }
    CurrentLevel current{&pack, &category, &level, GetLevelSavedData(level.Id())};
    // A level never started before gets a fresh state, entered in levelSaveDatas at once. The
    // current level and that collection are given the same shared pointer, so progress needs no
    // copying back.
    if (!current.levelSaveData) {
        current.levelSaveData = std::make_shared<SavedLevelData>(level);
        levelSaveDatas.Set(level.Id(), current.levelSaveData);
    }
    // Done for a resumed state too, so that the length rests on the level's words as they are now
    // and not on what the state held before.
    current.levelSaveData->CalculateShortestUnfoundWordLength(level);
    // The streak count is not reset between levels, so a streak carried over shows its effect
    // again from the start.
    if (findingWordsCount > 0) {
        ShowStreakEffect(true);
    }
    return BeginLevel(current);
}

bool GamePlayController::BeginLevel(const CurrentLevel& level) {
    // All checks come before the first change, so a false return leaves the level in play as it
    // was.
    if (!level.levelData || !level.levelSaveData || !BoardFor(level)) {
        engine::Log::Error("[GamePlayController] no board for the level " +
                           (level.levelData ? level.levelData->FilePath() : std::string("(none)")));
        return false;
    }
    // Must come before the boards are set up: the flights still refer to cells laid out for the
    // old level.
    FinishLevelAnimations();
    ShowFinishedBoard(false);
    // Taken before CurrentActiveLevel is overwritten, as the old level's data may be released only
    // at the end of the switch. It is null for the first level started.
    const LevelInfo* previous = CurrentActiveLevel ? CurrentActiveLevel->levelData : nullptr;
    CurrentActiveLevel = level;
    // Goes up at each start, so two runs of the same level still have different serials.
    ++levelSerial;
    const bool list = level.levelData->LevelBoardType() == LevelInfo::Type::List;
    // BoardFor has already ruled out a null board for this level's type, so that board is used
    // without a test; the other one is optional and is only cleared.
    if (list) {
        wordBoardList->SetupGrid(level);
        if (wordBoardGrid) {
            wordBoardGrid->ClearData();
        }
    } else {
        wordBoardGrid->SetupGrid(level);
        if (wordBoardList) {
            wordBoardList->ClearData();
        }
    }
    if (extraFoundWords) {
        extraFoundWords->SetNum(level.levelSaveData->extraWordNum);
    }
    if (lettersWheel) {
        lettersWheel->SetupWheel(level);
    }
    SetWheelTakesWords(true);
    NotifyLevelStarted();
    // The one play-next starts.
    FetchLevelAhead(level.levelData->GameLevelNumber + 1);
    // Only now, with the boards and the wheel on the new level, is nothing left that read the old one.
    if (previous) {
        ReleaseUnlessPlaying(*previous);
    }
    // A save can hold every target found without the completion (a quit between the last word and its
    // save): the full board completes now, or nothing would ever open on it.
    CompleteIfBoardFinished(level);
    return true;
}

void GamePlayController::ReportBrokenLevel(const LevelInfo& level) {
    engine::Log::Error("[GamePlayController] the level file \"" + level.FilePath() +
                       "\" cannot be played: " + level.ContentError());
    ShowNotice("This level could not be opened");
    // The selection screens stay where they are when no level starts. Asked for from the game screen (the
    // next level), the notice shows over the level played before, and once it has gone the player is taken
    // back to where they came from.
    if (!OnGameScreen()) {
        return;
    }
    // The delayed call keeps a handle and tests it when the time is up, because the controller may
    // be gone by then.
    engine::Handle<GamePlayController> self(this);
    Invoke(BrokenLevelNoticeSeconds, [self] {
        if (self) {
            self->GoBackFromBrokenLevel();
        }
    });
}

std::shared_ptr<SavedLevelData> GamePlayController::GetLevelSavedData(const std::string& levelId) const {
    return levelSaveDatas.Find(levelId);
}

void GamePlayController::SetWheelTakesWords(bool taken) const {
    if (lettersWheel) {
        lettersWheel->CG().SetBlocksRaycasts(taken);
    }
}

// Null when there is no level data or the board for its type is not set. Any type other than List
// counts as a grid.
WordsBoard* GamePlayController::BoardFor(const CurrentLevel& level) const {
    if (!level.levelData) {
        return nullptr;
    }
    if (level.levelData->LevelBoardType() == LevelInfo::Type::List) {
        return wordBoardList.Get();
    }
    return wordBoardGrid.Get();
}

// The routines are stopped first, so none of them goes on moving letters that are being landed
// here. The answer is taken before the landing, and the loop walks a copy, so LandLetter may
// change letterFlights meanwhile. Each move is killed before its letter lands, or it could go on
// afterwards.
bool GamePlayController::LandLetterFlights() {
    for (engine::RoutineHandle& routine : flightRoutines) {
        StopRoutine(routine);
    }
    flightRoutines.clear();
    const bool flying = !letterFlights.empty();
    for (const std::shared_ptr<LetterFlight>& flight : LetterFlights(letterFlights)) {
        flight->move.Kill();
        LandLetter(flight);
    }
    return flying;
}

void GamePlayController::FinishLevelAnimations() {
    LandLetterFlights();
    for (const std::shared_ptr<HintFlight>& flight : hintFlights) {
        flight->move.Kill();
        ParkMarker(flight->hpIndex);
    }
    // Clicks are given back only if a hint was in flight, so this has to be tested before the list
    // is cleared.
    if (!hintFlights.empty()) {
        SetButtonClicksSilenced(false);
    }
    hintFlights.clear();
    if (completePopRoutine.Running()) {
        StopRoutine(completePopRoutine);
        // The popup would have counted the rewards into the counter.
        ReleaseHeldCoins();
        // Comes after the release, because the counter leaves held coins out of the figure it
        // shows.
        ShowCoins();
    }
}

// ---- Words ----

void GamePlayController::OnWordChoosed(const std::string& word) {
    if (!CurrentActiveLevel) {
        return;
    }
    // A copy, which also shares ownership of the saved state: a handler below may replace
    // CurrentActiveLevel while the word is still being dealt with.
    const CurrentLevel level = *CurrentActiveLevel;
    const WordJudge::Outcome outcome =
        WordJudge::Judge(*level.levelData, *level.levelSaveData, AllWords(), word);
    switch (outcome.kind) {
        case WordJudge::Kind::AlreadyFound:
            if (choosedLetters) {
                choosedLetters->FadeOutLetterTxt();
            }
            // A repeated target comes with its word and shakes on the board; a repeated extra word
            // has none, so the extra-word button shakes instead.
            if (outcome.word) {
                if (WordsBoard* board = BoardFor(level)) {
                    board->ShakesWord(*outcome.word);
                }
            } else if (extraFoundWords) {
                extraFoundWords->StartRoutine(extraFoundWords->DoShakeContainer());
            }
            ShowBanner("Word Found");
            PlaySound(SoundIds::WordAlreadyFound);
            break;
        case WordJudge::Kind::Target:
            SetFoundWord(level, *outcome.word);
            if (choosedLetters) {
                choosedLetters->FadeOutBg();
                choosedLetters->FadeInLetterText();
            }
            PlaySound(SoundIds::WordCorrect);
            break;
        case WordJudge::Kind::Extra:
            SetFoundExtraWord(level, word);
            if (choosedLetters) {
                choosedLetters->FadeOutBg();
                if (extraFoundWords) {
                    choosedLetters->FadeLetterTxtTo(extraFoundWords->Transform());
                }
            }
            PlaySound(SoundIds::WordExtra);
            break;
        case WordJudge::Kind::Invalid:
            if (choosedLetters) {
                choosedLetters->StartRoutine(choosedLetters->DoShake());
            }
            PlaySound(SoundIds::WordInvalid);
            // The judge decides which invalid words end a streak. Repeated and extra words leave
            // the count as it is.
            if (outcome.breaksStreak) {
                BreakStreak();
            }
            break;
    }
}

void GamePlayController::SetFoundWord(const CurrentLevel& level, const WordInfo& word) {
    SavedLevelData& state = *level.levelSaveData;
    // The word is recorded before anything else, so the checks, the shortest length and the
    // completion test below all count it as found.
    state.foundWords.push_back(word.Word);
    if (level.levelData->LevelBoardType() == LevelInfo::Type::Grid) {
        // The letters go into the saved grid first, since ChecksForFoundWords reads that grid to
        // report further words to show.
        PlaceWordOnBoardGrid(level, word);
        ShowAllWordsOnBoard(level, ChecksForFoundWords(level, word));
    }
    ShowCorrectWordOnBoard(level, word);
    state.CalculateShortestUnfoundWordLength(*level.levelData);
    // Counts once for each word the player enters, however many other words its letters filled in.
    ++findingWordsCount;
    PlayStreakEffects();
    ShowHintPrices();
    // A found word is progress the player would miss after a crash; completion writes at once itself.
    SaveDataManager::SaveSoon();
    CompleteIfBoardFinished(level);
}

// The word goes into both lists: foundWords keeps targets and extras together in the order
// accepted, extraFoundWords feeds the extra-word popup. The streak and the completion test are
// left alone, as no target was found.
void GamePlayController::SetFoundExtraWord(const CurrentLevel& level, const std::string& word) {
    SavedLevelData& state = *level.levelSaveData;
    ++state.extraWordNum;
    state.extraFoundWords.push_back(word);
    state.foundWords.push_back(word);
    if (extraFoundWords) {
        extraFoundWords->SetNum(state.extraWordNum);
    }
    SaveDataManager::SaveSoon();
}

// This and the other forwarders to LevelProgressRules pass on only level data and saved state.
// They show nothing, so a caller that places letters must also update the board.
void GamePlayController::PlaceWordOnBoardGrid(const CurrentLevel& level, const WordInfo& word) {
    LevelProgressRules::PlaceWordOnBoardGrid(*level.levelSaveData, word);
}

void GamePlayController::PlaceLetterOnBoardGrid(const CurrentLevel& level, const WordInfo& word, int index) {
    LevelProgressRules::PlaceLetterOnBoardGrid(*level.levelSaveData, word, index);
}

std::vector<const WordInfo*> GamePlayController::ChecksForFoundWords(const CurrentLevel& level,
                                                                     const WordInfo& word) {
    return LevelProgressRules::ChecksForFoundWords(*level.levelData, *level.levelSaveData, word);
}

bool GamePlayController::ChecksIsFoundWord(const CurrentLevel& level, const WordInfo& word) {
    return LevelProgressRules::ChecksIsFoundWord(*level.levelSaveData, word);
}

bool GamePlayController::IsBoardFinish(const CurrentLevel& level) const {
    return LevelProgressRules::IsBoardFinish(*level.levelData, *level.levelSaveData);
}

void GamePlayController::ShowAllWordsOnBoard(const CurrentLevel& level,
                                             const std::vector<const WordInfo*>& words) {
    for (const WordInfo* word : words) {
        ShowCorrectWordOnBoard(level, *word);
    }
}

void GamePlayController::ShowCorrectWordOnBoard(const CurrentLevel& level, const WordInfo& word) {
    if (level.levelData->LevelBoardType() == LevelInfo::Type::List) {
        if (wordBoardList) {
            wordBoardList->ShowWordOnBoard(word);
        }
        return;
    }
    if (!wordBoardGrid) {
        return;
    }
    LetterFlights flights;
    const std::vector<GridBlock*> cells = wordBoardGrid->MakeGridCells(word);
    // Stops at the shorter of the two, so a word with fewer cells than letters gets flights only
    // for the cells there are.
    for (size_t i = 0; i < cells.size() && i < word.Word.size(); ++i) {
        auto flight = std::make_shared<LetterFlight>();
        flight->letter = word.Word[i];
        flight->cell = cells[i];
        flights.push_back(flight);
    }
    // The flights are listed before they are moved into the routine, which would leave nothing to
    // copy. Both lists share the same flight objects, so LandLetterFlights can finish letters
    // whose routine it has stopped.
    letterFlights.insert(letterFlights.end(), flights.begin(), flights.end());
    flightRoutines.push_back(StartRoutine(DoFlyAnimation(std::move(flights))));
}

// ---- Streak ----

void GamePlayController::ShowStreakEffect(bool shown) {
    if (lianXuFindingPartical) {
        // Reduced motion only blocks showing; a call with false hides the effect under either
        // setting.
        lianXuFindingPartical->GetGameObject().SetActive(shown && !AccessibilitySettings::ReducedMotionOn());
    }
}

void GamePlayController::PlayStreakEffects() {
    // With reduced motion a streak counts as ever but sends no particles.
    if (AccessibilitySettings::ReducedMotionOn()) {
        return;
    }
    if (lianXuFindingPartical) {
        ShowStreakEffect(true);
        // Both effects grow with the streak: the first word gives 4 particles here and 6 slow dots
        // below, the third gives 6 and 18. From the second word on the dots also start faster.
        lianXuFindingPartical->maxParticles = findingWordsCount + 3;
        lianXuFindingPartical->Play();
    }
    if (floatDotPartical) {
        floatDotPartical->maxParticles = findingWordsCount * 6;
        floatDotPartical->startSpeed = findingWordsCount >= 2
                                           ? engine::ParticleSystem::FloatRange{1.3f, 2.75f}
                                           : engine::ParticleSystem::FloatRange{0.25f, 0.55f};
        floatDotPartical->Play();
    }
}

// The next target found counts as the first of a new streak.
void GamePlayController::BreakStreak() {
    findingWordsCount = 0;
    ShowStreakEffect(false);
}

// ---- Board taps and buttons ----

void GamePlayController::OnGridCellClicked(int row, int col) {
    if (!CurrentActiveLevel) {
        return;
    }
    const CurrentLevel level = *CurrentActiveLevel;
    const LevelInfo& info = *level.levelData;
    const WordInfo* vertical = nullptr;
    const WordInfo* horizontal = nullptr;
    if (info.LevelBoardType() == LevelInfo::Type::List) {
        // A list cell is (word, letter); list words have no place on a grid to look them up by.
        if (row >= 0 && size_t(row) < info.Words().size()) {
            horizontal = &info.Words()[size_t(row)];
        }
    } else {
        vertical = info.GetLevelWordInfo(true, row, col);
        horizontal = info.GetLevelWordInfo(false, row, col);
    }
    const SavedLevelData& state = *level.levelSaveData;
    // One found word through the cell is enough to open the dictionary. Both pointers are passed
    // on, and either may be null where no word of that direction covers the cell.
    if ((vertical && state.IsFound(vertical->Word)) || (horizontal && state.IsFound(horizontal->Word))) {
        ShowPopup(PopupIds::Dictionary, {level, vertical, horizontal});
    }
    if (PlayerTargetHintFlag) {
        ShowTargetedHintAt(level, row, col);
    }
}

void GamePlayController::ShowExtraWordsPop() {
    if (CurrentActiveLevel) {
        ShowPopup(PopupIds::ExtraWords, {CurrentActiveLevel->levelSaveData->extraFoundWords});
    }
}

void GamePlayController::ShowFoundWords() {
    if (CurrentActiveLevel) {
        // The found targets in the order found; the extra words have their own list.
        const SavedLevelData& state = *CurrentActiveLevel->levelSaveData;
        std::vector<std::string> targets;
        for (const std::string& word : state.foundWords) {
            // foundWords mixes both kinds, and the lookup gives null for a word that is not a
            // target. With CAT as the only target, the found words CAT and ACT leave just CAT.
            if (CurrentActiveLevel->levelData->GetLevelWordInfo(word)) {
                targets.push_back(word);
            }
        }
        ShowPopup(PopupIds::FoundWords, {std::move(targets)});
    }
}

void GamePlayController::OnShowDictPopClicked() {
    if (CurrentActiveLevel) {
        // Opened from the button no cell was tapped, so the popup gets the level alone, without
        // words to start from.
        ShowPopup(PopupIds::Dictionary, {*CurrentActiveLevel});
    }
}

}  // namespace Ferlo
