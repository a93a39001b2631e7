/*
 * Moves a knob along a track and reports where it stands. The value is not stored but read back as
 * knob position over track length, and setValue, track presses and drags all place the knob
 * through setSliderButtonPosition, which clamps it. A press on the knob puts two listeners on the
 * stage; moves then send MOVE, and the release ends the drag and sends RELEASE. The weak
 * dragStage_ both marks a running drag and remembers which stage holds the listeners.
 */
#include "sdk/ui/controls/SliderBase.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Stage.h"
#include "sdk/events/SliderEvent.h"
#include "sdk/ui/controls/ButtonBase.h"
#include "sdk/ui/controls/ControlParts.h"
#include "sdk/utils/CommonUtils.h"

namespace sdk::ui::controls {

using platform::Handler;
using platform::MouseEvent;
using platform::Point;
using platform::Value;
using utils::CommonUtils;

SliderBase::SliderBase(Content content, const Value& params) : WindowDirected(std::move(content), params) {
    // Any direction other than HORIZONTAL counts as vertical.
    vertical_ = CommonUtils::getFieldSafe(params, "direction", VERTICAL).asString() != HORIZONTAL;
    auto knob = requireContainer(*this->content(), SLIDER_NAME);
    track = requireChild(*this->content(), TRACK_NAME);
    sliderBtn = CreateChildWindow<ButtonBase>(
        Value(knob), CommonUtils::copyObject(CommonUtils::getFieldSafe(params, "sliderEvents"), Value::newRecord()));
    // A plain pointer that owns nothing; Destroy clears it, and the position methods take null as
    // "no knob".
    knobClip_ = knob.get();
    AddWindowEventListener(*knob, MouseEvent::MOUSE_DOWN, Handler::of(this, &SliderBase::onSliderButtonDownEvent));
    AddWindowEventListener(*track, MouseEvent::MOUSE_DOWN, Handler::of(this, &SliderBase::onTrackDownEvent));
}

void SliderBase::Destroy() {
    if (destroyed()) return;
    // A drag cut short by the teardown must not leave the stage calling back.
    endDrag();
    if (sliderBtn) {
        // The press listener sits on the knob's clip, not on the button, so the clip must be
        // fetched while the button still exists.
        if (auto knob = sliderBtn->content())
            RemoveWindowEventListener(*knob, MouseEvent::MOUSE_DOWN,
                                      Handler::of(this, &SliderBase::onSliderButtonDownEvent));
        sliderBtn->Destroy(false);
        sliderBtn.reset();
    }
    if (track)
        RemoveWindowEventListener(*track, MouseEvent::MOUSE_DOWN, Handler::of(this, &SliderBase::onTrackDownEvent));
    track.reset();
    knobClip_ = nullptr;
    WindowDirected::Destroy();
}

std::string SliderBase::direction() const { return vertical_ ? VERTICAL : HORIZONTAL; }

double SliderBase::trackLength() const {
    if (!track) return 0;
    return vertical_ ? track->height() : track->width();
}

double SliderBase::knobPosition() const {
    if (!knobClip_) return 0;
    return vertical_ ? knobClip_->y() : knobClip_->x();
}

double SliderBase::value() const {
    double length = trackLength();
    return length > 0 ? knobPosition() / length : 0;
}

void SliderBase::setValue(double value) {
    // On a track of 200, 0.25 places the knob at 50, and value() reads back 50 / 200.
    double at = trackLength() * value;
    setSliderButtonPosition(vertical_ ? Point{0, at} : Point{at, 0});
}

void SliderBase::setSliderButtonPosition(Point point) {
    if (!knobClip_) return;
    double requested = along(point);
    // NaN would pass through the clamp and become the knob's position.
    if (std::isnan(requested)) requested = 0;
    double at = std::clamp(requested, 0.0, std::max(0.0, trackLength()));
    if (vertical_) knobClip_->setY(at);
    else knobClip_->setX(at);
}

void SliderBase::sendValue(const char* type) { dispatchEvent(events::SliderEvent(type, value())); }

void SliderBase::onTrackDownEvent(MouseEvent& event) {
    if (!track) return;
    setSliderButtonPosition(track->globalToLocal({event.stageX, event.stageY}));
    // A track press starts no drag, so it reports its own RELEASE at once.
    sendValue(events::SliderEvent::RELEASE);
}

void SliderBase::onSliderButtonDownEvent(MouseEvent&) {
    // A second press during a drag is ignored, so one drag has one pair of stage listeners.
    if (dragging() || !content()) return;
    platform::Stage* stage = content()->stage();
    if (!stage) return;
    dragStage_ = stage->self();
    stage->addEventListener(MouseEvent::MOUSE_UP, Handler::of(this, &SliderBase::onStageMouseUpEvent));
    stage->addEventListener(MouseEvent::MOUSE_MOVE, Handler::of(this, &SliderBase::onStageMouseMoveEvent));
}

void SliderBase::endDrag() {
    // The stage is taken out before the mark is cleared; with no drag running, or the stage gone,
    // nothing more happens.
    auto stage = dragStage_.lock();
    dragStage_.reset();
    if (!stage) return;
    stage->removeEventListener(MouseEvent::MOUSE_UP, Handler::of(this, &SliderBase::onStageMouseUpEvent));
    stage->removeEventListener(MouseEvent::MOUSE_MOVE, Handler::of(this, &SliderBase::onStageMouseMoveEvent));
}

void SliderBase::onStageMouseMoveEvent(MouseEvent& event) {
    auto stage = std::dynamic_pointer_cast<platform::Stage>(dragStage_.lock());
    if (!stage || !track || !content()) return;
    // On a stage 2048 wide the factor is 0.5, so a pointer 100 units right of the track's origin
    // puts a horizontal knob at 50. The lower bound of 1 prevents a division by zero.
    double sx = LAYOUT_WIDTH / std::max(1, stage->stageWidth());
    double sy = LAYOUT_HEIGHT / std::max(1, stage->stageHeight());
    // The offset is measured from the track's origin, not from the spot where the knob was
    // grabbed.
    Point origin = content()->localToGlobal({track->x(), track->y()});
    setSliderButtonPosition({(event.stageX - origin.x) * sx, (event.stageY - origin.y) * sy});
    sendValue(events::SliderEvent::MOVE);
}

void SliderBase::onStageMouseUpEvent(MouseEvent&) {
    // Ending the drag first means dragging() is already false when RELEASE is sent.
    endDrag();
    sendValue(events::SliderEvent::RELEASE);
}

}  // namespace sdk::ui::controls
