#pragma once
// The vines over the backyard's cache: as soon as they start to give way the backyard's cache
// moves on and the close-up closes, without waiting for the animation.

#include "puzzleAdventure/puzzleframes/unique/LinkedItemsCloseUp.h"

namespace puzzleAdventure::puzzleframes::unique {

class VinesPF : public LinkedItemsCloseUp {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.VinesPF";
    static constexpr const char* BACKYARD = "backyard";
    /// The backyard cache's state once the vines are down.
    static constexpr int CACHE_ACT_1 = 1;

private:
    void linkItems() override;
    void onVinesActivated();

    Stated vinesContainer;
    bool heardOnce_ = false;
};

}  // namespace puzzleAdventure::puzzleframes::unique
