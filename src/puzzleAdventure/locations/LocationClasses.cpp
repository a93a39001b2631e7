#include "puzzleAdventure/locations/LocationClasses.h"

#include "puzzleAdventure/locations/AnimatedLocationLogic.h"
#include "puzzleAdventure/locations/DeveloperMenus.h"
#include "puzzleAdventure/locations/FragmentaryHiddenObject.h"
#include "puzzleAdventure/locations/FragmentsHiddenObject.h"
#include "puzzleAdventure/locations/HOOnlyPuzzles.h"
#include "puzzleAdventure/locations/HOWithAutoTaking.h"
#include "puzzleAdventure/locations/HiddenObjLocationLogic.h"
#include "puzzleAdventure/locations/HiddenObjLocationLogic2.h"
#include "puzzleAdventure/locations/HiddenObjLocationSecondLogic.h"
#include "puzzleAdventure/locations/HiddenObjLocationSecondView.h"
#include "puzzleAdventure/locations/HiddenObjLocationView.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/ShapesHiddenObject.h"
#include "puzzleAdventure/locations/TopSecretLocationLogic.h"
#include "puzzleAdventure/standIns/LocationStandIns.h"
#include "puzzleAdventure/tools/GameFlowMgr.h"
#include "sdk/core/ClassRegistry.h"

namespace puzzleAdventure::locations {

namespace {
// T needs a CLASS_NAME and a constructor without arguments, or the instantiation does not compile.
template <class T>
void add() {
    sdk::core::ClassRegistry::instance().add(T::CLASS_NAME, [] { return std::make_shared<T>(); });
}

template <class V>
void addView() {
    // A view is built from its scene clip, which is moved in, and a record carrying the layer
    // under "parentContent".
    tools::GameFlowMgr::registerViewClass(V::CLASS_NAME, [](auto sceneClip, auto layer) {
        return std::make_shared<V>(std::move(sceneClip), platform::record({{"parentContent", layer}}));
    });
}
}  // namespace

// A class left out of this list is not registered by this function, even if its header is included
// above.
void registerLocationClasses() {
    add<LocationBase>();
    add<HiddenObjLocationLogic>();
    add<ShapesHiddenObject>();
    add<FragmentsHiddenObject>();
    add<HOWithAutoTaking>();
    add<HOOnlyPuzzles>();
    add<FragmentaryHiddenObject>();
    add<HiddenObjLocationLogic2>();
    add<HiddenObjLocationSecondLogic>();
    add<TopSecretLocationLogic>();
    add<OutroLocationLogic>();
    add<AnimatedLocationLogic>();
    add<AnimatedLocationLogic2>();
    add<AnimatedCrossingLocationLogic>();
    add<AllMinigames>();
    add<AllPuzzleFrames>();
    add<AllVideos>();
    add<AllHiddenObjects>();
    addView<HiddenObjLocationView>();
    addView<HiddenObjLocationSecondView>();
    standIns::registerLocationStandIns();
}

}  // namespace puzzleAdventure::locations
