#pragma once
// The open window in the boy's ward: the curtain moves by itself the first time only.

#include "puzzleAdventure/puzzleframes/unique/LinkedItemsCloseUp.h"

namespace puzzleAdventure::puzzleframes::unique {

class OpenedWindow : public LinkedItemsCloseUp {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.OpenedWindow";

protected:
    void onOpened() override;
};

}  // namespace puzzleAdventure::puzzleframes::unique
