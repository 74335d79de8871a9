/*
 * Keeps integer settings in an in-memory map that the constructor fills from a JSON file and every
 * real change writes back whole. Reads touch only the map. SetInt and DeleteKey mark it dirty and
 * call Save, which clears the mark only after a successful write. Load may disable saving through
 * the shared status; changes then live in memory until the process ends.
 */
#include "engine/platform/Preferences.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/FileReader.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

Preferences::Preferences(Scene& scene) : Preferences(scene.Service<DataDirectory>().Path() / FileName) {}

Preferences::Preferences(fs::path path) : file(std::move(path)) {
    Load();
}

void Preferences::Load() {
    AtomicFile::RemoveLeftover(file);
    const FileReader::Result read = FileReader::Read(file, MaxFileBytes);
    if (read.kind == FileReader::Result::Kind::Missing) {
        return;
    }
    if (read.kind == FileReader::Result::Kind::Failed) {
        status.CannotRead();
        Log::Error("[Preferences] Cannot read " + file.string() + " (" + read.error +
                   "); it is left as it is and settings are not saved this session.");
        return;
    }
    // With exceptions off, broken syntax gives a discarded value, which is not an object either,
    // so it takes the same path as valid JSON such as [1].
    json document = json::parse(read.text, nullptr, false);
    if (!document.is_object()) {
        auto aside = AtomicFile::MoveAside(file);
        if (!aside) {
            status.CannotRead();
        }
        Log::Error("[Preferences] " + file.string() + " is not a JSON object of integers; " +
                   (aside ? "moved it to " + aside->string() + " and started without stored preferences."
                          : std::string("could not move it aside, so settings are not saved this session.")));
        return;
    }
    for (const auto& [key, value] : document.items()) {
        // Compared in 64 bits before narrowing: 3000000000 is ignored instead of wrapping to
        // -1294967296. An ignored key is not in the map, so the next write leaves it out of the
        // file.
        if (value.is_number_integer() && value.get<int64_t>() >= std::numeric_limits<int>::min() &&
            value.get<int64_t>() <= std::numeric_limits<int>::max()) {
            values[key] = value.get<int>();
        } else {
            Log::Warning("[Preferences] Ignoring \"" + key + "\": not a 32-bit integer.");
        }
    }
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    auto it = values.find(key);
    return it == values.end() ? defaultValue : it->second;
}

bool Preferences::HasKey(std::string_view key) const {
    return values.find(key) != values.end();
}

void Preferences::SetInt(std::string_view key, int value) {
    auto it = values.find(key);
    if (it != values.end() && it->second == value) {
        return;
    }
    values.insert_or_assign(std::string(key), value);
    dirty = true;
    Save();
}

void Preferences::DeleteKey(std::string_view key) {
    auto it = values.find(key);
    if (it == values.end()) {
        return;
    }
    values.erase(it);
    dirty = true;
    Save();
}

bool Preferences::Save() {
    // Nothing pending counts as success, even when saving is disabled.
    if (!dirty) {
        return true;
    }
    if (status.SavingDisabled()) {
        return false;
    }
    json document = json::object();
    for (const auto& [key, value] : values) {
        document[key] = value;
    }
    // Write returns a reason only on failure. The replace handler swaps invalid UTF-8 in a key for
    // a replacement character, where the default would throw.
    if (auto failure =
            AtomicFile::Write(file, document.dump(2, ' ', false, json::error_handler_t::replace) + "\n")) {
        Log::Error("[Preferences] Cannot write " + file.string() + ": " + *failure);
        status.WriteFailed();
        return false;
    }
    status.WriteSucceeded();
    dirty = false;
    return true;
}

}  // namespace engine
