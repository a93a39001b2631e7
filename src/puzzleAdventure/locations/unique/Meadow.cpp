/*
 * Reacts to label changes of the pharmacist and his decor, and settles his final state once the
 * film of his mind has been shown. His act 3 presses the way into his mind; a change of the decor
 * switches its input off anew.
 */
#include "puzzleAdventure/locations/unique/Meadow.h"

#include "platform/display/DisplayObjectContainer.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::locations::unique {

using items::StatedItem;
using tools::Constants;

void Meadow::initGraphics() {
    LocationBase::initGraphics();
    pharmacistDecor = steps_.stated("pharmacistDecor");
    if (pharmacistDecor)
        decorChanged_ =
            pharmacistDecor->listen(StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) { muteDecor(); });
    pharmacist = steps_.stated("pharmacist");
    if (pharmacist)
        pharmacistChanged_ = pharmacist->listen(StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) {
            if (StorySteps::isIn(pharmacist, Constants::ACT_3)) steps_.press(TO_PHARMACISTS_MIND);
        });
    // Runs at each opening after the film, not just the first.
    if (steps_.videoShown(MIND_VIDEO)) {
        StorySteps::ensure(pharmacist, Constants::FINAL);
        steps_.award(StorySteps::ALTRUIST, false);
    }
}

// Called from the decor's listener, which exists only if the decor was found; that is why the
// pointer is used unchecked. closeView keeps this true by dropping the listener before the decor.
void Meadow::muteDecor() {
    pharmacistDecor->setEnabled(false);
    // The content is fetched on each call, so the clip being muted is the one the decor holds now.
    if (const auto& clip = pharmacistDecor->getContent()) {
        clip->setMouseEnabled(false);
        clip->setMouseChildren(false);
    }
}

void Meadow::closeView() {
    decorChanged_.reset();
    pharmacistDecor.reset();
    pharmacistChanged_.reset();
    pharmacist.reset();
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations::unique
