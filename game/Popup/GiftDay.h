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
    // Whether a gift last given on `lastGift` is due at `nowMilliseconds`. A clock set back before that day
    // gives nothing; a date that does not parse is due, so a damaged entry never costs the player a gift.
    static bool IsDue(std::string_view lastGift, double nowMilliseconds);
};

}  // namespace Ferlo
