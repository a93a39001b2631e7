/*
 * Adds a factory to the class registry for each listed name it lacks, so that creating that name
 * yields an object of the row's substitute class.
 */
#include "puzzleAdventure/standIns/LocationStandIns.h"

#include "sdk/core/ClassRegistry.h"

namespace puzzleAdventure::standIns {

const std::vector<LocationStandIn>& locationStandIns() {
    static const std::vector<LocationStandIn> table = {
        {"Brimwald.script.minigames.plane.PlaneMG", "puzzleAdventure.standIns.SampleMinigame"},
    };
    return table;
}

void registerLocationStandIns() {
    auto& registry = sdk::core::ClassRegistry::instance();
    for (const LocationStandIn& row : locationStandIns()) {
        if (registry.has(row.className)) continue;  // built meanwhile
        // The factory keeps its own copy and looks the name up when an object is made, not while
        // registering.
        const std::string madeAs = row.madeAs;
        registry.add(row.className,
                     [madeAs] { return sdk::core::ClassRegistry::instance().create<sdk::core::BaseObject>(madeAs); });
    }
}

}  // namespace puzzleAdventure::standIns
