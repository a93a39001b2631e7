#pragma once
// The roses by the porch: a rose seen through the garden's telescope is visited here, which
// opens the rose bush; the small rake then uncovers the letter in it. The bush opening wins the
// telescope close-up from outside and retires the garden's way to it.

#include <memory>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/puzzleframes/unique/LinkedItemsCloseUp.h"

namespace puzzleAdventure::items {
class StatedItem;
}

namespace puzzleAdventure::puzzleframes::unique {

class Rouses : public LinkedItemsCloseUp {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.Rouses";
    static constexpr const char* ID = "pfRouses";
    static constexpr const char* TELESCOPE = "pfTelescope";
    static constexpr const char* GARDEN = "garden";

    /// True while the rose seen through the telescope waits to be visited; then the items decide.
    bool canDoAnything() const override;

private:
    void linkItems() override;
    void onBushActivated();

    Stated rousesContainer;
};

}  // namespace puzzleAdventure::puzzleframes::unique
