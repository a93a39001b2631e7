/*
 * Plays prepared lists of values into named properties, one value per list and step.
 * `startAnimation` copies the lists into deques and queues the tween through `add`; `move` then
 * consumes them from the front until one list is empty. The tween's callback and its interim
 * functions are called from inside `move`, between steps.
 */
#include "puzzleAdventure/tools/PropertyChangerByArray.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "sdk/core/SingleInstance.h"

namespace puzzleAdventure::tools {

namespace {
bool arrayExists = false;
}

PropertyChangerByArray& PropertyChangerByArray::getInstance() {
    return sdk::core::SingleInstances::of<PropertyChangerByArray>();
}

PropertyChangerByArray::PropertyChangerByArray() {
    if (arrayExists)
        throw std::logic_error(
            "puzzleAdventure.tools.CPropertyChanger::CPropertyChanger, Singleton constructor can't be called more than "
            "once");
    arrayExists = true;
}

PropertyChangerByArray::~PropertyChangerByArray() { arrayExists = false; }

void PropertyChangerByArray::startAnimation(Target target, std::vector<std::string> names,
                                            std::vector<std::vector<double>> values, double, double delay,
                                            Callback callback, std::vector<int> interimSteps,
                                            std::vector<Interim> interimFunctions, unsigned mask) {
    auto tween = std::make_shared<ArrayTween>();
    tween->object = std::move(target);
    tween->names = std::move(names);
    for (auto& list : values) tween->values.emplace_back(list.begin(), list.end());
    // A name without a list gets an empty one, which ends the tween at its first step.
    tween->values.resize(tween->names.size());
    if (!interimSteps.empty() || !interimFunctions.empty()) {
        for (std::size_t i = 0; i < tween->names.size(); ++i) {
            int step = i < interimSteps.size() ? interimSteps[i] : -1;
            Interim fn = i < interimFunctions.size() ? interimFunctions[i] : nullptr;
            tween->interim.emplace_back(step, std::move(fn));
        }
    }
    tween->delay = delay;
    tween->callback = std::move(callback);
    tween->mask = mask;
    add(std::move(tween));
}

bool PropertyChangerByArray::move(Tween& base, double stepMs) {
    auto& tween = static_cast<ArrayTween&>(base);
    double frameMs = 1000.0 / frameRate();
    // At 25 frames per second a frame is 40 ms: 100 ms gives 2 steps, 10 ms still gives 1, and 400
    // ms is held to 4. The remainder is not carried over to the next tick.
    int steps = std::clamp(static_cast<int>(std::floor(stepMs / frameMs)), 1, 4);
    bool done = false;
    for (int s = 0; s < steps && !done; ++s) {
        for (std::size_t i = 0; i < tween.names.size(); ++i) {
            auto& list = tween.values[i];
            if (list.empty()) {
                done = true;
                continue;
            }
            writeProperty(*tween.object, tween.names[i], list.front());
            list.pop_front();
            // Checked right after the write, so the tween ends on the step that used the last
            // value. The other names still get their value for this step.
            if (list.empty()) done = true;
        }
        if (tween.names.empty()) done = true;
        if (done) {
            // The callback runs here, before the interim check of the final step.
            if (tween.callback) tween.callback();
            tween.callback = nullptr;
        }
        ++tween.frameCounter;
        if (!tween.interim.empty()) {
            // Only the front pair is looked at, and it leaves the queue only by firing. Step
            // numbers therefore have to rise: with 3 and 5 both fire, but with 5 and 3 the second
            // comes up when the counter is already past it. A pair that can't fire holds back
            // those behind it.
            auto& [step, fn] = tween.interim.front();
            if (step != -1 && step == tween.frameCounter && fn) {
                // `fn` refers into the queue, so the function is moved out before the pop destroys
                // its pair.
                Interim call = std::move(fn);
                tween.interim.pop_front();
                call();
            }
        }
    }
    return done;
}

}  // namespace puzzleAdventure::tools
