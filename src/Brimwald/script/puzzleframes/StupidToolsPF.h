#pragma once
// The lab's tool board: the glass cutter comes free only once both the battery and the saw
// blade are in place; freeing it fixes both of them for good.

#include "puzzleAdventure/puzzleframes/unique/LinkedItemsCloseUp.h"

namespace Brimwald::script::puzzleframes {

class StupidToolsPF : public puzzleAdventure::puzzleframes::unique::LinkedItemsCloseUp {
public:
    static constexpr const char* CLASS_NAME = "Brimwald.script.puzzleframes.StupidToolsPF";

protected:
    void linkItems() override;
    void settle() override;

private:
    void onChanged();

    Stated battery_, sawBlade_, glassCutter_;
};

}  // namespace Brimwald::script::puzzleframes
