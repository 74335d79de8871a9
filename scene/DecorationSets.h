#pragma once

#include "engine/core/Prefab.h"

// The backgrounds of the decoration sets, one builder each (DecorationPrefab picks among them).
namespace scene::DecorationSets {

engine::PrefabPtr Autumn();
engine::PrefabPtr Circles();
engine::PrefabPtr Connections();
engine::PrefabPtr Night();
engine::PrefabPtr Phases();
engine::PrefabPtr Rain();
engine::PrefabPtr Underwater();
engine::PrefabPtr Winter();

}  // namespace scene::DecorationSets
