#pragma once
// The names of the game's cursor types. A type name is also the symbol of its
// cursor picture in the cursors package.

#include <array>

namespace puzzleAdventure::tools {

struct CursorType {
    static constexpr const char* DEFAULT = "default";
    static constexpr const char* UP = "up";
    static constexpr const char* DOWN = "down";
    static constexpr const char* LEFT = "left";
    static constexpr const char* RIGHT = "right";
    static constexpr const char* LEFT_UP = "leftUp";
    static constexpr const char* RIGHT_UP = "rightUp";
    static constexpr const char* LEFT_DOWN = "leftDown";
    static constexpr const char* RIGHT_DOWN = "rightDown";
    static constexpr const char* FOUND_ITEM = "foundItem";
    static constexpr const char* FOUND_GAME = "foundGame";
    static constexpr const char* HAND_TOUCH = "handTouch";
    static constexpr const char* CHARACTER = "character";
    static constexpr const char* POWER = "power1";

    /// Every type after "default", in registration order.
    static constexpr std::array<const char*, 13> TYPES_LIST_WO_DEFAULT = {
        UP,         DOWN,       LEFT,       RIGHT,      LEFT_UP,   RIGHT_UP, LEFT_DOWN,
        RIGHT_DOWN, FOUND_ITEM, FOUND_GAME, HAND_TOUCH, CHARACTER, POWER};
};

}  // namespace puzzleAdventure::tools
