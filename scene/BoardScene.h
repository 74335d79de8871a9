#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

namespace Ferlo {
class Grid;
class WordBoardList;
}  // namespace Ferlo

namespace scene {

// The two boards of the game screen, built inside the board area and configured, not yet initiated (the
// gameplay controller calls Initiate on each).
struct Boards {
    Ferlo::Grid* grid = nullptr;
    Ferlo::WordBoardList* list = nullptr;
};

// A letter cell of `side` x `side` reference units: a translucent rounded square when blank; the filled
// rounded background with a white letter when hinted or found; a gold coin; the "GridCell" reveal (the cell
// pops and flashes) and a burst of sparks.
engine::PrefabPtr BoardCellPrefab(float side);

// Builds "Grid" and "WordBoardList" filling `boardArea`, each with its cell template, and the values the
// boards are played with.
Boards BuildBoards(engine::GameObject& boardArea);

}  // namespace scene
