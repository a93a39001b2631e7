#pragma once
// A stated item with remarks that clicks shut like a lock: a wrong item gives its remark and
// the locked sound, an empty hand the locked sound (unless the state jumps elsewhere on an
// empty tap) and its remark; a state that names no tool takes an empty-handed tap.
//
//   <item name="door" class="puzzleAdventure.items.StatedItemWithMessagesAndSound">
//     <state label="initial" nextStateActivator="hallway.key"/> ...

#include "puzzleAdventure/items/StatedItemWithMessages.h"

namespace puzzleAdventure::items {

class StatedItemWithMessagesAndSound : public StatedItemWithMessages {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.StatedItemWithMessagesAndSound";

    using StatedItemWithMessages::isCorrectMouseItem;
    /// Remarks and sounds only on a real tap; refused silently while a label plays.
    bool isCorrectMouseItem(bool click, int offset) override;

protected:
    /// "click_on_locked_object".
    virtual void playLockedSound();
    /// The locked sound, at most once in one tap.
    void playLockedSoundOnce();

private:
    bool inTap_ = false;
    bool soundedInTap_ = false;
};

}  // namespace puzzleAdventure::items
