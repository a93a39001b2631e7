#pragma once
// The laser of the final game: from its level's start cell and direction it traces the beam cell
// by cell over the field, turning and splitting where the barriers say, draws it on its canvas and
// counts the branches that end in a lamp. A trace is announced by "pre_updated" and "post_updated".
//
// Some placements of the mirrors put a branch on a closed path that splits on every lap. Such a
// trace is cut: a branch that enters a cell again in the same direction ends (nothing else could
// follow from there but the same lap), and all branches together take at most `MAX_STEPS` steps.
// A cut trace is marked (`wasCut`), so that it never counts as a solution.

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "Brimwald/script/minigames/finalgame/game/fieldobj/GameField.h"

namespace platform {
class Shape;
}

namespace Brimwald::script::minigames::finalgame {

struct LaserBranch {
    Vector2D pos;
    Vector2D speed;
};

class Laser : public FieldObject {
public:
    static constexpr const char* PRE_UPDATED = "pre_updated";
    static constexpr const char* POST_UPDATED = "post_updated";
    static constexpr std::uint32_t LASER_LINE_COLOR = 0xFFFFFF;
    static constexpr double DRAW_STEP = 21.25;
    static constexpr double LINE_THICKNESS = 5;
    /// Far more than any trace that ends by itself takes on the levels' fields.
    static constexpr unsigned MAX_STEPS = 4 * GameField::MATR_SIZE * GameField::MATR_SIZE;

    explicit Laser(int level);

    void init(std::shared_ptr<platform::Shape> canvas);
    void update();
    void addBranch(const Vector2D& cell, const Vector2D& direction);
    void add2Branch(const Vector2D& cell, const Vector2D& direction) { addBranch(cell, direction); }
    bool removeBranch(const LaserBranch* branch);
    void destroy() override;

    // The laser stands on no cell.
    void insertYourself() override {}
    void deleteYourself() override {}

    /// The cell and direction of the branch being traced: its own vectors.
    Vector2D& position() { return branches_.front().pos; }
    Vector2D& speed() { return branches_.front().speed; }

    unsigned numLamps = 0;
    Vector2D startPos;
    Vector2D startSpeed;

    bool wasCut() const { return cut_; }
    unsigned lastSteps() const { return steps_; }
    const std::shared_ptr<platform::Shape>& canvas() const { return canvas_; }
    /// The acting barrier of a cell: the lowest code, the first entered among equals.
    Barrier* getBarrierAtPoint(int row, int column) const;

private:
    static Vector2D drawPoint(const Vector2D& cell) { return {DRAW_STEP * cell.y, DRAW_STEP * cell.x}; }
    /// Whether the front branch entered this cell in this direction before (marks it when not).
    bool seenBefore(const Vector2D& cell, const Vector2D& direction);

    std::shared_ptr<platform::Shape> canvas_;
    std::deque<LaserBranch> branches_;
    std::vector<std::uint32_t> visited_;
    std::uint32_t branchSerial_ = 0;
    unsigned steps_ = 0;
    bool cut_ = false;
};

}  // namespace Brimwald::script::minigames::finalgame
