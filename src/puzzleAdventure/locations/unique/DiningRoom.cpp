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
    cardHolder = steps_.stated("cardHolder");
    if (cardHolder) {
        cardActivated_ = cardHolder->listen(StatedItem::LABEL_ACTIVATED_EVENT, *this,
                                            [this](platform::Event&) { onCardActivated(); });
        cardChanged_ =
            cardHolder->listen(StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) { onCardChanged(); });
        if (!cardHolder->isFound()) fillText();
    }
    if (!steps_.videoShown(VIDEO_ID_1) && StorySteps::isIn(cardHolder, Constants::FINAL)) playVideo(VIDEO_ID_1);
    stairsHint = steps_.stated("stairsHint");
    if (StorySteps::isIn(stairsHint, Constants::INITIAL) && stairsHint->getContent())
        stairsClick_ = stairsHint->getContent()->listen(platform::MouseEvent::CLICK, *this, [this](platform::Event&) {
            auto nurse = steps_.stated("nurse");
            if (StorySteps::isIn(nurse, Constants::INITIAL)) StorySteps::advance(nurse);
        });
}

void DiningRoom::fillText() { steps_.writeDocument(cardHolder, "doc1"); }

void DiningRoom::onCardActivated() {
    const std::string label = StorySteps::labelOf(cardHolder);
    if (label == Constants::ACT_2) {
        cardActivated_.reset();
        fillText();
        playVideo(VIDEO_ID_1);
    } else if (label == Constants::ACT_1 || label == "act_3") {
        fillText();
    }
}

void DiningRoom::onCardChanged() {
    const std::string label = StorySteps::labelOf(cardHolder);
    if (label != Constants::ACT_1 && label != "act_3") return;
    fillText();
    if (!steps_.tutorialOn()) return;
    auto* driver = tutorial();
    if (driver && driver->isMessageShow()) driver->hideMessage();
    else steps_.tutorialEvent("medCard2");
}

void DiningRoom::playVideo(const std::string& videoId) {
    steps_.playVideo(videoId, [this] {
        showHint();
        if (steps_.tutorialOn()) steps_.tutorialEvent("notebook");
    });
    // The card holder is done while the film plays: its actions and journal page come now.
    if (cardHolder && !StorySteps::isIn(cardHolder, Constants::FINAL))
        StorySteps::putInto(cardHolder, Constants::FINAL);
}

void DiningRoom::showHint() { steps_.remark("finishVideo"); }

void DiningRoom::closeView() {
    stairsClick_.reset();
    stairsHint.reset();
    steps_.stopVideoListening();
    if (StorySteps::isIn(cardHolder, Constants::ACT_1)) StorySteps::putInto(cardHolder, Constants::INITIAL);
    cardActivated_.reset();
    cardChanged_.reset();
    cardHolder.reset();
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations::unique
