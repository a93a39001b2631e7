/*
 * Plays the kitchen's film when the coffee machine reaches its final state and hands out the
 * results when the film ends. The same film is started either by the machine's listener during a
 * visit or directly at opening, and both ways meet in playVideo. Closing stops the film listening
 * first, then drops the listeners and the items they use.
 */
#include "puzzleAdventure/locations/unique/Kitchen.h"

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::locations::unique {

using tools::Constants;

void Kitchen::initGraphics() {
    LocationBase::initGraphics();
    cofeeMachine = steps_.stated("cofeeMachine");
    if (cofeeMachine)
        machineChanged_ = cofeeMachine->listen(items::StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) {
            // The listener hears each label change of the machine, so the state is checked to let
            // the intermediate ones pass.
            if (StorySteps::isIn(cofeeMachine, Constants::FINAL)) playVideo(VIDEO_ID_1);
        });
    if (auto eraser = getItem("eraser1")) eraser->setEnabled(true);
    auto picture = view ? view->getLocationMov() : nullptr;
    fullJugContainer = picture ? picture->getChildByName("fullJugContainer") : nullptr;
    if (fullJugContainer)
        jugClick_ = fullJugContainer->listen(platform::MouseEvent::CLICK, *this, [this](platform::Event&) {
            // One click per visit is enough; the listener is set again at the next opening, where
            // the check for the initial state keeps an already advanced cache as it is.
            jugClick_.reset();
            auto cache = steps_.stated("cache2");
            if (StorySteps::isIn(cache, Constants::INITIAL)) StorySteps::advance(cache);
        });
    // A film left unseen (the game was quit while it played) comes again.
    if (!steps_.videoShown(VIDEO_ID_1) && StorySteps::isIn(cofeeMachine, Constants::FINAL)) playVideo(VIDEO_ID_1);
}

void Kitchen::playVideo(const std::string& videoId) {
    // The callback does not look at videoId: the award, the cup and the nurse follow whichever
    // film was asked for.
    steps_.playVideo(videoId, [this] {
        steps_.award(StorySteps::RESOLUTE_DETECTIVE);
        auto cup = steps_.stated("inverted_cup");
        if (cup) cup->activateNextState(2);
        auto nurse = steps_.stated("sleapingNurse");
        // A nurse already final is left alone, so a repeated film does not push her further.
        if (nurse && !StorySteps::isIn(nurse, Constants::FINAL)) StorySteps::advance(nurse);
    });
}

void Kitchen::closeView() {
    steps_.stopVideoListening();
    machineChanged_.reset();
    cofeeMachine.reset();
    jugClick_.reset();
    fullJugContainer.reset();
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations::unique
