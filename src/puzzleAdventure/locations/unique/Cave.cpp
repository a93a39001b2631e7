/*
 * Sets up the card so that the holder becomes final before the film starts, and gives the explorer
 * award when the room opens unvisited.
 */
#include "puzzleAdventure/locations/unique/Cave.h"

namespace puzzleAdventure::locations::unique {

void Cave::initGraphics() {
    LocationBase::initGraphics();
    card_.open({.holder = "cardHolder4",
                .videoId = VIDEO_ID_1,
                .afterFilm =
                    [this] {
                        // The card is let go as soon as the film ends; closing it again with the
                        // room only resets empty handles.
                        card_.close();
                        steps_.remark("finishVideo");
                    },
                .finalBeforeFilm = true});
    if (!steps_.visited()) steps_.award(StorySteps::EXPLORER, false);
}

void Cave::closeView() {
    steps_.stopVideoListening();
    card_.close();
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations::unique
