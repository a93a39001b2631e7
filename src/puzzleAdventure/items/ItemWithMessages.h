#pragma once
// A scene thing that only talks: any tap gives its remark (the wrong-item one with an
// inventory item on the cursor, else the empty-click one) and is never accepted. It also
// names the two item events with which scripts and scenes follow any labelled item's label
// animations; the stated items send the same two.
//
//   <item name="bookcase" class="puzzleAdventure.items.ItemWithMessages">
//     <messages><state><emptyClick messages="m1,m2"/><wrongItem messages="@WrongItemUsed"/></state></messages>
//   </item>

#include "puzzleAdventure/items/InteractiveItem.h"

namespace puzzleAdventure::items {

class ItemWithMessages : public InteractiveItem {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.ItemWithMessages";
    /// Dispatched on the item, no value: a label animation started (also one jumped to its end).
    static constexpr const char* LABEL_ACTIVATED = "label_activated";
    /// Dispatched on the item, no value: a label animation reached its end.
    static constexpr const char* LABEL_CHANGED = "label_changed";

    /// Remarks only on a real tap (`click`); the answer is always false.
    bool isCorrectMouseItem(bool click = false) override;

protected:
    void onLabelChanged(platform::Event& event) override;
    void onLabelActivated(platform::Event& event) override;
};

}  // namespace puzzleAdventure::items
