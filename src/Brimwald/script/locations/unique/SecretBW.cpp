#include "Brimwald/script/locations/unique/SecretBW.h"

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/items/FindableItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/locations/SplashVideoPlayer.h"
#include "puzzleAdventure/minigames/MinigameBase.h"
#include "puzzleAdventure/tools/Constants.h"

namespace Brimwald::script::locations::unique {

using puzzleAdventure::locations::VideoPlaybackEvent;
using puzzleAdventure::locations::unique::StorySteps;

void SecretBW::initGraphics() {
    LocationBase::initGraphics();
    // The final minigame was won before: the chapter is complete, and its outro plays unless it
    // has started once already.
    if (StorySteps::isIn(steps_.stated("theEnd"), puzzleAdventure::tools::Constants::FINAL)) {
        if (auto* save = steps_.profile()) save->setGameComplete(true);
        if (!steps_.videoShown(OUTRO_ID)) requestOutro();
    }
    // The cages were won but the game was left before their film ended: the film comes again.
    if (steps_.isSolved(CAGES_PF) && !steps_.videoShown(VIDEO_ID) && !waitingForOutro()) playCagesFilm();
    cages = steps_.room(CAGES_PF);
    if (cages)
        cagesWon_ =
            cages->listen(puzzleAdventure::minigames::MinigameBase::MINIGAME_WIN, *this, [this](platform::Event&) {
                applyFinaleRule();
                playCagesFilm();
            });
    if (auto key = getItem("doubleKey"))
        keyFound_ = key->listen(puzzleAdventure::items::FindableItem::ITEM_FOUND, *this, [this](platform::Event&) {
            keyFound_.reset();
            if (auto* save = steps_.profile()) save->setState(DOUBLE_KEY_STATE);
            // The new state makes the button look at its target again: the cages still decide.
            applyFinaleRule();
        });
    applyFinaleRule();
}

void SecretBW::applyFinaleRule() {
    // The button's own gate waits for the double key's state; the cages are the script's to wait for.
    if (auto way = getItem(FINAL_GAME_BUTTON)) way->setEnabled(steps_.isSolved(CAGES_PF));
}

void SecretBW::playCagesFilm() {
    steps_.playVideo(VIDEO_ID, [this] { steps_.remark("finishScene"); });
}

void SecretBW::playVideoOnFinalGamePassed() {
    if (auto* panel = gamePanel()) panel->setVisible(false);
    if (view)
        if (auto picture = view->getLocationMov()) picture->setVisible(false);
    requestOutro();
}

void SecretBW::requestOutro() {
    if (outroStarted_.connected()) return;
    auto* flow = registry();
    auto* videos = flow ? flow->videoPlayer() : nullptr;
    if (videos)
        outroStarted_ =
            videos->playbackEvents().listen(VideoPlaybackEvent::PLAYBACK_STARTED, *this, [this](platform::Event& e) {
                // Only the outro's own start closes the room; another film may start first.
                auto* started = e.as<VideoPlaybackEvent>();
                if (!started || started->id != OUTRO_ID) return;
                outroStarted_.reset();
                // Recorded before the closing's save, so that a later opening does not play it again.
                if (auto* save = steps_.profile()) save->addShownVideo(OUTRO_ID);
                releaseItems();
                LocationBase::closeView();
            });
    if (flow) flow->endStory();
}

void SecretBW::releaseItems() {
    keyFound_.reset();
    cagesWon_.reset();
    cages.reset();
    steps_.stopVideoListening();
}

void SecretBW::closeView() {
    releaseItems();
    outroStarted_.reset();
    LocationBase::closeView();
}

}  // namespace Brimwald::script::locations::unique
