/*
 * Keeps one list of tweens and moves it forward on each frame tick by the measured time, while
 * derived classes supply `begin` and `move`. A tween enters through `add`, waits out its delay, is
 * moved by `advance` and leaves through `finish`, `stopAnimation` or `unregisterEvents`. Leaving
 * means being marked `gone`; `compact` erases marked tweens once no pass over the list is running.
 * Callbacks may therefore add or stop tweens in the middle of a pass.
 */
#include "puzzleAdventure/tools/TweenerBase.h"

#include <algorithm>

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/events/Event.h"
#include "platform/time/TimeSource.h"

namespace puzzleAdventure::tools {

TweenerBase::~TweenerBase() {
    // The sources are raw pointers that are used here, so a source must be unregistered before it
    // dies if it goes first.
    for (auto* source : sources_)
        source->removeEventListener(platform::Event::ENTER_FRAME,
                                    platform::Handler::of(this, &TweenerBase::onEnterFrame));
}

void TweenerBase::setFlag(unsigned bits, bool on) { flags_ = on ? (flags_ | bits) : (flags_ & ~bits); }

void TweenerBase::registerEvents(platform::EventDispatcher& source) {
    // Restarts the clock, so that the first tick does not count the time before the subscription.
    lastUpdateTime_ = platform::nowMs();
    source.addEventListener(platform::Event::ENTER_FRAME, platform::Handler::of(this, &TweenerBase::onEnterFrame));
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
    flags_ = FLAG_IN_GAME | FLAG_UNPAUSED;
}

// Cancels the whole list, even when another source is still subscribed.
void TweenerBase::unregisterEvents(platform::EventDispatcher& source) {
    source.removeEventListener(platform::Event::ENTER_FRAME, platform::Handler::of(this, &TweenerBase::onEnterFrame));
    sources_.erase(std::remove(sources_.begin(), sources_.end(), &source), sources_.end());
    // Only the tweens present now are cancelled: a callback that starts its tween
    // again would otherwise keep this loop going for ever.
    ++passDepth_;
    const std::size_t cancelled = tweens_.size();
    for (std::size_t i = 0; i < cancelled; ++i) {
        // Copies the pointer, because a callback can append to `tweens_` and so move its storage.
        auto tween = tweens_[i];
        if (tween->gone) continue;
        tween->gone = true;
        if (tween->callback) tween->callback();
    }
    --passDepth_;
    compact();
}

void TweenerBase::stopAnimation(const platform::Object* target) {
    // One call stops one tween, so a target with two running tweens needs two calls. Inside a pass
    // the mark alone takes effect, as `compact` then returns at once.
    for (auto& tween : tweens_) {
        if (!tween->gone && tween->object.get() == target) {
            tween->gone = true;
            break;
        }
    }
    compact();
}

std::size_t TweenerBase::count() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->gone; }));
}

void TweenerBase::add(std::shared_ptr<Tween> tween) {
    // Without a delay `begin` runs inside this call, not on the next tick; negative delays count
    // as 0.
    if (tween->delay <= 0) {
        tween->delay = 0;
        begin(*tween);
        tween->begun = true;
    }
    tweens_.push_back(std::move(tween));
}

void TweenerBase::onEnterFrame(platform::Event&) { advance(); }

void TweenerBase::advance() {
    double now = platform::nowMs();
    double elapsed = now - lastUpdateTime_;
    ++passDepth_;
    // Tweens appended by callbacks are visited in the same pass.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        auto tween = tweens_[i];
        if (tween->gone) continue;
        bool allowed = isFlagSet(tween->mask);
        // Visibility is rewritten on each pass, so a display target's own visible setting does not
        // last while it has a tween here.
        if (auto* shown = dynamic_cast<platform::DisplayObject*>(tween->object.get())) shown->setVisible(allowed);
        // A held tween misses this elapsed time for good: neither its delay nor its movement
        // catches up later.
        if (!allowed) continue;
        double step = elapsed;
        if (tween->delay > 0) {
            // The part of the frame left after the delay becomes the first step: delay 30 and
            // elapsed 40 give -10, so a step of 10. A delay that lands exactly on 0 waits for the
            // next tick.
            tween->delay -= elapsed;
            if (tween->delay >= 0) continue;
            step = -tween->delay;
            tween->delay = 0;
        }
        if (!tween->begun) {
            begin(*tween);
            tween->begun = true;
        }
        if (move(*tween, step)) finish(*tween);
    }
    --passDepth_;
    compact();
    lastUpdateTime_ = now;
}

void TweenerBase::finish(Tween& tween) {
    // The finished tween has left the list when its callback runs.
    Callback callback = tween.callback;
    // Marked before the callback, so a callback that starts a new tween on the same target and
    // then stops that target hits the new one.
    tween.gone = true;
    if (callback) callback();
}

void TweenerBase::compact() {
    // Erasing during a pass would shift the indexes the loops are using; the outermost pass
    // compacts after lowering the depth to 0.
    if (passDepth_ > 0) return;
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t->gone; }), tweens_.end());
}

double TweenerBase::frameRate() const {
    for (auto* source : sources_) {
        if (auto* stage = dynamic_cast<platform::Stage*>(source)) return stage->frameRate();
        if (auto* node = dynamic_cast<platform::DisplayObject*>(source); node && node->stage())
            return node->stage()->frameRate();
    }
    return 25;
}

double TweenerBase::readProperty(platform::Object& target, const std::string& name) {
    if (auto* d = dynamic_cast<platform::DisplayObject*>(&target)) {
        if (name == "x") return d->x();
        if (name == "y") return d->y();
        if (name == "scaleX") return d->scaleX();
        if (name == "scaleY") return d->scaleY();
        if (name == "alpha") return d->alpha();
        if (name == "rotation") return d->rotation();
        if (name == "width") return d->width();
        if (name == "height") return d->height();
        // Names outside the list above go to the object's free properties.
        return d->prop(name).asNumber();
    }
    if (auto* b = dynamic_cast<sdk::core::BaseObject*>(&target)) {
        if (auto v = b->property(name)) return v->asNumber();
    }
    return 0;
}

void TweenerBase::writeProperty(platform::Object& target, const std::string& name, double value) {
    if (auto* d = dynamic_cast<platform::DisplayObject*>(&target)) {
        if (name == "x") d->setX(value);
        else if (name == "y") d->setY(value);
        else if (name == "scaleX") d->setScaleX(value);
        else if (name == "scaleY") d->setScaleY(value);
        else if (name == "alpha") d->setAlpha(value);
        else if (name == "rotation") d->setRotation(value);
        else if (name == "width") d->setWidth(value);
        else if (name == "height") d->setHeight(value);
        else d->setProp(name, value);
        return;
    }
    // A target that is neither a display object nor a BaseObject is left unchanged, without an
    // error.
    if (auto* b = dynamic_cast<sdk::core::BaseObject*>(&target)) b->setProperty(name, value);
}

}  // namespace puzzleAdventure::tools
