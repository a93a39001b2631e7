#include "puzzleAdventure/locations/unique/Bridge.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::locations::unique {

using items::StatedItem;
using tools::Constants;

void Bridge::initGraphics() {
    LocationBase::initGraphics();
    cardHolder = steps_.stated("cardHolder3");
    if (cardHolder) {
        cardActivated_ = cardHolder->listen(StatedItem::LABEL_ACTIVATED_EVENT, *this, [this](platform::Event&) {
            steps_.documentOnActivated(cardHolder, DOCUMENT);
            if (!StorySteps::isIn(cardHolder, Constants::ACT_2)) return;
            cardActivated_.reset();
            playCardVideo();
        });
        cardChanged_ = cardHolder->listen(StatedItem::LABEL_CHANGED_EVENT, *this,
                                          [this](platform::Event&) { steps_.documentOnChanged(cardHolder, DOCUMENT); });
    }
    // A film left unseen (the game was quit while it played) comes again.
    if (!steps_.videoShown(VIDEO_ID_1) && StorySteps::isIn(cardHolder, Constants::FINAL)) playCardVideo();
}

void Bridge::playCardVideo() {
    steps_.playVideo(VIDEO_ID_1, [this] { steps_.remark("finishScene"); });
    StorySteps::ensure(cardHolder, Constants::FINAL);
}

void Bridge::closeView() {
    steps_.stopVideoListening();
    cardActivated_.reset();
    cardChanged_.reset();
    cardHolder.reset();
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations::unique
