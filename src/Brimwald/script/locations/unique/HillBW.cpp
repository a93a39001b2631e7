#include "Brimwald/script/locations/unique/HillBW.h"

#include "puzzleAdventure/locations/hint/HintLogic.h"

namespace Brimwald::script::locations::unique {

void HillBW::initGraphics() {
    LocationBase::initGraphics();
    // The hint logic itself leaves the counter alone in the hardcore mode.
    if (!steps_.visited())
        if (auto* hints = getHintLogic()) hints->setHintsCount(1);
}

}  // namespace Brimwald::script::locations::unique
