#pragma once
// The part of a puzzle entry that the player carries: a tap puts it on the cursor, and it
// is found when it is let go on the one item it belongs to (which accepts it and ends the
// drag on itself). Let go anywhere else, it goes back to its place and its first frame.
//
//   <item name="tool1_1" class="puzzleAdventure.items.DragableItem">
//     <removedAfterInteractionWith>tool1_2</removedAfterInteractionWith>
//   </item>

#include <string>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/items/FindableItem2.h"

namespace puzzleAdventure::items {

class DragableItem : public FindableItem2 {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.DragableItem";
    static constexpr const char* DEFAULT_SOUND = "SND54_cableCar_HO_0";

    void onMouseAction() override;
    bool checkHitTest(platform::Point globalPoint) override;
    const std::string& getRemovedAfterName() const { return removedAfterName; }
    void onLocationWasClosed() override;

protected:
    void parseParams(pugi::xml_node xml) override;
    /// The pick-up sound replaces the click sound.
    void playClickSound() override {}
    void onItemFind() override;

private:
    void onDropped();
    void playPickUpSound();

    std::string removedAfterName;
    platform::ListenerHandle dropped_;
};

}  // namespace puzzleAdventure::items
