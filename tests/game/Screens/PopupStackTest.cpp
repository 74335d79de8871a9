/*
 * Checks how popups stack over the screens: which one the back key reaches, what a closed callback
 * is told, how a panel animates in and who gets a press. Tests open popups by id through the popup
 * manager, step frames to let animations run, then close them by key, button or direct call.
 * Closings are gathered in vectors, so a test can check both what was reported and how often.
 */
#include <algorithm>
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "PlainScreensFixture.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Ferlo {
namespace {

// What a closed callback was told.
struct Closing {
    bool cancelled = false;
    // Stays unset when the callback got no data at all, which differs from getting an empty list.
    std::optional<std::vector<std::string>> out;
};

// The callback keeps a reference to `into`, so the vector must outlive the popup's use of it. Each
// item of the data must hold a std::string, or any_cast throws.
Popup::PopupClosed Record(std::vector<Closing>& into) {
    return [&into](bool cancelled, const std::vector<std::any>* outData) {
        Closing c{cancelled, std::nullopt};
        if (outData) {
            c.out.emplace();
            for (const std::any& item : *outData) {
                c.out->push_back(std::any_cast<std::string>(item));
            }
        }
        into.push_back(c);
    };
}

class PopupStackTest : public PlainScreensFixture {
  protected:
    // Keeps the manager's order, in which the popup opened last comes last.
    std::vector<Popup*> Active() const {
        std::vector<Popup*> out;
        for (const auto& p : pops->activePopups) {
            out.push_back(p.Get());
        }
        return out;
    }
};

TEST_F(PopupStackTest, BackKeyClosesTheTopPopupFirstAndNeverMovesTheScreen) {
    Start();
    manager->ShowScreen("pack");
    pops->ShowPop("not_enough_coins");
    pops->ShowPop("RateUs");
    EXPECT_EQ(Active(), (std::vector<Popup*>{notEnoughCoins, rateUs}));
    h.PressBack();
    EXPECT_FALSE(rateUs->IsShowing());
    EXPECT_TRUE(notEnoughCoins->IsShowing());
    EXPECT_EQ(Active(), (std::vector<Popup*>{notEnoughCoins}));
    h.PressBack();
    EXPECT_TRUE(Active().empty());
    EXPECT_EQ(manager->CurrentScreenId(), "pack");
    // With no popup left, the third press finally reaches the screens and leads from the list to
    // the home screen.
    h.PressBack();
    EXPECT_EQ(manager->CurrentScreenId(), "main");
}

TEST_F(PopupStackTest, APopupThatRefusesTheBackKeyStillTakesIt) {
    Start();
    manager->ShowScreen("pack");
    pops->ShowPop("sticky");
    h.PressBack();
    h.PressBack();
    EXPECT_TRUE(sticky->IsShowing());
    EXPECT_EQ(manager->CurrentScreenId(), "pack");
    // The refusal covers the back key only: the manager can still close this popup itself.
    EXPECT_TRUE(pops->CloseActivePop());
}

TEST_F(PopupStackTest, ClosingReportsHowItWasClosed) {
    Start();
    struct Case {
        const char* name;
        std::function<void()> close;
        bool cancelled;
        std::optional<std::vector<std::string>> out;
    };
    // An action closes without cancelling and passes its name as the only item; the back key
    // cancels and passes nothing; a plain hide does neither.
    const Case cases[] = {
        {"action", [this] { notEnoughCoins->HideWithAction("play_next"); }, false,
         std::vector<std::string>{"play_next"}},
        {"back key", [this] { h.PressBack(); }, true, std::nullopt},
        {"plain", [this] { notEnoughCoins->Hide(false); }, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Closing> closings;
        pops->ShowPop("not_enough_coins", {}, Record(closings));
        h.StepSeconds(0.5f);
        c.close();
        // Exactly one report for each way of closing, since a second would mean the callback ran
        // twice.
        ASSERT_EQ(closings.size(), 1u);
        EXPECT_EQ(closings[0].cancelled, c.cancelled);
        EXPECT_EQ(closings[0].out, c.out);
        // The popup leaves the active list at once, while its object is only expected to be
        // switched off after the half second that follows.
        EXPECT_TRUE(Active().empty());
        h.StepSeconds(0.5f);
        EXPECT_FALSE(notEnoughCoins->GetGameObject().ActiveSelf());
    }
}

TEST_F(PopupStackTest, OpeningAgainOnlyReplacesTheCallback) {
    Start();
    std::vector<Closing> first;
    std::vector<Closing> second;
    pops->ShowPop("RateUs", {}, Record(first));
    h.StepSeconds(0.1f);
    // Read early in the opening, so that a show animation started afresh by the second call would
    // be seen as a changed alpha.
    const float alpha = rateUs->CG().Alpha();
    pops->ShowPop("RateUs", {}, Record(second));
    EXPECT_EQ(rateUs->CG().Alpha(), alpha);
    EXPECT_EQ(Active().size(), 1u);
    rateUs->Hide(true);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second.size(), 1u);
    EXPECT_TRUE(Active().empty());
    // Hiding a popup that is already closed must not report again, so the count stays at 1.
    rateUs->Hide(true);
    EXPECT_EQ(second.size(), 1u);
}

TEST_F(PopupStackTest, UnknownIdIsLoggedAndOpensNothing) {
    Start();
    pops->ShowPop("daily_gift");
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error,
                                  "[PopupController] Popup with id daily_gift does not exist"));
    EXPECT_TRUE(Active().empty());
}

TEST_F(PopupStackTest, PanelZoomsInWithAnOvershoot) {
    Start();
    pops->ShowPop("not_enough_coins");
    engine::RectTransform& panel = h.Find("Canvas/Popups/NotEnoughCoinsPopup/Panel").Transform();
    // Checked before any frame runs: the panel starts from nothing.
    EXPECT_EQ(panel.LocalScale().x, 0);
    float largest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        h.Step();
        largest = std::max(largest, panel.LocalScale().x);
    }
    // The peak has to be tracked frame by frame, because the final scale of 1 would look the same
    // without an overshoot.
    EXPECT_GT(largest, 1.01f);
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 1);
    EXPECT_FLOAT_EQ(panel.LocalScale().y, 1);
    EXPECT_FLOAT_EQ(notEnoughCoins->CG().Alpha(), 1);
}

TEST_F(PopupStackTest, AnOpenPopupTakesThePressesMeantForTheScreen) {
    // Placed on the home screen, which is the one showing after Start, so the first tap proves the
    // button works when nothing covers it.
    engine::GameObject& object = h.GetScene().CreateObject("ScreenButton", &Get("main").GetGameObject());
    object.Transform().SetSizeDelta({400, 400});
    object.AddComponent<engine::Image>();
    auto& button = object.AddComponent<engine::Button>();
    int clicks = 0;
    button.OnClick.AddListener([&] { ++clicks; });
    Start();
    h.Tap(object);
    EXPECT_EQ(clicks, 1);
    pops->ShowPop("not_enough_coins");
    h.StepSeconds(0.5f);
    // Aimed at the same button as before, but the popup now lies over it and the count stays at 1.
    h.Tap(object);
    h.Tap(h.Find("Canvas/Popups/NotEnoughCoinsPopup/Panel/OkButton"));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(notEnoughCoins->IsShowing());
    // Gives the popup time to finish hiding, after which the screen's button takes presses again.
    h.StepSeconds(0.5f);
    h.Tap(object);
    EXPECT_EQ(clicks, 2);
}

TEST_F(PopupStackTest, RatingRemembersThePlayerRatedAndOpensTheAddress) {
    std::vector<std::string> opened;
    // Records each address the game asks to open and answers true, as if it had opened.
    h.GetScene().Service<engine::Application>().SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Start();
    pops->ShowPop("RateUs");
    h.StepSeconds(0.5f);
    auto& prefs = h.GetScene().Service<engine::Preferences>();
    // Opening the dialog alone does not count as rating; the flag goes from 0 to 1 only with the
    // tap on the button.
    EXPECT_EQ(prefs.GetInt("hasRate"), 0);
    h.Tap(h.Find("Canvas/Popups/RateUsPopup/Panel/RateButton"));
    EXPECT_EQ(prefs.GetInt("hasRate"), 1);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://rate.example/game"}));
    EXPECT_FALSE(rateUs->IsShowing());
}

TEST_F(PopupStackTest, CloseButtonCancels) {
    Start();
    std::vector<Closing> closings;
    pops->ShowPop("RateUs", {}, Record(closings));
    h.StepSeconds(0.5f);
    h.Tap(h.Find("Canvas/Popups/RateUsPopup/Panel/CloseButton"));
    ASSERT_EQ(closings.size(), 1u);
    // The close button reports the same as the back key: cancelled.
    EXPECT_TRUE(closings[0].cancelled);
}

}  // namespace
}  // namespace Ferlo
