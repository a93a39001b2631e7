#pragma once
// Adds the story rooms' scripts to the class registry under the names the room list gives them.

namespace puzzleAdventure::locations::unique {

void registerStoryClasses();

}  // namespace puzzleAdventure::locations::unique
