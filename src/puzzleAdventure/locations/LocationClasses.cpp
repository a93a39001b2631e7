#include "puzzleAdventure/locations/LocationClasses.h"

#include "puzzleAdventure/locations/AnimatedLocationLogic.h"
#include "puzzleAdventure/locations/DeveloperMenus.h"
#include "puzzleAdventure/locations/HiddenObjLocationLogic.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/TopSecretLocationLogic.h"
#include "sdk/core/ClassRegistry.h"

namespace puzzleAdventure::locations {

namespace {
template <class T>
void add() {
    sdk::core::ClassRegistry::instance().add(T::CLASS_NAME, [] { return std::make_shared<T>(); });
}
}  // namespace

void registerLocationClasses() {
    add<LocationBase>();
    add<HiddenObjLocationLogic>();
    add<TopSecretLocationLogic>();
    add<OutroLocationLogic>();
    add<AnimatedLocationLogic>();
    add<AnimatedLocationLogic2>();
    add<AnimatedCrossingLocationLogic>();
    add<AllMinigames>();
    add<AllPuzzleFrames>();
    add<AllVideos>();
    add<AllHiddenObjects>();
}

}  // namespace puzzleAdventure::locations
