// A room with its effects running, against the same room without them, in one run: a
// full-screen backdrop (a bitmap, or shapes as the sample rooms draw it) and 20 item clips, then the same with snowfall
// (80 flakes), rain (10 drops a second) and three sparkling items (three sparks each). Each frame advances the fake
// clock by 40 ms, runs the due timers, ticks the stage and draws it, as the game does. Counters: plainFrameMs and
// effectsFrameMs (a whole frame of each room), ratio (their quotient; goal under 1.3), effectsWorkMs (what the effects
// add to the frame's updates, timers and ticks, before drawing; goal under 4 ms). The particles stand on whole pixels,
// so each is painted from a kept raster with its opacity, straight into the frame's pixels, and the sparks' turning
// shapes are resampled from upright references; what remains is the walk to some hundred small pictures a frame, the
// sparks' resampling and the effects' own work, against a still room that costs little more than its backdrop.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "RenderScenes.h"
#include "platform/render/Renderer.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/tools/EffectRain.h"
#include "puzzleAdventure/tools/effects/particles/Snowfall.h"
#include "puzzleAdventure/tools/effects/particles/Sparks.h"
#include "sdk/core/SingleInstance.h"

namespace {

using namespace benchscenes;
using puzzleAdventure::tools::effects::particles::ParticleEffectBase;

// The particle art the packages give in the game, made here without a package.
std::shared_ptr<platform::DisplayObject> particleClip(std::uint32_t color, double r) {
    auto t = std::make_shared<TimelineData>();
    t->totalFrames = 3;
    TimelinePlacement dot;
    dot.name = "flake";
    dot.factory = [color, r] {
        auto s = std::make_shared<Shape>();
        s->graphics().beginFill(color, 0.9);
        s->graphics().drawCircle(0, 0, r);
        return s;
    };
    dot.firstFrame = 1, dot.lastFrame = 3;
    t->placements = {dot};
    t->normalise();
    return std::make_shared<MovieClip>(t);
}

class BenchSnow : public puzzleAdventure::tools::effects::particles::Snowfall {
public:
    std::shared_ptr<platform::DisplayObject> getParticleContent() override { return particleClip(0xFFFFFF, 4); }
};

class BenchSparks : public puzzleAdventure::tools::effects::particles::Sparks {
public:
    std::shared_ptr<platform::DisplayObject> getParticleContent() override { return particleClip(0xFFF2A0, 10); }
};

// The sample rooms' backdrop: a few wall, floor and window shapes the size of the screen.
std::shared_ptr<Shape> sampleBackdrop() {
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    g.beginFill(0x3a3f5c);
    g.drawRect(0, 0, 1280, 560);
    g.beginFill(0x23263a);
    g.drawRect(0, 548, 1280, 12);
    g.beginFill(0x2a2a36);
    g.drawRect(0, 560, 1280, 240);
    g.beginFill(0x4d4a5e);
    g.moveTo(760, 560);
    for (auto [x, y] : {std::pair{760, 500}, {840, 500}, {840, 440}, {920, 440}, {920, 380}, {1000, 380}, {1000, 560}})
        g.lineTo(x, y);
    g.lineStyle(6, 0x23263a);
    g.beginFill(0x9bb7d4);
    g.drawRect(290, 140, 220, 280);
    g.endFill();
    return s;
}

struct Room {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(kWidth, kHeight);
    std::shared_ptr<Sprite> room = std::make_shared<Sprite>();
    BitmapData frame{kWidth, kHeight, false, 0xFF000000};
    std::vector<std::shared_ptr<MovieClip>> items;

    /// `drawn`: the backdrop is drawn like the sample rooms' (vector shapes), else one bitmap.
    explicit Room(bool drawn) {
        if (drawn) stage->addChild(sampleBackdrop());
        else stage->addChild(std::make_shared<Bitmap>(gradient(kWidth, kHeight)));
        stage->addChild(room);
        auto timeline = clipTimeline(noise(32, 32, true), 4);
        for (int i = 0; i < 20; ++i) {
            auto clip = std::make_shared<MovieClip>(timeline);
            clip->setPosition(60 + (i % 5) * 230, 80 + (i / 5) * 170);
            // Like the sample rooms: one looping decoration, the items still.
            if (i == 19) clip->gotoAndPlay(1);
            else clip->gotoAndStop(1);
            items.push_back(clip);
            room->addChild(clip);
        }
    }
};

struct Clock {
    platform::FakeClock clock;
    platform::Scheduler scheduler;
    Clock() { platform::TimeSource::install(&clock, &scheduler); }
    ~Clock() { platform::TimeSource::install(nullptr, nullptr); }
    void advance(double ms) {
        const double until = clock.nowMs() + ms;
        while (!scheduler.empty() && scheduler.nextDue() <= until) {
            clock.set(std::max(clock.nowMs(), scheduler.nextDue()));
            scheduler.runNext(clock.nowMs());
        }
        clock.set(until);
    }
};

double msSince(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
}

// One frame: the clock's due timers, the stage's tick, the drawing; answers the whole time and
// (in `work`) the part before drawing.
double frame(Clock& time, Room& room, double& work) {
    const auto from = std::chrono::steady_clock::now();
    time.advance(40);
    room.stage->tickFrame();
    work += msSince(from);
    Renderer::renderFrame(*room.stage, room.frame);
    benchmark::DoNotOptimize(room.frame.data());
    return msSince(from);
}

void BM_RoomWithSnowRainAndSparkles_AgainstThePlainRoom(benchmark::State& state) {
    sdk::core::SingleInstances::dropAllForTesting();
    Clock time;
    Room room(state.range(0) == 1);
    // The plain room first: the frame tick reaches every listener, so the two rooms cannot
    // share the run's frames.
    constexpr int kPlainFrames = 500;
    double plainMs = 0, plainWork = 0;
    for (int i = 0; i < 100; ++i) frame(time, room, plainWork);
    plainWork = 0;
    for (int i = 0; i < kPlainFrames; ++i) plainMs += frame(time, room, plainWork);

    auto snow = std::make_shared<BenchSnow>();
    snow->init(room.room, 80, 0.5);
    snow->setPause(ParticleEffectBase::NO_PAUSE);
    std::vector<std::shared_ptr<BenchSparks>> sparkles;
    for (int i = 0; i < 3; ++i) {
        auto sparks = std::make_shared<BenchSparks>();
        sparks->getPositionsFromString("5;5;40;12;22;30");
        sparks->init(room.items[static_cast<size_t>(i) * 6], 0, 1, std::nullopt, nullptr, std::nullopt,
                     ParticleEffectBase::UPDATE_ON_TIMER, 20);
        sparks->setPause(ParticleEffectBase::NO_PAUSE);
        sparkles.push_back(sparks);
    }
    auto weather = std::make_shared<Sprite>();
    weather->setPosition(128, 16);
    room.room->addChild(weather);
    auto& rain = puzzleAdventure::tools::EffectRain::getInstance();
    rain.startAnimation({weather, 10});
    // Past the first seconds: the rain has its steady count of drops and every raster is made.
    double ignored = 0;
    for (int i = 0; i < 250; ++i) frame(time, room, ignored);
    double busyMs = 0, busyWork = 0;
    for (auto _ : state) busyMs += frame(time, room, busyWork);
    const double n = static_cast<double>(state.iterations());
    state.counters["plainFrameMs"] = plainMs / kPlainFrames;
    state.counters["effectsFrameMs"] = busyMs / n;
    state.counters["ratio"] = (busyMs / n) / (plainMs / kPlainFrames);
    state.counters["effectsWorkMs"] = busyWork / n - plainWork / kPlainFrames;
    state.counters["drops"] = static_cast<double>(rain.dropCount());
    rain.stopAnimation();
    snow->destroy();
    for (auto& s : sparkles) s->destroy();
    sdk::core::SingleInstances::dropAllForTesting();
}
// 0: a backdrop bitmap (the cheapest room to draw); 1: a backdrop drawn like the sample rooms'.
BENCHMARK(BM_RoomWithSnowRainAndSparkles_AgainstThePlainRoom)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
