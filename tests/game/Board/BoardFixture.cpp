/*
 * Sets up the two word boards and builds levels in memory for them. The constructor prepares the
 * scene and initiates both boards, so a test can go straight to setting up a level. GridLevel and
 * ListLevel turn short descriptions into word infos, and both end in Keep, which stores the level
 * and ties it to the shared pack and fresh progress.
 */
#include "BoardFixture.h"

namespace Ferlo {

BoardFixture::BoardFixture() {
    engine::Log::SetEchoToStderr(false);
    engine::GameObject& canvas = h.CreateCanvas();
    engine::GameObject& parked = h.GetScene().CreateObject("Managers");
    // Done before the controller is added, so that the component never sits on an active object.
    parked.SetActive(false);
    controller = &parked.AddComponent<GamePlayController>();

    boardArea = &h.GetScene().CreateObject("BoardArea", &canvas);
    boardArea->Transform().SetSizeDelta({AreaWidth, AreaHeight});
    boardArea->Transform().SetAnchoredPosition({0, 400});
    scene::Boards boards = scene::BuildBoards(*boardArea);
    grid = boards.grid;
    list = boards.list;
    grid->Initiate();
    list->Initiate();
    pack.packColor = engine::Color::FromHex(0x3F7FD0);
    h.Step();
}

CurrentLevel& BoardFixture::Keep(LevelInfo level, int levelNumber) {
    level.GameLevelNumber = levelNumber;
    // Each level gets its own heap allocation, so the pointers handed out stay valid when the
    // vector grows. From here on the parameter is moved from, and the stored level must be used.
    levels.push_back(std::make_unique<LevelInfo>(std::move(level)));
    auto current = std::make_unique<CurrentLevel>();
    // All levels share this one pack, so changing its colour affects those already built.
    current->packInfo = &pack;
    current->levelData = levels.back().get();
    current->levelSaveData = std::make_shared<SavedLevelData>(*levels.back());
    currentLevels.push_back(std::move(current));
    return *currentLevels.back();
}

CurrentLevel& BoardFixture::GridLevel(int rows, int cols, const std::vector<PlacedWord>& words,
                                      int levelNumber) {
    std::vector<WordInfo> infos;
    for (const PlacedWord& w : words) {
        WordInfo& info = infos.emplace_back();
        info.Word = w.word;
        info.SetPlacement(w.vertical, w.row, w.col);
        info.CoinIndices = w.coins;
        // Listing any coin index is what makes a word award coins; there is no separate flag to
        // set.
        info.AwardCoins = !w.coins.empty();
    }
    return Keep(
        LevelInfo(std::to_string(levelNumber), LevelInfo::Type::Grid, "", std::move(infos), rows, cols),
        levelNumber);
}

CurrentLevel& BoardFixture::ListLevel(const std::vector<std::string>& words,
                                      const std::vector<bool>& coinWords, int levelNumber) {
    std::vector<WordInfo> infos;
    for (size_t i = 0; i < words.size(); ++i) {
        WordInfo& info = infos.emplace_back();
        info.Word = words[i];
        // The flags may be fewer than the words: {true} with three words marks the first and
        // leaves the others without coins.
        info.AwardCoins = i < coinWords.size() && coinWords[i];
    }
    // A list has no grid, so rows and columns are 0 and the words get no placement.
    return Keep(LevelInfo(std::to_string(levelNumber), LevelInfo::Type::List, "", std::move(infos), 0, 0),
                levelNumber);
}

const WordInfo& BoardFixture::Word(const CurrentLevel& level, const std::string& text) const {
    const WordInfo* info = level.levelData->GetLevelWordInfo(text);
    if (!info) {
        // A misspelt word ends the test with its name in the message, instead of a null
        // dereference.
        throw std::runtime_error("no word " + text);
    }
    return *info;
}

}  // namespace Ferlo
