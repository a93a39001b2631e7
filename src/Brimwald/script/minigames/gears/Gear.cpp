/*
 * Wraps one gear's clip and keeps its parts consistent as it turns. `rotate` adds the step and
 * corrects the children that must not turn along, while the sector lookup takes the present
 * rotation back out of a screen direction. The step has to be set before the first `rotate`, since
 * it starts as not-a-number.
 */
#include "Brimwald/script/minigames/gears/Gear.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"

namespace Brimwald::script::minigames::gears {

Gear::Gear(std::shared_ptr<platform::MovieClip> clip) : content_(std::move(clip)) {
    if (!content_) return;
    // The sectors are numbered from 0 up to the first missing one.
    for (int i = 0; i < 16; ++i) {
        auto sector = content_->getChildByName("sector_" + std::to_string(i));
        if (!sector) break;
        sectors_.emplace_back(sector);
    }
}

std::shared_ptr<platform::DisplayObject> Gear::child(const char* name) const {
    return content_ ? content_->getChildByName(name) : nullptr;
}

double Gear::x() const { return content_ ? content_->x() : 0; }
double Gear::y() const { return content_ ? content_->y() : 0; }
double Gear::rotation() const { return content_ ? content_->rotation() : 0; }

void Gear::setFrameMultiplier(int frame) {
    if (content_) content_->gotoAndStop(frame);
}

void Gear::rotate() {
    if (!content_) return;
    content_->setRotation(content_->rotation() + rotationStep_);
    // A child's angle adds to the gear's, so taking off the same step leaves it still on screen.
    for (const char* name : {"blick", "nail"})
        if (auto part = child(name)) part->setRotation(part->rotation() - rotationStep_);
    placeShadow();
}

double Gear::shadowDistance(double width) {
    // The three widths of the art; another width takes the nearest of them.
    static constexpr double widths[] = {116, 146, 241}, distances[] = {6, 10, 15};
    // A tie keeps the smaller width: 131 is 15 away from both 116 and 146 and gives 6.
    size_t best = 0;
    for (size_t i = 1; i < 3; ++i)
        if (std::abs(width - widths[i]) < std::abs(width - widths[best])) best = i;
    return distances[best];
}

void Gear::placeShadow() {
    auto shadow = child("shadow");
    if (!shadow) return;
    const double d = shadowDistance(shadow->width());
    // The shadow is a child of the turning clip, so its place is given in the gear's own axes. The
    // gear's rotation cancels out: for d = 10 the shadow stays about (7.07, 7.07) from the centre
    // on screen.
    const double a = (rotation() + 45) / DEGREES_PER_RADIAN;
    shadow->setPosition(d * std::sin(a), d * std::cos(a));
}

void Gear::setSectorColors(const std::string& fill) {
    // Maps reading order to sector numbers: "ABCD" gives sector 0 D, 1 C, 2 A and 3 B.
    static constexpr int order[SECTORS] = {2, 3, 1, 0};
    for (size_t k = 0; k < fill.size() && k < static_cast<size_t>(SECTORS); ++k) {
        const size_t at = static_cast<size_t>(order[k]);
        if (at < sectors_.size()) sectors_[at].setColor(std::string(1, fill[k]));
    }
}

int Gear::sectorIndexUnderAngle(double a) const {
    const double r = rotation();
    const double rPrime = r >= 0 ? r : 360 + r;
    // The direction relative to the gear, folded into one turn. Rotation -90 counts as 270, so a =
    // 0 gives 90 and sector 1.
    double t = std::fmod(360 - (rPrime - a), 360.0);
    if (t < 0) t += 360;
    const int index = static_cast<int>(t / 90);
    return index < 0 ? 0 : (index > 3 ? 3 : index);
}

const Sector* Gear::getSectorUnderAngle(double a) const {
    const auto index = static_cast<size_t>(sectorIndexUnderAngle(a));
    return index < sectors_.size() ? &sectors_[index] : nullptr;
}

void Gear::saveState() {
    if (!content_) return;
    savedRotation_ = content_->rotation();
    savedX_ = content_->x();
    savedY_ = content_->y();
}

void Gear::resetState() {
    // The step itself is kept; only the turning mark is cleared.
    isRotate_ = false;
    if (!content_) return;
    content_->setRotation(savedRotation_);
    content_->setPosition(savedX_, savedY_);
}

void Gear::destroy() {
    for (Sector& sector : sectors_) sector.destroy();
    sectors_.clear();
    content_.reset();
}

}  // namespace Brimwald::script::minigames::gears
