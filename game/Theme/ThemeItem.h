#pragma once

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/fx/Gradient.h"
#include "engine/ui/Sprite.h"

namespace Bramwick {

// What a theme holds for one item id. Only the member matching the id's type means anything.
struct ThemeItem {
    engine::Color color{1, 1, 1, 1};
    engine::Sprite image;
    engine::PrefabPtr itemTemplate;
    engine::Gradient gradient;
};

}  // namespace Bramwick
