#pragma once
// The sample's controls screen: one of each control on the package symbol
// "ControlsScreen", so that scenario scripts can drive them. Every control
// event is logged as "ControlsScreen > <child name> <event type>[ <value>]" and
// shown in the "status" line; the repeat button's clicks are numbered since the
// screen opened. "btnBack" closes the screen.
//
// The symbol keeps empty places for the controls built after the buttons:
// "slotList", "slotScrollBar", "slotSlider", "slotSpinner", "slotProgressBar".
// Build each on its slot (`slot(name)`) in `buildSlotControls`, and report its
// events through `logEvent`.

#include <memory>
#include <string>
#include <vector>

#include "platform/time/Scheduler.h"
#include "basegame/script/ui/controls/ButtonSmoothed.h"
#include "sdk/ui/WindowBase.h"
#include "sdk/ui/controls/ButtonBase.h"
#include "sdk/ui/controls/ButtonInscribed.h"
#include "sdk/ui/controls/ButtonReiterative.h"
#include "sdk/ui/controls/CheckboxBase.h"
#include "sdk/ui/controls/RadioButtonBase.h"
#include "sdk/ui/controls/RadioGroupBase.h"

namespace app {

class SampleControlsScreen : public sdk::ui::WindowBase {
public:
    static constexpr const char* SYMBOL = "ControlsScreen";

    SampleControlsScreen(Content content, const platform::Value& params = {});

    void Destroy() override;
    using WindowBase::Destroy;

    /// The empty place kept for a control, or none.
    std::shared_ptr<platform::DisplayObjectContainer> slot(const std::string& name) const;

protected:
    /// The list, scroll bar, slider, spinner and progress bar, each on its slot.
    virtual void buildSlotControls() {}
    /// One log line and the status line for an event of the control named `who`.
    void logEvent(const std::string& who, const std::string& what);

private:
    template <class B>
    std::shared_ptr<B> button(const std::string& name);
    void listenToButton(sdk::ui::controls::ButtonBase& button);
    void onButtonEvent(platform::Event& event);
    void onRadioPicked(platform::Event& event);
    void onBack(platform::Event& event);

    std::shared_ptr<sdk::ui::controls::ButtonInscribed> btnPlain_;
    std::shared_ptr<basegame::script::ui::controls::ButtonSmoothed> btnSmooth_;
    std::shared_ptr<sdk::ui::controls::ButtonReiterative> btnRepeat_;
    std::shared_ptr<sdk::ui::controls::ButtonInscribed> btnDisabled_;
    std::shared_ptr<sdk::ui::controls::CheckboxBase> checkBox_;
    std::vector<std::shared_ptr<sdk::ui::controls::RadioButtonBase>> radios_;
    std::unique_ptr<sdk::ui::controls::RadioGroupBase> radioGroup_;
    std::shared_ptr<sdk::ui::controls::ButtonInscribed> btnBack_;
    platform::Scheduler::CallId closeCall_ = 0;
    int repeatClicks_ = 0;
};

}  // namespace app
