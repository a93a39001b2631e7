#pragma once
// A lock whose every wrong-item remark comes with the locked sound, also in a state that
// names no tool. Within one tap the sound starts once.

#include "puzzleAdventure/items/StatedItemWithMessagesAndSound.h"

namespace puzzleAdventure::items {

class WrongItemUsedWithSound : public StatedItemWithMessagesAndSound {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.WrongItemUsedWithSound";

protected:
    void onWrongItemUsed() override;
};

}  // namespace puzzleAdventure::items
