/*
 * Fills the shared class registry with factories for the chapter's close-ups, story scripts and
 * minigames, each under the CLASS_NAME its own class declares. The one public function runs a
 * small template once per class, and the stored lambda builds an object when it is called, not at
 * registration.
 */
#include "Brimwald/script/BrimwaldClasses.h"

#include "Brimwald/script/locations/unique/HillBW.h"
#include "Brimwald/script/locations/unique/IslandBW.h"
#include "Brimwald/script/locations/unique/LadderBW.h"
#include "Brimwald/script/locations/unique/LakeBW.h"
#include "Brimwald/script/locations/unique/SecretBW.h"
#include "Brimwald/script/locations/unique/VillageBW.h"
#include "Brimwald/script/minigames/cards/CardsMG.h"
#include "Brimwald/script/minigames/faces/FacesMG.h"
#include "Brimwald/script/minigames/finalgame/FinalGameMG.h"
#include "Brimwald/script/minigames/gears/GearsMG.h"
#include "Brimwald/script/minigames/lamps/LampsMG.h"
#include "Brimwald/script/minigames/shedDoor/ShedDoorMG.h"
#include "Brimwald/script/puzzleframes/BasementPF.h"
#include "Brimwald/script/puzzleframes/BrokenBoatPF.h"
#include "Brimwald/script/puzzleframes/StashPF.h"
#include "Brimwald/script/puzzleframes/StupidToolsPF.h"
#include "Brimwald/script/puzzleframes/WagonPF.h"
#include "Brimwald/script/puzzleframes/WardrobePF.h"
#include "sdk/core/ClassRegistry.h"

namespace Brimwald::script {

namespace {
// T must offer a static CLASS_NAME and a constructor that takes no arguments, or the line that
// adds it does not compile.
template <class T>
[[maybe_unused]] void add() {
    // The lambda captures nothing, so it can outlive this call, and every call of it makes a
    // separate object.
    sdk::core::ClassRegistry::instance().add(T::CLASS_NAME, [] { return std::make_shared<T>(); });
}
}  // namespace

// A new class of the chapter needs both its include above and a line in one of these groups.
void registerBrimwaldClasses() {
    // The chapter's close-ups.
    add<puzzleframes::BasementPF>();
    add<puzzleframes::StupidToolsPF>();
    add<puzzleframes::WardrobePF>();
    add<puzzleframes::WagonPF>();
    add<puzzleframes::BrokenBoatPF>();
    add<puzzleframes::StashPF>();

    // The chapter's story scripts.
    add<locations::unique::HillBW>();
    add<locations::unique::VillageBW>();
    add<locations::unique::LakeBW>();
    add<locations::unique::IslandBW>();
    add<locations::unique::LadderBW>();
    add<locations::unique::SecretBW>();
    // The chapter's minigames.
    add<minigames::lamps::LampsMG>();
    add<minigames::finalgame::FinalGameMG>();
    add<minigames::gears::GearsMG>();
    add<minigames::shedDoor::ShedDoorMG>();
    add<minigames::faces::FacesMG>();
    add<minigames::cards::CardsMG>();
}

}  // namespace Brimwald::script
