/*
 * Builds a complete playable game in memory for each test and gives the tests the moves of a
 * player: begin a level, swipe a word, tap a cell or a hint. WriteContent must come first, because
 * Start builds the scene on the files it leaves in the content folder. Start fills a Run, which
 * holds the harness and raw pointers to components living in its scene, and the moves and lookups
 * go through that Run. Restart replaces the Run while both temporary folders stay, so saved
 * progress can be checked across a quit.
 */
#include "GameplayFixture.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "engine/ads/AdService.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Admob/AdmobManager.h"
#include "game/Entity/LevelInfo.h"
#include "game/Manager/CoinManager.h"
#include "game/Manager/Grid.h"
#include "game/Manager/InfoBanner.h"
#include "game/Manager/LettersCircle.h"
#include "game/Popup/PopsManager.h"
#include "game/Save/SaveDataManager.h"
#include "game/UI/LetterBox.h"
#include "game/UI/Screen.h"
#include "game/UI/ScreensManager.h"
#include "game/Utils/PreferenceKeys.h"
#include "scene/AdsScene.h"
#include "scene/GameplayScene.h"
#include "scene/ThemeScene.h"

namespace Ferlo {

namespace {

// Each id names the popup's scene object, keys it in the popup manager and is what Popup(id) looks
// up. A popup that a test wants to inspect has to be listed here, or that lookup throws.
const char* const FixturePopupIds[] = {"level_complete", "RateUs",      "not_enough_coins",
                                       "extra_words",    "found_words", "dictionary"};

// Turns a test plan into the game's own LevelInfo, so level files are written by the game's
// serializer and not by a second copy of the format. The number serves as the id only when the
// plan has none.
LevelInfo MakeLevel(int number, const TestLevel& plan) {
    std::vector<WordInfo> words;
    for (const TestWord& w : plan.words) {
        WordInfo& info = words.emplace_back();
        info.Word = w.word;
        // Placement is set only on grid levels, so the default row and column 0 of a list word
        // never reach its WordInfo.
        if (plan.rows > 0) {
            info.SetPlacement(w.vertical, w.row, w.col);
        }
        info.CoinIndices = w.coins;
        // Derived from the coin list so the two cannot disagree: ATE with {2} awards coins, SEA
        // with an empty list does not.
        info.AwardCoins = !w.coins.empty();
    }
    const auto type = plan.rows > 0 ? LevelInfo::Type::Grid : LevelInfo::Type::List;
    return LevelInfo(plan.id.empty() ? std::to_string(number) : plan.id, type, plan.letters, std::move(words),
                     plan.rows, plan.cols);
}

}  // namespace

// The words fill all nine cells, so a fresh board has nine hidden cells and the tests can count
// down from there. SAT runs through S, A and T, the first letters of the three across words, so a
// cell of column 0 belongs to two words.
TestLevel GameplayFixture::CrossLevel() {
    return {"SEAT",
            {{"SEA", false, 0, 0}, {"ATE", false, 1, 0, {2}}, {"TEA", false, 2, 0}, {"SAT", true, 0, 0}},
            3,
            3};
}

TestLevel GameplayFixture::ListLevel() {
    return {"SEAT", {{"SEA"}, {"EAT"}, {"SEAT"}}};
}

TestLevel GameplayFixture::StreakLevel() {
    return {"STARE", {{"RAT"}, {"ARE"}, {"EAT"}, {"TEAR"}, {"STARE"}}};
}

// The cross level appears twice on purpose: levels 1 and 4 share a layout but get different ids,
// so a test can move between them and see that their saved states stay apart.
std::vector<TestPack> GameplayFixture::StandardPacks() {
    return {{"Sun", {{"One", 2, {CrossLevel(), ListLevel(), StreakLevel()}}, {"Two", 5, {CrossLevel()}}}}};
}

GameplayFixture::GameplayFixture() {
    engine::Log::SetEchoToStderr(false);
}

GameplayFixture::~GameplayFixture() {
    // The game is torn down before the log echo returns, so messages logged during teardown stay
    // off the test output.
    run.reset();
    engine::Log::SetEchoToStderr(true);
}

// Two numberings run side by side. File names count from 1 within a chapter, while the id counts
// on over all packs: with the standard packs, the first file of chapter "Two" is level1.json but
// carries id 4.
void GameplayFixture::WriteContent(const std::vector<TestPack>& packs, const std::string& words) {
    nlohmann::json catalogue = {{"packs", nlohmann::json::array()}};
    int id = 1;
    const LevelCipher cipher;
    for (const TestPack& pack : packs) {
        nlohmann::json chapters = nlohmann::json::array();
        for (const TestChapter& chapter : pack.chapters) {
            // The level count comes from the plan itself, so the catalogue always announces as
            // many files as the loop below writes.
            chapters.push_back({{"displayTitle", chapter.title},
                                {"awardedCoins", chapter.awardedCoins},
                                {"levelFilesNum", chapter.levels.size()}});
            const auto folder = content / "LevelFiles_Grid" / pack.title / chapter.title;
            std::filesystem::create_directories(folder);
            for (size_t i = 0; i < chapter.levels.size(); ++i) {
                // The stream is a temporary, so each file is flushed and closed at the end of its
                // statement, before the game can read it.
                std::ofstream(folder / ("level" + std::to_string(i + 1) + ".json"))
                    << MakeLevel(id++, chapter.levels[i]).ToFileText(&cipher);
            }
        }
        catalogue["packs"].push_back(
            {{"packTitle", pack.title}, {"packColor", "#3A7BD5"}, {"categoryDatas", chapters}});
    }
    std::ofstream(content / "catalogue.json") << catalogue.dump();
    std::ofstream(content / "words.txt") << words;
}

// Until this has run there is no Run, and the accessors such as Controller() and Screen()
// dereference it unchecked, so a test must call Start before using them.
void GameplayFixture::Start(bool waitForWords) {
    run = std::make_unique<Run>();
    Build(*run);
    if (!waitForWords) {
        return;
    }
    h().Step();
    // The banner would cover the bottom of the wheel: the game's screens make room for it, these do not.
    if (AdmobManager* ads = AdmobManager::Instance()) {
        ads->HideBanner();
    }
    // The list arrives while frames run, so the loop steps the game until AllWords() is set. The
    // limit of ten seconds is real time, and passing it throws instead of leaving the test
    // hanging.
    for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         !Controller().AllWords();) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("the word list did not load");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        h().Step();
    }
}

// The old game is destroyed before Start creates the new one. Calling Start alone would build the
// new Run object first and release the old one only on assignment, without the scene's Shutdown.
// References and pointers taken from the old game are dead afterwards.
void GameplayFixture::Restart() {
    run->harness->GetScene().Shutdown();
    run.reset();
    Start();
}

void GameplayFixture::Build(Run& game) {
    game.harness = std::make_unique<engine::Harness>();
    engine::Scene& scene = game.harness->GetScene();
    // Points the game at the fixture's own folder before any preference is set, and at the same
    // folder on each build, which is what carries data over a restart.
    scene.Service<engine::DataDirectory>().SetPath(dataDirectory.Path());
    // These tests play as a player who has been through the first-play guides: nothing covers the wheel or
    // hides a button on the first levels.
    auto& preferences = scene.Service<engine::Preferences>();
    for (const char* guide : PreferenceKeys::FirstPlayGuides) {
        preferences.SetInt(guide, 1);
    }
    scene.SetService(std::make_unique<engine::Resources>(content.Path()));
    // Run declares the scope after the harness, so it is destroyed first, while the scene it was
    // made from still exists. Keep that order of the fields.
    game.scope.emplace(scene);

    // The batch lives until Build returns, so everything below is created inside it, including
    // components whose fields are filled in only after AddComponent.
    engine::Scene::LoadBatch batch(scene);
    engine::GameObject& canvas = game.harness->CreateCanvas();
    engine::GameObject& screens = scene.CreateObject("Screens", &canvas);
    screens.Transform().Stretch();
    engine::GameObject& home = scene.CreateObject("HomeScreen", &screens);
    home.Transform().Stretch();
    engine::GameObject& gameScreen = scene.CreateObject("GameScreen", &screens);
    gameScreen.Transform().Stretch();
    engine::GameObject& overlay = scene.CreateObject("Overlay", &canvas);
    overlay.Transform().Stretch();
    engine::GameObject& popups = scene.CreateObject("Popups", &canvas);
    popups.Transform().Stretch();

    // Must exist before AddPopups runs, which finds this object by its name and dereferences the
    // result unchecked.
    engine::GameObject& managers = scene.CreateObject("Managers");
    managers.AddComponent<SaveDataManager>();
    game.screens = &managers.AddComponent<ScreensManager>();
    // These ids are what ShowScreen and CurrentScreenId work with; Begin relies on "game".
    for (auto [object, id] : {std::pair{&home, "main"}, std::pair{&gameScreen, "game"}}) {
        auto& screen = object->AddComponent<Ferlo::Screen>();
        screen.screenId = id;
        game.screens->screensList.emplace_back(&screen);
    }
    AddPopups(game, popups);
    scene::BuildThemes(managers);
    // Set before BuildAds, so the ads are created with a load time of zero and tests need not wait
    // for them.
    scene.Service<engine::AdService>().Settings().loadSeconds = 0;
    scene::BuildAds(managers, nullptr);
    // The counter only: coins credited on the board then show without flying.
    engine::GameObject& counter = scene.CreateObject("Coins", &canvas);
    counter.Transform().SetAnchors({1, 1}, {1, 1});
    counter.Transform().SetAnchoredPosition({-120, -80});
    managers.AddComponent<CoinManager>().coinsAmount = &counter.AddComponent<engine::Text>();

    game.screen = scene::GameScreen::Build(gameScreen, overlay);
    game.controller = &scene::BuildGamePlayController(managers, game.screen, &AddBanner(gameScreen));
}

// Registers each popup twice: with the manager, so the game can open it, and in the Run, so the
// test can read its recordings. The objects start inactive, as no popup is open at first.
void GameplayFixture::AddPopups(Run& game, engine::GameObject& layer) {
    auto& manager = layer.GetScene().FindObject("Managers")->AddComponent<PopsManager>();
    for (const char* id : FixturePopupIds) {
        engine::GameObject& object = layer.GetScene().CreateObject(id, &layer);
        object.Transform().Stretch();
        auto& popup = object.AddComponent<RecordingPopup>();
        object.SetActive(false);
        manager.popInfos.push_back({id, &popup});
        game.popups.emplace_back(id, &popup);
    }
}

InfoBanner& GameplayFixture::AddBanner(engine::GameObject& screen) {
    engine::GameObject& object = screen.GetScene().CreateObject("InfoBanner", &screen);
    object.Transform().SetSizeDelta({800, 100});
    auto& banner = object.AddComponent<InfoBanner>();
    banner.info = &object.AddComponent<engine::Text>();
    object.SetActive(false);
    return banner;
}

void GameplayFixture::Begin(int gameLevelNumber) {
    // A failed assertion here leaves only Begin, not the calling test, which then carries on with
    // whatever level was active.
    ASSERT_TRUE(Controller().BeginLevel(gameLevelNumber));
    // As the selection screens do after starting a level.
    if (CurrentScreen() != "game") {
        run->screens->ShowScreen("game");
        h().StepSeconds(ScreenSwitchTime);
    }
    h().Step();
}

// Finds the wheel letters for the whole word before touching anything, so a word that cannot be
// spelled throws without a half-made drag.
void GameplayFixture::Swipe(const std::string& word) {
    std::vector<engine::Harness::Point> points;
    std::vector<const LetterBox*> used;
    for (char c : word) {
        const LetterBox* match = nullptr;
        for (const auto& letter : Controller().lettersWheel->letterUIs) {
            // Letters are told apart by object, not by text, so a word with a doubled letter needs
            // two such letters on the wheel. Empty slots are skipped.
            if (letter && letter->letterText && letter->letterText->GetText() == std::string(1, c) &&
                std::find(used.begin(), used.end(), letter.Get()) == used.end()) {
                match = letter.Get();
                break;
            }
        }
        if (!match) {
            throw std::runtime_error("no free letter " + std::string(1, c) + " on the wheel for " + word);
        }
        used.push_back(match);
        points.emplace_back(match->GetGameObject());
    }
    h().DragThrough(points);
}

void GameplayFixture::TapCell(int row, int col) {
    GridBlock* cell = Cell(row, col);
    ASSERT_NE(cell, nullptr) << "no cell at " << row << ", " << col;
    h().Tap(cell->GetGameObject());
}

void GameplayFixture::TapHint(scene::GameScreen::HintKind kind) {
    // The kind's numeric value is the index into the hint buttons, so the enum and that array must
    // keep the same order.
    h().Tap(Screen().hints[size_t(kind)].button->GetGameObject());
}

const WordInfo& GameplayFixture::Word(const std::string& text) {
    const WordInfo* info = Controller().CurrentActiveLevel->levelData->GetLevelWordInfo(text);
    if (!info) {
        throw std::runtime_error("no word " + text);
    }
    return *info;
}

// Gives null for a place off the board, which lets TapCell report it as a test failure. Negative
// values are rejected before the casts, where they would turn into huge indices.
GridBlock* GameplayFixture::Cell(int row, int col) {
    const auto& cells = Controller().wordBoardGrid->wordBoardCells;
    if (row < 0 || size_t(row) >= cells.size() || col < 0 || size_t(col) >= cells[size_t(row)].size()) {
        return nullptr;
    }
    return cells[size_t(row)][size_t(col)];
}

std::vector<std::string> GameplayFixture::FlyingLetters() {
    std::vector<std::string> letters;
    for (const auto& child : Controller().wordBoardGrid->GetGameObject().Children()) {
        // A letter that has landed can still be a child while its destruction is pending; it no
        // longer counts as flying.
        if (child->Name() == "FlyTxt" && !child->IsDestroyRequested()) {
            if (auto* text = child->GetComponentInChildren<engine::Text>(true)) {
                letters.push_back(text->GetText());
            }
        }
    }
    return letters;
}

RecordingPopup& GameplayFixture::Popup(const std::string& id) {
    for (auto& [popupId, popup] : run->popups) {
        if (popupId == id) {
            return *popup;
        }
    }
    // Throws rather than returning null, so a mistyped id fails the test at once.
    throw std::runtime_error("no popup " + id);
}

std::string GameplayFixture::CurrentScreen() {
    return run->screens->CurrentScreenId();
}

}  // namespace Ferlo
