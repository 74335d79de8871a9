/*
 * Gathers a JSON section from each live registered component and hands the text to a SaveFile.
 * SaveData first checks that the file is readable and stops before collecting if saving is
 * disabled. Otherwise it joins the fresh sections with the unclaimed ones, writes them as one
 * object, and retires the legacy file only after that write succeeded. RequestSave and Update
 * share saveRequested and lastWriteTime to space writes out.
 */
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

// A saveable that is not an engine object gets no handle and counts as alive for good, so it must
// outlive the store.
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

// The path is fixed at first use; dataDirectory has to be set before that.
SaveFile& SaveDataManager::File() {
    if (!file) {
        file.emplace(SaveFilePath());
    }
    return *file;
}

const nlohmann::json* SaveDataManager::LoadSavedData(std::string_view saveId) {
    // The section is asked for first, because only the attempt to read shows whether the file is
    // readable.
    const nlohmann::json* section = File().Section(saveId);
    CheckReadable(File());
    return section;
}

const nlohmann::json* SaveDataManager::LoadLegacyFile(const std::filesystem::path& path) {
    legacyFile.emplace(path);
    const nlohmann::json* document = legacyFile->Document();
    CheckReadable(*legacyFile);
    legacyRead = document != nullptr;
    return document;
}

void SaveDataManager::CheckReadable(const SaveFile& checked) {
    if (!checked.Writable()) {
        status.CannotRead();
    }
}

void SaveDataManager::NoteRepaired(std::string_view what) {
    if (!repairLogged) {
        repairLogged = true;
        engine::Log::Warning("[SaveDataManager] a saved value had to be repaired (" + std::string(what) +
                             "); the file is kept aside before it is next written");
    }
    // Which file the value came from is not known here, so both are marked.
    File().MarkRepaired();
    if (legacyFile) {
        legacyFile->MarkRepaired();
    }
}

bool SaveDataManager::SaveData() {
    // Both are set before the outcome is known, so Update does not repeat a failed write every
    // frame; it waits for the next request, pause or quit.
    saveRequested = false;
    lastWriteTime = Now();
    CheckReadable(File());
    if (status.SavingDisabled()) {
        return false;
    }
    SaveValue::Dictionary sections;
    for (const auto& r : saveAbles) {
        if (!r.Alive()) {
            continue;
        }
        std::string id = r.saveable->SaveID();
        // The first registered keeps the id; a second entry would put the same key twice into one
        // object.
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
    std::vector<std::string> claimed;
    for (const auto& entry : sections) {
        claimed.push_back(entry.first);
    }
    if (std::string kept = File().UnclaimedEntries(claimed); !kept.empty()) {
        // Goes in before the closing brace: {"a":1} and "b":2 become {"a":1,"b":2}, while an empty
        // {} takes it without a comma.
        text.insert(text.size() - 1, sections.empty() ? kept : "," + kept);
    }
    const bool written = File().Write(text);
    CheckReadable(File());
    if (!written) {
        status.WriteFailed();
        return false;
    }
    status.WriteSucceeded();
    // The old file's data is in the file just written; until it is gone, each write tries again.
    if (legacyRead && legacyFile->Retire()) {
        legacyRead = false;
    }
    return true;
}

void SaveDataManager::RequestSave() {
    saveRequested = true;
    // With a spacing of 1 and a write at 10.0, a request at 10.4 stays pending until Update finds
    // the clock at 11.0 or later.
    if (!lastWriteTime || Now() - *lastWriteTime >= requestedWriteSpacing) {
        SaveData();
    }
}

void SaveDataManager::Update() {
    if (saveRequested && (!lastWriteTime || Now() - *lastWriteTime >= requestedWriteSpacing)) {
        SaveData();
    }
}

double SaveDataManager::Now() const {
    return GetScene().GetTime().UnscaledElapsed();
}

void SaveDataManager::OnApplicationPause(bool paused) {
    if (paused) {
        SaveData();
    }
}

void SaveDataManager::SaveAtOnce() {
    if (IsExists()) {
        Instance()->SaveData();
    }
}

void SaveDataManager::SaveSoon() {
    if (IsExists()) {
        Instance()->RequestSave();
    }
}

}  // namespace Ferlo
