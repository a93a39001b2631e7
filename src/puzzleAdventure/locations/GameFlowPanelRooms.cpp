/*
 * Answers the panel's questions about locations and passes its requests on to the registry that
 * flow() hands out on each call, keeping no pointer between calls. Without a registry the queries
 * give null, 0 or false and the requests are dropped. The two locationOf overloads need no
 * registry, as they read the link held by the item or the remark itself.
 */
#include "puzzleAdventure/locations/GameFlowPanelRooms.h"

#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/items/IDynamicItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"

namespace puzzleAdventure::locations {

std::shared_ptr<gamePanel::PanelLocation> GameFlowPanelRooms::activeLocation() const {
    return flow() ? flow()->getActiveRoom() : nullptr;
}

std::shared_ptr<gamePanel::PanelLocation> GameFlowPanelRooms::location(const std::string& id) const {
    return flow() ? flow()->getRoom(id) : nullptr;
}

// The result is a plain pointer that keeps nothing alive, unlike the shared one of the overload
// below.
gamePanel::PanelLocation* GameFlowPanelRooms::locationOf(const items::IDynamicItem& item) const {
    return LocationBase::of(item.owner());
}

std::shared_ptr<gamePanel::PanelLocation> GameFlowPanelRooms::locationOf(const data::HintData& remark) const {
    return remark.getLocation();
}

// Without a registry this sets null, so a location the remark held before does not stay.
void GameFlowPanelRooms::askFromActive(data::HintData& remark) const {
    remark.setLocation(flow() ? flow()->getActiveRoom() : nullptr);
}

std::size_t GameFlowPanelRooms::openCount() const { return flow() ? flow()->getOpenLocations().size() : 0; }

bool GameFlowPanelRooms::isOpen(const std::string& id) const { return flow() && flow()->doOpenLocationsContain(id); }

// The registry's answer is dropped, so the caller does not learn here that an id was not
// registered.
void GameFlowPanelRooms::setActive(const std::string& id) {
    if (auto* rooms = flow()) rooms->setActiveRoom(id);
}

void GameFlowPanelRooms::setBookActive(bool open) {
    if (auto* rooms = flow()) rooms->setBookActive(open);
}

void GameFlowPanelRooms::setMapActive(bool active) {
    if (auto* rooms = flow()) rooms->setMapActive(active);
}

bool GameFlowPanelRooms::isEnding() const { return flow() && flow()->isEnding(); }

std::shared_ptr<platform::DisplayObjectContainer> GameFlowPanelRooms::locationLayer() const {
    return flow() ? flow()->getLocationLayer() : nullptr;
}

std::shared_ptr<data::FullSave> GameFlowPanelRooms::profileRecord() const {
    return flow() ? flow()->profileRecord() : nullptr;
}

}  // namespace puzzleAdventure::locations
