#pragma once
// The hallway's medicine closet: the glass cutter opens it, and that moves the story on to its
// fourth state, even when the player leaves while the glass is still being cut.

#include <memory>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/puzzleframes/PuzzleFrameBase.h"

namespace puzzleAdventure::items {
class StatedItem;
}

namespace puzzleAdventure::puzzleframes::unique {

class MedicineCloset : public PuzzleFrameBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.MedicineCloset";
    static constexpr double STORY_STATE = 4;

    void initGraphics() override;
    void closeView() override;

private:
    void onContainerChanged();

    std::shared_ptr<items::StatedItem> medicineClosetContainer;
    platform::ListenerHandle changed_;
};

}  // namespace puzzleAdventure::puzzleframes::unique
