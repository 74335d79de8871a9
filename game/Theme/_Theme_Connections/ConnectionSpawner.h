#pragma once

#include <memory>
#include <vector>

#include "engine/core/CanvasGroup.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "game/Theme/ObjectPool.h"
#include "game/Theme/ObjectSpawner.h"

namespace Bramwick {
class UILine;
}

namespace Bramwick::Tilecraft {

// Spawns floating dots and links every two of them that come close with a line whose opacity grows as they
// near each other and fades with either dot. Every dot ever made takes part, idle ones too (they are
// transparent, so their links are as well); lines exist only for pairs closer than the first threshold and
// go back to their pool as soon as the pair separates.
class ConnectionSpawner : public ObjectSpawner {
  public:
    // Configured: below the first distance two dots are linked; at the second the link is at full strength.
    float dotLineThreshold1 = 200;
    float dotLineThreshold2 = 40;
    engine::PrefabPtr uiLineTemplate;

    // State.
    std::unique_ptr<ObjectPool> uiLinePool;

    // The opacity of the link between two dots `distance` apart whose own opacities are given. Not clamped:
    // dots closer than the second threshold give more than 1.
    static float LinkAlpha(float distance, float threshold1, float threshold2, float alpha1, float alpha2);

    // Every dot ever spawned, in creation order.
    size_t SpawnedCount() const { return spawnedObjs.size(); }
    // The line drawn between dots i and j (either order), or null when they are not linked.
    UILine* LineBetween(size_t i, size_t j) const;

  protected:
    void Start() override;
    void SpawnObject() override;
    void LateUpdate() override;

  private:
    struct Dot {
        engine::Handle<engine::RectTransform> rect;
        engine::Handle<engine::CanvasGroup> group;
    };
    // Slot of the pair i < j: pairs are numbered by their later dot, so the table only grows at its end
    // when a dot joins.
    static size_t PairSlot(size_t i, size_t j) { return j * (j - 1) / 2 + i; }
    // Takes a line for the pair when it has none, and sets its ends and opacity.
    void Link(UILine*& line, const Dot& a, const Dot& b);

    std::vector<Dot> spawnedObjs;
    // The line of each pair, by pair slot; null where the pair is not linked. Lines live under the spawner,
    // so they last as long as this table.
    std::vector<UILine*> activeUiLines;
};

}  // namespace Bramwick::Tilecraft
