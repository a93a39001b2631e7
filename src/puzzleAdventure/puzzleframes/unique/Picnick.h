#pragma once
// The picnic by the bridge: the magnifier lights the fire and the waxed key opens the basket,
// in either order. A key used first leaves the basket waiting until the fire has burnt; used
// after, it plays straight through. Left while waiting, the basket opens on the way out.

#include "puzzleAdventure/puzzleframes/unique/LinkedItemsCloseUp.h"

namespace puzzleAdventure::puzzleframes::unique {

class Picnick : public LinkedItemsCloseUp {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.Picnick";

protected:
    void linkItems() override;
    void settle() override;

private:
    void onFireStarting();
    void onFireEnded();

    Stated fire_, basket_;
};

}  // namespace puzzleAdventure::puzzleframes::unique
