/*
 * Exercises the theme manager itself: finding items by id, telling followers about a change,
 * activating a theme and keeping track of unlocked ones. Ids and each theme's items are parallel
 * lists, so a lookup turns an id into a position and takes the active theme's item there.
 * Followers are registered by hand and told synchronously, so most tests need no frame. Several
 * tests edit the manager's public lists directly to create cases that the built table does not
 * have.
 */
#include <string>
#include <vector>

#include "ThemeFixture.h"

namespace {

using namespace theme_test;
using Bramwick::Theme;
using Bramwick::ThemeItem;
using testing::ElementsAre;

// Records when it is told of a theme change, and what the manager's active theme is then.
class Follower : public engine::Component, public Bramwick::IThemeBehaviour {
  public:
    std::vector<std::string>* log = nullptr;
    // Runs after the entry is logged, so anything it sets off appears later in the log.
    std::function<void()> onNotify;
    void NotifyThemeChanged() override {
        // Asks the manager and not a parameter, which proves that the new theme is already active
        // when followers are told.
        const Theme* active = ThemeManager::Instance()->ActiveTheme();
        log->push_back(GetGameObject().Name() + ":" + (active ? active->name : "none"));
        if (onNotify) {
            onNotify();
        }
    }
};

class ThemeManagerTest : public ThemeFixture {
  protected:
    ThemeManagerTest() : themes(Build()) {}

    Follower& AddFollower(const char* name) {
        auto& follower = h.GetScene().CreateObject(name).AddComponent<Follower>();
        // The followers share one vector, so its order is the order of the calls across all of
        // them.
        follower.log = &notified;
        themes.Register(follower);
        return follower;
    }

    ThemeManager& themes;
    std::vector<std::string> notified;
};

TEST_F(ThemeManagerTest, ItemsAreTheActiveThemesById) {
    const int night = IndexOf(themes, "Night");
    for (int index : {0, night}) {
        themes.SetActiveTheme(index);
        const Theme& theme = themes.Themes()[static_cast<size_t>(index)];
        for (size_t i = 0; i < themes.ids.size(); ++i) {
            const ThemeItem* item = nullptr;
            const ThemeManager::ItemId* itemId = nullptr;
            ASSERT_TRUE(themes.GetThemeItem(themes.ids[i].id, item, itemId)) << themes.ids[i].id;
            // Addresses are compared, not values: the lookup hands out the manager's own item at
            // the same position as the id.
            EXPECT_EQ(item, &theme.themeItems[i]) << themes.ids[i].id;
            EXPECT_EQ(itemId, &themes.ids[i]);
            EXPECT_EQ(themes.GetThemeItem(themes.ids[i].id), item);
        }
    }
    // The loop ended on "Night", so that theme is still active here.
    EXPECT_EQ(themes.GetThemeItem(scene::ThemeIds::CellFill)->color,
              themes.Themes()[static_cast<size_t>(night)].themeItems[0].color);
    // Shows that the two themes differ in this colour, without which the check above could pass
    // with the wrong theme.
    EXPECT_NE(themes.Themes()[0].themeItems[0].color,
              themes.Themes()[static_cast<size_t>(night)].themeItems[0].color);
}

TEST_F(ThemeManagerTest, UnknownIdsFindNothing) {
    // Matching is exact: a capital letter or a trailing space is enough to miss.
    for (const char* id : {"", "Cell-Fill-Color", "cell-fill-color ", "no-such-item"}) {
        // Both outputs start out pointing at something, to show that a failed lookup sets them to
        // null.
        const ThemeItem* item = &themes.Themes()[0].themeItems[0];
        const ThemeManager::ItemId* itemId = &themes.ids[0];
        EXPECT_FALSE(themes.GetThemeItem(id, item, itemId)) << id;
        EXPECT_EQ(item, nullptr) << id;
        EXPECT_EQ(itemId, nullptr) << id;
        EXPECT_EQ(themes.GetThemeItem(id), nullptr) << id;
        EXPECT_EQ(themes.GetItemIDById(id), nullptr) << id;
    }
}

TEST_F(ThemeManagerTest, AnIdListedTwiceResolvesToItsFirstPlace) {
    // The second entry has another type, which reveals the place that was used. Each theme gets an
    // extra item so that the lists stay equally long.
    themes.ids.push_back({scene::ThemeIds::CellFill, ThemeManager::Type::Image});
    for (Theme& theme : themes.themes) {
        theme.themeItems.push_back(ThemeItem{});
    }
    const ThemeItem* item = nullptr;
    const ThemeManager::ItemId* itemId = nullptr;
    ASSERT_TRUE(themes.GetThemeItem(scene::ThemeIds::CellFill, item, itemId));
    EXPECT_EQ(itemId, &themes.ids[0]);
    EXPECT_EQ(itemId->type, ThemeManager::Type::Color);
    EXPECT_EQ(item, &themes.Themes()[0].themeItems[0]);
}

TEST_F(ThemeManagerTest, AThemeMissingItemsFindsNoneForTheMissingIds) {
    // Only the first item is left, so the second id is still known but has nothing at its
    // position.
    themes.themes[0].themeItems.resize(1);
    EXPECT_NE(themes.GetThemeItem(themes.ids[0].id), nullptr);
    EXPECT_EQ(themes.GetThemeItem(themes.ids[1].id), nullptr);
}

TEST_F(ThemeManagerTest, ChangingThemeTellsEveryFollowerInRegistrationOrder) {
    AddFollower("first");
    engine::GameObject& gone = AddFollower("gone").GetGameObject();
    AddFollower("third");
    // Destroyed and stepped before the change, so the manager must have forgotten this follower by
    // the time it walks its list.
    h.GetScene().Destroy(&gone);
    h.Step();
    themes.SetActiveTheme(IndexOf(themes, "Rain"));
    EXPECT_THAT(notified, ElementsAre("first:Rain", "third:Rain"));
}

TEST_F(ThemeManagerTest, AFollowerRegisteredDuringAChangeIsToldFromTheNextChangeOn) {
    Follower& first = AddFollower("first");
    first.onNotify = [this, &first] {
        first.onNotify = nullptr;
        AddFollower("late");
    };
    themes.SetActiveTheme(1);
    themes.SetActiveTheme(2);
    // "late" joins during the first change and is missing from that round. In the second it is
    // told after "first", in its order of registration.
    EXPECT_THAT(notified, ElementsAre("first:" + themes.Themes()[1].name, "first:" + themes.Themes()[2].name,
                                      "late:" + themes.Themes()[2].name));
}

TEST_F(ThemeManagerTest, AThemeIsActivatedByItsPlaceInTheList) {
    const Theme& winter = themes.Themes()[static_cast<size_t>(IndexOf(themes, "Winter"))];
    themes.SetActiveTheme(winter);
    EXPECT_EQ(themes.ActiveTheme(), &winter);
    // A copy has the same name and content but is not an element of the manager's list. It is
    // turned down with a warning that names it.
    Theme stranger = winter;
    // Going back to the first theme makes a wrongly accepted copy visible, since "Winter" would
    // change the index.
    themes.SetActiveTheme(0);
    themes.SetActiveTheme(stranger);
    EXPECT_EQ(themes.ActiveThemeIndex(), 0);
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Warning, "Winter"));
}

TEST_F(ThemeManagerTest, OnlyLockedThemesNotBoughtAreLocked) {
    const int autumn = IndexOf(themes, "Autumn");
    EXPECT_FALSE(themes.IsThemeLocked(0));
    EXPECT_TRUE(themes.IsThemeLocked(autumn));
    themes.UnlockTheme(themes.Themes()[static_cast<size_t>(autumn)]);
    EXPECT_FALSE(themes.IsThemeLocked(autumn));
    // A free theme is never locked, whatever the unlocked set holds.
    themes.UnlockTheme(themes.Themes()[0]);
    EXPECT_FALSE(themes.IsThemeLocked(0));
    // Unlocking spends nothing and is remembered once.
    themes.UnlockTheme(themes.Themes()[static_cast<size_t>(autumn)]);
    // The names are kept in the order of unlocking. The free theme is recorded as well, and the
    // second request for "Autumn" adds nothing.
    EXPECT_THAT(themes.UnlockedThemes(), ElementsAre("Autumn", "Default"));
}

TEST_F(ThemeManagerTest, UnlockingEverythingForDebuggingNeedsADevelopmentBuild) {
    themes.debugUnlockAllThemes = true;
    // Comparing with the build constant lets the test hold in both kinds of build: the flag has an
    // effect in a development build and is ignored otherwise, where "Night" stays locked.
    EXPECT_EQ(themes.Debug_UnlockAllThemes(), ThemeManager::IsDevelopmentBuild);
    EXPECT_EQ(themes.IsThemeLocked(IndexOf(themes, "Night")), !ThemeManager::IsDevelopmentBuild);
}

}  // namespace
