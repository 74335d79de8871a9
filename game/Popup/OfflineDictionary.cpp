#include "game/Popup/OfflineDictionary.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "game/Popup/DictionaryReply.h"
#include "game/Popup/PartOfSpeech.h"

namespace Ferlo {

namespace {

constexpr const char* SourceName = "wordnet";

// Calls `each` with every field of a line's tail ("\tfield\tfield").
template <class F>
void ForEachField(std::string_view fields, F each) {
    while (!fields.empty()) {
        // Drops the leading tab; the cut below leaves the next tab in front for the next turn.
        // "\ta\tb" gives "a" and then "b".
        fields.remove_prefix(1);
        const auto tab = fields.find('\t');
        each(fields.substr(0, tab));
        fields = tab == std::string_view::npos ? std::string_view() : fields.substr(tab);
    }
}

// A reply holds no more senses than the popup keeps, each no longer than it keeps, so a damaged line of any
// length answers with a small reply.
void AddEntry(nlohmann::json& reply, const char* speech, std::string_view text) {
    if (reply.size() < DictionaryReply::MaxSenses) {
        reply.push_back({{"text", DictionaryReply::Shortened(text)},
                         {"partOfSpeech", speech},
                         {"sourceDictionary", SourceName}});
    }
}

}  // namespace

OfflineDictionary::OfflineDictionary(std::string content) : text(std::move(content)) {
    std::string_view rest = text;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const auto tab = line.find('\t');
        // Skips lines with no word before the tab and lines with no tab at all.
        if (tab != 0 && tab != std::string_view::npos) {
            lines.push_back({line.substr(0, tab), line.substr(tab)});
        }
    }
    const auto byWord = [](const Line& a, const Line& b) { return a.word < b.word; };
    // Binary search needs this order. The check spares a file already in order the sort, and the
    // stable sort keeps repeated words in file order, of which Fields finds the first.
    if (!std::is_sorted(lines.begin(), lines.end(), byWord)) {
        std::stable_sort(lines.begin(), lines.end(), byWord);
    }
}

std::string_view OfflineDictionary::Fields(std::string_view word) const {
    const auto it = std::lower_bound(lines.begin(), lines.end(), word,
                                     [](const Line& line, std::string_view w) { return line.word < w; });
    return it != lines.end() && it->word == word ? it->fields : std::string_view();
}

std::string OfflineDictionary::Reply(std::string_view word) const {
    nlohmann::json reply = nlohmann::json::array();
    ForEachField(Fields(word), [&](std::string_view field) {
        // A full reply reads no further line: a damaged file cannot make a lookup slow either.
        if (reply.size() >= DictionaryReply::MaxSenses) {
            return;
        }
        const char* speech = field.size() > 2 ? PartOfSpeechName(field[0]) : nullptr;
        if (!speech) {
            return;  // a kind of field this game does not know
        }
        if (field[1] == ' ') {
            AddEntry(reply, speech, field.substr(2));
            return;
        }
        const auto space = field.find(' ');
        if (field[1] != '=' || space == std::string_view::npos || space == 2 || space + 1 == field.size()) {
            return;
        }
        const std::string_view base = field.substr(2, space - 2);
        std::string form(field.substr(space + 1, DictionaryReply::MaxSenseBytes));
        form[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(form[0])));
        AddEntry(reply, speech, form + " of " + std::string(base) + ".");
        ForEachField(Fields(base), [&](std::string_view sense) {
            if (sense.size() > 2 && sense[0] == field[0] && sense[1] == ' ') {
                AddEntry(reply, speech, sense.substr(2));
            }
        });
    });
    // Replacing what is not UTF-8 keeps a damaged file from stopping the reply.
    return reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Ferlo
