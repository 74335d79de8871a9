// What the player is told when progress or settings cannot be saved: a notice on the banner above every
// screen, once, on whatever screen the player is.
#include <filesystem>
#include <fstream>
#include <string>

#include "GameSceneFixture.h"
#include "engine/testing/TempDirectory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/InfoBanner.h"
#include "game/UI/ScreensManager.h"
#include "scene/StorageNotice.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using scene::StorageNotice;

class SaveNoticeTest : public GameSceneFixture {
  protected:
    Ferlo::InfoBanner& Banner() { return h->Find<Ferlo::InfoBanner>("NoticeBanner"); }
    // The notice on the banner now, or empty when the banner is away.
    std::string Notice() {
        Ferlo::InfoBanner& banner = Banner();
        return banner.GetGameObject().ActiveInHierarchy() && banner.info ? banner.info->GetText() : "";
    }
    void Play() {
        h->Tap(game->ScreenParts().playButton->GetGameObject());
        h->StepSeconds(0.5f);
    }

    engine::TempDirectory data{"lw-notice-data"};
};

TEST_F(SaveNoticeTest, AnUnreadableSaveIsToldOnceWhereThePlayerIs) {
    fs::create_directory(data / "save.json");
    Start(data.Path());
    h->StepSeconds(0.3f);
    ASSERT_EQ(Ferlo::ScreensManager::Instance()->CurrentScreenId(), "main");
    EXPECT_EQ(Notice(), StorageNotice::ProgressUnreadable) << "told on the home screen, at once";
    h->StepSeconds(2);
    EXPECT_EQ(Notice(), "") << "it goes away by itself";
    Play();
    h->StepSeconds(0.5f);
    EXPECT_EQ(Notice(), "") << "told once";
}

TEST_F(SaveNoticeTest, AFailedWriteIsToldOnceUntilWritingWorksAgain) {
    Start(data.Path());
    Play();
    // A directory where the new save is put together: the next write fails.
    fs::create_directory(data / "save.json.tmp");
    Ferlo::GamePlayController::Instance()->GiveActualCoins(10, false);
    h->Step();
    EXPECT_EQ(Notice(), StorageNotice::ProgressUnwritable);
    h->StepSeconds(2);
    Ferlo::GamePlayController::Instance()->GiveActualCoins(10, false);
    h->StepSeconds(1.5f);
    EXPECT_EQ(Notice(), "") << "the same failure is not told again";
    fs::remove(data / "save.json.tmp");
    Ferlo::GamePlayController::Instance()->GiveActualCoins(10, false);
    EXPECT_TRUE(fs::is_regular_file(data / "save.json")) << "the next save point wrote it";
    fs::create_directory(data / "save.json.tmp");
    Ferlo::GamePlayController::Instance()->GiveActualCoins(10, false);
    h->StepSeconds(1.1f);
    EXPECT_EQ(Notice(), StorageNotice::ProgressUnwritable) << "failing again after it worked is news";
}

TEST_F(SaveNoticeTest, UnreadableSettingsAreTold) {
    fs::create_directory(data / "preferences.json");
    Start(data.Path());
    Play();
    EXPECT_EQ(Notice(), StorageNotice::SettingsUnreadable);
    EXPECT_TRUE(fs::is_directory(data / "preferences.json"));
}

}  // namespace
}  // namespace e2e
