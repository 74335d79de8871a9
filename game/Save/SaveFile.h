#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Ferlo {

// The save file on disk: read at most once per run (lazily, at the first section request) and replaced as a
// whole, atomically, so a crash while writing leaves either the old or the new file.
// - A file that exists but is not a JSON object is moved aside (".corrupt" appended to its name) before
//   anything can overwrite it, and reads as if there were no file.
// - A file that exists but cannot be read (no permission, a directory in its place), or a damaged one that
//   cannot be moved aside, reads as no file and is never written over: it may be all the player has.
// - A file whose values had to be repaired while they were read is copied aside (".repaired") before it is
//   first replaced, so the original can still be recovered by hand.
// - A file larger than MaxFileBytes is not read (as one that cannot be read). Containers nested deeper than
//   MaxNesting are dropped while parsing, and the file counts as repaired: the game's own sections stay
//   readable, and a section of another game's that lost a part is not written back cut.
class SaveFile {
  public:
    // A whole catalogue of started levels writes a few megabytes.
    static constexpr std::uintmax_t MaxFileBytes = 32u << 20;
    // The game's own sections nest eight containers deep (file, section, level list, level, state, hint
    // list, hint, flags); four times that leaves room for another version's, and keeps every walk over
    // the document shallow.
    static constexpr int MaxNesting = 32;

    // Removes what an interrupted write may have left beside the file.
    explicit SaveFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return path; }

    // The whole document as first read, or null (no file, or a file that could not be read or did not
    // parse). The section under saveId, or null. Pointers stay valid for the life of this object.
    const nlohmann::json* Document();
    const nlohmann::json* Section(std::string_view saveId);

    // The sections of the file as read whose ids are not in `claimed`, as the text of their entries
    // ("id":value, separated by commas; empty when there are none), so that a write keeps the sections of a
    // newer or older game as they were. A section that was cut while reading is left out.
    std::string UnclaimedEntries(const std::vector<std::string>& claimed);

    // False once the file turned out to be there but unreadable: it is then never written over.
    bool Writable() const { return !unreadable; }
    // Some value read from the file had to be repaired.
    void MarkRepaired() { repaired = true; }

    // Replaces the file's whole content; false (and logged) when it could not be written or must not be.
    bool Write(std::string_view text);
    // The file has served its purpose (its contents are saved elsewhere): it is deleted, or moved aside when
    // it had to be repaired. False (and logged) when that failed.
    bool Retire();

  private:
    // The text as a document within MaxNesting; notes the sections that lost a part to it.
    nlohmann::json Parse(std::string_view text);
    void Unreadable(const std::string& why);
    void MoveAside(std::string_view reason);
    bool KeepRepairedOriginal();

    std::filesystem::path path;
    std::optional<nlohmann::json> document;  // set by the first successful read, kept for the rest of the run
    std::set<std::string> cutSections;       // ids of the document's sections that lost a too deep part
    bool wroteThisRun = false;               // the file on disk is then our own
    bool unreadable = false;
    bool refusalLogged = false;
    bool repaired = false;
};

}  // namespace Ferlo
