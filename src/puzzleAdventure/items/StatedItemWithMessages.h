#pragma once
// A stated item that also remarks as it enters a state: its remark table's pseudo-state
// "__setState_" + label gives the empty-click remark voiced when that state is played
// (not when the location opening only shows it). Remarks are allowed from the binding to
// the location's closing; a state reached while the location is closed says nothing.
//
//   <messages><state name="__setState_final"><emptyClick messages="m1"/></state></messages>

#include "puzzleAdventure/items/StatedItem.h"

namespace puzzleAdventure::items {

class StatedItemWithMessages : public StatedItem {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.StatedItemWithMessages";
    static constexpr const char* SET_STATE_PREFIX = "__setState_";

    void setContent(std::shared_ptr<platform::DisplayObjectContainer> clip) override;
    void onLocationWasClosed() override;
    bool hintsAllowed() const { return bHintsAlowed; }

protected:
    void updateVisualState(int animType = 1) override;
    /// The current state's label.
    std::string getCurHintState() const override;

    bool bHintsAlowed = false;
};

}  // namespace puzzleAdventure::items
