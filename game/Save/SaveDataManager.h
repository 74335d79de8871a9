#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "game/Save/ISaveAble.h"
#include "game/Save/SaveFile.h"
#include "game/Utils/SingleComponent.h"

namespace Ferlo {

// The save store: one JSON file holding one section per registered component. Components register and ask
// for their section while they are created; the store writes every section when the application is paused
// and when it ends, and at no other moment.
class SaveDataManager : public SingleComponent<SaveDataManager> {
  public:
    // Configured: the directory that holds the file; when empty, the scene's persistent data directory.
    std::filesystem::path dataDirectory;

    std::string SaveFilePath();
    // The registered components that still exist, in registration order.
    std::vector<ISaveAble*> Saveables() const;

    void Regist(ISaveAble& saveable);
    // The component's section as read from the file, or null (no file, no section, or an unreadable file).
    const nlohmann::json* LoadSavedData(const ISaveAble& saveable) {
        return LoadSavedData(saveable.SaveID());
    }
    const nlohmann::json* LoadSavedData(std::string_view saveId) { return File().Section(saveId); }
    // Collects every section and replaces the file. Sections of the file that no component writes (a newer
    // or older game's) are written back as they were read.
    void SaveData();

    // The file behind the store (created at first use from dataDirectory).
    SaveFile& File();

  protected:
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

    std::vector<Registration> saveAbles;
    std::optional<SaveFile> file;
};

}  // namespace Ferlo
