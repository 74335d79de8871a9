/*
 * Reads a reply without throwing on malformed JSON or unexpected members. Parse skips elements
 * that are not objects, and StringMember turns a missing or non-string member into empty text,
 * which then decides whether the entry is kept.
 */
#include "game/Popup/DictionaryReply.h"

#include <nlohmann/json.hpp>

namespace Ferlo {

namespace {

std::string StringMember(const nlohmann::json& entry, const char* name) {
    const auto it = entry.find(name);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void RemoveAll(std::string& text, std::string_view tag) {
    // The search resumes at the same position because erasing moves the following text there, so
    // adjacent tags are both found.
    for (auto at = text.find(tag); at != std::string::npos; at = text.find(tag, at)) {
        text.erase(at, tag.size());
    }
}

}  // namespace

std::vector<DictionaryReply::Entry> DictionaryReply::Parse(std::string_view json) {
    std::vector<Entry> entries;
    // The last argument turns exceptions off; text that is not JSON gives a discarded value, which
    // fails the array check.
    const nlohmann::json document = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (!document.is_array()) {
        return entries;
    }
    for (const nlohmann::json& element : document) {
        if (!element.is_object()) {
            continue;
        }
        Entry entry{StringMember(element, "partOfSpeech"),
                    WithoutCrossReferences(StringMember(element, "text")),
                    StringMember(element, "sourceDictionary")};
        // Tested after the tags are gone, so a text of "<xref></xref>" counts as empty. The source
        // may be empty.
        if (!entry.partOfSpeech.empty() && !entry.definition.empty()) {
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

std::string DictionaryReply::WithoutCrossReferences(std::string text) {
    RemoveAll(text, "<xref>");
    RemoveAll(text, "</xref>");
    return text;
}

}  // namespace Ferlo
