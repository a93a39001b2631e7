/*
 * Turns the values of attached scroll bars into positions of the masked content. Attaching a bar
 * subscribes to its move and release events and fits it at once; from then on an event's value
 * goes through the handler of its direction to setScrollPercent. Bars are held weakly, keyed by
 * direction, so one that no longer exists reads as not attached.
 */
#include "sdk/ui/controls/WindowScrollableBase.h"

#include "sdk/events/SliderEvent.h"
#include "sdk/ui/controls/ControlParts.h"

namespace sdk::ui::controls {

using events::SliderEvent;
using platform::Event;
using platform::Handler;
using platform::Value;

WindowScrollableBase::WindowScrollableBase(Content content, const Value& params)
    : WindowBase(std::move(content), params) {
    viewport_ = requireChild(*this->content(), VIEWPORT_NAME);
    content_ = requireContainer(*this->content(), SCROLLABLE_CONTENT_NAME);
    content_->setMask(viewport_);
}

void WindowScrollableBase::Destroy() {
    if (destroyed()) return;
    for (const char* dir : {WindowDirected::HORIZONTAL, WindowDirected::VERTICAL}) detachScroll(dir);
    content_.reset();
    viewport_.reset();
    WindowBase::Destroy();
}

// Adding and removing listeners both build the handler here, so that the two calls name the same
// object and method for a direction.
Handler WindowScrollableBase::scrollHandler(bool vertical) {
    return vertical ? Handler::of(this, &WindowScrollableBase::onScrollVertical)
                    : Handler::of(this, &WindowScrollableBase::onScrollHorizontal);
}

std::shared_ptr<ScrollBase> WindowScrollableBase::attachedScroll(const std::string& direction) const {
    auto it = scrollAttached.find(direction);
    return it == scrollAttached.end() ? nullptr : it->second.lock();
}

void WindowScrollableBase::AttachScroll(const std::shared_ptr<ScrollBase>& scroll, const std::string& direction) {
    if (!scroll) return;
    std::string dir = direction.empty() ? scroll->direction() : direction;
    // The old bar goes first, which removes its listeners and enables it again. Attaching the same
    // bar twice therefore does not leave two sets of listeners.
    if (scrollAttached.count(dir)) detachScroll(dir);
    bool vertical = dir == WindowDirected::VERTICAL;
    AddWindowEventListener(*scroll, SliderEvent::MOVE, scrollHandler(vertical));
    AddWindowEventListener(*scroll, SliderEvent::RELEASE, scrollHandler(vertical));
    scrollAttached[dir] = scroll;
    checkScrollingSuitable(dir);
}

void WindowScrollableBase::detachScroll(const std::string& direction) {
    auto it = scrollAttached.find(direction);
    if (it == scrollAttached.end()) return;
    auto scroll = it->second.lock();
    // Erased before the bar is examined, so that the entry goes even when the bar no longer
    // exists.
    scrollAttached.erase(it);
    if (!scroll || scroll->destroyed()) return;
    bool vertical = direction == WindowDirected::VERTICAL;
    // checkScrollingSuitable may have disabled the bar because the content fitted.
    scroll->setEnabled(true);
    RemoveWindowEventListener(*scroll, SliderEvent::MOVE, scrollHandler(vertical));
    RemoveWindowEventListener(*scroll, SliderEvent::RELEASE, scrollHandler(vertical));
}

void WindowScrollableBase::onScrollHorizontal(Event& event) {
    if (auto* e = event.as<events::EventTrans>()) setScrollPercent(e->data().asNumber(), false);
}

void WindowScrollableBase::onScrollVertical(Event& event) {
    if (auto* e = event.as<events::EventTrans>()) setScrollPercent(e->data().asNumber(), true);
}

double WindowScrollableBase::getScrollingDiff(bool vertical) const {
    if (!content_ || !viewport_) return 0;
    return vertical ? content_->height() - viewport_->height() : content_->width() - viewport_->width();
}

void WindowScrollableBase::setScrollPercent(double percent, bool vertical) {
    // Content 500 high in a viewport 200 high gives d = 300; with the viewport at y = 10, a value
    // of 0.5 puts the content at 10 − 150 = −140.
    double d = getScrollingDiff(vertical);
    if (d == 0 || !content_) return;
    if (vertical) content_->setY(viewport_->y() - d * percent);
    else content_->setX(viewport_->x() - d * percent);
}

bool WindowScrollableBase::checkScrollingSuitable(const std::string& direction) {
    bool vertical = direction == WindowDirected::VERTICAL;
    bool needed = getScrollingDiff(vertical) > 0;
    if (auto scroll = attachedScroll(direction)) {
        // Set to 0 before the position is taken from the value below, so that content shorter than
        // the viewport lies at the viewport's start.
        if (!needed) scroll->setValue(0);
        scroll->setEnabled(needed);
        setScrollPercent(scroll->value(), vertical);
    }
    return needed;
}

}  // namespace sdk::ui::controls
