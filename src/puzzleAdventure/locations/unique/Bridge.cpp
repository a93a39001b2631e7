/*
 * Hands the whole card sequence to the card holder helper, which may start the film during opening
 * if the card was finished but its film left unseen.
 */
#include "puzzleAdventure/locations/unique/Bridge.h"

namespace puzzleAdventure::locations::unique {

void Bridge::initGraphics() {
    LocationBase::initGraphics();
    card_.open({.holder = "cardHolder3", .docKey = DOCUMENT, .videoId = VIDEO_ID_1, .afterFilm = [this] {
                    steps_.remark("finishScene");
                }});
}

void Bridge::closeView() {
    steps_.stopVideoListening();
    card_.close();
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations::unique
