/*
 * Runs theme behaviours on real scene objects and checks what they put on an image or under an
 * object when the active theme changes. A behaviour gets its id right after it is added, starts
 * with the next frame, takes the current theme's item then, and from there on is told by the
 * manager directly inside SetActiveTheme. A picture with a mask takes longer: it cross-fades over
 * several frames and holds the manager's bgAniming flag meanwhile. Tests therefore step once after
 * the setup, and again only where a fade or the removal of an object needs time.
 */
#include <string>
#include <vector>

#include "ThemeFixture.h"
#include "engine/ui/Image.h"
#include "game/Theme/ThemeColorBehaviour.h"
#include "game/Theme/ThemeImageBehaviour.h"
#include "game/Theme/ThemeTemplateBehaviour.h"

namespace {

using namespace theme_test;
using Bramwick::ThemeColorBehaviour;
using Bramwick::ThemeImageBehaviour;
using Bramwick::ThemeItem;
using Bramwick::ThemeTemplateBehaviour;
using engine::GameObject;
using engine::LogLevel;
using testing::ElementsAre;
namespace Ids = scene::ThemeIds;

// A behaviour that records what it is given, to show who is told and in what order.
class Recorder : public Bramwick::ThemeBehaviour {
  public:
    // Has to be set before the next frame, since SetTheme writes through it without a check. The
    // vector must outlive the notifications.
    std::vector<std::string>* log = nullptr;
    ThemeManager::Type ItemType() const override { return ThemeManager::Type::Color; }
    using ThemeBehaviour::SetTheme;
    // White or not is enough to tell the two ids used below apart: the text item is white in both
    // themes visited and the cell fill is not. The using line keeps the base overloads visible,
    // which this override would otherwise hide.
    void SetTheme(const ThemeItem& item) override {
        log->push_back(GetGameObject().Name() +
                       (item.color == engine::Color::White() ? ":white" : ":colour"));
    }
};

class ThemeBehaviourTest : public ThemeFixture {
  protected:
    ThemeBehaviourTest() : themes(Build()) {}

    // An object with an image, built as a scene file would be: its behaviours wake with the frame.
    GameObject& Object(const char* name, bool withImage = true) {
        GameObject& object = h.GetScene().CreateObject(name);
        if (withImage) {
            object.AddComponent<engine::Image>();
        }
        return object;
    }
    template <class T>
    T& Follow(GameObject& object, const char* id) {
        auto& behaviour = object.AddComponent<T>();
        // Set before a frame runs, so the behaviour has its id when it starts.
        behaviour.id = id;
        return behaviour;
    }
    // Finds what a theme should supply without asking the manager's own lookup, so the tests
    // compare against an independent answer. themeName must be one of the built themes.
    const ThemeItem& ItemOf(const std::string& themeName, const char* id) {
        const auto& theme = themes.Themes()[static_cast<size_t>(IndexOf(themes, themeName))];
        const auto ids = scene::ThemeItemIds();
        // Ids and items are paired by position: the third id belongs to the third item of each
        // theme.
        for (size_t i = 0; i < ids.size(); ++i) {
            if (ids[i].id == id) {
                return theme.themeItems[i];
            }
        }
        // A reference cannot stand for "not found", so an unknown id ends the test here.
        throw std::runtime_error(id);
    }
    engine::Image& ImageOf(GameObject& object) { return *object.GetComponent<engine::Image>(); }

    ThemeManager& themes;
};

TEST_F(ThemeBehaviourTest, AColourFollowsTheActiveThemeFromTheFirstFrameOn) {
    GameObject& title = Object("Title");
    Follow<ThemeColorBehaviour>(title, Ids::CellFill);
    // Still the image's own colour, because the behaviour has not started yet.
    EXPECT_EQ(ImageOf(title).Color(), engine::Color::White());
    h.Step();
    EXPECT_EQ(ImageOf(title).Color(), ItemOf("Default", Ids::CellFill).color);
    themes.SetActiveTheme(IndexOf(themes, "Night"));
    // No step is needed in between: the change reaches the image before SetActiveTheme returns.
    EXPECT_EQ(ImageOf(title).Color(), ItemOf("Night", Ids::CellFill).color);
}

TEST_F(ThemeBehaviourTest, BehavioursAreToldInTheOrderTheyStarted) {
    std::vector<std::string> log;
    for (const char* name : {"first", "second", "third"}) {
        Follow<Recorder>(Object(name, false), Ids::BackgroundText).log = &log;
    }
    h.Step();
    EXPECT_THAT(log, ElementsAre("first:white", "second:white", "third:white"));
    // Dropping the start-up calls leaves a log that shows the newcomer's own start first and the
    // full round after it.
    log.clear();
    Follow<Recorder>(Object("late", false), Ids::CellFill).log = &log;
    h.Step();
    themes.SetActiveTheme(IndexOf(themes, "Autumn"));
    // "late" appears twice: once when it starts under the default theme, and once as the last in
    // the round for the new theme.
    EXPECT_THAT(log, ElementsAre("late:colour", "first:white", "second:white", "third:white", "late:colour"));
}

TEST_F(ThemeBehaviourTest, WithThemesDisabledNothingRegistersOrApplies) {
    // Must be off before the step, since that is when the behaviour would register.
    themes.themesEnabled = false;
    GameObject& title = Object("Title");
    Follow<ThemeColorBehaviour>(title, Ids::CellFill);
    h.Step();
    themes.SetActiveTheme(IndexOf(themes, "Night"));
    EXPECT_EQ(ImageOf(title).Color(), engine::Color::White());
}

TEST_F(ThemeBehaviourTest, APictureWithoutAMaskChangesAtOnce) {
    GameObject& picture = Object("Picture");
    Follow<ThemeImageBehaviour>(picture, Ids::Background);
    h.Step();
    EXPECT_EQ(ImageOf(picture).GetSprite(), ItemOf("Default", Ids::Background).image);
    themes.SetActiveTheme(IndexOf(themes, "Rain"));
    EXPECT_EQ(ImageOf(picture).GetSprite(), ItemOf("Rain", Ids::Background).image);
    // Without a mask there is no fade, so the manager is not marked busy even for a moment.
    EXPECT_FALSE(themes.bgAniming);
}

class CrossFadeTest : public ThemeBehaviourTest {
  protected:
    // Sets up a background and a separate mask image and lets the default theme settle. The mask
    // is assigned before the step, so the behaviour knows it from its first theme on.
    CrossFadeTest() {
        background = &Object("Background");
        mask = &Object("Mask");
        // Fully transparent, as the mask must be whenever no fade is running.
        ImageOf(*mask).SetColor({1, 1, 1, 0});
        behaviour = &Follow<ThemeImageBehaviour>(*background, Ids::Background);
        behaviour->maskImg = &ImageOf(*mask);
        h.Step();
    }
    const engine::Sprite& Shown() { return ImageOf(*background).GetSprite(); }
    float MaskAlpha() { return ImageOf(*mask).Color().a; }

    GameObject* background = nullptr;
    GameObject* mask = nullptr;
    ThemeImageBehaviour* behaviour = nullptr;
};

TEST_F(CrossFadeTest, TheNewPictureFadesInOverTheOldOneWhileTheManagerReadsBusy) {
    // Before the first frame there is nothing to fade from.
    EXPECT_EQ(Shown(), ItemOf("Default", Ids::Background).image);
    EXPECT_EQ(MaskAlpha(), 0);
    EXPECT_FALSE(themes.bgAniming);

    themes.SetActiveTheme(IndexOf(themes, "Rain"));
    EXPECT_TRUE(themes.bgAniming);
    // While the fade runs the old picture stays on the background and the new one lies on the
    // mask.
    EXPECT_EQ(Shown(), ItemOf("Default", Ids::Background).image);
    EXPECT_EQ(ImageOf(*mask).GetSprite(), ItemOf("Rain", Ids::Background).image);
    // Halfway through: the mask is partly visible at 0.15 s. By 0.35 s the background has taken
    // over the new picture and the mask is transparent again.
    h.StepSeconds(0.15f);
    EXPECT_GT(MaskAlpha(), 0.2f);
    EXPECT_LT(MaskAlpha(), 1);
    EXPECT_TRUE(themes.bgAniming);
    h.StepSeconds(0.2f);
    EXPECT_EQ(Shown(), ItemOf("Rain", Ids::Background).image);
    EXPECT_EQ(MaskAlpha(), 0);
    EXPECT_FALSE(themes.bgAniming);
}

TEST_F(CrossFadeTest, AChangeDuringAFadeEndsOnTheNewestPicture) {
    themes.SetActiveTheme(IndexOf(themes, "Rain"));
    h.StepSeconds(0.15f);
    themes.SetActiveTheme(IndexOf(themes, "Winter"));
    // At this point 0.35 s have passed since the first change, enough for one fade, but only 0.2 s
    // since the second. The flag must follow the newer fade, which is over after another 0.2 s.
    h.StepSeconds(0.2f);
    EXPECT_TRUE(themes.bgAniming) << "the second fade has not ended yet";
    h.StepSeconds(0.2f);
    EXPECT_EQ(Shown(), ItemOf("Winter", Ids::Background).image);
    EXPECT_EQ(MaskAlpha(), 0);
    EXPECT_FALSE(themes.bgAniming);
}

TEST_F(CrossFadeTest, AFadeCutShortByTheObjectsEndLeavesTheManagerFree) {
    themes.SetActiveTheme(IndexOf(themes, "Rain"));
    // The flag belongs to the manager and outlives the object, so a fade that can no longer finish
    // still has to release it.
    h.GetScene().Destroy(background);
    h.StepSeconds(0.5f);
    EXPECT_FALSE(themes.bgAniming);
}

TEST_F(ThemeBehaviourTest, ATemplateIsInstantiatedUnderTheObjectAndReplacedAtEveryChange) {
    // The lookup returns a pointer into the ids vector, so subtracting its start gives the item's
    // position, which is the same in each theme.
    const auto decorations = static_cast<size_t>(themes.GetItemIDById(Ids::Decorations) - themes.ids.data());
    const int snowy = IndexOf(themes, "Winter");
    const int rainy = IndexOf(themes, "Rain");
    // The prefabs build nothing inside, which leaves the name to tell one theme's decoration from
    // the other's. They are put in place before the behaviour starts.
    themes.themes[static_cast<size_t>(snowy)].themeItems[decorations].itemTemplate =
        engine::MakePrefab("Snow", [](GameObject&) {});
    themes.themes[static_cast<size_t>(rainy)].themeItems[decorations].itemTemplate =
        engine::MakePrefab("Rain", [](GameObject&) {});
    GameObject& holder = Object("Decorations", false);
    auto& behaviour = Follow<ThemeTemplateBehaviour>(holder, Ids::Decorations);
    h.Step();
    // The default theme has no decorations.
    EXPECT_EQ(holder.ChildCount(), 0u);
    EXPECT_FALSE(behaviour.instantiatedObj);

    themes.SetActiveTheme(snowy);
    h.Step();
    ASSERT_EQ(holder.ChildCount(), 1u);
    EXPECT_EQ(holder.Children()[0]->Name(), "Snow");
    // The behaviour must keep hold of the very object that hangs under the holder, or it could not
    // remove it at the next change.
    EXPECT_EQ(behaviour.instantiatedObj.Get(), holder.Children()[0].get());

    themes.SetActiveTheme(rainy);
    h.Step();
    // A count of one shows that the old instance went away when the new one came.
    ASSERT_EQ(holder.ChildCount(), 1u);
    EXPECT_EQ(holder.Children()[0]->Name(), "Rain");

    // A theme without a template still removes the previous instance, and the behaviour's
    // reference becomes empty.
    themes.SetActiveTheme(0);
    h.Step();
    EXPECT_EQ(holder.ChildCount(), 0u);
    EXPECT_FALSE(behaviour.instantiatedObj);
}

TEST_F(ThemeBehaviourTest, MisconfiguredBehavioursAreLoggedAndChangeNothing) {
    // Three setups that cannot work: an id nobody lists, a colour behaviour on an image item, and
    // an object with no image for either kind of behaviour.
    GameObject& lost = Object("Lost");
    Follow<ThemeColorBehaviour>(lost, "no-such-id");
    GameObject& mismatched = Object("Mismatched");
    Follow<ThemeColorBehaviour>(mismatched, Ids::Background);
    GameObject& bare = Object("Bare", false);
    Follow<ThemeColorBehaviour>(bare, Ids::CellFill);
    Follow<ThemeImageBehaviour>(bare, Ids::Background);
    h.Step();
    // A change after the failed start gives each behaviour a second chance to alter something by
    // mistake.
    themes.SetActiveTheme(IndexOf(themes, "Night"));

    EXPECT_TRUE(h.Logs().Contains(
        LogLevel::Warning, "[ThemeBehaviour] Could not find theme id \"no-such-id\", gameObject: Lost"));
    EXPECT_TRUE(
        h.Logs().Contains(LogLevel::Error,
                          "[ThemeBehaviour] The theme id \"background-image\" is set to type \"Image\" "
                          "but we were expecting it to be \"Color\""));
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Error,
                                  "[ThemeColorBehaviour] There is no Graphic component attached to this "
                                  "GameObject, gameObject.name: Bare"));
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Error,
                                  "[ThemeImageBehaviour] There is no Image component attached to this "
                                  "GameObject, gameObject.name: Bare"));
    EXPECT_EQ(ImageOf(lost).Color(), engine::Color::White());
    EXPECT_EQ(ImageOf(mismatched).Color(), engine::Color::White());
    // The mismatched id does name a picture, so the sprite is checked as well as the colour.
    EXPECT_EQ(ImageOf(mismatched).GetSprite(), engine::Sprite{});
}

}  // namespace
