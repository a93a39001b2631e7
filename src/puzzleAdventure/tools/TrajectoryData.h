#pragma once
// A finished flight path as four parallel value lists for the array tweener.
// The record holds its own copies; the tweener consumes them, so it plays once.

#include <vector>

namespace puzzleAdventure::tools {

class TrajectoryData {
public:
    TrajectoryData(std::vector<double> x, std::vector<double> y, std::vector<double> scaleX, std::vector<double> scaleY,
                   unsigned steps, bool whenGlowNeed = false, bool whenToolbarOpen = false)
        : nSteps_(steps),
          aX_(std::move(x)),
          aY_(std::move(y)),
          aScaleX_(std::move(scaleX)),
          aScaleY_(std::move(scaleY)),
          whenGlowNeed_(whenGlowNeed),
          whenToolbarOpen_(whenToolbarOpen) {}

    unsigned steps() const { return nSteps_; }
    std::vector<double>& X() { return aX_; }
    std::vector<double>& Y() { return aY_; }
    std::vector<double>& scaleX() { return aScaleX_; }
    std::vector<double>& scaleY() { return aScaleY_; }
    bool whenGlowNeed() const { return whenGlowNeed_; }
    void setWhenGlowNeed(bool v) { whenGlowNeed_ = v; }
    bool whenToolbarOpen() const { return whenToolbarOpen_; }
    void setWhenToolbarOpen(bool v) { whenToolbarOpen_ = v; }

private:
    unsigned nSteps_;
    std::vector<double> aX_, aY_, aScaleX_, aScaleY_;
    bool whenGlowNeed_, whenToolbarOpen_;
};

}  // namespace puzzleAdventure::tools
