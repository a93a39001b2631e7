/*
 * Connects a content window to its spinner. The constructor subscribes to the spinner's value
 * event, a private forwarder passes each event to the virtual onSpinValueChange, and Destroy
 * unsubscribes. WindowSpinningSequenced overrides that hook to move its movie clip.
 */
#include "sdk/ui/controls/WindowSpinningBase.h"

#include <stdexcept>

#include "platform/display/MovieClip.h"
#include "sdk/events/SpinEvent.h"
#include "sdk/ui/controls/SpinBase.h"
#include "sdk/utils/CommonUtils.h"

namespace sdk::ui::controls {

using platform::Event;
using platform::Handler;

WindowSpinningBase::WindowSpinningBase(Content content, const platform::Value& params)
    : WindowBase(std::move(content), params) {
    auto spin = utils::CommonUtils::getFieldSafe(params, "spinAttached").objectAs<SpinBase>();
    // Not an owning pointer: the spinner holds its content window, so owning it here would form a
    // cycle. Without a spinner it is null and nothing is subscribed.
    spin_ = spin.get();
    if (spin_)
        AddWindowEventListener(*spin_, events::SpinEvent::VALUE_CHANGE,
                               Handler::of(this, &WindowSpinningBase::onSpinValueChangeEvent));
}

void WindowSpinningBase::Destroy() {
    if (destroyed()) return;
    if (spin_)
        RemoveWindowEventListener(*spin_, events::SpinEvent::VALUE_CHANGE,
                                  Handler::of(this, &WindowSpinningBase::onSpinValueChangeEvent));
    spin_ = nullptr;
    WindowBase::Destroy();
}

void WindowSpinningBase::onSpinValueChange(Event&) {}

void WindowSpinningSequenced::onSpinValueChange(Event& event) {
    auto* e = event.as<events::EventTrans>();
    auto* clip = dynamic_cast<platform::MovieClip*>(content().get());
    // An event without a value leaves the clip on its current frame.
    if (!e || !clip || e->data().isNone()) return;
    try {
        clip->gotoAndPlay(e->data().asString());
    } catch (const std::invalid_argument& error) {
        LogError(std::string("Can't show spin value - ") + error.what());
    }
}

}  // namespace sdk::ui::controls
