#pragma once
// The kit's two rules: a released knob moves its slider two places toward where it was let go
// (`SliderDoubleChangeController`), and the two ring neighbours follow by one
// (`GameChangeNeighborController`).

#include <memory>

#include "Brimwald/script/minigames/plane/core/ReusableObject.h"

namespace Brimwald::script::minigames::plane {

class GameLogicModel;
class SliderModel;

class GameChangeNeighborController : public ReusableObject {
public:
    void destroy() override;
    /// Slider `num` now stands at `position`; its neighbours step one place the same way.
    void calculateNewStateForNeighborSliders(unsigned num, unsigned position);

protected:
    void readAndValidateParams(const Params& params) override;

private:
    std::shared_ptr<GameLogicModel> model;
};

class SliderDoubleChangeController : public ReusableObject, public ISliderStateController {
public:
    void destroy() override;
    void calculateNewStateByDrag(double width, double x) override;

protected:
    void readAndValidateParams(const Params& params) override;

private:
    std::shared_ptr<SliderModel> model;
};

}  // namespace Brimwald::script::minigames::plane
