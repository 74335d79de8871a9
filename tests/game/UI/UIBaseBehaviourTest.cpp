/*
 * Checks that a UI behaviour's CG uses the object's own CanvasGroup if there is one and otherwise
 * adds one, once, on a live scene object.
 */
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "game/UI/UIBaseBehaviour.h"

namespace {

TEST(UIBaseBehaviour, CanvasGroupIsFoundOrAddedOnceAndKept) {
    engine::Harness h;
    engine::GameObject& withGroup = h.CreateCanvas().CreateChild("WithGroup");
    auto& existing = withGroup.AddComponent<engine::CanvasGroup>();
    auto& found = withGroup.AddComponent<Ferlo::UIBaseBehaviour>();
    EXPECT_EQ(&found.CG(), &existing);

    engine::GameObject& bare = h.GetScene().CreateObject("Bare");
    auto& added = bare.AddComponent<Ferlo::UIBaseBehaviour>();
    engine::CanvasGroup& group = added.CG();
    // A second call must return the group the first one added; the count below confirms that no
    // other was created.
    EXPECT_EQ(&added.CG(), &group);
    EXPECT_EQ(bare.GetComponents<engine::CanvasGroup>().size(), 1u);
    EXPECT_EQ(&added.RectT(), &bare.Transform());
}

}  // namespace
