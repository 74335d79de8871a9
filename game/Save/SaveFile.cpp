#include "game/Save/SaveFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace Ferlo {

namespace {

constexpr std::string_view Tag = "[SaveDataManager] ";

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

}  // namespace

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
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        return nullptr;
    }
    std::optional<std::string> text = ReadWholeFile(path);
    if (!text) {
        engine::Log::Error(std::string(Tag) + "cannot read the save file " + path.string());
        return nullptr;
    }
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        MoveAside(parsed.is_discarded() ? "is not valid JSON" : "does not hold a JSON object");
        return nullptr;
    }
    document = std::move(parsed);
    return &*document;
}

void SaveFile::MoveAside(std::string_view reason) {
    std::string message = std::string(Tag) + "the save file " + path.string() + " " + std::string(reason);
    if (std::optional<std::filesystem::path> aside = engine::AtomicFile::MoveAside(path)) {
        engine::Log::Error(message + "; it was moved to " + aside->string() +
                           " and the game starts without it");
    } else {
        engine::Log::Error(message + "; it could not be moved aside");
    }
}

std::string SaveFile::UnclaimedEntries(const std::vector<std::string>& claimed) {
    const bool kept = document.has_value();
    std::string entries;
    if (const nlohmann::json* root = Document()) {
        for (auto it = root->begin(); it != root->end(); ++it) {
            if (std::find(claimed.begin(), claimed.end(), it.key()) != claimed.end()) {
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
        Document();
        document.reset();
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
    wroteThisRun = true;
    return true;
}

}  // namespace Ferlo
