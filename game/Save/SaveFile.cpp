/*
 * Reads a JSON file, hands out its sections and replaces it as a whole, without writing over
 * contents it could not understand. Section loads the file on first use and keeps it in document;
 * UnclaimedEntries and Write may load it too but then drop it again. Loading can set unreadable,
 * which makes later writes fail, or repaired, which makes Write copy the original aside before
 * replacing it.
 */
#include "game/Save/SaveFile.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileReader.h"
#include "game/Utils/LimitedJson.h"

namespace Ferlo {

namespace {

constexpr std::string_view Tag = "[SaveDataManager] ";
constexpr std::string_view RepairedSuffix = ".repaired";

}  // namespace

SaveFile::SaveFile(std::filesystem::path path) : path(std::move(path)) {
    // The bare name would mean the parameter, which has just been moved from.
    engine::AtomicFile::RemoveLeftover(this->path);
}

// The pointer leads into document. Write and UnclaimedEntries reset only a document they loaded
// themselves, so they do not invalidate it. Null covers a missing file, an unusable one and an
// absent section alike.
const nlohmann::json* SaveFile::Section(std::string_view saveId) {
    const nlohmann::json* root = Document();
    if (!root) {
        return nullptr;
    }
    auto it = root->find(saveId);
    return it == root->end() ? nullptr : &*it;
}

const nlohmann::json* SaveFile::Document() {
    if (document) {
        return &*document;
    }
    if (unreadable) {
        return nullptr;
    }
    const engine::FileReader::Result read = engine::FileReader::Read(path, MaxFileBytes);
    // A missing file sets no flag, so writing stays allowed and the next call looks again.
    if (read.kind == engine::FileReader::Result::Kind::Missing) {
        return nullptr;
    }
    if (read.kind == engine::FileReader::Result::Kind::Failed) {
        Unreadable("cannot be read (" + read.error + ")");
        return nullptr;
    }
    nlohmann::json parsed = Parse(read.text);
    if (parsed.is_discarded() || !parsed.is_object()) {
        // Parse has already filled this list. Names from a document that is thrown away must not
        // make UnclaimedEntries skip sections of a later one.
        cutSections.clear();
        MoveAside(parsed.is_discarded() ? "is not valid JSON" : "does not hold a JSON object");
        return nullptr;
    }
    if (!cutSections.empty()) {
        repaired = true;
        engine::Log::Warning(std::string(Tag) + "the save file " + path.string() + " nests deeper than " +
                             std::to_string(MaxNesting) + " levels in " + std::to_string(cutSections.size()) +
                             " section(s); those parts are dropped, and the original is kept aside");
    }
    document = std::move(parsed);
    return &*document;
}

nlohmann::json SaveFile::Parse(std::string_view text) {
    LimitedJson::Result read = LimitedJson::Parse(text, {MaxNesting});
    cutSections = std::move(read.cutMembers);
    return std::move(read.document);
}

void SaveFile::Unreadable(const std::string& why) {
    unreadable = true;
    engine::Log::Error(std::string(Tag) + "the save file " + path.string() + " " + why +
                       "; it is left as it is and progress is not saved this session");
}

void SaveFile::MoveAside(std::string_view reason) {
    std::string message = std::string(Tag) + "the save file " + path.string() + " " + std::string(reason);
    // After a successful move unreadable stays false, so a new file may be written at the path. If
    // the move fails, the old file is still there and Unreadable blocks writing over it.
    if (std::optional<std::filesystem::path> aside = engine::AtomicFile::MoveAside(path)) {
        engine::Log::Error(message + "; it was moved to " + aside->string() +
                           " and the game starts without it");
    } else {
        Unreadable(std::string(reason) + " and cannot be moved aside");
    }
}

bool SaveFile::KeepRepairedOriginal() {
    std::error_code ec;
    // No copy is due when nothing was repaired, when this run has already replaced the file, or
    // when there is no file to keep.
    if (!repaired || wroteThisRun || !std::filesystem::exists(path, ec)) {
        return true;
    }
    if (std::optional<std::filesystem::path> copy = engine::AtomicFile::CopyAside(path, RepairedSuffix)) {
        engine::Log::Warning(std::string(Tag) + "values of " + path.string() +
                             " had to be repaired; the original is kept as " + copy->string());
        // A write that fails after this leaves wroteThisRun false, and with the flag still up the
        // next attempt would copy again.
        repaired = false;
        return true;
    }
    engine::Log::Error(std::string(Tag) + "values of " + path.string() +
                       " had to be repaired, and the original cannot be copied aside; it is not replaced");
    return false;
}

// Gives the members as JSON text without the outer braces, ready to be joined to others. With "a"
// claimed and a file of {"a":1,"b":{"c":2},"d":3} the result is "b":{"c":2},"d":3.
std::string SaveFile::UnclaimedEntries(const std::vector<std::string>& claimed) {
    const bool kept = document.has_value();
    std::string entries;
    if (const nlohmann::json* root = Document()) {
        for (auto it = root->begin(); it != root->end(); ++it) {
            // A section cut for its nesting is left out as well, since writing back what remains
            // would pass a part off as the whole.
            if (std::find(claimed.begin(), claimed.end(), it.key()) != claimed.end() ||
                cutSections.count(it.key()) > 0) {
                continue;
            }
            if (!entries.empty()) {
                entries += ',';
            }
            // The reader accepted only valid UTF-8, so nothing is replaced.
            constexpr auto Replace = nlohmann::json::error_handler_t::replace;
            entries += nlohmann::json(it.key()).dump(-1, ' ', false, Replace) + ':' +
                       it->dump(-1, ' ', false, Replace);
        }
    }
    // Only a section request keeps the document (see Write).
    if (!kept) {
        document.reset();
    }
    return entries;
}

bool SaveFile::Write(std::string_view text) {
    // A file not read yet may be one that does not parse: it goes aside before it can be replaced. Only a
    // section request keeps the document, so a later request still reads what is written now.
    if (!document && !wroteThisRun) {
        // Called for its side effects: it may set unreadable or repaired, which the checks below
        // depend on.
        Document();
        document.reset();
    }
    if (unreadable) {
        if (!refusalLogged) {
            refusalLogged = true;
            engine::Log::Error(std::string(Tag) + "not writing over " + path.string() +
                               ", which could not be read");
        }
        return false;
    }
    if (!KeepRepairedOriginal()) {
        return false;
    }
    std::error_code ec;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    if (std::optional<std::string> failure = engine::AtomicFile::Write(path, text)) {
        engine::Log::Error(std::string(Tag) + "cannot write the save file " + path.string() + ": " +
                           *failure);
        return false;
    }
    // From here on the file holds this run's own output, so later writes neither examine it first
    // nor copy it aside.
    wroteThisRun = true;
    return true;
}

// To be called only once the contents are saved elsewhere. A file with repaired values is renamed
// instead of deleted, which keeps the original values.
bool SaveFile::Retire() {
    if (repaired) {
        if (std::optional<std::filesystem::path> aside =
                engine::AtomicFile::MoveAside(path, RepairedSuffix)) {
            engine::Log::Warning(std::string(Tag) + "values of " + path.string() +
                                 " had to be repaired; the file is kept as " + aside->string());
            return true;
        }
    } else {
        std::error_code ec;
        std::filesystem::remove(path, ec);
        // Removing a file that is already gone sets no error, so that counts as success too.
        if (!ec) {
            return true;
        }
    }
    engine::Log::Error(std::string(Tag) + "cannot remove " + path.string() +
                       ", whose contents are saved now; the next start reads it again");
    return false;
}

}  // namespace Ferlo
