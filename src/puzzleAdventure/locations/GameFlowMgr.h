#pragma once
// The room registry of a running game: every location of the room list, made
// by class name when the game loads and kept until the game ends, and the stack
// of open locations (the bottom one is where the player stands, the top one the
// only one that takes input). Opening pushes a location and loads its package;
// its view is made when that package has arrived, and the writes made meanwhile land
// with it in one transaction (a room change is one). One registry per game:
// `destroy` ends it and the next `getInstance` starts an empty one.
//
//   GameFlowMgr::getInstance().parseParams(roomList);   // a request of the work queue
//   GameFlowMgr::getInstance().startFlow(locationClip);
//   GameFlowMgr::getInstance().setActiveRoom("study");

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/items/ItemWorld.h"
#include "sdk/core/BaseObject.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/SaveMgr.h"

namespace sdk::ui {
class WindowBase;
}

namespace puzzleAdventure::data {
class FullSave;
class InventoryData;
}  // namespace puzzleAdventure::data
namespace puzzleAdventure::gamePanel {
class GamePanelLogic;
class HintMgr;
class TutorialMgr;
}  // namespace puzzleAdventure::gamePanel
namespace puzzleAdventure::locations {
class LocationBase;
class LocationViewBase;
class SplashVideoPlayer;
}  // namespace puzzleAdventure::locations

namespace puzzleAdventure::locations {

class GameFlowMgr : public sdk::core::BaseObject, public items::ItemWorld {
public:
    using Location = std::shared_ptr<locations::LocationBase>;

    static constexpr const char* SET_ACTIVE_ROOM = items::ItemWorld::SET_ACTIVE_ROOM;
    static constexpr const char* CLOSE_BOOK = "closeBook";
    static constexpr const char* BOOK_ID = items::ItemWorld::BOOK_ID;
    /// Far beyond a real room list; a hostile one can't make locations without end.
    static constexpr size_t MAX_LOCATIONS = 1000;
    /// Where the location layer stands in the layout: scenes are drawn for 1280 × 800 and the
    /// layout is 1024 × 768, so the middle columns and the bottom rows of a scene show.
    static constexpr double LAYER_X = -128, LAYER_Y = -32;

    /// A view class of the room list's `viewClass`: made over the scene clip in the layer.
    using ViewFactory = std::function<std::shared_ptr<locations::LocationViewBase>(
        std::shared_ptr<platform::DisplayObjectContainer> sceneClip,
        std::shared_ptr<platform::DisplayObjectContainer> layer)>;

    static GameFlowMgr& getInstance();
    static bool exists();
    /// Location classes resolve through the class registry; views through these.
    static void registerViewClass(const std::string& className, ViewFactory factory);

    /// Makes and registers every location of the room list (an id listed twice keeps its first
    /// entry), queuing their item building; `record` is the profile's, whose records they keep.
    void parseParams(const std::shared_ptr<sdk::data::Xml>& roomList, std::shared_ptr<data::FullSave> record = nullptr);
    const std::shared_ptr<data::FullSave>& profileRecord() const { return record_; }
    /// Makes the location layer over the running game's location clip and opens the start location.
    void startFlow(const std::shared_ptr<platform::DisplayObjectContainer>& clip);
    /// Pushes the location and opens it; false (logged) for an id that is not registered.
    bool setActiveRoom(const std::string& id) override;
    /// A way from `from` to `id`: when `from` is open beneath the top (a minigame or close-up
    /// left open over it while its script goes on), the locations above it close first, so none
    /// stays beneath the next room. Nothing changes when `id` is on top already.
    bool takeWay(const items::ItemHost& from, const std::string& id) override;

    /// A way back to a location already open beneath the top: the locations above it close
    /// (those still loading leave at once), and nothing is pushed. False when the location is
    /// not open beneath the top.
    bool closeAbove(const std::string& id) override;

    Location getRoom(const std::string& id) const;
    Location getActiveRoom() const;
    Location getBottomMostRoom() const;
    const std::vector<Location>& getOpenLocations() const { return locationsStack; }
    bool doOpenLocationsContain(const std::string& id) const;
    bool isLocationActive(const locations::LocationBase* location) const;
    /// The navigable ids: no minigames, close-ups or hidden-object scenes; sorted by character code.
    std::vector<std::string> getAllRoomsIDs() const;
    const std::shared_ptr<platform::DisplayObjectContainer>& getLocationLayer() const override { return locationLayer; }
    void align();
    const std::string& getStartRoomId() const { return startRoomId; }

    /// The id of the registered location of that id; "" (logged) for none.
    std::string getLocationId(const std::string& id) const;
    /// The location's own availability for the profile's story state; false (logged) for an unknown id.
    bool isRoomAvailable(const std::string& id) const override;
    /// Drops a carried item; the flag has no effect of its own.
    void setMapActive(bool active);
    /// Opens or closes the journal ("mgBook"): opening pushes it when it has no view, closing
    /// closes its view in the normal state and sends "closeBook"; each change sets or clears
    /// the tween engines' book flag.
    void setBookActive(bool open = true);
    bool isBookOpen() const { return doOpenLocationsContain(BOOK_ID); }
    /// From `setBookActive(false)` closing the journal until it is opened again: its view may
    /// still be on screen for a frame or a fade.
    bool isClosingBook() const { return closingBook_; }
    /// The game's locations are being closed for good.
    bool isEnding() const { return ending_; }
    /// The journal view's state while the journal is on the stack (an open one while its
    /// package loads), else -1.
    int getBookViewState() const;
    bool isBookClosedOrClosing() const;

    void addLocationToSave(const Location& location);
    const std::vector<Location>& getLocationsToSave() const { return locationsToSave; }
    void clearLocationsToSave() {
        locationsToSave.clear();
        publishOpenLocations();
    }

    /// Closes every open location (autosaving), destroys every location, clears the game
    /// phase's documents and ends the registry.
    void destroy();

    /// The running game's panel and, made by it, its tutorial driver and message bar: the
    /// running game hands them once its panel is made and takes them back before it goes.
    /// Each is none while the game runs without it (free mode, tests).
    struct GameParts {
        gamePanel::GamePanelLogic* panel = nullptr;
        std::function<gamePanel::TutorialMgr*()> tutorial;
        std::function<gamePanel::HintMgr*()> hintBar;
        /// The player of the locations' splash videos.
        SplashVideoPlayer* video = nullptr;
        /// The story's end as the game window plays it: the outro, then the quiz question.
        std::function<void()> endStory;
        /// Whether the game window's strategy guide is open.
        std::function<bool()> strategyGuideOpen;
        /// The panel's own parts.
        static GameParts of(gamePanel::GamePanelLogic& panel);
    };
    void setGameParts(GameParts parts) { parts_ = std::move(parts); }
    gamePanel::GamePanelLogic* runningPanel() const { return parts_.panel; }
    gamePanel::TutorialMgr* tutorialDriver() const { return parts_.tutorial ? parts_.tutorial() : nullptr; }
    gamePanel::HintMgr* hintBar() const { return parts_.hintBar ? parts_.hintBar() : nullptr; }
    SplashVideoPlayer* videoPlayer() const { return parts_.video; }
    /// The story's end through the running game's window; nothing (logged) without one.
    void endStory() const;
    /// The game window's strategy guide is open; never without a running game.
    bool isStrategyGuideOpen() const { return parts_.strategyGuideOpen && parts_.strategyGuideOpen(); }

    /// The item information dialog that findable items open; none until the running game hands it.
    void setItemInfoDialogs(std::shared_ptr<items::ItemInfoDialogs> dialogs) { infoDialogs_ = std::move(dialogs); }

    // --- the world as the locations' items see it (the rest are the registry's own members) ---
    Room room(const std::string& id) const override;
    Room activeRoom() const override;
    std::vector<Room> openRooms() const override;
    bool isRoomActive(const items::ItemHost& room) const override;
    void addRoomToSave(const Room& room) override;
    platform::EventDispatcher& worldEvents() override { return *this; }
    data::FullSave* profile() const override { return record_.get(); }
    double profileState() const override;
    data::InventoryData* inventory() const override;
    /// The running game's panel, its tutorial and its hint bar, each while it exists.
    items::ItemPanel* panel() const override;
    items::ItemTutorial* tutorial() const override;
    items::ItemHints* hints() const override;
    items::ItemInfoDialogs* infoDialogs() const override { return infoDialogs_.get(); }

private:
    void onPackageArrived(const Location& location, std::shared_ptr<platform::DisplayObjectContainer> sceneClip);
    void onLocationRemoving(platform::Event& event);
    /// Takes the location off the stack; the one then on top takes input, its music and its ways
    /// back again.
    void pop(locations::LocationBase* location);
    /// What the profile's record reads of the stack and the save queue.
    void publishOpenLocations() const;
    /// The room (not a minigame or close-up) whose room file has a way to `id`, through the
    /// minigames that lead there; "" for none.
    std::string roomLeadingTo(const std::string& id) const;

    std::map<std::string, Location> locations;
    std::vector<Location> locationsStack;
    std::vector<Location> locationsToSave;
    std::string startRoomId;
    std::string defaultRoomId;
    std::shared_ptr<platform::DisplayObjectContainer> locationLayer;
    std::shared_ptr<data::FullSave> record_;
    std::shared_ptr<items::ItemInfoDialogs> infoDialogs_;
    GameParts parts_;
    bool ending_ = false;
    bool closingBook_ = false;
    std::map<const locations::LocationBase*, platform::ListenerHandle> removing_;
    /// From a push until its package has arrived and the view has opened, every write is held:
    /// leaving a room (its autosave) and entering the next land in one transaction. Each pending
    /// package request holds the token; the last one to go ends the group, and so does `destroy`.
    std::unique_ptr<sdk::managers::SaveMgr::Group> roomChange_;
    std::weak_ptr<void> roomChangeToken_;
};

}  // namespace puzzleAdventure::locations
