/*
 * Keeps a table of dots and a parallel table with one line slot per pair. SpawnObject grows both
 * when the pool makes a new dot, and LateUpdate walks every pair each frame, linking the close
 * ones and returning the lines of those that parted. Dots are not removed from the table, so a
 * pair keeps its slot.
 */
#include "game/Theme/_Theme_Connections/ConnectionSpawner.h"

#include <utility>

#include "game/Theme/PoolObject.h"
#include "game/Theme/SpawnObject.h"
#include "game/Theme/UILine.h"
#include "game/Utils/Utils.h"

namespace Bramwick::Tilecraft {

// The thresholds must differ. With 200 and 40, two opaque dots 120 apart give 80 / 160 = 0.5; at
// 200 the link reaches 0 and at 40 it reaches 1.
float ConnectionSpawner::LinkAlpha(float distance, float threshold1, float threshold2, float alpha1,
                                   float alpha2) {
    return (threshold1 - distance) / (threshold1 - threshold2) * alpha1 * alpha2;
}

void ConnectionSpawner::Start() {
    ObjectSpawner::Start();
    uiLinePool =
        std::make_unique<ObjectPool>(uiLineTemplate, 0, RectT(), ObjectPool::PoolBehaviour::Transparency);
}

void ConnectionSpawner::SpawnObject() {
    bool instantiated = false;
    Bramwick::SpawnObject* spawned = spawnObjectPool->GetObject<Bramwick::SpawnObject>(instantiated);
    if (!spawned) {
        return;
    }
    spawned->Spawned();
    // A recycled dot is already in the table, and adding it again would pair it with itself.
    if (instantiated) {
        spawnedObjs.push_back({&spawned->RectT(), &spawned->CG()});
        // Slot (0, n) is the first one past the pairs of n dots, so it is also their count: 4 dots
        // need 6 slots. Existing slots keep their lines.
        activeUiLines.resize(PairSlot(0, spawnedObjs.size()), nullptr);
    }
}

UILine* ConnectionSpawner::LineBetween(size_t i, size_t j) const {
    if (i > j) {
        std::swap(i, j);
    }
    // Equal or unknown indices give null instead of reading outside the table.
    return i < j && j < spawnedObjs.size() ? activeUiLines[PairSlot(i, j)] : nullptr;
}

void ConnectionSpawner::LateUpdate() {
    // Compared with squared distances, which spares a square root for every pair that is too far
    // apart.
    const float reach = dotLineThreshold1 * dotLineThreshold1;
    for (size_t i = 0; i < spawnedObjs.size(); ++i) {
        for (size_t j = i + 1; j < spawnedObjs.size(); ++j) {
            const Dot& a = spawnedObjs[i];
            const Dot& b = spawnedObjs[j];
            if (!a.rect || !b.rect) {
                continue;
            }
            const engine::Vector2 offset = a.rect->AnchoredPosition() - b.rect->AnchoredPosition();
            // A reference into the table, so a line taken in Link or cleared below is recorded for
            // the next frame.
            UILine*& line = activeUiLines[PairSlot(i, j)];
            if (offset.SqrMagnitude() < reach) {
                Link(line, a, b);
            } else if (line) {
                if (PoolObject* poolObject = line->GetComponent<PoolObject>()) {
                    uiLinePool->ReturnObjectToPool(*poolObject);
                }
                // The pool may hand the returned line to another pair, so this slot must forget
                // it.
                line = nullptr;
            }
        }
    }
}

void ConnectionSpawner::Link(UILine*& line, const Dot& a, const Dot& b) {
    if (!line) {
        line = uiLinePool->GetObject<UILine>();
        // The slot stays null when the pool gives no line, and the next frame tries again.
        if (!line) {
            return;
        }
    }
    const engine::Vector2 from = a.rect->AnchoredPosition();
    const engine::Vector2 to = b.rect->AnchoredPosition();
    const float alphaA = a.group ? a.group->Alpha() : 1;
    const float alphaB = b.group ? b.group->Alpha() : 1;
    Ferlo::Utils::SetAlpha(*line, LinkAlpha(engine::Vector2::Distance(from, to), dotLineThreshold1,
                                            dotLineThreshold2, alphaA, alphaB));
    const engine::Vector2 ends[2] = {from, to};
    line->SetLinePoints(ends);
}

}  // namespace Bramwick::Tilecraft
