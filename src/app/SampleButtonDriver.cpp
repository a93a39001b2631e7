/*
 * Moves a clip between its "up", "over" and "down" labels in response to pointer events, logging
 * state changes and clicks.
 */
#include "app/SampleButtonDriver.h"

#include "platform/core/LogSink.h"
#include "platform/events/InputEvents.h"

namespace app {

using namespace platform;

void SampleButtonDriver::attach(const std::shared_ptr<MovieClip>& clip) {
    // The listeners live on the clip itself, so they hold it weakly to avoid a cycle.
    std::weak_ptr<MovieClip> weak = clip;
    auto show = [weak](const char* label) {
        auto c = weak.lock();
        // Asking for the label already showing must not restart its frames or log it twice.
        if (!c || c->currentLabel() == label) return;
        c->gotoAndPlay(label);  // each state plays its own frames, then stops
        LogSink::write("SampleButton > " + std::string(label));
    };
    clip->setMouseChildren(false);
    clip->setButtonMode(true);
    clip->gotoAndPlay("up");
    // A pointer that comes in with the button held goes straight to "down", skipping "over".
    clip->addEventListener(MouseEvent::ROLL_OVER, Handler::fn([show](Event& e) {
        show(static_cast<MouseEvent&>(e).buttonDown ? "down" : "over");
    }));
    clip->addEventListener(MouseEvent::ROLL_OUT, Handler::fn([show](Event&) { show("up"); }));
    clip->addEventListener(MouseEvent::MOUSE_DOWN, Handler::fn([show](Event&) { show("down"); }));
    clip->addEventListener(MouseEvent::MOUSE_UP, Handler::fn([show](Event&) { show("over"); }));
    clip->addEventListener(MouseEvent::CLICK, Handler::fn([](Event&) { LogSink::write("SampleButton > click"); }));
}

}  // namespace app
