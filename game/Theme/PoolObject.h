#pragma once

#include "engine/core/CanvasGroup.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Bramwick {

class ObjectPool;

// Marks an instance made by a pool: which pool it belongs to and whether it is idle there.
class PoolObject : public engine::Component {
  public:
    bool isInPool = false;
    engine::Handle<ObjectPool> pool;
    // The group that hides the instance while it is idle, for pools that hide by transparency.
    engine::Handle<engine::CanvasGroup> canvasGroup;
};

}  // namespace Bramwick
