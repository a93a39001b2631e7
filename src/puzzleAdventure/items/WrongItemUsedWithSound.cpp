/*
 * Adds the locked sound after the inherited remark; a second request in that tap stays silent.
 */
#include "puzzleAdventure/items/WrongItemUsedWithSound.h"

namespace puzzleAdventure::items {

void WrongItemUsedWithSound::onWrongItemUsed() {
    StatedItemWithMessagesAndSound::onWrongItemUsed();
    playLockedSoundOnce();
}

}  // namespace puzzleAdventure::items
