#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ferlo {

// The save file on disk: read at most once per run (lazily, at the first section request) and replaced as a
// whole, atomically, so a crash while writing leaves either the old or the new file. A file that exists but
// is not a JSON object is moved aside (".corrupt" appended to its name) before anything can overwrite it, and
// reads as if there were no file.
class SaveFile {
  public:
    explicit SaveFile(std::filesystem::path path) : path(std::move(path)) {}

    const std::filesystem::path& Path() const { return path; }

    // The section under saveId in the document as first read, or null (no file, no such key, or a file that
    // did not parse). Pointers stay valid for the life of this object.
    const nlohmann::json* Section(std::string_view saveId);

    // The sections of the file as read whose ids are not in `claimed`, as the text of their entries
    // ("id":value, separated by commas; empty when there are none), so that a write keeps the sections of a
    // newer or older game as they were.
    std::string UnclaimedEntries(const std::vector<std::string>& claimed);

    // Replaces the file's whole content; false (and logged) when it could not be written.
    bool Write(std::string_view text);

  private:
    const nlohmann::json* Document();
    void MoveAside(std::string_view reason);

    std::filesystem::path path;
    std::optional<nlohmann::json> document;  // set by the first successful read, kept for the rest of the run
    bool wroteThisRun = false;               // the file on disk is then our own
};

}  // namespace Ferlo
