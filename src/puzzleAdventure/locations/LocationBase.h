#pragma once
// The base of every scene the player can stand in. One instance per entry of the
// room list lives from game start to game end: it builds its items from its room
// file over frames, keeps their states and its record while closed, is opened any
// number of times by attaching a fresh view to its freshly loaded package, and is
// closed by `closeView`, which autosaves the profile. What it plays and shows, what is left to
// do in it and its record are parts it owns: `presentation()`, `work()` and `record()`.
//
//   location->setParams("hallway", "hallway.zip", "");
//   location->initializeItems(roomFile);        // queues its batches on the work queue
//   location->attachView(view);                 // the registry, once the package arrived
//   location->closeView();                      // fades out, autosaves; "window_removing" at the end

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "platform/events/EventDispatcher.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/items/ItemHost.h"
#include "puzzleAdventure/locations/hint/HintedLocation.h"
#include "sdk/core/BaseObject.h"
#include "sdk/data/Xml.h"

namespace platform {
class Bitmap;
}

namespace puzzleAdventure::tools::effects {
class Blurator;
}

namespace puzzleAdventure::data {
class FullSave;
class HintData;
class LocationData;
}  // namespace puzzleAdventure::data
namespace puzzleAdventure::items {
class CustomCursor4Item;
class IDynamicItem;
class ItemWorld;
}  // namespace puzzleAdventure::items
namespace puzzleAdventure::locations::hint {
class HintLogic;
}
namespace puzzleAdventure::gamePanel {
struct PanelContentClass;
class GamePanelLogic;
class HintMgr;
class TutorialMgr;
}  // namespace puzzleAdventure::gamePanel
namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
}  // namespace platform

namespace puzzleAdventure::locations {

class LocationPresentation;
class LocationRecord;
class GameFlowMgr;
class LocationViewBase;
class LocationWork;

class LocationBase : public sdk::core::BaseObject, public items::ItemHost, public hint::HintedLocation {
public:
    using Item = std::shared_ptr<items::IDynamicItem>;
    using Items = std::vector<Item>;

    /// The class name room lists give the plain location.
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.LocationBase";
    static constexpr const char* LOCATION_CLOSE = "LOCATION_CLOSE";
    static constexpr const char* WINDOW_REMOVING = "window_removing";
    static constexpr const char* AVAILABILITY_CHANGED = "availabilityChanged";
    static constexpr const char* RESET_HO_ZOOM = "reset_ho_zoom";
    /// The effect types a room file may name: the room's own, and a group's.
    static constexpr const char* EFFECT_LEAFS = "leafs";
    static constexpr const char* EFFECT_SNOW = "snow";
    static constexpr const char* EFFECT_RAIN = "CEffectRain";
    static constexpr const char* EFFECT_LIGHTNING = "CEffectLightning";
    static constexpr int LIMIT_OPENED_LOCATIONS = 2;
    static constexpr size_t ITEMS_PARSE_PER_FRAME = 70;
    static constexpr size_t ITEMS_LOAD_PER_FRAME = 30;
    /// Bounds on what one room file may hold; beyond them the rest is left out with a log line.
    static constexpr size_t MAX_ITEMS = 2000;
    static constexpr size_t MAX_GROUPS = 200;

    LocationBase();
    ~LocationBase() override;

    // --- set-up ---
    /// The running game this location's items reach through it; the room registry hands it
    /// as it makes the location, and takes it back as the game ends.
    void setItemWorld(items::ItemWorld* world) { world_ = world; }
    /// The registry that made it, handed with the world: it answers the panel, the tutorial and
    /// the message bar; none for a location made on its own.
    void setRegistry(GameFlowMgr* registry) { registry_ = registry; }
    GameFlowMgr* registry() const { return registry_; }
    /// The game panel a location opened outside a game (free mode) runs over, lent by whoever
    /// opens it there; the location lets go of it as it closes.
    void lendFreeModePanel(std::weak_ptr<gamePanel::GamePanelLogic> panel) { freeModePanel_ = std::move(panel); }
    /// That panel while the location holds it in free mode; none otherwise.
    gamePanel::GamePanelLogic* freeModePanel() const;
    /// The panel the location runs over: in free mode the lent one, else the running game's.
    gamePanel::GamePanelLogic* heldPanel() const { return freeMode ? freeModePanel() : gamePanel(); }
    /// The profile's record as that registry keeps it; none without one.
    data::FullSave* profileRecord() const;
    /// The location behind an item host (every host is one); none for none.
    static std::shared_ptr<LocationBase> of(const std::shared_ptr<items::ItemHost>& host) {
        return std::dynamic_pointer_cast<LocationBase>(host);
    }
    static LocationBase* of(items::ItemHost* host) { return dynamic_cast<LocationBase*>(host); }
    virtual void setParams(const std::string& id, const std::string& swfPath, const std::string& viewClassName);
    void setAvailability(double state) { avialableFromState = state; }
    virtual bool isAvailable(double state) const { return state >= avialableFromState; }
    /// Builds the groups and items of the room file and queues their set-up and loading.
    virtual void initializeItems(std::shared_ptr<sdk::data::Xml> roomFile, bool readRecord = true);
    /// Hook: the last load batch has run (and the record was read).
    virtual void onAllItemInited() {}

    // --- opening and closing ---
    virtual void attachView(const std::shared_ptr<LocationViewBase>& view);
    virtual void showView();
    virtual void initGraphics();
    void closeView() override;
    /// True for close-ups: the location beneath is blurred while this one covers it.
    virtual bool needBlurParentLocation() const { return false; }
    /// A close-up over this location has closed: the decorations go on and the blurred
    /// picture fades out.
    void cleanBlur();
    /// The blurred picture laid over this location while a close-up covers it, or none.
    std::shared_ptr<platform::Bitmap> blurOverlay() const;
    /// True for every minigame: the location beneath pauses while this one covers it.
    virtual bool needPauseBackgroundAnim() const { return false; }
    /// True: an inventory item used on an item leaves the cursor.
    virtual bool needDropItemAfterClick() const { return true; }
    virtual void initItemsOnOpen() {}
    /// The location's playlist at opening (minigames decide whether theirs replaces the music).
    virtual void playMusicTracks();
    /// Hook: the view has shown.
    virtual void showEnteredMsgIfNeed() {}
    virtual void destroyItemsOnClose() {}

    // --- what is left to do ---
    /// Whether the player can make progress here now; kinds add conditions before asking the base.
    bool canDoAnything() const override;
    /// A hint is to be shown (the hint button's road is the work part's).
    virtual void onEnabledHintClick();
    /// The hint button was pressed while the hint logic counts no hints: the location's remark.
    virtual void onDisabledHintClick();
    /// The hint marker draws above the whole game window (kinds of hidden-object scenes).
    bool hintMarkerAboveGameWindow() const override { return false; }
    /// An item started, or finished, the animation that takes it from the scene; scenes follow them.
    void onItemRemoveAnimStart(items::IDynamicItem& item) override { (void)item; }
    void onItemRemoved(items::IDynamicItem& item) override { (void)item; }
    virtual void destroy();

    // --- its parts ---
    LocationPresentation& presentation() { return *presentation_; }
    const LocationPresentation& presentation() const { return *presentation_; }
    LocationWork& work() { return *work_; }
    const LocationWork& work() const { return *work_; }
    LocationRecord& record() { return *record_; }
    const LocationRecord& record() const { return *record_; }

    // --- state ---
    const std::string& getId() const override { return id; }
    const std::string& getName() const { return id; }
    const std::string& getSwfPath() const { return swfPath; }
    const std::string& getViewClass() const { return viewClassName; }
    const std::shared_ptr<LocationViewBase>& getView() const { return view; }
    /// A view whose state is below closing.
    bool isOpen() const override;
    bool isFreeMode() const { return freeMode; }
    /// Minigames (ids beginning "mg") and close-ups answer true.
    bool isMinigame() const override;
    /// Close-ups (ids beginning "pf") answer true.
    bool isPuzzleFrame() const override;
    /// The find-list, reverse and silhouette scenes answer true (the map stays off in them).
    bool isHiddenObjectScene() const override { return false; }
    /// A minigame answers whether it was completed or skipped.
    bool isGameCompleted() const override { return false; }
    /// A minigame answers whether the panel's content area stays hidden while it is open.
    bool needHideInventory() const override { return true; }
    /// The panel's content class while this location is open: the inventory bar.
    virtual gamePanel::PanelContentClass getGamePanelClass() const;
    /// Hands the panel this location's way back: its item "back", else (but in the journal) "BACK".
    void passBackItem();
    /// Hands the panel this location's close item: its last enabled close button, or none.
    void passCloseItem();
    /// The hint logic while the location is open outside free mode; none otherwise.
    hint::HintLogic* getHintLogic() const { return hintLogic.get(); }
    /// The running game's parts as this location reaches them; none without a game. The panel
    /// answers none in free mode as well; `runningPanel` answers it in free mode too.
    gamePanel::GamePanelLogic* gamePanel() const;
    gamePanel::GamePanelLogic* runningPanel() const override;
    gamePanel::TutorialMgr* tutorial() const override;
    gamePanel::HintMgr* hintBar() const;
    gamePanel::PanelHintLogic* panelHints() const override;
    /// What the hint logic asks of the game around it, as the registry that made it answers.
    hint::HintedLocation* hintTop() const override;
    data::FullSave* hintProfile() const override;
    std::shared_ptr<platform::DisplayObjectContainer> hintLayer() const override;
    items::ItemBase* hintWayOn() override;
    /// The record is a minigame's, and solved.
    bool recordSolved() const override;
    /// The view is playing its opening.
    bool viewOpening() const override;
    /// Decorations and the location stand still under the strategy guide.
    void pauseUnderGuide() override;
    /// The tween flags under which the view's fades run.
    virtual unsigned getAnimationFlags() const;
    data::LocationData* getSaveData() const override;

    // --- items ---
    /// A new list on each call: the groups' items in group order.
    Items getItemsArrInstant() const override;
    /// The first item of the name in group order; none without one.
    Item getItem(const std::string& name) const override;
    /// The items whose on-found actions name `target`, in group order.
    Items getItemsActingOn(const std::string& target) const override;
    /// While this location binds its items to `room`: the clip at the dotted `path`, its first
    /// step taken by name at once. None otherwise, or when the path leads to nothing.
    std::shared_ptr<platform::DisplayObject> findBindingClip(const platform::DisplayObjectContainer& room,
                                                             const std::string& path) const override;
    bool isItemFound(const std::string& name) const override;
    const std::map<std::string, Items>& getHItemByGroups() const { return hItemByGroups; }
    const std::vector<std::string>& getGroupsOrder() const { return aGroupsOrder; }
    /// Items this location created (not those it copies from another): it alone loads and owns them.
    const Items& ownItems() const { return ownItems_; }

    // --- input ---
    void setEnabled(bool flag) override;
    /// false: disables every enabled item (no label animation) and remembers it; true enables
    /// the remembered ones again. Answers what is remembered after the call.
    const Items& enableAllItems(bool flag) override;
    /// `setEnabled(flag)` on every item but `except`.
    void setEnabledItems(bool flag, const Item& except = nullptr) override;
    /// The item "back" enabled or not, when it differs.
    void enableBtnBack(bool flag = true);
    /// The pause screen's reduced-animation switch, passed to the view.
    virtual void checkPerformance(bool flag);
    bool getEnabled() const override { return bEnabled; }
    virtual void pause(bool flag);
    /// The hidden-object scenes' miss penalty runs: a dropped item leaves the cursor hidden.
    virtual bool isPenaltyShown() const { return false; }

    // --- presentation hooks (the rest is the presentation part's) ---
    /// Hands the panel the way back and adds the default back button where the art has none.
    virtual void createBtnBack();
    void showSimpleMessage(const std::string& msgID, bool skipCurrent = true, const std::string& section = "") override;
    void showPowerMessage() override;

    // --- what the profile's record asks ---
    virtual bool needSavePrevLocationIfComplete() const { return false; }
    bool isGlowingNeeded() const override { return false; }
    /// The target of the "BACK" location button; "" without one.
    virtual std::string getPrevLocationID() const { return ""; }

    // --- as its items see it (the rest of the item host is the location's own members) ---
    items::ItemWorld* world() const override { return world_; }
    platform::EventDispatcher& hostEvents() override { return *this; }
    bool endsWithItsPuzzles() const override { return false; }
    void finishPuzzles() override {}
    void askAs(data::HintData& request) override;
    int viewState() const override;
    std::shared_ptr<platform::DisplayObjectContainer> sceneClip() const override;
    std::shared_ptr<platform::MovieClip> roomClip() const override;
    Item topActiveItemAt(platform::Point stagePoint) const override;

protected:
    /// The kind of record this location keeps.
    virtual std::unique_ptr<data::LocationData> getNewSave() const;
    /// The hint logic made at each opening.
    virtual std::unique_ptr<hint::HintLogic> getNewHintLogic();
    virtual void onViewRemoved(platform::Event& event);
    /// "setActRoom": a location pushed above this one covers it.
    void onRoomPushed();
    /// The view has faded in: the entry remark, the visited flag, the effects.
    virtual void onViewShowed();
    /// The location's own closing on a later frame, after the tap that led out is done; at once
    /// while the game is being ended. It never closes an opening that came after.
    void closeViewOnLaterFrame();
    /// The running game is being ended (to the menu or on exit): closings run at once, nothing
    /// leads on.
    bool gameFinishing() const;
    /// The covering location closes.
    void onCoverClosed(LocationBase* cover);
    /// Builds the groups and items of `root` into the tables; answers the items made, in order.
    std::vector<std::pair<Item, pugi::xml_node>> createItemsObject(pugi::xml_node root);
    /// A shortcut of the program's router whose action runs while this location lives; the
    /// handle removes it.
    platform::ListenerHandle listenKey(unsigned keyCode, const platform::Value& modifiers, const std::string& kind,
                                       std::function<void()> action);

    std::string id;
    std::string swfPath;
    std::string viewClassName;
    bool freeMode = false;
    double avialableFromState = 0;
    bool bEnabled = false;
    std::shared_ptr<LocationViewBase> view;
    std::unique_ptr<items::CustomCursor4Item> customCursor;  // made at each opening
    std::unique_ptr<hint::HintLogic> hintLogic;
    std::map<std::string, Items> hItemByGroups;
    std::map<std::string, Item> hItemByNames;
    std::vector<std::string> aGroupsOrder;
    Items ownItems_;
    std::shared_ptr<sdk::data::Xml> roomFile_;
    /// Cleared by scenes that leave the panel's content as it is when they open.
    bool bUpdatePanelContentClass = true;
    std::string mapText_;
    platform::ListenerHandle roomPushed_;
    platform::ListenerHandle viewRemoving_;
    platform::ListenerHandle viewShowed_;
    platform::ListenerHandle focusWait_;
    std::map<const LocationBase*, platform::ListenerHandle> covers_;
    std::unique_ptr<tools::effects::Blurator> coverBlur_;
    Items disabledItems;

private:
    friend class LocationPresentation;
    friend class LocationWork;
    friend class LocationRecord;
    std::unique_ptr<LocationPresentation> presentation_;
    std::unique_ptr<LocationWork> work_;
    std::unique_ptr<LocationRecord> record_;
    items::ItemWorld* world_ = nullptr;
    GameFlowMgr* registry_ = nullptr;
    platform::ListenerHandle hintClicked_;
    platform::ListenerHandle needDropHint_;
    std::weak_ptr<gamePanel::GamePanelLogic> freeModePanel_;
    platform::ListenerHandle freeModeHint_;  // the lent panel's hint clicks
    /// Counts the openings, so that a deferred closing never closes a later one.
    unsigned openings_ = 0;
    /// The item list and its lookups while an opening binds its items, made once for it: each
    /// binding asks them, and the lists do not change meanwhile.
    struct BindingIndex {
        Items items;
        std::unordered_map<std::string, Item> byName;
        std::unordered_map<std::string, Items> actingOn;
        const platform::DisplayObjectContainer* room = nullptr;
        std::unordered_map<std::string, std::shared_ptr<platform::DisplayObject>> clips;  // the room's children
    };
    std::unique_ptr<BindingIndex> binding_;
    void bindItems(const std::shared_ptr<platform::DisplayObjectContainer>& room);
};

}  // namespace puzzleAdventure::locations
