/*
 * Turns presses and pointer moves into steps of a strip's two copies and wraps them round the
 * band. A press starts the drag, each later move shifts both copies by the pointer's change, and
 * the release sends IMAGE_STOP_MOVE for the owner's win test. The first copy is placed before the
 * second, which is set from the first's new y.
 */
#include "puzzleAdventure/minigames/tycoonBrain/Image.h"

#include <cmath>

#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"

namespace puzzleAdventure::minigames::tycoonBrain {

namespace {
constexpr int BAND_TOP = Image::SCREEN_Y - Image::SCREEN_HEIGHT;     // -325
constexpr int BAND_BOTTOM = Image::SCREEN_Y + Image::SCREEN_HEIGHT;  // 645

// Every y a copy is given is a whole pixel, its fraction dropped towards zero.
double whole(double v) { return std::trunc(v); }
}  // namespace

Image::Image(std::shared_ptr<platform::MovieClip> first, std::shared_ptr<platform::MovieClip> second, double x,
             double y, Hooks hooks, int type)
    : mc1(std::move(first)), mc2(std::move(second)), hooks_(std::move(hooks)), type_(type) {
    init(x, y);
    addListeners();
}

Image::~Image() = default;

void Image::init(double x, double y) {
    if (!mc1 || !mc2) return;
    mc1->setX(x);
    mc2->setX(x);
    // A fixed strip ignores the y it is given, be it from the art or from a record.
    placeFirst(isFixed() ? SCREEN_Y : y);
    placeSecond(mc1->y() + SCREEN_HEIGHT);
}

void Image::placeFirst(double v) {
    v = whole(v);
    if (v < BAND_TOP) mc1->setY(mc2->y() + SCREEN_HEIGHT);
    else if (v > BAND_BOTTOM) mc1->setY(mc2->y() - SCREEN_HEIGHT);
    else mc1->setY(v);
}

// Each branch leaves the copies exactly one strip height apart; v only picks the side. With the
// first at 300, 785 is past 645, so the second goes to -185; with the first at 40, 525 fits and
// stays.
void Image::placeSecond(double v) {
    v = whole(v);
    if (v < BAND_TOP) mc2->setY(mc1->y() + SCREEN_HEIGHT);
    else if (v > BAND_BOTTOM) mc2->setY(mc1->y() - SCREEN_HEIGHT);
    else mc2->setY(v < mc1->y() ? mc1->y() - SCREEN_HEIGHT : mc1->y() + SCREEN_HEIGHT);
}

void Image::addListeners() {
    // The old handles go first, so that a replay does not leave a copy with doubled listeners.
    copyListeners_.clear();
    listening_ = true;
    using platform::MouseEvent;
    for (const auto& copy : {mc1, mc2}) {
        if (!copy) continue;
        copyListeners_.push_back(copy->listen(MouseEvent::MOUSE_DOWN, *this, [this](platform::Event&) { press(); }));
        if (isFixed()) continue;
        copyListeners_.push_back(copy->listen(MouseEvent::ROLL_OVER, *this, [](platform::Event&) {
            tools::CursorController::setCursorByType(tools::CursorType::HAND_TOUCH);
        }));
        copyListeners_.push_back(copy->listen(MouseEvent::ROLL_OUT, *this, [this](platform::Event&) {
            // A drag may carry the pointer off the copy; the hand cursor stays until then.
            if (!dragging_) tools::CursorController::setCursorByType(tools::CursorType::DEFAULT);
        }));
    }
}

void Image::removeListeners() {
    copyListeners_.clear();
    listening_ = false;
    // Ends a running drag without IMAGE_STOP_MOVE, so no win test follows from it.
    endDrag();
}

void Image::press() {
    if (!listening_) return;
    if (isFixed()) {
        if (hooks_.fixedPressed) hooks_.fixedPressed();
        return;
    }
    if (dragging_ || !mc1 || !mc2) return;
    dragging_ = true;
    haveY_ = false;
    // The moves and the release are taken from the whole stage, so that a release over the
    // panel or outside the room still ends the drag.
    platform::EventDispatcher* source =
        hooks_.room ? static_cast<platform::EventDispatcher*>(hooks_.room->stage()) : nullptr;
    // A room that is on no stage listens for itself.
    if (!source) source = hooks_.room.get();
    if (!source) return;
    using platform::MouseEvent;
    move_ = source->listen(MouseEvent::MOUSE_MOVE, *this, [this](platform::Event& e) { onPointer(e, false); });
    up_ = source->listen(MouseEvent::MOUSE_UP, *this, [this](platform::Event& e) { onPointer(e, true); });
}

void Image::onPointer(platform::Event& event, bool up) {
    if (up) {
        release();
        return;
    }
    auto* mouse = dynamic_cast<platform::MouseEvent*>(&event);
    if (!mouse || !hooks_.room) return;
    pointerMove(hooks_.room->globalToLocal({mouse->stageX, mouse->stageY}).y);
}

void Image::pointerMove(double roomY) {
    if (!dragging_) return;
    if (hooks_.services) moveSound_.play(*hooks_.services, MOVE_SOUND);
    const int y = static_cast<int>(whole(roomY));
    // The first move after a press only sets the starting point, so the strip does not jump. With
    // 100 noted, a move to 130.7 then shifts it by 30.
    if (!haveY_) {
        haveY_ = true;
        lastY_ = y;
        return;
    }
    const double d = whole(roomY - lastY_);
    placeFirst(mc1->y() + d);
    placeSecond(mc2->y() + d);
    lastY_ = y;
}

void Image::release() {
    if (!dragging_) return;
    // The drag is over before the event goes out, as its listener may take this strip's listeners
    // away.
    endDrag();
    platform::Event stop(IMAGE_STOP_MOVE);
    dispatchEvent(stop);
}

void Image::endDrag() {
    dragging_ = false;
    haveY_ = false;
    move_.reset();
    up_.reset();
}

}  // namespace puzzleAdventure::minigames::tycoonBrain
