#pragma once
// The silhouette scene: the game panel shows the silhouettes of the objects to find instead
// of their names. Played in visits opened by the story (one state group each, whose first
// item is the visit's final item); a visit's objects are the first `itemsInSet` objects of
// its group "logic" + index, in file order, and the list runs from the last of them to the
// first. Only an object whose silhouette stands in one of the ten slots can be found. When
// the last silhouette has faded the visit's closing animation plays (group "finalAnim" +
// index, optional), the final item flies to the inventory and "BACK" leads back.
//
//   <items itemsXML="hoStoreroom" numberOfCalls="2" itemsInSet="12">
//     <buttons><item name="BACK" class="puzzleAdventure.items.LocationButton">...</item></buttons>
//     <logic0>...</logic0>   <logic1 itemsInSet="4">...</logic1>
//     <state_0><item name="ITEM=FINAL_ITEM_0" class="puzzleAdventure.items.MovedToInventoryItem">...
//     <finalAnim0><item name="PUZZLE=FINAL_ANIMATION0" class="puzzleAdventure.items.StatedItem">...
//     <itemsToHide0>ITEM=KEY2,ITEM=BOX2</itemsToHide0>
//   </items>
//
// Every object needs an entry with a `shapeID` (the frame label of its silhouette) in the
// list named by `itemsXML`; an entry without one is left out with a log line.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"

namespace puzzleAdventure::data {
class HiddenObjLocationData;
}
namespace puzzleAdventure::items {
class HiddenObjItem;
class StatedItem;
}  // namespace puzzleAdventure::items
namespace puzzleAdventure::gamePanel::hiddenObject {
class HiddenItemsShapesList;
}

namespace puzzleAdventure::locations {

class HiddenObjSceneControls;

class ShapesHiddenObject : public LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.ShapesHiddenObject";
    static constexpr unsigned DEF_ITEMS_IN_SET = 25;
    static constexpr unsigned DEF_NUMBER_OF_CALLS = 2;
    static constexpr const char* FINAL_ANIM_LABEL = "act_1";

    ShapesHiddenObject();
    ~ShapesHiddenObject() override;

    // --- set-up ---
    void initializeItems(std::shared_ptr<sdk::data::Xml> roomFile, bool readRecord = true) override;
    void onAllItemInited() override;

    // --- opening and closing ---
    void attachView(const std::shared_ptr<LocationViewBase>& view) override;
    void initGraphics() override;
    void closeView() override;
    void destroy() override;

    // --- what is left to do ---
    bool isHiddenObjectScene() const override { return true; }
    /// Open: objects of the set are still unfound. Closed: the story's current visit has its
    /// final item still to take.
    bool isGlowingNeeded() const override;
    bool isAvailable(double state) const override;
    bool needSavePrevLocationIfComplete() const override { return true; }
    std::string getPrevLocationID() const override;
    /// The visit the story stands at: the state groups met, less one (−1 for none).
    int getCurrentLogic() const;

    void onEnabledHintClick() override;

    // --- state ---
    int getLogicType() const { return logicType; }
    int getNumOfCalls() const { return static_cast<int>(aSetsCapacity.size()); }
    const std::vector<unsigned>& getSetsCapacity() const { return aSetsCapacity; }
    const std::map<std::string, std::string>& getShapes() const { return hShapesList; }
    int _itemsLeft() const { return itemsLeft; }
    int getItemsLeftMirror() const { return itemsLeftMirror; }
    const std::shared_ptr<items::HiddenObjItem>& getFinalItem() const { return finalItem; }
    data::HiddenObjLocationData* hiddenObjSave() const;
    /// Zoom, pan and the miss penalty, with the silhouette scenes' options.
    HiddenObjSceneControls& sceneControls();
    bool isPenaltyShown() const override;

    /// Open: unfound objects of the set; closed: what the last glow test found (0 or 1).
    mutable int itemsLeft = 0;

protected:
    std::unique_ptr<data::LocationData> getNewSave() const override;
    std::unique_ptr<hint::HintLogic> getNewHintLogic() override;
    void onViewShowed() override;
    void onViewRemoved(platform::Event& event) override;
    /// The panel's content for this kind: the silhouette list.
    virtual void createPanel();
    gamePanel::hiddenObject::HiddenItemsShapesList* list() const;

    void generateSets();
    void createShapesList(const Items& objects);
    void onAllItemsFound();
    void grabFinalItem();
    void checkAchievement();

    std::vector<unsigned> aSetsCapacity;
    std::shared_ptr<sdk::data::Xml> locationXML;
    std::map<std::string, std::string> hShapesList;
    std::string itemsXML;
    int logicType = -1;
    std::shared_ptr<items::HiddenObjItem> finalItem;
    std::shared_ptr<items::StatedItem> finalAnim;
    int itemsLeftMirror = 0;

private:
    struct Walk {
        int visit = -1;
        std::shared_ptr<items::HiddenObjItem> finalItem;
        bool unfound = false;
    };
    Walk walkStateGroups() const;
    /// The first `capacity` objects of the visit's group, fewer when the group is shorter.
    Items setOf(int visit) const;
    void readShapesList();
    void applyHidingLists(int visit);
    void showVisitRemark(int visit);
    void stopListeningToList();
    void returnToPrevLocation();
    /// A report of the panel's content, not of a list the next location is taking down.
    bool fromCurrentList(const platform::Event& event) const;

    platform::ListenerHandle allFound_, itemFound_, itemClicked_, finalAnimLabel_, finalItemFound_;
    std::vector<platform::ListenerHandle> cheatKeys_;
    std::shared_ptr<HiddenObjSceneControls> sceneControls_;
};

}  // namespace puzzleAdventure::locations
