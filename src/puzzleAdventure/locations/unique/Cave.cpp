#include "puzzleAdventure/locations/unique/Cave.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::locations::unique {

using items::StatedItem;
using tools::Constants;

void Cave::initGraphics() {
    LocationBase::initGraphics();
    cardHolder = steps_.stated("cardHolder4");
    if (cardHolder)
        cardActivated_ = cardHolder->listen(StatedItem::LABEL_ACTIVATED_EVENT, *this, [this](platform::Event&) {
            if (!StorySteps::isIn(cardHolder, Constants::ACT_2)) return;
            cardActivated_.reset();
            playCardVideo();
        });
    // A film left unseen (the game was quit while it played) comes again.
    if (!steps_.videoShown(VIDEO_ID_1) && StorySteps::isIn(cardHolder, Constants::FINAL)) playCardVideo();
    if (!steps_.visited()) steps_.award(StorySteps::EXPLORER, false);
}

void Cave::playCardVideo() {
    StorySteps::ensure(cardHolder, Constants::FINAL);
    steps_.playVideo(VIDEO_ID_1, [this] {
        cardActivated_.reset();
        cardHolder.reset();
        steps_.remark("finishVideo");
    });
}

void Cave::closeView() {
    steps_.stopVideoListening();
    cardActivated_.reset();
    cardHolder.reset();
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations::unique
