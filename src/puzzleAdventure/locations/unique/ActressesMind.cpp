/*
 * Plays the actress's memories as a story driven by the label of `actressAnim`. `initGraphics`
 * fetches the items and subscribes to them, `onAnimChanged` gives each label its effect on the
 * room, and `closeView` applies the effects of the current label again before it lets everything
 * go. `wildGrass` keeps the progress of the films: ACT_1 after the first, FINAL after the second,
 * and a room opened at FINAL is left at once.
 */
#include "puzzleAdventure/locations/unique/ActressesMind.h"

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/SavePoints.h"
#include "puzzleAdventure/items/FindableItem.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/tools/Constants.h"
#include "sdk/managers/SaveMgr.h"

namespace puzzleAdventure::locations::unique {

using items::StatedItem;
using tools::Constants;

void ActressesMind::initGraphics() {
    LocationBase::initGraphics();
    wildGrass = steps_.stated("wildGrass");
    // Finished: the mind is left at once.
    if (StorySteps::isIn(wildGrass, Constants::FINAL)) leaveLater();
    actressAnim = steps_.stated("actressAnim");
    if (actressAnim) {
        animChanged_ =
            actressAnim->listen(StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) { onAnimChanged(); });
        // The handler reads `mosaic` when the event comes, not now, so it may be set up before the
        // mosaic is fetched below. Until then the cast gives null and nothing happens.
        animActivated_ = actressAnim->listen(StatedItem::LABEL_ACTIVATED_EVENT, *this, [this](platform::Event&) {
            if (!StorySteps::isIn(actressAnim, Constants::INITIAL))
                if (auto item = std::dynamic_pointer_cast<items::ItemBase>(mosaic)) item->setHint(true);
        });
    }
    if (!steps_.visited()) playFirstVideo();
    mosaic = getItem("mosaic");
    // Must follow the `getItem` above: `showMosaic` does nothing while `mosaic` is null.
    if (StorySteps::isIn(actressAnim, Constants::INITIAL)) showMosaic(false);
    if (mosaic)
        mosaicFound_ = mosaic->listen(items::FindableItem::ITEM_FOUND_ANIM_START, *this, [this](platform::Event&) {
            auto land = steps_.stated("land");
            StorySteps::putInto(land, Constants::FINAL);
            // Frames count from 1, so `totalFrames()` is the last one: a clip of 12 frames stops
            // on frame 12.
            if (auto clip = land ? std::dynamic_pointer_cast<platform::MovieClip>(land->getContent()) : nullptr)
                clip->gotoAndStop(clip->totalFrames());
        });
    // The second film normally starts on the change to FINAL. A room reopened with the label
    // already there gets no such change, so a film not yet shown is started here.
    if (StorySteps::isIn(actressAnim, Constants::FINAL) && !steps_.videoShown(VIDEO_ID_2)) playSecondVideo();
}

void ActressesMind::showMosaic(bool shown) const {
    auto item = std::dynamic_pointer_cast<items::ItemBase>(mosaic);
    if (!item) return;
    item->setEnabled(shown);
    // An item without content still gets its enabled state and its hint set; only the drawing is
    // skipped.
    if (auto clip = item->getContent()) {
        clip->setAlpha(shown ? 1 : 0);
        clip->setVisible(shown);
    }
    item->setHint(shown);
}

void ActressesMind::playFirstVideo() {
    // Stays true until the film's callback has run. `closeView` reads it to put the grass into
    // ACT_1 when the room closes before that.
    isVideoStart = true;
    steps_.playVideo(VIDEO_ID_1, [this] {
        steps_.remark("finish1");
        isVideoStart = false;
        StorySteps::putInto(wildGrass, Constants::ACT_1);
    });
}

void ActressesMind::playSecondVideo() {
    // The record is saved before the film starts, while the grass goes to FINAL only in the film's
    // callback. What is saved here therefore does not yet mark the mind as finished. Without a
    // profile the film plays all the same.
    if (auto* save = steps_.profile()) {
        data::SavePoints::markOwnSave("save in " + getId());
        sdk::managers::SaveMgr::Group together;  // both writes in one transaction
        save->saveDataAndOpenDialogs();
        save->save();
    }
    steps_.playVideo(VIDEO_ID_2, [this] {
        StorySteps::putInto(wildGrass, Constants::FINAL);
        leaveLater();
    });
}

void ActressesMind::leaveLater() {
    // Pressed after 200 ms rather than directly, since `initGraphics` calls this while the room is
    // still being opened. `cancelAll` in `closeView` drops a press still waiting.
    steps_.later(0, TIMING, [this] { steps_.press(Constants::BACK); });
}

void ActressesMind::raiseStoryState() const {
    if (auto* save = steps_.profile()) save->setState(GAME_STATE);
}

void ActressesMind::onAnimChanged() {
    // One label is handled per change; INITIAL and labels not named here change nothing.
    const std::string label = StorySteps::labelOf(actressAnim);
    if (label == Constants::ACT_1) {
        showMosaic(true);
        StorySteps::putInto(steps_.stated("cache"), Constants::FINAL);
        StorySteps::putInto(steps_.stated("land"), Constants::ACT_1);
    } else if (label == Constants::ACT_2) {
        StorySteps::putInto(steps_.stated("cache2"), Constants::FINAL);
    } else if (label == Constants::ACT_3) {
        raiseStoryState();
    } else if (label == Constants::FINAL) {
        playSecondVideo();
    }
}

void ActressesMind::repairBeforeHint() {
    // Looks the item up by name and so does not depend on the `mosaic` member, which `closeView`
    // empties.
    if (StorySteps::isIn(actressAnim, Constants::INITIAL))
        if (auto item = getItem("mosaic")) item->setEnabled(false);
}

void ActressesMind::closeView() {
    // What the memories' handlers would have done, for a mind left in the middle of them.
    const std::string label = StorySteps::labelOf(actressAnim);
    if (label == Constants::ACT_1) {
        // Enabled state and hint only: alpha and visibility are left alone, as the room is going
        // away.
        if (auto item = std::dynamic_pointer_cast<items::ItemBase>(mosaic)) {
            item->setEnabled(true);
            item->setHint(true);
        }
        StorySteps::ensure(steps_.stated("cache"), Constants::FINAL);
        auto land = steps_.stated("land");
        // Only from INITIAL: a mosaic already found has put the land into FINAL, and that must not
        // fall back to ACT_1.
        if (StorySteps::isIn(land, Constants::INITIAL)) StorySteps::putInto(land, Constants::ACT_1);
    } else if (label == Constants::ACT_2) {
        StorySteps::ensure(steps_.stated("cache2"), Constants::FINAL);
    }
    // Needs `wildGrass`, so it comes before the resets below.
    if (isVideoStart) StorySteps::putInto(wildGrass, Constants::ACT_1);
    isVideoStart = false;
    steps_.cancelAll();
    mosaicFound_.reset();
    mosaic.reset();
    steps_.stopVideoListening();
    // Works from the label copied at the top. Setting the state a second time writes the same
    // value, 6.
    if (label == Constants::ACT_3) raiseStoryState();
    animChanged_.reset();
    animActivated_.reset();
    actressAnim.reset();
    wildGrass.reset();
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations::unique
