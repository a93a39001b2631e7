#pragma once
// The hallway door's fastenings: a hook, a plate held by screws, a catch, a lock and a bolt.
// The hook comes off with the plate and goes into the inventory; the hallway's picture of the
// door follows the hook through its item "lock4" (the other three follow by their found-actions).

#include <memory>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/puzzleframes/PuzzleFrameBase.h"

namespace puzzleAdventure::items {
class StatedItem;
}
namespace puzzleAdventure::items::unique {
class DoorHook;
}

namespace puzzleAdventure::puzzleframes::unique {

class Door : public PuzzleFrameBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.Door";
    static constexpr const char* HALLWAY = "hallway";

    void initGraphics() override;
    /// Left while the screws come out: the hook is taken on the way out, without its flight.
    void closeView() override;

private:
    void onHookActivated();
    void onPlateActivated();
    void onPlateChanged();

    std::shared_ptr<items::unique::DoorHook> doorHookContainer;
    std::shared_ptr<items::StatedItem> doorContainer1;
    platform::ListenerHandle hookActivated_, plateActivated_, plateChanged_;
};

}  // namespace puzzleAdventure::puzzleframes::unique
