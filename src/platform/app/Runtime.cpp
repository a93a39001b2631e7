/*
 * Drives the scheduler's timers and the frame deadline nextFrameAt_ from one clock. step runs a
 * single due item, and run, advance and runFrames repeat it with different time limits. With the
 * fake clock, step itself moves time to each item; with the real clock, the loops poll the window
 * and sleep between items. Only run presents the frames it ticks.
 */
#include "platform/app/Runtime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/app/ProcessEnvironment.h"
#include "platform/core/UncaughtErrors.h"
#include "platform/display/PictureChanges.h"
#include "platform/render/Renderer.h"
#include "platform/time/TimeSource.h"

namespace platform {

namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime(RuntimeOptions options, std::unique_ptr<VideoBackend> backend)
    : options_(std::move(options)),
      stage_(std::make_shared<Stage>(options_.width, options_.height)),
      input_(*stage_),
      backend_(backend ? std::move(backend) : std::make_unique<NullVideoBackend>()) {
    if (options_.fakeClock) {
        auto fake = std::make_unique<FakeClock>();
        // A plain pointer to the clock that clock_ owns; being non-null is also the test for fake
        // time throughout.
        fake_ = fake.get();
        clock_ = std::move(fake);
    } else {
        clock_ = std::make_unique<RealClock>();
    }
    TimeSource::install(clock_.get(), &scheduler_);
    g_current = this;
    stage_->setFrameRate(options_.frameRate);
    // At 25 frames per second the budget is 40 ms. The assignment also restarts the measurement
    // here.
    frameTimes_ = FrameTimes(1000.0 / options_.frameRate);
    stage_->setFullScreenRequestHandler([this](bool on) { backend_->setFullScreen(on); });
    stage_->setTextInputHandler([this](bool on) { backend_->setTextInput(on); });
    backend_->open(options_.width, options_.height, options_.title);
    nextFrameAt_ = 1000.0 / stage_->frameRate();
}

Runtime::~Runtime() {
    // Children may hold timers; take the tree down while the time source exists.
    stage_->removeChildren();
    if (g_current == this) g_current = nullptr;
    TimeSource::install(nullptr, nullptr);
}

Runtime* Runtime::current() { return g_current; }

void Runtime::guarded(const std::function<void()>& fn) { UncaughtErrors::guard(fn); }

void Runtime::tickFrame() {
    ++frames_;
    guarded([this] { stage_->tickFrame(); });
    backend_->cursors().update(clock_->nowMs());
    // Counted from the previous deadline, not from now, so a slightly late tick does not shift the
    // ones after it. The rate is read each time, so a change applies from the next interval.
    nextFrameAt_ += 1000.0 / stage_->frameRate();
    timerWorkSinceFrame_ = {};
}

void Runtime::takeQuitSignal() {
    if (!quitSignalled()) return;
    // Cleared before the request is handled, so one signal asks only once even if the handler
    // decides to go on.
    clearQuitSignal();
    quitRequested();
}

bool Runtime::timersWaitForFrame() const { return !fake_ && timerWorkSinceFrame_ >= kTimerWorkPerFrame; }

double Runtime::nextWorkDue() const {
    // While timers are held back, an overdue one must not count as due. With a timer due at 100,
    // the clock at 110 and the frame at 120, the answer is 120; otherwise the loops would find no
    // time to sleep and spin.
    return timersWaitForFrame() ? nextFrameAt_ : std::min(scheduler_.nextDue(), nextFrameAt_);
}

bool Runtime::step(double until) {
    takeQuitSignal();
    double timerDue = scheduler_.nextDue();
    // Timers due at the same time as a frame run first; in real time, a long run of them
    // waits for the next frame so that no frame is kept from the screen by their work.
    if (timerDue <= until && timerDue <= nextFrameAt_ && !timersWaitForFrame()) {
        // The fake clock jumps to the due time first, so the callback sees exactly the time it was
        // scheduled for.
        if (fake_) fake_->set(timerDue);
        auto start = FrameTimes::Clock::now();
        guarded([&] { scheduler_.runNext(clock_->nowMs()); });
        timerWorkSinceFrame_ += FrameTimes::Clock::now() - start;
        return true;
    }
    if (nextFrameAt_ <= until) {
        if (fake_) fake_->set(nextFrameAt_);
        tickFrame();
        return true;
    }
    return false;
}

bool Runtime::stepCounted(double until) {
    std::uint64_t before = frames_;
    bool ran = step(until);
    // step answers true for timers as well, so only the frame counter tells whether a frame
    // ticked. run calls step directly because its frames end after presenting.
    if (frames_ != before) frameTimes_.frameEnded();
    return ran;
}

void Runtime::sleepMs(double ms) {
    auto start = FrameTimes::Clock::now();
    std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long>(ms * 1000)));
    frameTimes_.slept(FrameTimes::Clock::now() - start);
}

void Runtime::advance(double ms) {
    if (fake_) {
        double until = fake_->nowMs() + ms;
        while (!quitting_ && stepCounted(until)) {}
        // Time still moves to the end of the span after the last item. Starting at 0 with 25
        // frames per second, advance(100) ticks at 40 and 80 and leaves the clock at 100.
        fake_->set(until);
        return;
    }
    double until = clock_->nowMs() + ms;
    while (!quitting_) {
        backend_->pollEvents(*this);
        double now = clock_->nowMs();
        if (now >= until) break;
        if (!stepCounted(now)) {
            double next = std::min(nextWorkDue(), until);
            double wait = std::max(0.0, next - clock_->nowMs());
            // Short sleeps keep window events polled while the next item is far off.
            sleepMs(std::min(wait, 5.0));
        }
    }
}

void Runtime::runFrames(int n) {
    std::uint64_t target = frames_ + static_cast<std::uint64_t>(std::max(0, n));
    while (!quitting_ && frames_ < target) {
        double until = fake_ ? nextFrameAt_ : clock_->nowMs();
        if (fake_) {
            stepCounted(until);
        } else {
            // At least 1 ms, so an overdue frame still gives advance a span to work in.
            advance(std::max(1.0, nextFrameAt_ - clock_->nowMs()));
        }
    }
}

const BitmapData& Runtime::renderFrame() {
    drawFrame();
    return *frame_;
}

bool Runtime::drawFrame() {
    if (!frame_ || frame_->width() != stage_->stageWidth() || frame_->height() != stage_->stageHeight())
        frame_ = std::make_shared<BitmapData>(stage_->stageWidth(), stage_->stageHeight(), false, 0xFF000000u);
    bool drawn = false;
    // drawn stays false when an error leaves the renderer early, which makes presentFrame treat
    // the whole picture as changed.
    guarded([this, &drawn] {
        if (videoPlanes_.count() == 0) Renderer::renderFrame(*stage_, *frame_);
        else
            Renderer::renderFrame(*stage_, *frame_, 0x000000,
                                  [this](BitmapData& target) { videoPlanes_.drawInto(target); });
        drawn = true;
    });
    return drawn;
}

bool Runtime::presentFrame() {
    if (!backend_->showing()) return false;
    // shownChanges_ is empty until a frame has been shown, and an empty optional equals no count,
    // so the first frame is always drawn.
    if (shownChanges_ == PictureChanges::count() && !stage_->textFocus()) return false;
    // A drawing cut short by an error, or the video planes beneath, may differ anywhere.
    const bool drawn = drawFrame();
    shownDamage_.note(*stage_, stage_->matrix(), frame_->width(), frame_->height(), 0x000000,
                      !drawn || videoPlanes_.count() > 0);
    // A null list of areas stands for the whole picture.
    backend_->present(*frame_, shownDamage_.whole() ? nullptr : &shownDamage_.areas());
    // Counted after drawing: what the drawing itself sets (text layout) is no change to show.
    shownChanges_ = PictureChanges::count();
    ++framesShown_;
    return true;
}

int Runtime::run() {
    // Real time: a late frame is not caught up frame by frame.
    while (!quitting_) {
        backend_->pollEvents(*this);
        takeQuitSignal();
        double now = clock_->nowMs();
        // Lateness up to 200 ms is caught up tick by tick; beyond that the missed frames are
        // dropped. A frame due at 1000 with the clock at 1300 ticks once, and the next is due at
        // 1340.
        if (nextFrameAt_ < now - 200) nextFrameAt_ = now;
        std::uint64_t before = frames_;
        while (!quitting_ && step(now)) {
            // Stops at one tick per pass, so each tick gets its chance to be presented and its own
            // work time.
            if (frames_ != before) break;
        }
        if (frames_ != before) {
            presentFrame();
            frameTimes_.frameEnded();
        }
        double wait = nextWorkDue() - clock_->nowMs();
        // The cap of 10 ms bounds how long input and quit signals wait to be noticed.
        if (wait > 0) sleepMs(std::min(wait, 10.0));
    }
    return exitCode_;
}

void Runtime::quitRequested() {
    if (quitRequestHandler_) guarded(quitRequestHandler_);
    else quit(0);
}

// Only sets the flag and the code; the callback that called it finishes, and the loops stop before
// the next item.
void Runtime::quit(int code) {
    quitting_ = true;
    exitCode_ = code;
}

void Runtime::windowResized(int width, int height) { stage_->setSize(width, height); }

}  // namespace platform
