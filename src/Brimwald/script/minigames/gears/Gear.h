#pragma once
// One gear of the chain: a clip of the "gear" symbol with four coloured quadrants
// ("sector_0".."sector_3", sector i covering the directions 90i..90i+90 clockwise from the
// gear's own x axis), a highlight and a pin that keep their angle on screen, a shadow that
// stays towards the lower right, and its click area "hit".

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Brimwald/script/minigames/gears/Sector.h"

namespace platform {
class DisplayObject;
class MovieClip;
}  // namespace platform

namespace Brimwald::script::minigames::gears {

class Gear {
public:
    static constexpr int SECTORS = 4;
    /// Degrees to radians, as the shadow rule divides.
    static constexpr double DEGREES_PER_RADIAN = 57.29577951308232;

    explicit Gear(std::shared_ptr<platform::MovieClip> clip);

    double rotationStep() const { return rotationStep_; }
    /// Every assignment marks the gear as turning.
    void setRotationStep(double step) { rotationStep_ = step, isRotate_ = true; }
    bool isRotate() const { return isRotate_; }

    /// One tick: the step added, the highlight and the pin turned back, the shadow placed.
    void rotate();
    /// Four codes: upper left, upper right, lower left, lower right at rotation 0.
    void setSectorColors(const std::string& fill);
    /// The sector's number (0..3) lying in screen direction `a` (0..360 degrees) from the centre.
    int sectorIndexUnderAngle(double a) const;
    const Sector* getSectorUnderAngle(double a) const;
    /// The shadow D px towards the lower right for the present rotation.
    void placeShadow();
    /// The shadow distance its clip's width gives (116 -> 6, 146 -> 10, 241 -> 15).
    static double shadowDistance(double width);

    double x() const;
    double y() const;
    double rotation() const;
    double radius() const { return radius_; }
    void setSizeMultiplier(double r) { radius_ = r; }
    void setFrameMultiplier(int frame);
    int fieldY() const { return fieldY_; }
    void setFieldY(int y) { fieldY_ = y; }
    double position() const { return position_; }
    void setPosition(double x) { position_ = x; }

    void saveState();
    void resetState();

    const std::shared_ptr<platform::MovieClip>& content() const { return content_; }
    std::shared_ptr<platform::DisplayObject> child(const char* name) const;
    const std::vector<Sector>& sectors() const { return sectors_; }
    void destroy();

private:
    std::shared_ptr<platform::MovieClip> content_;
    std::vector<Sector> sectors_;
    double rotationStep_ = std::numeric_limits<double>::quiet_NaN();
    bool isRotate_ = false;
    double radius_ = 0;
    int fieldY_ = 0;
    double position_ = 0;
    double savedRotation_ = 0, savedX_ = 0, savedY_ = 0;
};

}  // namespace Brimwald::script::minigames::gears
