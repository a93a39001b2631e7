#pragma once
// The river's scene, where objects are put back: as its end begins, the stick vanishes from
// the picture.

#include "puzzleAdventure/locations/HiddenObjLocationLogic2.h"

namespace puzzleAdventure::locations::unique {

class RiverHO : public HiddenObjLocationLogic2 {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.unique.RiverHO";
    static constexpr const char* STICK = "PUZZLE=STICK";

protected:
    void startFinalAnimation() override;
};

}  // namespace puzzleAdventure::locations::unique
