#pragma once
// Makes every location class that room lists name known to the class registry.

namespace puzzleAdventure::locations {

void registerLocationClasses();

}  // namespace puzzleAdventure::locations
