/*
 * Splits each written value into a remainder it keeps and a quotient it hands to the next larger
 * unit, so one write can ripple from milliseconds up to hours.
 */
#include "sdk/data/TimeSimple.h"

#include <cstdio>

namespace sdk::data {

TimeSimple::TimeSimple(std::uint32_t hours, std::uint32_t minutes, std::uint32_t seconds, std::uint32_t milliseconds) {
    // Largest unit first, since setHours and setMinutes replace what is stored and would wipe out
    // an earlier carry: (1, 59, 60) becomes 2:00:00.
    setHours(hours);
    setMinutes(minutes);
    setSeconds(seconds);
    setMilliseconds(milliseconds);
}

void TimeSimple::setHours(std::uint32_t value) { hours_ = value % 24; }

void TimeSimple::setMinutes(std::uint32_t value) {
    minutes_ = value % 60;
    hours_ += value / 60;  // no wrap at 24: played time counts on
}

void TimeSimple::setSeconds(std::uint32_t value) {
    seconds_ = value % 60;
    setMinutes(minutes_ + value / 60);
}

void TimeSimple::setMilliseconds(std::uint32_t value) {
    milliseconds_ = value % 1000;
    setSeconds(seconds_ + value / 1000);
}

std::string TimeSimple::toString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%u:%02u:%02u", static_cast<unsigned>(hours_), static_cast<unsigned>(minutes_),
                  static_cast<unsigned>(seconds_));
    return buf;
}

}  // namespace sdk::data
