/*
 * Drives one card holder through its states. "act_1" and "act_3" rewrite the page's text, and
 * "act_2" plays the film and makes the holder final. A final holder whose film is unseen is
 * therefore the mark of an interrupted film, which filmDue() tests.
 */
#include "puzzleAdventure/locations/unique/CardHolderFilm.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::locations::unique {

using items::StatedItem;
using tools::Constants;

void CardHolderFilm::open(Setup setup, bool replayUnseen) {
    setup_ = std::move(setup);
    holder_ = steps_.stated(setup_.holder);
    if (!holder_) return;
    activated_ =
        holder_->listen(StatedItem::LABEL_ACTIVATED_EVENT, owner_, [this](platform::Event&) { onActivated(); });
    // Changes matter only to a holder with a page text or a follow-up; one with neither, given
    // just a film, needs no second listener.
    if (!setup_.docKey.empty() || setup_.afterPageChanged)
        changed_ = holder_->listen(StatedItem::LABEL_CHANGED_EVENT, owner_, [this](platform::Event&) { onChanged(); });
    if (replayUnseen && filmDue()) playFilm();
}

bool CardHolderFilm::filmDue() const {
    return StorySteps::isIn(holder_, Constants::FINAL) && !steps_.videoShown(setup_.videoId);
}

void CardHolderFilm::writePage() const {
    if (!setup_.docKey.empty()) steps_.writeDocument(holder_, setup_.docKey);
}

void CardHolderFilm::onActivated() {
    if (!setup_.docKey.empty()) steps_.documentOnActivated(holder_, setup_.docKey);
    if (StorySteps::isIn(holder_, Constants::ACT_2)) playFilm();
}

void CardHolderFilm::onChanged() {
    const std::string label = StorySteps::labelOf(holder_);
    if (label != Constants::ACT_1 && label != Constants::ACT_3) return;
    writePage();
    if (setup_.afterPageChanged) setup_.afterPageChanged();
}

void CardHolderFilm::playFilm() {
    // Playing by either way, from the card or as a replay, ends the wait for activation until the
    // next open().
    activated_.reset();
    // The holder's own actions and journal page come as it is finished, while the film plays.
    if (setup_.finalBeforeFilm) StorySteps::ensure(holder_, Constants::FINAL);
    steps_.playVideo(
        setup_.videoId, setup_.afterFilm ? setup_.afterFilm : [] {});
    // Done without waiting for the film's end, so a game quit during the film leaves the holder
    // final and the film due.
    StorySteps::ensure(holder_, Constants::FINAL);
}

void CardHolderFilm::close() {
    // The listeners are still live here, but neither reacts to the initial state: onActivated()
    // plays only on "act_2" and onChanged() passes only "act_1" and "act_3".
    if (setup_.closeOpenCard && StorySteps::isIn(holder_, Constants::ACT_1))
        StorySteps::putInto(holder_, Constants::INITIAL);
    activated_.reset();
    changed_.reset();
    holder_.reset();
}

}  // namespace puzzleAdventure::locations::unique
