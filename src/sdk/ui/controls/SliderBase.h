#pragma once
// A knob ("btnSlider") dragged along a track ("track"), giving a value from 0
// to 1. A press on the track jumps the knob there; a press on the knob drags it
// until the pointer is released anywhere on the stage.
//
//   auto volume = panel.CreateChildWindow<SliderBase>(Value(clip), record({{"direction", "horizontal"}}));
//   panel.AddWindowEventListener(*volume, SliderEvent::RELEASE, Handler::of(this, &Panel::onVolume));
//
// Sizes are the slider clip's units; the drag reads the pointer in the 1024 × 768
// layout space, which the root scales to the stage.

#include <memory>
#include <string>

#include "platform/display/Geometry.h"
#include "platform/events/InputEvents.h"
#include "sdk/ui/controls/ButtonBase.h"
#include "sdk/ui/controls/WindowDirected.h"

namespace sdk::ui::controls {

class SliderBase : public WindowDirected {
public:
    static constexpr const char* SLIDER_NAME = "btnSlider";
    static constexpr const char* TRACK_NAME = "track";
    static constexpr double LAYOUT_WIDTH = 1024, LAYOUT_HEIGHT = 768;

    /// params: direction ("vertical" by default), sliderEvents (the knob button's parameters).
    SliderBase(Content content, const platform::Value& params = {});

    /// Ends a drag still running, drops the press listeners, destroys the knob, then the window's teardown.
    void Destroy() override;
    using WindowBase::Destroy;

    virtual std::string direction() const;
    /// The knob's position over the track's length (0 when the track has no length).
    virtual double value() const;
    /// Places the knob at length × value, clamped; sends nothing.
    virtual void setValue(double value);

    bool dragging() const { return !dragStage_.expired(); }
    const std::shared_ptr<ButtonBase>& sliderButton() const { return sliderBtn; }
    const std::shared_ptr<platform::DisplayObject>& trackObject() const { return track; }

protected:
    virtual void onTrackDownEvent(platform::MouseEvent& event);
    virtual void onSliderButtonDownEvent(platform::MouseEvent& event);
    virtual void onStageMouseUpEvent(platform::MouseEvent& event);
    virtual void onStageMouseMoveEvent(platform::MouseEvent& event);
    /// Takes the point's coordinate of the slider's direction as the knob's, clamped to the track.
    virtual void setSliderButtonPosition(platform::Point point);

    double trackLength() const;
    double knobPosition() const;
    double along(platform::Point p) const { return vertical_ ? p.y : p.x; }
    void sendValue(const char* type);
    void endDrag();

    std::shared_ptr<ButtonBase> sliderBtn;
    std::shared_ptr<platform::DisplayObject> track;
    bool vertical_ = true;

private:
    std::weak_ptr<platform::DisplayObject> dragStage_;
    platform::DisplayObject* knobClip_ = nullptr;
};

}  // namespace sdk::ui::controls
