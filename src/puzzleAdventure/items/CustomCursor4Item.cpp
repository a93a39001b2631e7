/*
 * Keeps an object's two cursor names and hands the type to the shared CursorController on
 * roll-over.
 */
#include "puzzleAdventure/items/CustomCursor4Item.h"

#include "puzzleAdventure/tools/CursorController.h"

namespace puzzleAdventure::items {

using tools::CursorController;

CustomCursor4Item::CustomCursor4Item(bool resetDefault) {
    if (resetDefault) resetGameDefaultCursor();
}

void CustomCursor4Item::parseParams(const pugi::xml_node& item) {
    // A missing child reads as an empty string, so parsing again also clears a name set earlier.
    customCursorType = item.child("customCursorType").text().as_string();
    customCursorLocation = item.child("cursorLocation").text().as_string();
}

void CustomCursor4Item::listenerRollOver() {
    if (CursorController::isItemCarried()) return;
    CursorController::setCursorByType(customCursorType);
}

void CustomCursor4Item::setGameDefaultCursor() { CursorController::setGameDefaultCursor(); }

void CustomCursor4Item::resetGameDefaultCursor() { CursorController::resetGameDefaultCursor(); }

}  // namespace puzzleAdventure::items
