#include <gtest/gtest.h>

#include "scene/AutoplayPlan.h"

namespace scene {
namespace {

TEST(AutoplayPlanTest, LetterPathUsesEachWheelLetterOnce) {
    struct Case {
        const char* letters;
        const char* word;
        std::vector<int> path;
    };
    const Case cases[] = {
        {"WON", "NOW", {2, 1, 0}},
        {"WON", "own", {1, 0, 2}},        // case does not matter
        {"TOOTH", "TOOT", {0, 1, 2, 3}},  // repeated letters take the next unused one
        {"TOOTH", "HOT", {4, 1, 0}},
        {"WON", "NOON", {}},  // only one O on the wheel
        {"WON", "WIN", {}},
        {"WON", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.letters) + " / " + c.word);
        EXPECT_EQ(AutoplayPlan::LetterPath(c.letters, c.word), c.path);
    }
}

TEST(AutoplayPlanTest, ExtraWordIsTheLongestFreshSpellableWord) {
    const Ferlo::WordSet valid = {"no", "on", "now", "own", "won", "town", "wont", "snow"};
    // Targets and words found so far are taken; ties go to the alphabetically first.
    EXPECT_EQ(AutoplayPlan::ExtraWord("TWON", valid, {"TOWN"}, 3), "wont");
    EXPECT_EQ(AutoplayPlan::ExtraWord("WON", valid, {"WON", "OWN"}, 3), "now");
    // Too short, or nothing left.
    EXPECT_EQ(AutoplayPlan::ExtraWord("WON", valid, {"WON", "OWN", "NOW"}, 3), std::nullopt);
    EXPECT_EQ(AutoplayPlan::ExtraWord("WON", valid, {"WON", "OWN", "NOW"}, 2), "no");
    // Letters limit repeats: one O cannot spell "noon".
    EXPECT_EQ(AutoplayPlan::ExtraWord("NO", {"noon"}, {}, 3), std::nullopt);
}

}  // namespace
}  // namespace scene
