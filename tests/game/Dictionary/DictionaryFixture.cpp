/*
 * Drives the dictionary popup in the running game scene. A test starts a level with Play(),
 * records its words with MarkAllFound() and taps the button, or goes straight to the popup with
 * Open(). The managers are reached through their Instance() calls, so the scene has to be started
 * first.
 */
#include "DictionaryFixture.h"

#include <chrono>
#include <thread>

#include "engine/ui/Button.h"
#include "game/Entity/CategoryData.h"
#include "game/Entity/LevelInfo.h"
#include "game/Entity/PackData.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Popup/PopsManager.h"
#include "game/Popup/PopupIds.h"
#include "game/UI/ScreenIds.h"
#include "game/UI/ScreensManager.h"
#include "scene/ScreensScene.h"

namespace Ferlo {

DictionaryPop& DictionaryFixture::Pop() const {
    return dynamic_cast<DictionaryPop&>(*PopsManager::Instance()->GetPopById(PopupIds::Dictionary));
}

void DictionaryFixture::Open(const std::vector<std::any>& inData) {
    PopsManager::Instance()->ShowPop(PopupIds::Dictionary, inData);
}

void DictionaryFixture::Close() {
    Pop().Hide(true);
    h->StepSeconds(0.5f);
}

CurrentLevel DictionaryFixture::Play(int levelNumber) {
    EXPECT_TRUE(Controller().BeginLevel(levelNumber)) << levelNumber;
    ScreensManager::Instance()->ShowScreen(ScreenIds::Game);
    h->StepSeconds(0.6f);
    return *Controller().CurrentActiveLevel;
}

// Numbers run from 1 across all packs and chapters, the numbering Play() takes. Without a match
// the test is marked failed and carries on with level 1.
int DictionaryFixture::LevelWithWords(std::size_t words) {
    int number = 0;
    for (PackData& pack : Controller().PackInfos()) {
        for (CategoryData& chapter : pack.categoryDatas) {
            for (LevelInfo& level : chapter.LevelDatas) {
                ++number;
                if (level.Words().size() == words) {
                    return number;
                }
            }
        }
    }
    ADD_FAILURE() << "no level with " << words << " words";
    return 1;
}

// Writes through the level's pointer, so a copy returned by Play() serves as well. It appends: a
// second call would list each word twice.
void DictionaryFixture::MarkAllFound(const CurrentLevel& level) {
    for (const WordInfo& word : level.levelData->Words()) {
        level.levelSaveData->foundWords.push_back(word.Word);
    }
}

void DictionaryFixture::TapDictionaryButton() {
    ASSERT_TRUE(Parts().noteButton->GetGameObject().ActiveInHierarchy());
    h->Tap(Parts().noteButton->GetGameObject());
}

// StepUntil() calls this once a frame, so its 500 frames per second of timeout take at least that
// second.
void DictionaryFixture::PauseForReplies() const {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

}  // namespace Ferlo
