#pragma once

#include <any>
#include <array>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "game/Entity/CategoryData.h"
#include "game/Entity/CurrentLevel.h"
#include "game/Entity/LevelInfo.h"
#include "game/Entity/PackData.h"
#include "game/Manager/GetExtraWordsFileWorker.h"
#include "game/Manager/GridBlock.h"
#include "game/Manager/SavedLevelTable.h"
#include "game/Save/ISaveAble.h"
#include "game/Save/SaveSections.h"
#include "game/Utils/LevelCipher.h"
#include "game/Utils/SingleComponent.h"

namespace Ferlo {

class ExtraWordBtn;
class Grid;
class InfoBanner;
class LettersCircle;
class SavedLevelData;
class SelectLetter;
class WordBoardList;
class WordInfo;
class WordsBoard;

// The hub of play. It owns the level catalogue, the coins, the points, the progress number and the saved
// state of every started level. It starts levels on the board and the wheel, judges every word the player
// forms, sells hints, completes levels with their rewards, and keeps the game's section of the save file.
class GamePlayController : public SingleComponent<GamePlayController>, public ISaveAble {
  public:
    static constexpr int SaveVersion = 2;
    // "play_next" after this level goes home: the game's last planned level.
    static constexpr int LastPlannedLevelId = 6200;
    // Levels whose completion asks a player who has not rated yet for a rating.
    static constexpr std::array<int, 8> RateUsLevels{14, 64, 128, 256, 512, 1024, 2048, 4000};
    // Interstitials never follow levels up to this id.
    static constexpr int FirstLevelWithInterstitials = 17;
    // Rewarded videos are preloaded from this level on.
    static constexpr int FirstLevelWithRewardedAds = 5;
    // How long the notice of a level that cannot be opened stays before the player is taken back (the banner
    // shows a notice for 0.8 s and shrinks it away in 0.5 s).
    static constexpr float BrokenLevelNoticeSeconds = 1.4f;

    // Configured: the parts of the game screen.
    engine::Handle<Grid> wordBoardGrid;
    engine::Handle<WordBoardList> wordBoardList;
    engine::Handle<LettersCircle> lettersWheel;
    engine::Handle<SelectLetter> choosedLetters;
    engine::Handle<ExtraWordBtn> extraFoundWords;
    engine::Handle<InfoBanner> infoBanner;
    // Above every screen, for notices about the game rather than the board; the board's banner without it.
    engine::Handle<InfoBanner> noticeBanner;
    // Configured: values.
    // The controller's save id and the name of its legacy save file. The store's own file is "save", so
    // this must differ from it.
    std::string saveFileName = SaveSections::Game;
    // Text resource of the valid-word list, one word per line.
    std::string extraWordFile = "words";
    // How level files are enciphered.
    LevelCipher levelCipher;
    int coinsToInit = 500;
    int coinCostOfHint = 10;
    int coinCostOfTargetHint = 25;
    int coinCostOfMultiHint = 50;
    int numToShowOfMultiHint = 5;
    // An interstitial follows every this many "play_next" (0: never).
    int numLevelsTillShowAd = 2;
    std::vector<PackData> packInfos;
    // Hint markers (at least numToShowOfMultiHint; marker 0 being active means a hint is flying) and the
    // three hint buttons they start from: 0 single, 1 targeted, 2 multiple.
    std::vector<engine::Handle<engine::RectTransform>> hintParticals;
    std::array<engine::Handle<engine::RectTransform>, 3> hintBtns;
    // A finished board's way on, and the controls that only serve play (hints, videos), dimmed and
    // disabled on a finished board.
    engine::Handle<engine::Button> finishedBoardNextButton;
    std::vector<engine::Handle<engine::GameObject>> playOnlyControls;
    // Shown while the found-word streak runs, and burst with each found target word.
    engine::Handle<engine::ParticleSystem> lianXuFindingPartical;
    engine::Handle<engine::ParticleSystem> floatDotPartical;

    // State.
    int findingWordsCount = 0;
    SavedLevelTable levelSaveDatas;
    engine::Vector3 HPStartPos;
    std::optional<CurrentLevel> CurrentActiveLevel;
    int GamePoints = 0;
    int Coins = 0;
    int NumLevelsTillAdShows = 0;
    // Progress: every level with a game level number up to this one is completed (0: none).
    int LastCompletedLevelNumber = 0;
    bool PlayerTargetHintFlag = false;
    // 1 marks a player who started with this version of the guides, else 0.
    int versionNewUser114 = 0;

    std::vector<PackData>& PackInfos() { return packInfos; }
    int CoinCostPerHint() const { return coinCostOfHint; }
    int CoinCostPerTargetHint() const { return coinCostOfTargetHint; }
    int CoinCostPerMultiHint() const { return coinCostOfMultiHint; }

    // Catalogue. Built once, when the controller is created; no query opens a level file.
    void GenerateCategoryLevelDatas();
    bool LevelLocked(const LevelInfo& level) const;
    bool LevelCompleted(const LevelInfo& level) const;
    bool CategoryLocked(const CategoryData& category) const;
    bool CategoryCompleted(const CategoryData& category) const;
    bool PackCompleted(const PackData& pack) const;
    bool IsLastLevelInGameFinished() const;
    bool IsLastLevelInGame(const LevelInfo& level) const;
    // Lets go of what was read from a level's file unless it is the level being played, so that however many
    // levels are played or previewed the catalogue keeps one in memory.
    void ReleaseUnlessPlaying(const LevelInfo& level) const;
    // The resource path of a level file; number is the level's one-based place in its chapter.
    static std::string LevelFilePath(const PackData& pack, const CategoryData& category, int number);

    // Valid words. Starts parsing the word list on a worker thread; until the first frame after it has
    // finished the set is absent and every word that is not a target counts as invalid.
    void LoadExtraWordsFile();
    const WordSet* AllWords() const { return allWords ? &*allWords : nullptr; }
    // The running word-list loader, or null once its set has been taken over (or when none was started).
    const GetExtraWordsFileWorker* LoadExtraWordsWorker() const { return loadExtraWordsWorker.get(); }

    // Starting a level. Each form returns whether a level started: nothing starts for a number or index
    // beyond the catalogue, or for a level whose file is missing or malformed (the player is told, is taken
    // back to where they came from, and keeps all progress).
    bool BeginLevel(int gameLevelNumber);
    bool BeginLevel(PackData& pack, CategoryData& category, int levelIndex);
    bool BeginLevel(PackData& pack, CategoryData& category, LevelInfo& level);
    bool BeginLevel(const CurrentLevel& level);
    std::shared_ptr<SavedLevelData> GetLevelSavedData(const std::string& levelId) const;

    // Input from the wheel and the boards.
    void OnWordChoosed(const std::string& word);
    void OnGridCellClicked(int row, int col);

    // Buttons of the game screen.
    void ShowExtraWordsPop();
    void ShowFoundWords();
    void OnShowDictPopClicked();

    // Applies the theme's cell colour to the packs, the wheel and the grid; again whenever the theme changes.
    void LoadThemeColorAndImg();
    void CheckVersion114NewUser();

    // Steps of accepting a word.
    void SetFoundWord(const CurrentLevel& level, const WordInfo& word);
    void SetFoundExtraWord(const CurrentLevel& level, const std::string& word);
    void PlaceWordOnBoardGrid(const CurrentLevel& level, const WordInfo& word);
    void PlaceLetterOnBoardGrid(const CurrentLevel& level, const WordInfo& word, int index);
    std::vector<const WordInfo*> ChecksForFoundWords(const CurrentLevel& level, const WordInfo& word);
    bool ChecksIsFoundWord(const CurrentLevel& level, const WordInfo& word);
    bool IsBoardFinish(const CurrentLevel& level) const;
    void ShowAllWordsOnBoard(const CurrentLevel& level, const std::vector<const WordInfo*>& words);
    void ShowCorrectWordOnBoard(const CurrentLevel& level, const WordInfo& word);

    // Hints: button handlers, the first-play tutorial's free hints (flying from `from`), and the workers.
    void ShowSingleHint();
    void ShowMultipleHint();
    void PlayerTargetHint();
    void ShowSingleHintForGuide(const engine::RectTransform& from);
    void ShowMultipleHintForGuide(const engine::RectTransform& from);
    void ShowSingleHint(const CurrentLevel& level, bool guide);
    void ShowMultipleHint(const CurrentLevel& level, int numberOfHints, bool guide);
    void ShowMultipleHintForGrid(const CurrentLevel& level, int numberOfHints, bool guide);
    void ShowMultipleHintForList(const CurrentLevel& level, int numberOfHints, bool guide);
    void HintLetter(const CurrentLevel& level, const WordInfo& word, int letterIndex, int coinsCost,
                    bool guide, int hpIndex);
    // What the multiple hint charges on the level now, which its button shows: a third of the configured
    // price per letter, less when more letters fly, so never more than that price; nothing on a list level.
    int MultiHintPrice(const CurrentLevel& level) const;
    void EndPlayerTargetHint();
    void ShowsLetterForTargetHint(const WordInfo& word, int letterIndex);
    int GetWordHintIndex(const CurrentLevel& level, const WordInfo& word) const;
    // Credits coins without touching the counter (its callers animate it themselves).
    void GiveActualCoins(int coins, bool applyMultiplier);

    // Progress and completion.
    void CompleteGivenLevel(const CurrentLevel& level);
    static int GetGamePointsAwardedForLevel(const CurrentLevel& level);
    // Letters flying side by side, 70 units apart and centred: the horizontal offset of letter `index`.
    static float GetPosX(int index, int count);
    void RewardCoins(const std::vector<engine::RectTransform*>& coinRects);
    void OnLevelCompletePopClosed(bool cancelled, const std::vector<std::any>* outData);
    void StartPlayNextLevel(const CurrentLevel& level);
    // The finished board's button: what "play_next" on the level-complete popup does.
    void OnFinishedBoardNextClicked();
    // The level a finished level leads on to: the player's current level (after a replay, not the one after
    // the replayed level); none after the last planned level or at the end of the catalogue.
    std::optional<int> NextLevelToPlay(const CurrentLevel& finished);

    // The game section of the save file.
    std::string SaveID() const override { return saveFileName; }
    SaveValue::Dictionary SaveData() override;
    // Where the game section was kept before the shared save file existed.
    std::string SaveFilePath();
    bool LoadSave();
    // Whether a game section records play: a completed or started level, or points.
    static bool HoldsProgress(const nlohmann::json& section);
    void ParseSavedData(const nlohmann::json& node);
    int FindLastCompletedLevelNO(const std::set<std::string>& levelIds) const;

  protected:
    void Awake() override;
    void Update() override;
    // The save is written at these moments: the letters still flying land first.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    struct LevelPlace {
        PackData* pack = nullptr;
        CategoryData* category = nullptr;
        LevelInfo* level = nullptr;
    };
    // A letter on its way from the chosen-letters display to its grid cell.
    struct LetterFlight {
        char letter = ' ';
        engine::Handle<GridBlock> cell;
        engine::Handle<engine::GameObject> flyingLetter;  // null until it has set off
        engine::TweenHandle move;
    };
    // A hint marker on its way to the cell whose letter it reveals.
    struct HintFlight {
        CurrentLevel level;
        const WordInfo* word = nullptr;
        int letterIndex = 0;
        int coinsCost = 0;
        bool guide = false;
        int hpIndex = 0;
        engine::TweenHandle move;
    };
    using LetterFlights = std::vector<std::shared_ptr<LetterFlight>>;

    // The level with this game level number, by the catalogue walk that starts levels.
    std::optional<LevelPlace> FindLevel(int gameLevelNumber);
    // Where level files are fetched when needed, starts getting this level's without waiting, so that it is
    // there when the player starts it. Nothing otherwise.
    void FetchLevelAhead(int gameLevelNumber);
    // Whether level ids belong to the catalogue, for reading a save: each id is looked up once, and level
    // files are read only as far as needed and let go of again.
    class CatalogueIds {
      public:
        explicit CatalogueIds(GamePlayController& controller);
        bool Has(const std::string& id);

      private:
        const std::set<std::string>& AllIds();

        GamePlayController& controller;
        std::unordered_map<std::string, bool> verdicts;
        std::optional<std::set<std::string>> all;
    };
    // The board that shows levels of this one's type, or null when it is not configured.
    WordsBoard* BoardFor(const CurrentLevel& level) const;
    void ReportBrokenLevel(const LevelInfo& level);
    // Whether a finger on the wheel selects letters.
    void SetWheelTakesWords(bool taken) const;
    // Stops what the level being left still has moving: letters in flight land at once (their coins are
    // paid), hints in flight are called off (they were not paid for), and a completion popup still waiting
    // does not open over the next level.
    void FinishLevelAnimations();
    // Lands every letter still on its way (its coins are paid); whether there was any.
    bool LandLetterFlights();
    // A found word is saved at once, the coins on its cells only as its letters land: when the store has
    // written while letters flew, they land now and the store writes again.
    void SaveWithLettersLanded();
    // A finished board (its popup closed by BACK or Escape) offers its way on and no play controls.
    void ShowFinishedBoard(bool finished);
    void ShowStreakEffect(bool shown);
    void PlayStreakEffects();
    void BreakStreak();
    // Completes the level unless this play of it has already been completed.
    void CompleteIfBoardFinished(const CurrentLevel& level);
    // Sends the letters off one after the other; each lands on its own.
    engine::Routine DoFlyAnimation(LetterFlights flights);
    void LandLetter(const std::shared_ptr<LetterFlight>& flight);
    // The coins that letters still in the air will collect when they land: a save written meanwhile already
    // holds their word, so it must hold their coins too.
    int CoinsOfLettersInFlight() const;
    engine::Routine ShowLevelCompletePop(std::vector<std::any> data);
    // A multiple hint's price per letter when it reveals this many.
    int MultiHintLetterPrice(int letters) const;
    // Letters a multiple hint reveals on the level now.
    int MultiHintLetters(const CurrentLevel& level) const;
    // Hint flow shared by the buttons and the tutorial.
    void BeginSingleHint(engine::Vector3 from, bool guide);
    void BeginMultipleHint(engine::Vector3 from, bool guide);
    bool HintFlying() const;
    engine::RectTransform* Marker(int index) const;
    // Back where markers start, out of sight.
    void ParkMarker(int index) const;
    void LandHint(const std::shared_ptr<HintFlight>& flight);
    void ShowTargetedHintAt(const CurrentLevel& level, int row, int col);
    // Takes the finished word set over from the worker.
    void CollectExtraWords();

    // A level id as a number (ids are numbers by construction); none for anything else.
    static std::optional<int> IdNumber(const std::string& id);

    // The other managers, reached in one place each; a manager missing from the scene is skipped.
    void PlaySound(const std::string& soundId) const;
    void SetButtonClicksSilenced(bool silenced) const;
    void ShowCoins() const;
    // The level-complete popup's rewards, credited at completion, reach the counter with its coin flights.
    void HoldCoinsForPopup(int amount) const;
    void ReleaseHeldCoins() const;
    void AnimateCoins(int from, int to, const std::vector<engine::RectTransform*>& rects) const;
    void ShowBanner(const std::string& text) const;
    void ShowNotice(const std::string& text) const;
    bool OnGameScreen() const;
    void ShowPopup(const std::string& id, std::vector<std::any> inData = {}) const;
    bool PopupExists(const std::string& id) const;
    void ShowLevelCompletePopup(std::vector<std::any> data);
    void NotifyLevelStarted() const;
    void UpdateGameUI() const;
    void UpdateTargetHintButton() const;
    void ShowHintPrices() const;
    void GoBack() const;
    void GoHome() const;
    void GoBackFromBrokenLevel() const;
    void PreloadRewardedAd() const;
    void ShowInterstitial() const;
    std::optional<engine::Color> ThemeCellColor() const;

    std::unique_ptr<GetExtraWordsFileWorker> loadExtraWordsWorker;
    std::optional<WordSet> allWords;
    // Counts level starts; completedSerial is the start whose play has been completed, so a word or a hint
    // that finds the board already finished does not complete it again.
    int levelSerial = 0;
    int completedSerial = -1;
    // Flights of the level being played that have not landed yet.
    LetterFlights letterFlights;
    std::vector<engine::RoutineHandle> flightRoutines;
    std::vector<std::shared_ptr<HintFlight>> hintFlights;
    engine::RoutineHandle completePopRoutine;
};

}  // namespace Ferlo
