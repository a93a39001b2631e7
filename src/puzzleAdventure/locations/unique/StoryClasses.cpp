/*
 * Fills the class registry with one factory per story room, so that a room can be made from its
 * class name. A single template does the work: each call in registerStoryClasses names a type, and
 * the template takes the key from that type and stores a lambda that builds it. No room is
 * constructed while registering; one comes into being when its stored factory is called.
 */
#include "puzzleAdventure/locations/unique/StoryClasses.h"

#include "puzzleAdventure/locations/unique/ActressesMind.h"
#include "puzzleAdventure/locations/unique/ActressesWard.h"
#include "puzzleAdventure/locations/unique/AgentsMind.h"
#include "puzzleAdventure/locations/unique/AgentsWard.h"
#include "puzzleAdventure/locations/unique/Backyard.h"
#include "puzzleAdventure/locations/unique/Balcony.h"
#include "puzzleAdventure/locations/unique/BoysMind.h"
#include "puzzleAdventure/locations/unique/BoysMind2.h"
#include "puzzleAdventure/locations/unique/BoysWard.h"
#include "puzzleAdventure/locations/unique/Bridge.h"
#include "puzzleAdventure/locations/unique/CablewayCar.h"
#include "puzzleAdventure/locations/unique/CablewayCarHO.h"
#include "puzzleAdventure/locations/unique/Cave.h"
#include "puzzleAdventure/locations/unique/DiningRoom.h"
#include "puzzleAdventure/locations/unique/Garden.h"
#include "puzzleAdventure/locations/unique/GardenCliff.h"
#include "puzzleAdventure/locations/unique/HOPorch.h"
#include "puzzleAdventure/locations/unique/Hallway.h"
#include "puzzleAdventure/locations/unique/Kitchen.h"
#include "puzzleAdventure/locations/unique/Laboratory.h"
#include "puzzleAdventure/locations/unique/LivingRoom.h"
#include "puzzleAdventure/locations/unique/Loft.h"
#include "puzzleAdventure/locations/unique/Meadow.h"
#include "puzzleAdventure/locations/unique/PharmacistsMind.h"
#include "puzzleAdventure/locations/unique/Pit.h"
#include "puzzleAdventure/locations/unique/Porch.h"
#include "puzzleAdventure/locations/unique/River.h"
#include "puzzleAdventure/locations/unique/RiverHO.h"
#include "puzzleAdventure/locations/unique/SecondFloor.h"
#include "puzzleAdventure/locations/unique/SwimmingPool.h"
#include "puzzleAdventure/locations/unique/TycoonsMind.h"
#include "puzzleAdventure/locations/unique/TycoonsMind2.h"
#include "puzzleAdventure/locations/unique/TycoonsWard.h"
#include "sdk/core/ClassRegistry.h"

namespace puzzleAdventure::locations::unique {

namespace {
// T must have a static CLASS_NAME and a constructor without arguments, or the call does not
// compile. The key is read from the class itself, so add<Porch>() files its factory under
// "puzzleAdventure.locations.unique.Porch".
template <class T>
void add() {
    // The lambda captures nothing and makes a new object at each call, so two calls give two
    // separate rooms.
    sdk::core::ClassRegistry::instance().add(T::CLASS_NAME, [] { return std::make_shared<T>(); });
}
}  // namespace

// A new room script needs its header included above and a line of its own here, or this function
// leaves its name unregistered.
void registerStoryClasses() {
    add<CablewayCar>();
    add<CablewayCarHO>();
    add<Porch>();
    add<HOPorch>();
    add<Hallway>();
    add<Kitchen>();
    add<DiningRoom>();
    add<LivingRoom>();
    add<AgentsWard>();
    add<AgentsMind>();
    add<Laboratory>();
    add<Loft>();
    add<Meadow>();
    add<PharmacistsMind>();
    add<BoysWard>();
    add<SecondFloor>();
    add<BoysMind>();
    add<BoysMind2>();
    add<Garden>();
    add<Backyard>();
    add<Pit>();
    add<SwimmingPool>();
    add<Bridge>();
    add<River>();
    add<RiverHO>();
    add<Cave>();
    add<TycoonsWard>();
    add<TycoonsMind>();
    add<TycoonsMind2>();
    add<ActressesWard>();
    add<Balcony>();
    add<GardenCliff>();
    add<ActressesMind>();
}

}  // namespace puzzleAdventure::locations::unique
