/*
 * Traces the beam as a queue of branches. update follows the front branch cell by cell until it
 * leaves the field, repeats itself or is ended by a barrier, then takes the next; barriers turn it
 * through position() and speed() and split it with addBranch.
 */
#include "Brimwald/script/minigames/finalgame/game/fieldobj/Laser.h"

#include "platform/display/Shape.h"

namespace Brimwald::script::minigames::finalgame {

// x is the row and y the column: level 1 starts on (21, 0) and runs right, so the first cell
// tested is (21, 1). The start cell itself is not tested on the way out.
Laser::Laser(int level) {
    switch (level) {
        case 1: startPos = {21, 0}, startSpeed = {0, 1}; break;
        case 2: startPos = {6, 9}, startSpeed = {1, 0}; break;
        case 3: startPos = {4, 25}, startSpeed = {1, 0}; break;
        default: break;
    }
}

void Laser::init(std::shared_ptr<platform::Shape> canvas) {
    canvas_ = std::move(canvas);
    center = startPos;
}

// Appending to a deque keeps references to its elements valid, so a barrier may split the beam
// while update and position() refer to the front branch.
void Laser::addBranch(const Vector2D& cell, const Vector2D& direction) { branches_.push_back({cell, direction}); }

bool Laser::removeBranch(const LaserBranch* branch) {
    for (auto it = branches_.begin(); it != branches_.end(); ++it)
        if (&*it == branch) {
            branches_.erase(it);
            return true;
        }
    return false;
}

void Laser::destroy() {
    branches_.clear();
    field = nullptr;
    canvas_.reset();
}

// With codes 5 and 2 in one cell the 2 acts; the strict comparison keeps the first listed among
// equals.
Barrier* Laser::getBarrierAtPoint(int row, int column) const {
    auto* cell = field ? field->cell(row, column) : nullptr;
    if (!cell) return nullptr;
    Barrier* acting = nullptr;
    unsigned lowest = 0;
    for (FieldObject* object : *cell) {
        auto* barrier = dynamic_cast<Barrier*>(object);
        if (!barrier) continue;
        const unsigned code = barrier->getLocalPointValue({double(row), double(column)});
        if (!acting || code < lowest) acting = barrier, lowest = code;
    }
    return acting;
}

// Each cell has four slots, one per direction: (21, 1) heading right is (21 * 81 + 1) * 4 + 2 =
// 6810. The cell must lie inside the field. A slot counts as visited only if it holds the current
// branch's serial, so the table need not be cleared for each branch.
bool Laser::seenBefore(const Vector2D& cell, const Vector2D& direction) {
    const int dir = direction.x > 0 ? 0 : direction.x < 0 ? 1 : direction.y > 0 ? 2 : 3;
    const size_t state = (static_cast<size_t>(cell.x) * GameField::MATR_SIZE + static_cast<size_t>(cell.y)) * 4 + dir;
    if (visited_[state] == branchSerial_) return true;
    visited_[state] = branchSerial_;
    return false;
}

void Laser::update() {
    // A handler of these events may take the level down; the trace ends on a live laser.
    auto keep = shared_from_this();
    // Sent before canvas_ and field are read, as a handler may destroy the laser; the loop below
    // then does not run.
    dispatchEvent(platform::Event(PRE_UPDATED));
    auto* graphics = canvas_ ? &canvas_->graphics() : nullptr;
    if (graphics) {
        graphics->clear();
        graphics->lineStyle(LINE_THICKNESS, LASER_LINE_COLOR);
    }
    numLamps = 0;
    steps_ = 0;
    cut_ = false;
    branches_.clear();
    addBranch(startPos, startSpeed);
    const size_t states = static_cast<size_t>(GameField::MATR_SIZE) * GameField::MATR_SIZE * 4;
    if (visited_.size() != states) visited_.assign(states, 0), branchSerial_ = 0;
    const LaserBranch* traced = nullptr;
    while (!branches_.empty() && field) {
        if (++steps_ > MAX_STEPS) {
            cut_ = true;
            branches_.clear();
            break;
        }
        LaserBranch& branch = branches_.front();
        if (&branch != traced) {
            traced = &branch;
            // Serial 0 means never visited, so when the counter wraps the table is cleared and
            // counting resumes at 1.
            if (++branchSerial_ == 0) visited_.assign(states, 0), branchSerial_ = 1;
        }
        const Vector2D from = drawPoint(branch.pos);
        branch.pos += branch.speed;
        const int row = static_cast<int>(branch.pos.x), column = static_cast<int>(branch.pos.y);
        if (!GameField::inside(row, column)) {
            branches_.pop_front();
            // Reset after each pop, because a later branch could occupy the same address and would
            // then miss its new serial.
            traced = nullptr;
            continue;
        }
        if (graphics) {
            const Vector2D to = drawPoint(branch.pos);
            graphics->moveTo(from.x, from.y);
            graphics->lineTo(to.x, to.y);
        }
        // Tested after drawing, so the repeated step is still visible. Only this branch ends, but
        // the mark stays for the whole trace.
        if (seenBefore(branch.pos, branch.speed)) {
            cut_ = true;
            branches_.pop_front();
            traced = nullptr;
            continue;
        }
        Barrier* barrier = getBarrierAtPoint(row, column);
        if (barrier && !barrier->reflectRay(*this)) {
            branches_.pop_front();
            traced = nullptr;
        }
    }
    dispatchEvent(platform::Event(POST_UPDATED));
}

}  // namespace Brimwald::script::minigames::finalgame
