// The controller's section of the save file: coins, points, progress, the ad counter and every started level,
// read at start-up (including the two older formats) and handed to the save store when it writes.
#include <charconv>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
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
    const nlohmann::json* section = store.LoadSavedData(*this);
    // The old file is taken over only into a save without progress of its own: a leftover of an old
    // version must not wind a player back to where that version left them.
    std::error_code ec;
    const std::filesystem::path legacyPath = SaveFilePath();
    if (std::filesystem::exists(std::filesystem::symlink_status(legacyPath, ec))) {
        if (section && HoldsProgress(*section)) {
            engine::Log::Warning(
                "[GamePlayController] " + legacyPath.string() + " is an older save; " + store.SaveFilePath() +
                " holds progress of its own, so the older one is left as it is and not read");
        } else if (const nlohmann::json* legacy = store.LoadLegacyFile(legacyPath)) {
            ParseSavedData(*legacy);
            return true;
        }
    }
    if (!section) {
        return false;
    }
    ParseSavedData(*section);
    return true;
}

bool GamePlayController::HoldsProgress(const nlohmann::json& section) {
    return SaveNode::Int(section, "last_completed_level_number") > 0 ||
           SaveNode::Int(section, "game_points") > 0 || !SaveNode::Array(section, "levels").empty();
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
    CatalogueIds catalogue(*this);
    int dropped = 0;
    for (const nlohmann::json& element : SaveNode::Array(node, "levels")) {
        const std::string id = SaveNode::Text(element, "id");
        static const nlohmann::json noData = nlohmann::json::object();
        const nlohmann::json* data = SaveNode::Find(element, "data");
        if (version != SaveVersion && data && SaveNode::Bool(*data, "completed")) {
            completed.insert(id);
        }
        // A state of a level the catalogue does not have can never be played; keeping it would only make
        // every start and every save slower.
        if (levelCount > 0 && !catalogue.Has(id)) {
            ++dropped;
            continue;
        }
        auto state = std::make_shared<SavedLevelData>(data ? *data : noData);
        if (version != SaveVersion && !state->DataIfChanged()) {
            continue;
        }
        levelSaveDatas.Set(id, std::move(state));
    }
    if (dropped > 0) {
        engine::Log::Warning("[GamePlayController] " + std::to_string(dropped) +
                             " saved level states belong to no level of the catalogue; they are dropped");
        if (SaveDataManager::IsExists()) {
            SaveDataManager::Instance()->NoteRepaired("states of levels not in the catalogue");
        }
    }
    if (version != SaveVersion && !completed.empty()) {
        LastCompletedLevelNumber = FindLastCompletedLevelNO(completed);
    }
}

GamePlayController::CatalogueIds::CatalogueIds(GamePlayController& controller) : controller(controller) {}

bool GamePlayController::CatalogueIds::Has(const std::string& id) {
    if (auto known = verdicts.find(id); known != verdicts.end()) {
        return known->second;
    }
    // Level files carry their game level number as id, so one file is read to confirm it; the whole
    // catalogue is read (once) only for an id that is not found that way.
    int number = 0;
    const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), number);
    const std::optional<LevelPlace> place =
        ec == std::errc() && end == id.data() + id.size() ? controller.FindLevel(number) : std::nullopt;
    bool has = false;
    if (place) {
        has = place->level->Id() == id;
        controller.ReleaseUnlessPlaying(*place->level);
    }
    if (!has) {
        has = AllIds().count(id) > 0;
    }
    verdicts.emplace(id, has);
    return has;
}

const std::set<std::string>& GamePlayController::CatalogueIds::AllIds() {
    if (!all) {
        all.emplace();
        for (const PackData& pack : controller.packInfos) {
            for (const CategoryData& category : pack.categoryDatas) {
                for (const LevelInfo& level : category.LevelDatas) {
                    // A level whose file could not be read has no id to claim progress with.
                    if (!level.Id().empty()) {
                        all->insert(level.Id());
                    }
                    controller.ReleaseUnlessPlaying(level);
                }
            }
        }
    }
    return *all;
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
