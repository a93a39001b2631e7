/*
 * Keeps one entry per animated clip and moves them all from a single stage frame listener. Play
 * turns its parameters into a frame list and a frame time, registers the entry and shows the first
 * frame; after that onEnterFrame calls step, which decides by the clock whether the clip moves on.
 * Finished entries, and those whose clip has died, are removed after their step. Clips are held
 * weakly, so an animation does not keep its clip alive. Init must be given a stage before anything
 * moves past its first frame.
 */
#include "sdk/managers/AnimationMgr.h"

#include <algorithm>
#include <cmath>

#include "platform/time/TimeSource.h"
#include "sdk/core/ArgumentError.h"
#include "sdk/core/SingleInstance.h"

namespace sdk::managers {

using platform::Value;

namespace {
const char* kNotFound = "The animation was not found in the list.";
}

AnimationMgr& AnimationMgr::GetInstance() { return core::SingleInstances::of<AnimationMgr>(); }

AnimationMgr::AnimationMgr() = default;
AnimationMgr::~AnimationMgr() = default;

void AnimationMgr::Init(const Value& params) {
    BaseMgr::Init(params);
    auto stage = params.get("stage").objectAs<platform::Stage>();
    // A repeated Init with another stage must drop the old listener, or both stages would drive
    // the animations.
    if (stage_ && stage_ != stage)
        stage_->removeEventListener(platform::Event::ENTER_FRAME,
                                    platform::Handler::of(this, &AnimationMgr::onEnterFrame));
    stage_ = stage;
    if (stage_) {
        defaultFrameRate_ = static_cast<unsigned>(std::lround(stage_->frameRate()));
        stage_->addEventListener(platform::Event::ENTER_FRAME,
                                 platform::Handler::of(this, &AnimationMgr::onEnterFrame));
    }
}

// Normalises the text first, then scans it for numbers and ranges. "1..3,7" becomes "1.3,7" and
// yields 1, 2, 3, 7. A space inside a range breaks it: "1 .. 3" becomes "1,.,3" and yields just 1
// and 3.
std::vector<int> AnimationMgr::parseText(const std::string& text) {
    // Runs of dots become one; every other non-digit separates.
    std::string s;
    for (char c : text) {
        bool digit = c >= '0' && c <= '9';
        char put = digit || c == '.' ? c : ',';
        if (put == '.' && !s.empty() && s.back() == '.') continue;
        s += put;
    }
    std::vector<int> out;
    size_t i = 0;
    auto readNumber = [&s, &i] {
        long long n = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            // The cap keeps long digit strings from overflowing and bounds the length of a range.
            n = std::min<long long>(n * 10 + (s[i] - '0'), 1000000);
            ++i;
        }
        return static_cast<int>(n);
    };
    while (i < s.size()) {
        if (s[i] < '0' || s[i] > '9') {
            ++i;
            continue;
        }
        int first = readNumber();
        if (i + 1 < s.size() && s[i] == '.' && s[i + 1] >= '0' && s[i + 1] <= '9') {
            ++i;
            int last = readNumber();
            int dir = last >= first ? 1 : -1;
            // The end test follows the push, so both ends are included and "4..4" yields a single
            // 4; "3..1" counts down.
            for (int f = first;; f += dir) {
                out.push_back(f);
                if (f == last) break;
            }
        } else {
            out.push_back(first);
        }
    }
    return out;
}

std::vector<int> AnimationMgr::ParseFramesList(const Value& frames) const {
    std::vector<int> out;
    if (frames.isNumber()) {
        out.push_back(frames.asInt());
    } else if (frames.isString()) {
        out = parseText(frames.stringRef());
    } else if (frames.isList()) {
        for (const Value& item : frames.list()->items()) {
            double n = item.asNumber(-1);
            if (item.isString()) {
                // String elements may hold ranges themselves, so a list of 5 and "1..3" gives 5,
                // 1, 2, 3.
                auto part = parseText(item.stringRef());
                out.insert(out.end(), part.begin(), part.end());
            } else if (item.isNumber() && n >= 0 && n == std::floor(n) && n <= 1000000) {
                out.push_back(static_cast<int>(n));
            } else {
                LogError("Can't add \"" + item.asString() + "\" to frames list.");
            }
        }
    } else {
        throw core::ArgumentError("Wrong \"framesList\" param type - instance of Array, uint or String expected.");
    }
    if (out.empty()) throw core::ArgumentError("Wrong \"framesList\" value - list is empty.");
    return out;
}

void AnimationMgr::Play(const Clip& clip, const Value& params, EndCallback onEnd, LoopCallback onLoop) {
    if (!clip) throw core::ArgumentError::wrong("clip", "a clip to animate is needed");
    Value frames = params.get("frames");
    if (frames.isUndefined()) frames = Value("1.." + std::to_string(clip->totalFrames()));
    auto animation = std::make_shared<Animation>();
    animation->frames = ParseFramesList(frames);  // raises before anything is registered
    Value loops = params.get("loops");
    // Fractions are cut off, so 2.7 means 2 loops; a negative or non-numeric value falls back to
    // 1.
    animation->loops = loops.isNumber() && loops.asNumber() >= 0 ? static_cast<unsigned>(loops.asNumber()) : 1;
    double fps = params.get("fps").asNumber(defaultFrameRate_);
    // Written as a negation so that NaN is caught as well as zero and negatives. At 25 frames per
    // second the frame time is 40 ms.
    if (!(fps > 0)) fps = defaultFrameRate_ > 0 ? defaultFrameRate_ : 25;
    animation->timePerFrame = 1000.0 / fps;
    animation->onEnd = std::move(onEnd);
    animation->onLoop = std::move(onLoop);

    // Removing first keeps one entry per clip, which find and remove rely on, as they stop at the
    // first match.
    remove(clip.get());
    animations_.push_back({clip, clip.get(), animation});
    clip->setProp(MARKER, true);
    step(animations_.back(), platform::nowMs());
}

// The entry is taken by value because callbacks may call Play or Stop and so change animations_; a
// reference into the vector could dangle. The copy also keeps the Animation alive until the step
// ends.
void AnimationMgr::step(Entry entry, double now) {
    Animation& a = *entry.animation;
    auto clip = entry.clip.lock();
    if (!clip) {
        a.gone = true;
        return;
    }
    // The clock is left alone while paused, so after a pause longer than the frame time the next
    // tick moves on at once.
    if (a.paused) return;
    // Time is measured from the actual last step, so steps fall on ticks: with a 40 ms frame time
    // and ticks 30 ms apart, the clip moves every 60 ms.
    if (a.stepped && now - a.lastStep < a.timePerFrame) return;
    a.stepped = true;
    a.lastStep = now;
    // The wrap is noticed one frame time after the last frame was shown, so that frame gets its
    // full time. Three frames at 40 ms with two loops show at 0, 40 and 80 ms; onLoop reports 1 at
    // 120 ms, and at 240 ms it reports 2, followed by onEnd.
    if (a.nextIndex >= a.frames.size()) {
        a.nextIndex = 0;
        ++a.loopsCompleted;
        if (a.onLoop) a.onLoop(clip, a.loopsCompleted);
    }
    if (a.loops != 0 && a.loopsCompleted >= a.loops) {
        if (a.onEnd) a.onEnd(clip);
        // The clip stays on its last listed frame; onEnterFrame removes the entry once this
        // returns.
        return;
    }
    clip->gotoAndStop(a.frames[a.nextIndex]);
    ++a.nextIndex;
}

void AnimationMgr::onEnterFrame(platform::Event&) {
    const double now = platform::nowMs();
    // Iterates over a copy, since callbacks may add or erase entries. An animation added during
    // the tick waits for the next one.
    std::vector<Entry> snapshot = animations_;
    for (const Entry& entry : snapshot) {
        // A callback earlier in this tick may have stopped or replaced it.
        if (find(entry.key) != entry.animation) continue;
        step(entry, now);
        // Looked up again because onEnd may have started a new animation on the same clip, which
        // must not be removed in place of the finished one.
        auto current = find(entry.key);
        if (current && current->finished()) remove(entry.key);
    }
}

std::shared_ptr<AnimationMgr::Animation> AnimationMgr::find(const platform::MovieClip* clip) const {
    for (const Entry& e : animations_)
        if (e.key == clip) return e.animation;
    return nullptr;
}

void AnimationMgr::remove(const platform::MovieClip* clip) {
    // The key is compared and not dereferenced, so an entry can be found even after its clip has
    // been destroyed.
    auto it = std::find_if(animations_.begin(), animations_.end(), [clip](const Entry& e) { return e.key == clip; });
    if (it == animations_.end()) return;
    if (auto alive = it->clip.lock()) alive->removeProp(MARKER);
    animations_.erase(it);
}

void AnimationMgr::Pause(const Clip& clip, bool paused) {
    auto a = clip ? find(clip.get()) : nullptr;
    if (!a) {
        LogError(kNotFound);
        return;
    }
    a->paused = paused;
}

void AnimationMgr::Stop(const Clip& clip) {
    if (!clip || !find(clip.get())) {
        LogError(kNotFound);
        return;
    }
    remove(clip.get());
}

bool AnimationMgr::GetPaused(const Clip& clip) const {
    auto a = clip ? find(clip.get()) : nullptr;
    // A clip without an animation also answers false, with an error logged; IsAnimation tells the
    // two cases apart.
    if (!a) {
        LogError(kNotFound);
        return false;
    }
    return a->paused;
}

std::vector<AnimationMgr::Clip> AnimationMgr::GetAnimationsList() const {
    std::vector<Clip> out;
    // Clips that have died but are not yet removed are left out; the returned pointers keep the
    // others alive while held.
    for (const Entry& e : animations_)
        if (auto c = e.clip.lock()) out.push_back(c);
    return out;
}

// Reads the marker that Play sets and remove clears, so it needs no access to the manager's list.
bool AnimationMgr::IsAnimation(const platform::MovieClip& clip) { return clip.prop(MARKER).asBool(); }

int AnimationMgr::GetAnimationFrameByLabel(const platform::MovieClip& clip, const std::string& label) {
    return clip.timeline().frameOfLabel(label);
}

}  // namespace sdk::managers
