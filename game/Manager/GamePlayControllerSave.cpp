// The controller's section of the save file: coins, points, progress, the ad counter and every started level,
// read at start-up (including the two older formats) and handed to the save store when it writes.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/DataDirectory.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Manager/GamePlayController.h"
#include "game/Save/SaveDataManager.h"
#include "game/Save/SaveNode.h"

namespace Ferlo {

SaveValue::Dictionary GamePlayController::SaveData() {
    SaveValue::List levels;
    for (const SavedLevelTable::Entry& entry : levelSaveDatas.Entries()) {
        levels.emplace_back(SaveValue::Dictionary{{"id", entry.first}, {"data", entry.second->DoSaveData()}});
    }
    if (legacyFileRead) {
        // Its contents are in the section being written now: the old file has served its purpose.
        std::error_code error;
        std::filesystem::remove(SaveFilePath(), error);
        legacyFileRead = false;
    }
    return {
        {"version", SaveVersion},
        {"levels", std::move(levels)},
        {"coins", Coins},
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
    const std::filesystem::path legacy = SaveFilePath();
    if (std::filesystem::exists(legacy)) {
        std::ifstream in(legacy, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
        if (document.is_object()) {
            ParseSavedData(document);
            legacyFileRead = true;
            return true;
        }
        // Kept for inspection, and out of the way so it is not read again.
        engine::Log::Error("[GamePlayController] the old save file " + legacy.string() +
                           " is not readable; it is moved aside");
        std::error_code error;
        std::filesystem::rename(legacy, legacy.string() + ".corrupt", error);
    }
    if (!SaveDataManager::IsExists()) {
        return false;
    }
    const nlohmann::json* section = SaveDataManager::Instance()->LoadSavedData(*this);
    if (!section) {
        return false;
    }
    ParseSavedData(*section);
    return true;
}

void GamePlayController::ParseSavedData(const nlohmann::json& node) {
    GamePoints = SaveNode::Int(node, "game_points");
    NumLevelsTillAdShows = SaveNode::Int(node, "num_levels_till_ad_shown");
    Coins = SaveNode::Int(node, "coins");
    LastCompletedLevelNumber = SaveNode::Int(node, "last_completed_level_number");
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
            }
        }
    }
    return last;
}

}  // namespace Ferlo
