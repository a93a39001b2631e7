#pragma once
// The registry a test game runs on, as the running game hands it to what asks for it: the one
// the test made, or none once it has ended.

#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/GameFlowPanelRooms.h"

namespace test {

inline puzzleAdventure::locations::GameFlowMgr* runningRegistry() {
    using puzzleAdventure::locations::GameFlowMgr;
    return GameFlowMgr::exists() ? &GameFlowMgr::getInstance() : nullptr;
}

inline std::shared_ptr<puzzleAdventure::locations::GameFlowPanelRooms> runningPanelRooms() {
    return std::make_shared<puzzleAdventure::locations::GameFlowPanelRooms>(&runningRegistry);
}

}  // namespace test
