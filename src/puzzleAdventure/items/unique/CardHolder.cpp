/*
 * Runs the card's opening and closing through label events. An activated "act_1" leaves the holder
 * as the item that answers taps, and any other activated label frees the room again. Each label
 * change except to the final one renews the scene listener, whose click ends in onSceneClick.
 */
#include "puzzleAdventure/items/unique/CardHolder.h"

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/items/ItemTutorial.h"
#include "puzzleAdventure/tools/Constants.h"
#include "puzzleAdventure/tools/GameProbe.h"

namespace puzzleAdventure::items::unique {

using tools::Constants;

void CardHolder::onLabelActivated(platform::Event& event) {
    StatedItemWithMessagesAndSound::onLabelActivated(event);
    if (getCurrentLabelName() == Constants::ACT_1) {
        if (location) location->enableAllItems(false);
        // Follows the blanket switch-off, so that the holder itself still takes taps.
        setEnabled(true);
        return;
    }
    if (location) location->enableAllItems(true);
    listening_.stop();
}

void CardHolder::onLabelChanged(platform::Event& event) {
    StatedItemWithMessagesAndSound::onLabelChanged(event);
    if (getCurrentLabelName() == Constants::FINAL) {
        listening_.stop();
        return;
    }
    listening_.takeRoom(world());
    // The open card waits for a tap of its own: it is read, and the tutorial's bubble about it stays.
    listening_.listen(
        *this, content_, [] { return !tools::CursorController::isItemCarried(); }, [this] { onSceneClick(); }, true);
}

void CardHolder::onSceneClick() {
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(content_);
    // Only once the opening has played to its last frame.
    const int act2 = clip ? clip->timeline().frameOfLabel(Constants::ACT_2) : 0;
    // If "act_2" starts at frame 40, a click closes the card only at frame 39; earlier clicks
    // merely hide the bubble. Zero stands for content that is no movie clip.
    if (getCurrentLabelName() == Constants::ACT_1 && act2 > 0 && clip->currentFrame() == act2 - 1)
        activateNextState(getStateNumByName(Constants::ACT_3));
    if (auto* guide = tutorial(); guide && guide->tutorialEnabled()) guide->hideBubble();
}

void CardHolder::onItemFind() {
    StatedItemWithMessagesAndSound::onItemFind();
    data::FullSave* record = profile();
    if (!record) return;
    const unsigned counted = record->getCardHolderCount() + 1;
    record->setCardHolderCount(counted);
    // The equality grants the achievement on the step from 4 to 5 and not again at 6.
    if (tools::GameProbe::get().chapterExists() && counted == DIARIES_NUMBER)
        tools::GameProbe::get().addAchievement(INFORMED_DETECTIVE);
}

void CardHolder::onLocationWasClosed() {
    listening_.stop();
    StatedItemWithMessagesAndSound::onLocationWasClosed();
}

}  // namespace puzzleAdventure::items::unique
