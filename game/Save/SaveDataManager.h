#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/platform/StorageStatus.h"
#include "game/Save/ISaveAble.h"
#include "game/Save/SaveFile.h"
#include "game/Utils/SingleComponent.h"

namespace Ferlo {

// The save store: one JSON file holding one section per registered component. Components register and ask
// for their section while they are created; the store writes every section when the application is paused
// and when it ends, and whenever the game asks it to: at once after a completed level, and within a second
// after coins were spent or earned (such requests are coalesced, so the file is written at most once a
// second for them). A save file that could not be read is never written over; the game plays on without
// saving, and Status() says so.
class SaveDataManager : public SingleComponent<SaveDataManager> {
  public:
    // Configured: the directory that holds the file; when empty, the scene's persistent data directory.
    std::filesystem::path dataDirectory;
    // Configured: requested writes are at least this many seconds of game clock apart.
    float requestedWriteSpacing = 1;

    std::string SaveFilePath();
    // The registered components that still exist, in registration order.
    std::vector<ISaveAble*> Saveables() const;

    void Regist(ISaveAble& saveable);
    // The component's section as read from the file, or null (no file, no section, or an unreadable file).
    const nlohmann::json* LoadSavedData(const ISaveAble& saveable) {
        return LoadSavedData(saveable.SaveID());
    }
    const nlohmann::json* LoadSavedData(std::string_view saveId);
    // A save an older version kept in a file of its own, or null when there is none (or it cannot be read;
    // then nothing is saved this run, so it is not lost). The file goes once a save holding its data has
    // been written.
    const nlohmann::json* LoadLegacyFile(const std::filesystem::path& path);

    // Collects every section and replaces the file now; false when nothing was written. Sections of the
    // file that no component writes (a newer or older game's) are written back as they were read.
    bool SaveData();
    // A write soon: at once when the last write is at least requestedWriteSpacing ago, else as soon as it
    // is. A request still waiting is written by the next pause or by the end of the game.
    void RequestSave();
    // A value read from a section had to be repaired (wrong kind, out of range): the file as it is is kept
    // aside before it is first replaced.
    void NoteRepaired(std::string_view what);

    // Whether saving works, and what the player has not been told yet.
    engine::StorageStatus& Status() { return status; }

    // For the places that change what must not be lost; they do nothing when there is no store.
    static void SaveAtOnce();
    static void SaveSoon();

    // The file behind the store (created at first use from dataDirectory).
    SaveFile& File();

  protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    // The orderly end of the game is the store's teardown: every section is still alive to be collected.
    void OnApplicationQuit() override { SaveData(); }

  private:
    struct Registration {
        ISaveAble* saveable;
        // Set when the saveable is a scene object, so a component destroyed early is skipped, not read.
        std::optional<engine::Handle<engine::Object>> object;
        bool Alive() const { return !object || *object; }
    };

    // Saving stops for good once a file turned out to be unreadable.
    void CheckReadable(const SaveFile& checked);
    double Now() const;

    std::vector<Registration> saveAbles;
    std::optional<SaveFile> file;
    std::optional<SaveFile> legacyFile;
    bool legacyRead = false;  // its data is in memory; the file goes after the next successful write
    engine::StorageStatus status;
    bool saveRequested = false;
    std::optional<double> lastWriteTime;
    bool repairLogged = false;
};

}  // namespace Ferlo
