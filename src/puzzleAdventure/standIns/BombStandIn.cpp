/*
 * Records the final win in the profile and achievements, then starts the closing video when the
 * view is closed. `winGame` sets `won_`, which `closeView` consumes; a free-mode win returns
 * before that, so closing a replay plays no video.
 */
#include "puzzleAdventure/standIns/BombStandIn.h"

#include "native/Pellacord.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/unique/AgentsMind.h"
#include "puzzleAdventure/tools/GameProbe.h"

namespace puzzleAdventure::standIns {

void BombStandIn::winGame() {
    SampleMinigame::winGame();
    if (freeMode) return;
    won_ = true;
    const auto& profile = locations::GameFlowMgr::currentProfile();
    if (profile) profile->setGameComplete(true);
    native::Pellacord::getInstance().reportGameEvent("logGameCompleted", id);
    tools::GameProbe::get().addAchievement(PERFECTIONIST);
    if (profile && !profile->getSkip()) tools::GameProbe::get().addAchievement(EXPERT_MINIGAMER);
}

void BombStandIn::closeView() {
    // Taken before `won_` is cleared, so one win leads to one video however often the view closes.
    const bool ending = won_ && !finishing_ && !gameFinishing();
    won_ = false;
    if (ending)
        if (auto* flow = registry())
            if (auto mind = std::dynamic_pointer_cast<locations::unique::AgentsMind>(flow->getRoom("agentsMind")))
                mind->playVideoOnFinalGamePassed();
    SampleMinigame::closeView();
}

}  // namespace puzzleAdventure::standIns
