/*
 * Carries pieces between the player's hand and the field's cells, and turns the beams that land on
 * them. Everything hangs on `center`: the cells a mirror enters and leaves and the matrix lookup
 * are all worked out from it, so during a drag it changes only between leaving the field and
 * entering again. The drag manager's events drive that move, and the laser is updated after each
 * step. When a beam reaches a mirror, `reflectRay` reads the code of the cell under it and
 * rewrites the laser's speed in place.
 */
#include "Brimwald/script/minigames/finalgame/game/fieldobj/Mirror.h"

#include <algorithm>

#include "Brimwald/script/minigames/finalgame/game/fieldobj/Laser.h"
#include "Brimwald/script/minigames/finalgame/utils/DragHelper.h"
#include "platform/display/DisplayObjectContainer.h"

namespace Brimwald::script::minigames::finalgame {

DraggedBarrier::DraggedBarrier() { initFreePosIndexes(); }
DraggedBarrier::~DraggedBarrier() = default;

int DraggedBarrier::intersectArea(const platform::DisplayObject& clip) const {
    const platform::Rectangle bounds = clip.getBounds(room_.get());
    // The first area with enough overlap wins, even if a later one is covered more. The limit is
    // strict: 33 x 33 = 1089 is too little, 34 x 34 = 1156 is enough.
    for (int k = 0; k < static_cast<int>(areas_.size()); ++k) {
        if (!areas_[k]) continue;
        const platform::Rectangle overlap = areas_[k]->getBounds(room_.get()).intersection(bounds);
        if (!overlap.isEmpty() && overlap.width * overlap.height > AREA_THRESHOLD) return k;
    }
    return -1;
}

bool DraggedBarrier::isFreePosition(const Vector2D& cell) {
    if (!field) return true;
    for (const Vector2D& offset : freePattern_) {
        // A cell without a list counts as free, just like an empty one.
        auto* list = field->cell(int(cell.x + offset.x), int(cell.y + offset.y));
        if (list && !list->empty()) return false;
    }
    return true;
}

void DraggedBarrier::setXY(int x, int y) {
    GameField* home = field;
    // The piece leaves before `center` changes, because `deleteYourself` finds the cells to clear
    // from the old centre. The field pointer is copied so that the piece enters the same field it
    // left.
    if (home) home->removeObject(this);
    center = {double(x), double(y)};
    // Cell x runs down the screen and cell y across it, hence the swap.
    if (content) content->setPosition(Laser::DRAW_STEP * y, Laser::DRAW_STEP * x);
    if (home) home->addObject(selfObject());
}

void DraggedBarrier::addListeners() {
    if (!dragMgr_) return;
    listeners_.push_back(
        dragMgr_->listen(DragHelper::PRE_START_DRAG, *this, [this](platform::Event&) { onPreStartDrag(); }));
    listeners_.push_back(
        dragMgr_->listen(DragHelper::POST_STOP_DRAG, *this, [this](platform::Event&) { onPostStopDrag(); }));
}

void DraggedBarrier::removeListeners() { listeners_.clear(); }

void DraggedBarrier::onPreStartDrag() {
    // The mirrors share one manager and hear each other's drags, so each one first checks that the
    // carried clip is its own.
    if (!dragMgr_ || !content || dragMgr_->dragTarget() != content) return;
    auto keep = shared_from_this();
    if (parent_) parent_->addChild(content);
    before_ = {content->x(), content->y()};
    // The piece goes out first and the beam is traced second, so the new path runs as if the piece
    // were not there.
    if (field) field->removeObject(this);
    if (laser) laser->update();
}

void DraggedBarrier::onPostStopDrag() {
    if (!dragMgr_ || !content || dragMgr_->dragTarget() != content) return;
    auto keep = shared_from_this();
    const int k = intersectArea(*content);
    // The piece left the field at pick-up, so its own cells do not block the drop. Area 10 (i = 1,
    // j = 2) gives cell (12, 22). If no area is hit or a cell is taken, `center` stays as it was
    // and the piece enters its old cells again.
    if (k >= 0 && isFreePosition(calcPosByIndex(k))) {
        center = calcPosByIndex(k);
        content->setPosition(areas_[k]->x(), areas_[k]->y());
    } else {
        content->setPosition(before_.x, before_.y);
    }
    if (field) field->addObject(selfObject());
    if (laser) laser->update();
}

void DraggedBarrier::postInit() {
    if (!content) return;
    const int k = intersectArea(*content);
    // Unlike a drop, this does not ask `isFreePosition`.
    if (k < 0) return;
    center = calcPosByIndex(k);
    content->setPosition(areas_[k]->x(), areas_[k]->y());
}

void DraggedBarrier::destroy() {
    removeListeners();
    laser.reset();
    content.reset();
    parent_.reset();
    dragMgr_.reset();
    areas_.clear();
    room_.reset();
}

// --- the mirror ---

Mirror::Mirror() {
    // A virtual call in a constructor runs the version of the class under construction, so the
    // base constructor has filled in its one-cell pattern and this call replaces it. For the same
    // reason the variants assign `matr_` again in their own constructors.
    initFreePosIndexes();
    matr_ = initMatr();
}

// These are the offsets with |x| + |y| <= 2. Entry and removal walk the same table, so they visit
// the same cells as long as `center` has not moved between them.
const std::array<Vector2D, Mirror::CELLS>& Mirror::indexes() {
    static const std::array<Vector2D, CELLS> offsets{{{-2, 0},
                                                      {-1, -1},
                                                      {-1, 0},
                                                      {-1, 1},
                                                      {0, -2},
                                                      {0, -1},
                                                      {0, 0},
                                                      {0, 1},
                                                      {0, 2},
                                                      {1, -1},
                                                      {1, 0},
                                                      {1, 1},
                                                      {2, 0}}};
    return offsets;
}

// Only the centre and its four direct neighbours must be free, not all 13 cells. Mirrors on
// neighbouring areas, 2 cells apart in both x and y, may therefore share rim cells such as (1, 1).
void Mirror::initFreePosIndexes() { freePattern_ = {{-1, 0}, {0, -1}, {0, 0}, {0, 1}, {1, 0}}; }

// The first index is the cell's x offset plus 2, the second its y offset plus 2, so a row here is
// a row on screen. The corners outside the diamond hold 0.
Mirror::Matrix Mirror::initMatr() const {
    return {{{0, 0, 1, 0, 0}, {0, 2, 1, 2, 0}, {1, 1, 1, 1, 1}, {0, 2, 1, 2, 0}, {0, 0, 1, 0, 0}}};
}
Mirror::Matrix GlassLeft::initMatr() const {
    return {{{0, 0, 1, 0, 0}, {0, 4, 1, 2, 0}, {1, 3, 1, 1, 1}, {0, 3, 1, 2, 0}, {0, 0, 1, 0, 0}}};
}
Mirror::Matrix HalfMirror::initMatr() const {
    return {{{0, 0, 1, 0, 0}, {0, 2, 1, 4, 0}, {1, 1, 1, 3, 1}, {0, 2, 1, 3, 0}, {0, 0, 1, 0, 0}}};
}
Mirror::Matrix HalfMirrorRight::initMatr() const {
    return {{{0, 0, 1, 0, 0}, {0, 3, 3, 4, 0}, {1, 1, 1, 1, 1}, {0, 2, 1, 2, 0}, {0, 0, 1, 0, 0}}};
}
Mirror::Matrix GlassBottom::initMatr() const {
    return {{{0, 0, 1, 0, 0}, {0, 2, 1, 2, 0}, {1, 1, 1, 1, 1}, {0, 4, 3, 3, 0}, {0, 0, 1, 0, 0}}};
}

void Mirror::init(int x, int y, std::shared_ptr<platform::DisplayObject> clip,
                  std::shared_ptr<platform::DisplayObject> room, std::shared_ptr<Laser> laserOf,
                  std::shared_ptr<DragHelper> dragMgr, Areas areas) {
    center = {double(x), double(y)};
    content = std::move(clip);
    room_ = std::move(room);
    dragMgr_ = std::move(dragMgr);
    areas_ = std::move(areas);
    laser = std::move(laserOf);
    parent_ = content && content->parent()
                  ? std::static_pointer_cast<platform::DisplayObjectContainer>(content->parent()->self())
                  : nullptr;
    if (dragMgr_ && content) dragMgr_->addDragObj(content, {0, 0});
    addListeners();
}

void Mirror::updateDrag(bool on) {
    // The flag belongs to the shared manager, so one call switches it for all of its mirrors.
    if (dragMgr_) dragMgr_->enable = on;
}

unsigned Mirror::getLocalPointValue(const Vector2D& cell, const std::string&) const {
    // With the centre at (12, 22), cell (11, 21) gives i = 1, j = 1.
    const int i = int(localCenter.x + cell.x - center.x), j = int(localCenter.y + cell.y - center.y);
    if (i < 0 || i > 4 || j < 0 || j > 4) return PASSABLE_OUTSIDE;
    return matr_[i][j];
}

void Mirror::calcFullReflection(Laser& laserOf) const {
    Vector2D& speed = laserOf.speed();
    const Vector2D& at = laserOf.position();
    const double a = speed.x, b = speed.y;
    // The beam makes a quarter turn, and the cell beside it decides which way. For speed (1, 0)
    // the cell at offset (0, -1) is tested: if it lies outside the mirror the beam turns there,
    // otherwise it turns to (0, 1).
    const Vector2D right{at.x + b, at.y - a};
    if (getLocalPointValue(right) == PASSABLE_OUTSIDE) speed = {b, -a};
    else speed = {-b, a};
}

bool Mirror::reflectRay(Laser& laserOf) {
    switch (getLocalPointValue(laserOf.position())) {
        case REFLECTION_FULL: calcFullReflection(laserOf); return true;
        default: return false;
    }
}

void Mirror::insertYourself() {
    if (!field) return;
    for (const Vector2D& o : indexes())
        if (auto* cell = field->cell(int(center.x + o.x), int(center.y + o.y))) cell->push_back(this);
}

void Mirror::deleteYourself() {
    if (!field) return;
    for (const Vector2D& o : indexes())
        if (auto* cell = field->cell(int(center.x + o.x), int(center.y + o.y))) {
            // One entry is erased for the one that `insertYourself` added; a cell without it is
            // left alone.
            auto it = std::find(cell->begin(), cell->end(), this);
            if (it != cell->end()) cell->erase(it);
        }
}

bool GlassMirror::reflectRay(Laser& laserOf) {
    switch (getLocalPointValue(laserOf.position())) {
        case REFLECTION_FULL: calcFullReflection(laserOf); return true;
        case REFLECTION_HALF: calcHalfReflection(laserOf); return true;
        // The beam goes through glass with its speed unchanged, yet the call still reports true.
        case PASSABLE_INSIDE: return true;
        default: return false;
    }
}

void GlassMirror::calcHalfReflection(Laser& laserOf) const {
    // The branch must be taken before the turn, because `calcFullReflection` overwrites the speed.
    // The branch goes straight on while this ray is reflected.
    laserOf.addBranch(laserOf.position(), laserOf.speed());
    calcFullReflection(laserOf);
}

}  // namespace Brimwald::script::minigames::finalgame
