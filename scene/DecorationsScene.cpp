/*
 * Maps a decoration set to its builder and calls just that one, so asking for one background does
 * not build the others.
 */
#include "scene/DecorationsScene.h"

#include "scene/DecorationSets.h"

namespace scene {

engine::PrefabPtr DecorationPrefab(DecorationSet set) {
    // There is no default case, so a compiler that checks enum switches can report a set added
    // without a builder here.
    switch (set) {
        case DecorationSet::Autumn:
            return DecorationSets::Autumn();
        case DecorationSet::Circles:
            return DecorationSets::Circles();
        case DecorationSet::Connections:
            return DecorationSets::Connections();
        case DecorationSet::Night:
            return DecorationSets::Night();
        case DecorationSet::Phases:
            return DecorationSets::Phases();
        case DecorationSet::Rain:
            return DecorationSets::Rain();
        case DecorationSet::Underwater:
            return DecorationSets::Underwater();
        case DecorationSet::Winter:
            return DecorationSets::Winter();
    }
    // Reached only by a value outside the enumerators, such as a cast integer; the result is then
    // an empty pointer.
    return nullptr;
}

}  // namespace scene
