// Feeds arbitrary bytes to the save loader as the save file and round-trips it the way a game that knows none
// of its sections does: load, write every section back, load again and compare. Every saved level state found
// in it is round-tripped through the level-state writer too. The loader and the writers must never fail, and
// what is written must read back to the same document and the same text.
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

// The file as another run would find it.
nlohmann::json Reread(const std::filesystem::path& path, std::string& entries) {
    Ferlo::SaveFile file(path);
    const nlohmann::json* document = file.Document();
    if (!document) {
        std::abort();  // what was written does not read back
    }
    entries = file.UnclaimedEntries({});
    return *document;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Files set aside (damaged, repaired) go too, so every run starts from the same empty folder.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Directory(), ec)) {
        std::filesystem::remove(entry.path(), ec);
    }
    const std::filesystem::path path = Directory() / "save.json";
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
    const nlohmann::json* document = file.Document();
    if (!document) {
        return 0;
    }
    // Written back by a game that claims no section: what is kept is every section that was read whole.
    const std::string entries = file.UnclaimedEntries({});
    if (!file.Write("{" + entries + "}")) {
        return 0;  // refused (a repaired file whose copy could not be made): nothing was replaced
    }
    std::string again;
    const nlohmann::json reread = Reread(path, again);
    if (again != entries) {
        std::abort();  // a second write would not be byte for byte the first
    }
    for (auto it = reread.begin(); it != reread.end(); ++it) {
        const auto original = document->find(it.key());
        if (original == document->end() || *original != *it) {
            std::abort();  // a section came back changed
        }
    }
    return 0;
}
