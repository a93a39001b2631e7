/*
 * Keeps the current difficulty in one shared instance and changes it only to a valid mode.
 */
#include "puzzleAdventure/tools/GameModeMgr.h"

#include <string>

#include "sdk/core/SingleInstance.h"
#include "sdk/managers/LogMgr.h"

namespace puzzleAdventure::tools {

GameModeMgr& GameModeMgr::instance() { return sdk::core::SingleInstances::of<GameModeMgr>(); }

void GameModeMgr::setMode(unsigned mode) {
    // A refused number leaves the mode as it was: setMode(2) during mode 3 logs and stays at 3.
    if (!isValidMode(mode)) {
        sdk::managers::LogMgr::GetInstance().LogError(
            "No difficulty mode " + std::to_string(mode) + "; kept " + std::to_string(mode_) + ".",
            "puzzleAdventure.tools::GameModeMgr");
        return;
    }
    mode_ = mode;
}

}  // namespace puzzleAdventure::tools
