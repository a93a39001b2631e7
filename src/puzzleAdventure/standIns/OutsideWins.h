#pragma once
// Stand-in: what a minigame not built yet does to the close-ups it wins from outside when the
// sample's stand-in for it is won. Until the ward's clock has its own class, its win takes the hint
// off the ward table's letter and finishes the table once the jug and the towel have been taken.

#include <string>

namespace puzzleAdventure::locations {
class GameFlowMgr;
}

namespace puzzleAdventure::standIns {

/// Runs the outside wins of the minigame of that id, as it is being won: before its own win is
/// announced, so the table's counter is read before the ward's button moves it on. `rooms` is
/// the registry that made the minigame; none does nothing.
void winFromOutside(const std::string& minigameId, locations::GameFlowMgr* rooms);

}  // namespace puzzleAdventure::standIns
