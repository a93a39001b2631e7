/*
 * Closes the open view when tapped, and takes the standard back hint point and type where the base
 * class has read none.
 */
#include "puzzleAdventure/items/CloseLocationButton.h"

#include "puzzleAdventure/items/CustomCursor4Item.h"
#include "puzzleAdventure/items/ItemWorld.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::items {

void CloseLocationButton::parseParams(pugi::xml_node xml) {
    InteractiveItem::parseParams(xml);
    // Hinted where items named "back" are.
    if (!hintEffectPoint)
        hintEffectPoint = platform::Point{tools::Constants::BACK_HINT_X, tools::Constants::BACK_HINT_Y};
    if (!navHintType) navHintType = std::string(tools::Constants::BACK);
}

void CloseLocationButton::onMouseAction() {
    if (customCursor) customCursor->setGameDefaultCursor();
    // Without an open location the tap only resets the cursor.
    if (location && location->isOpen()) location->closeView();
}

}  // namespace puzzleAdventure::items
