/*
 * Waits for the big book's win, then plays the last film and moves on to the second floor. The win
 * arrives as an event from the book's own room, or is found already there at opening when the film
 * was not seen.
 */
#include "puzzleAdventure/locations/unique/BoysMind2.h"

#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/minigames/MinigameBase.h"

namespace puzzleAdventure::locations::unique {

void BoysMind2::initGraphics() {
    LocationBase::initGraphics();
    bigBook = steps_.room(BIG_BOOK_PF);
    if (bigBook)
        bigBookWon_ = bigBook->hostEvents().listen(minigames::MinigameBase::MINIGAME_WIN, *this,
                                                   [this](platform::Event&) { onBigBookWon(); });
    // A book solved earlier sends no new win, so the film is started from here, with the room's
    // items disabled first.
    if (steps_.isSolved(BIG_BOOK_PF) && !steps_.videoShown(VIDEO_ID)) {
        enableAllItems(false);
        onBigBookWon();
    }
}

void BoysMind2::onBigBookWon() {
    // Dropped first so that a repeated win cannot start the film twice.
    bigBookWon_.reset();
    steps_.playVideoThenGo(VIDEO_ID, TIMING, SECOND_FLOOR);
}

void BoysMind2::closeView() {
    steps_.cancel(0);
    steps_.stopVideoListening();
    bigBookWon_.reset();
    bigBook.reset();
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations::unique
