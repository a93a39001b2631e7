#pragma once
// The hallway's medicine closet: the glass cutter opens it, and that moves the story on to its
// fourth state, even when the player leaves while the glass is still being cut.

#include <memory>

#include "puzzleAdventure/puzzleframes/unique/LinkedItemsCloseUp.h"

namespace puzzleAdventure::items {
class StatedItem;
}

namespace puzzleAdventure::puzzleframes::unique {

class MedicineCloset : public LinkedItemsCloseUp {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.MedicineCloset";
    static constexpr double STORY_STATE = 4;

private:
    void linkItems() override;
    void settle() override;
    void onContainerChanged();

    Stated medicineClosetContainer;
};

}  // namespace puzzleAdventure::puzzleframes::unique
