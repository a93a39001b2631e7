/*
 * Switches a bulb between lit and unlit by playing a frame segment and changing the state only
 * when that segment ends. A tap first announces itself, then starts the neighbours, then the
 * tapped bulb. The neighbours are reached through a list that the bulbs share. A run count marks
 * each play, so an interrupted switch never takes effect.
 */
#include "puzzleAdventure/minigames/bulbs/Bulb.h"

#include <string>

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/minigames/bulbs/BulbsLayout.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"
#include "sdk/managers/AnimationMgr.h"

namespace puzzleAdventure::minigames::bulbs {

using sdk::managers::AnimationMgr;
using tools::CursorController;
using tools::CursorType;

Bulb::Bulb(MinigameServices& services) : services_(&services) {}

Bulb::~Bulb() = default;

void Bulb::init(int index, Clip content, Clip spark, bool state, std::shared_ptr<const List> bulbs) {
    index_ = index;
    content_ = std::move(content);
    spark_ = std::move(spark);
    bulbs_ = std::move(bulbs);
    animating_ = false;
    setState(state);
    if (spark_) spark_->gotoAndStop(1);
    hit_ = content_ ? content_->getChildByName(NAME_HIT) : nullptr;
    // A new bulb takes taps straight away; an owner that wants it locked must disable it after
    // init().
    setEnabled(true);
}

void Bulb::destroy() {
    setEnabled(false);
    stopAnimation();
    clickSound_.release();
    if (spark_ && AnimationMgr::IsAnimation(*spark_)) AnimationMgr::GetInstance().Stop(spark_);
    content_.reset();
    spark_.reset();
    hit_.reset();
    // The list owns the bulbs and each bulb holds the list, so without this release neither would
    // ever be freed.
    bulbs_.reset();
}

void Bulb::stopAnimation() {
    // Raising the count makes the end callback of the running play return early, even if it still
    // arrives.
    ++run_;
    if (animating_ && content_ && AnimationMgr::IsAnimation(*content_)) AnimationMgr::GetInstance().Stop(content_);
    animating_ = false;
}

void Bulb::setState(bool on) {
    stopAnimation();
    state_ = on;
    // The unlit bulb rests on the first frame of the lighting segment and the lit one on its last.
    if (content_) content_->gotoAndStop(on ? LABEL_END_ON : LABEL_START_ON);
}

void Bulb::setEnabled(bool on) {
    // Repeated calls must not add a second set of listeners, or one tap would count twice.
    if (on == enabled_) return;
    enabled_ = on;
    if (!on) {
        listeners_.clear();
        CursorController::setCursorByType(CursorType::DEFAULT);
        return;
    }
    if (!hit_) return;
    using platform::MouseEvent;
    listeners_.push_back(hit_->listen(MouseEvent::CLICK, *this, [this](platform::Event&) { onClick(); }));
    listeners_.push_back(hit_->listen(MouseEvent::ROLL_OVER, *this, [](platform::Event&) {
        CursorController::setCursorByType(CursorType::HAND_TOUCH);
    }));
    listeners_.push_back(hit_->listen(
        MouseEvent::ROLL_OUT, *this, [](platform::Event&) { CursorController::setCursorByType(CursorType::DEFAULT); }));
}

void Bulb::play(bool on, std::function<void()> onEnd) {
    stopAnimation();
    if (!content_) return;
    const int from = AnimationMgr::GetAnimationFrameByLabel(*content_, on ? LABEL_START_ON : LABEL_START_OFF);
    const int to = AnimationMgr::GetAnimationFrameByLabel(*content_, on ? LABEL_END_ON : LABEL_END_OFF);
    const unsigned run = run_;
    auto end = [this, run, onEnd = std::move(onEnd)](const Clip&) {
        // Stale plays stop here; animating_ is cleared before onEnd() so that listeners judging
        // the move see this bulb as finished.
        if (run != run_) return;
        animating_ = false;
        onEnd();
    };
    if (from <= 0 || to <= 0) {
        // Art without the segment: the switch happens at once.
        animating_ = true;
        end(content_);
        return;
    }
    animating_ = true;
    AnimationMgr::GetInstance().Play(
        content_, platform::record({{"frames", std::to_string(from) + ".." + std::to_string(to)}, {"fps", 25}}), end);
}

// Used for neighbours: the end is reported as SWITCH_ENDED, not STATE_CHANGED, and no spark or
// sound is played.
void Bulb::changeState() {
    const bool target = !state_;
    play(target, [this, target] {
        state_ = target;
        if (content_) content_->gotoAndStop(target ? LABEL_END_ON : LABEL_START_ON);
        platform::Event ended(SWITCH_ENDED);
        dispatchEvent(ended);
    });
}

void Bulb::onClick() {
    if (!enabled_ || animating_) return;
    // Set before anything else starts. A neighbour without a segment ends its switch at once, and
    // this flag keeps the move from being judged before the tapped bulb has switched too.
    animating_ = true;
    platform::Event activated(STATE_ACTIVATED);
    dispatchEvent(activated);
    if (!content_) return;  // closed by a listener
    if (bulbs_)
        for (int n : NEIGHBOR_ARRAY[static_cast<size_t>(index_)])
            if (n >= 0 && n < static_cast<int>(bulbs_->size()) && (*bulbs_)[static_cast<size_t>(n)])
                (*bulbs_)[static_cast<size_t>(n)]->changeState();
    const bool target = !state_;
    play(target, [this, target] {
        state_ = target;
        if (content_) content_->gotoAndStop(target ? LABEL_END_ON : LABEL_START_ON);
        // The spark runs on after the switch; the event below does not wait for it.
        if (spark_) {
            const int from = AnimationMgr::GetAnimationFrameByLabel(*spark_, SPARK_START_LABEL);
            const int to = AnimationMgr::GetAnimationFrameByLabel(*spark_, SPARK_FINAL_LABEL);
            if (from > 0 && to > 0)
                AnimationMgr::GetInstance().Play(
                    spark_,
                    platform::record({{"frames", std::to_string(from) + ".." + std::to_string(to)}, {"fps", 25}}));
        }
        platform::Event changed(STATE_CHANGED);
        dispatchEvent(changed);
    });
    if (services_ && content_) clickSound_.play(*services_, CLICK_SOUND);
}

}  // namespace puzzleAdventure::minigames::bulbs
