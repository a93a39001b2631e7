#include "puzzleAdventure/minigames/MinigameClasses.h"

#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/minigames/ActivatingMinigame.h"
#include "puzzleAdventure/minigames/MinigameBase.h"
#include "puzzleAdventure/minigames/bomb/BombMG.h"
#include "puzzleAdventure/minigames/book/BookLogic.h"
#include "puzzleAdventure/minigames/book/BookView.h"
#include "puzzleAdventure/minigames/bulbs/BulbsMG.h"
#include "puzzleAdventure/minigames/codePage/CodePageMG.h"
#include "puzzleAdventure/minigames/doorLock/DoorLockMG.h"
#include "puzzleAdventure/minigames/typewriter/TypewriterMG.h"
#include "sdk/core/ClassRegistry.h"

namespace puzzleAdventure::minigames {

void registerMinigameClasses() {
    auto& registry = sdk::core::ClassRegistry::instance();
    registry.add(MinigameBase::CLASS_NAME, [] { return std::make_shared<MinigameBase>(); });
    registry.add(ActivatingMinigame::CLASS_NAME, [] { return std::make_shared<ActivatingMinigame>(); });
    registry.add(bomb::BombMG::CLASS_NAME, [] { return std::make_shared<bomb::BombMG>(); });
    registry.add(doorLock::DoorLockMG::CLASS_NAME, [] { return std::make_shared<doorLock::DoorLockMG>(); });
    registry.add(typewriter::TypewriterMG::CLASS_NAME, [] { return std::make_shared<typewriter::TypewriterMG>(); });
    registry.add(bulbs::BulbsMG::CLASS_NAME, [] { return std::make_shared<bulbs::BulbsMG>(); });
    registry.add(codePage::CodePageMG::CLASS_NAME, [] { return std::make_shared<codePage::CodePageMG>(); });
    registry.add(book::BookLogic::CLASS_NAME, [] { return std::make_shared<book::BookLogic>(); });
    locations::GameFlowMgr::registerViewClass(book::BookView::CLASS_NAME, [](auto scene, auto layer) {
        return std::make_shared<book::BookView>(scene, platform::record({{"parentContent", layer}}));
    });
}

}  // namespace puzzleAdventure::minigames
