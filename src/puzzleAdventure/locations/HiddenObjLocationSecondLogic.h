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

#include "puzzleAdventure/locations/ReverseHiddenObjScene.h"

namespace puzzleAdventure::locations {

class HiddenObjLocationSecondLogic : public ReverseHiddenObjScene {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.HiddenObjLocationSecondLogic";
    static constexpr const char* ITEMS = "items";
    static constexpr const char* FINAL_ANIMATION = "finalAnimation";
    static constexpr const char* RESULT_ITEM = "resultItem";
    static constexpr const char* HINT_ORDER = "orderHintLighting";

    HiddenObjLocationSecondLogic();
    ~HiddenObjLocationSecondLogic() override;

    void initGraphics() override;
    void attachView(const std::shared_ptr<LocationViewBase>& view) override;
    void initializeItems(std::shared_ptr<sdk::data::Xml> roomFile, bool readRecord = true) override;
    void closeView() override;
    /// Until it is solved, whatever the story state.
    bool isAvailable(double state) const override;
    bool isGlowingNeeded() const override;
    /// The spots of "items".
    const Items& spots() const override;

protected:
    void onViewShowed() override;
    /// Every entry naming the spot, but a half-filled spot only the object its state asks for.
    bool spotWaitsFor(const Item& spot, const std::string& object) const override;
    std::string hintOrder() const override;
    void onPlacementCounted() override;
    void onResultTaken() override;

private:
    /// The lists have arrived (or failed): the record's reading is queued and the queue goes on.
    void onListsRead();
    std::shared_ptr<sdk::data::Xml> parseList(const platform::Value& text, const std::string& what);

    bool listsDone_ = false;
};

}  // namespace puzzleAdventure::locations
