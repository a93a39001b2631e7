#pragma once
// The cursor an object asks for while the pointer is over it: a cursor type
// name, and the location cursor name that location buttons build on. Items,
// screens and buttons each keep one.

#include <string>

#include <pugixml.hpp>

namespace puzzleAdventure::items {

class CustomCursor4Item {
public:
    /// With `resetDefault`, the game default cursor is reset and applied at once; items pass false.
    explicit CustomCursor4Item(bool resetDefault = true);

    /// Reads the item element's children `customCursorType` and `cursorLocation` (empty when absent).
    void parseParams(const pugi::xml_node& item);

    const std::string& getCustomCursorType() const { return customCursorType; }
    void setCustomCursorType(const std::string& type) { customCursorType = type; }
    const std::string& getCustomCursorLocation() const { return customCursorLocation; }

    /// Shows this object's cursor, unless an item is carried on the cursor.
    void listenerRollOver();
    void setGameDefaultCursor();
    void resetGameDefaultCursor();

private:
    // May be empty or a name no cursor is registered under: then the cursor stays as it is.
    std::string customCursorType;
    std::string customCursorLocation;
};

}  // namespace puzzleAdventure::items
