/*
 * Runs the popup against a local HTTP server and checks what the player reads for good, failed,
 * oversized and late replies. A test sets the server's replies, calls StartWith() to point the
 * scene at it, opens the popup, then steps frames until the text or the loading sign changes.
 * Replies cross a real socket, so tests wait on conditions rather than on a fixed number of
 * frames. After each test, TearDown() checks every recorded request and log line for where the API
 * key went.
 */
#include <algorithm>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "DictionaryFixture.h"
#include "DictionaryServer.h"
#include "engine/core/Log.h"
#include "engine/net/HttpSettings.h"
#include "engine/ui/RichText.h"
#include "game/Entity/LevelInfo.h"
#include "game/Popup/DictionaryReply.h"
#include "game/Popup/DictionarySettings.h"

namespace Ferlo {
namespace {

// Searched for verbatim in logs, popup text and the save file, so it must be a string that could
// not turn up there by chance.
constexpr const char* Key = "k9dictionarytestkey0secret7";

// Only the first and last entries are usable: the three between them have an empty text, no text
// and no part of speech. The block therefore numbers the senses 1 and 2.
const std::string TwoEntries = R"([
    {"text": "A small <xref>feline</xref> kept as a pet.", "partOfSpeech": "noun", "sourceDictionary": "wiktionary"},
    {"text": "", "partOfSpeech": "noun", "sourceDictionary": "wiktionary"},
    {"partOfSpeech": "verb", "sourceDictionary": "wiktionary"},
    {"text": "No part of speech.", "sourceDictionary": "wiktionary"},
    {"text": "To hoist an anchor to the <xref>cathead</xref>.", "partOfSpeech": "verb",
     "sourceDictionary": "wiktionary"}
])";
const std::string OneEntry =
    R"([{"text": "At this time.", "partOfSpeech": "adverb", "sourceDictionary": "x"}])";

// Requests for several words are in flight together and may reach the server in any order, so word
// lists are compared sorted.
std::vector<std::string> Sorted(std::vector<std::string> words) {
    std::sort(words.begin(), words.end());
    return words;
}

// The popup in the game scene against a dictionary service on this machine.
class DictionaryOnlineTest : public DictionaryFixture {
  protected:
    // The address and key are set before Start(), so anything the scene reads while starting
    // already sees them.
    void StartWith(const std::string& baseAddress) {
        auto& settings = h->GetScene().Service<DictionarySettings>();
        settings.baseAddress = baseAddress;
        settings.apiKey = Key;
        Start();
    }
    // How many word blocks the text holds.
    int Headers() const {
        // WordHeader() opens each block with one bold tag, so counting those tags counts the
        // blocks. The error text adds none.
        const std::string text = Text();
        int count = 0;
        for (auto at = text.find("<b>"); at != std::string::npos; at = text.find("<b>", at + 1)) {
            ++count;
        }
        return count;
    }
    std::vector<std::string> RequestedWords() const {
        std::vector<std::string> words;
        for (const auto& r : server.Requests()) {
            words.push_back(r.word);
        }
        return words;
    }
    // The key goes to the service and nowhere else: no log line ever holds it.
    void TearDown() override {
        for (const auto& r : server.Requests()) {
            EXPECT_EQ(r.apiKey, Key) << r.word;
        }
        for (const auto& m : h->Logs().Messages()) {
            EXPECT_EQ(m.text.find(Key), std::string::npos) << m.text;
        }
        // The popup is found through the live scene, so its text can't be read once a test has
        // shut the scene down itself.
        if (!h->GetScene().IsShutDown()) {
            EXPECT_EQ(Text().find(Key), std::string::npos);
        }
    }

    // Made anew with the fixture for each test, so Requests() holds the words of the current test
    // only.
    DictionaryServer server;
};

TEST_F(DictionaryOnlineTest, EachReplyBecomesTheWordsBlockOrTheErrorText) {
    using Reply = DictionaryServer::Reply;
    struct Case {
        const char* word;  // as opened
        const char* asked;
        Reply reply;
        std::string shown;
    };
    // A reply with status 200 that can't be read still keeps the word's heading, with this text
    // under it. A failed request shows the bare error text without a heading.
    const std::string unreadable = std::string("<color='#242424'><size=46>  ") +
                                   DictionaryPop::UnreadableText + "\r\n\r\n</size></color>";
    const std::string none = std::string("<color='#242424'><size=46>  ") + DictionaryPop::NoDefinitionText +
                             "\r\n\r\n</size></color>";
    // The last body is a valid empty list padded with spaces. Were it read in full, it would show
    // the "no definition" text, so the error text proves that the size cap stopped it.
    const Case cases[] = {
        {"Cat", "cat", Reply{200, TwoEntries}, Block("cat", TwoEntries)},
        {"html", "html", Reply{200, "<html><body>Service unavailable</body></html>"},
         DictionaryPop::WordHeader("html") + unreadable},
        {"object", "object", Reply{200, R"({"text": "Not a list.", "partOfSpeech": "noun"})"},
         DictionaryPop::WordHeader("object") + unreadable},
        {"empty", "empty", Reply{200, ""}, DictionaryPop::WordHeader("empty") + unreadable},
        {"none", "none", Reply{200, "[]"}, DictionaryPop::WordHeader("none") + none},
        {"missing", "missing", Reply{404, "{}"}, DictionaryPop::NetErrorText},
        {"broken", "broken", Reply{500, ""}, DictionaryPop::NetErrorText},
        // Past the client's body cap the reply is refused as a network error, not read into memory.
        {"endless", "endless",
         Reply{200, "[" + std::string(engine::HttpSettings{}.maxBodyBytes + 1024, ' ') + "]"},
         DictionaryPop::NetErrorText},
    };
    StartWith(server.BaseAddress());
    for (const Case& c : cases) {
        server.Set(c.asked, c.reply);
    }
    for (const Case& c : cases) {
        Open({std::string(c.word)});
        // Checked before any frame is stepped: opening must clear the previous case's text and
        // show the loading sign at once.
        EXPECT_TRUE(LoadingShown()) << c.word;
        EXPECT_EQ(Text(), "") << c.word;
        ASSERT_TRUE(StepUntil([&] { return !LoadingShown(); })) << c.word;
        EXPECT_EQ(Text(), c.shown) << c.word;
        EXPECT_EQ(Pop().titleName->GetText(), "Definition");
        Close();
    }
    std::vector<std::string> asked;
    for (const Case& c : cases) {
        asked.push_back(c.asked);
    }
    // Compared unsorted, because each case waits for its reply before the next one opens. Equality
    // also shows that each word was asked for once, with no retry after a failure.
    EXPECT_EQ(RequestedWords(), asked);
}

TEST_F(DictionaryOnlineTest, ARefusedConnectionShowsTheErrorText) {
    // Has to live until the reply is in: while it holds the port, no other program can start
    // listening there.
    const RefusingPort refusing;
    StartWith(refusing.BaseAddress());
    Open({std::string("cat")});
    ASSERT_TRUE(StepUntil([&] { return !LoadingShown(); }));
    EXPECT_EQ(Text(), DictionaryPop::NetErrorText);
    EXPECT_TRUE(h->Logs().Contains(engine::LogLevel::Warning, "No definitions for \"cat\": network error"));
}

// Replies that would fill the memory or the screen: markup in them is shown as text, and what is kept of
// them stays within the caps, so the popup's text is small whatever the service sends.
TEST_F(DictionaryOnlineTest, HostileRepliesAreShownAsPlainTextWithinTheCaps) {
    // Builds a JSON list of `count` identical entries.
    const auto entries = [](int count, const std::string& text, const std::string& speech = "noun") {
        nlohmann::json reply = nlohmann::json::array();
        for (int i = 0; i < count; ++i) {
            reply.push_back({{"text", text}, {"partOfSpeech", speech}});
        }
        return reply.dump();
    };
    struct Case {
        const char* word;
        std::string body;
        std::size_t senses;
    };
    // `senses` is how many numbered senses must be shown. Eight overlong texts are each shortened
    // but all kept, 60000 short ones stop at MaxSenses, and the deeply nested list is valid JSON
    // without a single entry.
    const Case cases[] = {
        {"markup", entries(2, "<size=400>giant</size></color><b>bold", "<size=300>noun"), 2},
        {"long", entries(8, std::string(100000, 'x')), 8},
        {"many", entries(60000, "Short."), DictionaryReply::MaxSenses},
        {"deep", std::string(100000, '[') + std::string(100000, ']'), 0},
    };
    StartWith(server.BaseAddress());
    for (const Case& c : cases) {
        server.Set(c.word, {200, c.body});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        Open({std::string(c.word)});
        ASSERT_TRUE(StepUntil([&] { return !LoadingShown(); }));
        const std::string text = Text();
        EXPECT_LE(text.size(), DictionaryPop::MaxTextBytes);
        std::string shown;
        for (const engine::TextRun& run : engine::RichText::Parse(text)) {
            // 64 is the heading's size and the largest the popup uses itself, so a size tag of 300
            // or 400 taking effect would fail here.
            EXPECT_LE(run.size, 64) << run.text.substr(0, 80);
            // Runs of line breaks alone are skipped, since the breaks after the heading stand
            // outside its colour tag.
            if (run.text.find_first_not_of("\r\n") != std::string::npos) {
                EXPECT_EQ(run.color, engine::Color::FromHex(0x242424, false)) << run.text.substr(0, 80);
            }
            shown += run.text;
        }
        // Looks for "  1. (", then "  2. (" and so on, stopping at the first number missing. One
        // sense beyond the cap would therefore be counted too.
        std::size_t senses = 0;
        while (shown.find("  " + std::to_string(senses + 1) + ". (") != std::string::npos) {
            ++senses;
        }
        EXPECT_EQ(senses, c.senses);
        // The word is a C string, so a plain == would compare pointers instead of characters.
        if (std::string_view(c.word) == "markup") {
            EXPECT_NE(text.find(engine::RichText::Escape("<size=400>giant</size></color><b>bold")),
                      std::string::npos);
            h->StepSeconds(0.5f);
            Screenshot("dictionary_markup_as_text");
        }
        Close();
    }
}

// However many large replies come, the popup keeps at most about MaxTextBytes of text: past it, blocks are
// left out and it says so once. Level 1 has three words.
TEST_F(DictionaryOnlineTest, BlocksPastThePopupsCapAreLeftOut) {
    // Each sense is all "</noparse>", so it takes the most markup to show as text.
    nlohmann::json reply = nlohmann::json::array();
    // The tag is 10 bytes long, so the sense ends at the largest multiple of 10 within the cap: a
    // cap of 95 would give 90 bytes. It is never cut in the middle of a tag.
    std::string sense;
    while (sense.size() + 10 <= DictionaryReply::MaxSenseBytes) {
        sense += "</noparse>";
    }
    for (std::size_t i = 0; i < DictionaryReply::MaxSenses; ++i) {
        reply.push_back({{"text", sense}, {"partOfSpeech", "noun"}});
    }
    StartWith(server.BaseAddress());
    const CurrentLevel level = Play(1);
    // Must come before Open({level}), which shows only the words recorded as found.
    MarkAllFound(level);
    for (const char* word : {"won", "own", "now"}) {
        server.Set(word, {200, reply.dump()});
    }
    Open({level});
    ASSERT_TRUE(StepUntil([&] { return Text().ends_with(DictionaryPop::MoreText); })) << Text().size();
    EXPECT_EQ(Headers(), 1);
    // A block that starts below the cap may run past it, so the bound is the cap, the note and one
    // whole block. Any of the three words would do for the heading, as they are equally long.
    EXPECT_LE(Text().size(), DictionaryPop::MaxTextBytes + std::strlen(DictionaryPop::MoreText) +
                                 DictionaryPop::WordHeader("own").size() +
                                 DictionaryPop::ParseExplainResult(reply.dump()).size());
    h->StepSeconds(1);
    EXPECT_EQ(Headers(), 1) << "nothing more comes after the note";
}

// Level 1 (WON, OWN, NOW) from its dictionary button: the words go out in lower case, the first block
// appears, the failed word replaces everything with the error text, and the last reply appends after it.
TEST_F(DictionaryOnlineTest, AFailedWordReplacesTheTextAndLaterRepliesAppendAfterIt) {
    StartWith(server.BaseAddress());
    const CurrentLevel level = Play(1);
    std::vector<std::string> words;
    for (const WordInfo& w : level.levelData->Words()) {
        words.push_back(w.Word);
    }
    ASSERT_EQ(Sorted(words), (std::vector<std::string>{"NOW", "OWN", "WON"}));
    // All three are held before the tap, so the order of the Release() calls below decides the
    // order in which the replies arrive.
    for (const char* word : {"won", "own", "now"}) {
        server.Hold(word);
    }
    server.Set("won", {200, TwoEntries});
    server.Set("own", {500, "oops"});
    server.Set("now", {200, OneEntry});
    MarkAllFound(level);
    TapDictionaryButton();
    // Three requests arriving while every reply is held shows that the popup does not wait for one
    // word before asking for the next.
    ASSERT_TRUE(StepUntil([&] { return server.Requests().size() == 3; }));
    EXPECT_EQ(Sorted(RequestedWords()), (std::vector<std::string>{"now", "own", "won"}));
    EXPECT_TRUE(LoadingShown());
    h->StepSeconds(0.5f);
    Screenshot("dictionary_loading");

    server.Release("won");
    ASSERT_TRUE(StepUntil([&] { return !Text().empty(); }));
    EXPECT_EQ(Text(), Block("won", TwoEntries));
    // The first reply ends the loading state although two words are still outstanding.
    EXPECT_FALSE(LoadingShown());
    server.Release("own");
    // Exact equality: the block for "won" is gone, and the body "oops" is not shown.
    ASSERT_TRUE(StepUntil([&] { return Text() == DictionaryPop::NetErrorText; })) << Text();
    server.Release("now");
    ASSERT_TRUE(StepUntil([&] { return Text() != DictionaryPop::NetErrorText; }));
    EXPECT_EQ(Text(), DictionaryPop::NetErrorText + Block("now", OneEntry));
    EXPECT_FALSE(LoadingShown());
}

// Five target words, five requests, five blocks; and nothing of the key reaches the save file.
TEST_F(DictionaryOnlineTest, TheDictionaryButtonAsksForEveryWordOfTheLevel) {
    StartWith(server.BaseAddress());
    const CurrentLevel level = Play(LevelWithWords(5));
    std::vector<std::string> words;
    for (const WordInfo& w : level.levelData->Words()) {
        std::string lower = w.Word;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        // Set under the lower-case form, which is what the popup asks for. A word without a reply
        // gets a 404, which would replace the whole text with the error.
        server.Set(lower, {200, OneEntry});
        words.push_back(lower);
    }
    MarkAllFound(level);
    TapDictionaryButton();
    ASSERT_TRUE(StepUntil([&] { return Headers() == 5; })) << Text();
    EXPECT_EQ(Sorted(RequestedWords()), Sorted(words));
    // Each block is searched for on its own, because the blocks stand in the order the replies
    // came.
    for (const std::string& word : words) {
        EXPECT_NE(Text().find(Block(word, OneEntry)), std::string::npos) << word;
    }
    // Shut down first, so that the file is read as the game leaves it.
    h->GetScene().Shutdown();
    std::ifstream save(h->DataDirectory() / "save.json", std::ios::binary);
    // Without this check a missing file would read as empty and the search for the key would pass
    // for nothing.
    ASSERT_TRUE(save);
    std::ostringstream saved;
    saved << save.rdbuf();
    EXPECT_EQ(saved.str().find(Key), std::string::npos);
}

}  // namespace
}  // namespace Ferlo
