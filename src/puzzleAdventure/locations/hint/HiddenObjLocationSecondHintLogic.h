#pragma once
// The hint logic of the reverse scenes: it marks the spot of the object on the cursor, or else
// the spot "PUZZLE=" + the hidden-object inventory's first id in capitals (the first candidate
// when the scene has no such spot), and highlights that spot's object in the inventory.
//
//   logic->setObjectsList(spotsOfTheVisit);
//   logic->startHighlightByHint();

#include "puzzleAdventure/locations/hint/HiddenObjLocationHintLogic.h"

namespace puzzleAdventure::locations::hint {

class HiddenObjLocationSecondHintLogic : public HiddenObjLocationHintLogic {
public:
    static constexpr const char* SPOT_PREFIX = "PUZZLE=";
    /// The marker is drawn at the layout's scale against the art's.
    static constexpr double MARKER_SCALE = 1024.0 / 1280.0;

    /// The location argument is not read.
    void startHighlightByHint(HintedLocation* location = nullptr) override;
    /// Also fades the hidden-object inventory's highlight out.
    void hideHint() override;

private:
    items::ItemBase* chooseSpot();
};

}  // namespace puzzleAdventure::locations::hint
