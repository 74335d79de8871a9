// Feeds arbitrary bytes to the dictionary popup as a service reply: formatting it must never fail, and the
// formatted text, read back as rich text the way the popup's text shows it, must be exactly the numbered
// entries the reader kept, in the body's own style: nothing in a reply can act as markup. The same bytes as
// an offline dictionary file must answer any word with a reply the reader accepts, and escaped as text they
// must read back as themselves.
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/ui/RichText.h"
#include "game/Popup/DictionaryPop.h"
#include "game/Popup/DictionaryReply.h"
#include "game/Popup/OfflineDictionary.h"

namespace {

// The text and style a player sees of a formatted reply.
void CheckShown(const std::string& markup, const std::string& expected) {
    const engine::Color dark = engine::Color::FromHex(0x242424, false);
    std::string seen;
    for (const engine::TextRun& run : engine::RichText::Parse(markup)) {
        if (run.bold || run.size != 46 || !run.hasColor || !(run.color == dark)) {
            std::abort();  // a reply changed the look of the text
        }
        seen += run.text;
    }
    if (seen != expected) {
        std::abort();  // a reply's text is not shown as it was sent
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string shown = Ferlo::DictionaryPop::ParseExplainResult(bytes);
    Ferlo::DictionaryReply::Kind kind;
    const auto entries = Ferlo::DictionaryReply::Parse(bytes, kind);
    if (entries.size() > Ferlo::DictionaryReply::MaxSenses ||
        (kind == Ferlo::DictionaryReply::Kind::Entries) == entries.empty()) {
        std::abort();
    }
    std::string expected;
    int number = 0;
    for (const auto& entry : entries) {
        if (entry.partOfSpeech.empty() || entry.definition.empty() ||
            entry.definition.size() > Ferlo::DictionaryReply::MaxSenseBytes + 3) {
            std::abort();
        }
        expected += "  " + std::to_string(++number) + ". (" + entry.partOfSpeech + ") " + entry.definition +
                    "\r\n\r\n";
    }
    if (entries.empty()) {
        expected = std::string("  ") +
                   (kind == Ferlo::DictionaryReply::Kind::NoEntries ? Ferlo::DictionaryPop::NoDefinitionText
                                                                    : Ferlo::DictionaryPop::UnreadableText) +
                   "\r\n\r\n";
    }
    CheckShown(shown, expected);

    // Any text escaped shows as itself.
    std::string plain;
    for (const engine::TextRun& run : engine::RichText::Parse(engine::RichText::Escape(bytes))) {
        plain += run.text;
    }
    if (plain != bytes) {
        std::abort();
    }

    // The first word of the bytes as a file, asked of the file made of them.
    const Ferlo::OfflineDictionary dictionary{std::string(bytes)};
    const std::string word(bytes.substr(0, bytes.find('\t')));
    const nlohmann::json reply = nlohmann::json::parse(dictionary.Reply(word), nullptr, false);
    if (!reply.is_array() || reply.size() > Ferlo::DictionaryReply::MaxSenses) {
        std::abort();
    }
    return 0;
}
