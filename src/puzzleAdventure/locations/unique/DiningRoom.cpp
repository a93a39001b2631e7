/*
 * Joins the card holder's film and page to the tutorial, and taps on the stairs to the nurse. The
 * card is opened without its automatic replay, so that the page can be written before an unseen
 * film starts.
 */
#include "puzzleAdventure/locations/unique/DiningRoom.h"

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::locations::unique {

using items::StatedItem;
using tools::Constants;

void DiningRoom::initGraphics() {
    LocationBase::initGraphics();
    card_.open({.holder = "cardHolder",
                .docKey = "doc1",
                .videoId = VIDEO_ID_1,
                .afterFilm =
                    [this] {
                        showHint();
                        if (steps_.tutorialOn()) steps_.tutorialEvent("notebook");
                    },
                .afterPageChanged = [this] { onPageChanged(); },
                .closeOpenCard = true},
               false);
    // Written at every opening while the holder is not found, since the change events only cover
    // states played from now on.
    if (card_.holder() && !card_.holder()->isFound()) card_.writePage();
    if (card_.filmDue()) card_.playFilm();
    stairsHint = steps_.stated("stairsHint");
    // Decided once per opening: a stairs hint already past its initial state gets no click
    // listener.
    if (StorySteps::isIn(stairsHint, Constants::INITIAL) && stairsHint->getContent())
        stairsClick_ = stairsHint->getContent()->listen(platform::MouseEvent::CLICK, *this, [this](platform::Event&) {
            auto nurse = steps_.stated("nurse");
            // A tap advances the nurse only from her initial state, so taps during any other state
            // do nothing.
            if (StorySteps::isIn(nurse, Constants::INITIAL)) StorySteps::advance(nurse);
        });
}

void DiningRoom::onPageChanged() {
    if (!steps_.tutorialOn()) return;
    auto* driver = tutorial();
    // The page changes at both "act_1" and "act_3". With no message up, a change raises the
    // "medCard2" step; if a message is still up at the next change, that change hides it instead.
    if (driver && driver->isMessageShow()) driver->hideMessage();
    else steps_.tutorialEvent("medCard2");
}

void DiningRoom::showHint() { steps_.remark("finishVideo"); }

void DiningRoom::closeView() {
    stairsClick_.reset();
    stairsHint.reset();
    steps_.stopVideoListening();
    card_.close();
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations::unique
