#pragma once

#include "engine/core/Prefab.h"

namespace scene {

// The animated backgrounds the themes bring, one per decoration set.
enum class DecorationSet { Autumn, Circles, Connections, Night, Phases, Rain, Underwater, Winter };

// A full-screen animated background for `set`: spawners and decorations stretched over the object it is
// instantiated under, drawn softly enough to play over and never in the way of a tap.
engine::PrefabPtr DecorationPrefab(DecorationSet set);

}  // namespace scene
