#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/net/HttpResponse.h"
#include "engine/platform/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempDirectory.h"
#include "game/Popup/DefinitionSource.h"
#include "game/Popup/DictionaryReply.h"
#include "game/Popup/DictionarySettings.h"
#include "game/Popup/OfflineDefinitions.h"
#include "game/Popup/OfflineDictionary.h"

namespace Ferlo {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Out of order on purpose, with a line of a kind the game does not know and fields it cannot read.
constexpr const char* Sample =
    "went\tv=go past form\n"
    "cat\tn Feline mammal.\tv Beat with a whip.\n"
    "cats\tn=cat plural\n"
    "go\tv Move.\tn A board game.\n"
    "odd\tx Unknown kind.\tn\tn=\tn=x \tv=nobody past form\ta Strange.\r\n"
    "\tn A line without a word.\n"
    "saw\tn A hand tool.\tv=see past form\n";

// A reply as the popup reads it.
Entries Read(const std::string& reply) {
    Entries entries;
    for (const auto& e : DictionaryReply::Parse(reply)) {
        EXPECT_EQ(e.source, "wordnet");
        entries.emplace_back(e.partOfSpeech, e.definition);
    }
    return entries;
}

TEST(OfflineDictionaryTest, RepliesInTheServiceFormat) {
    const OfflineDictionary dictionary(Sample);
    EXPECT_EQ(Read(dictionary.Reply("cat")),
              (Entries{{"noun", "Feline mammal."}, {"verb", "Beat with a whip."}}));
    // A form of another word says so, then gives that word's senses of the same part of speech.
    EXPECT_EQ(Read(dictionary.Reply("cats")),
              (Entries{{"noun", "Plural of cat."}, {"noun", "Feline mammal."}}));
    EXPECT_EQ(Read(dictionary.Reply("went")), (Entries{{"verb", "Past form of go."}, {"verb", "Move."}}));
    // Its own senses before the word it is a form of; a base without a line adds only the line saying so.
    EXPECT_EQ(Read(dictionary.Reply("saw")),
              (Entries{{"noun", "A hand tool."}, {"verb", "Past form of see."}}));
    EXPECT_EQ(Read(dictionary.Reply("odd")),
              (Entries{{"verb", "Past form of nobody."}, {"adjective", "Strange."}}));
    for (const char* unknown : {"dog", "", "ca", "cats2", "Cat"}) {
        EXPECT_EQ(dictionary.Reply(unknown), "[]") << unknown;
    }
}

// A damaged file with lines of megabytes (one sense of 5 MB, a million senses, a million forms of a word
// with a million senses) still answers quickly with a reply of a few kilobytes.
TEST(OfflineDictionaryTest, HugeLinesGiveASmallReply) {
    std::string many;
    for (int i = 0; i < 1000000; ++i) {
        many += "\tn Sense.";
    }
    std::string forms;
    for (int i = 0; i < 1000000; ++i) {
        forms += "\tn=many plural";
    }
    const OfflineDictionary dictionary("long\tn " + std::string(5 << 20, 'x') + "\nmany" + many + "\nforms" +
                                       forms + "\n");
    for (const char* word : {"long", "many", "forms"}) {
        const std::string reply = dictionary.Reply(word);
        EXPECT_LE(reply.size(), DictionaryReply::MaxSenses * (DictionaryReply::MaxSenseBytes + 100)) << word;
        EXPECT_FALSE(Read(reply).empty()) << word;
    }
}

TEST(OfflineDictionaryTest, AnEmptyOrDamagedFileAnswersEveryWordWithNothing) {
    EXPECT_EQ(OfflineDictionary("").Reply("cat"), "[]");
    EXPECT_EQ(OfflineDictionary("\n\n\t\t\n").Reply("cat"), "[]");
    // Bytes that are not UTF-8 still give a reply that parses.
    EXPECT_EQ(Read(OfflineDictionary("cat\tn Caf\xe9.\n").Reply("cat")).size(), 1u);
}

// The offline source in a scene of its own, reading its file from a content directory.
class OfflineDefinitionsTest : public ::testing::Test {
  protected:
    explicit OfflineDefinitionsTest(const char* file = Sample) {
        if (file) {
            std::ofstream(content / "definitions.txt", std::ios::binary) << file;
        }
        h.GetScene().SetService(std::make_unique<engine::Resources>(content.Path()));
    }

    DefinitionSource& Source() { return DefinitionSource::Of(h.GetScene()); }

    engine::TempDirectory content;
    engine::Harness h;
};

TEST_F(OfflineDefinitionsTest, TheReplyComesOnTheNextFrameLikeTheServicesDoes) {
    ASSERT_NE(dynamic_cast<OfflineDefinitions*>(&Source()), nullptr);
    std::vector<std::string> heard;
    engine::HttpRequest cats = Source().Request("cats");
    engine::HttpRequest dog = Source().Request("dog");
    engine::HttpRequest dropped = Source().Request("cat");
    dropped.Cancel();
    EXPECT_FALSE(cats.IsDone());
    h.Step();
    ASSERT_TRUE(cats.IsDone());
    ASSERT_TRUE(dog.IsDone());
    EXPECT_TRUE(cats.Response().Succeeded());
    EXPECT_EQ(Read(cats.Response().body).size(), 2u);
    EXPECT_EQ(dog.Response().status, 200);
    EXPECT_EQ(dog.Response().body, "[]");
}

// Asks for a word in the frame's input, before the offline source has had its turn in that frame (as the
// reply callback of another source would).
class EarlyAsker : public engine::SceneSystem {
  public:
    explicit EarlyAsker(engine::Scene& scene) : scene(scene) {}
    void Tick(engine::FramePhase phase) override {
        if (phase == engine::FramePhase::Input && ask) {
            ask = false;
            request = DefinitionSource::Of(scene).Request("go");
        }
    }
    engine::Scene& scene;
    bool ask = false;
    engine::HttpRequest request;
};

TEST_F(OfflineDefinitionsTest, ARequestMadeInAFramesInputIsAnsweredInTheNextFrame) {
    auto& asker = h.GetScene().Service<EarlyAsker>();
    Source();
    asker.ask = true;
    h.Step();
    ASSERT_TRUE(asker.request.IsValid());
    EXPECT_FALSE(asker.request.IsDone());
    h.Step();
    EXPECT_TRUE(asker.request.IsDone());
}

class MissingDefinitionsTest : public OfflineDefinitionsTest {
  protected:
    MissingDefinitionsTest() : OfflineDefinitionsTest(nullptr) {}
};

TEST_F(MissingDefinitionsTest, WithoutTheFileEveryWordIsEmptyAndTheLogSaysSoOnce) {
    engine::HttpRequest first = Source().Request("cat");
    engine::HttpRequest second = Source().Request("dog");
    h.Step();
    ASSERT_TRUE(first.IsDone() && second.IsDone());
    EXPECT_EQ(first.Response().body, "[]");
    int said = 0;
    for (const auto& m : h.Logs().Messages()) {
        said += m.text.find("offline dictionary") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(said, 1);
}

}  // namespace
}  // namespace Ferlo
