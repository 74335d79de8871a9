#include "game/Save/SaveDataManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/DataDirectory.h"
#include "game/Utils/Utils.h"

namespace Ferlo {

std::vector<ISaveAble*> SaveDataManager::Saveables() const {
    std::vector<ISaveAble*> out;
    for (const auto& r : saveAbles) {
        if (r.Alive()) {
            out.push_back(r.saveable);
        }
    }
    return out;
}

void SaveDataManager::Regist(ISaveAble& saveable) {
    Registration registration{&saveable, std::nullopt};
    if (auto* object = dynamic_cast<engine::Object*>(&saveable)) {
        registration.object = engine::Handle<engine::Object>(object);
    }
    saveAbles.push_back(std::move(registration));
}

std::string SaveDataManager::SaveFilePath() {
    std::filesystem::path directory =
        dataDirectory.empty() ? GetScene().Service<engine::DataDirectory>().Path() : dataDirectory;
    return (directory / "save.json").string();
}

SaveFile& SaveDataManager::File() {
    if (!file) {
        file.emplace(SaveFilePath());
    }
    return *file;
}

void SaveDataManager::SaveData() {
    SaveValue::Dictionary sections;
    for (const auto& r : saveAbles) {
        if (!r.Alive()) {
            continue;
        }
        std::string id = r.saveable->SaveID();
        bool taken =
            std::any_of(sections.begin(), sections.end(), [&](const auto& e) { return e.first == id; });
        if (taken) {
            engine::Log::Error("[SaveDataManager] two components share the save id " + id +
                               "; the second is skipped");
            continue;
        }
        sections.emplace_back(std::move(id), r.saveable->SaveData());
    }
    std::string text = Utils::ConvertToJsonString(sections, false);
    // Sections no component wrote now (those of a newer or older game) go back as they were read.
    std::vector<std::string> written;
    for (const auto& entry : sections) {
        written.push_back(entry.first);
    }
    if (std::string kept = File().UnclaimedEntries(written); !kept.empty()) {
        text.insert(text.size() - 1, sections.empty() ? kept : "," + kept);
    }
    File().Write(text);
}

void SaveDataManager::OnApplicationPause(bool paused) {
    if (paused) {
        SaveData();
    }
}

}  // namespace Ferlo
