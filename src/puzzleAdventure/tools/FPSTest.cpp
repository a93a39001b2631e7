/*
 * Listens to a clip's frame event, stores one rate each time the counter completes a period, then
 * detaches and hands the mean to the callback. The clip is held weakly, so sampling does not keep
 * it alive.
 */
#include "puzzleAdventure/tools/FPSTest.h"

#include "platform/time/TimeSource.h"

namespace puzzleAdventure::tools {

using platform::Event;
using platform::Handler;

FPSTest::FPSTest(const std::shared_ptr<platform::DisplayObject>& target, Callback done, int timing)
    : clip(target), callback(std::move(done)), timing(timing) {
    if (target) target->addEventListener(Event::ENTER_FRAME, Handler::of(this, &FPSTest::onEnterFrame));
}

FPSTest::~FPSTest() { stop(); }

void FPSTest::stop() {
    if (auto target = clip.lock())
        target->removeEventListener(Event::ENTER_FRAME, Handler::of(this, &FPSTest::onEnterFrame));
    clip.reset();
}

void FPSTest::clean() {
    frameRates.clear();
    stop();
}

void FPSTest::onEnterFrame(Event&) {
    if (!counter.tick(platform::nowMs())) return;
    // With timing 2, three rates are stored as it falls to -1; the fourth completed period only
    // triggers the report. Rates 60, 59 and 59 give 178 / 3 = 59.
    if (timing > -1) {
        frameRates.push_back(counter.frameRate);
        --timing;
        return;
    }
    stop();
    unsigned long sum = 0;
    for (unsigned rate : frameRates) sum += rate;
    unsigned mean = frameRates.empty() ? 0 : static_cast<unsigned>(sum / frameRates.size());
    frameRates.clear();
    if (callback) callback(mean);
}

}  // namespace puzzleAdventure::tools
