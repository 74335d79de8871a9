/*
 * Tests the base class that gives a component type one shared instance, and the LoadedScene scope
 * it searches in. The instance is registered by the component's creation hook, or found by a
 * search of the loaded scene if Instance is called before that hook has run. A second component is
 * refused with a warning, and destroying the registered one clears the instance. Most tests take
 * scene and scope from the fixture; the last two work without them.
 */
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "game/Utils/LoadedScene.h"
#include "game/Utils/SingleComponent.h"

namespace LetterwheelTest {

// Each class passes itself to the template, so each gets a separate instance. They live in a named
// namespace because the warnings contain the full type name.
class Manager : public Ferlo::SingleComponent<Manager> {};
class OtherManager : public Ferlo::SingleComponent<OtherManager> {};

}  // namespace LetterwheelTest

namespace {

using LetterwheelTest::Manager;
using LetterwheelTest::OtherManager;

constexpr const char* NullWarning =
    "[SingletonComponent] Returning null instance for component of type LetterwheelTest::Manager.";

class SingleComponentTest : public testing::Test {
  protected:
    SingleComponentTest() { engine::Log::SetEchoToStderr(false); }
    ~SingleComponentTest() override { engine::Log::SetEchoToStderr(true); }

    engine::Harness h;
    // Makes the harness's scene the one that Instance searches, for as long as the fixture lives.
    Ferlo::LoadedScene::Scope loaded{h.GetScene()};
};

TEST_F(SingleComponentTest, CreationHookRegistersTheInstance) {
    auto& m = h.GetScene().CreateObject("M").AddComponent<Manager>();
    EXPECT_TRUE(Manager::IsExists());
    EXPECT_EQ(Manager::Instance(), &m);
    EXPECT_FALSE(OtherManager::IsExists()) << "each type has its own instance";
}

TEST_F(SingleComponentTest, FoundBySearchBeforeItsCreationHookAndKeptWithoutWarning) {
    Manager* m = nullptr;
    {
        // The batch delays creation hooks until the block ends, which leaves the search as the
        // only way to find the manager inside it. Placing it on a child shows that the search goes
        // below the root objects.
        engine::Scene::LoadBatch batch(h.GetScene());
        m = &h.GetScene().CreateObject("Root").CreateChild("M").AddComponent<Manager>();
        EXPECT_FALSE(Manager::IsExists()) << "IsExists does not search";
        EXPECT_EQ(Manager::Instance(), m);
        EXPECT_TRUE(Manager::IsExists()) << "the search result is kept";
    }
    EXPECT_EQ(Manager::Instance(), m);
    // The delayed hook meets an instance that is already set, but to the same component, so it
    // must not be reported as a second one.
    EXPECT_FALSE(h.Logs().Contains("[SingletonComponent]"));
}

TEST_F(SingleComponentTest, SearchFindsManagersOnInactiveObjects) {
    engine::GameObject* holder = nullptr;
    Manager* m = nullptr;
    {
        engine::Scene::LoadBatch batch(h.GetScene());
        holder = &h.GetScene().CreateObject("Hidden");
        // Switched off before the manager is added, so the result depends on the search including
        // inactive objects.
        holder->SetActive(false);
        m = &holder->AddComponent<Manager>();
    }
    EXPECT_EQ(Manager::Instance(), m);
}

TEST_F(SingleComponentTest, MissingManagerIsNullWithTheWarning) {
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Warning, NullWarning));
}

// The later component is not removed by this check; it just never becomes the instance.
TEST_F(SingleComponentTest, SecondComponentIsRefusedAndTheFirstStays) {
    auto& first = h.GetScene().CreateObject("A").AddComponent<Manager>();
    h.GetScene().CreateObject("B").AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), &first);
    EXPECT_TRUE(
        h.Logs().Contains(engine::LogLevel::Warning,
                          "[SingletonComponent] Instance already set for type LetterwheelTest::Manager"));
}

TEST_F(SingleComponentTest, DestroyedInstanceIsForgotten) {
    auto& m = h.GetScene().CreateObject("M").AddComponent<Manager>();
    h.GetScene().Destroy(&m.GetGameObject());
    // Destruction takes effect with the frame. After it the stored pointer must be cleared, or
    // Instance would return a dead object.
    h.Step();
    EXPECT_FALSE(Manager::IsExists());
    EXPECT_EQ(Manager::Instance(), nullptr);
}

// No fixture here, so there is no loaded scene to search and the log echo has to be switched off
// and on by hand.
TEST(SingleComponentWithoutScene, NoLoadedSceneMeansNull) {
    engine::Log::SetEchoToStderr(false);
    engine::LogCapture logs;
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_TRUE(logs.Contains(NullWarning));
    engine::Log::SetEchoToStderr(true);
}

// Each scope remembers the scene it replaced and puts it back when it ends, so scopes must close
// in reverse order, as the nested blocks make them do.
TEST(LoadedSceneScope, NestedScopesRestoreThePreviousScene) {
    engine::Scene outer, inner;
    EXPECT_EQ(Ferlo::LoadedScene::Get(), nullptr);
    {
        Ferlo::LoadedScene::Scope a(outer);
        {
            Ferlo::LoadedScene::Scope b(inner);
            EXPECT_EQ(Ferlo::LoadedScene::Get(), &inner);
        }
        EXPECT_EQ(Ferlo::LoadedScene::Get(), &outer);
    }
    EXPECT_EQ(Ferlo::LoadedScene::Get(), nullptr);
}

}  // namespace
