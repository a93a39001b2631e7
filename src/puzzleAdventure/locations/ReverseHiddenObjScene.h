#pragma once
// What every reverse hidden-object scene does alike: the player drops the objects of the
// hidden-object inventory onto their spots; when every spot is placed a final animation plays,
// a result item flies to the inventory bar and the scene returns whence it was entered. The
// kinds differ in where their spots and lists come from, which objects a spot lets into the
// inventory, and what the end of a scene counts; they say so through the hooks below.
//
//   class MyReverseScene : public ReverseHiddenObjScene {
//       const Items& spots() const override;
//       bool spotWaitsFor(const Item& spot, const std::string& object) const override;
//       std::string hintOrder() const override;
//   };

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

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
namespace puzzleAdventure::locations::hint {
class HiddenObjLocationSecondHintLogic;
}

namespace puzzleAdventure::locations {

class ReverseHiddenObjScene : public LocationBase {
public:
    static constexpr const char* SIMPLE_ITEMS = "simple_items";
    static constexpr const char* BACK = "BACK";

    ReverseHiddenObjScene();
    ~ReverseHiddenObjScene() override;

    void onAllItemInited() override;
    std::string getPrevLocationID() const override;

    int getFoundItemCount() const { return foundItemCount; }
    const std::vector<std::string>& getInventoryIds() const { return aProofIdsAllItems; }
    /// The record, when the profile holds one of this kind for the scene.
    data::HiddenObjLocationData* hiddenObjSave() const;
    /// The end sequence runs (every spot placed, the result item not yet taken).
    bool isEnding() const { return ending_; }
    /// The spots the player fills now, in room-file order.
    virtual const Items& spots() const = 0;

protected:
    std::unique_ptr<data::LocationData> getNewSave() const final;
    std::unique_ptr<hint::HintLogic> getNewHintLogic() final;
    void onEnabledHintClick() override;
    void showEntranceMessage();

    /// Keeps the room file, reads its list names, builds the items; false when it names no inventory list.
    bool buildItems(std::shared_ptr<sdk::data::Xml> roomFile, bool readRecord);
    /// Appends the entries of an inventory list; `what` names the list in the log.
    void readInventoryEntries(pugi::xml_node list, const std::string& what);
    /// The names list: display names of "~" spots, and text-only entries for names no item has.
    void readNames(pugi::xml_node list);
    /// Logs each of `spots` that no inventory entry names: it can never be placed.
    void reportSpotsWithoutEntry(const Items& spots, const std::string& where, const std::string& consequence);

    /// The opening's common end: hint mirror and candidates, then the entry remark or the end sequence resumed.
    void afterOpening();
    /// Counts the placed spots into `foundItemCount`.
    void countPlaced();
    /// The placing begins: the inventory shown and filled, the spots (enabled one by one when asked) and the
    /// view heard.
    void startPlacing(bool enableSpots);

    /// Whether `spot` takes `object` now, so that the object is listed.
    virtual bool spotWaitsFor(const Item& spot, const std::string& object) const = 0;
    /// The comma-separated hint order of the room file; empty gives the spots.
    virtual std::string hintOrder() const = 0;
    /// What the log calls the spots placed now, after "every spot" (empty: nothing more).
    virtual std::string spotsName() const { return ""; }
    /// After a placement is counted.
    virtual void onPlacementCounted() {}
    /// The last object has left the hidden-object inventory.
    virtual void onInventoryEmptied() {}
    /// Opened with every spot placed and the result not taken.
    virtual void resumeEndSequence();
    /// The end sequence's animations, once the panel shows the inventory bar again.
    virtual void runEndSequence();
    /// Runs first in the end sequence; derived scenes add to it.
    virtual void startFinalAnimation() {}
    /// The result item has been taken.
    virtual void onResultTaken();

    void startEndSequence();
    /// The final animation, then the result item (at once without one, or with one that has ended).
    void playFinalAnimation();
    void handOutResultItem();
    void returnToPrevLocation();
    void setHintCandidates();
    Items hintCandidates() const;
    gamePanel::hiddenObject::InventoryForReverseHO* inventory() const;
    hint::HiddenObjLocationSecondHintLogic* reverseHint() const;
    void disableBack();
    /// Stops hearing the spots, the view, the message bar and the end sequence's items.
    void stopListening();

    std::shared_ptr<sdk::data::Xml> oGameXml;
    std::string inventoryItemsXML, itemsXML;
    std::vector<std::string> aProofIdsAllItems, aDisplayNamesAllItems, aRemoveAfterAllItems;
    std::shared_ptr<items::StatedItem> finalAnim;
    std::shared_ptr<items::ItemBase> resultItem;
    int foundItemCount = 0;
    bool readRecord_ = true;
    bool ending_ = false;
    bool resultStarted_ = false;

private:
    void fillInventory();
    void onItemNeedRemove(platform::Event& event);
    void onSpotFound();

    /// The display names of "~" entries, given once the spots are set up.
    std::vector<std::pair<std::string, std::string>> spotNames_;
    platform::ListenerHandle needRemove_, hintHided_, finalFound_, resultFound_;
    std::vector<platform::ListenerHandle> spotFound_;
};

}  // namespace puzzleAdventure::locations
