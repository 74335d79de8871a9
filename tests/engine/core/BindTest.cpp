/*
 * Checks that a method or field bound to a component works while the component exists and turns
 * into a harmless no-op afterwards. The fixture's scene owns the components, and the tests bind
 * through a pointer, a reference or a Handle, then call the binding before and after the scene has
 * destroyed the object. Results are read from the component while it lives. After that, only
 * return values and counters kept outside the component may be looked at.
 */
#include "engine/core/Bind.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/CallbackList.h"

using namespace engine;

namespace {

// Tap is declared here and not in Target, so binding it to a Target exercises a member pointer of
// a base class.
struct Base : Component {
    std::vector<std::string> calls;
    int taps = 0;
    void Tap() { ++taps; }
};

struct Target : Base {
    std::string name = "target";

    std::string Join(const std::string& word, int times) {
        calls.push_back(word);
        std::string joined;
        for (int i = 0; i < times; ++i) {
            joined += word;
        }
        return joined;
    }
    // Takes its argument over, so only a forwarded (not copied) argument compiles.
    int Consume(std::unique_ptr<int> value) { return *value; }
    void Append(std::vector<int>& out, int value) { out.push_back(value); }
    const std::string& Name() const { return name; }
};

// The count lives outside the component, so a test can still read it after the component has been
// destroyed.
struct Clicker : Component {
    int* clicks = nullptr;
    void Click() { ++*clicks; }
};

// Objects go the way they go in the game: the scene destroys them at the end of the frame.
class BindTest : public testing::Test {
  protected:
    Target& MakeTarget() { return scene.CreateObject("target").AddComponent<Target>(); }
    void Destroy(Component& component) {
        scene.Destroy(&component.GetGameObject());
        // Destroy only files a request; the end of this frame carries it out. Any reference to the
        // component dangles from here on.
        scene.Frame(0.016f);
    }

    Scene scene;
};

TEST_F(BindTest, ForwardsArgumentsAndResultsWhileTheObjectExists) {
    Target& target = MakeTarget();
    // The binding is kept in a variable and takes a pointer here; the calls below also bind from a
    // reference and from a handle.
    auto join = Bind(&target, &Target::Join);
    EXPECT_EQ(join("ab", 3), "ababab");
    EXPECT_EQ(target.calls, (std::vector<std::string>{"ab"}));

    EXPECT_EQ(Bind(target, &Target::Consume)(std::make_unique<int>(7)), 7) << "arguments are forwarded";
    std::vector<int> out;
    Bind(Handle<Target>(target), &Target::Append)(out, 4);
    EXPECT_EQ(out, (std::vector<int>{4})) << "a reference argument reaches the method itself";

    EXPECT_EQ(Bind(target, &Target::Name)(), "target") << "const methods too";
    target.name = "renamed";
    EXPECT_EQ(Bind(target, &Target::name)(), "renamed") << "a field is read when called, not when bound";

    Bind(target, &Base::Tap)();
    Bind(Handle<Base>(target), &Base::Tap)();
    EXPECT_EQ(target.taps, 2) << "a method of a base class, on the derived object or a handle of the base";
}

TEST_F(BindTest, DoesNothingOnceTheObjectIsGoneAndResultsReadAsDefaults) {
    Target& target = MakeTarget();
    auto join = Bind(&target, &Target::Join);
    auto name = Bind(target, &Target::Name);
    auto field = Bind(target, &Target::name);
    auto tap = Bind(target, &Base::Tap);
    // Bindings are made before this line because target may not be used after it.
    Destroy(target);

    EXPECT_EQ(join("ab", 3), "");
    EXPECT_EQ(name(), "") << "a reference result would point into the destroyed object";
    EXPECT_EQ(field(), "");
    tap();  // would touch freed memory if the binding held the pointer
    EXPECT_EQ(Bind(static_cast<Target*>(nullptr), &Target::Join)("x", 1), "") << "bound to nothing";
}

TEST_F(BindTest, ServesAsEventListenerAndStdFunction) {
    Target& target = MakeTarget();
    CallbackList<const std::string&, int> event;
    // Join returns a string that the event has no use for, so a listener with a result must be
    // accepted too.
    event.AddListener(Bind(target, &Target::Join));
    std::function<std::string(const std::string&, int)> function = Bind(target, &Target::Join);

    event.Invoke("a", 1);
    EXPECT_EQ(function("b", 2), "bb");
    // Checked before the destruction, since calls belongs to the target and goes with it.
    EXPECT_EQ(target.calls, (std::vector<std::string>{"a", "b"}));

    Destroy(target);
    event.Invoke("c", 1);
    EXPECT_EQ(function("d", 1), "") << "listeners outlive their target silently";
}

TEST_F(BindTest, ObjectStaysCallableUntilTheSceneHasReallyDestroyedIt) {
    GameObject& object = scene.CreateObject("button");
    int clicks = 0;
    Clicker& clicker = object.AddComponent<Clicker>();
    clicker.clicks = &clicks;
    std::function<void()> click = Bind(clicker, &Clicker::Click);

    click();
    scene.Destroy(&object);
    click();
    EXPECT_EQ(clicks, 2) << "a destroy request leaves the object in place for the rest of the frame";
    scene.Frame(0.016f);
    // The frame has now ended and the component is gone, so this third click must leave the count
    // at 2.
    click();
    EXPECT_EQ(clicks, 2);
}

}  // namespace
