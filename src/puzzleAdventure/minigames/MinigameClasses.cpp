/*
 * Ties the string each minigame class carries in its `CLASS_NAME` to a lambda that makes a fresh
 * object of that class, so a puzzle can be made from a name. The logic classes go to the shared
 * `ClassRegistry` with factories that take no arguments, while the book's view goes to
 * `GameFlowMgr`, whose factory is given a scene and a layer. No puzzle is built during
 * registration; that happens when a factory is called. The strings live in the classes' own
 * headers, so changing one there changes the name it is registered under, and data that uses the
 * old name must follow.
 */
#include "puzzleAdventure/minigames/MinigameClasses.h"

#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/minigames/ActivatingMinigame.h"
#include "puzzleAdventure/minigames/MinigameBase.h"
#include "puzzleAdventure/minigames/aquarium/AquariumMG.h"
#include "puzzleAdventure/minigames/birdFeeding/BirdFeedingMG.h"
#include "puzzleAdventure/minigames/bomb/BombMG.h"
#include "puzzleAdventure/minigames/book/BookLogic.h"
#include "puzzleAdventure/minigames/book/BookView.h"
#include "puzzleAdventure/minigames/bookShelf/BookShelfMG.h"
#include "puzzleAdventure/minigames/bulbs/BulbsMG.h"
#include "puzzleAdventure/minigames/clock/ClockMG.h"
#include "puzzleAdventure/minigames/codePage/CodePageMG.h"
#include "puzzleAdventure/minigames/doorLock/DoorLockMG.h"
#include "puzzleAdventure/minigames/fountain/FountainMG.h"
#include "puzzleAdventure/minigames/frames/FramesMG.h"
#include "puzzleAdventure/minigames/frogs/FrogsMG.h"
#include "puzzleAdventure/minigames/lock/LockMG.h"
#include "puzzleAdventure/minigames/numbers/NumbersMG.h"
#include "puzzleAdventure/minigames/treasureMap/TreasureMapMG.h"
#include "puzzleAdventure/minigames/tycoonBrain/BrainVariants.h"
#include "puzzleAdventure/minigames/typewriter/TypewriterMG.h"
#include "puzzleAdventure/minigames/windvane/WindvaneMG.h"
#include "sdk/core/ClassRegistry.h"

namespace puzzleAdventure::minigames {

// The factories capture nothing, so they can outlive this call. A new minigame needs its include
// above and an entry here; if the entry is forgotten the code still compiles, and the name is
// simply not registered by this function.
void registerMinigameClasses() {
    auto& registry = sdk::core::ClassRegistry::instance();
    // The base is registered as a class in its own right, which works because it has no pure
    // virtual method left.
    registry.add(MinigameBase::CLASS_NAME, [] { return std::make_shared<MinigameBase>(); });
    registry.add(ActivatingMinigame::CLASS_NAME, [] { return std::make_shared<ActivatingMinigame>(); });
    registry.add(birdFeeding::BirdFeedingMG::CLASS_NAME, [] { return std::make_shared<birdFeeding::BirdFeedingMG>(); });
    registry.add(bomb::BombMG::CLASS_NAME, [] { return std::make_shared<bomb::BombMG>(); });
    registry.add(numbers::NumbersMG::CLASS_NAME, [] { return std::make_shared<numbers::NumbersMG>(); });
    registry.add(clock::ClockMG::CLASS_NAME, [] { return std::make_shared<clock::ClockMG>(); });
    registry.add(treasureMap::TreasureMapMG::CLASS_NAME, [] { return std::make_shared<treasureMap::TreasureMapMG>(); });
    registry.add(doorLock::DoorLockMG::CLASS_NAME, [] { return std::make_shared<doorLock::DoorLockMG>(); });
    registry.add(typewriter::TypewriterMG::CLASS_NAME, [] { return std::make_shared<typewriter::TypewriterMG>(); });
    registry.add(bookShelf::BookShelfMG::CLASS_NAME, [] { return std::make_shared<bookShelf::BookShelfMG>(); });
    registry.add(frames::FramesMG::CLASS_NAME, [] { return std::make_shared<frames::FramesMG>(); });
    // The four brain puzzles are separate classes with separate names, so the name alone picks the
    // variant and no parameter is passed.
    registry.add(tycoonBrain::TycoonBrainMG::CLASS_NAME, [] { return std::make_shared<tycoonBrain::TycoonBrainMG>(); });
    registry.add(tycoonBrain::ActressBrainMG::CLASS_NAME,
                 [] { return std::make_shared<tycoonBrain::ActressBrainMG>(); });
    registry.add(tycoonBrain::BoyBrainMG::CLASS_NAME, [] { return std::make_shared<tycoonBrain::BoyBrainMG>(); });
    registry.add(tycoonBrain::PharmaBrainMG::CLASS_NAME, [] { return std::make_shared<tycoonBrain::PharmaBrainMG>(); });
    registry.add(windvane::WindvaneMG::CLASS_NAME, [] { return std::make_shared<windvane::WindvaneMG>(); });
    registry.add(frogs::FrogsMG::CLASS_NAME, [] { return std::make_shared<frogs::FrogsMG>(); });
    registry.add(lock::LockMG::CLASS_NAME, [] { return std::make_shared<lock::LockMG>(); });
    registry.add(aquarium::AquariumMG::CLASS_NAME, [] { return std::make_shared<aquarium::AquariumMG>(); });
    registry.add(bulbs::BulbsMG::CLASS_NAME, [] { return std::make_shared<bulbs::BulbsMG>(); });
    registry.add(codePage::CodePageMG::CLASS_NAME, [] { return std::make_shared<codePage::CodePageMG>(); });
    registry.add(fountain::FountainMG::CLASS_NAME, [] { return std::make_shared<fountain::FountainMG>(); });
    registry.add(book::BookLogic::CLASS_NAME, [] { return std::make_shared<book::BookLogic>(); });
    // The book needs two entries, its logic above and its view here. The layer does not go in as
    // an argument of its own but inside a record, under "parentContent".
    locations::GameFlowMgr::registerViewClass(book::BookView::CLASS_NAME, [](auto scene, auto layer) {
        return std::make_shared<book::BookView>(scene, platform::record({{"parentContent", layer}}));
    });
}

}  // namespace puzzleAdventure::minigames
