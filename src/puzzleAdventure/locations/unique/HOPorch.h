#pragma once
// The porch's scene: entered from the car-door close-up, it closes the close-up and the porch
// beneath it and tells the porch that the player is inside, so that it stands alone on the
// stack and its way back reopens the porch.

#include "puzzleAdventure/locations/HOWithAutoTaking.h"

namespace puzzleAdventure::locations::unique {

class HOPorch : public HOWithAutoTaking {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.unique.HOPorch";

    void initGraphics() override;
};

}  // namespace puzzleAdventure::locations::unique
