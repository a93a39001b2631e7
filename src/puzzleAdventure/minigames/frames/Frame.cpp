/*
 * Shows a numbered state on one clip and slides it to an anchor, sending an event when a slide
 * runs to its end.
 */
#include "puzzleAdventure/minigames/frames/Frame.h"

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/tools/PropertyChanger.h"

namespace puzzleAdventure::minigames::frames {

Frame::~Frame() = default;

void Frame::init(std::shared_ptr<platform::MovieClip> clip, int state) {
    clip_ = std::move(clip);
    setState(state);
}

void Frame::destroy() {
    // Stopping the tween needs the clip, so this precedes its release.
    abandonMove();
    clip_.reset();
}

bool Frame::visible() const { return clip_ && clip_->visible(); }
void Frame::setVisible(bool visible) {
    if (clip_) clip_->setVisible(visible);
}
double Frame::x() const { return clip_ ? clip_->x() : 0; }
double Frame::y() const { return clip_ ? clip_->y() : 0; }

void Frame::setX(double x) {
    abandonMove();
    if (clip_) clip_->setX(x);
}

void Frame::setY(double y) {
    abandonMove();
    if (clip_) clip_->setY(y);
}

void Frame::setState(int state) {
    if (state == state_ || state < 1 || !clip_ || state > clip_->totalFrames()) return;
    clip_->gotoAndStop(state);
    state_ = state;
}

void Frame::abandonMove() {
    if (!moving_) return;
    // Replacing move 1 raises the count to 2 here and to 3 in moveTo(), so a late end of move 1 is
    // dropped.
    ++move_;
    moving_ = false;
    if (clip_) services_->tweens().stopAnimation(clip_.get());
}

void Frame::moveTo(const platform::DisplayObject& anchor) {
    if (!clip_) return;
    abandonMove();
    moving_ = true;
    const unsigned move = ++move_;
    std::weak_ptr<const void> alive = lifetime().watch();
    services_->tweens().startAnimation(clip_, {"x", "y"}, {anchor.x(), anchor.y()}, TIME_TWEEN, 0, [this, alive, move] {
        if (alive.expired() || move != move_) return;
        // Cleared before the event, so a listener can start the next move without abandoning this
        // one.
        moving_ = false;
        platform::Event end(FINISH_POSITION_TWEEN);
        dispatchEvent(end);
    });
}

}  // namespace puzzleAdventure::minigames::frames
