#include "puzzleAdventure/locations/GameFlowPanelRooms.h"

#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/items/IDynamicItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"

namespace puzzleAdventure::locations {

std::shared_ptr<gamePanel::PanelLocation> GameFlowPanelRooms::activeLocation() const {
    return GameFlowMgr::exists() ? GameFlowMgr::getInstance().getActiveRoom() : nullptr;
}

std::shared_ptr<gamePanel::PanelLocation> GameFlowPanelRooms::location(const std::string& id) const {
    return GameFlowMgr::exists() ? GameFlowMgr::getInstance().getRoom(id) : nullptr;
}

gamePanel::PanelLocation* GameFlowPanelRooms::locationOf(const items::IDynamicItem& item) const {
    return LocationBase::of(item.owner());
}

std::shared_ptr<gamePanel::PanelLocation> GameFlowPanelRooms::locationOf(const data::HintData& remark) const {
    return remark.getLocation();
}

void GameFlowPanelRooms::askFromActive(data::HintData& remark) const {
    remark.setLocation(GameFlowMgr::exists() ? GameFlowMgr::getInstance().getActiveRoom() : nullptr);
}

std::size_t GameFlowPanelRooms::openCount() const {
    return GameFlowMgr::exists() ? GameFlowMgr::getInstance().getOpenLocations().size() : 0;
}

bool GameFlowPanelRooms::isOpen(const std::string& id) const {
    return GameFlowMgr::exists() && GameFlowMgr::getInstance().doOpenLocationsContain(id);
}

void GameFlowPanelRooms::setActive(const std::string& id) {
    if (GameFlowMgr::exists()) GameFlowMgr::getInstance().setActiveRoom(id);
}

void GameFlowPanelRooms::setBookActive(bool open) {
    if (GameFlowMgr::exists()) GameFlowMgr::getInstance().setBookActive(open);
}

void GameFlowPanelRooms::setMapActive(bool active) {
    if (GameFlowMgr::exists()) GameFlowMgr::getInstance().setMapActive(active);
}

bool GameFlowPanelRooms::isEnding() const { return GameFlowMgr::exists() && GameFlowMgr::getInstance().isEnding(); }

std::shared_ptr<platform::DisplayObjectContainer> GameFlowPanelRooms::locationLayer() const {
    return GameFlowMgr::exists() ? GameFlowMgr::getInstance().getLocationLayer() : nullptr;
}

std::shared_ptr<data::FullSave> GameFlowPanelRooms::profileRecord() const {
    return GameFlowMgr::exists() ? GameFlowMgr::getInstance().profileRecord() : nullptr;
}

}  // namespace puzzleAdventure::locations
