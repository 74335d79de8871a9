// Feeds arbitrary bytes to the save loader as the save file, then round-trips every saved level state found
// in it: the loader must never fail, and what the writer produces must read back to the same text.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Save/SaveFile.h"
#include "game/Save/SaveNode.h"
#include "game/Utils/Utils.h"

namespace {

// A folder of this process's own, removed when the fuzzer exits.
struct ScratchDirectory {
    std::filesystem::path path;
    ScratchDirectory() {
        engine::Log::SetEchoToStderr(false);
        path = std::filesystem::temp_directory_path() / ("lw-fuzz-save-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
    }
    ~ScratchDirectory() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

const std::filesystem::path& Directory() {
    static const ScratchDirectory scratch;
    return scratch.path;
}

void RoundTrip(const nlohmann::json& data) {
    Ferlo::SavedLevelData state(data);
    std::string text = Ferlo::Utils::ConvertToJsonString(state.DoSaveData(), false);
    nlohmann::json reread = nlohmann::json::parse(text, nullptr, false);
    if (reread.is_discarded() || !reread.is_object()) {
        std::abort();  // the writer produced something its own reader refuses
    }
    Ferlo::SavedLevelData again(reread);
    if (Ferlo::Utils::ConvertToJsonString(again.DoSaveData(), false) != text) {
        std::abort();  // a saved state does not come back as it was written
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A file that does not parse is moved aside; clear it away so every run starts from the same folder.
    std::filesystem::path path = Directory() / "save.json";
    std::error_code ec;
    std::filesystem::remove(Directory() / "save.json.corrupt", ec);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));

    Ferlo::SaveFile file(path);
    for (const char* id : {"game", "sound_manager", "theme_manager", "daily_gift_manager"}) {
        const nlohmann::json* section = file.Section(id);
        if (!section) {
            continue;
        }
        RoundTrip(*section);
        for (const auto& level : Ferlo::SaveNode::Array(*section, "levels")) {
            if (const nlohmann::json* levelData = Ferlo::SaveNode::Find(level, "data")) {
                RoundTrip(*levelData);
            }
        }
    }
    return 0;
}
