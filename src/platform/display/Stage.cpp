/*
 * Holds the state of the display tree's root and announces its changes as events. Size,
 * full-screen and active state are stored before their event goes out, so listeners read the new
 * value. The two focus slots are weak handles that count only while their node is on this stage.
 */
#include "platform/display/Stage.h"

#include <algorithm>

#include "platform/display/MovieClip.h"
#include "platform/display/PictureChanges.h"
#include "platform/events/InputEvents.h"

namespace platform {

Stage::Stage(int width, int height) : width_(width), height_(height) { setName("stage"); }

void Stage::setSize(int width, int height) {
    noteChange();
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    Event e(Event::RESIZE);
    dispatchEvent(e);
}

void Stage::setFrameRate(double fps) { frameRate_ = std::clamp(fps, 1.0, 200.0); }

InteractiveObject* Stage::focus() const {
    auto f = focus_.lock();
    // A focused node that left the stage reads as null, yet the handle stays, so the node counts
    // again if it comes back.
    if (f && f->stage() == this) return static_cast<InteractiveObject*>(f.get());
    return nullptr;
}

void Stage::setFocus(InteractiveObject* node) {
    auto old = focus_.lock();
    if (old.get() == node) return;
    if (old) {
        FocusEvent out(FocusEvent::FOCUS_OUT);
        out.relatedObject = node;
        old->dispatchEvent(out);
    }
    // Stored between the two events: FOCUS_OUT listeners run while focus_ still names the old
    // node, FOCUS_IN listeners when it names the new one.
    focus_ = node ? node->self() : std::shared_ptr<DisplayObject>();
    if (node) {
        FocusEvent in(FocusEvent::FOCUS_IN);
        in.relatedObject = old.get();
        node->dispatchEvent(in);
    }
}

InteractiveObject* Stage::textFocus() const {
    auto f = textFocus_.lock();
    if (f && f->stage() == this) return static_cast<InteractiveObject*>(f.get());
    return nullptr;
}

void Stage::setTextFocus(InteractiveObject* field) {
    auto old = textFocus_.lock();
    if (old && old->stage() != this) old.reset();  // left the stage meanwhile: it hears nothing
    if (old.get() == field) return;
    textFocus_ = field ? field->self() : std::shared_ptr<DisplayObject>();
    PictureChanges::note();  // a caret shows or goes
    if (old) {
        FocusEvent out(FocusEvent::FOCUS_OUT);
        out.relatedObject = field;
        old->dispatchEvent(out);
    }
    // A FOCUS_OUT listener may have moved the text focus, and a field off this stage does not
    // count, so the field must really hold it to hear FOCUS_IN.
    if (field && textFocus() == field) {
        FocusEvent in(FocusEvent::FOCUS_IN);
        in.relatedObject = old.get();
        field->dispatchEvent(in);
    }
    // Read after the events, whose listeners may have changed it. Going from one field to another
    // leaves it true, so the handler is not called.
    bool typing = textFocus() != nullptr;
    if (typing == textInputOn_) return;
    textInputOn_ = typing;
    if (textInputHandler_) textInputHandler_(typing);
}

void Stage::setFullScreen(bool on) {
    if (fullScreenRequest_) fullScreenRequest_(on);
    else applyFullScreen(on);
}

void Stage::applyFullScreen(bool on) {
    if (on == fullScreen_) return;
    fullScreen_ = on;
    Event e(Event::FULLSCREEN);
    dispatchEvent(e);
}

void Stage::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    Event e(active ? Event::ACTIVATE : Event::DEACTIVATE);
    dispatchEvent(e);
}

void Stage::tickFrame() {
    // A tick started by a frame's own code gets a list of its own.
    std::vector<std::weak_ptr<MovieClip>> own;
    // advanceAll clears the list it is given; a nested tick using entered_ would empty it while
    // the outer tick still walks it.
    auto& entered = ticking_ ? own : entered_;
    struct Claim {
        bool& ticking;
        // Set before the constructor body raises the flag, so it is true for the outermost tick
        // alone; a nested tick leaves the flag up when it ends.
        bool outer = !ticking;
        explicit Claim(bool& t) : ticking(t) { ticking = true; }
        ~Claim() {
            if (outer) ticking = false;
        }
    } claim(ticking_);
    MovieClip::advanceAll(entered);
    DisplayObject::broadcastFrameEvent(Event::ENTER_FRAME);
    MovieClip::runEnteredFrameActions(entered);
    DisplayObject::broadcastFrameEvent(Event::EXIT_FRAME);
    entered.clear();  // the handles would hold the clips' bookkeeping until the next tick
}

}  // namespace platform
