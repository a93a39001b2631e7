#include "puzzleAdventure/minigames/MinigameClasses.h"

#include "puzzleAdventure/minigames/ActivatingMinigame.h"
#include "puzzleAdventure/minigames/MinigameBase.h"
#include "sdk/core/ClassRegistry.h"

namespace puzzleAdventure::minigames {

void registerMinigameClasses() {
    auto& registry = sdk::core::ClassRegistry::instance();
    registry.add(MinigameBase::CLASS_NAME, [] { return std::make_shared<MinigameBase>(); });
    registry.add(ActivatingMinigame::CLASS_NAME, [] { return std::make_shared<ActivatingMinigame>(); });
}

}  // namespace puzzleAdventure::minigames
