/*
 * Turns the release of a knob into new positions in two stages. The drag rule sets the slider's
 * own model and sends its activation; the game view answers that by calling the neighbour rule,
 * which writes the moved slider and its two neighbours into the game's table. The neighbour rule
 * finds the direction from the table's old position, so it must run before the table learns of the
 * move.
 */
#include "Brimwald/script/minigames/plane/game/controller/Controllers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Brimwald/script/minigames/plane/game/model/Models.h"

namespace Brimwald::script::minigames::plane {

using platform::Value;

namespace {
template <class T>
std::shared_ptr<T> modelOf(const std::shared_ptr<ReusableObject>& object) {
    auto model = std::dynamic_pointer_cast<T>(object);
    if (!model) throw sdk::core::ArgumentError("model (0) argument must be non-null (type Object)");
    return model;
}

long positionIn(const Value& table, unsigned k) {
    // An entry with no readable position counts as 0.
    return wholePosition(table.get("s" + std::to_string(k)).get("position")).value_or(0);
}
}  // namespace

void GameChangeNeighborController::readAndValidateParams(const Params& params) {
    requireParams(params);
    model = modelOf<GameLogicModel>(objectArg(params, 0, "model"));
}

void GameChangeNeighborController::destroy() {
    ReusableObject::destroy();
    model.reset();
}

void GameChangeNeighborController::calculateNewStateForNeighborSliders(unsigned num, unsigned position) {
    validInitialization(ID_OTHER_METHOD);
    const auto game = model;
    const long maxPos = game->maxPos();
    long right = static_cast<long>(num) + 1;
    long left = static_cast<long>(num) - 1;
    // The ring wraps at the highest position number, which is also the last slider's.
    if (right > maxPos) right = 0;
    if (left < 0) left = maxPos;
    const Value table = game->sliderStates();
    // The table still holds the old place here. Slider 3 going from 0 to 2 gives d = 2 and step 1,
    // so neighbours at 3 (right) and 1 (left) go to 4 and 2. A move that was refused gives step 0
    // and leaves both where they are.
    const long d = static_cast<long>(position) - positionIn(table, num);
    const long step = d > 0 ? 1 : d < 0 ? -1 : 0;
    const long r = std::clamp(positionIn(table, static_cast<unsigned>(right)) + step, 0L, maxPos);
    const long l = std::clamp(positionIn(table, static_cast<unsigned>(left)) + step, 0L, maxPos);
    const auto put = [&table](long k, long p) {
        Value slider = table.get("s" + std::to_string(k));
        if (!slider.isRecord()) {
            slider = Value::newRecord();
            slider.set("enabled", true);
            table.set("s" + std::to_string(k), slider);
        }
        slider.set("position", Value(static_cast<double>(p)));
    };
    put(right, r);
    put(left, l);
    put(num, position);
    // Sends the change notification on which the view lays out its sliders.
    game->setSliderStates(table);
}

void SliderDoubleChangeController::readAndValidateParams(const Params& params) {
    requireParams(params);
    model = modelOf<SliderModel>(objectArg(params, 0, "model"));
}

void SliderDoubleChangeController::destroy() {
    ReusableObject::destroy();
    model.reset();
}

void SliderDoubleChangeController::calculateNewStateByDrag(double width, double x) {
    validInitialization(ID_OTHER_METHOD);
    // Held here: the notification below may end the game and take this controller down.
    const auto slider = model;
    const long max = slider->maxPos();
    const long current = slider->position();
    // With width 140 and highest place 7 a place is 20 wide, so x = 50 is 2.5 and rounds to 3.
    // From place 0 that means a step of +2, to 2: only the direction counts, not the distance.
    double place = max > 0 && width > 0 ? x / (width / static_cast<double>(max)) : 0;
    if (!std::isfinite(place)) place = static_cast<double>(current);
    const long target = static_cast<long>(std::floor(place + 0.5));
    const long step = target > current ? 2 : target < current ? -2 : 0;
    long next = current + step;
    // A step past an end is refused whole, not shortened: from 6 upward would be 8, so the slider
    // stays at 6.
    if (next < 0 || next > max) next = current;
    // Set even when nothing changed, as the notification puts the dragged knob back on its place.
    slider->setPosition(static_cast<unsigned>(next));
    // Comes after the position is set, because the listeners read it.
    slider->updateByClick();
}

}  // namespace Brimwald::script::minigames::plane
