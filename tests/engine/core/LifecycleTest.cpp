/*
 * Checks when a scene calls component hooks and how objects are activated, found, cloned,
 * reparented and destroyed. Most tests attach a Recorder, which writes its tag and the hook's name
 * into a log owned by the test, then drive the scene and compare the log. Hooks may also fire
 * while a component is being added or the scene is shutting down. The log is therefore declared
 * before the scene and cleared wherever earlier entries would get in the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"

using namespace engine;

namespace {

struct Recorder : Component {
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void Note(const char* what) {
        // The log is set only after AddComponent has returned, so a hook that fires inside that
        // call finds null here and notes nothing.
        if (log) {
            log->push_back(tag + ":" + what);
        }
    }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

Recorder& AddRecorder(GameObject& o, std::vector<std::string>& log, std::string tag) {
    auto& r = o.AddComponent<Recorder>();
    r.log = &log;
    r.tag = std::move(tag);
    return r;
}

}  // namespace

TEST(Lifecycle, HooksRunInFrameOrder) {
    std::vector<std::string> log;  // outlives the scene, which still reports while shutting down
    Scene scene;
    {
        // Holds back Awake and OnEnable until the end of this block. By then AddRecorder has set
        // the log, so both calls show up in it.
        Scene::LoadBatch batch(scene);
        auto& o = scene.CreateObject("a");
        AddRecorder(o, log, "a");
        EXPECT_TRUE(log.empty()) << "Awake waits for the batch to close";
    }
    EXPECT_EQ(log, (std::vector<std::string>{"a:awake", "a:enable"}));
    log.clear();
    scene.Frame(0.016f);
    scene.Frame(0.016f);
    // Start comes once, ahead of the first Update; the second frame brings only the two update
    // hooks.
    EXPECT_EQ(log, (std::vector<std::string>{"a:start", "a:update", "a:late", "a:update", "a:late"}));
}

TEST(Lifecycle, InactiveObjectsAwakeOnFirstActivationAndDisableCascades) {
    std::vector<std::string> log;  // outlives the scene, which still reports while shutting down
    Scene scene;
    auto& parent = scene.CreateObject("p");
    auto& child = parent.CreateChild("c");
    parent.SetActive(false);
    // The child is active itself, but its parent is not, so adding the component must not wake it.
    AddRecorder(child, log, "c");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c:awake", "c:enable"}));
    log.clear();
    parent.SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"c:disable"}));
    scene.Frame(0.016f);
    // The one entry is the disable from above; the frame added nothing.
    EXPECT_EQ(log.size(), 1u) << "inactive components get no updates";
}

TEST(Lifecycle, DestroyIsDeferredAndHandlesReadNullAfterwards) {
    std::vector<std::string> log;  // outlives the scene, which still reports while shutting down
    Scene scene;
    auto& o = scene.CreateObject("o");
    auto& child = o.CreateChild("child");
    auto& r = AddRecorder(child, log, "c");
    Handle<GameObject> ho(o);
    Handle<Recorder> hr(r);
    Handle<RectTransform> ht(child.Transform());
    // Gets Start out of the way, so that the log below holds only what follows the destroy
    // request.
    scene.Frame(0.016f);
    log.clear();
    scene.Destroy(&o);
    EXPECT_TRUE(ho) << "still there until the end of the frame";
    EXPECT_TRUE(o.IsDestroyRequested());
    // Step runs the updates and EndFrame carries out the destruction; calling them apart lets the
    // test look in between. An object whose destruction was requested still gets this frame's
    // updates, unlike a single component that is destroyed.
    scene.Step(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"c:update", "c:late"}));
    scene.EndFrame();
    // Destroying the root takes its child along, so the handles to the child's component and
    // transform read null too.
    EXPECT_FALSE(ho);
    EXPECT_FALSE(hr);
    EXPECT_FALSE(ht);
    EXPECT_EQ(log.back(), "c:destroy");
    EXPECT_TRUE(scene.Roots().empty());
}

TEST(Lifecycle, FindObjectOfTypeSearchesInactiveObjectsInTreeOrder) {
    std::vector<std::string> log;  // outlives the scene, which still reports while shutting down
    Scene scene;
    auto& a = scene.CreateObject("a");
    a.SetActive(false);
    auto& r1 = AddRecorder(a.CreateChild("x"), log, "1");
    AddRecorder(scene.CreateObject("b"), log, "2");
    // The first match in tree order wins, although it sits under an inactive object and the second
    // is active.
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), &r1);
    EXPECT_EQ(scene.FindObjectsOfType<Recorder>().size(), 2u);
    EXPECT_EQ(scene.FindObject("a/x"), &r1.GetGameObject());
    // A plain name also finds an object below the roots, without its path.
    EXPECT_EQ(scene.FindObject("x"), &r1.GetGameObject());
}

TEST(Lifecycle, PrefabInstancesAreBuiltBeforeAwakeAndCloneThroughTheirPrefab) {
    std::vector<std::string> log;  // outlives the scene, which still reports while shutting down
    Scene scene;
    auto prefab = MakePrefab("Cell", [&log](GameObject& root) {
        auto& r = AddRecorder(root, log, "cell");
        root.CreateChild("Label");
        // Changed after the component was added: the log shows the new tag only if Awake waits
        // until the whole builder has run.
        r.tag = "configured";
    });
    auto& holder = scene.CreateObject("holder");
    auto& cell = scene.Instantiate(prefab, &holder);
    EXPECT_EQ(log, (std::vector<std::string>{"configured:awake", "configured:enable"}));
    EXPECT_NE(cell.Find("Label"), nullptr);
    cell.Transform().SetAnchoredPosition({12, 34});
    auto& copy = scene.Instantiate(cell, &holder);
    // The position was set on the instance and not in the prefab, so the clone must take over the
    // instance's current state.
    EXPECT_EQ(copy.Transform().AnchoredPosition(), (Vector2{12, 34}));
    EXPECT_NE(copy.Find("Label"), nullptr);
    EXPECT_EQ(holder.ChildCount(), 2u);
}

TEST(Lifecycle, ShutdownQuitsThenDestroysEverything) {
    struct Quitter : Component {
        int* quits = nullptr;
        int* destroys = nullptr;
        void OnApplicationQuit() override { ++*quits; }
        void OnDestroy() override { ++*destroys; }
    };
    // The counters live outside the scene, because the component no longer exists when they are
    // read.
    int quits = 0, destroys = 0;
    {
        Scene scene;
        auto& q = scene.CreateObject("q").AddComponent<Quitter>();
        q.quits = &quits;
        // Leaving this block destroys the scene, which is what sets off the shutdown.
        q.destroys = &destroys;
    }
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(destroys, 1);
}

TEST(Lifecycle, SiblingOrderAndReparenting) {
    Scene scene;
    auto& root = scene.CreateObject("root");
    auto& a = root.CreateChild("a");
    auto& b = root.CreateChild("b");
    auto& c = root.CreateChild("c");
    c.SetAsFirstSibling();
    EXPECT_EQ(root.Child(0), &c);
    // The order is now c, a, b, which puts b at index 2.
    EXPECT_EQ(b.GetSiblingIndex(), 2);
    a.SetParent(&b);
    EXPECT_EQ(root.ChildCount(), 2u);
    EXPECT_EQ(a.Parent(), &b);
    // At this point b is under root and a under b, so putting root under a would close a loop.
    root.SetParent(&a);  // a cycle is refused
    EXPECT_EQ(root.Parent(), nullptr);
}

TEST(Lifecycle, ComponentAwaitingDestructionGetsNoMoreUpdates) {
    std::vector<std::string> log;
    Scene scene;
    auto& r = AddRecorder(scene.CreateObject("o"), log, "r");
    scene.Frame(0.016f);
    log.clear();
    // Destroys the component alone. Its last hooks run in the next frame, with no Update or
    // LateUpdate before them.
    scene.Destroy(&r);
    scene.Frame(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"r:disable", "r:destroy"}))
        << "a removed behaviour must not write its property once more in the frame it was removed in";
}
