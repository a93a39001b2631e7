#pragma once
// The table in the agent's ward: a broken jug mended from a piece and a handle fitted in either
// order, then glue, after which the whole jug and the towel are taken. A letter lies there;
// until it has been read once, there is something to do here. The ward's vase, glue and towel
// follow the work. The ward's clock minigame can also win it from outside with `closePF()`.

#include <memory>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/WonFromOutside.h"
#include "puzzleAdventure/puzzleframes/PuzzleFrameBase.h"

namespace puzzleAdventure::items {
class StatedItem;
}

namespace puzzleAdventure::puzzleframes::unique {

class Table : public PuzzleFrameBase, public minigames::WonFromOutside {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.Table";
    static constexpr const char* WARD = "agentsWard";

    void initGraphics() override;
    void closeView() override;
    /// True while the letter is unread; then the items decide, the letter no longer hinted.
    bool canDoAnything() const override;
    /// The win recorded without opening or closing anything; once won, a call changes nothing.
    void closePF() override;

private:
    using Stated = std::shared_ptr<items::StatedItem>;
    void onPairing(const Stated& ended);
    void keepWardInStep(const Stated& container);
    void onLetter();

    Stated tableContainer1, tableContainer2, tableContainer3, letter;
    platform::ListenerHandle changed1_, changed2_, activated1_, activated2_, activated3_, letterActivated_;
};

}  // namespace puzzleAdventure::puzzleframes::unique
