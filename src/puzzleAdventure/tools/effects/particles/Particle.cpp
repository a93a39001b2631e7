/*
 * Keeps a particle's exact numbers beside the clip that shows them, and picks random frames so
 * that copies of one symbol look different. Each setter stores the value first and then passes a
 * version fit for display to the clip, if there is one.
 */
#include "puzzleAdventure/tools/effects/particles/Particle.h"

#include <cmath>

#include "platform/display/MovieClip.h"
#include "platform/time/Random.h"
#include "puzzleAdventure/tools/Auxx.h"

namespace puzzleAdventure::tools::effects::particles {

// Starts from the clip's own position and opacity, and takes the clip out of mouse handling so
// that it does not catch clicks meant for the picture below.
Particle::Particle(std::shared_ptr<platform::DisplayObject> clip) : content_(std::move(clip)) {
    if (!content_) return;
    x_ = content_->x();
    y_ = content_->y();
    alpha_ = content_->alpha();
    if (content_->isInteractive()) static_cast<platform::InteractiveObject*>(content_.get())->setMouseEnabled(false);
    if (content_->isContainer())
        static_cast<platform::DisplayObjectContainer*>(content_.get())->setMouseChildren(false);
}

void Particle::setX(double v) {
    // Steps add up on the unrounded value: from 10.4, a step of 0.4 gives 10.8 and the clip moves
    // from 10 to 11. Stepping the rounded value would stay at 10 for good.
    x_ = v;
    if (content_) content_->setX(std::isfinite(v) ? std::round(v) : v);
}

void Particle::setY(double v) {
    y_ = v;
    if (content_) content_->setY(std::isfinite(v) ? std::round(v) : v);
}

void Particle::setAlpha(double v) {
    alpha_ = v;
    if (content_) content_->setAlpha(std::clamp(v, 0.0, 1.0));
}

void Particle::setScale(double v) {
    scale_ = v;
    if (content_) content_->setScale(v);
}

void Particle::setContentPaused(bool paused) { Auxx::setAllChildrenStoped(content_.get(), paused); }

Spark::Spark(std::shared_ptr<platform::DisplayObject> clip) : Star(std::move(clip)) {
    if (auto* movie = dynamic_cast<platform::MovieClip*>(content().get()))
        movie->gotoAndStop(randomFrameOf(movie->totalFrames(), platform::Random::next()));
}

int randomFrameOf(int totalFrames, double r) {
    if (totalFrames < 2) return 1;
    // With 4 frames, r 0.6 gives 1 + floor(2.4) = 3; the clamp keeps an r of 1 on frame 4.
    return std::clamp(1 + static_cast<int>(std::floor(r * totalFrames)), 1, totalFrames);
}

void showRandomFrame(platform::DisplayObject& clip) {
    auto* movie = dynamic_cast<platform::MovieClip*>(&clip);
    if (!movie) return;
    movie->gotoAndStop(randomFrameOf(movie->totalFrames(), platform::Random::next()));
    // Runs after the jump, so the inner clips started are those present on the chosen frame.
    for (int i = 0; i < movie->numChildren(); ++i)
        if (auto* inner = dynamic_cast<platform::MovieClip*>(movie->getChildAt(i).get()))
            inner->gotoAndPlay(randomFrameOf(inner->totalFrames(), platform::Random::next()));
}

}  // namespace puzzleAdventure::tools::effects::particles
