#pragma once
// Stated items of hidden-object scenes: the targets of puzzle entries (a part is put onto
// them) and the spots of reverse scenes. They hit only where their picture is solid (alpha
// above 127), click "locked" on an empty tap, report the pointer from the moment they are
// bound, and say "HO_item_found" at the end of each segment once they are found.
//
//   <item name="tool1_2" class="puzzleAdventure.items.StatedHOItem" removeOnFinish="this">
//     <state label="initial" nextStateActivator="tool1_1"/>
//     <state label="act_1" executeAutomatical="true"/>
//     <state label="final"/>
//   </item>
//
// `StatedHOPuzzleItem` is found at once when it completes (for the puzzles-only scenes),
// `StatedHOItemWithoutSound` gives only the remark on an empty tap, and
// `HiddenObjItemWithText` is a list entry of a reverse scene that taps do nothing to.

#include <string>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/items/StatedItem.h"

namespace puzzleAdventure::items {

class StatedHOItem : public StatedItem {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.StatedHOItem";
    static constexpr const char* HO_ITEM_FOUND = "HO_item_found";
    static constexpr const char* LOCKED_SOUND = "click_on_locked_object";
    static constexpr unsigned ALPHA_THRESHOLD = 127;

    void setContent(std::shared_ptr<platform::DisplayObjectContainer> clip) override;
    void onNoItemUsed() override;
    void onLocationWasClosed() override;
    void destroy() override;
    void setDisplayName(const std::string& text) { displayName = text; }
    const std::string& getBubbleDisplayText() const { return displayName; }
    virtual bool needShowBubbleText() const { return !isFound(); }

protected:
    void onLabelChanged(platform::Event& event) override;
    unsigned getAlphaThreshold() const override { return ALPHA_THRESHOLD; }
    virtual void startSound();

private:
    platform::ListenerHandle boundMove_, boundOut_;
};

class StatedHOPuzzleItem : public StatedHOItem {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.StatedHOPuzzleItem";

protected:
    /// Found at once, no fade: reported to the top open hidden-object scene as a removal start.
    void removeAnimated() override;
};

class StatedHOItemWithoutSound : public StatedHOPuzzleItem {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.StatedHOItemWithoutSound";

protected:
    void startSound() override {}
};

class HiddenObjItemWithText : public StatedHOItem {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.HiddenObjItemWithText";

    void onMouseAction() override {}
    bool needShowBubbleText() const override { return true; }
};

}  // namespace puzzleAdventure::items
