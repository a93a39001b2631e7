#include "puzzleAdventure/locations/GameFlowMgr.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string_view>

#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/OpenLocations.h"
#include "puzzleAdventure/data/SavePoints.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/HintMgr.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/items/ItemDrag.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/LocationPresentation.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/locations/hint/HintLogic.h"
#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "puzzleAdventure/tools/PropertyChangerByArray.h"
#include "sdk/core/ClassRegistry.h"
#include "sdk/events/LoadEvent.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/LibraryMgr.h"

namespace puzzleAdventure::locations {

using platform::Value;

namespace {
std::unique_ptr<GameFlowMgr>& holder() {
    static std::unique_ptr<GameFlowMgr> held;
    return held;
}
std::map<std::string, GameFlowMgr::ViewFactory>& viewClasses() {
    static std::map<std::string, GameFlowMgr::ViewFactory> factories;
    return factories;
}
}  // namespace

GameFlowMgr& GameFlowMgr::getInstance() {
    auto& held = holder();
    if (!held) {
        held = std::make_unique<GameFlowMgr>();
        // A drop while the top scene's miss penalty shows keeps the pointer hidden.
        items::ItemDrag::setPenaltyShownQuery([] {
            const Location top = exists() ? holder()->getActiveRoom() : nullptr;
            return top && top->isPenaltyShown();
        });
    }
    return *held;
}

bool GameFlowMgr::exists() { return holder() != nullptr; }

void GameFlowMgr::registerViewClass(const std::string& className, ViewFactory factory) {
    viewClasses()[className] = std::move(factory);
}

// --- building ---

void GameFlowMgr::parseParams(const std::shared_ptr<sdk::data::Xml>& roomList, std::shared_ptr<data::FullSave> record) {
    record_ = std::move(record);
    if (!roomList) {
        LogError("No room list (\"gameConfig\") is loaded; the game has no locations.");
        return;
    }
    pugi::xml_node root = roomList->node();
    tools::OnFrameFuncCaller& queue = tools::OnFrameFuncCaller::getInstance();
    size_t made = 0;
    std::set<std::string> listed;
    for (const char* kind : {"room", "minigame"}) {
        for (pugi::xml_node entry : root.children(kind)) {
            if (made == MAX_LOCATIONS) {
                LogError("The room list names more than " + std::to_string(MAX_LOCATIONS) +
                         " locations; the rest are left out.");
                break;
            }
            const std::string id = entry.attribute("id").value();
            if (id.empty()) {
                LogError(std::string("A ") + kind + " without an id is skipped.");
                continue;
            }
            std::string key(id);
            std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
            // The record numbers know no case: "HALL" would share the record of "hall".
            if (!listed.insert(key).second) {
                LogError("Location \"" + id + "\" is listed twice; the first one is kept.");
                continue;
            }
            auto location = sdk::core::ClassRegistry::instance().create<LocationBase>(entry.attribute("class").value());
            if (!location) {
                LogError("Location \"" + id + "\" is skipped: its class can't be made.");
                continue;
            }
            // The registry first: the parameters find the location's record through it.
            location->setItemWorld(this);
            location->setRegistry(this);
            location->setParams(id, entry.attribute("swfPath").value(), entry.attribute("viewClass").value());
            double from = Value(std::string(entry.attribute("avialableFromState").value())).asNumber(0);
            location->setAvailability(std::isfinite(from) ? from : 0);
            locations[id] = location;
            ++made;
            // The room file as stored now.
            auto roomFile = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData(id));
            queue.addRequest([location, roomFile] { location->initializeItems(roomFile); });
        }
    }
    startRoomId = defaultRoomId = root.attribute("default").value();
}

// --- the flow ---

void GameFlowMgr::startFlow(const std::shared_ptr<platform::DisplayObjectContainer>& clip) {
    locationLayer = clip;
    align();
    std::string last = record_ ? record_->getLastLocation() : "";
    if (!last.empty()) {
        // A room list changed since the save must not keep the game from starting.
        if (!locations.count(last))
            LogError("The saved location \"" + last + "\" is not in the room list; the game starts in \"" +
                     defaultRoomId + "\".");
        else if (!locations[last]->isMinigame()) startRoomId = last;
        else {
            // The game resumes in a room, never in a minigame or close-up (an older save may
            // name one): in the room whose way leads to it.
            std::string room = roomLeadingTo(last);
            Log("The saved location \"" + last + "\" is a minigame or close-up; the game resumes in \"" +
                (room.empty() ? defaultRoomId : room) + "\".");
            if (!room.empty()) startRoomId = room;
        }
    }
    if (!setActiveRoom(startRoomId) && startRoomId != defaultRoomId) setActiveRoom(defaultRoomId);
}

std::string GameFlowMgr::roomLeadingTo(const std::string& id) const {
    // A close-up may open from a minigame: follow the ways back a few steps, never round.
    constexpr int MAX_STEPS = 8;
    std::string wanted = id;
    std::set<std::string> seen{id};
    for (int step = 0; step < MAX_STEPS; ++step) {
        std::string holder;
        for (const auto& [roomId, location] : locations) {
            if (roomId == wanted || seen.count(roomId)) continue;
            auto file = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData(roomId));
            if (!file) continue;
            pugi::xml_node way = file->node().find_node([&wanted](pugi::xml_node node) {
                return std::string_view(node.name()) == "target" && wanted == node.text().get();
            });
            if (!way) continue;
            holder = roomId;
            // A room wins over a minigame that also leads there.
            if (!location->isMinigame()) break;
        }
        if (holder.empty()) return "";
        if (!locations.at(holder)->isMinigame()) return holder;
        seen.insert(holder);
        wanted = holder;
    }
    return "";
}

void GameFlowMgr::align() {
    if (!locationLayer) return;
    locationLayer->setPosition(LAYER_X, LAYER_Y);
}

bool GameFlowMgr::setActiveRoom(const std::string& id) {
    Location location = getRoom(id);
    if (!location) {
        LogError("No location \"" + id + "\" in the room list.");
        return false;
    }
    // Opened again while its view still fades out (closed and opened in one frame): that view
    // goes now, or its removal would go unheard once the new view is attached, leaving the
    // location twice on the stack and its package never unloaded.
    if (auto closing = location->getView(); closing && !location->isOpen()) closing->onCloseAnimFinished();
    if (!locationsStack.empty()) locationsStack.back()->setEnabled(false);
    locationsStack.push_back(location);
    publishOpenLocations();
    data::SavePoints::mark("room " + id);
    platform::Event pushed(SET_ACTIVE_ROOM);
    dispatchEvent(pushed);

    auto failed = std::make_shared<bool>(false);
    sdk::managers::data::RequestData::Handler onFailure = [failed](platform::Event&, const std::string&, const Value&) {
        *failed = true;
    };
    std::shared_ptr<void> change = roomChangeToken_.lock();
    if (!change) {
        roomChange_ = std::make_unique<sdk::managers::SaveMgr::Group>();
        change = std::shared_ptr<void>(new char(0), [alive = lifetime().watch()](void* token) {
            delete static_cast<char*>(token);
            if (!alive.expired() && exists()) getInstance().roomChange_.reset();
        });
        roomChangeToken_ = change;
    }
    // Each completion belongs to the location it loaded, whatever has been pushed since.
    sdk::managers::LibraryMgr::GetInstance().Load(
        platform::record({{"name", id}, {"url", location->getSwfPath()}}),
        {{sdk::events::LoadEvent::IO_ERROR, {onFailure}}, {sdk::events::LoadEvent::SECURITY_ERROR, {onFailure}}},
        [location, failed, alive = lifetime().watch(), change](bool) mutable {
            // The frame that read the package does not also build its scene, nor the one that
            // builds it also bind and show it: a large room opens over three frames.
            tools::OnFrameFuncCaller::getInstance().addRequest([location, failed, alive, change]() mutable {
                if (alive.expired() || !exists()) return;
                std::shared_ptr<platform::DisplayObjectContainer> scene;
                if (!*failed)
                    scene = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
                        sdk::managers::LibraryMgr::GetInstance().GetLibraryContent(location->getId()));
                tools::OnFrameFuncCaller::getInstance().addRequest([location, scene, alive, change]() mutable {
                    if (alive.expired() || !exists()) return;
                    getInstance().onPackageArrived(location, scene);
                    change.reset();
                });
            });
        });
    return true;
}

void GameFlowMgr::onPackageArrived(const Location& location, std::shared_ptr<platform::DisplayObjectContainer> scene) {
    auto onStack = std::find(locationsStack.begin(), locationsStack.end(), location) != locationsStack.end();
    if (!locationLayer || !onStack) return;  // the game ended, or the location was closed meanwhile
    if (!scene) {
        LogError("The package of location \"" + location->getId() + "\" (\"" + location->getSwfPath() +
                 "\") could not be loaded; the location is closed.");
        pop(location.get());
        return;
    }
    std::shared_ptr<LocationViewBase> view;
    const std::string& viewClass = location->getViewClass();
    if (!viewClass.empty()) {
        auto factory = viewClasses().find(viewClass);
        if (factory != viewClasses().end()) view = factory->second(scene, locationLayer);
        else LogError("View class \"" + viewClass + "\" is not known; the plain view is used.");
    }
    if (!view) view = std::make_shared<LocationViewBase>(scene, platform::record({{"parentContent", locationLayer}}));
    view->setParams(location.get());
    location->attachView(view);
    removing_[location.get()] =
        location->listen(LocationBase::WINDOW_REMOVING, *this, [this](platform::Event& e) { onLocationRemoving(e); });
}

void GameFlowMgr::onLocationRemoving(platform::Event& event) {
    auto* location = dynamic_cast<LocationBase*>(event.currentTarget());
    if (location) pop(location);
}

void GameFlowMgr::pop(LocationBase* location) {
    auto it = std::find_if(locationsStack.begin(), locationsStack.end(),
                           [location](const Location& l) { return l.get() == location; });
    if (it == locationsStack.end()) return;
    Location keep = *it;
    Log("delete location #" + std::to_string(it - locationsStack.begin()) + ", id=" + location->getId());
    locationsStack.erase(it);
    removing_.erase(location);
    publishOpenLocations();
    if (locationsStack.empty() || ending_) return;
    // Whichever location is on top now, also one pushed before the removed one closed (a walk
    // through a hot spot), takes the input, the music and the panel's controls.
    Location top = locationsStack.back();
    // One that is closing itself hands on at its own removal.
    if (top->getView() && !top->isOpen()) return;
    Log("enable top location, id=" + top->getId());
    top->setEnabled(true);
    // The ways back and the map button are the top location's again.
    if (auto* panel = runningPanel()) {
        // A minigame hides the bar while it is open; a room on top has it again, whatever was
        // left open or closed beneath.
        if (!top->isMinigame())
            if (auto* content = panel->getPanelContent())
                if (auto clip = content->getContent()) clip->setVisible(true);
        panel->setMapButtonEnabled(true);
        top->passCloseItem();
        top->passBackItem();
        if (auto* logic = top->getHintLogic()) logic->updateMirror();
    }
    top->presentation().playMusicTracks();
}

bool GameFlowMgr::takeWay(const items::ItemHost& from, const std::string& id) {
    Location active = getActiveRoom();
    if (active && active->getId() == id) return true;
    // Left beneath the next room, a minigame or close-up would have nothing to leave it by: the
    // bar would stay hidden and the game would resume into it.
    if (!isRoomActive(from)) closeAbove(from.getId());
    return setActiveRoom(id);
}

bool GameFlowMgr::closeAbove(const std::string& id) {
    auto below = std::find_if(locationsStack.rbegin() + (locationsStack.empty() ? 0 : 1), locationsStack.rend(),
                              [&id](const Location& l) { return l->getId() == id; });
    if (below == locationsStack.rend()) return false;
    // Top down, as the player would leave them; each close autosaves.
    std::vector<Location> above(locationsStack.rbegin(), below);
    for (const Location& location : above) {
        if (location->isOpen()) location->closeView();
        // Still waiting for its package: it never gets a view.
        else if (!location->getView()) pop(location.get());
    }
    return true;
}

// --- questions ---

void GameFlowMgr::endStory() const {
    if (!parts_.endStory) {
        LogError("The story ends, but no game window plays its end.");
        return;
    }
    parts_.endStory();
}

GameFlowMgr::Location GameFlowMgr::getRoom(const std::string& id) const {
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
    return std::any_of(locationsStack.begin(), locationsStack.end(),
                       [&id](const Location& l) { return l->getId() == id; });
}

bool GameFlowMgr::isLocationActive(const LocationBase* location) const {
    return !locationsStack.empty() && locationsStack.back().get() == location;
}

std::vector<std::string> GameFlowMgr::getAllRoomsIDs() const {
    std::vector<std::string> ids;
    for (const auto& [id, location] : locations) {
        if (id.rfind("mg", 0) == 0 || id.rfind("pf", 0) == 0) continue;
        // "hoKitchen" is a hidden-object scene, "houseCaveBW" a room.
        if (id.size() > 2 && id.rfind("ho", 0) == 0 &&
            std::tolower(static_cast<unsigned char>(id[2])) != static_cast<unsigned char>(id[2]))
            continue;
        ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::string GameFlowMgr::getLocationId(const std::string& id) const {
    Location location = getRoom(id);
    if (!location) LogError("No location \"" + id + "\" in the room list.");
    return location ? location->getId() : "";
}

bool GameFlowMgr::isRoomAvailable(const std::string& id) const {
    Location location = getRoom(id);
    if (!location) {
        LogError("No location \"" + id + "\" in the room list.");
        return false;
    }
    return location->isAvailable(record_ ? record_->getState() : 0);
}

void GameFlowMgr::setMapActive(bool) { items::ItemDrag::getInstance().stop(); }

void GameFlowMgr::setBookActive(bool open) {
    items::ItemDrag::getInstance().stop();
    Location book = getRoom(BOOK_ID);
    if (!book) {
        LogError(std::string("No journal \"") + BOOK_ID + "\" in the room list.");
        return;
    }
    bool changed = false;
    // On the stack already (its package may still be loading): not pushed twice.
    if (open && !book->getView() && !isBookOpen()) {
        closingBook_ = false;
        changed = setActiveRoom(BOOK_ID);
    }
    if (!open && book->getView() && book->getView()->getState() == LocationViewBase::STATE_NORMAL) {
        closingBook_ = true;
        book->closeView();
        platform::Event closed(CLOSE_BOOK);
        dispatchEvent(closed);
        changed = true;
    }
    if (!changed) return;
    tools::PropertyChanger::getInstance().setFlag(tools::TweenerBase::FLAG_BOOK, open);
    tools::PropertyChangerByArray::getInstance().setFlag(tools::TweenerBase::FLAG_BOOK, open);
}

int GameFlowMgr::getBookViewState() const {
    if (!isBookOpen()) return -1;
    Location book = getRoom(BOOK_ID);
    return book && book->getView() ? book->getView()->getState() : LocationViewBase::STATE_NORMAL;
}

bool GameFlowMgr::isBookClosedOrClosing() const {
    // Its view closes a frame later; a film held for the journal must not wait for it again.
    if (closingBook_) return true;
    int state = getBookViewState();
    return state == -1 || state == LocationViewBase::STATE_CLOSE_PLAY || state == LocationViewBase::STATE_CLOSED;
}

void GameFlowMgr::addLocationToSave(const Location& location) {
    if (!location || location->isOpen()) return;
    if (std::find(locationsToSave.begin(), locationsToSave.end(), location) != locationsToSave.end()) return;
    locationsToSave.push_back(location);
    publishOpenLocations();
}

void GameFlowMgr::publishOpenLocations() const {
    auto& seen = data::OpenLocations::openLocations;
    seen.clear();
    for (const auto& l : locationsStack)
        seen.push_back({l->getId(), l->getName(), l->needSavePrevLocationIfComplete(), l->isGlowingNeeded(),
                        l->getPrevLocationID(), l->isMinigame()});
    auto& queued = data::OpenLocations::locationsToSave;
    queued.clear();
    for (const auto& l : locationsToSave) queued.push_back(l->getId());
}

// --- the end ---

void GameFlowMgr::destroy() {
    // The locations beneath are not woken (no input, no music) on the way out.
    ending_ = true;
    // Top down: each close autosaves, and its removal briefly enables the one below.
    std::vector<Location> open(locationsStack.rbegin(), locationsStack.rend());
    for (const Location& location : open) {
        std::shared_ptr<LocationViewBase> view = location->getView();
        location->setEnabled(false);
        if (location->isOpen()) location->closeView();
        if (view) view->onCloseAnimFinished();
    }
    roomChange_.reset();  // with the last autosaves; a package still on its way writes nothing
    data::SavePoints::mark("");
    locationLayer.reset();
    for (auto& [id, location] : locations) {
        location->destroy();
        // A location still held elsewhere outlives the registry; its items find no game then.
        location->setItemWorld(nullptr);
        location->setRegistry(nullptr);
    }
    locations.clear();
    locationsStack.clear();
    removing_.clear();
    locationsToSave.clear();
    data::OpenLocations::reset();
    // The game phase's documents go with the game; the next game loads them again.
    auto config = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData("config"));
    if (config)
        for (pugi::xml_node xml : config->node().child("resources").child("game").child("xmls").children("xml"))
            sdk::managers::DataMgr::GetInstance().SetData(xml.attribute("name").value(), Value());
    record_.reset();
    // Last: this very object goes with the holder.
    if (holder().get() == this) std::unique_ptr<GameFlowMgr> gone = std::move(holder());
}

// --- the world as the locations' items see it ---

GameFlowMgr::Room GameFlowMgr::room(const std::string& id) const { return getRoom(id); }

GameFlowMgr::Room GameFlowMgr::activeRoom() const { return getActiveRoom(); }

std::vector<GameFlowMgr::Room> GameFlowMgr::openRooms() const {
    return std::vector<Room>(locationsStack.begin(), locationsStack.end());
}

bool GameFlowMgr::isRoomActive(const items::ItemHost& room) const {
    return isLocationActive(dynamic_cast<const LocationBase*>(&room));
}

void GameFlowMgr::addRoomToSave(const Room& room) {
    if (auto location = std::dynamic_pointer_cast<LocationBase>(room)) addLocationToSave(location);
}

double GameFlowMgr::profileState() const { return record_ ? record_->getState() : 0; }

data::InventoryData* GameFlowMgr::inventory() const { return record_ ? record_->getInventoryData() : nullptr; }

items::ItemPanel* GameFlowMgr::panel() const { return runningPanel(); }

items::ItemTutorial* GameFlowMgr::tutorial() const { return tutorialDriver(); }

items::ItemHints* GameFlowMgr::hints() const { return hintBar(); }

GameFlowMgr::GameParts GameFlowMgr::GameParts::of(gamePanel::GamePanelLogic& panel) {
    GameParts parts;
    parts.panel = &panel;
    parts.tutorial = [&panel] { return panel.tutorial(); };
    parts.hintBar = [&panel] { return panel.hintBar(); };
    return parts;
}

}  // namespace puzzleAdventure::locations
