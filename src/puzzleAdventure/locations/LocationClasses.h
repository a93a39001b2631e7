#pragma once
// Makes every location class that room lists name known to the class registry, and every
// view class they name known to the room registry.

namespace puzzleAdventure::locations {

void registerLocationClasses();

}  // namespace puzzleAdventure::locations
