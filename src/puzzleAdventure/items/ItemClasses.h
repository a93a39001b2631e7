#pragma once
// Makes every item class known to the class registry under the name room files give it.

namespace puzzleAdventure::items {

void registerItemClasses();

}  // namespace puzzleAdventure::items
