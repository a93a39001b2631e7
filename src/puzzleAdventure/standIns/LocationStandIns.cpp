#include "puzzleAdventure/standIns/LocationStandIns.h"

#include "puzzleAdventure/standIns/BombStandIn.h"
#include "sdk/core/ClassRegistry.h"

namespace puzzleAdventure::standIns {

const std::vector<LocationStandIn>& locationStandIns() {
    static const std::vector<LocationStandIn> table = {
        {"puzzleAdventure.locations.unique.TycoonsWard", "puzzleAdventure.locations.LocationBase"},
        {"puzzleAdventure.locations.unique.TycoonsMind", "puzzleAdventure.locations.LocationBase"},
        {"puzzleAdventure.locations.unique.TycoonsMind2", "puzzleAdventure.locations.LocationBase"},
        {"puzzleAdventure.locations.unique.ActressesWard", "puzzleAdventure.locations.LocationBase"},
        {"puzzleAdventure.locations.unique.Balcony", "puzzleAdventure.locations.LocationBase"},
        {"puzzleAdventure.locations.unique.GardenCliff", "puzzleAdventure.locations.LocationBase"},
        {"puzzleAdventure.locations.unique.ActressesMind", "puzzleAdventure.locations.LocationBase"},
        {"puzzleAdventure.locations.unique.Loft", "puzzleAdventure.locations.LocationBase"},
        {"puzzleAdventure.locations.unique.Meadow", "puzzleAdventure.locations.LocationBase"},
        {"puzzleAdventure.locations.unique.PharmacistsMind", "puzzleAdventure.locations.LocationBase"},
        {"puzzleAdventure.locations.unique.Backyard", "puzzleAdventure.locations.LocationBase"},
        {"puzzleAdventure.locations.unique.Pit", "puzzleAdventure.locations.LocationBase"},
        {"puzzleAdventure.locations.unique.SwimmingPool", "puzzleAdventure.locations.LocationBase"},
        {"puzzleAdventure.locations.unique.Cave", "puzzleAdventure.locations.LocationBase"},
        {"puzzleAdventure.locations.unique.River", "puzzleAdventure.locations.LocationBase"},
        {"puzzleAdventure.locations.unique.Bridge", "puzzleAdventure.locations.LocationBase"},
        {"puzzleAdventure.locations.unique.Garden", "puzzleAdventure.locations.LocationBase"},
        {"puzzleAdventure.locations.unique.BoysWard", "puzzleAdventure.locations.LocationBase"},
        {"puzzleAdventure.locations.unique.SecondFloor", "puzzleAdventure.locations.LocationBase"},
        {"puzzleAdventure.locations.unique.BoysMind", "puzzleAdventure.locations.LocationBase"},
        {"puzzleAdventure.locations.unique.BoysMind2", "puzzleAdventure.locations.LocationBase"},
        {"Brimwald.script.locations.unique.HillBW", "puzzleAdventure.locations.LocationBase"},
        {"Brimwald.script.locations.unique.VillageBW", "puzzleAdventure.locations.LocationBase"},
        {"Brimwald.script.locations.unique.LakeBW", "puzzleAdventure.locations.LocationBase"},
        {"Brimwald.script.locations.unique.IslandBW", "puzzleAdventure.locations.LocationBase"},
        {"Brimwald.script.locations.unique.LadderBW", "puzzleAdventure.locations.LocationBase"},
        {"Brimwald.script.locations.unique.SecretBW", "puzzleAdventure.locations.LocationBase"},
        {"puzzleAdventure.locations.unique.RiverHO", "puzzleAdventure.locations.HiddenObjLocationLogic2"},
        {"puzzleAdventure.puzzleframes.unique.TableTopPF", "puzzleAdventure.standIns.SampleMinigame"},
        {"puzzleAdventure.puzzleframes.unique.TableSidePF", "puzzleAdventure.standIns.SampleMinigame"},
        {"puzzleAdventure.puzzleframes.unique.Pier", "puzzleAdventure.standIns.SampleMinigame"},
        {"puzzleAdventure.puzzleframes.unique.Lift", "puzzleAdventure.standIns.SampleMinigame"},
        {"puzzleAdventure.puzzleframes.unique.WindwaneMachine", "puzzleAdventure.standIns.SampleMinigame"},
        {"puzzleAdventure.puzzleframes.unique.Picnick", "puzzleAdventure.standIns.SampleMinigame"},
        {"puzzleAdventure.puzzleframes.unique.HousePF", "puzzleAdventure.standIns.SampleMinigame"},
        {"puzzleAdventure.puzzleframes.unique.LeversPF", "puzzleAdventure.standIns.SampleMinigame"},
        {"puzzleAdventure.puzzleframes.unique.Bench", "puzzleAdventure.standIns.SampleMinigame"},
        {"puzzleAdventure.puzzleframes.unique.OpenedWindow", "puzzleAdventure.standIns.SampleMinigame"},
        {"Brimwald.script.puzzleframes.BasementPF", "puzzleAdventure.standIns.SampleMinigame"},
        {"Brimwald.script.puzzleframes.StupidToolsPF", "puzzleAdventure.standIns.SampleMinigame"},
        {"Brimwald.script.puzzleframes.WardrobePF", "puzzleAdventure.standIns.SampleMinigame"},
        {"puzzleAdventure.minigames.doorLock.DoorLockMG", "puzzleAdventure.standIns.SampleMinigame"},
        {"puzzleAdventure.minigames.bomb.BombMG", "puzzleAdventure.standIns.BombStandIn"},
        {"puzzleAdventure.minigames.birdFeeding.BirdFeedingMG", "puzzleAdventure.standIns.SampleMinigame"},
        {"puzzleAdventure.minigames.frames.FramesMG", "puzzleAdventure.standIns.SampleMinigame"},
        {"puzzleAdventure.minigames.codePage.CodePageMG", "puzzleAdventure.standIns.SampleMinigame"},
        {"puzzleAdventure.minigames.numbers.NumbersMG", "puzzleAdventure.standIns.SampleMinigame"},
        {"puzzleAdventure.minigames.frogs.FrogsMG", "puzzleAdventure.standIns.SampleMinigame"},
        {"puzzleAdventure.minigames.typewriter.TypewriterMG", "puzzleAdventure.standIns.SampleMinigame"},
        {"puzzleAdventure.minigames.tycoonBrain.TycoonBrainMG", "puzzleAdventure.standIns.SampleMinigame"},
        {"puzzleAdventure.minigames.actressBrain.ActressBrainMG", "puzzleAdventure.standIns.SampleMinigame"},
        {"puzzleAdventure.minigames.pharmaBrain.PharmaBrainMG", "puzzleAdventure.standIns.SampleMinigame"},
        {"puzzleAdventure.minigames.bulbs.BulbsMG", "puzzleAdventure.standIns.SampleMinigame"},
        {"puzzleAdventure.minigames.windvane.WindvaneMG", "puzzleAdventure.standIns.SampleMinigame"},
        {"puzzleAdventure.minigames.clock.ClockMG", "puzzleAdventure.standIns.SampleMinigame"},
        {"Brimwald.script.minigames.plane.PlaneMG", "puzzleAdventure.standIns.SampleMinigame"},
        {"Brimwald.script.minigames.cards.CardsMG", "puzzleAdventure.standIns.SampleMinigame"},
        {"Brimwald.script.minigames.finalGame.FinalGameMG", "puzzleAdventure.standIns.SampleMinigame"},
    };
    return table;
}

void registerLocationStandIns() {
    auto& registry = sdk::core::ClassRegistry::instance();
    registry.add(BombStandIn::CLASS_NAME, [] { return std::make_shared<BombStandIn>(); });
    for (const LocationStandIn& row : locationStandIns()) {
        if (registry.has(row.className)) continue;  // built meanwhile
        const std::string madeAs = row.madeAs;
        registry.add(row.className,
                     [madeAs] { return sdk::core::ClassRegistry::instance().create<sdk::core::BaseObject>(madeAs); });
    }
}

}  // namespace puzzleAdventure::standIns
