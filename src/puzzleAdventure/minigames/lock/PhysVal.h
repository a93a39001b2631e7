#pragma once
// What the lock's bodies share: the one physics world of the minigame (set while it is open),
// the scale, the degrees per radian and the links' start poses, a chain sagging from the anchor
// at the right to the head at the left.

#include <array>

namespace platform::physics {
class World;
}

namespace puzzleAdventure::minigames::lock {

/// One link's pose: its body's origin in metres and its angle in radians.
struct NexusPose {
    double x;
    double y;
    double angle;
};

class PhysVal {
public:
    PhysVal() = delete;

    /// The lock's world while the minigame is open; none otherwise.
    static platform::physics::World* m_world() { return world_; }
    static void setWorld(platform::physics::World* world) { world_ = world; }

    /// Pixels of the room clip per metre; the world's y runs down the screen like the clip's.
    static constexpr int RATIO = 30;
    /// Degrees per radian, as the walls turn by it (not the exact 180/pi).
    static constexpr double RADIAN = 57.2958;
    static constexpr int NEXUS_COUNT = 43;

    // clang-format off
    /// Link 1 (at the anchor) to link 43 (at the head).
    static constexpr std::array<NexusPose, NEXUS_COUNT> START_POSITION_NEXUS = {{
    {34.98, 7.09, -0.51},  // link 1
    {34.42, 7.39, -0.49},  // link 2
    {33.86, 7.68, -0.47},  // link 3
    {33.29, 7.96, -0.45},  // link 4
    {32.72, 8.22, -0.42},  // link 5
    {32.14, 8.47, -0.41},  // link 6
    {31.56, 8.71, -0.38},  // link 7
    {30.97, 8.94, -0.36},  // link 8
    {30.37, 9.14, -0.33},  // link 9
    {29.78, 9.35, -0.32},  // link 10
    {29.17, 9.52, -0.28},  // link 11
    {28.57, 9.7, -0.27},  // link 12
    {27.95, 9.85, -0.24},  // link 13
    {27.34, 9.99, -0.22},  // link 14
    {26.72, 10.11, -0.19},  // link 15
    {26.1, 10.22, -0.17},  // link 16
    {25.47, 10.31, -0.13},  // link 17
    {24.85, 10.39, -0.12},  // link 18
    {24.22, 10.44, -0.08},  // link 19
    {23.59, 10.49, -0.07},  // link 20
    {22.96, 10.51, -0.03},  // link 21
    {22.33, 10.52, -0.01},  // link 22
    {21.7, 10.51, 0.02},  // link 23
    {21.07, 10.49, 0.04},  // link 24
    {20.44, 10.45, 0.07},  // link 25
    {19.81, 10.4, 0.09},  // link 26
    {19.19, 10.32, 0.13},  // link 27
    {18.56, 10.24, 0.14},  // link 28
    {17.94, 10.13, 0.18},  // link 29
    {17.32, 10.01, 0.19},  // link 30
    {16.71, 9.87, 0.23},  // link 31
    {16.09, 9.72, 0.24},  // link 32
    {15.49, 9.55, 0.28},  // link 33
    {14.88, 9.38, 0.29},  // link 34
    {14.28, 9.18, 0.32},  // link 35
    {13.69, 8.97, 0.34},  // link 36
    {13.1, 8.75, 0.37},  // link 37
    {12.51, 8.51, 0.38},  // link 38
    {11.93, 8.26, 0.41},  // link 39
    {11.36, 8.0, 0.43},  // link 40
    {10.79, 7.73, 0.46},  // link 41
    {10.23, 7.44, 0.47},  // link 42
    {9.67, 7.14, 0.5},  // link 43
    }};
    // clang-format on

private:
    static inline platform::physics::World* world_ = nullptr;
};

}  // namespace puzzleAdventure::minigames::lock
