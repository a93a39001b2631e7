/*
 * Picks the ward's scene on opening from two marks, the state of cache2 and the films already
 * shown, then follows the tycoon's label. ACT_3 presses the way into his mind; FINAL starts a
 * delayed chain from showVideo through playVideo to afterVideo, which sets the outcome and saves
 * it. The first delay and the retries share timer 0 of steps_, and isVid keeps the chain from
 * being scheduled twice in one opening.
 */
#include "puzzleAdventure/locations/unique/TycoonsWard.h"

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/SavePoints.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/SplashVideoPlayer.h"
#include "puzzleAdventure/tools/Constants.h"
#include "sdk/managers/SaveMgr.h"

namespace puzzleAdventure::locations::unique {

using items::StatedItem;
using tools::Constants;

void TycoonsWard::initGraphics() {
    LocationBase::initGraphics();
    bed = steps_.stated("bed");
    wildGrass = steps_.stated("wildGrass");
    tycoon = steps_.stated("tycoon");
    if (tycoon)
        tycoonChanged_ =
            tycoon->listen(StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) { onTycoonChanged(); });
    // The bed moving on: the tycoon's own animation waits on its first frame.
    auto picture = tycoon ? tycoon->getContent() : nullptr;
    if (auto anim = picture ? std::dynamic_pointer_cast<platform::MovieClip>(picture->getChildByName("anim")) : nullptr)
        if (!StorySteps::isIn(bed, Constants::INITIAL) && !StorySteps::isIn(bed, Constants::FINAL))
            anim->gotoAndStop(1);
    auto cache2 = steps_.stated("cache2");
    if (!steps_.videoShown(VIDEO_ID_1)) {
        // With cache2 at FINAL and the film not yet shown, the awakening is due; a ward closed
        // before its film therefore schedules it again next time.
        if (StorySteps::isIn(cache2, Constants::FINAL)) {
            StorySteps::putInto(wildGrass, Constants::ACT_1);
            StorySteps::ensure(tycoon, Constants::FINAL);
            // Called directly so that the film is scheduled even if ensure sends no label change.
            // If one did arrive, isVid makes this call harmless.
            onTycoonChanged();
            enableAllItems(false);
        } else {
            StorySteps::ensure(wildGrass, Constants::FINAL);
        }
    }
    // The typewriter's film seen counts as the mind's work done: the way into the mind closes.
    if (steps_.videoShown(TYPEWRITER_VIDEO)) StorySteps::ensure(cache2, Constants::FINAL);
}

void TycoonsWard::onTycoonChanged() {
    const std::string label = StorySteps::labelOf(tycoon);
    if (label == Constants::ACT_3) steps_.press(TO_TYCOONS_MIND);
    if (label == Constants::FINAL && !isVid) {
        // The listener goes first, as afterVideo touches the tycoon's label again.
        tycoonChanged_.reset();
        retries_ = 0;
        steps_.later(0, VIDEO_DELAY, [this] { showVideo(); });
        isVid = true;
    }
}

void TycoonsWard::showVideo() {
    auto* videos = registry() ? registry()->videoPlayer() : nullptr;
    // Twenty waits of 500 add up to 10000 after the first try; the call that finds retries_ at 20
    // goes on to the film.
    if (videos && videos->isVideoAttached() && retries_ < MAX_VIDEO_RETRIES) {
        Log("Video still playing, wait..");
        ++retries_;
        steps_.later(0, VIDEO_RETRY, [this] { showVideo(); });
        return;
    }
    if (retries_ >= MAX_VIDEO_RETRIES) LogError("An earlier video still plays; the ward's video starts over it.");
    Log("showVideo");
    if (auto* save = steps_.profile()) save->setChainedLocation(std::nullopt);
    enableAllItems(true);
    steps_.cancel(0);
    playVideo();
}

void TycoonsWard::playVideo() {
    Log(std::string("Show tycoonsWard video: ") + VIDEO_ID_1);
    enableAllItems(true);
    steps_.playVideo(VIDEO_ID_1, [this] { afterVideo(); });
}

void TycoonsWard::afterVideo() {
    panel_.setShown(true);
    panel_.setInput(true);
    StorySteps::putInto(bed, Constants::ACT_1);
    StorySteps::ensure(tycoon, Constants::FINAL);
    steps_.remark("finishVideo");
    StorySteps::ensure(wildGrass, Constants::FINAL);
    steps_.award(StorySteps::RESCUER);
    // The item states are moved before this save so that it can hold them. Without a profile they
    // still change, but nothing is saved here.
    if (auto* save = steps_.profile()) {
        data::SavePoints::markOwnSave("save in " + getId());
        sdk::managers::SaveMgr::Group together;  // both writes in one transaction
        save->saveDataAndOpenDialogs();
        save->save();
    }
}

void TycoonsWard::closeView() {
    if (panel_.hasPanel()) {
        panel_.setShown(true);
        panel_.setInput(true);
    }
    // Undoes the lock of initGraphics when the room is left before the film has started.
    enableAllItems(true);
    steps_.stopVideoListening();
    tycoonChanged_.reset();
    tycoon.reset();
    bed.reset();
    wildGrass.reset();
    // A showVideo still pending would otherwise run for a closed ward.
    steps_.cancelAll();
    isVid = false;
    retries_ = 0;
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations::unique
