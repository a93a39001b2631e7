/*
 * Keeps the grid and the ownership of what stands on it: objects_ holds the shared pointers, the
 * cells only raw ones. An object must therefore leave its cells before it is released, which
 * removeObject and destroy see to.
 */
#include "Brimwald/script/minigames/finalgame/game/fieldobj/GameField.h"

#include <algorithm>
#include <stdexcept>

namespace Brimwald::script::minigames::finalgame {

void FieldObject::insertYourself() { throw std::logic_error(ABSTRACT); }
void FieldObject::deleteYourself() { throw std::logic_error(ABSTRACT); }

bool Barrier::reflectRay(Laser&) { throw std::logic_error(ABSTRACT); }
unsigned Barrier::getLocalPointValue(const Vector2D&, const std::string&) const { throw std::logic_error(ABSTRACT); }

void GameField::init() {
    fieldMatr_.assign(static_cast<size_t>(MATR_SIZE) * MATR_SIZE, {});
    objects_.clear();
}

// Cells lie row by row: (2, 5) is entry 2 * 81 + 5 = 167.
GameField::Cell* GameField::cell(int row, int column) {
    if (!inside(row, column) || fieldMatr_.empty()) return nullptr;
    return &fieldMatr_[static_cast<size_t>(row) * MATR_SIZE + column];
}

void GameField::addObject(const std::shared_ptr<FieldObject>& object) {
    if (!object) return;
    // Set before insertYourself, which reaches the cells through this pointer.
    object->field = this;
    object->insertYourself();
    objects_.push_back(object);
}

bool GameField::removeObject(FieldObject* object) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [object](const auto& o) { return o.get() == object; });
    if (it == objects_.end()) return false;
    // Kept alive until it has left its cells.
    auto held = *it;
    objects_.erase(it);
    held->deleteYourself();
    return true;
}

void GameField::destroy() {
    while (!objects_.empty()) removeObject(objects_.front().get());
    // Cleared last, since leaving objects still look up their cells.
    fieldMatr_.clear();
}

}  // namespace Brimwald::script::minigames::finalgame
