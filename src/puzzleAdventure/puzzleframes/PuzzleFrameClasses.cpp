#include "puzzleAdventure/puzzleframes/PuzzleFrameClasses.h"

#include "puzzleAdventure/puzzleframes/PuzzleFrameBase.h"
#include "puzzleAdventure/puzzleframes/unique/HintRuleCloseUps.h"
#include "sdk/core/ClassRegistry.h"

namespace puzzleAdventure::puzzleframes {

void registerPuzzleFrameClasses() {
    // Close-ups without logic of their own name the base itself.
    sdk::core::ClassRegistry::instance().add(PuzzleFrameBase::CLASS_NAME,
                                             [] { return std::make_shared<PuzzleFrameBase>(); });
    unique::registerHintRuleCloseUps();
}

}  // namespace puzzleAdventure::puzzleframes
