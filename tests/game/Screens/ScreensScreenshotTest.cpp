#include <any>
#include <vector>

#include "GameScreensFixture.h"
#include "engine/ui/Button.h"
#include "game/Entity/CurrentLevel.h"
#include "game/Popup/PopsManager.h"
#include "game/UI/GameUIController.h"
#include "game/UI/ScreensManager.h"
#include "scene/ScreensScene.h"

namespace Ferlo {
namespace {

// The screens a player sees around the puzzle, rendered for a look.
class ScreensScreenshotTest : public GameScreensFixture {};

TEST_F(ScreensScreenshotTest, HomePackListLevelList) {
    Start();
    CompleteLevelsUpTo(30);
    h->StepSeconds(0.5f);
    Screenshot("home");
    h->Tap(Parts().levelsButton->GetGameObject());
    h->StepSeconds(1.0f);
    Screenshot("pack_list");
    // The fourth chapter holds levels 26 to 40: some done, the next one marked, the rest locked.
    h->Tap(*GameUIController::Instance()->categoryItemUIPool->InstantiatedObjects()[3]);
    h->StepSeconds(1.0f);
    Screenshot("level_list");
}

TEST_F(ScreensScreenshotTest, LevelCompleteMidAnimationAndNotEnoughCoins) {
    Start();
    ASSERT_TRUE(Controller().BeginLevel(3));
    ScreensManager::Instance()->ShowScreen("game");
    h->StepSeconds(0.6f);
    PopsManager::Instance()->ShowPop("not_enough_coins");
    h->StepSeconds(0.6f);
    Screenshot("not_enough_coins");
    PopsManager::Instance()->CloseActivePop();
    h->StepSeconds(0.6f);
    PopsManager::Instance()->ShowPop("RateUs");
    h->StepSeconds(0.6f);
    Screenshot("rate_us");
    PopsManager::Instance()->CloseActivePop();
    h->StepSeconds(0.6f);

    CurrentLevel level = *Controller().CurrentActiveLevel;
    const int coins = Controller().Coins;
    PopsManager::Instance()->ShowPop("level_complete",
                                     {level, false, 40, 12, 0, coins, coins, 3, coins, coins + 30, false});
    h->StepSeconds(1.0f);
    Screenshot("level_complete_mid");
}

}  // namespace
}  // namespace Ferlo
