/*
 * Keeps the way to the porch, the danger and the shelf in step, and answers the hint button with a
 * light effect while the note is open. Opening prepares the hidden effect clip and derives the
 * danger's state from the shelf's; repairBeforeHint makes the same correction for a shelf solved
 * since. Closing undoes the listeners, the clip and the waiting remark before the base class
 * closes.
 */
#include "puzzleAdventure/locations/unique/Hallway.h"

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/locations/hint/HintLogic.h"
#include "puzzleAdventure/tools/Constants.h"
#include "sdk/managers/LibraryMgr.h"

namespace puzzleAdventure::locations::unique {

using tools::Constants;

namespace {
constexpr const char* PORCH_VIDEO = "vPorch_01";
constexpr const char* TO_PORCH = "toPorch";
}  // namespace

void Hallway::initGraphics() {
    LocationBase::initGraphics();
    enableAllItems(true);
    auto picture = view ? view->getLocationMov() : nullptr;
    navigationHintEffect = std::dynamic_pointer_cast<platform::MovieClip>(
        sdk::managers::LibraryMgr::GetInstance()
            .GetDefinitionFromLibrary(HINT_EFFECT_SYMBOL, HINT_EFFECT_LIBRARY)
            .create());
    if (navigationHintEffect && picture) {
        navigationHintEffect->setVisible(false);
        navigationHintEffect->gotoAndStop(1);
        // The clip lies on top of the picture, so it must let the mouse through or it would take
        // the clicks meant for what is below it.
        navigationHintEffect->setMouseEnabled(false);
        picture->addChild(navigationHintEffect);
    }
    if (steps_.videoShown(PORCH_VIDEO)) {
        auto shelf = steps_.statedIn("pfShelf", "shelfContainer");
        auto danger = steps_.stated("danger");
        auto toPorch = getItem(TO_PORCH);
        // Act 1 is the state the porch's film leaves the shelf in. For example, film shown and
        // shelf in act 1 gives a disabled way and a danger in act 1; a final shelf gives an
        // enabled way and a final danger. In any other state neither is touched.
        if (StorySteps::isIn(shelf, Constants::ACT_1)) {
            if (toPorch) toPorch->setEnabled(false);
            StorySteps::putInto(danger, Constants::ACT_1);
        } else if (StorySteps::isIn(shelf, Constants::FINAL)) {
            StorySteps::putInto(danger, Constants::FINAL);
            if (toPorch) toPorch->setEnabled(true);
        }
    }
    note = steps_.stated("note1");
}

void Hallway::onEnabledHintClick() {
    if (!hintLogic) return;
    auto picture = view ? view->getLocationMov() : nullptr;
    if (StorySteps::isIn(note, Constants::ACT_1) && navigationHintEffect && picture) {
        // The open note is all there is to see: it is lit, and no hint is spent.
        navigationHintEffect->setAlpha(1);
        navigationHintEffect->gotoAndPlay(1);
        navigationHintEffect->setVisible(true);
        navigationHintEffect->setPosition(HINT_EFFECT_X, HINT_EFFECT_Y);
        pictureClick_ = picture->listen(platform::MouseEvent::CLICK, *this, [this](platform::Event&) {
            // The handler removes its own listener, so one click puts the light out and later
            // clicks on the picture do nothing here.
            pictureClick_.reset();
            if (navigationHintEffect) navigationHintEffect->setVisible(false);
        });
        return;
    }
    hintLogic->startHighlightByHintOnLocation();
}

void Hallway::showHint() {
    steps_.later(0, TIMING, [this] { steps_.remark("finishScene"); });
}

void Hallway::repairBeforeHint() {
    auto toPorch = getItem(TO_PORCH);
    // The disabled way is the sign that the room still lags behind the solved shelf; once it is
    // enabled, repeated calls change nothing.
    if (steps_.isSolved("pfShelf") && toPorch && !toPorch->getEnabled()) {
        toPorch->setEnabled(true);
        StorySteps::putInto(steps_.stated("danger"), Constants::FINAL);
    }
}

void Hallway::closeView() {
    pictureClick_.reset();
    if (navigationHintEffect) {
        // The picture holds the clip as a child too, so it has to be taken out there before this
        // reference is given up.
        if (auto* parent = navigationHintEffect->parent()) parent->removeChild(navigationHintEffect.get());
        navigationHintEffect.reset();
    }
    // An untouched note stays initial for the next visit; one that has left its initial state
    // moves on a step as the player leaves.
    if (note && !StorySteps::isIn(note, Constants::INITIAL)) StorySteps::advance(note);
    note.reset();
    // Drops the remark booked by showHint under the same number, so it is not spoken after the
    // hallway has closed.
    steps_.cancel(0);
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations::unique
