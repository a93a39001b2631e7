#pragma once
// Registers the minigame bases under the class names room lists give them.

namespace puzzleAdventure::minigames {

void registerMinigameClasses();

}  // namespace puzzleAdventure::minigames
