// The cost of idle play on the real start screen: a second of game time as the window's
// loop runs it (25 frame ticks, the timers due, a frame drawn only when the picture
// changed), once the sample content has started on fresh user data and the menu shows.
// Counters: frames drawn per second of idle play.
//   still:     the menu's background animations stopped, nothing on screen moves
//   animated:  the menu as it plays, its background animations running
// A variant that cannot reach the menu reports an error and still takes everything down,
// so the next one starts from nothing.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "Container.h"
#include "platform/app/Runtime.h"
#include "platform/core/LogSink.h"
#include "platform/input/KeyCodes.h"
#include "platform/native/DesktopNativeLibrary.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "sdk/core/SingleInstance.h"

namespace {

// A window that is always on screen and shows nothing: the drawing is measured, not SDL.
class VisibleWindow : public platform::NullVideoBackend {
public:
    bool headless() const override { return false; }
    bool showing() const override { return true; }
};

constexpr const char* kMenu = "root.dialogs.StartScreen";

// The sample started on fresh user data; taken down whole however far it got.
class StartedGame {
public:
    explicit StartedGame(const std::filesystem::path& user) : user_(user) {
        platform::LogSink::setConsoleEcho(false);
        platform::RuntimeOptions o;
        o.fakeClock = true;
        runtime_ = std::make_unique<platform::Runtime>(o, std::make_unique<VisibleWindow>());
        platform::DesktopNativeLibrary::Options native;
        native.language = "EN";
        native.userDataDir = user.string();
        platform::NativeExtension::install(std::make_shared<platform::DesktopNativeLibrary>(native));
        Container::Launch launch;
        launch.dataDir = HOPA_SAMPLE_CONTENT;
        launch.userDataDir = user.string();
        root_ = std::make_shared<Container>(*runtime_, launch);
        runtime_->stage().addChild(root_);
    }
    ~StartedGame() {
        root_->close();
        root_.reset();
        runtime_.reset();
        platform::NativeExtension::install(nullptr);
        sdk::core::SingleInstances::dropAllForTesting();
        std::filesystem::remove_all(user_);
        platform::LogSink::setConsoleEcho(true);
    }
    StartedGame(const StartedGame&) = delete;
    StartedGame& operator=(const StartedGame&) = delete;

    platform::Runtime& runtime() { return *runtime_; }

    /// Lets the logotypes and the loading pass, closes the notice that there is no sound
    /// device (Enter, as a player would), and waits for the menu's show fade; false when
    /// no menu comes within 20 s of game time.
    bool reachMenu() {
        for (double waited = 0; waited < 20000; waited += 100) {
            runtime_->advance(100);
            if (runtime_->stage().findByPath(kMenu)) {
                runtime_->advance(1500);
                return true;
            }
            if (int(waited) % 1000 == 900) {
                runtime_->input().keyDown(platform::KeyCodes::ENTER);
                runtime_->input().keyUp(platform::KeyCodes::ENTER);
            }
        }
        return false;
    }

private:
    std::filesystem::path user_;
    std::unique_ptr<platform::Runtime> runtime_;
    std::shared_ptr<Container> root_;
};

void BM_IdleSecondOnStartScreen(benchmark::State& state) {
    const bool still = state.range(0) == 0;
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-idle-bench");
    platform::Runtime& runtime = game.runtime();
    if (!game.reachMenu()) {
        state.SkipWithError("the start screen did not show");
        return;
    }
    if (still) {
        auto anim = runtime.stage().findByPath(std::string(kMenu) + ".bkgAnim");
        if (!anim) {
            state.SkipWithError("the start screen has no background animations");
            return;
        }
        puzzleAdventure::tools::Auxx::setAllChildrenStoped(anim.get(), true);
    }
    runtime.runFrames(5);
    runtime.presentFrame();
    const std::uint64_t shownBefore = runtime.framesShown();
    for (auto _ : state) {
        for (int frame = 0; frame < 25; ++frame) {
            runtime.runFrames(1);
            runtime.presentFrame();
        }
    }
    state.counters["frames_drawn_per_s"] =
        benchmark::Counter(double(runtime.framesShown() - shownBefore) / double(state.iterations()));
}
BENCHMARK(BM_IdleSecondOnStartScreen)->Arg(0)->Arg(1)->ArgName("animated")->Unit(benchmark::kMillisecond);

}  // namespace
