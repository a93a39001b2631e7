/*
 * Drives one arrow button: its picture, the click area that lights up under the pointer, and the
 * timed press animation. While armed, a click is passed to the minigame, which can call playPress
 * and gets its callback once the press time is over. The "arrowsHits" clip belongs to the game and
 * is reached through it, so rolling over an arrow changes the frame of that clip as a whole. A
 * running press is told from an outdated one by a counter.
 */
#include "puzzleAdventure/minigames/frogs/Arrow.h"

#include <algorithm>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/minigames/frogs/FrogsMG.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"

namespace puzzleAdventure::minigames::frogs {

namespace {
// A null parent, or one that holds no children, gives null, so lookups can be chained as the
// constructor does for the inner "hit".
std::shared_ptr<platform::DisplayObject> child(const std::shared_ptr<platform::DisplayObject>& parent,
                                               const std::string& name) {
    auto* container = dynamic_cast<platform::DisplayObjectContainer*>(parent.get());
    return container ? container->getChildByName(name) : nullptr;
}

// Set as the code's own, so the frames of "arrowsHits" keep it instead of the art's.
void setHitAlpha(const std::shared_ptr<platform::DisplayObject>& hit, double alpha) {
    if (!hit) return;
    hit->setAlpha(alpha);
    hit->setPosition(hit->x(), hit->y());
}

void setMouse(const std::shared_ptr<platform::DisplayObject>& object, bool on) {
    if (auto* interactive = dynamic_cast<platform::InteractiveObject*>(object.get())) interactive->setMouseEnabled(on);
}
}  // namespace

// The type becomes a unit step, for example (-1, 0) for TYPE_LEFT; an unknown type leaves it at
// (0, 0). Missing clips are logged and the arrow lives on without them.
Arrow::Arrow(const std::string& clipName, int type, FrogsMG& game) : game_(game), type_(type) {
    switch (type) {
        case TYPE_UP: y_ = -1; break;
        case TYPE_RIGHT: x_ = 1; break;
        case TYPE_DOWN: y_ = 1; break;
        case TYPE_LEFT: x_ = -1; break;
        default: break;
    }
    auto room = game_.room();
    body_ = std::dynamic_pointer_cast<platform::MovieClip>(child(room, clipName));
    const auto& hits = game_.arrowsHits();
    arrowHit_ = child(hits, clipName + "hit");
    hit_ = child(arrowHit_, "hit");
    if (!body_ || !hit_) LogError("The frogs' arrow \"" + clipName + "\" misses its clip or its click area.");
    if (hits) hits->gotoAndStop(1);
    if (body_) {
        body_->gotoAndStop(1);
        setMouse(body_, false);
    }
    // With the mouse off here and on the picture, the inner "hit" is left as the object that is
    // listened to.
    setMouse(arrowHit_, false);
    setHitAlpha(arrowHit_, HIT_ALPHA_OUT);
}

Arrow::~Arrow() = default;

void Arrow::addListeners() {
    // Arming twice would add a second set of handlers and report a click twice.
    if (!hit_ || armed()) return;
    using platform::MouseEvent;
    listeners_.push_back(hit_->listen(MouseEvent::ROLL_OVER, *this, [this](platform::Event&) { onOver(); }));
    listeners_.push_back(hit_->listen(MouseEvent::ROLL_OUT, *this, [this](platform::Event&) { onOut(); }));
    listeners_.push_back(
        hit_->listen(MouseEvent::CLICK, *this, [this](platform::Event&) { game_.arrowClickHandler(*this); }));
}

// Drops the handlers alone; the cursor and the lit area stay as they are until onOut runs.
void Arrow::removeListeners() { listeners_.clear(); }

void Arrow::onOver() {
    tools::CursorController::setCursorByType(tools::CursorType::HAND_TOUCH);
    if (auto hits = game_.arrowsHits()) hits->gotoAndStop(2);
    setHitAlpha(arrowHit_, HIT_ALPHA_OVER);
    soundOver_.play(game_.services(), "SND337");
}

void Arrow::onOut() {
    tools::CursorController::setCursorByType(tools::CursorType::DEFAULT);
    if (auto hits = game_.arrowsHits()) hits->gotoAndStop(1);
    setHitAlpha(arrowHit_, HIT_ALPHA_OUT);
}

// A new press replaces the callback of the one before. If press 1 is still running when press 2
// starts, the timer of press 1 finds the count at 2 and does nothing.
void Arrow::playPress(std::function<void()> onEnd) {
    pressEnd_ = std::move(onEnd);
    soundPress_.play(game_.services(), "SND338");
    if (body_) body_->gotoAndPlay(1);
    // The ten frames' time at the game's rate, whatever rate the clip is shown at.
    const unsigned press = ++press_;
    game_.services().callLater(
        PRESS_TIME, [this, press] { endPress(press); }, lifetime());
}

void Arrow::endPress(unsigned press) {
    if (!pressEnd_ || press != press_) return;
    auto end = std::move(pressEnd_);
    // Cleared before the callback runs, so that a callback starting another press keeps its new
    // pressEnd_.
    pressEnd_ = nullptr;
    if (body_) body_->gotoAndStop(LAST_FRAME);
    end();
}

void Arrow::clean() {
    pressEnd_ = nullptr;
    // Moves the count on so that a timer still pending cannot end a later press: after press 1 and
    // a clean, the next press is number 3.
    ++press_;
    if (body_) body_->gotoAndStop(1);
    soundOver_.release();
    soundPress_.release();
}

}  // namespace puzzleAdventure::minigames::frogs
