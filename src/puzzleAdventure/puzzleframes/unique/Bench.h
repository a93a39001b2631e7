#pragma once
// The garden bench: the brush and the polish open its casket. Opened again after that, the
// casket replays its last segment, which gives the boy's figure again if it is still there.

#include "puzzleAdventure/puzzleframes/unique/LinkedItemsCloseUp.h"

namespace puzzleAdventure::puzzleframes::unique {

class Bench : public LinkedItemsCloseUp {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.Bench";

protected:
    void linkItems() override;
    void onOpened() override;

private:
    Stated casket_;
};

}  // namespace puzzleAdventure::puzzleframes::unique
