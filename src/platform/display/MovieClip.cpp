/*
 * Plays timelines: a clip holds the children its current frame calls for and runs that frame's
 * sound, actions and script. A jump through `goTo` does both at once. The tick takes two steps:
 * `advanceAll` moves the running clips and builds their frames, then `runEnteredFrameActions`
 * takes its list and runs their actions. The tick finds clips through a global registry by serial
 * number, which the constructor joins and the destructor leaves. A script bound to the frame being
 * shown waits for the next tick, passing from `pendingScriptFrame_` to `runScriptFrame_`.
 */
#include "platform/display/MovieClip.h"
#include "platform/core/ReusedList.h"
#include "platform/core/UncaughtErrors.h"

#include <limits>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace platform {

namespace {
// Never destroyed, like the frame listener registry: clips may outlive ordinary statics at exit.
std::map<std::uint64_t, MovieClip*>& liveClips() {
    // Holds plain pointers and owns nothing; the destructor takes each clip out. The map is
    // sorted, so the tick visits clips by ascending serial.
    static auto* m = new std::map<std::uint64_t, MovieClip*>;
    return *m;
}
std::function<void(MovieClip&, const std::string&)>& frameSoundHook() {
    static auto* hook = new std::function<void(MovieClip&, const std::string&)>;
    return *hook;
}
std::shared_ptr<const TimelineData> emptyTimeline() {
    // One empty timeline is shared by clips made without one, which keeps `timeline_` from being
    // null.
    static auto* t = new std::shared_ptr<const TimelineData>(std::make_shared<const TimelineData>());
    return *t;
}

bool isNumber(const std::string& s) {
    // Only plain digits count: "-1", "1.5" and the empty string are treated as labels.
    if (s.empty()) return false;
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Transform of a placement on a frame, from its keys.
const TimelineKey* keyAt(const TimelinePlacement& p, int frame, TimelineKey& scratch) {
    // Keys must be sorted by frame, as the search stops at the first later one. The result points
    // into `p` or at `scratch` and is good only while they live.
    const TimelineKey* cur = nullptr;
    const TimelineKey* next = nullptr;
    for (const auto& k : p.keys) {
        if (k.frame <= frame) cur = &k;
        else {
            next = &k;
            break;
        }
    }
    // Before the first key, the first key applies; null comes back only when there are no keys.
    if (!cur) return p.keys.empty() ? nullptr : &p.keys.front();
    if (!cur->tween || !next || next->frame == cur->frame) return cur;
    // With keys on frames 1 and 11 and x going from 0 to 100, frame 6 gives t = 0.5 and x = 50.
    // Rotation is blended as a plain number, so 350 to 10 turns back through 180 instead of taking
    // the short way.
    double t = double(frame - cur->frame) / double(next->frame - cur->frame);
    auto lerp = [t](double a, double b) { return a + (b - a) * t; };
    scratch = *cur;
    scratch.x = lerp(cur->x, next->x);
    scratch.y = lerp(cur->y, next->y);
    scratch.scaleX = lerp(cur->scaleX, next->scaleX);
    scratch.scaleY = lerp(cur->scaleY, next->scaleY);
    scratch.rotation = lerp(cur->rotation, next->rotation);
    scratch.alpha = lerp(cur->alpha, next->alpha);
    return &scratch;
}
}  // namespace

MovieClip::MovieClip() : MovieClip(emptyTimeline()) {}

MovieClip::MovieClip(std::shared_ptr<const TimelineData> timeline)
    : timeline_(timeline ? std::move(timeline) : emptyTimeline()) {
    // In the constructor the virtual `play` and `stop` reach this class's versions only, and no
    // calls or scripts are bound yet, so Call actions do nothing.
    buildFrame();
    // The first frame's actions run at construction (a "stop" there keeps the clip still).
    runFrameActions();
    // Only a finished clip joins the frame tick: when building throws, no destructor
    // would take a half-built one out again.
    liveClips()[serial()] = this;
}

MovieClip::~MovieClip() { liveClips().erase(serial()); }

std::string MovieClip::currentLabel() const {
    // The latest label at or before the frame, from labels sorted by frame: with "intro" on 1 and
    // "loop" on 10, frame 12 gives "loop". Empty before the first label.
    std::string found;
    for (const auto& l : timeline_->labels) {
        if (l.frame <= frame_) found = l.name;
        else break;
    }
    return found;
}

std::string MovieClip::currentFrameLabel() const {
    // Needs an exact match, so frames between labels give an empty string.
    for (const auto& l : timeline_->labels)
        if (l.frame == frame_) return l.name;
    return "";
}

void MovieClip::play() { playing_ = true; }
void MovieClip::stop() { playing_ = false; }

int MovieClip::resolveFrame(const std::string& label) const {
    // Digits are taken as a frame number before labels are tried, so a label "12" can't be reached
    // by its name.
    if (isNumber(label)) return std::atoi(label.c_str());
    int f = timeline_->frameOfLabel(label);
    if (f == 0) throw std::invalid_argument("Frame label " + label + " not found in scene " + name() + ".");
    return f;
}

void MovieClip::gotoAndPlay(int frame) { goTo(frame, true); }
void MovieClip::gotoAndPlay(const std::string& label) { goTo(resolveFrame(label), true); }
void MovieClip::gotoAndPlay(const Value& v) {
    // Any other value is used as text, and the text "5" still means frame 5.
    if (v.isNumber()) gotoAndPlay(v.asInt());
    else gotoAndPlay(v.asString());
}
void MovieClip::gotoAndStop(int frame) { goTo(frame, false); }
void MovieClip::gotoAndStop(const std::string& label) { goTo(resolveFrame(label), false); }
void MovieClip::gotoAndStop(const Value& v) {
    if (v.isNumber()) gotoAndStop(v.asInt());
    else gotoAndStop(v.asString());
}

// Stops at the last frame without wrapping round, and halts playback.
void MovieClip::nextFrame() { goTo(std::min(frame_ + 1, totalFrames()), false); }
void MovieClip::prevFrame() { goTo(std::max(frame_ - 1, 1), false); }

void MovieClip::goTo(int frame, bool play) {
    // Frame 99 of 10 becomes 10, and 0 becomes 1. std::clamp needs `totalFrames()` to be at least
    // 1.
    frame = std::clamp(frame, 1, totalFrames());
    // Through the virtual play/stop so subclasses keep their own playback state.
    if (play) this->play();
    else this->stop();
    // A jump to the frame already shown changes only the playback state; its actions don't run
    // again.
    if (frame == frame_) return;
    frame_ = frame;
    // A script still waiting on the old frame is dropped; `runFrameActions` runs the new frame's
    // own.
    pendingScriptFrame_ = 0;
    buildFrame();
    runFrameActions();
}

void MovieClip::addFrameScript(int frame, std::function<void()> script) {
    if (script) {
        scripts_[frame] = std::move(script);
        // A script for the frame being shown doesn't run here but on the next tick, even if the
        // clip is stopped.
        if (frame == frame_) pendingScriptFrame_ = frame;
    } else {
        scripts_.erase(frame);
        // An empty script unbinds, and must also call off a run still waiting for the tick.
        if (frame == pendingScriptFrame_) pendingScriptFrame_ = 0;
    }
}

void MovieClip::setFrameCall(const std::string& name, std::function<void()> fn) {
    if (fn) calls_[name] = std::move(fn);
    else calls_.erase(name);
}

void MovieClip::setFrameSoundHook(std::function<void(MovieClip&, const std::string&)> hook) {
    frameSoundHook() = std::move(hook);
}

// Stacks by depth among the timeline's own children: below the first deeper one, else above the
// last one not deeper. One pass over the children at most, none in the usual case of a child
// that goes on top, so a frame of thousands of children builds in reasonable time.
int MovieClip::stackIndexFor(int depth) const {
    if (placed_.empty()) return numChildren();
    // `maxPlacedDepth_` may be higher than any depth left, as removals don't lower it. That only
    // costs the full pass below, never a wrong place.
    if (depth >= maxPlacedDepth_ && numChildren() > 0 && placedDepth_.count(children().back().get()))
        return numChildren();
    int lastLower = -1;
    const auto& all = children();
    for (int at = 0; at < static_cast<int>(all.size()); ++at) {
        auto found = placedDepth_.find(all[at].get());
        // Children the timeline didn't place are passed over. With depths 1 and 5 and a foreign
        // child on top, depth 3 goes to index 1 and depth 7 to index 2, under the foreign child.
        if (found == placedDepth_.end()) continue;
        if (found->second > depth) return at;
        lastLower = at;
    }
    return lastLower >= 0 ? lastLower + 1 : numChildren();
}

// Reconciles instead of rebuilding: a child stays the same object for as long as its placement
// covers the frame, and only the differences are added or removed.
void MovieClip::buildFrame() {
    const auto& placements = timeline_->placements;
    bool linkMasks = false;
    for (size_t i = 0; i < placements.size(); ++i) {
        const TimelinePlacement& p = placements[i];
        // Both ends are included.
        bool wanted = p.firstFrame <= frame_ && frame_ <= p.lastFrame;
        auto it = placed_.find(i);
        if (!wanted) {
            if (it != placed_.end()) {
                // A child since moved to another parent is left there and only forgotten here.
                if (it->second->parent() == this) removeChild(it->second.get());
                // The depth goes first: its key is the child's address, read through the entry
                // erased next. Left behind, it could match a later child at the same address.
                placedDepth_.erase(it->second.get());
                placed_.erase(it);
                if (placed_.empty()) maxPlacedDepth_ = std::numeric_limits<int>::min();
            }
            continue;
        }
        std::shared_ptr<DisplayObject> child;
        if (it != placed_.end()) {
            child = it->second;
        } else {
            if (!p.factory) continue;
            child = p.factory();
            // Nothing is recorded for a missing child, so the factory is asked again at the next
            // build.
            if (!child) continue;
            child->setName(p.name);
            int index = stackIndexFor(p.depth);
            placed_[i] = child;
            placedDepth_[child.get()] = p.depth;
            maxPlacedDepth_ = std::max(maxPlacedDepth_, p.depth);
            TimelineKey scratch;
            if (const TimelineKey* k = keyAt(p, frame_, scratch))
                child->applyTimelineTransform(k->x, k->y, k->scaleX, k->scaleY, k->rotation, k->alpha);
            if (!p.masks.empty()) child->makeMask();
            addChildAt(child, index);
            // Only new children call for linking; frames that merely move existing ones skip the
            // pass below.
            linkMasks = linkMasks || timeline_->hasMasks;
            continue;
        }
        // Once a script has transformed a child, the timeline no longer moves it, though it still
        // removes it at the end of its placement.
        if (!child->scriptTransformed()) {
            TimelineKey scratch;
            if (const TimelineKey* k = keyAt(p, frame_, scratch))
                child->applyTimelineTransform(k->x, k->y, k->scaleX, k->scaleY, k->rotation, k->alpha);
        }
    }
    // A mask or the child it masks came anew: the pair is joined again.
    if (!linkMasks) return;
    // `masks` holds the name of the placement to be masked, so one mask can cover several children
    // of that name.
    for (const auto& [index, mask] : placed_) {
        const std::string& target = placements[index].masks;
        if (target.empty()) continue;
        for (const auto& [other, masked] : placed_)
            if (other != index && placements[other].name == target && masked->mask() != mask) masked->setMask(mask);
    }
}

void MovieClip::runFrameActions() {
    // Remembered because an action may move the clip; the remaining actions belong to the old
    // frame and are then dropped.
    int frame = frame_;
    auto sound = timeline_->sounds.find(frame);
    if (sound != timeline_->sounds.end() && frameSoundHook()) frameSoundHook()(*this, sound->second);
    // A called function may destroy the clip. This is tested before `frame_` is read again, as no
    // member may be touched afterwards.
    std::weak_ptr<const void> alive = lifetime().watch();
    auto actions = timeline_->actions.find(frame);
    if (actions != timeline_->actions.end()) {
        for (const FrameAction& a : actions->second) {
            switch (a.kind) {
                case FrameAction::Kind::Stop: stop(); break;
                case FrameAction::Kind::Play: play(); break;
                case FrameAction::Kind::Call: {
                    auto c = calls_.find(a.argument);
                    if (c != calls_.end()) {
                        // Runs a copy, since the function may rebind or remove its own entry while
                        // it runs.
                        auto fn = c->second;
                        UncaughtErrors::guard(fn);
                    }
                    break;
                }
                case FrameAction::Kind::GotoAndPlay:
                case FrameAction::Kind::GotoAndStop: {
                    // Guard against timelines that jump to each other forever.
                    if (actionDepth_ > 8) break;
                    // Counts jumps nested within jumps: the ninth still runs, and a further one is
                    // passed over.
                    ++actionDepth_;
                    // The argument is a label or a number in digits. The jump runs the new frame's
                    // actions itself, hence the return after it.
                    if (a.kind == FrameAction::Kind::GotoAndPlay) gotoAndPlay(a.argument);
                    else gotoAndStop(a.argument);
                    --actionDepth_;
                    return;
                }
            }
            if (alive.expired() || frame_ != frame) return;
        }
    }
    // The bound script comes last, after the sound and the actions, and only if the clip is still
    // on this frame.
    auto script = scripts_.find(frame);
    if (script != scripts_.end()) {
        auto fn = script->second;
        UncaughtErrors::guard(fn);
    }
}

std::size_t MovieClip::liveCount() { return liveClips().size(); }

std::vector<std::weak_ptr<MovieClip>> MovieClip::advanceAll() {
    std::vector<std::weak_ptr<MovieClip>> entered;
    advanceAll(entered);
    return entered;
}

void MovieClip::advanceAll(std::vector<std::weak_ptr<MovieClip>>& entered) {
    entered.clear();
    // The clips to move, taken first: building a frame can make and destroy clips. The list
    // keeps its storage between ticks; a tick started from within one gets its own.
    static ReusedList<std::uint64_t>::Store store;
    ReusedList<std::uint64_t> reused(store);
    std::vector<std::uint64_t>& serials = reused.list();
    // Single-frame clips have nowhere to advance to and are taken only for a waiting script. Clips
    // under a held playhead are left out, script or not.
    for (const auto& [serial, clip] : liveClips())
        if (((clip->playing_ && clip->totalFrames() > 1) || clip->pendingScriptFrame_ != 0) &&
            !underHeldPlayheads(*clip))
            serials.push_back(serial);
    for (auto serial : serials) {
        // Looked up again by serial, as building an earlier clip's frame may have destroyed this
        // one.
        auto it = liveClips().find(serial);
        if (it == liveClips().end()) continue;
        MovieClip* clip = it->second;
        // Keeps the clip alive while its frame is built. A clip not held by a shared pointer still
        // moves, but isn't listed, so its actions don't run.
        auto owner = clip->weak_from_this().lock();
        if (clip->playing_ && clip->totalFrames() > 1) {
            // Wraps round: after frame 10 of 10 comes 1.
            clip->frame_ = clip->frame_ >= clip->totalFrames() ? 1 : clip->frame_ + 1;
            // The second step runs everything bound to the entered frame, so a script waiting on
            // the old one is dropped.
            clip->pendingScriptFrame_ = 0;
            clip->buildFrame();
        } else if (clip->pendingScriptFrame_ != 0 && clip->pendingScriptFrame_ == clip->frame_) {
            // Still on the frame its script was bound to: only that script runs this tick.
            clip->runScriptFrame_ = clip->pendingScriptFrame_;
            clip->pendingScriptFrame_ = 0;
        } else {
            // Reached, for example, when building an earlier clip stopped this one: it has entered
            // no frame.
            clip->pendingScriptFrame_ = 0;
            continue;
        }
        if (!owner) continue;
        entered.push_back(std::static_pointer_cast<MovieClip>(owner));
    }
}

// Meant to follow `advanceAll` with the list it filled. Clips destroyed in between are skipped
// through their weak pointers.
void MovieClip::runEnteredFrameActions(const std::vector<std::weak_ptr<MovieClip>>& entered) {
    for (const auto& w : entered) {
        auto clip = w.lock();
        if (!clip) continue;
        // Cleared as it is read, so the script runs once. Zero means the clip really changed frame
        // and runs all of that frame's actions.
        int armed = std::exchange(clip->runScriptFrame_, 0);
        if (armed == 0) {
            clip->runFrameActions();
            continue;
        }
        // A jump since the tick began has already run the new frame's actions.
        if (armed != clip->frame_) continue;
        auto script = clip->scripts_.find(armed);
        if (script != clip->scripts_.end()) {
            // Copied for the same reason as in `runFrameActions`: the script may unbind itself.
            auto fn = script->second;
            UncaughtErrors::guard(fn);
        }
    }
}

}  // namespace platform
