/*
 * Checks how the ad service answers: how long a request takes, which requests fail, and in what
 * order posted callbacks run. Each test adjusts the settings or queues work, steps the harness and
 * then looks at what has arrived.
 */
#include "AdFixture.h"

namespace {

using namespace ads_test;
using testing::ElementsAre;

using AdServiceTest = AdFixture;

TEST_F(AdServiceTest, LoadsAnswerAfterTheLoadDelayAndNeverInTheFrameOfTheRequest) {
    for (float delay : {0.0f, 0.5f}) {
        ads.Settings().loadSeconds = delay;
        bool answered = false;
        ads.RequestAd(UnitId, [&](std::optional<engine::AdError> error) {
            EXPECT_FALSE(error);
            answered = true;
        });
        h.Step();
        // One frame is enough for the zero delay only; the 0.5 s request is answered during the
        // steps that follow.
        EXPECT_EQ(answered, delay == 0) << delay;
        h.StepSeconds(delay);
        EXPECT_TRUE(answered) << delay;
    }
}

TEST_F(AdServiceTest, LoadsFailForNoFillAndForMalformedUnitIds) {
    struct Case {
        const char* unitId;
        float fillRate;
        const char* error;  // null: filled
    };
    const Case cases[] = {
        {UnitId, 1, nullptr},
        {UnitId, 0, "No fill."},
        {"lw-pub-1234", 1, "Invalid ad unit id: lw-pub-1234"},
        {"lw-pub-1234/", 1, "Invalid ad unit id: lw-pub-1234/"},
        {"/5678", 1, "Invalid ad unit id: /5678"},
        {"lw-pub-1234/56x8", 1, "Invalid ad unit id: lw-pub-1234/56x8"},
    };
    for (const Case& c : cases) {
        ads.Settings().fillRate = c.fillRate;
        // The outer optional tells whether the callback ran at all, the inner one whether it
        // brought an error. A single optional could not tell a filled request from one never
        // answered.
        std::optional<std::optional<engine::AdError>> answer;
        ads.RequestAd(c.unitId, [&](std::optional<engine::AdError> error) { answer = error; });
        h.StepSeconds(ads.Settings().loadSeconds + 0.05f);
        ASSERT_TRUE(answer) << c.unitId;
        EXPECT_EQ(answer->has_value(), c.error != nullptr) << c.unitId;
        if (c.error && *answer) {
            EXPECT_EQ((*answer)->message, c.error);
        }
    }
}

TEST_F(AdServiceTest, APartialFillRateIsRepeatableForOneSeed) {
    auto fills = [this] {
        engine::AdSettings settings;
        settings.fillRate = 0.5f;
        settings.loadSeconds = 0;
        settings.seed = 7;
        // Both runs hand over the same seed, so the second has to repeat the first, fill by fill.
        ads.SetSettings(settings);
        std::vector<bool> filled;
        for (int i = 0; i < 200; ++i) {
            ads.RequestAd(UnitId,
                          [&filled](std::optional<engine::AdError> error) { filled.push_back(!error); });
        }
        h.Step();
        return filled;
    };
    const std::vector<bool> first = fills();
    ASSERT_EQ(first.size(), 200u);
    EXPECT_EQ(fills(), first);
    // Half of 200 requests is 100, with a standard deviation of about 7, so bounds 30 away leave
    // ample room for any seed yet catch a fill rate that is ignored, which would give 0 or 200.
    const auto count = std::count(first.begin(), first.end(), true);
    EXPECT_GT(count, 70);
    EXPECT_LT(count, 130);
}

TEST_F(AdServiceTest, CallbacksArriveInTheOrderTheyAreDue) {
    std::vector<std::string> order;
    ads.Post(0.2f, [&] { order.push_back("late"); });
    ads.Post(0, [&] { order.push_back("first"); });
    ads.Post(0, [&] {
        order.push_back("second");
        // Posted with no delay, but from inside a running callback, so it waits for a later frame.
        // It still comes before "late", which is due only at 0.2 s.
        ads.Post(0, [&] { order.push_back("posted while running"); });
    });
    ads.Initialize([&] { order.push_back("initialized"); });
    EXPECT_FALSE(ads.IsInitialized());
    h.Step();
    EXPECT_THAT(order, ElementsAre("first", "second", "initialized"));
    EXPECT_TRUE(ads.IsInitialized());
    h.StepSeconds(0.25f);
    EXPECT_THAT(order, ElementsAre("first", "second", "initialized", "posted while running", "late"));
}

TEST_F(AdServiceTest, AdsKeepRealTimeWhenTheGameIsSlowed) {
    h.GetScene().GetTime().SetTimeScale(0);
    bool answered = false;
    ads.RequestAd(UnitId, [&](std::optional<engine::AdError>) { answered = true; });
    // With the time scale at zero no game time passes, so only real time can bring this answer.
    h.StepSeconds(0.55f);
    EXPECT_TRUE(answered);
}

}  // namespace
