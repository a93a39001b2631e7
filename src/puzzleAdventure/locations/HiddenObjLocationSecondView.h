#pragma once
// The view of the reverse hidden-object scenes. It keeps the location view's showing, closing,
// press/release switch and tap dispatch, and changes three of the dispatch's steps: an item is
// hit where its active clip takes the mouse (or the carried object's picture overlaps it), an
// unavailable item that is hit takes the tap with its own reaction, and an object of the
// hidden-object inventory used up on its spot is reported with "itemNeedRemove" (the scene takes
// it out of that inventory, not out of the profile's); any other carry ends with the object back
// in its slot.
//
//   <minigame id="hoGarden" ... viewClass="puzzleAdventure.locations.HiddenObjLocationSecondView"/>

#include <memory>

#include "puzzleAdventure/locations/LocationViewBase.h"

namespace puzzleAdventure::locations {

class HiddenObjLocationSecondView : public LocationViewBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.HiddenObjLocationSecondView";
    /// Its one value: the id of the object that was used up.
    static constexpr const char* ITEM_NEED_REMOVE = "itemNeedRemove";

    using LocationViewBase::LocationViewBase;

protected:
    /// Its active clip takes the mouse, and the point or the carried object's picture hits it.
    bool isHitByTap(items::ItemBase& item, const Tap& tap) const override;
    bool unavailableLetsTapThrough() const override { return false; }
    void applyTap(const std::shared_ptr<items::IDynamicItem>& candidate, items::ItemBase& item,
                  const Tap& tap) override;
    /// Ends the message bar's remark and the carry.
    void onTapMissed(const Tap& tap) override;
};

}  // namespace puzzleAdventure::locations
