/*
 * Wraps the named child clips of one screen symbol in live controls and reports what they do as
 * text. The constructor makes the buttons and the radio group first and then calls
 * buildSlotControls for the list, scroll bar, slider, progress bar and spinner; a missing child
 * stops it with an ArgumentError. Handlers for the controls end in logEvent, which writes the log
 * and the status line. Closing goes from onBack through a deferred RemoveWindow, and Destroy
 * releases the controls before the base window.
 */
#include "app/SampleControlsScreen.h"

#include "platform/assets/AssetPackage.h"
#include "platform/core/LogSink.h"
#include "platform/text/TextField.h"
#include "platform/time/TimeSource.h"
#include "sdk/events/ListWindowEvent.h"
#include "sdk/events/SliderEvent.h"
#include "sdk/events/SpinEvent.h"
#include "sdk/ui/WindowUtils.h"
#include "sdk/ui/controls/ButtonEvent.h"
#include "sdk/ui/controls/RadioGroupEvent.h"
#include "sdk/ui/controls/WindowClass.h"
#include "sdk/ui/controls/WindowSpinningBase.h"
#include "sdk/utils/CommonUtils.h"

namespace app {

using namespace sdk::ui::controls;
using platform::Event;
using platform::Handler;
using platform::Value;

namespace {
// Text i belongs to the child clip "radio" + i, so the array, the loop bound of 3 in the
// constructor and the clips in the package have to change together.
const char* const kRadioTexts[] = {"Casual", "Advanced", "Hardcore"};
}

SampleControlsScreen::SampleControlsScreen(Content content, const Value& params)
    : WindowBase(std::move(content), params) {
    btnPlain_ = button<ButtonInscribed>("btnPlain");
    btnPlain_->setText("Press me");
    btnSmooth_ = button<basegame::script::ui::controls::ButtonSmoothed>("btnSmooth");
    btnSmooth_->setText("Smooth");
    btnRepeat_ = button<ButtonReiterative>("btnRepeat");
    btnRepeat_->setText("Hold me");
    btnCursor_ = button<basegame::script::ui::controls::ButtonWithCursor>("btnCursor",
                                                                          platform::record({{"overCursor", "hand"}}));
    // This button is labelled through its "text" child directly. The label is optional: without a
    // text field of that name the button is still made.
    if (auto label = std::dynamic_pointer_cast<platform::TextField>(btnCursor_->content()->getChildByName("text")))
        sdk::ui::WindowUtils::setText(*label, "Hand");
    btnDisabled_ = button<ButtonInscribed>("btnDisabled");
    btnDisabled_->setText("Disabled");
    btnDisabled_->setEnabled(false);
    checkBox_ = button<CheckboxBase>("checkBox");
    checkBox_->setText("Music");

    radioGroup_ = std::make_unique<RadioGroupBase>();
    for (int i = 0; i < 3; ++i) {
        auto radio = button<RadioButtonBase>("radio" + std::to_string(i));
        radio->setText(kRadioTexts[i]);
        radios_.push_back(radio);
        radioGroup_->AddRadioButton(radio);
    }
    // The first choice is picked before the listener is added, so an event sent during this call
    // is not reported as a pick by the user.
    radioGroup_->setCurrent(0);
    radioGroup_->addEventListener(RadioGroupEvent::RADIO_BUTTON_CHECKED,
                                  Handler::of(this, &SampleControlsScreen::onRadioPicked));

    btnBack_ = button<ButtonInscribed>("btnBack");
    btnBack_->setText("Back");
    btnBack_->addEventListener(ButtonEvent::CLICK, Handler::of(this, &SampleControlsScreen::onBack));

    buildSlotControls(params);
    platform::LogSink::write("ControlsScreen > open");
}

// Finds the child clip, builds a control of type B on it and hooks it up for logging, so callers
// need only set the text and state. The template can be defined here because it is private and
// used only in this source.
template <class B>
std::shared_ptr<B> SampleControlsScreen::button(const std::string& name, Value params) {
    auto child = content()->getChildByName(name);
    // Failing here names the missing clip, where a null child would surface later inside the
    // control.
    if (!child) throw sdk::core::ArgumentError("The controls screen has no \"" + name + "\"");
    params.set("createdImmediately", true);
    auto made = CreateWindow<B>(Value(child), params);
    listenToButton(*made);
    return made;
}

void SampleControlsScreen::listenToButton(ButtonBase& button) {
    for (const char* type : {ButtonEvent::ROLL_OVER, ButtonEvent::ROLL_OUT, ButtonEvent::DOWN, ButtonEvent::CLICK})
        button.addEventListener(type, Handler::of(this, &SampleControlsScreen::onButtonEvent));
}

// Gives null for three cases alike: no content, no child of that name, or a child that is not a
// container. buildSlotControls turns that null into an exception.
std::shared_ptr<platform::DisplayObjectContainer> SampleControlsScreen::slot(const std::string& name) const {
    if (!content()) return nullptr;
    return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(content()->getChildByName(name));
}

// The log comes before the content check, so an event that arrives when the content is gone is
// still recorded; only the status line is skipped.
void SampleControlsScreen::logEvent(const std::string& who, const std::string& what) {
    std::string line = who + " " + what;
    platform::LogSink::write("ControlsScreen > " + line);
    if (!content()) return;
    if (auto status = std::dynamic_pointer_cast<platform::TextField>(content()->getChildByName("status")))
        sdk::ui::WindowUtils::setText(*status, line);
}

void SampleControlsScreen::onButtonEvent(Event& event) {
    // One handler serves all the buttons, so the sender is taken from the event and logged under
    // its clip's name.
    auto* button = dynamic_cast<ButtonBase*>(event.currentTarget());
    if (!button || !button->content()) return;
    std::string what = event.type();
    if (auto* box = dynamic_cast<CheckboxBase*>(button); box && event.type() == ButtonEvent::CLICK)
        what += box->checked() ? " on" : " off";
    // The counter is raised only for btnRepeat: its third click is logged with " 3" at the end,
    // while other buttons log the bare type, or the type with on or off for the check box.
    if (button == btnRepeat_.get() && event.type() == ButtonEvent::CLICK)
        what += " " + std::to_string(++repeatClicks_);  // counted, so a script sees every repeat
    logEvent(button->content()->name(), what);
}

void SampleControlsScreen::onRadioPicked(Event& event) {
    auto* picked = event.as<RadioGroupEvent>();
    logEvent("radioGroup", std::string(RadioGroupEvent::RADIO_BUTTON_CHECKED) + " " + picked->data().asString());
}

void SampleControlsScreen::onBack(Event&) {
    // Closed after the click is over: the button is still inside its own handler here.
    if (!closeCall_)
        closeCall_ = platform::callLater(
            1, [this] { RemoveWindow(); }, lifetime());
}

void SampleControlsScreen::Destroy() {
    // A close still waiting must not run against a window that is already being torn down; zero
    // marks that none is pending.
    if (closeCall_) platform::cancelCall(closeCall_);
    closeCall_ = 0;
    destroySlotControls();
    // The group goes before the radio buttons it was given, and the base window goes last, after
    // the controls built on its child clips.
    if (radioGroup_) radioGroup_->Destroy();
    radioGroup_.reset();
    for (auto& b : std::initializer_list<std::shared_ptr<ButtonBase>>{btnPlain_, btnSmooth_, btnRepeat_, btnCursor_,
                                                                      btnDisabled_, checkBox_, btnBack_})
        if (b) b->Destroy(false);
    for (auto& r : radios_) r->Destroy(false);
    radios_.clear();
    btnPlain_.reset(), btnSmooth_.reset(), btnRepeat_.reset(), btnCursor_.reset(), btnDisabled_.reset(),
        checkBox_.reset(), btnBack_.reset();
    platform::LogSink::write("ControlsScreen > closed");
    WindowBase::Destroy();
}

std::shared_ptr<platform::DisplayObject> SampleSymbols::instantiate(const std::string& className) const {
    // The package may have been released since the window was opened, so callers must be ready for
    // null.
    auto package = package_.lock();
    return package ? package->instantiate(className) : nullptr;
}

void SampleControlsScreen::buildSlotControls(const Value& params) {
    using namespace sdk::events;
    // Without usable symbols the screen is still built in full, but the list stays empty, as the
    // row loop tests this pointer.
    auto symbols = sdk::utils::CommonUtils::getFieldSafe(params, "symbols").objectAs<SampleSymbols>();
    // Checks a slot before it is wrapped, so each control below is created on a real clip or the
    // whole build stops.
    auto on = [](const std::shared_ptr<platform::DisplayObjectContainer>& clip) {
        if (!clip) throw sdk::core::ArgumentError("The controls screen lacks a control's slot");
        return Value(clip);
    };
    const Value immediately = platform::record({{"createdImmediately", true}});

    // Ten rows of 40 in a viewport of 160, scrolled by the bar beside it.
    list_ = CreateWindow<ListWindowBase>(on(slot("slotList")), immediately);
    scrollBar_ = CreateWindow<ScrollBase>(on(slot("slotScrollBar")), immediately);
    list_->AttachScroll(scrollBar_);
    // The number ties a row's two names together: for i = 3 the clip is "row3" and its item value
    // "Row3". The first row that cannot be made ends the loop, leaving a shorter list instead of
    // one with gaps.
    for (int i = 1; symbols && i <= 10; ++i) {
        auto row = symbols->instantiate("SampleListRow");
        if (!row) break;
        row->setName("row" + std::to_string(i));
        list_->AddItem(Value(row), platform::record({{"itemValue", "Row" + std::to_string(i)}}));
    }
    list_->addEventListener(ListWindowEvent::LIST_ITEM_SELECTED,
                            Handler::of(this, &SampleControlsScreen::onListSelected));
    scrollBar_->addEventListener(SliderEvent::RELEASE, Handler::of(this, &SampleControlsScreen::onScrollReleased));

    // A 200-unit slider whose value the progress bar shows.
    slider_ = CreateWindow<SliderBase>(on(slot("slotSlider")),
                                       platform::record({{"createdImmediately", true}, {"direction", "horizontal"}}));
    // Both events use one handler, so the progress bar follows the drag and also takes the value
    // at release.
    slider_->addEventListener(SliderEvent::MOVE, Handler::of(this, &SampleControlsScreen::onSliderEvent));
    slider_->addEventListener(SliderEvent::RELEASE, Handler::of(this, &SampleControlsScreen::onSliderEvent));
    progressBar_ = CreateWindow<ProgressBarSequenced>(on(slot("slotProgressBar")), immediately);

    // Five pages, "p1" to "p5", each a frame label of the spinner's content.
    Value pages = Value::newList();
    // The range is a list of label strings, so adding a page takes a longer loop here and a
    // matching label in the spinner's content.
    for (int i = 1; i <= 5; ++i) pages.list()->push("p" + std::to_string(i));
    spinner_ = CreateWindow<SpinBase>(
        on(slot("slotSpinner")),
        platform::record(
            {{"createdImmediately", true},
             {"spinningContent", platform::record({{"logicClass", WindowClass::of<WindowSpinningSequenced>()}})},
             {"range", pages}}));
    spinner_->addEventListener(SpinEvent::VALUE_CHANGE, Handler::of(this, &SampleControlsScreen::onSpinValue));
}

void SampleControlsScreen::destroySlotControls() {
    // The list was attached to the scroll bar, so it is destroyed while the bar still exists.
    if (list_) list_->Destroy(false);  // lets go of the bar
    // The array holds its own references, which keeps the controls alive through the loop; they
    // are let go when the members are reset and the array goes out of scope.
    std::shared_ptr<WindowBase> controls[] = {scrollBar_, slider_, spinner_, progressBar_};
    for (auto& control : controls)
        if (control) control->Destroy(false);
    list_.reset(), scrollBar_.reset(), slider_.reset(), spinner_.reset(), progressBar_.reset();
}

void SampleControlsScreen::onListSelected(Event& event) {
    logEvent("list", event.type() + " " + event.as<sdk::events::EventTrans>()->data().asString());
}

void SampleControlsScreen::onScrollReleased(Event& event) {
    logEvent("scrollBar", event.type() + " " + event.as<sdk::events::EventTrans>()->data().asString());
}

void SampleControlsScreen::onSliderEvent(Event& event) {
    double value = event.as<sdk::events::EventTrans>()->data().asNumber();
    // The slider's listeners are set before progressBar_ is created, and the bar is released on
    // closing, so it can be null here.
    if (progressBar_) progressBar_->setValue(value);
    logEvent("slider", event.type() + " " + Value(value).asString());
}

// As in the list and scroll bar handlers, the event's data is logged as text after its type.
void SampleControlsScreen::onSpinValue(Event& event) {
    logEvent("spinner", event.type() + " " + event.as<sdk::events::EventTrans>()->data().asString());
}

}  // namespace app
