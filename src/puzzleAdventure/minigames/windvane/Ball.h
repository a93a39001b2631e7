#pragma once
// A filled circle: the invisible collision disc of a vane while one is dragged.

#include <cstdint>

#include "platform/display/Shape.h"

namespace puzzleAdventure::minigames::windvane {

class Ball : public platform::Shape {
public:
    explicit Ball(double radius = 20);
    double radius() const { return radius_; }
    /// Draws a circle of that radius in the ball's colour (earlier drawings stay).
    void setRadius(double r);
    std::uint32_t colour() const { return colour_; }

private:
    double radius_ = 20;
    std::uint32_t colour_;
};

}  // namespace puzzleAdventure::minigames::windvane
