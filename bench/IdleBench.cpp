// The cost of idle play: the sample scene left alone for a second of game time, as the
// window's loop runs it (25 frame ticks, the timers due, a frame drawn only when the
// picture changed). Counters: frames drawn per second of idle play.
//   still:     the spinning clip stopped, nothing on screen moves
//   animated:  the sample as it starts, its clip spinning

#include <benchmark/benchmark.h>

#include <filesystem>

#include "Container.h"
#include "platform/app/Runtime.h"
#include "platform/core/LogSink.h"
#include "platform/display/MovieClip.h"
#include "platform/native/DesktopNativeLibrary.h"
#include "sdk/core/SingleInstance.h"

namespace {

// A window that is always on screen and shows nothing: the drawing is measured, not SDL.
class VisibleWindow : public platform::NullVideoBackend {
public:
    bool headless() const override { return false; }
    bool showing() const override { return true; }
};

void BM_IdleSecond(benchmark::State& state) {
    const bool still = state.range(0) == 0;
    platform::LogSink::setConsoleEcho(false);
    auto user = std::filesystem::temp_directory_path() / "hopa-idle-bench";
    {
        platform::RuntimeOptions o;
        o.fakeClock = true;
        platform::Runtime runtime(o, std::make_unique<VisibleWindow>());
        platform::DesktopNativeLibrary::Options native;
        native.language = "EN";
        native.userDataDir = user.string();
        platform::NativeExtension::install(std::make_shared<platform::DesktopNativeLibrary>(native));
        Container::Launch launch;
        launch.dataDir = HOPA_SAMPLE_CONTENT;
        launch.userDataDir = user.string();
        auto root = std::make_shared<Container>(runtime, launch);
        runtime.stage().addChild(root);
        runtime.advance(20);
        if (still) {
            auto spinner = std::dynamic_pointer_cast<platform::MovieClip>(runtime.stage().findByPath("root.game.anim"));
            if (!spinner) {
                state.SkipWithError("the sample has no spinning clip");
                return;
            }
            spinner->stop();
        }
        runtime.runFrames(5);
        runtime.presentFrame();
        std::uint64_t shownBefore = runtime.framesShown();
        for (auto _ : state) {
            for (int frame = 0; frame < 25; ++frame) {
                runtime.runFrames(1);
                runtime.presentFrame();
            }
        }
        state.counters["frames_drawn_per_s"] =
            benchmark::Counter(double(runtime.framesShown() - shownBefore) / double(state.iterations()));
        root->close();
    }
    platform::NativeExtension::install(nullptr);
    sdk::core::SingleInstances::dropAllForTesting();
    std::filesystem::remove_all(user);
    platform::LogSink::setConsoleEcho(true);
}
BENCHMARK(BM_IdleSecond)->Arg(0)->Arg(1)->ArgName("animated")->Unit(benchmark::kMillisecond);

}  // namespace
