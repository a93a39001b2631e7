#include "app/SampleApp.h"

#include "app/SampleButtonDriver.h"
#include "platform/app/Runtime.h"
#include "platform/core/LogSink.h"
#include "platform/display/MovieClip.h"

namespace app {

using namespace platform;

namespace {
std::shared_ptr<Shape> rect(double w, double h, std::uint32_t rgb, double alpha = 1) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(rgb, alpha);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

// Stand-in art until the sample package is loaded: 1280 × 800 with a frame
// that marks the 1024 × 768 safe area.
std::shared_ptr<Sprite> background() {
    auto bg = std::make_shared<Sprite>();
    bg->setName("background");
    auto& g = bg->graphics();
    g.beginFill(0x1B2A3A);
    g.drawRect(0, 0, 1280, 800);
    g.endFill();
    g.lineStyle(2, 0x4F7CA8);
    g.drawRect(128, 16, 1024, 768);
    for (int i = 0; i < 8; ++i) {
        g.lineStyle(-1);
        g.beginFill(0x23384D);
        g.drawCircle(200 + i * 130, 150 + (i % 3) * 40, 30 + (i % 4) * 8);
        g.endFill();
    }
    bg->setPosition(-128, -16);
    return bg;
}

// A ball that swings left and right once every two seconds.
std::shared_ptr<MovieClip> animation() {
    auto t = std::make_shared<TimelineData>();
    t->totalFrames = 50;
    TimelinePlacement ball;
    ball.name = "ball";
    ball.factory = [] {
        auto s = std::make_shared<Shape>();
        s->graphics().beginFill(0xE8B04A);
        s->graphics().drawCircle(0, 0, 24);
        s->graphics().endFill();
        return s;
    };
    ball.firstFrame = 1, ball.lastFrame = 50;
    ball.keys = {{1, 0, 0}, {25, 600, 0}, {50, 0, 0}};
    ball.keys[0].tween = ball.keys[1].tween = true;
    t->placements = {ball};
    t->normalise();
    auto clip = std::make_shared<MovieClip>(t);
    clip->setName("anim");
    clip->setPosition(212, 260);
    return clip;
}

// A button clip in the shape the packages give: labels up, over, down, dis and a "hit" area.
std::shared_ptr<MovieClip> button() {
    auto t = std::make_shared<TimelineData>();
    t->totalFrames = 4;
    t->labels = {{"up", 1}, {"over", 2}, {"down", 3}, {"dis", 4}};
    const std::uint32_t faces[4] = {0x3C6E9E, 0x5A93C8, 0x244766, 0x666666};
    for (int f = 1; f <= 4; ++f) {
        TimelinePlacement face;
        face.name = "face";
        std::uint32_t colour = faces[f - 1];
        face.factory = [colour] { return rect(200, 80, colour); };
        face.firstFrame = face.lastFrame = f;
        t->placements.push_back(face);
    }
    TimelinePlacement hit;
    hit.name = "hit";
    hit.factory = [] { return rect(200, 80, 0xFFFFFF, 0); };
    hit.firstFrame = 1, hit.lastFrame = 4;
    hit.depth = 1;
    t->placements.push_back(hit);
    t->actions[1].push_back({FrameAction::Kind::Stop, ""});
    t->normalise();
    auto clip = std::make_shared<MovieClip>(t);
    clip->setName("button");
    clip->setPosition(412, 560);
    return clip;
}
}  // namespace

SampleApp::SampleApp(Runtime& runtime, std::string dataDir) : runtime_(runtime), dataDir_(std::move(dataDir)) {
    root_ = std::make_shared<Sprite>();
    root_->setName("root");
    runtime_.stage().addChild(root_);
    root_->addChild(background());
    root_->addChild(animation());
    auto btn = button();
    root_->addChild(btn);
    SampleButtonDriver::attach(btn);
    fitToStage();
    runtime_.stage().addEventListener(Event::RESIZE, Handler::fn([this](Event&) { fitToStage(); }));
    LogSink::write("SampleApp > sample scene ready");
}

void SampleApp::fitToStage() {
    const Stage& stage = runtime_.stage();
    root_->setScaleX(stage.stageWidth() / LAYOUT_WIDTH);
    root_->setScaleY(stage.stageHeight() / LAYOUT_HEIGHT);
}

Point SampleApp::layoutToStage(Point p) const { return root_->localToGlobal(p); }

}  // namespace app
