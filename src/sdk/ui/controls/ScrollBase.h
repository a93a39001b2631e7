#pragma once
// A slider with two repeating arrows ("btnInc", "btnDec"), used as a scroll
// bar. An arrow click moves the value by one step and sends "slider_released";
// the arrow towards an end is disabled there.

#include "sdk/ui/controls/ButtonReiterative.h"
#include "sdk/ui/controls/SliderBase.h"

namespace sdk::ui::controls {

class ScrollBase : public SliderBase {
public:
    static constexpr const char* BUTTON_INC_NAME = "btnInc";
    static constexpr const char* BUTTON_DEC_NAME = "btnDec";
    static constexpr double DEFAULT_DELTA = 0.01;

    /// params: the slider's, plus buttonParams (both arrows), delta, hideDisabled.
    ScrollBase(Content content, const platform::Value& params = {});

    void Destroy() override;
    using WindowBase::Destroy;

    /// Also switches both arrows, shows the knob only while enabled and, with hideDisabled, the whole bar.
    void setEnabled(bool value) override;
    virtual double delta() const { return currentDelta; }
    virtual void setDelta(double value) { currentDelta = value; }

    const std::shared_ptr<ButtonReiterative>& incButton() const { return btnInc; }
    const std::shared_ptr<ButtonReiterative>& decButton() const { return btnDec; }

protected:
    virtual void onIncBtnClick(platform::Event& event);
    virtual void onDecBtnClick(platform::Event& event);
    /// The slider's placement, then each arrow is enabled while the requested point lies short of its end.
    void setSliderButtonPosition(platform::Point point) override;

    std::shared_ptr<ButtonReiterative> btnInc, btnDec;
    double currentDelta = DEFAULT_DELTA;
    bool hideDisabled = false;
};

}  // namespace sdk::ui::controls
