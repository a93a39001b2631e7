/*
 * Ends a beam branch, counts it on the laser and shows the lit frame. init must run before the
 * lamp joins a field, because insertion uses the centre cell.
 */
#include "Brimwald/script/minigames/finalgame/game/fieldobj/Lamp.h"

#include <algorithm>
#include <stdexcept>

#include "Brimwald/script/minigames/finalgame/game/fieldobj/Laser.h"
#include "platform/display/MovieClip.h"

namespace Brimwald::script::minigames::finalgame {

void Lamp::init(int x, int y, std::shared_ptr<platform::MovieClip> clip) {
    center = {double(x), double(y)};
    clip_ = std::move(clip);
    turnLight(false);
}

// The sound is requested on every call with true, even if the lamp is already lit, as when a
// second branch ends here.
void Lamp::turnLight(bool on) {
    lit_ = on;
    if (clip_) clip_->gotoAndStop(on ? 2 : 1);
    if (on && services_) sound_.play(*services_, SOUND_LIGHT);
}

bool Lamp::reflectRay(Laser& laser) {
    if (getLocalPointValue(laser.position()) != LAMP) return true;
    ++laser.numLamps;
    turnLight(true);
    // False makes Laser::update drop this branch.
    return false;
}

unsigned Lamp::getLocalPointValue(const Vector2D& cell, const std::string&) const {
    if (cell.x != center.x && cell.y != center.y) throw std::logic_error(OUT_OF_BARRIER);
    return LAMP;
}

void Lamp::insertYourself() {
    if (auto* cell = field ? field->cell(int(center.x), int(center.y)) : nullptr) cell->push_back(this);
}

// Looks in the cell of the current centre, so the centre must not change while the lamp is on the
// field.
void Lamp::deleteYourself() {
    auto* cell = field ? field->cell(int(center.x), int(center.y)) : nullptr;
    if (!cell) return;
    auto it = std::find(cell->begin(), cell->end(), this);
    if (it != cell->end()) cell->erase(it);
}

void Lamp::destroy() {
    sound_.release();
    clip_.reset();
}

}  // namespace Brimwald::script::minigames::finalgame
