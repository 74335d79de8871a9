#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

namespace engine {
class RectTransform;
}

namespace scene {

// A scrolling list screen below the top bar: what it scrolls is `content`, anchored to the top and as tall
// as what it holds.
struct SelectionList {
    engine::GameObject* root = nullptr;
    engine::RectTransform* content = nullptr;
};

// A full-screen object called `name` under `screens` whose list scrolls below the top bar.
SelectionList ScrollingListScreen(engine::GameObject& screens, const char* name);
// The pack list: each pack's title over its chapter rows.
SelectionList BuildPackScreen(engine::GameObject& screens);
// The level list of one chapter: tiles in three columns.
SelectionList BuildLevelScreen(engine::GameObject& screens);

// A pack: its title over the column of its chapter rows.
engine::PrefabPtr PackRowPrefab();
// A chapter: a light row with the pack's colour, its title and level range, and a locked, completed or
// playable mark.
engine::PrefabPtr ChapterRowPrefab();
// A level: its number and letters on a light tile, a lock while out of reach, and a gentle pulse while it is
// the next level to play.
engine::PrefabPtr LevelTilePrefab();

}  // namespace scene
