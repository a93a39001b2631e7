#include "puzzleAdventure/puzzleframes/PuzzleFrameClasses.h"

#include "puzzleAdventure/puzzleframes/unique/HintRuleCloseUps.h"

namespace puzzleAdventure::puzzleframes {

void registerPuzzleFrameClasses() { unique::registerHintRuleCloseUps(); }

}  // namespace puzzleAdventure::puzzleframes
