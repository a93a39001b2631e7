/*
 * Holds the table and the slider values and tells listeners about changes, leaving the rules to
 * the controllers. Most setters store and then send `CHANGE`, on which the views redraw.
 * `ACTIVATE` is a separate signal that starts the neighbour rule. Access to the values throws
 * unless the model is live.
 */
#include "Brimwald/script/minigames/plane/game/model/Models.h"

#include <cmath>

namespace Brimwald::script::minigames::plane {

using platform::Value;

// Fractions are cut toward zero: 2.9 gives 2. The limit of 1e9 keeps the cast within the range of
// `long`.
std::optional<long> wholePosition(const Value& position) {
    if (!position.isNumber() && !position.isString()) return std::nullopt;
    const double d = position.asNumber(std::nan(""));
    if (!std::isfinite(d) || std::fabs(d) > 1e9) return std::nullopt;
    return static_cast<long>(std::trunc(d));
}

void GameLogicModel::destroy() {
    ReusableObject::destroy();
    // Lets go of the table; the count and the highest place keep their values.
    sliderStates_ = Value();
}

const Value& GameLogicModel::sliderStates() const {
    validInitialization(ID_OTHER_METHOD);
    return sliderStates_;
}

void GameLogicModel::setSliderStates(Value table) {
    validInitialization(ID_OTHER_METHOD);
    sliderStates_ = std::move(table);
    update();
}

unsigned GameLogicModel::numSliders() const {
    validInitialization(ID_OTHER_METHOD);
    return numSliders_;
}

void GameLogicModel::setNumSliders(unsigned n) {
    validInitialization(ID_OTHER_METHOD);
    numSliders_ = n;
    update();
}

unsigned GameLogicModel::maxPos() const {
    validInitialization(ID_OTHER_METHOD);
    return maxPos_;
}

void GameLogicModel::setMaxPos(unsigned n) {
    validInitialization(ID_OTHER_METHOD);
    // Sends no notification, unlike the other setters of this model.
    maxPos_ = n;
}

void GameLogicModel::update() {
    validInitialization(ID_OTHER_METHOD);
    dispatchEvent(platform::Event(CHANGE));
}

unsigned SliderModel::maxPos() const {
    validInitialization(ID_OTHER_METHOD);
    return maxPos_;
}

void SliderModel::setMaxPos(unsigned v) {
    validInitialization(ID_OTHER_METHOD);
    maxPos_ = v;
    update();
}

unsigned SliderModel::position() const {
    validInitialization(ID_OTHER_METHOD);
    return position_;
}

void SliderModel::setPosition(unsigned v) {
    validInitialization(ID_OTHER_METHOD);
    // Not held to the highest place here: `SliderUI::setPosition` and the drag rule keep to the
    // range before they call.
    position_ = v;
    update();
}

bool SliderModel::enabled() const {
    validInitialization(ID_OTHER_METHOD);
    return enabled_;
}

void SliderModel::setEnabled(bool v) {
    validInitialization(ID_OTHER_METHOD);
    enabled_ = v;
    update();
}

void SliderModel::update() {
    validInitialization(ID_OTHER_METHOD);
    dispatchEvent(platform::Event(CHANGE));
}

// Kept apart from `CHANGE` because laying out the table also sets positions. If that counted as a
// player's move, the neighbours would be moved again.
void SliderModel::updateByClick() {
    validInitialization(ID_OTHER_METHOD);
    dispatchEvent(platform::Event(ACTIVATE));
}

}  // namespace Brimwald::script::minigames::plane
