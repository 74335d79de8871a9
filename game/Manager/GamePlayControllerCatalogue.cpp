// The controller's catalogue (packs, chapters and level numbering, locks) and its valid-word list.
#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "game/Entity/LevelIdRegistry.h"
#include "game/Manager/GamePlayController.h"

namespace Ferlo {

// Turns the pack data into a numbered list of levels and answers lock and completion questions by
// comparing those numbers with LastCompletedLevelNumber. GenerateCategoryLevelDatas has to run
// first, because the questions read the LevelDatas it fills. Level 3 of category B in pack A gets
// the path "LevelFiles_Grid/A/B/level3", so changing either title changes where its file is looked
// up. The valid-word list takes a separate route: its text goes to a worker, and CollectExtraWords
// picks up the result later.
std::string GamePlayController::LevelFilePath(const PackData& pack, const CategoryData& category,
                                              int number) {
    return "LevelFiles_Grid/" + pack.packTitle + "/" + category.displayTitle + "/level" +
           std::to_string(number);
}

// Game numbers run on across packs, while pack numbers restart at 1. If the first pack has
// categories of 20 and 30 levels, its second category starts at pack level 21 and the next pack
// starts at game level 51. Running this again destroys the old LevelInfo objects, so pointers to
// them must not be kept.
void GamePlayController::GenerateCategoryLevelDatas() {
    const engine::Resources* resources = GetScene().FindService<engine::Resources>();
    const auto ids = std::make_shared<LevelIdRegistry>();
    int game = 1;
    for (size_t pi = 0; pi < packInfos.size(); ++pi) {
        PackData& pack = packInfos[pi];
        int inPack = 1;
        for (size_t ci = 0; ci < pack.categoryDatas.size(); ++ci) {
            CategoryData& category = pack.categoryDatas[ci];
            category.LevelDatas.clear();
            // A negative count is treated as zero here and in the running totals; cast straight to
            // size_t it would ask for an enormous reservation.
            category.LevelDatas.reserve(size_t(std::max(category.levelFilesNum, 0)));
            for (int i = 0; i < category.levelFilesNum; ++i) {
                LevelInfo& level = category.LevelDatas.emplace_back(LevelFilePath(pack, category, i + 1),
                                                                    resources, levelCipher, ids);
                level.PackIndex = int(pi);
                level.CategoryIndex = int(ci);
                level.LevelIndex = i;
                level.GameLevelNumber = game + i;
                level.PackLevelNumber = inPack + i;
                level.CategoryLevelNumber = i + 1;
            }
            game += std::max(category.levelFilesNum, 0);
            inPack += std::max(category.levelFilesNum, 0);
        }
    }
}

// Progress is a single number, so exactly one level past it is open: with 5 completed, level 6 can
// be played and level 7 is locked.
bool GamePlayController::LevelLocked(const LevelInfo& level) const {
    return LastCompletedLevelNumber + 1 < level.GameLevelNumber;
}

bool GamePlayController::LevelCompleted(const LevelInfo& level) const {
    return LastCompletedLevelNumber >= level.GameLevelNumber;
}

// The first level decides for the whole category. An empty category is neither locked nor
// completed.
bool GamePlayController::CategoryLocked(const CategoryData& category) const {
    return !category.LevelDatas.empty() && LevelLocked(category.LevelDatas.front());
}

bool GamePlayController::CategoryCompleted(const CategoryData& category) const {
    return !category.LevelDatas.empty() &&
           LastCompletedLevelNumber >= category.LevelDatas.back().GameLevelNumber;
}

bool GamePlayController::PackCompleted(const PackData& pack) const {
    return !pack.categoryDatas.empty() && CategoryCompleted(pack.categoryDatas.back());
}

bool GamePlayController::IsLastLevelInGameFinished() const {
    return !packInfos.empty() && PackCompleted(packInfos.back());
}

// The level in play is recognised by address, so pass the catalogue's own LevelInfo, not a copy.
void GamePlayController::ReleaseUnlessPlaying(const LevelInfo& level) const {
    if (!CurrentActiveLevel || CurrentActiveLevel->levelData != &level) {
        level.Release();
    }
}

bool GamePlayController::IsLastLevelInGame(const LevelInfo& level) const {
    if (packInfos.empty() || packInfos.back().categoryDatas.empty()) {
        return false;
    }
    const PackData& pack = packInfos.back();
    const CategoryData& category = pack.categoryDatas.back();
    return level.PackIndex == int(packInfos.size()) - 1 &&
           level.CategoryIndex == int(pack.categoryDatas.size()) - 1 &&
           level.LevelIndex == int(category.LevelDatas.size()) - 1;
}

void GamePlayController::LoadExtraWordsFile() {
    const engine::Resources* resources = GetScene().FindService<engine::Resources>();
    std::optional<std::string> text = resources ? resources->LoadText(extraWordFile) : std::nullopt;
    if (!text) {
        engine::Log::Error("[GamePlayController] the word list \"" + extraWordFile +
                           "\" is missing; only target words will count");
        return;
    }
    // The text must be in the worker before it starts. On the failure path above no worker exists,
    // so CollectExtraWords finds nothing to do.
    loadExtraWordsWorker = std::make_unique<GetExtraWordsFileWorker>();
    loadExtraWordsWorker->wordFileContents = std::move(*text);
    loadExtraWordsWorker->StartWorker();
}

// Meant to be called repeatedly: it does nothing until the worker has stopped, then takes the
// words once and drops the worker.
void GamePlayController::CollectExtraWords() {
    if (loadExtraWordsWorker && loadExtraWordsWorker->Stopped()) {
        allWords = std::move(loadExtraWordsWorker->allWords);
        loadExtraWordsWorker.reset();
    }
}

}  // namespace Ferlo
