/*
 * Converts between moments in milliseconds and UTC dates, and decides from them whether a gift is
 * due. IsDue and IsAfterToday both rely on Parse to turn a stored date into its midnight, and both
 * take the current time as an argument, so no clock is read here.
 */
#include "game/Popup/GiftDay.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace Ferlo {

using std::chrono::days;
using std::chrono::milliseconds;
using std::chrono::sys_days;

std::string GiftDay::Format(double utcMilliseconds) {
    // Whole milliseconds, rounded down, so a moment just before midnight stays on its day.
    const std::chrono::sys_time<milliseconds> moment{
        milliseconds(static_cast<long long>(std::floor(utcMilliseconds)))};
    const std::chrono::year_month_day date{std::chrono::floor<days>(moment)};
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02u%02u", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()));
    return text;
}

std::optional<double> GiftDay::Parse(std::string_view text) {
    // The digit loop below relies on this exact length.
    if (text.size() != 8) {
        return std::nullopt;
    }
    int digits[8];
    for (size_t i = 0; i < 8; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        digits[i] = text[i] - '0';
    }
    const int year = digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3];
    const unsigned month = unsigned(digits[4] * 10 + digits[5]);
    const unsigned day = unsigned(digits[6] * 10 + digits[7]);
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                           std::chrono::day(day)};
    if (!date.ok()) {
        return std::nullopt;
    }
    return std::chrono::duration<double, std::milli>(sys_days(date).time_since_epoch()).count();
}

bool GiftDay::IsAfterToday(std::string_view day, double nowMilliseconds) {
    const std::optional<double> midnight = Parse(day);
    // Rounds down to a whole number of days: 200,000,000 becomes 172,800,000, two days after the
    // epoch.
    const double todayMidnight = std::floor(nowMilliseconds / MillisecondsPerDay) * MillisecondsPerDay;
    return midnight && *midnight > todayMidnight;
}

// After a gift on 20240310, 23:59 that day is less than a day from its midnight, so none is due;
// 00:00 on 20240311 is exactly a day and is due. A later date would give a negative difference, so
// it needs its own test.
bool GiftDay::IsDue(std::string_view lastGift, double nowMilliseconds) {
    const std::optional<double> midnight = Parse(lastGift);
    return !midnight || IsAfterToday(lastGift, nowMilliseconds) ||
           nowMilliseconds - *midnight >= MillisecondsPerDay;
}

}  // namespace Ferlo
