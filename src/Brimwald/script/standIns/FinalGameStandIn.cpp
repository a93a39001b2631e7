/*
 * Records a win outside free mode as the chapter's completion and lets the closing after it start
 * the secret room's video.
 */
#include "Brimwald/script/standIns/FinalGameStandIn.h"

#include "Brimwald/script/locations/unique/SecretBW.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"

namespace Brimwald::script::standIns {

void FinalGameStandIn::winGame() {
    if (won_) return;
    SampleMinigame::winGame();
    // Leaving before won_ is set also keeps closeView() from playing the ending in free mode.
    if (freeMode) return;
    won_ = true;
    if (const auto& profile = puzzleAdventure::locations::GameFlowMgr::currentProfile()) profile->setGameComplete(true);
}

void FinalGameStandIn::closeView() {
    // Read before won_ is cleared; clearing it makes a second closing skip the video.
    const bool ending = won_ && !gameFinishing();
    won_ = false;
    if (ending)
        if (auto* flow = registry())
            if (auto secret = std::dynamic_pointer_cast<locations::unique::SecretBW>(flow->getRoom(SECRET_ROOM)))
                secret->playVideoOnFinalGamePassed();
    SampleMinigame::closeView();
}

}  // namespace Brimwald::script::standIns
