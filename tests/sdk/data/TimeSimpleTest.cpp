/*
 * Checks how a time of day or a duration is normalised when a unit is set beyond its range, and
 * how it reads as text. Seconds and minutes carry into the next larger unit, while hours wrap at
 * 24 only when written directly. Hours reached by carrying may pass 24, which lets the same type
 * count played time.
 */
#include <gtest/gtest.h>

#include "sdk/data/TimeSimple.h"

using sdk::data::TimeSimple;

namespace {
struct Hms {
    unsigned h, m, s;
    bool operator==(const Hms& o) const { return h == o.h && m == o.m && s == o.s; }
};
Hms hms(const TimeSimple& t) { return {t.hours(), t.minutes(), t.seconds()}; }
std::ostream& operator<<(std::ostream& os, const Hms& v) { return os << v.h << ":" << v.m << ":" << v.s; }
}  // namespace

TEST(TimeSimpleTest, settersCarryOverflowIntoLargerUnits) {
    TimeSimple a(0, 0, 59);
    a.setSeconds(60);
    EXPECT_EQ(hms(a), (Hms{0, 1, 0}));  // 0 seconds, one more minute

    TimeSimple b(23, 59, 59);
    b.setSeconds(b.seconds() + 1);
    // 60 seconds become a minute, the 60 minutes an hour, and 23 + 1 stays 24.
    EXPECT_EQ(hms(b), (Hms{24, 0, 0}));  // carried hours do not wrap

    TimeSimple c;
    c.setHours(25);
    EXPECT_EQ(c.hours(), 1u);  // written hours do

    // 70 seconds give 1 minute and 10 seconds; 91 minutes give 1 hour and 31.
    EXPECT_EQ(hms(TimeSimple(0, 90, 70)), (Hms{1, 31, 10}));

    TimeSimple d(1, 50, 0);
    d.setMinutes(30);
    EXPECT_EQ(hms(d), (Hms{1, 30, 0}));
    TimeSimple e(1, 50, 0);
    e.setMinutes(90);
    // The setter replaces the 50 minutes but adds its carry to the hour: 90 is 1:30, and 1 + 1
    // makes 2.
    EXPECT_EQ(hms(e), (Hms{2, 30, 0}));

    TimeSimple f(0, 0, 0, 999);
    f.setMilliseconds(f.milliseconds() + 1002);
    // 999 + 1002 = 2001 milliseconds, so 2 seconds and 1 left over.
    EXPECT_EQ(f.milliseconds(), 1u);
    EXPECT_EQ(hms(f), (Hms{0, 0, 2}));
}

TEST(TimeSimpleTest, playedTimeCountsPastADay) {
    TimeSimple played;
    played.setSeconds(25 * 3600 + 60);
    played.setSeconds(played.seconds() + 1);
    EXPECT_EQ(hms(played), (Hms{25, 1, 1}));
    EXPECT_EQ(played.toString(), "25:01:01");
}

TEST(TimeSimpleTest, readsAsHoursMinutesSeconds) {
    TimeSimple late(23, 59, 59);
    late.setSeconds(late.seconds() + 1);
    TimeSimple carried(1, 50, 0);
    carried.setMinutes(90);
    struct Case {
        TimeSimple time;
        const char* text;
    } cases[] = {
        {TimeSimple(0, 90, 70), "1:31:10"},
        {late, "24:00:00"},
        {carried, "2:30:00"},
        {TimeSimple(), "0:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.time.toString(), c.text);
}
