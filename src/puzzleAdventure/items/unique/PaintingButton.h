#pragma once
// The painting's hot spot: it opens its close-up like any minigame button, except
// that the small golden key on the cursor gets a remark about the tycoon's door.

#include "puzzleAdventure/items/MinigameButton.h"

namespace puzzleAdventure::items::unique {

class PaintingButton : public MinigameButton {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.unique.PaintingButton";
    static constexpr const char* KEY_NAME = "smallGoldenKey";
    static constexpr const char* REMARK_ITEM = "tycoonsDoor";
    static constexpr const char* REMARK_ID = "m2";

    void onMouseAction() override;
};

}  // namespace puzzleAdventure::items::unique
