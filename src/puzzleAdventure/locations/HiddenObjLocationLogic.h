#pragma once
// The find-list hidden-object scene: the player finds the objects a text list in the game
// panel names. The scene is played in visits opened by the story (one state group each,
// holding the visit's final item); each visit has its objects (group "logic" + index) and
// draws a set of them, the ordered list groups the list shows twelve at a time, or restores
// the set its record keeps. Objects with one display name are one group and one caption.
//
//   <items itemsXML="hoAttic" numberOfCalls="2" itemsInSet="12">
//     <buttons><item name="BACK" class="puzzleAdventure.items.LocationButton">...</item></buttons>
//     <logic0>...</logic0>  <logic1 itemsInSet="8">...</logic1>
//     <state_0><item name="ITEM=FINAL_ITEM_0" class="puzzleAdventure.items.MovedToInventoryItem">...
//     <hints>...</hints>  <itemsToHide1>ITEM=CUP,ITEM=PEN</itemsToHide1>
//   </items>
//
// The draw uses the generator it is given (`setRandomGenerator`), by default one of its own
// seeded from the program's seed, the scene and the visit, so a scripted run draws the same set
// every time, whatever else took random numbers before.
//
// While open, a found object sends a star trail from itself to its caption and counts the
// list down; hint objects add a hint; once only the final items are left (and every caption
// has settled) they are listed on the extra caption; a visit whose state group is empty has
// no final item and ends with its extra location (`additionalLocation`) instead. When nothing
// is left the scene leads back through "BACK", which the save keeps as the current location.
// Zoom, pan and the miss penalty are `HiddenObjSceneControls`, shared with the other
// hidden-object scenes.

#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/tools/HiddenObjectEffect.h"

namespace puzzleAdventure::data {
class HiddenObjLocationData;
}
namespace puzzleAdventure::items {
class HiddenObjItem;
}
namespace puzzleAdventure::gamePanel::hiddenObject {
class HiddenItemsList;
}

namespace platform {
class GestureEvent;
class MouseEvent;
}  // namespace platform

namespace puzzleAdventure::locations {

class HiddenObjectInfoPanel;
class HiddenObjSceneControls;

class HiddenObjLocationLogic : public LocationBase {
public:
    using Random = std::mt19937_64;
    using Names = std::vector<std::string>;

    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.HiddenObjLocationLogic";
    static constexpr unsigned DEF_ITEMS_IN_SET = 25;
    static constexpr unsigned DEF_NUMBER_OF_CALLS = 2;
    static constexpr const char* ITEMS_SECTION = "HOItems";
    static constexpr const char* ITEMS_SECTION_BW = "HOItemsBW";
    static constexpr const char* STRINGS = "stringsSE";
    static constexpr const char* STRINGS_BW = "stringsBW";
    static constexpr const char* HINT_MARKER = "_HINTMARKER";
    static constexpr const char* DECOR = "DECOR=";
    static constexpr const char* BACK = "BACK";
    /// The star trail ends this far right of the caption's place (the trail's own path).
    static constexpr double STAR_TRAIL_END_OFFSET = tools::HiddenObjectEffect::PATH_END_OFFSET;
    static constexpr double STAR_TRAIL_AMPLITUDE = tools::HiddenObjectEffect::PATH_AMPLITUDE;
    /// Content bounds: visits, objects a set may hold, entries a list may have.
    static constexpr unsigned MAX_CALLS = 64;
    static constexpr unsigned MAX_ITEMS_IN_SET = 1000;
    static constexpr size_t MAX_LIST_ENTRIES = 1000;
    /// Draws of a puzzle entry's place before it takes the first free one.
    static constexpr int MAX_PLACE_DRAWS = 64;

    HiddenObjLocationLogic();
    ~HiddenObjLocationLogic() override;

    // --- set-up ---
    void initializeItems(std::shared_ptr<sdk::data::Xml> roomFile, bool readRecord = true) override;
    /// Reads the record, once the last items (the list's own too) have taken theirs.
    void onAllItemInited() override;
    /// The generator of the draws; none: the program's.
    void setRandomGenerator(Random* rng) { random_ = rng; }

    // --- opening and closing ---
    void attachView(const std::shared_ptr<LocationViewBase>& view) override;
    void initGraphics() override;
    void closeView() override;
    void destroy() override;
    /// None: the scene chooses its panel content itself.
    gamePanel::PanelContentClass getGamePanelClass() const override;

    // --- what is left to do ---
    bool isHiddenObjectScene() const override { return true; }
    /// A final item or an extra step of the story's current visit is still to come.
    bool isGlowingNeeded() const override;
    bool isAvailable(double state) const override;
    bool needSavePrevLocationIfComplete() const override { return true; }
    std::string getPrevLocationID() const override;
    bool isSomethingToDo() const { return itemsLeft != 0 || !curMinigame.empty(); }
    /// The hint button is wanted while objects are left.
    bool mustShowMirror() const { return itemsLeft != 0; }
    /// The list's show animation has ended: the view takes taps.
    bool isPanelShown() const { return bIsPanelShown; }

    // --- the hint button ---
    /// Marks that a hint was asked for, then lets the hint logic mark one of the objects looked for.
    void onEnabledHintClick() override;

    // --- play ---
    void onItemRemoveAnimStart(items::IDynamicItem& item) override;
    void onItemRemoved(items::IDynamicItem& item) override;

    // --- zoom, pan and the miss penalty (HiddenObjSceneControls) ---
    void onHOMouseWheelEvent(const platform::MouseEvent& event);
    void onHOMouseDownEvent(const platform::MouseEvent& event);
    void onHOMouseUpEvent(const platform::MouseEvent& event);
    void onHOMouseMoveEvent(const platform::MouseEvent& event);
    void onHOSceneZoomEvent(const platform::GestureEvent& event);
    void onHOSceneResetZoomEvent();
    void doHOSceneZoom(double x, double y, double factor);
    void updateHOSceneZoomedContent();
    /// A click report of the view (none, or the item that took it while one stayed on the cursor).
    void onItemClicked(const Item& item);
    bool isPenaltyShown() const override;
    void onNullClicksTimer();
    void unblockAndShowMouse();
    void flushNullClicksTimer();
    HiddenObjSceneControls& sceneControls();

    // --- state ---
    int getLogicType() const { return logicType; }
    int getNumOfCalls() const { return static_cast<int>(aSetsCapacity.size()); }
    const std::vector<unsigned>& getSetsCapacity() const { return aSetsCapacity; }
    const Items& getCurSet() const { return curSet; }
    const Items& getAdditionalSet() const { return additionalSet; }
    int getItemsLeft() const { return itemsLeft; }
    const std::map<std::string, std::string>& getDisplayNames() const { return hItemDisplayNames; }
    const Items& getAllItems() const { return aAllItems; }
    data::HiddenObjLocationData* hiddenObjSave() const;

    /// The visits' capacities of a room file: `numberOfCalls` visits (at most `MAX_CALLS`, the
    /// rest logged), each `logic<i>`'s own `itemsInSet` or the root's (`defaultItems` without).
    static std::vector<unsigned> readSetsCapacity(pugi::xml_node root, unsigned defaultCalls, unsigned defaultItems,
                                                  const std::string& sceneId);
    /// The numbers N of the room's groups "state_N", in story order.
    static std::vector<int> stateGroupNumbers(const std::map<std::string, Items>& groups);

    /// The star trail's path from `from` to a caption at `to` (the trail's own path).
    static std::vector<platform::Point> calculateItemPath(platform::Point from, platform::Point to);

    /// The list groups of objects: equal display names together, each group's names sorted
    /// as text, the groups sorted by their names joined with ",".
    static std::vector<Names> makeListGroups(const Items& objects, const std::map<std::string, std::string>& names);

    /// The group indexes 0 to count − 1 in the order a new set looks at them.
    static std::vector<int> shuffledGroups(size_t count, Random& rng);

    /// A place in a new set, for the puzzle placement.
    struct SetPlace {
        bool puzzle = false;
        int indexInSet = -1;
        int minIndex = -1;
    };
    /// Moves the puzzle entries of a new set (given, position by position, as `places`) and
    /// answers the moved set. A `minIndex` past the end counts as the last place; a place drawn
    /// `MAX_PLACE_DRAWS` times onto other puzzle entries gives way to the first free place.
    static std::vector<int> managePuzzleItemsPositionInSet(std::vector<int> set, std::vector<SetPlace> places,
                                                           Random& rng);

protected:
    /// The hidden-object kind of the hint logic.
    std::unique_ptr<hint::HintLogic> getNewHintLogic() override;
    std::unique_ptr<data::LocationData> getNewSave() const override;

    virtual void generateSets();
    virtual void createSetType0(const Items& objects);
    virtual void addItemsGroupToSet(const Names& names, int position);
    /// The visit: the state groups the story has reached, less one; fills the final items.
    virtual int initStatedItems();
    void disableAllItemsRecursively();
    /// Whether the candidate group keeps its distance from the objects taken so far.
    bool canAddItemGroup(const Names& names, const Items& taken, int accuracy) const;
    void initHints();
    void showEntranceMessage();
    void updateItemsLeftText();
    void onItemsLeftCountChanged(bool isCheat = false);
    void onAllBaseItemsFound(bool isCheat = false);
    virtual void onPlaceholderAnimEnd();
    virtual void activateAdditionalSet();
    /// Lists the final items once only they are left and no find or caption still runs.
    void listFinalItemsWhenSettled();
    void returnToPrevLocation();
    /// The panel's clip "hidingContent"/"inventoryAnim"/"inventory", where the list's art is.
    std::shared_ptr<platform::DisplayObjectContainer> listArtClip() const;
    /// The way back has been taken in this opening.
    bool isLeaving() const { return leaving_; }
    /// The list's caption ends no longer reach the scene.
    void stopCaptionReports() { placeholderEnd_.reset(); }
    /// A caption asks for its object's star trail.
    virtual void onNeedMoveItem();
    /// A caption's end report: its own trails end with it.
    void onCaptionEnded(platform::Event& event);
    void onPanelLabelChanged();
    /// The end of a visit for the scenes that end on their final item: awards and the solved flag.
    virtual void checkAchievement();
    /// "All found" in the message bar; its hiding runs the end checks once.
    void showAllFoundRemark();
    void onAllFoundRemarkHidden();
    void onViewShowed() override;
    void onViewRemoved(platform::Event& event) override;
    /// At each opening, with the view attached: the miss counting and, once shown, zoom and pan.
    void startSceneControls();
    /// At closing: the miss counting ends, a running penalty gives the pointer and controls back.
    void stopSceneControls();

    std::vector<unsigned> aSetsCapacity;
    int logicType = -1;
    Items curSet;
    Items additionalSet;
    int itemsLeft = 0;
    std::map<std::string, std::string> hItemDisplayNames;
    std::vector<std::shared_ptr<items::HiddenObjItem>> realXMLItemsForDefLogic;
    double AVERAGE_ITEM_W = 0, AVERAGE_ITEM_H = 0;
    bool averageKnown_ = false;
    std::string itemsXML;
    std::string additionalLocationName;
    std::string curMinigame;
    Items aAllItems;
    std::optional<int> itemsAnimatingNow;
    unsigned placeholdesAnimatingNow = 0;
    bool additionalListed_ = false;
    bool bIsPanelShown = false;
    /// Star trails started per caption index and not yet ended with it.
    std::map<int, unsigned> trailsByCaption_;
    std::shared_ptr<sdk::data::Xml> hidingLists_;
    /// Cleared by the scenes whose list shows no captions: the set's objects go to no caption.
    bool listsObjects_ = true;

private:
    struct Visit {
        int index = -1;
        Items finals;
        std::string minigame;
    };
    /// The visit as the story stands, without touching the scene.
    Visit findVisit() const;
    void readItemList();
    void applyHidingLists(int visit);
    void showVisitRemark(int visit);
    gamePanel::hiddenObject::HiddenItemsList* list() const;
    std::shared_ptr<items::HiddenObjItem> objectNamed(const std::string& name) const;
    Random& rng() const;
    /// Seeds the scene's own draw for a visit.
    void seedDraw(int visit);

    std::shared_ptr<HiddenObjSceneControls> sceneControls_;
    Random* random_ = nullptr;
    mutable Random drawEngine_;
    bool isHintObject(const items::IDynamicItem& item) const;

    platform::ListenerHandle finalFound_, placeholderEnd_, needMove_, panelLabel_, allFoundHidden_, stepClosed_,
        nothingToDo_;
    /// The visit has ended and the way back is taken: once per opening.
    bool leaving_ = false;

    // --- the developer panel and keys (HiddenObjLocationLogicCheats.cpp) ---
public:
    /// The developer panel shows; never without the developer cheats.
    bool isInfoPanelShown() const;
    HiddenObjectInfoPanel* getInfoPanel() const { return hiddenObjectInfoPanel.get(); }
    /// The selection: an index into `curSet` and one into `aAllItems`, −1 for none.
    int getSelectedItem() const { return nSelectedItem; }
    int getSelectedItemFromWholeList() const { return nSelectedItemFromWholeList; }

protected:
    /// F5: every object but the buttons off, the twelve captions emptied, the final items listed.
    virtual void cheat_onShowAdditionalSet();
    /// At each opening: the panel on the scene clip, placed and hidden, no selection; F1 and F5
    /// with the developer cheats.
    void openInfoPanel();
    /// At closing: the five keys unbound, the selection cleared, the panel removed.
    void closeInfoPanel();

private:
    void cheat_togglePanel();
    /// Space: the next unfound object of the set, at most one turn round it.
    void cheat_selectInSet();
    /// Tab (+1) and Ctrl+Tab (−1): the next or previous object of the whole list, in inspection mode.
    void cheat_selectInWholeList(int direction);
    void cheat_clearSelection();
    /// The panel shows the object and the hint button may point at it alone.
    void cheat_showSelected(const Item& item);

    std::shared_ptr<HiddenObjectInfoPanel> hiddenObjectInfoPanel;
    int nSelectedItem = -1;
    int nSelectedItemFromWholeList = -1;
    std::vector<platform::ListenerHandle> cheatKeys_, panelKeys_;
};

}  // namespace puzzleAdventure::locations
