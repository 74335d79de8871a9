/*
 * Covers what the theme manager keeps in the "theme_manager" section of save.json: the active
 * index and the names of unlocked themes. Saves are compared as exact text, so the order of fields
 * and names counts. Loading is tested by building a manager over a given file, including files
 * with values it has to turn down.
 */
#include <string>

#include "ThemeFixture.h"

namespace {

using namespace theme_test;
using testing::ElementsAre;
using testing::IsEmpty;

using ThemeSaveTest = ThemeFixture;

TEST_F(ThemeSaveTest, ANewPlayerHasTheDefaultThemeAndNothingUnlocked) {
    ThemeManager& themes = Build();
    EXPECT_EQ(themes.ActiveThemeIndex(), 0);
    EXPECT_EQ(themes.ActiveTheme()->name, "Default");
    EXPECT_THAT(themes.UnlockedThemes(), IsEmpty());
    // Nothing was chosen or bought, yet the section is written in full with an empty list.
    store->SaveData();
    EXPECT_EQ(ReadSaveFile(), R"({"theme_manager":{"active_theme_index":0,"unlocked_themes":[]}})");
}

TEST_F(ThemeSaveTest, TheActiveThemeAndTheBoughtOnesAreSavedAndRestored) {
    std::string saved;
    {
        // The first run lives in its own block, so its scene is gone before the second begins and
        // only the saved text passes between them.
        engine::Harness first;
        Ferlo::LoadedScene::Scope scope(first.GetScene());
        auto [saves, themes] = BuildIn(first);
        themes->UnlockTheme(themes->Themes()[static_cast<size_t>(IndexOf(*themes, "Night"))]);
        themes->UnlockTheme(themes->Themes()[static_cast<size_t>(IndexOf(*themes, "Autumn"))]);
        themes->SetActiveTheme(IndexOf(*themes, "Autumn"));
        saves->SaveData();
        saved = ReadSaveFile(first);
    }
    // "Autumn" is at index 1. The unlocked names keep the order of unlocking, not that of the
    // table.
    EXPECT_EQ(saved, R"({"theme_manager":{"active_theme_index":1,"unlocked_themes":["Night","Autumn"]}})");

    engine::Harness again;
    Ferlo::LoadedScene::Scope scope(again.GetScene());
    ThemeManager* themes = BuildIn(again, saved).themes;
    EXPECT_EQ(themes->ActiveTheme()->name, "Autumn");
    EXPECT_THAT(themes->UnlockedThemes(), ElementsAre("Night", "Autumn"));
    EXPECT_FALSE(themes->IsThemeLocked(IndexOf(*themes, "Night")));
    EXPECT_TRUE(themes->IsThemeLocked(IndexOf(*themes, "Winter")));
}

TEST_F(ThemeSaveTest, ASavedIndexOutsideTheListReadsAsTheFirstTheme) {
    // These are pieces of raw JSON: a negative number, two beyond the list, then a string and a
    // null. The quoted 3 has the wrong type and is not converted.
    for (const char* index : {"-1", "9", "2147483647", "\"3\"", "null"}) {
        engine::Harness harness;
        Ferlo::LoadedScene::Scope scope(harness.GetScene());
        auto [saves, themes] = BuildIn(harness, std::string(R"({"theme_manager":{"active_theme_index":)") +
                                                    index + R"(,"unlocked_themes":["Rain",7]}})");
        EXPECT_EQ(themes->ActiveThemeIndex(), 0) << index;
        EXPECT_EQ(themes->ActiveTheme(), &themes->Themes()[0]) << index;
        EXPECT_EQ(themes->GetThemeItem(scene::ThemeIds::CellFill), &themes->Themes()[0].themeItems[0])
            << index;
        // Only the names survive from the list.
        EXPECT_THAT(themes->UnlockedThemes(), ElementsAre("Rain")) << index;
        // Saving after such a load writes the corrected values, so the bad index and the 7 in the
        // list do not come back.
        saves->SaveData();
        EXPECT_EQ(ReadSaveFile(harness),
                  R"({"theme_manager":{"active_theme_index":0,"unlocked_themes":["Rain"]}})")
            << index;
    }
}

TEST_F(ThemeSaveTest, WithoutThemesThereIsNoActiveThemeAndNoItem) {
    ThemeManager* themes = nullptr;
    {
        engine::Scene::LoadBatch batch(h.GetScene());
        themes = &h.GetScene().CreateObject("Themes").AddComponent<ThemeManager>();
        // The ids are filled in, so the null item below comes from having no theme and not from an
        // unknown id.
        themes->ids = scene::ThemeItemIds();
    }
    EXPECT_EQ(themes->ActiveTheme(), nullptr);
    EXPECT_EQ(themes->GetThemeItem(scene::ThemeIds::CellFill), nullptr);
    // With an empty list no index is valid, so the request leaves the index at 0.
    themes->SetActiveTheme(3);
    EXPECT_EQ(themes->ActiveThemeIndex(), 0);
}

}  // namespace
