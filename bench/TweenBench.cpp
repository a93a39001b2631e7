// Per-frame cost of the game's shared helpers: 500 running tweens (450 linear
// fades and moves, 50 flights on the array tweener) and a work queue that never
// runs dry, advanced by one stage frame per iteration on a fake clock.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/tools/MathEx.h"
#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "puzzleAdventure/tools/PropertyChangerByArray.h"

using namespace puzzleAdventure::tools;

namespace {

// The first 450 nodes get linear tweens and the last 50 get flights, 500 in all.
constexpr int kLinear = 450, kArray = 50, kQueued = 1000;
// Off while the tweeners are unregistered, so cancelled tweens do not start again.
bool restarting = true;
// Requests outlive a run of the benchmark, so what they count lives as long.
int work = 0;

// Sends the node to whichever end is farther, then calls itself from the completion callback, so
// the load stays constant. A new node at x 0 goes to 1000 with alpha 1.0; from 1000 it goes back
// to 0 with alpha 0.2. The callback holds its own shared pointer to the node.
void startLinear(const std::shared_ptr<platform::Sprite>& node) {
    double to = node->x() > 500 ? 0 : 1000;
    PropertyChanger::getInstance().startAnimation(node, {"x", "alpha"}, {to, to > 0 ? 1.0 : 0.2}, 4000, 0, [node] {
        if (restarting) startLinear(node);
    });
}

void startFlight(const std::shared_ptr<platform::Sprite>& node) {
    auto path = MathEx::getTrajectory({0, 0}, {800, 600}, 200, MathEx::TRAJECTORY_TYPE_PARABOLYC,
                                      MathEx::ParabolaParams{{}, {}, 0.0, -10.0});
    std::vector<double> x, y;
    for (const auto& p : path) x.push_back(p.x), y.push_back(p.y);
    // One entry per path point, so all four property arrays have the same length.
    std::vector<double> scale(path.size(), 1.0);
    PropertyChangerByArray::getInstance().startAnimation(node, {"x", "y", "scaleX", "scaleY"}, {x, y, scale, scale}, 0,
                                                         0, [node] {
                                                             if (restarting) startFlight(node);
                                                         });
}

void fillQueue() {
    auto& queue = OnFrameFuncCaller::getInstance();
    // The lambda captures nothing and touches only the global counter, so it may safely run after
    // the benchmark function has returned.
    for (int i = 0; i < kQueued; ++i) queue.addRequest([] { ++work; });
}

void BM_TweensAndWorkQueuePerFrame(benchmark::State& state) {
    platform::FakeClock clock;
    platform::Scheduler scheduler;
    // Installed before any tween starts, so time moves only through clock.set.
    platform::TimeSource::install(&clock, &scheduler);
    auto stage = std::make_shared<platform::Stage>(1280, 800);
    auto root = std::make_shared<platform::Sprite>();
    stage->addChild(root);
    std::vector<std::shared_ptr<platform::Sprite>> nodes;
    for (int i = 0; i < kLinear + kArray; ++i) {
        auto node = std::make_shared<platform::Sprite>();
        root->addChild(node);
        nodes.push_back(node);
    }
    // The helpers are singletons while the stage is local, hence the matching unregister calls at
    // the end.
    PropertyChanger::getInstance().registerEvents(*stage);
    PropertyChangerByArray::getInstance().registerEvents(*stage);
    OnFrameFuncCaller::getInstance().registerEvents(*stage);
    for (int i = 0; i < kLinear; ++i) startLinear(nodes[i]);
    for (int i = kLinear; i < kLinear + kArray; ++i) startFlight(nodes[i]);
    // The library may call this function several times, and requests left from an earlier run are
    // still queued. Filling only an empty queue keeps it from growing past 1000.
    if (OnFrameFuncCaller::getInstance().size() == 0) fillQueue();

    double now = 0;
    for (auto _ : state) {
        now += 40;
        // The clock moves before the tick, so the frame sees the new time.
        clock.set(now);
        stage->tickFrame();
        if (OnFrameFuncCaller::getInstance().size() == 0) {
            // Refilling is kept out of the measured time; only running the requests counts.
            state.PauseTiming();
            fillQueue();
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(work);
    // Read before unregistering, while the tweens are still running.
    state.counters["tweens"] =
        static_cast<double>(PropertyChanger::getInstance().count() + PropertyChangerByArray::getInstance().count());

    // Must be cleared before the unregister calls and set again after them, or the next run's
    // tweens would end without restarting.
    restarting = false;
    PropertyChanger::getInstance().unregisterEvents(*stage);
    PropertyChangerByArray::getInstance().unregisterEvents(*stage);
    OnFrameFuncCaller::getInstance().unregisterEvents(*stage);
    restarting = true;
    // The clock and scheduler are locals, so the global pointers are cleared before they go out of
    // scope.
    platform::TimeSource::install(nullptr, nullptr);
}

}  // namespace

BENCHMARK(BM_TweensAndWorkQueuePerFrame)->Unit(benchmark::kMicrosecond);
