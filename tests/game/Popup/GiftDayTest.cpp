#include <gtest/gtest.h>

#include <chrono>

#include "game/Popup/GiftDay.h"

namespace Ferlo {
namespace {

// Milliseconds since 1970 of a UTC moment.
double Utc(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int millisecond = 0) {
    using namespace std::chrono;
    const sys_days date{std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day)};
    const auto moment = date + hours(hour) + minutes(minute) + milliseconds(millisecond);
    return double(duration_cast<milliseconds>(moment.time_since_epoch()).count());
}

TEST(GiftDayTest, TodayIsTheUtcDateOfTheMoment) {
    struct Case {
        double moment;
        const char* date;
    };
    for (const Case& c :
         {Case{Utc(2024, 1, 31, 23, 59, 59'999), "20240131"}, Case{Utc(2024, 2, 1), "20240201"},
          Case{Utc(2024, 2, 29, 12), "20240229"}, Case{Utc(1970, 1, 1), "19700101"},
          Case{Utc(1969, 12, 31, 23, 59), "19691231"}, Case{Utc(2024, 3, 1) + 0.5, "20240301"}}) {
        EXPECT_EQ(GiftDay::Format(c.moment), c.date);
        // The date parses back to the midnight that begins it.
        const auto midnight = GiftDay::Parse(c.date);
        ASSERT_TRUE(midnight.has_value()) << c.date;
        EXPECT_LE(*midnight, c.moment) << c.date;
        EXPECT_GT(*midnight + GiftDay::MillisecondsPerDay, c.moment) << c.date;
        EXPECT_EQ(GiftDay::Format(*midnight), c.date);
    }
}

TEST(GiftDayTest, OnlyEightDigitsOfARealDateParse) {
    for (const char* text : {"", "2024131", "202401311", "2024-1-31", "2024013a", " 20240131", "20240131 ",
                             "20240230", "20230229", "20231301", "20240100", "yyyyMMdd", "+2024013"}) {
        EXPECT_FALSE(GiftDay::Parse(text).has_value()) << '"' << text << '"';
    }
}

// The gift is due from the first midnight UTC after the day of the last one. A stored date after today
// (a clock once set forward wrote it, or the clock is set back now) and one that does not parse are due at
// any time.
TEST(GiftDayTest, DueFromTheNextMidnightUtc) {
    struct Case {
        const char* lastGift;
        double now;
        bool due;
    };
    for (const Case& c : {
             Case{"20240131", Utc(2024, 1, 31), false},
             Case{"20240131", Utc(2024, 1, 31, 23, 59), false},
             Case{"20240131", Utc(2024, 2, 1) - 1, false},
             Case{"20240131", Utc(2024, 2, 1), true},
             Case{"20240131", Utc(2024, 2, 1, 0, 1), true},
             Case{"20240131", Utc(2025, 6, 1), true},
             Case{"20240131", Utc(2024, 1, 30, 23, 59), true},
             Case{"20240131", Utc(2019, 1, 1), true},
             Case{"99991231", Utc(2024, 1, 31), true},
             Case{"", Utc(2024, 1, 31), true},
             Case{"garbage", Utc(2024, 1, 31), true},
             Case{"20240230", Utc(2000, 1, 1), true},
         }) {
        EXPECT_EQ(GiftDay::IsDue(c.lastGift, c.now), c.due) << c.lastGift << " at " << GiftDay::Format(c.now);
    }
}

}  // namespace
}  // namespace Ferlo
