#pragma once
// The reverse hidden-object scene: some things are missing from the picture, and the panel
// shows them in the hidden-object inventory. The player drops each onto its spot; when every
// spot of the visit is placed, the visit's final animation plays, its result item flies to the
// inventory bar and the scene returns whence it was entered. The story decides the visit: each
// state group ("state_" + the story state from which it is due) holds a visit's result item.
//
//   <items inventoryItemsXML="hoGarden" itemsXML="hoGarden" numberOfCalls="2">
//     <buttons><item name="BACK" class="puzzleAdventure.items.LocationButton">...</item></buttons>
//     <logic0><item name="PUZZLE=ARROW" class="puzzleAdventure.items.StatedHOItem">...</logic0>
//     <finalAnim0>...</finalAnim0>  <state_0><item name="RESULT_0" ...MovedToInventoryItem/></state_0>
//     <itemsToHide1>PUZZLE=STICK</itemsToHide1>  <orderHintLighting0>PUZZLE=ARROW</orderHintLighting0>
//   </items>
//
// Progress lives in the items' records (a placed spot is found, a taken result item is found);
// the hidden-object inventory is filled again at each opening. The achievement check of a visit
// runs once: the record keeps the visit it ran for.

#include <memory>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/ReverseHiddenObjScene.h"

namespace puzzleAdventure::locations {

class HiddenObjSceneControls;

class HiddenObjLocationLogic2 : public ReverseHiddenObjScene {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.HiddenObjLocationLogic2";
    static constexpr const char* STATE_PREFIX = "state_";
    static constexpr const char* LOGIC_PREFIX = "logic";
    static constexpr const char* FINAL_ANIM_PREFIX = "finalAnim";
    static constexpr const char* ITEMS_TO_HIDE_PREFIX = "itemsToHide";
    static constexpr const char* HINT_ORDER_PREFIX = "orderHintLighting";
    static constexpr const char* BUTTONS = "buttons";
    static constexpr const char* INVENTORY_SECTION = "HO2Inventory";
    static constexpr const char* INVENTORY_SECTION_BW = "HO2InventoryBW";
    static constexpr const char* ITEMS_SECTION = "HOItems";
    static constexpr const char* ITEMS_SECTION_BW = "HOItemsBW";
    static constexpr const char* STRINGS = "stringsSE";
    static constexpr const char* STRINGS_BW = "stringsBW";
    static constexpr int MAX_CALLS = 64;

    HiddenObjLocationLogic2();
    ~HiddenObjLocationLogic2() override;

    void attachView(const std::shared_ptr<LocationViewBase>& view) override;
    /// The hidden-object inventory.
    gamePanel::PanelContentClass getGamePanelClass() const override;
    void initializeItems(std::shared_ptr<sdk::data::Xml> roomFile, bool readRecord = true) override;
    void onAllItemInited() override;
    /// Recomputes the visit: whether one is due.
    bool isGlowingNeeded() const override;
    bool isAvailable(double state) const override;
    void closeView() override;
    /// False: the toolbar stays shown while the scene is open.
    bool needHideGamePanel() const { return false; }
    bool isHiddenObjectScene() const override { return true; }
    bool hintMarkerAboveGameWindow() const override { return true; }
    bool needSavePrevLocationIfComplete() const override { return true; }

    /// 1 while the current visit's result item is still to be taken, else 0.
    int itemsLeft = 0;

    // --- state ---
    int getLogicType() const { return logicType; }
    int getNumbersOfCalls() const { return numbersOfCalls; }
    const Items& getAdditionalSet() const { return additionalSet; }
    /// The spots of the current visit, in room-file order.
    const Items& visitSpots() const;
    const Items& spots() const override { return visitSpots(); }

    /// Zoom and pan, with the reverse scenes' options (no miss penalty).
    HiddenObjSceneControls& sceneControls();

protected:
    void initGraphics() override;
    /// Chooses the visit and its result item.
    virtual void generateSets();
    void onEnabledHintClick() override;
    void onPause();
    /// The end sequence's animations: the final animation, then the result item.
    void showAllHiddenObjectsFoundMessage();
    virtual void checkAchievement();
    void onViewShowed() override;
    void onViewRemoved(platform::Event& event) override;

    bool spotWaitsFor(const Item& spot, const std::string& object) const override;
    std::string spotsName() const override { return " of visit " + std::to_string(logicType); }
    std::string hintOrder() const override;
    void onInventoryEmptied() override;
    void resumeEndSequence() override;
    void runEndSequence() override;
    void onResultTaken() override;

    int logicType = -1;
    int numbersOfCalls = 0;
    Items additionalSet;

private:
    struct Visit {
        int index = -1;
        Items results;
    };
    Visit findVisit() const;
    void readLists();
    void hideVisitItems();
    void showVisitRemark();

    platform::ListenerHandle pause_, bookOpened_, screenChanged_, cheatKey_;
    std::shared_ptr<HiddenObjSceneControls> sceneControls_;
};

}  // namespace puzzleAdventure::locations
