#pragma once
// The big book in the boy's second mind: the magnifier, the nippers and the signs lead to the
// scheme; while it flies to the inventory the way out is held, and the close-up closes itself
// when it arrives.

#include "puzzleAdventure/puzzleframes/unique/HeldWayOutCloseUp.h"

namespace puzzleAdventure::puzzleframes::unique {

class BigBook : public HeldWayOutCloseUp {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.BigBook";

    BigBook() : HeldWayOutCloseUp("scheme") {}
};

}  // namespace puzzleAdventure::puzzleframes::unique
