/*
 * Reduces a reply to a short list of entries fit to show. Parse reads the JSON under nesting and
 * element limits, skips elements without usable text, and passes the rest through
 * WithoutCrossReferences and then Shortened. The kind it reports tells an unreadable reply from a
 * list that held nothing usable.
 */
#include "game/Popup/DictionaryReply.h"

#include <nlohmann/json.hpp>

#include "game/Utils/LimitedJson.h"

namespace Ferlo {

namespace {

// The view points into the entry, so it is valid only while the parsed document lives. An absent
// member and one that is not a string both come back empty.
std::string_view StringMember(const nlohmann::json& entry, const char* name) {
    const auto it = entry.find(name);
    return it != entry.end() && it->is_string() ? std::string_view(it->get_ref<const std::string&>())
                                                : std::string_view();
}

}  // namespace

std::vector<DictionaryReply::Entry> DictionaryReply::Parse(std::string_view json) {
    Kind kind;
    return Parse(json, kind);
}

std::vector<DictionaryReply::Entry> DictionaryReply::Parse(std::string_view json, Kind& kind) {
    std::vector<Entry> entries;
    // Elements past the first MaxElementsRead are dropped as they are met, never built.
    const nlohmann::json document = LimitedJson::Parse(json, {MaxNesting, MaxElementsRead}).document;
    if (!document.is_array()) {
        kind = Kind::Unreadable;
        return entries;
    }
    for (const nlohmann::json& element : document) {
        if (entries.size() == MaxSenses) {
            break;
        }
        if (!element.is_object()) {
            continue;
        }
        const std::string_view speech = StringMember(element, "partOfSpeech");
        const std::string_view text = StringMember(element, "text");
        if (speech.empty() || text.empty()) {
            continue;
        }
        // Tags go before the cut, so they use up none of the kept bytes and the cut cannot split
        // one. Text made only of tags ends up empty, hence the second check.
        std::string definition = WithoutCrossReferences(text);
        if (definition.empty()) {
            continue;
        }
        entries.push_back({Shortened(speech), Shortened(definition),
                           std::string(StringMember(element, "sourceDictionary"))});
    }
    kind = entries.empty() ? Kind::NoEntries : Kind::Entries;
    return entries;
}

std::string DictionaryReply::WithoutCrossReferences(std::string_view text) {
    // One pass in linear time; what a removal joins is not looked at again.
    std::string out;
    out.reserve(text.size());
    // For example, "<xr<xref>ef>" loses its inner tag and comes out as "<xref>", which stays.
    for (std::size_t i = 0; i < text.size();) {
        bool tag = false;
        for (std::string_view t : {std::string_view("<xref>"), std::string_view("</xref>")}) {
            if (text.substr(i).starts_with(t)) {
                i += t.size();
                tag = true;
                break;
            }
        }
        if (!tag) {
            out += text[i++];
        }
    }
    return out;
}

std::string DictionaryReply::Shortened(std::string_view text) {
    if (text.size() <= MaxSenseBytes) {
        return std::string(text);
    }
    // This is the first byte to be dropped. If a three-byte character fills bytes 599 to 601, byte
    // 600 is a continuation byte, so the cut moves back to 599 and the whole character goes.
    std::size_t end = MaxSenseBytes;
    // Back to the start of a UTF-8 character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return std::string(text.substr(0, end)) + "\u2026";
}

}  // namespace Ferlo
