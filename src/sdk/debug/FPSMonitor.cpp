/*
 * Rewrites its own text each time the counter closes a window of at least a second. The
 * constructor listens for the field's arrival on and departure from the stage, and those two
 * handlers add and remove the frame listener that feeds the counter.
 */
#include "sdk/debug/FPSMonitor.h"

#include <cstdio>
#include <string>

#include "platform/core/ProcessMemory.h"
#include "platform/time/TimeSource.h"

namespace sdk::debug {

using platform::Event;
using platform::Handler;

FPSMonitor::FPSMonitor(std::uint32_t color) {
    setAutoSize(platform::TextFieldAutoSize::Left);
    setMultiline(true);
    setSelectable(false);
    setTextColor(color);
    addEventListener(Event::ADDED_TO_STAGE, Handler::of(this, &FPSMonitor::onAddedToStage));
    addEventListener(Event::REMOVED_FROM_STAGE, Handler::of(this, &FPSMonitor::onRemovedFromStage));
}

// The field may be destroyed without onRemovedFromStage having run, and the listener is bound to
// this object.
FPSMonitor::~FPSMonitor() { removeEventListener(Event::ENTER_FRAME, Handler::of(this, &FPSMonitor::onEnterFrame)); }

void FPSMonitor::onAddedToStage(Event&) {
    addEventListener(Event::ENTER_FRAME, Handler::of(this, &FPSMonitor::onEnterFrame));
}

void FPSMonitor::onRemovedFromStage(Event&) {
    removeEventListener(Event::ENTER_FRAME, Handler::of(this, &FPSMonitor::onEnterFrame));
}

void FPSMonitor::onEnterFrame(Event&) {
    if (!counter.tick(platform::nowMs())) return;
    char average[32], memory[32];
    // Each window is averaged with the previous average: 60 and then 30 frames give 45.0, so
    // recent windows weigh most.
    std::snprintf(average, sizeof average, "%.1f", counter.averageFrameRate);
    std::snprintf(memory, sizeof memory, "%.3f", static_cast<double>(platform::memoryInUse()) / 1048576.0);
    setText("Current FPS: " + std::to_string(counter.frameRate) + "\nAverage FPS: " + average + "\nMemory: " + memory +
            " MB");
}

}  // namespace sdk::debug
