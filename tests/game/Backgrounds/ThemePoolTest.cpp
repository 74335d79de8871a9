/*
 * Pins down the contract of the object pool in both of its ways of hiding idle instances, by
 * deactivation and by transparency. The parameterised tests run the same takes and returns against
 * each way, comparing the pool with the test's own record of what is in use and what was ever
 * made. The plain tests cover what belongs to one way only, and the edges: an inactive template,
 * objects without a living pool, and the container for idle objects. An instance finds its way
 * back through its PoolObject component, so returning needs no reference to the pool.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "BackgroundFixture.h"
#include "engine/core/CanvasGroup.h"
#include "game/Theme/ObjectPool.h"
#include "game/Theme/PoolObject.h"

namespace backgrounds_test {
namespace {

using Bramwick::ObjectPool;
using Bramwick::PoolObject;
using Behaviour = ObjectPool::PoolBehaviour;

class ThemePoolTest : public BackgroundFixture, public testing::WithParamInterface<Behaviour> {
  protected:
    // The pool gets the holder as its default parent, and its behaviour from the parameter of the
    // running test.
    std::unique_ptr<ObjectPool> Pool(int initialSize) {
        return std::make_unique<ObjectPool>(Item<Placed>(), initialSize, holder.Transform(), GetParam());
    }
    // The component is dereferenced unchecked, so pass only objects that carry a PoolObject.
    static bool Idle(const engine::GameObject& o) { return o.GetComponent<PoolObject>()->isInPool; }
    // Idle instances are hidden the pool's way: inactive, or active but transparent and deaf to the pointer.
    static bool Hidden(const engine::GameObject& o) {
        // Inactive is enough by itself. An active object needs a canvas group with all three
        // settings off; one without a group counts as visible.
        if (!o.ActiveSelf()) {
            return true;
        }
        const engine::CanvasGroup* group = o.GetComponent<engine::CanvasGroup>();
        return group && group->Alpha() == 0 && !group->Interactable() && !group->BlocksRaycasts();
    }

    // The canvas belongs to the base class, which is constructed first, so it can already be used
    // in this initialiser.
    engine::GameObject& holder = canvas.CreateChild("Holder");
};

TEST_P(ThemePoolTest, NeverHandsOutAnInstanceInUseAndGrowsOnlyWhenAllAreTaken) {
    auto pool = Pool(2);
    ASSERT_EQ(pool->PoolObjects().size(), 2u);
    for (const auto& o : pool->PoolObjects()) {
        EXPECT_TRUE(Idle(*o));
        EXPECT_TRUE(Hidden(*o));
        EXPECT_EQ(o->Parent(), &holder);
    }
    // A long run of takes and returns in a fixed but irregular order.
    std::vector<engine::GameObject*> inUse;
    // Seeded with the two instances made up front, so that handing one of them out does not count
    // as a new one.
    std::set<engine::GameObject*> everMade{pool->PoolObjects()[0].Get(), pool->PoolObjects()[1].Get()};
    for (int step = 0; step < 200; ++step) {
        // Each round of seven steps takes four and returns three, so one more stays out every
        // round. The 200 steps are 28 rounds and four more takes, which ends with 32 in use. The
        // check for an empty list also keeps the modulo below from dividing by zero.
        if (step % 7 < 4 || inUse.empty()) {
            bool instantiated = false;
            engine::GameObject* taken = pool->GetObject(instantiated);
            ASSERT_NE(taken, nullptr);
            EXPECT_EQ(std::count(inUse.begin(), inUse.end(), taken), 0)
                << "handed out twice at step " << step;
            EXPECT_EQ(instantiated, everMade.count(taken) == 0) << "a new instance only when none was idle";
            EXPECT_FALSE(Idle(*taken));
            EXPECT_FALSE(Hidden(*taken));
            inUse.push_back(taken);
            everMade.insert(taken);
        } else {
            // The step number picks a varying position: step 4 with four out returns index 0, step
            // 5 with three out returns index 2.
            engine::GameObject* back = inUse[size_t(step) % inUse.size()];
            std::erase(inUse, back);
            ObjectPool::ReturnObjectToPool(*back);
            EXPECT_TRUE(Idle(*back));
            EXPECT_TRUE(Hidden(*back));
        }
        EXPECT_EQ(pool->CountInUse(), int(inUse.size()));
    }
    // Equal sizes mean that every instance the pool made was reported when it was handed out, and
    // that none was dropped.
    EXPECT_EQ(pool->PoolObjects().size(), everMade.size());
}

TEST_P(ThemePoolTest, TakesTheFirstIdleInstanceInCreationOrderAndParksReturnsUnderItsParent) {
    // Starting empty forces each of the next three takes to create an instance, which fixes the
    // creation order as a, b, c.
    auto pool = Pool(0);
    engine::GameObject& place = canvas.CreateChild("Place");
    engine::GameObject* a = pool->GetObject(place.Transform());
    engine::GameObject* b = pool->GetObject();
    engine::GameObject* c = pool->GetObject();
    EXPECT_EQ(a->Parent(), &place);
    EXPECT_EQ(b->Parent(), &holder);
    pool->ReturnObjectToPool(*c->GetComponent<PoolObject>());
    pool->ReturnObjectToPool(*a->GetComponent<PoolObject>());
    EXPECT_EQ(a->Parent(), &holder);
    EXPECT_EQ(pool->GetObject(), a) << "first in creation order, not last returned";
    // With a and b in use again, c is the only idle instance. The typed overload returns the
    // component instead of the object.
    EXPECT_EQ(pool->GetObject<Placed>(), c->GetComponent<Placed>());

    pool->ReturnAllObjectsToPool();
    EXPECT_EQ(pool->CountInUse(), 0);
    h.Step();
    EXPECT_EQ(holder.ChildCount(), 3u) << "the pool never destroys an instance";
}

// Runs each TEST_P once per behaviour. The names become part of the test names, so they must be
// unique and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Behaviours, ThemePoolTest,
                         testing::Values(Behaviour::Activation, Behaviour::Transparency),
                         [](const testing::TestParamInfo<Behaviour>& info) {
                             return info.param == Behaviour::Activation ? "Activation" : "Transparency";
                         });

TEST_F(BackgroundFixture, ATransparentPoolKeepsIdleInstancesActiveUsingTheirOwnCanvasGroup) {
    engine::GameObject& holder = canvas.CreateChild("Holder");
    // The template's own alpha of 0.5 differs from both values the pool sets, 0 for idle and 1 for
    // taken, so a value left untouched would show.
    auto withGroup = engine::MakePrefab(
        "Grouped", [](engine::GameObject& root) { root.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f); });
    ObjectPool pool(withGroup, 1, holder.Transform(), Behaviour::Transparency);
    engine::GameObject& idle = *pool.PoolObjects()[0];
    EXPECT_TRUE(idle.ActiveSelf());
    // A second group would leave two alphas on one object, so the pool has to adopt the one that
    // came with the template.
    EXPECT_EQ(idle.GetComponents<engine::CanvasGroup>().size(), 1u);
    EXPECT_EQ(idle.GetComponent<PoolObject>()->canvasGroup.Get(), idle.GetComponent<engine::CanvasGroup>());
    EXPECT_EQ(pool.GetObject()->GetComponent<engine::CanvasGroup>()->Alpha(), 1);
}

TEST_F(BackgroundFixture, InstancesOfAnInactiveTemplateObjectAreActiveInATransparentPool) {
    engine::GameObject& holder = canvas.CreateChild("Holder");
    engine::GameObject& original = h.GetScene().Instantiate(Item<Placed>(), &canvas);
    // The template here is a live scene object, not a prefab. A transparent pool hides by alpha
    // alone, so an instance left inactive would stay invisible after being taken.
    original.SetActive(false);
    ObjectPool pool(original, 1, holder.Transform(), Behaviour::Transparency);
    EXPECT_TRUE(pool.PoolObjects()[0]->ActiveSelf());
    engine::GameObject* taken = pool.GetObject();
    EXPECT_TRUE(taken->ActiveInHierarchy());
    EXPECT_EQ(taken->GetComponent<engine::CanvasGroup>()->Alpha(), 1);
}

TEST_F(BackgroundFixture, ReturningAnObjectOfNoPoolOrOfAPoolThatIsGoneIsLoggedAndChangesNothing) {
    engine::GameObject& holder = canvas.CreateChild("Holder");
    engine::GameObject& stray = canvas.CreateChild("Stray");
    ObjectPool::ReturnObjectToPool(stray);
    EXPECT_TRUE(
        h.Logs().Contains("[ObjectPool] ReturnToPool: The gameObject Stray does not belong to any pool."));
    EXPECT_EQ(stray.Parent(), &canvas);

    engine::GameObject* orphan = nullptr;
    engine::GameObject& place = canvas.CreateChild("Place");
    {
        ObjectPool pool(Item<Placed>(), 0, holder.Transform(), Behaviour::Activation);
        // Taken to a parent other than the holder, so that a wrongly completed return would show
        // as a change of parent.
        orphan = pool.GetObject(place.Transform());
    }
    // The pool has been destroyed but its instance lives on in the scene, still carrying its
    // PoolObject.
    ObjectPool::ReturnObjectToPool(*orphan);
    EXPECT_TRUE(h.Logs().Contains("poolObject.pool是空：  Item"));
    EXPECT_EQ(orphan->Parent(), &place);
    // A completed return to an activation pool would have deactivated the object.
    EXPECT_TRUE(orphan->ActiveSelf());
}

TEST_F(BackgroundFixture, APoolContainerStartsInactive) {
    engine::RectTransform& container = ObjectPool::CreatePoolContainer(canvas.Transform(), "Idle");
    EXPECT_EQ(container.GetGameObject().Name(), "Idle");
    EXPECT_EQ(container.GetGameObject().Parent(), &canvas);
    // Whatever is parked under an inactive container is inactive in the hierarchy, whatever its
    // own flag says.
    EXPECT_FALSE(container.GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace backgrounds_test
