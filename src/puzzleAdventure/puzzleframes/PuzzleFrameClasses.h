#pragma once

namespace puzzleAdventure::puzzleframes {

/// Adds the built close-up classes to the class registry, before the stand-ins fill the rest.
void registerPuzzleFrameClasses();

}  // namespace puzzleAdventure::puzzleframes
