/*
 * Keeps the way to the second scene in step with the first scene's final item, checking at opening
 * and after each basement win until closing drops the listener.
 */
#include "Brimwald/script/locations/unique/IslandBW.h"

#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/minigames/MinigameBase.h"

namespace Brimwald::script::locations::unique {

void IslandBW::initGraphics() {
    LocationBase::initGraphics();
    basement = steps_.room("pfBasement");
    if (basement)
        basementWon_ = basement->listen(puzzleAdventure::minigames::MinigameBase::MINIGAME_WIN, *this,
                                        [this](platform::Event&) { applyIslandRule(); });
    applyIslandRule();
}

void IslandBW::applyIslandRule() {
    auto scene = steps_.room(FIRST_SCENE);
    // A first scene that cannot be had counts as not found, which disables the way.
    const bool found = scene && scene->isItemFound(FIRST_SCENE_FINAL_ITEM);
    if (auto way = getItem(TO_SECOND_SCENE)) way->setEnabled(found);
}

void IslandBW::closeView() {
    basementWon_.reset();
    basement.reset();
    LocationBase::closeView();
}

}  // namespace Brimwald::script::locations::unique
