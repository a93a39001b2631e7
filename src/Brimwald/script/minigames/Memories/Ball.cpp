/*
 * Wraps a clip as a ball and turns its pointer events into the ball's own through listeners kept
 * in one vector. Once the clip is released, the methods that touch it do nothing.
 */
#include "Brimwald/script/minigames/Memories/Ball.h"

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"

namespace Brimwald::script::minigames::memories {

Ball::Ball(std::shared_ptr<platform::MovieClip> clip, int symbol) : content_(std::move(clip)), ballFrame_(symbol) {
    // Without a clip the ball has no listeners and its point keeps the default value.
    if (!content_) return;
    pt_ = {content_->x(), content_->y()};
    showBacklight(false);
    if (auto cover = anim()) {
        cover->gotoAndStop(1);
        cover->setMouseEnabled(false);
    }
    using platform::MouseEvent;
    // Builds one handler per event name; the inner lambda keeps only the pointer, which stays
    // valid because the names passed are string literals.
    auto tell = [this](const char* type) {
        return [this, type](platform::Event&) {
            platform::Event event(type);
            dispatchEvent(event);
        };
    };
    pointer_.push_back(content_->listen(MouseEvent::CLICK, *this, tell(CLICK_BALL)));
    pointer_.push_back(content_->listen(MouseEvent::ROLL_OVER, *this, tell(MOUSE_OVER_BALL)));
    pointer_.push_back(content_->listen(MouseEvent::ROLL_OUT, *this, tell(MOUSE_OUT_BALL)));
}

Ball::~Ball() = default;

std::shared_ptr<platform::MovieClip> Ball::anim() const {
    // Null also when the child exists but is not a MovieClip.
    return content_ ? std::dynamic_pointer_cast<platform::MovieClip>(content_->getChildByName(ANIM)) : nullptr;
}

void Ball::showBacklight(bool show) {
    if (!content_) return;
    if (auto glow = content_->getChildByName(BACKLIGHT)) glow->setVisible(show);
}

void Ball::updateClick(bool flag) {
    if (!content_) return;
    content_->setMouseEnabled(flag);
    content_->setMouseChildren(flag);
}

// The symbol and the starting point remain readable afterwards.
void Ball::destroy() {
    pointer_.clear();
    content_.reset();
}

}  // namespace Brimwald::script::minigames::memories
