#include "puzzleAdventure/tools/Auxx.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/time/Random.h"
#include "platform/time/TimeSource.h"

namespace puzzleAdventure::tools {

void assertNotNull(const void* value, const std::string& text) {
    if (!value) throw std::runtime_error("assertion error: " + text);
}

namespace {
std::string twoDigits(unsigned v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// Delayed calls whose caller dropped the timer; each leaves once it has fired or was stopped.
std::vector<std::shared_ptr<GameTimer>>& pendingCalls() {
    static std::vector<std::shared_ptr<GameTimer>> calls;
    return calls;
}
void pruneCalls() {
    auto& calls = pendingCalls();
    calls.erase(std::remove_if(calls.begin(), calls.end(), [](auto& t) { return !t->running() && !t->paused(); }),
                calls.end());
}
}  // namespace

std::string Auxx::formatTime(const sdk::data::TimeSimple* time) {
    assertNotNull(time, "time must be non-null");
    return twoDigits(time->hours()) + ":" + twoDigits(time->minutes()) + ":" + twoDigits(time->seconds());
}

int Auxx::getIndexFrameByLabel(const platform::MovieClip& clip, const std::string& label) {
    for (const auto& l : clip.currentLabels())
        if (l.name == label) return l.frame;
    return -1;
}

int Auxx::getLastFrameWithLabel(const platform::MovieClip& clip, const std::string& label) {
    const auto& labels = clip.currentLabels();
    for (std::size_t i = labels.size(); i-- > 0;) {
        if (labels[i].name != label) continue;
        return i + 1 < labels.size() ? labels[i + 1].frame - 1 : clip.totalFrames();
    }
    return -1;
}

void Auxx::setAllChildrenStoped(platform::DisplayObject* container, bool stop) {
    auto* tree = dynamic_cast<platform::DisplayObjectContainer*>(container);
    if (!tree) return;
    if (auto* clip = dynamic_cast<platform::MovieClip*>(tree)) stop ? clip->stop() : clip->play();
    for (int i = 0; i < tree->numChildren(); ++i) setAllChildrenStoped(tree->getChildAt(i).get(), stop);
}

std::vector<std::shared_ptr<platform::DisplayObject>> Auxx::findDisplayObjectsByName(
    const platform::DisplayObjectContainer& container, const std::string& prefix, int first) {
    std::vector<std::shared_ptr<platform::DisplayObject>> found;
    for (int n = first;; ++n) {
        auto child = container.getChildByName(prefix + std::to_string(n));
        if (!child) break;
        found.push_back(std::move(child));
    }
    return found;
}

bool Auxx::areProperBitmapParams(double width, double height) {
    if (width == 0 || height == 0) return false;
    if (width * height > MAX_BITMAP_SIZE) return false;
    return width <= MAX_BITMAP_DIMENSION && height <= MAX_BITMAP_DIMENSION;
}

double Auxx::GetRndNumberFromRange(double a, double b) {
    if (a == b) return a;
    double lo = std::min(a, b), hi = std::max(a, b);
    double r = platform::Random::next();
    return std::floor(hi - r * (hi - lo) + 0.5);
}

std::shared_ptr<GameTimer> Auxx::callFunctionAfterInterval(std::function<void()> fn, double ms) {
    if (ms == 0) {
        if (fn) fn();
        return nullptr;
    }
    pruneCalls();
    auto timer = std::make_shared<GameTimer>(ms, 1);
    timer->addEventListener(platform::TimerEvent::TIMER_COMPLETE, platform::Handler::fn([fn](platform::Event&) {
                                if (fn) fn();
                                // The timer leaves the list after its own event has finished.
                                platform::callLater(0, [] { pruneCalls(); });
                            }));
    pendingCalls().push_back(timer);
    timer->start();
    return timer;
}

}  // namespace puzzleAdventure::tools
