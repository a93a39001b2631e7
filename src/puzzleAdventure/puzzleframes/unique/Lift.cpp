/*
 * Watches two items of a close-up and turns their state changes into changes elsewhere: in the
 * loft, in the way to the bridge and in the story state. Listeners set at opening drive it while
 * the view is open, and closeView() settles what a closing would cut short. closeView() can also
 * be entered from onLiftEnd(), so a connected liftChanged_ doubles as the mark that this close-up
 * is still open.
 */
#include "puzzleAdventure/puzzleframes/unique/Lift.h"

#include "platform/display/Bitmap.h"
#include "platform/render/Snapshot.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::puzzleframes::unique {

using namespace closeUpItems;
using items::StatedItem;
using locations::GameFlowMgr;
using tools::Constants;

void Lift::initGraphics() {
    PuzzleFrameBase::initGraphics();
    liftContainer1_ = stated(*this, "liftContainer1");
    cache_ = stated(*this, "cache");
    if (liftContainer1_)
        liftChanged_ =
            liftContainer1_->listen(StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) { onLiftEnd(); });
    if (cache_)
        cacheChanged_ =
            cache_->listen(StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) { onChangedCache(); });
}

void Lift::onLiftEnd() {
    if (labelOf(liftContainer1_) == Constants::ACT_4) {
        // coverLoft() needs the content of both views, so it comes before the closings.
        coverLoft();
        // The way first: the closings would leave what is still open over the lift.
        if (auto* rooms = registry()) rooms->takeWay(*this, BRIDGE);
        if (auto loft = roomOf(*this, LOFT)) loft->closeView();
        closeView();
    }
    // closeView() above drops liftChanged_, so this is skipped once the ride has closed the
    // close-up.
    if (liftChanged_.connected() && labelOf(liftContainer1_) == Constants::ACT_3) leverPulled();
}

void Lift::leverPulled() {
    stepOn(stated(*this, "cache3"));
    moveIn(*this, LOFT, "liftOpen", Constants::ACT_2);
}

void Lift::coverLoft() {
    auto loft = roomOf(*this, LOFT);
    const auto& loftView = loft ? loft->getView() : nullptr;
    const auto& ownContent = view ? view->content() : nullptr;
    auto* layer = ownContent ? ownContent->parent() : nullptr;
    if (!loftView || !loftView->content() || !layer) {
        LogError("Close-up \"" + id + "\": no open loft under it; the ride ends without its last picture.");
        return;
    }
    const platform::Rectangle area{0, 0, double(Constants::WINDOW_WIDTH), double(Constants::WINDOW_HEIGHT)};
    // The parent of this close-up's content is pictured, so whatever else lies on that layer is in
    // the picture too.
    const platform::Snapshot still = platform::takeSnapshot(*layer, area, false);
    auto cover = std::make_shared<platform::Bitmap>(still.pixels);
    cover->setPosition(still.origin.x, still.origin.y);
    cover->setName("liftRideEnd");
    loftView->content()->addChild(cover);
}

void Lift::onChangedCache() {
    if (labelOf(cache_) != Constants::FINAL) return;
    raiseStoryState(*this, STORY_STATE);
    cacheChanged_.reset();
}

void Lift::closeView() {
    if (liftChanged_.connected()) {
        // The handle goes first, so a label change made from here on does not come back into
        // onLiftEnd().
        liftChanged_.reset();
        if (labelOf(liftContainer1_) == Constants::ACT_3) leverPulled();
        liftContainer1_.reset();
    }
    // cache_ is empty before an opening and after a closing; the item is then looked up by name.
    auto cache = cache_ ? cache_ : std::dynamic_pointer_cast<StatedItem>(getItem("cache"));
    if (labelOf(cache) == Constants::FINAL) raiseStoryState(*this, STORY_STATE);
    cacheChanged_.reset();
    cache_.reset();
    PuzzleFrameBase::closeView();
    // The segments stop with the view; what they would have done happens now.
    settleAutomaticStates(*this);
}

}  // namespace puzzleAdventure::puzzleframes::unique
