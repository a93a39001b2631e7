#pragma once
// The house by the river: its door takes the wheel, the nippers and the code in turn. The
// first of them also silences the hatch's remark, however the close-up is left.

#include "puzzleAdventure/puzzleframes/unique/LinkedItemsCloseUp.h"

namespace puzzleAdventure::puzzleframes::unique {

class HousePF : public LinkedItemsCloseUp {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.HousePF";

protected:
    void linkItems() override;
    void settle() override;

private:
    void onDoorStarting();

    Stated door_, hatch_;
};

}  // namespace puzzleAdventure::puzzleframes::unique
