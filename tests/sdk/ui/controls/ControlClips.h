#pragma once
// Small clips for the control tests, built in code: filled boxes, a slider or
// scroll bar with its named parts, a scrollable window, list rows.

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Timeline.h"
#include "platform/events/Event.h"
#include "platform/text/TextField.h"
#include "sdk/events/EventTrans.h"

namespace test::controls {

/// A sprite filled with a w × h box at its origin (so it takes pointer input).
inline std::shared_ptr<platform::Sprite> box(double w, double h, const std::string& name = {}) {
    auto s = std::make_shared<platform::Sprite>();
    s->graphics().beginFill(0x808080);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    if (!name.empty()) s->setName(name);
    return s;
}

inline std::shared_ptr<platform::Sprite> named(std::shared_ptr<platform::Sprite> s, const std::string& name) {
    s->setName(name);
    return s;
}

/// A clip of `frames` frames with one label per given name on frames 1, 2, ...
inline std::shared_ptr<platform::MovieClip> framesClip(int frames, const std::vector<std::string>& labels = {}) {
    auto data = std::make_shared<platform::TimelineData>();
    data->totalFrames = frames;
    for (size_t i = 0; i < labels.size(); ++i) data->labels.push_back({labels[i], static_cast<int>(i) + 1});
    data->normalise();
    auto clip = std::make_shared<platform::MovieClip>(data);
    clip->addChild(box(10, 10));
    return clip;
}

/// A list row: a radio-button clip (the eight suffixed labels) over a w × h box with a text field "text".
inline std::shared_ptr<platform::MovieClip> rowClip(double h, double w = 100) {
    std::vector<std::string> labels;
    for (const char* state : {"up", "over", "down", "dis"})
        for (const char* suffix : {"_checked", "_unchecked"}) labels.push_back(std::string(state) + suffix);
    auto row = framesClip(8, labels);
    row->removeChildren();
    row->addChild(box(w, h));
    auto text = std::make_shared<platform::TextField>();
    text->setName("text");
    text->setWidth(w);
    text->setHeight(std::min(h, 10.0));
    row->addChild(text);
    return row;
}

/// A button clip: the four state labels over a w × h box.
inline std::shared_ptr<platform::MovieClip> buttonClip(double w, double h, const std::string& name) {
    auto clip = framesClip(4, {"up", "over", "down", "dis"});
    clip->removeChildren();
    clip->addChild(box(w, h));
    clip->setName(name);
    return clip;
}

/// A slider clip: a track of `length` along the direction and a 10 × 10 knob at 0.
inline std::shared_ptr<platform::Sprite> sliderClip(double length, bool horizontal, bool arrows = false) {
    auto clip = std::make_shared<platform::Sprite>();
    clip->addChild(horizontal ? box(length, 10, "track") : box(10, length, "track"));
    clip->addChild(buttonClip(10, 10, "btnSlider"));
    if (arrows) {
        auto inc = buttonClip(10, 10, "btnInc");
        auto dec = buttonClip(10, 10, "btnDec");
        (horizontal ? static_cast<void>(inc->setX(length + 20)) : static_cast<void>(inc->setY(length + 20)));
        (horizontal ? static_cast<void>(dec->setX(-30)) : static_cast<void>(dec->setY(-30)));
        clip->addChild(inc);
        clip->addChild(dec);
    }
    return clip;
}

/// A scrollable window's clip: a viewport of w × h at (x, y) and an empty content there.
inline std::shared_ptr<platform::Sprite> scrollableClip(double x, double y, double w, double h) {
    auto clip = std::make_shared<platform::Sprite>();
    auto content = named(std::make_shared<platform::Sprite>(), "scrollableContent");
    content->setPosition(x, y);
    auto viewport = box(w, h, "viewportMask");
    viewport->setPosition(x, y);
    clip->addChild(content);
    clip->addChild(viewport);
    return clip;
}

inline void frame() { platform::DisplayObject::broadcastFrameEvent(platform::Event::ENTER_FRAME); }

/// What a control sent: "type:data" in order.
struct Heard : platform::Trackable {
    std::vector<std::string> events;
    void listen(platform::EventDispatcher& source, const std::string& type) {
        platform::Handler& handler = handlers[type];
        if (!handler)
            handler = platform::Handler::owned(*this, [this](platform::Event& e) {
                auto* t = e.as<sdk::events::EventTrans>();
                events.push_back(e.type() + (t && !t->data().isNone() ? ":" + t->data().asString() : ""));
            });
        source.addEventListener(type, handler);
    }

private:
    std::map<std::string, platform::Handler> handlers;
};

}  // namespace test::controls
