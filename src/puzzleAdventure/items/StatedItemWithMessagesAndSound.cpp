#include "puzzleAdventure/items/StatedItemWithMessagesAndSound.h"

#include "puzzleAdventure/tools/LabeledMovieLogic.h"
#include "puzzleAdventure/tools/SoundConstants.h"
#include "sdk/utils/NameList.h"

namespace puzzleAdventure::items {

namespace {
// An entry may carry a room or group before a dot; the item's name is the part after the last one.
bool namesItem(const std::string& activators, const std::string& item) {
    for (const std::string& entry : sdk::utils::NameList::split(activators, {.keepEmpty = false})) {
        const std::size_t dot = entry.rfind('.');
        if ((dot == std::string::npos ? entry : entry.substr(dot + 1)) == item) return true;
    }
    return false;
}

// Marks one tap, so that the locked sound is started once however many steps ask for it.
struct TapScope {
    TapScope(bool& inTap, bool& sounded) : inTap_(inTap) {
        inTap = true;
        sounded = false;
    }
    ~TapScope() { inTap_ = false; }
    bool& inTap_;
};
}  // namespace

bool StatedItemWithMessagesAndSound::isCorrectMouseItem(bool click, int offset) {
    if (labelesLogic && labelesLogic->isAnimPlayed()) return false;
    const StateData& state = getState(offset);
    statesforSound = state;
    const std::string activators = state.attr(PARAM_ACTIVATOR_NAME);
    if (activators == UNDEFINED_ITEM_NAME) return shouldReactOnEmptyClicks();
    ItemBase* carried = getMouseItem();
    if (!activators.empty() && carried && namesItem(activators, carried->getName())) return true;
    if (!activators.empty() || carried) {
        if (!click) return false;
        TapScope tap(inTap_, soundedInTap_);
        if (carried) {
            onWrongItemUsed();
            if (!activators.empty()) playLockedSoundOnce();
        } else {
            if (state.attr(PARAM_EMPTY_CLICK_STATE).empty()) playLockedSoundOnce();
            onNoItemUsed();
        }
        return false;
    }
    return true;
}

void StatedItemWithMessagesAndSound::playLockedSound() { playGameSound(tools::SoundConstants::SND22); }

void StatedItemWithMessagesAndSound::playLockedSoundOnce() {
    if (inTap_ && soundedInTap_) return;
    soundedInTap_ = true;
    playLockedSound();
}

}  // namespace puzzleAdventure::items
