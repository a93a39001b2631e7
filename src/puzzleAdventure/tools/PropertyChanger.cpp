/*
 * Moves named properties of a target to end values over time, at constant speed or along an easing
 * curve. Both start methods fill a `LinearTween` and hand it to the base class through `add`.
 * `begin` then reads the start values and derives the speeds, which `move` relies on at each
 * advance. Whether `ease` is set decides which of the two ways `move` takes.
 */
#include "puzzleAdventure/tools/PropertyChanger.h"

#include <stdexcept>

#include "sdk/core/SingleInstance.h"

namespace puzzleAdventure::tools {

namespace {
bool linearExists = false;
}

PropertyChanger& PropertyChanger::getInstance() { return sdk::core::SingleInstances::of<PropertyChanger>(); }

PropertyChanger::PropertyChanger() {
    if (linearExists)
        throw std::logic_error(
            "puzzleAdventure.tools.PropertyChanger::PropertyChanger, Singleton constructor can't be called more than "
            "once");
    linearExists = true;
}

// Clearing the flag lets a new instance be constructed once this one is gone. A constructor that
// throws never gets here, so the flag of the living instance stays set.
PropertyChanger::~PropertyChanger() { linearExists = false; }

void PropertyChanger::startAnimation(Target target, std::vector<std::string> names, std::vector<double> endVals,
                                     double time, double delay, Callback callback, unsigned mask) {
    auto tween = std::make_shared<LinearTween>();
    tween->object = std::move(target);
    tween->names = std::move(names);
    tween->endVals = std::move(endVals);
    // Keeps the lists parallel for the loops that index both by name: a missing end value becomes
    // 0, a surplus one is dropped.
    tween->endVals.resize(tween->names.size(), 0);
    tween->time = time;
    tween->delay = delay;
    tween->callback = std::move(callback);
    tween->mask = mask;
    add(std::move(tween));
}

void PropertyChanger::startEased(Target target, std::vector<std::string> names, std::vector<double> endVals,
                                 double time, Ease ease, double delay, Callback callback, unsigned mask) {
    auto tween = std::make_shared<LinearTween>();
    tween->object = std::move(target);
    tween->names = std::move(names);
    tween->endVals = std::move(endVals);
    tween->endVals.resize(tween->names.size(), 0);
    tween->time = time;
    tween->ease = ease;
    tween->delay = delay;
    tween->callback = std::move(callback);
    tween->mask = mask;
    add(std::move(tween));
}

void PropertyChanger::begin(Tween& base) {
    auto& tween = static_cast<LinearTween&>(base);
    std::size_t n = tween.names.size();
    tween.curVals.assign(n, 0);
    tween.speed.assign(n, 0);
    tween.startVals.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        tween.curVals[i] = tween.startVals[i] = readProperty(*tween.object, tween.names[i]);
        // A duration of 0 has no finite speed; such a tween ends by its time at the first advance.
        if (tween.time > 0) tween.speed[i] = (tween.endVals[i] - tween.curVals[i]) / tween.time;
    }
}

bool PropertyChanger::move(Tween& base, double stepMs) {
    auto& tween = static_cast<LinearTween&>(base);
    tween.run += stepMs;
    bool done = tween.run >= tween.time;
    if (tween.ease) {
        // The division is reached only while `run` is below `time`, so a duration of 0 never
        // divides.
        const double share = done ? 1 : easeAt(*tween.ease, tween.run / tween.time);
        for (std::size_t i = 0; i < tween.names.size(); ++i) {
            const double value =
                done ? tween.endVals[i] : tween.startVals[i] + (tween.endVals[i] - tween.startVals[i]) * share;
            writeProperty(*tween.object, tween.names[i], value);
            tween.curVals[i] = value;
        }
        return done;
    }
    // This pass only looks ahead and writes nothing. If one property would pass its end value, the
    // loop below puts all of them on their end values in the same advance. A speed of 0 never ends
    // the tween here; the elapsed time does.
    for (std::size_t i = 0; i < tween.names.size() && !done; ++i) {
        double value = tween.curVals[i] + tween.speed[i] * stepMs;
        double speed = tween.speed[i];
        if ((speed < 0 && value < tween.endVals[i]) || (speed > 0 && value > tween.endVals[i])) done = true;
    }
    for (std::size_t i = 0; i < tween.names.size(); ++i) {
        double value = done ? tween.endVals[i] : tween.curVals[i] + tween.speed[i] * stepMs;
        writeProperty(*tween.object, tween.names[i], value);
        // The next step builds on this stored value, not on the property itself, so a change made
        // to the property from outside is overwritten.
        tween.curVals[i] = value;
    }
    return done;
}

}  // namespace puzzleAdventure::tools
