/*
 * Drives the theme list by simulated taps: from the home screen to the list, from a card to the
 * unlock offer, and from the offer to a purchase, a refusal or a cancel. The helpers read the live
 * scene through the fixture, so each test calls Start before using them, and a save file is
 * written before that. Results are checked on both sides: the manager's active index, locks and
 * coins, and what the cards, board, wheel and buttons show. The last test compares the ids named
 * by the scene's behaviours with the manager's catalogue in both directions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "GameScreensFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Entity/PackData.h"
#include "game/Manager/CoinManager.h"
#include "game/Manager/Grid.h"
#include "game/Manager/GridBlock.h"
#include "game/Manager/LettersCircle.h"
#include "game/Popup/PopsManager.h"
#include "game/Popup/PopupIds.h"
#include "game/Popup/UnlockThemePop.h"
#include "game/Theme/ThemeBehaviour.h"
#include "game/Theme/ThemeListItem.h"
#include "game/Theme/ThemeManager.h"
#include "game/Theme/ThemeScreen.h"
#include "game/UI/DrawLine.h"
#include "game/UI/ScreensManager.h"
#include "scene/ScreensScene.h"
#include "scene/ThemeScene.h"

namespace Ferlo {
namespace {

using Bramwick::Theme;
using Bramwick::ThemeListItem;
using Bramwick::ThemeManager;
using testing::ElementsAre;
namespace Ids = scene::ThemeIds;

// The theme list of the game scene, reached from the home screen and used with taps, as a player would.
class ThemeScreenTest : public GameScreensFixture {
  protected:
    // These indices serve both for the manager's theme vector and for the sorted cards, which
    // works because the list shows the themes in the manager's order.
    static constexpr int Autumn = 1;   // 500 coins, on the first row of the list
    static constexpr int Circles = 2;  // on the second row

    ThemeManager& Themes() const { return *ThemeManager::Instance(); }
    ScreensManager& Screens() const { return *ScreensManager::Instance(); }
    Bramwick::ThemeScreen& List() const { return *dynamic_cast<Bramwick::ThemeScreen*>(Parts().themes); }
    Popup& Offer() const { return *PopsManager::Instance()->GetPopById(PopupIds::UnlockTheme); }
    Popup& NotEnoughCoins() const { return *PopsManager::Instance()->GetPopById(PopupIds::NotEnoughCoins); }
    const Theme& ThemeAt(int index) const { return Themes().Themes()[static_cast<size_t>(index)]; }
    engine::Color CellFillOf(int index) const { return Item(index, Ids::CellFill).color; }
    // The theme's items run parallel to the manager's ids, so the position of an id is the
    // position of its item. GetItemIDById points into that same array, and subtracting its start
    // gives the index: the third id gives 2, hence themeItems[2]. The id has to be in the
    // catalogue, since the pointer is used unchecked.
    const Bramwick::ThemeItem& Item(int index, const char* id) const {
        const auto* itemId = Themes().GetItemIDById(id);
        return ThemeAt(index).themeItems[static_cast<size_t>(itemId - Themes().ids.data())];
    }

    // The stream is a temporary, so the text is flushed and the file closed by the end of the
    // statement.
    void WriteSaveFile(const std::string& text) const {
        std::ofstream(h->DataDirectory() / "save.json", std::ios::binary) << text;
    }
    // A failed ASSERT leaves only this helper, not the test that called it.
    void OpenThemes() {
        h->Tap(Parts().themesButton->GetGameObject());
        h->StepSeconds(0.6f);
        ASSERT_EQ(Screens().CurrentScreenId(), "themeScreen");
    }
    // The list items in use, in list order.
    std::vector<ThemeListItem*> Cards() const {
        // Inactive pool objects are spares and are skipped.
        std::vector<ThemeListItem*> cards;
        for (const auto& object : List().themeListItemPool->PoolObjects()) {
            if (object && object->ActiveSelf()) {
                cards.push_back(object->GetComponent<ThemeListItem>());
            }
        }
        // Pool order need not be the order on screen; the sibling index gives the list position,
        // so cards[i] can be matched with theme i.
        std::sort(cards.begin(), cards.end(), [](auto* a, auto* b) {
            return a->GetGameObject().GetSiblingIndex() < b->GetGameObject().GetSiblingIndex();
        });
        return cards;
    }
    // Fetches the cards anew on each call and checks the index before using it. The half second
    // afterwards lets an offer open or a background fade finish, so a test that looks at the tap's
    // own frame has to tap directly.
    void TapCard(int index) {
        const auto cards = Cards();
        ASSERT_LT(static_cast<size_t>(index), cards.size());
        h->Tap(cards[static_cast<size_t>(index)]->GetGameObject());
        h->StepSeconds(0.5f);
    }
    // The path is relative to the offer popup's own object, for example "Panel/CloseButton".
    void TapOfferButton(const char* path) {
        h->Tap(*Offer().GetGameObject().Find(path));
        h->StepSeconds(0.5f);
    }
    // Selection has no flag to read here; it is recognised by the border having exactly the card's
    // selected colour.
    bool Selected(const ThemeListItem& card) const {
        return card.borderImage->Color() == card.borderSelectedColor;
    }
    static bool Locked(const ThemeListItem& card) { return card.lockedContainer->ActiveSelf(); }
};

TEST_F(ThemeScreenTest, TheHomeScreensThemesButtonOpensTheListUnderABackButton) {
    Start();
    OpenThemes();
    EXPECT_TRUE(Parts().backButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Parts().noteButton->GetGameObject().ActiveSelf());
    const auto cards = Cards();
    std::vector<std::string> names;
    for (ThemeListItem* card : cards) {
        names.push_back(card->themeNameText->GetText());
    }
    EXPECT_THAT(names, ElementsAre("Default", "Autumn", "Circles", "Connections", "Night", "Phases", "Rain",
                                   "Underwater", "Winter"));
    // On a fresh start theme 0 is both the selected one and the only one unlocked, so both
    // expectations turn on whether i is 0.
    for (size_t i = 0; i < cards.size(); ++i) {
        const Theme& theme = ThemeAt(static_cast<int>(i));
        EXPECT_EQ(Selected(*cards[i]), i == 0) << theme.name;
        EXPECT_EQ(Locked(*cards[i]), i != 0) << theme.name;
        EXPECT_EQ(cards[i]->coinsAmountText->GetText(), std::to_string(theme.coinsToUnlock)) << theme.name;
        EXPECT_EQ(cards[i]->themeImage->GetSprite(), theme.listItemImage) << theme.name;
    }
    h->Tap(Parts().backButton->GetGameObject());
    h->StepSeconds(0.6f);
    EXPECT_EQ(Screens().CurrentScreenId(), "main");
}

TEST_F(ThemeScreenTest, BuyingAThemeWithExactlyItsPriceAppliesItEverywhereAtOnce) {
    Start();
    // The starting balance equals the price, which tests the boundary: 500 - 500 leaves 0 and the
    // purchase must still go through. The test with 499 coins covers the other side.
    ASSERT_EQ(Controller().Coins, 500);
    ASSERT_EQ(ThemeAt(Autumn).coinsToUnlock, 500);
    // A level on the board, so there are cells, a wheel and a line to recolour.
    ASSERT_TRUE(Controller().BeginLevel(1));
    OpenThemes();
    TapCard(Autumn);
    ASSERT_TRUE(Offer().IsShowing());
    auto& offer = dynamic_cast<Bramwick::UnlockThemePop&>(Offer());
    EXPECT_EQ(offer.listItemImage->GetSprite(), ThemeAt(Autumn).listItemImage);
    EXPECT_EQ(offer.costText->GetText(), "500");
    EXPECT_EQ(offer.nameText->GetText(), "Unlock the " + ThemeAt(Autumn).name + " theme?")
        << "the offer names it";
    Screenshot("unlock_theme_offer");

    // Tapped directly instead of through TapOfferButton, whose half-second wait would hide a part
    // that is recoloured late.
    h->Tap(*Offer().GetGameObject().Find("Panel/UnlockButton"));
    // The tap's own frame: everything that follows the theme has followed it.
    EXPECT_EQ(Controller().Coins, 0);
    EXPECT_EQ(Parts().coinManager->coinsAmount->GetText(), "0");
    EXPECT_EQ(Themes().ActiveThemeIndex(), Autumn);
    EXPECT_FALSE(Themes().IsThemeLocked(Autumn));
    const engine::Color autumn = CellFillOf(Autumn);
    // Without a difference from the default colour, the checks below would pass even if nothing
    // had been repainted.
    EXPECT_NE(autumn, CellFillOf(0));
    for (const PackData& pack : Controller().packInfos) {
        EXPECT_EQ(pack.packColor, autumn) << pack.packTitle;
    }
    LettersCircle& wheel = *Controller().lettersWheel;
    EXPECT_EQ(wheel.line->Color(), autumn);
    for (const auto& letter : wheel.letterUIs) {
        EXPECT_EQ(letter->SelectBg->Color(), autumn);
    }
    // Grid positions without a letter cell are null and skipped. Counting the others makes sure
    // the loop did compare something, as an empty board would otherwise pass.
    int cells = 0;
    for (const auto& row : Controller().wordBoardGrid->wordBoardCells) {
        for (const GridBlock* cell : row) {
            if (cell) {
                ++cells;
                EXPECT_EQ(cell->letterFoundColor, autumn);
                EXPECT_EQ(cell->bgImg->Color(), autumn);
            }
        }
    }
    EXPECT_GT(cells, 0);
    EXPECT_EQ(Parts().playButton->TargetGraphic()->Color(), Item(Autumn, Ids::Button).color);

    // The background cross-fades to its new picture, so its sprite is checked only after the fade
    // has had time to end.
    h->StepSeconds(0.5f);
    EXPECT_EQ(game->Canvas().Find("Background")->GetComponent<engine::Image>()->GetSprite(),
              Item(Autumn, Ids::Background).image);
    // Only the bought theme changes state: the selection moves from card 0 to Autumn, while
    // Circles stays locked.
    const auto cards = Cards();
    EXPECT_TRUE(Selected(*cards[Autumn]));
    EXPECT_FALSE(Selected(*cards[0]));
    EXPECT_FALSE(Locked(*cards[Autumn]));
    EXPECT_TRUE(Locked(*cards[Circles]));
}

TEST_F(ThemeScreenTest, OneCoinShortOpensNotEnoughCoinsAndBuysNothing) {
    Start();
    // One below the price of 500, so the unlock button must lead to the other popup with the
    // balance, the lock and the active theme untouched.
    Controller().Coins = 499;
    OpenThemes();
    TapCard(Autumn);
    TapOfferButton("Panel/UnlockButton");
    EXPECT_TRUE(NotEnoughCoins().IsShowing());
    EXPECT_EQ(Controller().Coins, 499);
    EXPECT_TRUE(Themes().IsThemeLocked(Autumn));
    EXPECT_EQ(Themes().ActiveThemeIndex(), 0);
}

// Declines two offers in two ways, the first with the close button and the second with the back
// key, then checks that neither left a trace.
TEST_F(ThemeScreenTest, CancellingTheOfferChangesNothing) {
    Start();
    OpenThemes();
    TapCard(Autumn);
    TapOfferButton("Panel/CloseButton");
    EXPECT_FALSE(Offer().IsShowing());
    TapCard(Circles);
    ASSERT_TRUE(Offer().IsShowing());
    h->PressBack();
    h->StepSeconds(0.5f);
    EXPECT_FALSE(Offer().IsShowing());
    // The back press was used up by the popup: the theme list under it is still the current
    // screen.
    EXPECT_EQ(Screens().CurrentScreenId(), "themeScreen");
    EXPECT_EQ(Controller().Coins, 500);
    EXPECT_TRUE(Themes().IsThemeLocked(Autumn));
    EXPECT_TRUE(Themes().IsThemeLocked(Circles));
    EXPECT_EQ(Themes().ActiveThemeIndex(), 0);
    EXPECT_FALSE(NotEnoughCoins().IsShowing());
}

TEST_F(ThemeScreenTest, ABoughtThemeIsUsedWithoutAnOfferAndTapsWaitForTheBackgroundToSettle) {
    // Circles is already unlocked, by name, while theme 0 is still the active one, so a tap on its
    // card has a visible effect without a purchase.
    WriteSaveFile(R"({"theme_manager":{"active_theme_index":0,"unlocked_themes":["Circles"]}})");
    Start();
    OpenThemes();
    EXPECT_FALSE(Locked(*Cards()[Circles]));
    // TapCard would step half a second and run past the cross-fade, which has to be still going
    // for the next checks.
    h->Tap(Cards()[Circles]->GetGameObject());
    EXPECT_EQ(Themes().ActiveThemeIndex(), Circles);
    EXPECT_FALSE(Offer().IsShowing());
    EXPECT_TRUE(Themes().bgAniming);
    // During the cross-fade a tap on another theme is dropped.
    h->Tap(Cards()[0]->GetGameObject());
    EXPECT_EQ(Themes().ActiveThemeIndex(), Circles);
    // After the fade the same tap that was dropped is accepted, and switching back costs nothing.
    h->StepSeconds(0.5f);
    h->Tap(Cards()[0]->GetGameObject());
    EXPECT_EQ(Themes().ActiveThemeIndex(), 0);
    EXPECT_EQ(Controller().Coins, 500);
}

TEST_F(ThemeScreenTest, EveryIdABehaviourNamesIsInTheCatalogueWithItsKind) {
    Start();
    const auto behaviours = h->GetScene().FindObjectsOfType<Bramwick::ThemeBehaviour>();
    ASSERT_FALSE(behaviours.empty());
    // These three ids count as used from the start; otherwise the reverse check below would report
    // them whenever no ThemeBehaviour names them.
    std::vector<std::string> named = {Ids::CellFill, Ids::CircleWave, Ids::StreakEffect};
    for (const Bramwick::ThemeBehaviour* behaviour : behaviours) {
        const ThemeManager::ItemId* itemId = Themes().GetItemIDById(behaviour->id);
        // Has to be an ASSERT, since the next line reads through the pointer.
        ASSERT_NE(itemId, nullptr) << behaviour->id;
        EXPECT_EQ(itemId->type, behaviour->ItemType()) << behaviour->id;
        named.push_back(behaviour->id);
    }
    // And nothing in the catalogue is left unused.
    for (const ThemeManager::ItemId& itemId : Themes().ids) {
        EXPECT_NE(std::find(named.begin(), named.end(), itemId.id), named.end()) << itemId.id;
    }
    // A behaviour that logged a message under one of these tags while the scene started would show
    // up here, even if its id and kind match.
    EXPECT_FALSE(h->Logs().Contains("[ThemeBehaviour]"));
    EXPECT_FALSE(h->Logs().Contains("[ThemeColorBehaviour]"));
    EXPECT_FALSE(h->Logs().Contains("[ThemeImageBehaviour]"));
}

}  // namespace
}  // namespace Ferlo
