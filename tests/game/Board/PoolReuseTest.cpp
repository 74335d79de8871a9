/*
 * Checks that scene objects are recycled through pools instead of being created again, and that a
 * recycled cell starts clean. The first fixture drives an ObjectPool directly with a prototype and
 * a holder. The second goes through SetupGrid and ClearData on the boards, then compares how many
 * instances the pools own with how many are in use. Frames are stepped between an action and its
 * check where the outcome depends on destruction or on animations.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/Pool/ObjectPool.h"
#include "game/UI/UIAnimation.h"

namespace Ferlo {
namespace {

using State = GridBlock::State;

// The harness is declared first because the constructor creates every other member in its scene.
// The pointers only refer to those objects. A test's local pool goes away before the fixture, so
// prototype and holder outlive it.
class ObjectPoolTest : public ::testing::Test {
  protected:
    ObjectPoolTest() {
        engine::Log::SetEchoToStderr(false);
        root = &h.GetScene().CreateObject("Root");
        holder = &ObjectPool::CreatePoolContainer(root->Transform(), "pool_container");
        // The prototype carries a UIBaseBehaviour so that the generic GetObject has a component to
        // find on each instance.
        prototype = &ObjectPool::CreateTemplate(
            root->Transform(),
            engine::MakePrefab("item", [](engine::GameObject& o) { o.AddComponent<UIBaseBehaviour>(); }));
    }
    engine::Harness h;
    engine::GameObject* root = nullptr;
    engine::RectTransform* holder = nullptr;
    engine::GameObject* prototype = nullptr;
};

TEST_F(ObjectPoolTest, AnInstanceIsInUseExactlyWhileActiveAndFreeOnesAreTakenInCreationOrder) {
    ObjectPool pool(*prototype, 3, *holder);
    ASSERT_EQ(pool.InstantiatedObjects().size(), 3u);
    EXPECT_EQ(pool.CountInUse(), 0);
    for (const auto& o : pool.InstantiatedObjects()) {
        EXPECT_FALSE(o->ActiveSelf());
        EXPECT_EQ(o->Parent(), &holder->GetGameObject());
    }
    engine::GameObject& place = h.GetScene().CreateObject("Place", root);
    engine::GameObject* a = pool.GetObject(place.Transform());
    engine::GameObject* b = pool.GetObject();
    EXPECT_EQ(a, pool.InstantiatedObjects()[0].Get());
    EXPECT_EQ(b, pool.InstantiatedObjects()[1].Get());
    EXPECT_EQ(a->Parent(), &place);
    EXPECT_EQ(pool.CountInUse(), 2);

    // Now the first and third instances are free while the second is still out. Getting the first
    // one back shows that creation order decides, not which instance has been idle longest.
    pool.ReturnObjectToPool(*a);
    EXPECT_EQ(a->Parent(), &holder->GetGameObject());
    EXPECT_EQ(pool.GetObject(), a) << "the first free one in creation order";

    // Running dry makes one more; the generic form hands out the component.
    pool.GetObject();
    // The discarded call above took the third and last instance, so this request finds none free
    // and the total grows from 3 to 4.
    EXPECT_NE(pool.GetObject<UIBaseBehaviour>(), nullptr);
    EXPECT_EQ(pool.InstantiatedObjects().size(), 4u);
    EXPECT_EQ(pool.CountInUse(), 4);

    pool.ReturnAllObjectsToPool();
    EXPECT_EQ(pool.CountInUse(), 0);
    EXPECT_EQ(holder->GetGameObject().ChildCount(), 4u);
    // The pool forgets its instances at once, but the holder's children are counted only after a
    // frame has been stepped.
    pool.DestroyAllObjects();
    EXPECT_TRUE(pool.InstantiatedObjects().empty());
    h.Step();
    EXPECT_EQ(holder->GetGameObject().ChildCount(), 0u);
}

TEST_F(ObjectPoolTest, AnInstanceKeepsItsLocalPlacementWhenMoved) {
    // The position is set before the pool is built, so the instance is made with it. Under a
    // parent at (300, 200) it must still read (7, 9); a move that preserved the world position
    // would change that number.
    prototype->Transform().SetAnchoredPosition({7, 9});
    ObjectPool pool(*prototype, 1, *holder);
    engine::GameObject& place = h.GetScene().CreateObject("Place", root);
    place.Transform().SetAnchoredPosition({300, 200});
    engine::GameObject* taken = pool.GetObject(place.Transform());
    EXPECT_EQ(taken->Transform().AnchoredPosition(), (engine::Vector2{7, 9}));
}

class BoardPoolTest : public BoardFixture {
  protected:
    // Fills 7 squares of a 3 by 5 board: three words of three letters, less the T that CAT shares
    // with TOP and the P that TOP shares with PEN. The optional coins go to CAT alone.
    std::vector<PlacedWord> Crossword(std::vector<int> coins = {}) {
        return {{"CAT", false, 0, 0, coins}, {"TOP", true, 0, 2}, {"PEN", false, 2, 2}};
    }
};

TEST_F(BoardPoolTest, PoolsStartWithNineAndGrowOnlyToTheLargestBoard) {
    EXPECT_EQ(grid->cellPlacementPool->InstantiatedObjects().size(), 9u);
    EXPECT_EQ(grid->wordBoardCellPool->InstantiatedObjects().size(), 9u);
    grid->SetupGrid(GridLevel(3, 5, Crossword()));
    // Every square needs a placement, 3 * 5 = 15, so that pool grows. Only the 7 lettered squares
    // need a cell, which the initial 9 cover.
    EXPECT_EQ(grid->cellPlacementPool->InstantiatedObjects().size(), 15u);
    EXPECT_EQ(grid->wordBoardCellPool->InstantiatedObjects().size(), 9u);
    grid->SetupGrid(GridLevel(1, 3, {{"CAT", false, 0, 0}}, 2));
    EXPECT_EQ(grid->cellPlacementPool->InstantiatedObjects().size(), 15u) << "pools never shrink";
    EXPECT_EQ(grid->cellPlacementPool->CountInUse(), 3);
    EXPECT_EQ(grid->wordBoardCellPool->CountInUse(), 3);
}

TEST_F(BoardPoolTest, ALevelOfTheSameSizeCreatesNoSceneObjects) {
    grid->SetupGrid(GridLevel(3, 5, Crossword()));
    h.Step();
    const int before = CountObjects();
    grid->SetupGrid(GridLevel(3, 5, {{"DOG", true, 0, 0}, {"GUM", false, 2, 0}, {"MAP", true, 0, 2}}, 2));
    // Both counts are taken after a frame, so they compare the scene at the same point of a level
    // change.
    h.Step();
    EXPECT_EQ(CountObjects(), before);
    list->SetupGrid(ListLevel({"ONE", "TWO", "SIX"}, {}, 3));
    // The grid is emptied before the list's baseline is counted, so the difference can come only
    // from the list.
    grid->ClearData();
    h.Step();
    const int listBefore = CountObjects();
    list->SetupGrid(ListLevel({"RED", "TAN", "BOX"}, {}, 4));
    h.Step();
    EXPECT_EQ(CountObjects(), listBefore);
}

TEST_F(BoardPoolTest, AReusedCellKeepsNothingOfItsLastSquare) {
    SetLastCompletedLevel(0);
    CurrentLevel& first = GridLevel(3, 5, Crossword({0}));
    grid->SetupGrid(first);
    h.Step();
    // Leave every kind of trace on the cells: found, a coin, a running fade, a pop, a shake, a scaled letter.
    for (const auto& row : grid->wordBoardCells) {
        for (GridBlock* cell : row) {
            // Squares without a letter hold null, 8 of the 15 on this board.
            if (cell) {
                grid->ShowLetterAfterFly(*cell, State::Found, true, 0);
                grid->ScalesLetterText(*cell, 0);
            }
        }
    }
    grid->ShakesWord(Word(first, "CAT"));
    // Two frames get the effects going without waiting them out, so the next SetupGrid has to deal
    // with cells in mid-animation.
    h.Step(2);

    // AT runs across row 1 and IT down column 1, sharing the T at [1][1]. That makes three cells,
    // and [0][0] has none.
    CurrentLevel& second = GridLevel(2, 2, {{"AT", false, 1, 0}, {"IT", true, 0, 1}}, 2);
    grid->SetupGrid(second);
    h.Step(3);
    const float side = grid->gridCellSize;
    for (GridBlock* cell :
         {grid->wordBoardCells[1][0], grid->wordBoardCells[1][1], grid->wordBoardCells[0][1]}) {
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->CurrentState, State::Blank);
        EXPECT_FALSE(cell->HasCoin);
        EXPECT_FALSE(cell->coinObj->ActiveSelf());
        EXPECT_FALSE(cell->bgImg->GetGameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(cell->text->Color().a, 0);
        EXPECT_EQ(cell->text->Transform().LocalScale(), (engine::Vector3{1, 1, 1}));
        EXPECT_EQ(cell->RectT().AnchoredPosition(), (engine::Vector2{0, 0}));
        // The size on the board is width times scale, so the product is compared; either factor
        // may carry the fit to the new square size.
        EXPECT_NEAR(cell->RectT().Width() * cell->RectT().LocalScale().x, side, 0.01f);
        // Animations are components on the object they change. One left on the cell, its
        // background or its letter could go on writing old values into the new level.
        EXPECT_TRUE(cell->GetGameObject().GetComponents<UIAnimation>().empty());
        EXPECT_TRUE(cell->bgImg->GetGameObject().GetComponents<UIAnimation>().empty());
        EXPECT_TRUE(cell->text->GetGameObject().GetComponents<UIAnimation>().empty());
        EXPECT_EQ(cell->ps->ParticleCount(), 0);
        EXPECT_FALSE(cell->animator->GetGameObject().Find("Flash")->ActiveSelf());
    }
    // A blank cell already holds its new letter; only the zero alpha checked above hides it.
    EXPECT_EQ(grid->wordBoardCells[1][1]->text->GetText(), "T");
    EXPECT_EQ(grid->wordBoardCells[0][1]->text->GetText(), "I");
}

TEST_F(BoardPoolTest, ClearingGivesEverythingBackAndForgetsTheLevel) {
    grid->SetupGrid(GridLevel(3, 5, Crossword()));
    list->SetupGrid(ListLevel({"ONE", "TWO", "SIX", "TEN", "FOUR", "FIVE", "NINE"}, {}, 2));
    grid->ClearData();
    list->ClearData();
    EXPECT_TRUE(grid->cellPlacements.empty());
    EXPECT_TRUE(grid->wordBoardCells.empty());
    EXPECT_TRUE(list->wordBoardCells.empty());
    // Taking the address of each dereferenced pool gives plain pointers, so one loop can cover the
    // two grid pools and the four list pools.
    for (ObjectPool* pool :
         {&*grid->cellPlacementPool, &*grid->wordBoardCellPool, &*list->wordBoardCellPool,
          &*list->columnContainerPool, &*list->rowContainerPool, &*list->cellContainerPool}) {
        EXPECT_EQ(pool->CountInUse(), 0);
    }
    // Being inactive is not enough: returned objects must also have left the board containers.
    EXPECT_EQ(grid->boardContainer->ChildCount(), 0u);
    EXPECT_EQ(list->boardContainer->GetGameObject().ChildCount(), 0u);
}

}  // namespace
}  // namespace Ferlo
