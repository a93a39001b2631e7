/*
 * Keeps a frog's cell, its picture and the minigame's grid of busy cells in step. init places the
 * frog at once, while move takes one step and lets the picture glide after it. In both the logical
 * cell changes immediately, whatever the picture still has to do.
 */
#include "puzzleAdventure/minigames/frogs/Frog.h"

#include <cmath>

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/minigames/frogs/FrogsMG.h"
#include "puzzleAdventure/tools/PropertyChanger.h"

namespace puzzleAdventure::minigames::frogs {

Frog::Frog(std::shared_ptr<platform::MovieClip> clip, int type, int column, int row, FrogsMG& game)
    : body_(std::move(clip)), type_(type), game_(game) {
    // cellX is still -1 here, so init frees no earlier cell.
    init(column, row);
}

void Frog::init(int column, int row) {
    // Matters when frogs are placed one after another: if A takes B's cell and B is then placed
    // elsewhere, freeing B's old cell would mark the one under A as free.
    if (cellX >= 0 && !game_.frogStandsOn({cellX, cellY}, this))
        game_.setCell({cellX, cellY}, FrogsMG::CELL_STATE_FREE);
    cellX = column;
    cellY = row;
    if (body_) {
        const auto point = game_.cellPoint({column, row});
        body_->setPosition(point.x, point.y);
        body_->setScale(game_.rowScale(row));
    }
    game_.setCell({column, row}, FrogsMG::CELL_STATE_BUSY);
}

bool Frog::move(int dx, int dy) {
    const Cell next{cellX + dx, cellY + dy};
    // The board test comes first, so the grid is not asked about a cell outside it. A refused step
    // changes nothing.
    if (!FrogsMG::onBoard(next) || game_.cellState(next) != FrogsMG::CELL_STATE_FREE) return false;
    game_.setCell({cellX, cellY}, FrogsMG::CELL_STATE_FREE);
    cellX = next.column;
    cellY = next.row;
    moveBody();
    game_.setCell(next, FrogsMG::CELL_STATE_BUSY);
    return true;
}

void Frog::moveBody() {
    if (!body_) return;
    const auto point = game_.cellPoint({cellX, cellY});
    const double scale = game_.rowScale(cellY);
    // The glide ends on whole coordinates, 153.7 becoming 153, whereas init uses the exact point;
    // the scale is not rounded.
    game_.services().tweens().startAnimation(body_, {"x", "y", "scaleX", "scaleY"},
                                             {std::trunc(point.x), std::trunc(point.y), scale, scale}, GLIDE_TIME);
}

void Frog::clean() {
    if (body_) game_.services().tweens().stopAnimation(body_);
}

}  // namespace puzzleAdventure::minigames::frogs
