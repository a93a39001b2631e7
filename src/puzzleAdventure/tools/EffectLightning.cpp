/*
 * Counts frames until a strike is due, then draws one random bolt and plays it out with the flash
 * over 24 frames. Frame events reach onFrame, which either waits for the interval or moves the
 * running strike on by one strikeStep. registerEvents supplies the frames and startAnimation the
 * container and interval, so nothing shows until both have run. The container is held weakly, the
 * two shapes are owned here.
 */
#include "puzzleAdventure/tools/EffectLightning.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/display/Shape.h"
#include "platform/time/Random.h"
#include "sdk/core/SingleInstance.h"

namespace puzzleAdventure::tools {

namespace {
bool lightningExists = false;
constexpr double DEG_TO_RAD = 0.017453292519943295;
}  // namespace

EffectLightning& EffectLightning::getInstance() { return sdk::core::SingleInstances::of<EffectLightning>(); }

EffectLightning::EffectLightning() : random_([] { return platform::Random::next(); }) {
    // A throw here leaves the flag set for the first instance, since no destructor runs for an
    // object whose constructor threw.
    if (lightningExists)
        throw std::logic_error(
            "puzzleAdventure.tools::CEffectLightning::CEffectLightning, Singleton constructor can't be called more "
            "than once");
    lightningExists = true;
}

EffectLightning::~EffectLightning() { lightningExists = false; }

int EffectLightning::random(int n) { return static_cast<int>(std::floor((n - 1) * random_() + 0.5)); }

// With w = 50, random values of 0 and just under 1 give 25 and 75. The result is whole, so the
// cast to long in onFrame loses nothing.
double EffectLightning::nextInterval(double w) {
    const double next = std::floor(w * random_() + w / 2 + 0.5);
    return std::max<double>(next, MIN_INTERVAL);
}

void EffectLightning::registerEvents(platform::EventDispatcher& dispatcher) {
    source_ = &dispatcher;
    frame_ = dispatcher.listen(platform::Event::ENTER_FRAME, *this, [this](platform::Event&) { onFrame(); });
}

void EffectLightning::unregisterEvents(platform::EventDispatcher& dispatcher) {
    if (source_ == &dispatcher) {
        frame_.reset();
        source_ = nullptr;
    }
    stopAnimation();
}

void EffectLightning::startAnimation(const GroupEffectParams& params) {
    stopAnimation();
    // 0 or less would divide the frame count by zero: no lightning.
    if (!(params.whenShow > 0) || !params.name) return;
    container_ = params.name;
    whenShow_ = nextInterval(params.whenShow);
    frames_ = 0;
    active_ = true;
}

void EffectLightning::onFrame() {
    // Must come before the modulo below, as stopAnimation leaves whenShow_ at 0.
    if (!active_) return;
    if (container_.expired()) {  // the room clip went without a stop
        stopAnimation();
        return;
    }
    ++frames_;
    if (striking_) {
        ++strikeFrame_;
        strikeStep();
        return;
    }
    // frames_ runs on through strikes, so a strike starts on a multiple of the current interval.
    // Struck at 50 with a new interval of 60, the strike fills frames 50 to 73 and the next starts
    // at 120.
    if (frames_ % static_cast<long>(whenShow_) != 0) return;
    striking_ = true;
    whenShow_ = nextInterval(whenShow_);
    strikeFrame_ = 1;
    strikeStep();
}

void EffectLightning::removeFromContainer(std::shared_ptr<platform::Shape>& shape) {
    if (!shape) return;
    if (auto* parent = shape->parent()) parent->removeChild(shape.get());
    shape.reset();
}

// The bolt is drawn hidden on frame 1, shows white on 2 and 3, then black over the grey flash on 4
// and 5. The flash stays attached but hidden until 24, and no new strike starts before then.
void EffectLightning::strikeStep() {
    auto container = container_.lock();
    switch (strikeFrame_) {
        case 1: {
            flash_ = std::make_shared<platform::Shape>();
            flash_->setName("lightningFlash");
            flash_->graphics().beginFill(0xC8C8C8, 1);
            flash_->graphics().drawRect(0, 0, FIELD_WIDTH, FIELD_HEIGHT);
            flash_->graphics().endFill();
            flash_->setVisible(false);
            bolt_ = std::make_shared<platform::Shape>();
            bolt_->setName("lightningBolt");
            bolt_->setVisible(false);
            if (container) {
                container->addChild(flash_);
                container->addChild(bolt_);
            }
            drawBolt();
            break;
        }
        case 2:
            if (bolt_) bolt_->setVisible(true);
            break;
        case 4:
            if (flash_) flash_->setVisible(true);
            if (bolt_) {
                platform::ColorTransform black;
                black.redMultiplier = black.greenMultiplier = black.blueMultiplier = 0;
                bolt_->setColorTransform(black);
            }
            break;
        case 6:
            removeFromContainer(bolt_);
            if (flash_) flash_->setVisible(false);
            break;
        case STRIKE_FRAMES:
            striking_ = false;
            removeFromContainer(flash_);
            break;
        default: break;
    }
}

void EffectLightning::drawBolt() {
    auto& g = bolt_->graphics();
    double angle = random(180);
    int restarts = random(4) + 1;
    std::vector<int> marks;
    int mark = 0;
    // Marks are rising step numbers, each 10 to 59 after the one before, and number one more than
    // the restarts.
    for (int i = 0; i <= restarts; ++i) marks.push_back(mark += random(50) + 10);
    std::vector<platform::Point> branchPoints;
    runCounter_ = 0;
    double width = 10;
    platform::Point at{static_cast<double>(random(200) + 600), 10};
    g.moveTo(at.x, at.y);
    for (int i = 1; i <= MAX_BOLT_STEPS; ++i) {
        ++runCounter_;
        if (width > 0.1) {
            width -= 0.02;
            if (width > 4) width -= 0.05;
        }
        if (runCounter_ >= runLength_) {
            runLength_ = random(6) + 1;
            turnSize_ = random(12) + 3;
            turnSign_ = random(3) - 1;
            runCounter_ = 0;
        }
        angle += turnSign_ * turnSize_;
        // Within 0 to 180 degrees y never decreases, so the bolt cannot climb and the field test
        // below needs no top edge.
        if (angle > 180) angle = 180, turnSign_ = -turnSign_;
        else if (angle < 0) angle = 0, turnSign_ = -turnSign_;
        const platform::Point from = at;
        at = {at.x + 3 * std::cos(angle * DEG_TO_RAD), at.y + 3 * std::sin(angle * DEG_TO_RAD)};
        g.lineStyle(width, 0xFFFFFF, 1);
        g.moveTo(from.x, from.y);
        g.lineTo(at.x, at.y);
        if (std::find(marks.begin(), marks.end(), i) != marks.end()) branchPoints.push_back(at);
        if (at.y <= FIELD_HEIGHT && at.x <= FIELD_WIDTH && at.x >= 0) continue;
        // Off the field, the walk resumes from the newest branch point, with the width and step
        // count carried on. With one restart and marks 20 and 55, a trunk that leaves at step 300
        // gets one branch, from step 55.
        if (restarts > 0 && !branchPoints.empty()) {
            at = branchPoints.back();
            branchPoints.pop_back();
            angle = random(180);
            --restarts;
            continue;
        }
        break;
    }
}

// Keeps the frame listener, so startAnimation can follow without registering again.
void EffectLightning::stopAnimation() {
    removeFromContainer(bolt_);
    removeFromContainer(flash_);
    striking_ = false;
    strikeFrame_ = 0;
    active_ = false;
    whenShow_ = 0;
    frames_ = 0;
    container_.reset();
}

}  // namespace puzzleAdventure::tools
