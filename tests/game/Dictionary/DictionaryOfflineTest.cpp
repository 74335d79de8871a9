#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "DictionaryFixture.h"
#include "engine/platform/Resources.h"
#include "game/Entity/LevelInfo.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Popup/OfflineDictionary.h"

namespace Ferlo {
namespace {

std::string Lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// The popup in the game scene as a player without a dictionary service has it: answered from the offline
// dictionary in the content.
class DictionaryOfflineTest : public DictionaryFixture {
  protected:
    void SetUp() override {
        Start();
        const engine::Resources* resources = h->GetScene().FindService<engine::Resources>();
        ASSERT_TRUE(resources);
        const auto text = resources->LoadText("definitions");
        ASSERT_TRUE(text);
        dictionary = std::make_unique<OfflineDictionary>(*text);
    }
    std::string BlockOf(const std::string& word) const {
        return Block(Lower(word), dictionary->Reply(Lower(word)));
    }

    std::unique_ptr<OfflineDictionary> dictionary;
};

TEST_F(DictionaryOfflineTest, TheDictionaryButtonShowsEveryWordsBlockOnTheNextFrame) {
    const CurrentLevel level = Play(LevelWithWords(5));
    MarkAllFound(level);
    TapDictionaryButton();
    EXPECT_EQ(Text(), "");
    EXPECT_TRUE(LoadingShown());
    h->Step();
    EXPECT_FALSE(LoadingShown());
    // Replies that arrive together keep the order they were asked in: the level's word order.
    std::string expected;
    for (const WordInfo& word : level.levelData->Words()) {
        const std::string block = BlockOf(word.Word);
        EXPECT_NE(block.find("<size=46>  1. </size>"), std::string::npos)
            << word.Word << " has no definition";
        expected += block;
    }
    EXPECT_EQ(Text(), expected);
    h->StepSeconds(0.5f);
    Screenshot("dictionary_offline");
}

// A board cell opens the words through it that are found, the vertical one first.
TEST_F(DictionaryOfflineTest, ACellShowsTheFoundWordsThroughIt) {
    const CurrentLevel level = Play(1);
    const std::vector<WordInfo>& words = level.levelData->Words();
    const WordInfo* vertical = &words[0];
    const WordInfo* horizontal = &words[1];
    const WordInfo* none = nullptr;
    struct Case {
        std::vector<std::string> found;
        std::vector<std::any> input;
        std::string shown;
    };
    const Case cases[] = {
        {{}, {level, vertical, horizontal}, ""},
        {{vertical->Word}, {level, vertical, horizontal}, BlockOf(vertical->Word)},
        {{vertical->Word, horizontal->Word},
         {level, vertical, horizontal},
         BlockOf(vertical->Word) + BlockOf(horizontal->Word)},
        {{vertical->Word, horizontal->Word}, {level, none, horizontal}, BlockOf(horizontal->Word)},
        {{vertical->Word, horizontal->Word}, {level, vertical}, BlockOf(vertical->Word)},
    };
    for (const Case& c : cases) {
        level.levelSaveData->foundWords = c.found;
        Open(c.input);
        h->Step();
        EXPECT_EQ(Text(), c.shown) << c.found.size() << " found";
        Close();
    }
}

// A word of the extra-word list: looked up through its base when it is an inflected form; a word WordNet
// does not know gets its heading and an empty block, not the error text.
TEST_F(DictionaryOfflineTest, AWordFromAListIsLookedUpItself) {
    Open({std::string("Mice")});
    h->Step();
    EXPECT_EQ(Text(), BlockOf("mice"));
    EXPECT_NE(Text().find("(noun)</size><size=46> Plural of mouse."), std::string::npos) << Text();
    Close();
    Open({std::string("qzxv")});
    h->Step();
    EXPECT_EQ(Text(), DictionaryPop::WordHeader("qzxv") + "<color='#242424'><size=46>  " +
                          DictionaryPop::NoDefinitionText + "\r\n\r\n</size></color>");
    EXPECT_FALSE(LoadingShown());
}

}  // namespace
}  // namespace Ferlo
