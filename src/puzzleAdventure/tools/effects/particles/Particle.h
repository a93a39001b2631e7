#pragma once
// One particle of a particle effect: a clip and the numbers the effect moves it by.
// The opacity is kept here as written (sparks run it down to -2 and past 1); the clip
// shows it clamped to 0..1. The position too is kept exact here while the clip stands on
// whole pixels, so the renderer paints every particle from the raster it keeps of its pose.

#include <algorithm>
#include <memory>

#include "platform/display/DisplayObject.h"

namespace puzzleAdventure::tools::effects::particles {

class Particle {
public:
    explicit Particle(std::shared_ptr<platform::DisplayObject> clip);
    virtual ~Particle() = default;

    const std::shared_ptr<platform::DisplayObject>& content() const { return content_; }
    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v);
    void setY(double v);
    double alpha() const { return alpha_; }
    void setAlpha(double v);
    double rotation() const { return content_ ? content_->rotation() : 0; }
    void setRotation(double deg) {
        if (content_) content_->setRotation(deg);
    }
    double scale() const { return scale_; }
    void setScale(double v);
    double width() const { return content_ ? content_->width() : 0; }
    double height() const { return content_ ? content_->height() : 0; }
    /// Stops or plays the clip and every clip inside it.
    void setContentPaused(bool paused);
    void destroy() { content_.reset(); }

    double vX = 0, vY = 0;

private:
    std::shared_ptr<platform::DisplayObject> content_;
    double x_ = 0, y_ = 0;
    double alpha_ = 1;
    double scale_ = 1;
};

class Leaf : public Particle {
public:
    using Particle::Particle;
    unsigned depth = 0;
    double hideDelay = 0;  // updates left to wait outside the area
};

class Snowflake : public Particle {
public:
    using Particle::Particle;
    unsigned depth = 0;
    double windInfluence = 1, initialXSpeed = 0, xStep = 0, maxXSpeed = 0;
};

class Star : public Particle {
public:
    using Particle::Particle;
    double alphaStep = 0, minScale = 0, maxScale = 1;
};

class Spark : public Star {
public:
    /// Shows a random frame of the clip and stays on it.
    explicit Spark(std::shared_ptr<platform::DisplayObject> clip);
};

/// A frame from 1 to the clip's last, drawn uniformly; 1 for a clip of one frame.
int randomFrameOf(int totalFrames, double r);
/// The clip on a random frame, stopped, with every clip directly inside it playing from a random frame.
void showRandomFrame(platform::DisplayObject& clip);

}  // namespace puzzleAdventure::tools::effects::particles
