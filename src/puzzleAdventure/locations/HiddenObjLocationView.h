#pragma once
// The view of hidden-object scenes: the location view, but a tap first ends the remark the
// message bar shows, and a tap on a locked object makes no sound.
//
//   <minigame id="hoAttic" ... viewClass="puzzleAdventure.locations.HiddenObjLocationView"/>

#include <memory>
#include <string>

#include "puzzleAdventure/locations/LocationViewBase.h"

namespace puzzleAdventure::locations {

class HiddenObjLocationView : public LocationViewBase {
public:
    /// The name room lists give in `viewClass`.
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.HiddenObjLocationView";

    using LocationViewBase::LocationViewBase;

    /// None: a hidden-object scene stays quiet on locked objects.
    std::string getLockedClickSound() const override { return ""; }
    /// Hides the message bar's remark, then routes the tap as the base view does.
    std::shared_ptr<items::IDynamicItem> onContentClick(const platform::MouseEvent& event) override;
};

}  // namespace puzzleAdventure::locations
