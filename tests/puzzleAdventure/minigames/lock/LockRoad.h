#pragma once
// The usual road through the lock maze as head points in the room clip, from the start to
// beyond the exit: set 1's three lanes, the ring at 0 degrees, the lower right's corridor and
// lane, the shaft up to the left passage, the ring at 110 degrees, the curved passage and out.
// The maze's tests and the walks follow it.

#include <array>

namespace test::lock {

struct RoadPoint {
    double x;
    double y;
};

inline constexpr std::array<RoadPoint, 46> ROAD = {{
    {279, 204}, {300, 180}, {560, 180}, {562, 245}, {310, 245}, {310, 310}, {440, 310}, {470, 308},
    {505, 306}, {559, 352}, {573, 368}, {604, 355}, {635, 368}, {648, 399}, {632, 433}, {646, 449},
    {668, 476}, {691, 502}, {715, 535}, {800, 545}, {920, 550}, {920, 620}, {850, 625}, {645, 625},
    {440, 625}, {425, 610}, {425, 480}, {425, 450}, {470, 445}, {486, 442}, {543, 421}, {563, 414},
    {573, 430}, {604, 443}, {635, 430}, {648, 399}, {644, 381}, {663, 373}, {695, 358}, {719, 348},
    {736, 340}, {750, 300}, {780, 285}, {850, 268}, {930, 262}, {975, 262},
}};

}  // namespace test::lock
