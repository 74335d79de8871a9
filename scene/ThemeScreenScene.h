#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

namespace Bramwick {
class ThemeScreen;
}

namespace scene {

// The theme list: a heading in the top bar's band and the themes as cards in two columns, scrolling below
// the top bar, in a full-screen object under `screens`.
Bramwick::ThemeScreen& BuildThemeScreen(engine::GameObject& screens);

// One theme: its picture and name on a light card, a gold border while it is the active theme, and a lock
// with the price over the picture while it must be bought.
engine::PrefabPtr ThemeListItemPrefab();

}  // namespace scene
