#pragma once
// The game's cursor: one cursor per cursor type, registered with the two
// cursor managers, and selected by type name or id. A native cursor is the
// platform's pointer picture; a custom cursor is a symbol of the cursors package
// that follows the pointer. Both kinds share one id space: native ids are the
// native manager's id plus NATIVE_CURSORS_ADDITION.
//
// On a touch device the custom manager keeps its drawn cursor invisible and the
// system pointer hidden, so the selection runs but shows nothing.
//
//   CursorController::initCursors();              // once the cursors package has loaded
//   CursorController::resetGameDefaultCursor();
//   CursorController::setCursorByType(CursorType::HAND_TOUCH);

#include <functional>
#include <string>

#include "platform/display/Geometry.h"

namespace puzzleAdventure::tools {

class CursorController {
public:
    static constexpr int NATIVE_CURSORS_ADDITION = 100;
    static constexpr const char* STANDART_CURSOR_SUFFIX = "_standart";
    static constexpr const char* CURSORS_LIBRARY_NAME = "cursors";
    /// Data store name of the hidden-cursor table.
    static constexpr const char* HIDDEN_CURSORS_DATA_NAME = "hiddenCursors";
    /// The current id before anything was selected; no cursor has it.
    static constexpr int NONE_SELECTED = -2;
    /// Entries of the hidden-cursor table read at most; the rest are ignored.
    static constexpr int MAX_HIDDEN_ENTRIES = 64;

    enum Kind { BY_ID = 0, NATIVE = 1, CUSTOM = 2 };

    /// Unregisters every cursor it registered and registers one per type anew, native or
    /// custom by `useNativeCursors` and the standard-cursor setting. A type whose picture
    /// is missing is logged and left unregistered.
    static void initCursors();
    /// Selects a registered cursor. The current id again does nothing, also while hidden.
    static void setCursor(int id, int kind = BY_ID);
    /// Selects the type's cursor; an empty or unregistered name changes nothing. A type the
    /// hidden-cursor table hides hides both managers' cursors instead.
    static void setCursorByType(const std::string& type);
    /// Applies the game default cursor, unless an item is carried or dragged.
    static void setGameDefaultCursor();
    /// The game default becomes the "default" cursor (the system arrow when it is missing), then applied.
    static void resetGameDefaultCursor();
    static void hideCursor();
    /// Shows again what hideCursor hid; false when nothing was hidden by it.
    static bool showHiddenCursor();
    static bool isCursorHidden();
    /// A pause shows what hideCursor hid for the time being; false when nothing was hidden.
    static bool suspendHiding();
    /// Hides again what suspendHiding showed, unless a showHiddenCursor meanwhile ended that
    /// hide (a drag let go over the pause screen); answers whether it hid.
    static bool resumeHiding();
    /// Whether the player sees a pointer: the system's (a native cursor or the arrow) or the drawn one.
    static bool isPointerShown();
    static int currentCursorID();

    /// The id registered for a type, or -1.
    static int cursorId(const std::string& type);
    static bool isNativeId(int id);

    /// Tells whether an item is carried on the cursor; until one is installed, none is.
    static void setItemCarriedQuery(std::function<bool()> query);
    static bool isItemCarried();
    /// A phone or tablet: items make no cursor holder there.
    static bool isTouchDevice();
    /// The pointer in stage coordinates, as the drawn cursor last heard it.
    static platform::Point pointerPosition();
    /// The type name of the cursor last selected, or empty.
    static std::string currentCursorType();
};

}  // namespace puzzleAdventure::tools
