/*
 * Plays the arms while the room is shut and opens it again when they end. `start` locks, then
 * `finish` or `stop` unlocks; the connection of `armsChanged_` is what counts as running.
 */
#include "puzzleAdventure/locations/unique/ArmsInterlude.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::locations::unique {

using items::StatedItem;
using tools::Constants;

void ArmsInterlude::start(std::function<void()> done) {
    arms = steps_.stated(ARMS);
    // Arms that played already (or have no item) have nothing to show.
    if (!StorySteps::isIn(arms, Constants::INITIAL)) {
        arms.reset();
        if (done) done();
        return;
    }
    done_ = std::move(done);
    armsChanged_ = arms->listen(StatedItem::LABEL_CHANGED_EVENT, location_, [this](platform::Event&) {
        if (StorySteps::isIn(arms, Constants::FINAL)) finish();
    });
    // Advanced only after the listener is set, so that the arms' changes are heard from the first
    // one on.
    StorySteps::advance(arms);
    location_.enableAllItems(false);
    panel_.setInput(false);
    panel_.fade(0, PANEL_ANIM_TIME);
    location_.enableBtnBack(false);
}

void ArmsInterlude::finish() {
    armsChanged_.reset();
    arms.reset();
    panel_.fade(1, PANEL_ANIM_TIME);
    panel_.setInput(true);
    location_.enableBtnBack(true);
    location_.enableAllItems(true);
    // Moved out and cleared before the call, so the callback may start a new interlude without its
    // function being wiped.
    auto done = std::move(done_);
    done_ = nullptr;
    if (done) done();
}

void ArmsInterlude::stop() {
    // Must be read before the reset below, which makes `running()` false.
    const bool wasRunning = running();
    armsChanged_.reset();
    arms.reset();
    done_ = nullptr;
    // Without this the panel would stay faded out in the next room.
    if (wasRunning) {
        panel_.setShown(true);
        panel_.setInput(true);
    }
}

}  // namespace puzzleAdventure::locations::unique
