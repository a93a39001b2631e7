#pragma once
// Owns the stage, the clock, the call queue and the window, and runs the one
// loop: timers and delayed calls at their due times, frame ticks at the stage's
// frame rate, a render after each frame when a window shows it.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/app/FrameTimes.h"
#include "platform/app/VideoBackend.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/input/InputRouter.h"
#include "platform/render/TreeDamage.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "platform/video/VideoPlane.h"

namespace platform {

struct RuntimeOptions {
    bool fakeClock = false;
    int width = 1024;
    int height = 768;
    double frameRate = 25;
    std::string title = "hopa";
};

class Runtime : public InputSink {
public:
    Runtime(RuntimeOptions options, std::unique_ptr<VideoBackend> backend);
    ~Runtime() override;

    /// The runtime alive now, or none.
    static Runtime* current();

    Stage& stage() override { return *stage_; }
    std::shared_ptr<Stage> stagePtr() { return stage_; }
    InputRouter& input() override { return input_; }
    Clock& clock() { return *clock_; }
    Scheduler& scheduler() { return scheduler_; }
    VideoBackend& backend() { return *backend_; }
    const RuntimeOptions& options() const { return options_; }

    /// Runs everything due in the next `ms` milliseconds (fake clock: exactly; real clock: as time passes).
    void advance(double ms);
    /// Runs until `n` more frame ticks have happened.
    void runFrames(int n);
    std::uint64_t frameCount() const { return frames_; }

    /// The hardware video planes the platform offers (none until their number is set); their
    /// pictures are drawn beneath the stage.
    video::VideoPlanes& videoPlanes() { return videoPlanes_; }

    /// Draws the stage into the frame bitmap and answers it.
    const BitmapData& renderFrame();
    /// Draws and shows a frame when the window can be seen and the picture may have changed
    /// since the last one shown (a field with the keyboard blinks, so it always may); answers
    /// whether it did.
    bool presentFrame();
    /// Frames drawn and shown by `presentFrame`.
    std::uint64_t framesShown() const { return framesShown_; }
    /// The real time each frame's work took, from the runtime's start.
    const FrameTimes& frameTimes() const { return frameTimes_; }
    /// The work since the last frame (the quitting, once the loop has ended) counts as one more.
    void endFrameTimes() { frameTimes_.frameEnded(); }

    /// Real-time loop until `quit()`; answers the exit code.
    int run();
    void quit(int code = 0);
    bool quitting() const { return quitting_; }
    /// The code given to `quit`.
    int exitCode() const { return exitCode_; }

    /// The window closed, the system's quit key or a quit signal: the handler's to answer
    /// (the program ends the way it decides); without one the loop ends at once.
    void quitRequested() override;
    void setQuitRequestHandler(std::function<void()> handler) { quitRequestHandler_ = std::move(handler); }
    void windowResized(int width, int height) override;

private:
    /// Runs the next due timer or frame at or before `until`; answers whether one ran.
    bool step(double until);
    /// `step`, ending the frame's work time when a frame ticked.
    bool stepCounted(double until);
    /// Sleeps, and that is no frame's work.
    void sleepMs(double ms);
    /// Real clock: the timers run since the last frame tick have had their share of the frame.
    bool timersWaitForFrame() const;
    /// The clock time of the next timer or frame that may run.
    double nextWorkDue() const;
    void tickFrame();
    /// A quit signal (SIGINT, SIGTERM, SIGHUP) is taken once, as a close request.
    void takeQuitSignal();
    void guarded(const std::function<void()>& fn);

    RuntimeOptions options_;
    /// Draws the stage into the frame bitmap; false when an error cut the drawing short.
    bool drawFrame();

    std::unique_ptr<Clock> clock_;
    FakeClock* fake_ = nullptr;
    Scheduler scheduler_;
    std::shared_ptr<Stage> stage_;
    InputRouter input_;
    std::unique_ptr<VideoBackend> backend_;
    std::shared_ptr<BitmapData> frame_;
    TreeDamage shownDamage_;  // where each frame shown differs from the one shown before
    video::VideoPlanes videoPlanes_;
    double nextFrameAt_ = 0;
    std::uint64_t frames_ = 0;
    std::uint64_t framesShown_ = 0;
    FrameTimes frameTimes_;
    // Timers get this much real time between two frame ticks; a frame also draws and shows.
    static constexpr std::chrono::milliseconds kTimerWorkPerFrame{8};
    FrameTimes::Clock::duration timerWorkSinceFrame_{};
    std::function<void()> quitRequestHandler_;
    std::optional<std::uint64_t> shownChanges_;  // the change count when the last frame was drawn
    bool quitting_ = false;
    int exitCode_ = 0;
};

}  // namespace platform
