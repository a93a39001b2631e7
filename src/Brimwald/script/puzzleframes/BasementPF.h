#pragma once
// The island's basement: two unlockers, each with its own key, must both be turned before
// their common lock opens the box behind it. Left while an unlocker turns, it is turned at once;
// both turned, the common lock is open too, whether or not the close-up stays open.

#include "puzzleAdventure/puzzleframes/unique/LinkedItemsCloseUp.h"

namespace Brimwald::script::puzzleframes {

class BasementPF : public puzzleAdventure::puzzleframes::unique::LinkedItemsCloseUp {
public:
    static constexpr const char* CLASS_NAME = "Brimwald.script.puzzleframes.BasementPF";

protected:
    void linkItems() override;
    void settle() override;

private:
    bool bothTurned() const;
    void onUnlockerEnded();

    Stated unlocker1_, unlocker2_, unlockerAll_;
};

}  // namespace Brimwald::script::puzzleframes
