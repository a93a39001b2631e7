/*
 * Opening the view moves the rose out of its initial state, and the hint check tests that same
 * state, so one opening also ends this reason for a hint.
 */
#include "puzzleAdventure/puzzleframes/unique/Telescope.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"
#include "puzzleAdventure/puzzleframes/unique/Rouses.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::puzzleframes::unique {

using namespace closeUpItems;
using tools::Constants;

void Telescope::initGraphics() {
    PuzzleFrameBase::initGraphics();
    if (labelOf(statedIn(*this, Rouses::ID, "rousa")) == Constants::INITIAL)
        moveIn(*this, Rouses::ID, "rousa", Constants::ACT_1);
}

bool Telescope::canDoAnything() const {
    // A missing garden or button counts as a closed way, and the base class then answers.
    auto garden = roomOf(*this, Rouses::GARDEN);
    auto button = garden ? garden->getItem("toTelescopePF") : nullptr;
    if (labelOf(statedIn(*this, Rouses::ID, "rousa")) == Constants::INITIAL && button && button->getEnabled())
        return true;
    return PuzzleFrameBase::canDoAnything();
}

void Telescope::winPF() {
    // Without this guard a repeated call would record the win and queue the garden's save again.
    if (isSolved()) return;
    winGame();
    // Won while closed: no closing of its own saves it.
    if (auto self = roomOf(*this, id)) saveLater(*this, self);
}

}  // namespace puzzleAdventure::puzzleframes::unique
