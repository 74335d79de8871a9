/*
 * Loads the settings file as JSON and hands out its parts, so that a caller's defaults survive
 * whatever is absent or malformed. Read returns a SettingsFile whose document is an object, or
 * null when the file gave nothing usable. Section then looks up one named object in it, and
 * ReadString copies a single checked string out of such a section. WebAddress has the signature
 * ReadString wants for its accept function, so it can be passed there.
 */
#include "game/Utils/SettingsFile.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/FileReader.h"

namespace Ferlo {

namespace {

constexpr const char* Tag = "[Settings] ";

}  // namespace

SettingsFile SettingsFile::Read(const std::filesystem::path& dataDir) {
    SettingsFile file;
    // Set before the first early return, so even a result without sections knows its path.
    file.path = dataDir / FileName;
    const engine::FileReader::Result read = engine::FileReader::Read(file.path, MaxFileBytes);
    if (read.kind == engine::FileReader::Result::Kind::Missing) {
        return file;
    }
    if (read.kind == engine::FileReader::Result::Kind::Failed) {
        engine::Log::Warning(std::string(Tag) + file.path.string() + " cannot be read (" + read.error +
                             "); the built-in settings stay.");
        return file;
    }
    // The parser's own message quotes the text around the error, which may be the key: only say where.
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(read.text);
    } catch (const nlohmann::json::parse_error& e) {
        engine::Log::Warning(std::string(Tag) + file.path.string() + " is not valid JSON (at byte " +
                             std::to_string(e.byte) +
                             "); the built-in settings stay and the file is left as it is.");
        return file;
    }
    if (!document.is_object()) {
        engine::Log::Warning(std::string(Tag) + file.path.string() +
                             " does not hold a JSON object; the built-in settings stay.");
        return file;
    }
    // Stored only after the object check, which keeps the member either an object or null.
    file.document = std::move(document);
    return file;
}

std::optional<nlohmann::json> SettingsFile::Section(std::string_view name) const {
    if (!document.is_object()) {
        return std::nullopt;
    }
    const auto section = document.find(name);
    if (section == document.end()) {
        return std::nullopt;
    }
    if (!section->is_object()) {
        engine::Log::Warning(std::string(Tag) + "\"" + std::string(name) + "\" in " + path.string() +
                             " is not an object; it is ignored.");
        return std::nullopt;
    }
    // Returns a copy, so the section may outlive this SettingsFile.
    return *section;
}

void SettingsFile::ReadString(const nlohmann::json& section, std::string_view sectionName, const char* member,
                              std::optional<std::string> (*accept)(std::string_view), const char* expected,
                              std::string& target) {
    const auto it = section.find(member);
    if (it == section.end()) {
        return;
    }
    std::optional<std::string> value;
    if (it->is_string()) {
        // A number, for example, never reaches accept: value stays empty and ends in the same
        // warning as a refused string.
        value = accept(it->get_ref<const std::string&>());
    }
    if (!value) {
        engine::Log::Warning(std::string(Tag) + "\"" + std::string(sectionName) + "." + member + "\" in " +
                             FileName + " must be " + expected + "; it is ignored.");
        return;
    }
    target = std::move(*value);
}

std::optional<std::string> SettingsFile::WebAddress(std::string_view text) {
    std::string_view host;
    for (std::string_view scheme : {"http://", "https://"}) {
        if (text.starts_with(scheme)) {
            host = text.substr(scheme.size());
        }
    }
    // Non-ASCII bytes fail whether char is signed (they are negative) or unsigned (they exceed
    // 127).
    const bool printable = std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 127; });
    if (host.empty() || host.front() == '/' || !printable) {
        return std::nullopt;
    }
    return std::string(text);
}

}  // namespace Ferlo
