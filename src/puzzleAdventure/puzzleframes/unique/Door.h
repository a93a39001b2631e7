#pragma once
// The hallway door's fastenings: a hook, a plate held by screws, a catch, a lock and a bolt.
// The hook comes off with the plate and goes into the inventory; the hallway's picture of the
// door follows the hook through its item "lock4" (the other three follow by their found-actions).

#include <memory>

#include "puzzleAdventure/puzzleframes/unique/LinkedItemsCloseUp.h"

namespace puzzleAdventure::items {
class StatedItem;
}
namespace puzzleAdventure::items::unique {
class DoorHook;
}

namespace puzzleAdventure::puzzleframes::unique {

class Door : public LinkedItemsCloseUp {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.Door";
    static constexpr const char* HALLWAY = "hallway";

private:
    void linkItems() override;
    /// Left while the screws come out: the hook is taken on the way out, without its flight.
    void settle() override;
    void onHookActivated();
    void onPlateActivated();
    void onPlateChanged();

    std::shared_ptr<items::unique::DoorHook> doorHookContainer;
    Stated doorContainer1;
};

}  // namespace puzzleAdventure::puzzleframes::unique
