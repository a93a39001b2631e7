#pragma once
// Hours, minutes, seconds and milliseconds. Writing a unit replaces it and
// carries its overflow into the larger units: 1:50:00 with minutes = 90 becomes
// 2:30:00. Hours reached by carrying may exceed 23; unsigned arithmetic wraps.

#include <cstdint>
#include <string>

namespace sdk::data {

class TimeSimple {
public:
    explicit TimeSimple(std::uint32_t hours = 0, std::uint32_t minutes = 0, std::uint32_t seconds = 0,
                        std::uint32_t milliseconds = 0);

    std::uint32_t hours() const { return hours_; }
    std::uint32_t minutes() const { return minutes_; }
    std::uint32_t seconds() const { return seconds_; }
    std::uint32_t milliseconds() const { return milliseconds_; }

    /// Hours = value mod 24.
    void setHours(std::uint32_t value);
    void setMinutes(std::uint32_t value);
    void setSeconds(std::uint32_t value);
    void setMilliseconds(std::uint32_t value);

    /// "H:MM:SS", hours unpadded: "1:31:10", "25:01:01".
    std::string toString() const;

private:
    std::uint32_t hours_ = 0, minutes_ = 0, seconds_ = 0, milliseconds_ = 0;
};

}  // namespace sdk::data
