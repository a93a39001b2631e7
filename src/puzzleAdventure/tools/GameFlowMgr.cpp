/*
 * Holds the single flow manager and a table of view factories by class name, and answers questions
 * about the rooms. Known rooms are looked up by id in locations, while locationsStack orders the
 * open ones: its back is the active room and its front the bottom-most.
 */
#include "puzzleAdventure/tools/GameFlowMgr.h"

#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/LocationViewBase.h"

namespace puzzleAdventure::tools {

namespace {
std::unique_ptr<GameFlowMgr>& holder() {
    static std::unique_ptr<GameFlowMgr> held;
    return held;
}
// A function-local static is built on first use, so factories can be registered during another
// file's static initialisation.
std::map<std::string, GameFlowMgr::ViewFactory>& viewClasses() {
    static std::map<std::string, GameFlowMgr::ViewFactory> factories;
    return factories;
}
}  // namespace

GameFlowMgr& GameFlowMgr::getInstance() {
    auto& held = holder();
    if (!held) held = std::make_unique<GameFlowMgr>();
    return *held;
}

// Asks without creating the manager, unlike getInstance().
bool GameFlowMgr::exists() { return holder() != nullptr; }

void GameFlowMgr::registerViewClass(const std::string& className, ViewFactory factory) {
    // Registering a class name again replaces its factory.
    viewClasses()[className] = std::move(factory);
}

void GameFlowMgr::parseParams(const std::shared_ptr<sdk::data::Xml>&) {}
void GameFlowMgr::startFlow(const std::shared_ptr<platform::DisplayObjectContainer>&) {}
bool GameFlowMgr::setActiveRoom(const std::string&) { return false; }

GameFlowMgr::Location GameFlowMgr::getRoom(const std::string& id) const {
    // find() leaves the map unchanged for an unknown id, which gives a null room.
    auto it = locations.find(id);
    return it == locations.end() ? nullptr : it->second;
}
GameFlowMgr::Location GameFlowMgr::getActiveRoom() const {
    return locationsStack.empty() ? nullptr : locationsStack.back();
}
GameFlowMgr::Location GameFlowMgr::getBottomMostRoom() const {
    return locationsStack.empty() ? nullptr : locationsStack.front();
}
bool GameFlowMgr::doOpenLocationsContain(const std::string& id) const {
    // Entries are dereferenced unchecked, so the stack must hold no null room.
    for (const auto& l : locationsStack)
        if (l->getId() == id) return true;
    return false;
}
bool GameFlowMgr::isLocationActive(const locations::LocationBase* location) const {
    // Compares addresses, not ids; an empty stack gives false even for a null location.
    return !locationsStack.empty() && locationsStack.back().get() == location;
}
std::vector<std::string> GameFlowMgr::getAllRoomsIDs() const { return {}; }
void GameFlowMgr::align() {}
void GameFlowMgr::addLocationToSave(const Location&) {}
void GameFlowMgr::destroy() {}
void GameFlowMgr::onPackageArrived(const Location&, std::shared_ptr<platform::DisplayObjectContainer>) {}
void GameFlowMgr::onLocationRemoving(platform::Event&) {}
void GameFlowMgr::pop(locations::LocationBase*) {}

}  // namespace puzzleAdventure::tools
