#pragma once
// The simpler reverse scene: one visit, fixed groups, and lists from documents of its own. The
// player drops the hidden-object inventory's objects onto the spots of "items"; when all are
// placed the first item of "finalAnimation" plays, the first of "resultItem" flies to the
// inventory bar, the scene counts as solved and returns whence it was entered.
//
//   <items inventoryItemsXML="basegame/xml/rooms/hiddenObj/hoShelfInventory.xml"
//          itemsXML="basegame/xml/rooms/hiddenObj/hoShelfNames.xml">
//     <buttons>BACK</buttons> <items>spots</items> <finalAnimation/> <resultItem/>
//     <orderHintLighting>PUZZLE=CUP,PUZZLE=JUG</orderHintLighting>
//   </items>
//
// The documents are loaded while the game is built; the work queue waits for them (and goes on
// with empty lists when one cannot be loaded).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"

namespace puzzleAdventure::data {
class HiddenObjLocationData;
}
namespace puzzleAdventure::items {
class ItemBase;
class StatedItem;
}  // namespace puzzleAdventure::items
namespace puzzleAdventure::gamePanel::hiddenObject {
class InventoryForReverseHO;
}

namespace puzzleAdventure::locations {

class HiddenObjLocationSecondLogic : public LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.HiddenObjLocationSecondLogic";
    static constexpr const char* ITEMS = "items";
    static constexpr const char* FINAL_ANIMATION = "finalAnimation";
    static constexpr const char* RESULT_ITEM = "resultItem";
    static constexpr const char* SIMPLE_ITEMS = "simple_items";
    static constexpr const char* HINT_ORDER = "orderHintLighting";
    static constexpr const char* BACK = "BACK";

    HiddenObjLocationSecondLogic();
    ~HiddenObjLocationSecondLogic() override;

    void initGraphics() override;
    void attachView(const std::shared_ptr<LocationViewBase>& view) override;
    void initializeItems(std::shared_ptr<sdk::data::Xml> roomFile, bool readRecord = true) override;
    void onAllItemInited() override;
    void closeView() override;
    /// Until it is solved, whatever the story state.
    bool isAvailable(double state) const override;
    bool isGlowingNeeded() const override;
    void onEnabledHintClick() override;
    std::string getPrevLocationID() const override;

    int getFoundItemCount() const { return foundItemCount; }
    const std::vector<std::string>& getInventoryIds() const { return aProofIdsAllItems; }
    data::HiddenObjLocationData* hiddenObjSave() const;

protected:
    std::unique_ptr<hint::HintLogic> getNewHintLogic() override;
    std::unique_ptr<data::LocationData> getNewSave() const override;
    void showEntranceMessage();
    void onViewShowed() override;

    std::shared_ptr<sdk::data::Xml> oGameXml;
    std::vector<std::string> aProofIdsAllItems, aDisplayNamesAllItems, aRemoveAfterAllItems;
    std::shared_ptr<items::StatedItem> finalAnim;
    std::shared_ptr<items::ItemBase> resultItem;
    int foundItemCount = 0;

private:
    /// The lists have arrived (or failed): the record's reading is queued and the queue goes on.
    void onListsRead();
    void readInventory(const platform::Value& text);
    void readNames(const platform::Value& text);
    const Items& spots() const;
    gamePanel::hiddenObject::InventoryForReverseHO* inventory() const;
    void fillInventory();
    void onItemNeedRemove(platform::Event& event);
    void onSpotFound();
    void startEndSequence();
    void handOutResultItem();
    void onResultTaken();
    Items hintCandidates() const;
    void returnToPrevLocation();

    std::string inventoryItemsXML, itemsXML;
    std::vector<std::pair<std::string, std::string>> spotNames_;
    bool readRecord_ = true;
    bool listsDone_ = false;
    bool ending_ = false;
    bool resultStarted_ = false;
    platform::ListenerHandle needRemove_, hintHided_, finalFound_, resultFound_;
    std::vector<platform::ListenerHandle> spotFound_;
};

}  // namespace puzzleAdventure::locations
