// The controller's section of the save file: coins, points, progress, the ad counter and every started level,
// read at start-up (including the two older formats) and handed to the save store when it writes.
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/platform/DataDirectory.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Manager/GamePlayController.h"
#include "game/Save/SaveDataManager.h"
#include "game/Save/SaveNode.h"

namespace Ferlo {

namespace {

// Saved counters are read as at most this: far beyond what play reaches, and far enough below the largest
// int that what a session adds to them cannot overflow.
constexpr int MaxSavedCount = 1'000'000'000;

}  // namespace

SaveValue::Dictionary GamePlayController::SaveData() {
    SaveValue::List levels;
    for (const SavedLevelTable::Entry& entry : levelSaveDatas.Entries()) {
        levels.emplace_back(SaveValue::Dictionary{{"id", entry.first}, {"data", entry.second->DoSaveData()}});
    }
    return {
        {"version", SaveVersion},
        {"levels", std::move(levels)},
        {"coins", Coins + CoinsOfLettersInFlight()},
        {"game_points", GamePoints},
        {"num_levels_till_ad_shown", NumLevelsTillAdShows},
        {"last_completed_level_number", LastCompletedLevelNumber},
    };
}

std::string GamePlayController::SaveFilePath() {
    return (GetScene().Service<engine::DataDirectory>().Path() / (saveFileName + ".json")).string();
}

bool GamePlayController::LoadSave() {
    levelSaveDatas.Clear();
    // The store takes the legacy file over (it deletes the file once its data is saved in the store's own),
    // so without a store there is nothing to read.
    if (!SaveDataManager::IsExists()) {
        return false;
    }
    SaveDataManager& store = *SaveDataManager::Instance();
    if (const nlohmann::json* legacy = store.LoadLegacyFile(SaveFilePath())) {
        ParseSavedData(*legacy);
        return true;
    }
    const nlohmann::json* section = store.LoadSavedData(*this);
    if (!section) {
        return false;
    }
    ParseSavedData(*section);
    return true;
}

void GamePlayController::ParseSavedData(const nlohmann::json& node) {
    int levelCount = 0;
    for (const PackData& pack : packInfos) {
        for (const CategoryData& category : pack.categoryDatas) {
            levelCount += int(category.LevelDatas.size());
        }
    }
    // Without a catalogue (broken content) the progress number is kept as it is, not cut to nothing.
    const int maxLevel = levelCount > 0 ? levelCount : MaxSavedCount;
    GamePoints = SaveNode::IntInRange(node, "game_points", 0, MaxSavedCount);
    NumLevelsTillAdShows = SaveNode::IntInRange(node, "num_levels_till_ad_shown", 0, MaxSavedCount);
    Coins = SaveNode::IntInRange(node, "coins", 0, MaxSavedCount);
    LastCompletedLevelNumber = SaveNode::IntInRange(node, "last_completed_level_number", 0, maxLevel);
    const int version = SaveNode::Int(node, "version");
    std::set<std::string> completed;
    for (const nlohmann::json& element : SaveNode::Array(node, "levels")) {
        const std::string id = SaveNode::Text(element, "id");
        static const nlohmann::json noData = nlohmann::json::object();
        const nlohmann::json* data = SaveNode::Find(element, "data");
        auto state = std::make_shared<SavedLevelData>(data ? *data : noData);
        if (version != SaveVersion) {
            if (data && SaveNode::Bool(*data, "completed")) {
                completed.insert(id);
            }
            if (!state->DataIfChanged()) {
                continue;
            }
        }
        levelSaveDatas.Set(id, std::move(state));
    }
    if (version != SaveVersion && !completed.empty()) {
        LastCompletedLevelNumber = FindLastCompletedLevelNO(completed);
    }
}

int GamePlayController::FindLastCompletedLevelNO(const std::set<std::string>& levelIds) const {
    int last = 0;
    for (const PackData& pack : packInfos) {
        for (const CategoryData& category : pack.categoryDatas) {
            for (const LevelInfo& level : category.LevelDatas) {
                if (levelIds.count(level.Id()) > 0) {
                    last = level.GameLevelNumber;
                }
                ReleaseUnlessPlaying(level);
            }
        }
    }
    return last;
}

}  // namespace Ferlo
