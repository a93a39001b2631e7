#pragma once
// A framework, a stage with an input router, and an ear for button events.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/InputEvents.h"
#include "platform/input/InputRouter.h"
#include "sdk/support/ButtonClips.h"
#include "sdk/support/Framework.h"
#include "sdk/ui/controls/ButtonEvent.h"

namespace test {

struct ButtonEar : platform::Trackable {
    std::vector<std::string> heard;
    /// Records every button event of `source` by its type name (once, however often asked).
    void listen(platform::EventDispatcher& source, const std::string& tag = {}) {
        using sdk::ui::controls::ButtonEvent;
        for (const char* type :
             {ButtonEvent::ROLL_OVER, ButtonEvent::ROLL_OUT, ButtonEvent::DOWN, ButtonEvent::CLICK}) {
            platform::Handler& handler = handlers[tag + type];
            if (!handler)
                handler = platform::Handler::owned(
                    *this, [this, tag](platform::Event& e) { heard.push_back(tag + e.type()); });
            source.addEventListener(type, handler);
        }
    }
    size_t count(const std::string& type) const {
        size_t n = 0;
        for (const auto& h : heard) n += h == type;
        return n;
    }

private:
    std::map<std::string, platform::Handler> handlers;
};

class ControlTest {
protected:
    ControlTest() { fw.stage->addChild(layer); }
    /// Window parameters: on `layer`, created at once unless asked otherwise.
    platform::Value params(bool createdImmediately = true) const {
        return platform::record({{"parentContent", layer}, {"createdImmediately", createdImmediately}});
    }
    /// A clip placed on the layer at (x, 0).
    std::shared_ptr<platform::MovieClip> clipAt(double x, ButtonClipLayout clipLayout = {}) {
        auto clip = makeButtonClip(clipLayout);
        clip->setX(x);
        layer->addChild(clip);
        return clip;
    }
    static void frame() { platform::DisplayObject::broadcastFrameEvent(platform::Event::ENTER_FRAME); }

    Framework fw;
    std::shared_ptr<platform::Sprite> layer = std::make_shared<platform::Sprite>();
    platform::InputRouter input{*fw.stage};
    ButtonEar ear;
};

}  // namespace test
