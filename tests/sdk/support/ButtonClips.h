#pragma once
// Button clips built in code for control tests: two frames per state label,
// each state stopping on its last frame, a 100 × 40 interactive "hit" child at
// the clip's origin, and optionally a "text" field (one instance per state when
// `fieldPerState`, as art often has it).

#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"

namespace test {

struct ButtonClipLayout {
    std::vector<std::string> labels{"up", "over", "down", "dis"};
    bool withHit = true;
    bool withText = false;
    bool fieldPerState = false;
};

inline std::shared_ptr<platform::MovieClip> makeButtonClip(const ButtonClipLayout& clipLayout = {}) {
    using namespace platform;
    auto t = std::make_shared<TimelineData>();
    t->totalFrames = int(clipLayout.labels.size()) * 2;
    for (size_t i = 0; i < clipLayout.labels.size(); ++i) {
        int first = int(i) * 2 + 1;
        t->labels.push_back({clipLayout.labels[i], first});
        t->actions[first + 1].push_back({FrameAction::Kind::Stop, ""});
    }
    if (clipLayout.withHit) {
        TimelinePlacement hit;
        hit.name = "hit";
        hit.factory = [] {
            auto s = std::make_shared<Sprite>();
            s->graphics().beginFill(0x000000);
            s->graphics().drawRect(0, 0, 100, 40);
            s->graphics().endFill();
            return s;
        };
        hit.firstFrame = 1, hit.lastFrame = t->totalFrames;
        hit.depth = 10;
        t->placements.push_back(hit);
    }
    if (clipLayout.withText) {
        auto field = [] {
            auto f = std::make_shared<TextField>();
            f->setDefaultTextFormat(TextFormat("DejaVu Sans", 20, 0xFFFFFF));
            f->setText("art");
            f->setWidth(100);
            f->setHeight(30);
            return f;
        };
        int ranges = clipLayout.fieldPerState ? int(clipLayout.labels.size()) : 1;
        for (int i = 0; i < ranges; ++i) {
            TimelinePlacement text;
            text.name = "text";
            text.factory = field;
            text.firstFrame = clipLayout.fieldPerState ? i * 2 + 1 : 1;
            text.lastFrame = clipLayout.fieldPerState ? i * 2 + 2 : t->totalFrames;
            t->placements.push_back(text);
        }
    }
    t->normalise();
    auto clip = std::make_shared<MovieClip>(t);
    clip->setName("btn");
    return clip;
}

}  // namespace test
