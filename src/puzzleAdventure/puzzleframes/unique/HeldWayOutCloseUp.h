#pragma once
// A close-up whose way out is held while its prize flies to the inventory; the close-up closes
// itself when the prize arrives. Its back item is usable again at the next opening, however it
// was closed.

#include <string>
#include <utility>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/puzzleframes/PuzzleFrameBase.h"

namespace puzzleAdventure::puzzleframes::unique {

class HeldWayOutCloseUp : public PuzzleFrameBase {
public:
    void initGraphics() override;
    void closeView() override;

protected:
    explicit HeldWayOutCloseUp(std::string prize) : prize_(std::move(prize)) {}
    /// Whether the prize's flight holds the way out; a kind may let it go.
    virtual bool holdsWayOut() const { return true; }

private:
    std::string prize_;
    platform::ListenerHandle flight_;
};

}  // namespace puzzleAdventure::puzzleframes::unique
