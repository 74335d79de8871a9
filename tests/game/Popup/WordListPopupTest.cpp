#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "game/Popup/ExtraWordPop.h"
#include "game/Popup/FoundWordsNotePop.h"
#include "game/Popup/PopsManager.h"
#include "game/Popup/PopupIds.h"
#include "game/Utils/LoadedScene.h"
#include "scene/PopupTable.h"
#include "scene/WordListPopupScene.h"

namespace Ferlo {
namespace {

using Words = std::vector<std::string>;
using testing::ElementsAre;
using testing::IsEmpty;

// Stands in for the dictionary: remembers what it was opened with.
class DictionaryStandIn : public Popup {
  public:
    // Holds the latest showing only, as each one assigns over it. Reading an element with
    // std::any_cast needs the exact stored type, std::string for a looked-up word.
    std::vector<std::any> shownWith;

  protected:
    void OnShowing(const std::vector<std::any>& inData) override { shownWith = inData; }
};

Popup& BuildDictionaryStandIn(engine::GameObject& popups) {
    engine::GameObject& root = popups.GetScene().CreateObject("DictionaryStandIn", &popups);
    root.SetActive(false);
    return root.AddComponent<DictionaryStandIn>();
}

constexpr scene::PopupRow Rows[] = {
    {PopupIds::ExtraWords, scene::BuildExtraWordsPopup},
    {PopupIds::FoundWords, scene::BuildFoundWordsPopup},
    {PopupIds::Dictionary, BuildDictionaryStandIn},
};

// The game's two word-list popups and a dictionary stand-in, on their own.
class WordListPopupTest : public testing::Test {
  protected:
    WordListPopupTest() {
        {
            // Components wake when the batch ends, so the inner braces place the lookups below
            // after the whole tree is built and awake.
            engine::Scene::LoadBatch batch(h.GetScene());
            engine::GameObject& canvas = h.CreateCanvas();
            engine::GameObject& popups = h.GetScene().CreateObject("Popups", &canvas);
            popups.Transform().Stretch();
            pops = &scene::BuildPopups(popups, h.GetScene().CreateObject("Managers"), Rows);
        }
        // Each cast gives null if the row's builder made another type. The tests use these
        // pointers unchecked, so Rows has to pair an id with the matching builder.
        extra = dynamic_cast<ExtraWordPop*>(pops->GetPopById(PopupIds::ExtraWords));
        found = dynamic_cast<FoundWordsNotePop*>(pops->GetPopById(PopupIds::FoundWords));
        dictionary = dynamic_cast<DictionaryStandIn*>(pops->GetPopById(PopupIds::Dictionary));
        h.Step();
    }

    void Open(const char* id, const Words& words) {
        // The whole list travels as one payload element, not as one element per word.
        pops->ShowPop(id, {words});
        h.StepSeconds(0.5f);
    }
    // The words the items in use show, in their order in the list.
    static Words Shown(const engine::RectTransform& content) {
        Words words;
        for (const auto& child : content.GetGameObject().Children()) {
            // Idle items stay in the list as inactive children. After three words and then "ZAP",
            // three children remain but one counts.
            if (child->ActiveSelf()) {
                words.push_back(child->GetComponentInChildren<engine::Text>()->GetText());
            }
        }
        return words;
    }
    engine::GameObject& ItemShowing(const engine::RectTransform& content, const std::string& word) {
        for (const auto& child : content.GetGameObject().Children()) {
            if (child->ActiveSelf() && child->GetComponentInChildren<engine::Text>()->GetText() == word) {
                return *child;
            }
        }
        // Records the failure without ending the test. A reference has to be returned all the
        // same, so the caller gets the list itself.
        ADD_FAILURE() << "no item shows " << word;
        return content.GetGameObject();
    }
    // Keeps the manager's order, so comparing the result checks which popups are open and in what
    // sequence.
    std::vector<Popup*> Active() const {
        std::vector<Popup*> out;
        for (const auto& p : pops->activePopups) {
            out.push_back(p.Get());
        }
        return out;
    }

    engine::Harness h;
    // Declared after the harness because it uses its scene; members are destroyed in reverse, so
    // it also goes first.
    LoadedScene::Scope loaded{h.GetScene()};
    PopsManager* pops = nullptr;
    ExtraWordPop* extra = nullptr;
    FoundWordsNotePop* found = nullptr;
    DictionaryStandIn* dictionary = nullptr;
};

TEST_F(WordListPopupTest, ExtraWordsAreListedAlphabeticallyAndTheNoteOnlyWhenThereAreNone) {
    Words level = {"TOP", "OPT", "POT"};
    Open(PopupIds::ExtraWords, level);
    EXPECT_THAT(Shown(*extra->extraWordsContent), ElementsAre("OPT", "POT", "TOP"));
    EXPECT_FALSE(extra->noExtraWordsText->ActiveSelf());
    // The list handed over is a copy: the level keeps the order the words were found in.
    EXPECT_THAT(level, ElementsAre("TOP", "OPT", "POT"));

    extra->Hide(false);
    Open(PopupIds::ExtraWords, {});
    EXPECT_TRUE(extra->noExtraWordsText->ActiveSelf());
    EXPECT_THAT(Shown(*extra->extraWordsContent), IsEmpty());

    // Items are reused: a shorter list leaves the rest idle.
    extra->Hide(false);
    Open(PopupIds::ExtraWords, {"ZAP"});
    EXPECT_THAT(Shown(*extra->extraWordsContent), ElementsAre("ZAP"));
    // The first list made three items. Neither the empty list nor the single word after it added
    // or removed one.
    EXPECT_EQ(extra->extraWordsTextPool->InstantiatedObjects().size(), 3u);
}

TEST_F(WordListPopupTest, FoundWordsKeepTheirOrderAndTheMarkStandsInForAnEmptyList) {
    Open(PopupIds::FoundWords, {"WON", "OWN", "NOW"});
    EXPECT_THAT(Shown(*found->wordContainer), ElementsAre("WON", "OWN", "NOW"));
    EXPECT_FALSE(found->mark->GetGameObject().ActiveSelf());
    EXPECT_TRUE(found->wordContainer->GetGameObject().ActiveSelf());

    found->Hide(false);
    Open(PopupIds::FoundWords, {});
    EXPECT_TRUE(found->mark->GetGameObject().ActiveSelf());
    // Also false when a parent is switched off, so this holds whichever object hides the list.
    EXPECT_FALSE(found->wordContainer->GetGameObject().ActiveInHierarchy());
}

TEST_F(WordListPopupTest, OpenedWithoutAListItShowsNoWordsAndSaysWhy) {
    // The payload has one element as usual, but an int where the word list belongs. The popup has
    // to check the type, not just the count.
    pops->ShowPop(PopupIds::ExtraWords, {42});
    h.Step();
    EXPECT_TRUE(extra->noExtraWordsText->ActiveSelf());
    EXPECT_TRUE(h.Logs().Contains("[ExtraWordPop] opened without the level's word list"));
}

TEST_F(WordListPopupTest, TappingAWordLooksItUpAndClosesTheListIfItMayClose) {
    for (bool mayClose : {true, false}) {
        const std::string what = mayClose ? "closable list" : "list the back key may not close";
        // Both rounds use the same popups, so whatever the first round left open is closed before
        // the second. The casts give the braced list a single element type.
        for (Popup* p : {static_cast<Popup*>(extra), static_cast<Popup*>(dictionary)}) {
            p->Hide(true);
        }
        h.StepSeconds(0.5f);
        extra->canAndroidBackClosePopup = mayClose;
        Open(PopupIds::ExtraWords, {"TOP", "OPT"});
        h.Tap(ItemShowing(*extra->extraWordsContent, "TOP"));
        ASSERT_TRUE(dictionary->IsShowing()) << what;
        ASSERT_EQ(dictionary->shownWith.size(), 1u) << what;
        EXPECT_EQ(std::any_cast<std::string>(dictionary->shownWith[0]), "TOP") << what;
        EXPECT_EQ(extra->IsShowing(), !mayClose) << what;
        // A list that may not close stays open and comes before the dictionary in the order.
        const std::vector<Popup*> open =
            mayClose ? std::vector<Popup*>{dictionary} : std::vector<Popup*>{extra, dictionary};
        EXPECT_EQ(Active(), open) << what;
    }
}

TEST_F(WordListPopupTest, FoundWordsLookUpTheirWordsToo) {
    Open(PopupIds::FoundWords, {"WON", "OWN"});
    h.Tap(ItemShowing(*found->wordContainer, "OWN"));
    ASSERT_TRUE(dictionary->IsShowing());
    // at() throws on an empty payload, which fails the test instead of reading past the end.
    EXPECT_EQ(std::any_cast<std::string>(dictionary->shownWith.at(0)), "OWN");
    EXPECT_FALSE(found->IsShowing());
}

}  // namespace
}  // namespace Ferlo
