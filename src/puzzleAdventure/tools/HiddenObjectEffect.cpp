/*
 * Runs star trails, each a shared record of its path, its live stars and their ages.
 * startAnimation() only queues a trail; update(), called on the registered dispatcher's frame
 * event, adds stars, ages and removes them, and finally ends the trail with its callback.
 * calculateItemPath() is a separate helper that builds a suitable path: it draws a sine wave along
 * a level line, then turns it towards the target.
 */
#include "puzzleAdventure/tools/HiddenObjectEffect.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/display/MovieClip.h"
#include "sdk/core/SingleInstance.h"
#include "sdk/managers/LibraryMgr.h"

namespace puzzleAdventure::tools {

namespace {
bool trailExists = false;
}

HiddenObjectEffect& HiddenObjectEffect::getInstance() { return sdk::core::SingleInstances::of<HiddenObjectEffect>(); }

HiddenObjectEffect::HiddenObjectEffect() {
    // A second construction throws before setting anything; the destructor clears the flag, so a
    // new instance can follow a destroyed one.
    if (trailExists)
        throw std::logic_error(
            "puzzleAdventure.tools::HiddenObjectEffect::HiddenObjectEffect, Singleton constructor can't be called "
            "more than once");
    trailExists = true;
}

HiddenObjectEffect::~HiddenObjectEffect() { trailExists = false; }

void HiddenObjectEffect::startAnimation(const std::shared_ptr<platform::DisplayObjectContainer>& container,
                                        std::vector<platform::Point> path, std::function<void()> callback) {
    auto trail = std::make_shared<Trail>();
    trail->container = container;
    trail->path = std::move(path);
    trail->callback = std::move(callback);
    trails_.push_back(std::move(trail));
}

void HiddenObjectEffect::stopAnimation(const platform::DisplayObjectContainer* container) {
    for (auto it = trails_.begin(); it != trails_.end(); ++it)
        if ((*it)->container.lock().get() == container) {
            trails_.erase(it);
            return;
        }
}

void HiddenObjectEffect::registerEvents(platform::EventDispatcher& dispatcher) {
    source_ = &dispatcher;
    // Registering also lifts a freeze left by setIgnoreFlag().
    ignore_ = false;
    frame_ = dispatcher.listen(platform::Event::ENTER_FRAME, *this, [this](platform::Event&) { update(); });
}

void HiddenObjectEffect::unregisterEvents(platform::EventDispatcher& dispatcher) {
    if (source_ == &dispatcher) {
        frame_.reset();
        source_ = nullptr;
    }
    // Ends the trails whichever dispatcher was passed. Each leaves the list before its callback
    // runs, and a trail started by such a callback is ended here too.
    while (!trails_.empty()) {
        auto trail = trails_.front();
        trails_.erase(trails_.begin());
        if (trail->callback) trail->callback();
    }
}

void HiddenObjectEffect::addStar(Trail& trail) {
    // A short path gives the stars it has points for; nothing is read past its end.
    if (trail.nextPoint >= trail.path.size()) return;
    auto container = trail.container.lock();
    if (!container) return;
    // The three star symbols take turns: points 0, 1, 2, 3 use 1, 2, 3, 1.
    const int n = static_cast<int>(trail.nextPoint % 3) + 1;
    auto definition =
        sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary(STAR_SYMBOL + std::to_string(n), LIBRARY);
    auto star = definition ? definition.create() : nullptr;
    if (!star) {
        // Art is content: a missing star leaves a gap in the trail, not a stopped game.
        LogError(std::string("The star symbol \"") + STAR_SYMBOL + std::to_string(n) +
                 "\" is not in the package \"game\"; the trail goes on without it.");
        // The point is used up as well, so later stars keep their own places on the path.
        ++trail.nextPoint;
        return;
    }
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(star);
    // Held on its first frame until it is placed and listed, then played at the end.
    if (clip) clip->gotoAndStop(1);
    // Stars fly over the panel and must not take the mouse from what lies beneath.
    if (star->isInteractive()) static_cast<platform::InteractiveObject*>(star.get())->setMouseEnabled(false);
    container->addChild(star);
    const platform::Point at = trail.path[trail.nextPoint];
    star->setPosition(at.x, at.y);
    trail.stars.push_back(star);
    trail.ages.push_back(0);
    ++trail.nextPoint;
    if (clip) clip->play();
}

// stars and ages run in parallel: index i must be erased from both, or later stars would get the
// wrong age.
void HiddenObjectEffect::removeStar(Trail& trail, std::size_t i) {
    if (auto* parent = trail.stars[i]->parent()) parent->removeChild(trail.stars[i].get());
    trail.stars.erase(trail.stars.begin() + static_cast<long>(i));
    trail.ages.erase(trail.ages.begin() + static_cast<long>(i));
}

void HiddenObjectEffect::update() {
    if (ignore_) return;
    // A callback may start a new trail: it waits for the next update.
    auto running = trails_;
    for (const auto& trail : running) {
        // Updates 1 to 53 raise frames to 53, so the 54th update ends the trail.
        if (trail->frames > ANIMATION_DURATION) {
            while (!trail->stars.empty()) removeStar(*trail, 0);
            std::erase(trails_, trail);
            if (trail->callback) trail->callback();
            continue;
        }
        ++trail->sinceLast;
        ++trail->frames;
        // sinceLast returns to 0 after each star and is 1 at the next update, so stars come in
        // updates 1 to 10. added counts attempts, including those that place no star.
        if ((trail->sinceLast == ADDED_DURATION || trail->frames == 1) && trail->added < POINTS_COUNT) {
            ++trail->added;
            addStar(*trail);
            trail->sinceLast = 0;
        }
        for (std::size_t i = 0; i < trail->stars.size();) {
            // A new star is aged in the update that adds it: one added in update 1 reaches 18 in
            // update 18 and goes in update 19. After a removal i stays, because the next star has
            // moved into its place.
            if (trail->ages[i] >= EFFECT_DURATION) {
                removeStar(*trail, i);
                continue;
            }
            ++trail->ages[i];
            ++i;
        }
    }
}

// --- the path ---

std::vector<platform::Point> HiddenObjectEffect::calculateItemPath(platform::Point from, platform::Point to) {
    const platform::Point end{to.x + PATH_END_OFFSET, to.y};
    const platform::Point start = from;
    const double length = std::hypot(end.x - start.x, end.y - start.y);
    const int count = POINTS_COUNT;
    std::vector<platform::Point> wave;
    // An infinite or NaN distance would give no usable step, so the path is the start alone.
    if (!std::isfinite(length)) return {start};
    // The step is a tenth of the way but at least 1, since truncation could otherwise hold u in
    // place. From (0, 0) to a place at (158, 0) the way is 300 long and the step 30.
    const double step = std::max(1.0, length / count);
    const double period = length / (2 * M_PI);
    const double last = start.x + length;
    // Whole-number steps along the line; the last point is moved onto the end of the wave.
    for (double u = std::trunc(start.x); u <= last && wave.size() <= static_cast<size_t>(count) + 1;
         u = std::trunc(u + step)) {
        // For a length of 305 the step is 30.5 and u runs 0, 30, 60 up to 300; only 5 remain
        // there, so it moves to 305 and the loop ends.
        if (last - u < step) u = std::trunc(last);
        // Subtracted from y below because y grows downwards. For a length of 300, u = 30 is a
        // tenth of the period and lifts by 50 * sin(36 degrees), about 29.4.
        const double lift = period > 0 ? PATH_AMPLITUDE * std::sin((u - start.x) / period) : 0;
        wave.push_back({u, start.y - lift});
    }
    // Turned about the start onto the way to the end; a vertical way divides by zero on purpose.
    const double rise = start.y - end.y, run = start.x - end.x;
    // The infinity keeps the sign of rise, so atan gives a quarter turn the right way; identical
    // points give 0 instead of NaN.
    const double slope = run != 0    ? rise / run
                         : rise == 0 ? 0
                                     : std::copysign(std::numeric_limits<double>::infinity(), rise);
    // atan covers only the right half-plane, so a way to the left or straight up or down adds half
    // a turn. An end 100 straight below gives pi - pi/2 = pi/2.
    const double angle = end.x > start.x ? std::atan(slope) : M_PI + std::atan(slope);
    std::vector<platform::Point> path;
    path.reserve(wave.size());
    for (const platform::Point& p : wave) {
        const double dx = start.x - p.x, dy = start.y - p.y;
        const double r = std::hypot(dx, dy);
        // The start itself has no direction, and dy / r would be 0 / 0.
        if (r == 0) {
            path.push_back(start);
            continue;
        }
        // asin gives the point's angle above the level line; taking off the angle of the way turns
        // it while r, its distance from the start, stays the same.
        const double phi = std::asin(dy / r) - angle;
        path.push_back({start.x + r * std::cos(phi), start.y - r * std::sin(phi)});
    }
    return path;
}

}  // namespace puzzleAdventure::tools
