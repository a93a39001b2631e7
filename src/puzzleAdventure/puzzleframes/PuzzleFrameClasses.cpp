/*
 * Fills the class registry with a factory for each close-up class listed here, so that a close-up
 * can be created from its class name as a string. registerPuzzleFrameClasses has to run before
 * such a name is looked up. A new close-up class needs its header included above and its own line
 * in the list.
 */
#include "puzzleAdventure/puzzleframes/PuzzleFrameClasses.h"

#include "puzzleAdventure/puzzleframes/PuzzleFrameBase.h"
#include "puzzleAdventure/puzzleframes/unique/Bag.h"
#include "puzzleAdventure/puzzleframes/unique/Bench.h"
#include "puzzleAdventure/puzzleframes/unique/BigBook.h"
#include "puzzleAdventure/puzzleframes/unique/Closet.h"
#include "puzzleAdventure/puzzleframes/unique/DishesPF.h"
#include "puzzleAdventure/puzzleframes/unique/Door.h"
#include "puzzleAdventure/puzzleframes/unique/HintRuleCloseUps.h"
#include "puzzleAdventure/puzzleframes/unique/HousePF.h"
#include "puzzleAdventure/puzzleframes/unique/KeysStash.h"
#include "puzzleAdventure/puzzleframes/unique/LeversPF.h"
#include "puzzleAdventure/puzzleframes/unique/Lift.h"
#include "puzzleAdventure/puzzleframes/unique/MainTable.h"
#include "puzzleAdventure/puzzleframes/unique/MedicineCloset.h"
#include "puzzleAdventure/puzzleframes/unique/OpenedWindow.h"
#include "puzzleAdventure/puzzleframes/unique/Picnick.h"
#include "puzzleAdventure/puzzleframes/unique/Pier.h"
#include "puzzleAdventure/puzzleframes/unique/Rouses.h"
#include "puzzleAdventure/puzzleframes/unique/Safe.h"
#include "puzzleAdventure/puzzleframes/unique/Shelf.h"
#include "puzzleAdventure/puzzleframes/unique/Shelves.h"
#include "puzzleAdventure/puzzleframes/unique/Table.h"
#include "puzzleAdventure/puzzleframes/unique/TableOffice.h"
#include "puzzleAdventure/puzzleframes/unique/TableSidePF.h"
#include "puzzleAdventure/puzzleframes/unique/TableTopPF.h"
#include "puzzleAdventure/puzzleframes/unique/Telescope.h"
#include "puzzleAdventure/puzzleframes/unique/TreePF.h"
#include "puzzleAdventure/puzzleframes/unique/VinesPF.h"
#include "puzzleAdventure/puzzleframes/unique/WindwaneMachine.h"
#include "sdk/core/ClassRegistry.h"

namespace puzzleAdventure::puzzleframes {

namespace {
// Files a factory under the class's own CLASS_NAME; each call of it makes a new object, so no
// state is shared between two openings. The type needs a public default constructor. It must also
// declare its own CLASS_NAME: a subclass without one inherits the name of its base and would be
// filed under that. For example, add<unique::Bag>() uses
// "puzzleAdventure.puzzleframes.unique.Bag".
template <class CloseUp>
void add() {
    sdk::core::ClassRegistry::instance().add(CloseUp::CLASS_NAME, [] { return std::make_shared<CloseUp>(); });
}
}  // namespace

void registerPuzzleFrameClasses() {
    // Close-ups without logic of their own name the base itself.
    add<PuzzleFrameBase>();
    // This group is registered by a function of its own, so its classes are added there and not in
    // the list below.
    unique::registerHintRuleCloseUps();
    add<unique::Safe>();
    add<unique::TableOffice>();
    add<unique::KeysStash>();
    add<unique::MainTable>();
    add<unique::Closet>();
    add<unique::Table>();
    add<unique::Rouses>();
    add<unique::Telescope>();
    add<unique::DishesPF>();
    add<unique::Door>();
    add<unique::Picnick>();
    add<unique::HousePF>();
    add<unique::LeversPF>();
    add<unique::Bench>();
    add<unique::OpenedWindow>();
    add<unique::TableTopPF>();
    add<unique::TableSidePF>();
    add<unique::Pier>();
    add<unique::Lift>();
    add<unique::WindwaneMachine>();
    add<unique::Shelf>();
    add<unique::VinesPF>();
    add<unique::Shelves>();
    add<unique::MedicineCloset>();
    add<unique::TreePF>();
    add<unique::Bag>();
    add<unique::BigBook>();
}

}  // namespace puzzleAdventure::puzzleframes
