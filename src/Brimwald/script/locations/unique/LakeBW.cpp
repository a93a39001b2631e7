/*
 * Ties two events of the lake to the story: taking the canister sets the profile's state, and
 * winning the plane minigame starts the film. Both listeners last at most until closing.
 */
#include "Brimwald/script/locations/unique/LakeBW.h"

#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/items/FindableItem.h"
#include "puzzleAdventure/minigames/MinigameBase.h"

namespace Brimwald::script::locations::unique {

void LakeBW::initGraphics() {
    LocationBase::initGraphics();
    // Set up before the solved check below, whose early return would otherwise leave the canister
    // unheard.
    if (auto canister = getItem("canister"))
        canisterFound_ =
            canister->listen(puzzleAdventure::items::FindableItem::ITEM_FOUND, *this, [this](platform::Event&) {
                canisterFound_.reset();
                if (auto* save = steps_.profile()) save->setState(CANISTER_STATE);
            });
    // The plane was won but the game was left before its film ended: the film comes again.
    if (steps_.isSolved(PLANE_MG)) {
        // A null callback: nothing in this room waits for the film's end.
        if (!steps_.videoShown(VIDEO_ID)) steps_.playVideo(VIDEO_ID, nullptr);
        return;
    }
    plane = steps_.room(PLANE_MG);
    if (plane)
        planeWon_ =
            plane->listen(puzzleAdventure::minigames::MinigameBase::MINIGAME_WIN, *this, [this](platform::Event&) {
                // Dropping the handle first makes this a single answer per opening.
                planeWon_.reset();
                steps_.playVideo(VIDEO_ID, nullptr);
            });
}

void LakeBW::closeView() {
    canisterFound_.reset();
    steps_.stopVideoListening();
    planeWon_.reset();
    plane.reset();
    LocationBase::closeView();
}

}  // namespace Brimwald::script::locations::unique
