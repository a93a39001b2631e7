#pragma once
// Stand-in: what a minigame not built yet does to the close-ups it wins from outside when the
// sample's stand-in for it is won. Until the ward's clock has its own class, its win finishes the
// ward's table once the jug and the towel have been taken there.

#include <string>

namespace puzzleAdventure::standIns {

/// Runs the outside wins of the minigame of that id, won just now.
void winFromOutside(const std::string& minigameId);

}  // namespace puzzleAdventure::standIns
