#pragma once
// The sample's controls screen: one of each control on the package symbol
// "ControlsScreen", so that scenario scripts can drive them. Every control
// event is logged as "ControlsScreen > <child name> <event type>[ <value>]" and
// shown in the "status" line; the repeat button's clicks are numbered since the
// screen opened. "btnCursor" shows the hand cursor while the pointer is over it.
// "btnBack" closes the screen.
//
// On the right: a list of ten rows in "slotList" with its scroll bar in
// "slotScrollBar", a slider in "slotSlider" that drives the progress bar in
// "slotProgressBar", and a page spinner in "slotSpinner". The list rows are
// made from the package that `params.symbols` (a SampleSymbols) gives.

#include <memory>
#include <string>
#include <vector>

#include "basegame/script/ui/controls/ButtonSmoothed.h"
#include "basegame/script/ui/controls/ButtonWithCursor.h"
#include "platform/time/Scheduler.h"
#include "sdk/ui/WindowBase.h"
#include "sdk/ui/controls/ButtonBase.h"
#include "sdk/ui/controls/ButtonInscribed.h"
#include "sdk/ui/controls/ButtonReiterative.h"
#include "sdk/ui/controls/CheckboxBase.h"
#include "sdk/ui/controls/ListWindowBase.h"
#include "sdk/ui/controls/ProgressBarSequenced.h"
#include "sdk/ui/controls/RadioButtonBase.h"
#include "sdk/ui/controls/RadioGroupBase.h"
#include "sdk/ui/controls/ScrollBase.h"
#include "sdk/ui/controls/SliderBase.h"
#include "sdk/ui/controls/SpinBase.h"

namespace platform {
class AssetPackage;
}

namespace app {

/// The sample package's symbols, for a window's parameters.
class SampleSymbols : public platform::Object {
public:
    explicit SampleSymbols(std::weak_ptr<platform::AssetPackage> package) : package_(std::move(package)) {}
    std::string className() const override { return "SampleSymbols"; }
    /// A new instance of the symbol, or none.
    std::shared_ptr<platform::DisplayObject> instantiate(const std::string& className) const;

private:
    std::weak_ptr<platform::AssetPackage> package_;
};

class SampleControlsScreen : public sdk::ui::WindowBase {
public:
    static constexpr const char* SYMBOL = "ControlsScreen";

    SampleControlsScreen(Content content, const platform::Value& params = {});

    void Destroy() override;
    using WindowBase::Destroy;

    /// The clip of a control's place ("slotList", ...), or none.
    std::shared_ptr<platform::DisplayObjectContainer> slot(const std::string& name) const;

protected:
    /// The list, scroll bar, slider, spinner and progress bar, each on its slot.
    void buildSlotControls(const platform::Value& params);
    void destroySlotControls();
    /// One log line and the status line for an event of the control named `who`.
    void logEvent(const std::string& who, const std::string& what);

private:
    template <class B>
    std::shared_ptr<B> button(const std::string& name, platform::Value params = platform::Value::newRecord());
    void listenToButton(sdk::ui::controls::ButtonBase& button);
    void onButtonEvent(platform::Event& event);
    void onRadioPicked(platform::Event& event);
    void onBack(platform::Event& event);
    void onListSelected(platform::Event& event);
    void onScrollReleased(platform::Event& event);
    void onSliderEvent(platform::Event& event);
    void onSpinValue(platform::Event& event);

    std::shared_ptr<sdk::ui::controls::ButtonInscribed> btnPlain_;
    std::shared_ptr<basegame::script::ui::controls::ButtonSmoothed> btnSmooth_;
    std::shared_ptr<sdk::ui::controls::ButtonReiterative> btnRepeat_;
    std::shared_ptr<basegame::script::ui::controls::ButtonWithCursor> btnCursor_;
    std::shared_ptr<sdk::ui::controls::ButtonInscribed> btnDisabled_;
    std::shared_ptr<sdk::ui::controls::CheckboxBase> checkBox_;
    std::vector<std::shared_ptr<sdk::ui::controls::RadioButtonBase>> radios_;
    std::unique_ptr<sdk::ui::controls::RadioGroupBase> radioGroup_;
    std::shared_ptr<sdk::ui::controls::ButtonInscribed> btnBack_;
    std::shared_ptr<sdk::ui::controls::ListWindowBase> list_;
    std::shared_ptr<sdk::ui::controls::ScrollBase> scrollBar_;
    std::shared_ptr<sdk::ui::controls::SliderBase> slider_;
    std::shared_ptr<sdk::ui::controls::SpinBase> spinner_;
    std::shared_ptr<sdk::ui::controls::ProgressBarSequenced> progressBar_;
    platform::Scheduler::CallId closeCall_ = 0;
    int repeatClicks_ = 0;
};

}  // namespace app
