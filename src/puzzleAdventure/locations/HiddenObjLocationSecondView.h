#pragma once
// The view of the reverse hidden-object scenes. It keeps the location view's showing, closing
// and press/release switch, and replaces its tap dispatch: an object of the hidden-object
// inventory let go over its spot advances the spot and is reported with "itemNeedRemove" (the
// scene takes it out of that inventory, not out of the profile's); any other carry ends with the
// object back in its slot.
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

    /// The press, or the release while an item is carried; answers the item that took it, or none.
    std::shared_ptr<items::IDynamicItem> onContentClick(const platform::MouseEvent& event) override;
};

}  // namespace puzzleAdventure::locations
