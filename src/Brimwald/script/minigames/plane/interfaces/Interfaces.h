/*
 * Pure virtual contracts with no code of their own: a slider model offers a position, its maximum,
 * update and replay, while a state controller takes a drag as a width and an x.
 */
#pragma once
// The contracts of the slider kit.

#include <variant>
#include <vector>

namespace Brimwald::script::minigames::plane {

class IUpdatable {
public:
    // Lets an implementation be deleted through this interface.
    virtual ~IUpdatable() = default;
    virtual void update() = 0;
    virtual void replay() = 0;
};

class ISliderModel : public IUpdatable {
public:
    virtual unsigned maxPos() const = 0;
    virtual void setMaxPos(unsigned v) = 0;
    virtual unsigned position() const = 0;
    virtual void setPosition(unsigned v) = 0;
};

class ISliderStateController {
public:
    virtual ~ISliderStateController() = default;
    virtual void calculateNewStateByDrag(double width, double x) = 0;
};

}  // namespace Brimwald::script::minigames::plane
