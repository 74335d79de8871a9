#include "game/Popup/DictionarySettings.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace Ferlo {

namespace {

constexpr const char* Tag = "[Settings] ";

bool IsAsciiAlphanumeric(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Reads one string member of the section. A value that will not do is reported without itself: it may be the
// key.
void ReadString(const nlohmann::json& section, const char* name,
                std::optional<std::string> (*accept)(std::string_view), const char* expected,
                std::string& target) {
    const auto it = section.find(name);
    if (it == section.end()) {
        return;
    }
    std::optional<std::string> value;
    if (it->is_string()) {
        value = accept(it->get_ref<const std::string&>());
    }
    if (!value) {
        engine::Log::Warning(std::string(Tag) + "\"dictionary." + name + "\" in " +
                             DictionarySettings::FileName + " must be " + expected + "; it is ignored.");
        return;
    }
    target = std::move(*value);
}

}  // namespace

std::optional<std::string> DictionarySettings::ServiceAddress(std::string_view text) {
    while (text.ends_with('/')) {
        text.remove_suffix(1);
    }
    std::string_view host;
    for (std::string_view scheme : {"http://", "https://"}) {
        if (text.starts_with(scheme)) {
            host = text.substr(scheme.size());
        }
    }
    const bool printable = std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 127; });
    if (host.empty() || host.front() == '/' || !printable) {
        return std::nullopt;
    }
    return std::string(text);
}

std::optional<std::string> DictionarySettings::ApiKey(std::string_view text) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsAsciiAlphanumeric)) {
        return std::nullopt;
    }
    return std::string(text);
}

DictionarySettings DictionarySettings::Load(const std::filesystem::path& dataDir) {
    DictionarySettings settings;
    const std::filesystem::path path = dataDir / FileName;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return settings;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The parser's own message quotes the text around the error, which may be the key: only say where.
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        engine::Log::Warning(std::string(Tag) + path.string() + " is not valid JSON (at byte " +
                             std::to_string(e.byte) +
                             "); the dictionary keeps its built-in settings and the file is left as it is.");
        return settings;
    }
    if (!document.is_object()) {
        engine::Log::Warning(std::string(Tag) + path.string() +
                             " does not hold a JSON object; the dictionary keeps its built-in settings.");
        return settings;
    }
    const auto section = document.find("dictionary");
    if (section == document.end()) {
        return settings;
    }
    if (!section->is_object()) {
        engine::Log::Warning(std::string(Tag) + "\"dictionary\" in " + path.string() +
                             " is not an object; it is ignored.");
        return settings;
    }
    ReadString(*section, "base_address", ServiceAddress, "an http:// or https:// address",
               settings.baseAddress);
    ReadString(*section, "api_key", ApiKey, "letters and digits only", settings.apiKey);
    return settings;
}

}  // namespace Ferlo
