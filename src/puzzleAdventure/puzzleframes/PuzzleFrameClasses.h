#pragma once

namespace puzzleAdventure::puzzleframes {

/// Adds the close-up classes to the class registry.
void registerPuzzleFrameClasses();

}  // namespace puzzleAdventure::puzzleframes
