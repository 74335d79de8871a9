#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Ferlo {

// The daily gift's calendar. Days are UTC dates written "yyyyMMdd"; a gift is due once a whole day has passed
// since the midnight that began the day of the last one, that is from the next midnight UTC on.
class GiftDay {
  public:
    static constexpr double MillisecondsPerDay = 86400000.0;

    // The UTC date of a moment given in milliseconds since 1970-01-01 00:00 UTC, as "yyyyMMdd".
    static std::string Format(double utcMilliseconds);
    // The midnight UTC that begins the date written as exactly eight digits "yyyyMMdd", in milliseconds since
    // 1970; nothing for any other text and for a date that does not exist (20230229).
    static std::optional<double> Parse(std::string_view text);
    // Whether `day` parses and lies after the date of `nowMilliseconds`.
    static bool IsAfterToday(std::string_view day, double nowMilliseconds);
    // Whether a gift last given on `lastGift` is due at `nowMilliseconds`. A date that does not parse, or
    // one after today, is not a day a gift was given (a clock once set forward wrote it): it is due, so a
    // damaged entry never costs the player a gift.
    static bool IsDue(std::string_view lastGift, double nowMilliseconds);
};

}  // namespace Ferlo
