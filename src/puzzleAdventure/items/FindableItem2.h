#pragma once
// The findable item whose find ends in the inventory: its clip leaves the scene at
// once, and the inventory picture flies from the item dialog to the slot the item
// will take, on a 20-point parabola.

#include "puzzleAdventure/items/FindableItem.h"

namespace puzzleAdventure::items {

class FindableItem2 : public FindableItem {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.FindableItem2";
    static constexpr unsigned FLIGHT_POINTS = 20;
    static constexpr double FLIGHT_RISE = -10;

    /// The 20 points from the start toward the end (the end itself left out), scale 1 at each;
    /// no glow and no toolbar steps on the way.
    static tools::TrajectoryData buildParabolaPoints2(double startX, double startY, double endX, double endY);
};

}  // namespace puzzleAdventure::items
