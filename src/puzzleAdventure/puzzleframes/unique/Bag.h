#pragma once
// The bag in the cable car, one of the tutorial's first steps: while the tutorial runs, the
// way out is held while the lockpick flies to the inventory, and the close-up closes itself
// when it arrives.

#include "puzzleAdventure/puzzleframes/unique/HeldWayOutCloseUp.h"

namespace puzzleAdventure::puzzleframes::unique {

class Bag : public HeldWayOutCloseUp {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.Bag";

    Bag() : HeldWayOutCloseUp("lockpick") {}

private:
    bool holdsWayOut() const override;
};

}  // namespace puzzleAdventure::puzzleframes::unique
