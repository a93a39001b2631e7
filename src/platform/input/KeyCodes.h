#pragma once
// The game's key codes (the common desktop virtual key codes: letters 65–90,
// digits 48–57, keypad 96–111, F-keys 112–126, punctuation 186–222, ...),
// their names for scripts and logs, and the SDL keys that produce them.
//
// Implemented: [x] names ↔ codes (case-insensitive, with aliases), [x] SDL keys → codes
//              (both Shift/Ctrl/Alt keys, keypad Enter as Enter, device back as Escape),
//              [x] "ctrl+shift+A" chords, [x] character codes for a US layout.
// Missing:     [ ] other keyboard layouts' character codes (text input covers typing).

#include <optional>
#include <string>
#include <string_view>

#include "platform/input/InputRouter.h"

namespace platform {

struct KeyChord {
    unsigned keyCode = 0;
    Modifiers modifiers;
};

class KeyCodes {
public:
    static constexpr unsigned BACKSPACE = 8, TAB = 9, ENTER = 13, SHIFT = 16, CONTROL = 17, ALTERNATE = 18, ESCAPE = 27,
                              SPACE = 32, END = 35, HOME = 36, LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40, DELETE = 46,
                              A = 65, F11 = 122;

    /// The code of a key name ("Escape", "F5", "a", "7", "PageUp"...); 0 when unknown.
    static unsigned fromName(std::string_view name);
    /// The canonical name of a code; "" when the code is not in the table.
    static std::string name(unsigned keyCode);
    /// The code an SDL keycode produces; 0 for keys the game does not know.
    static unsigned fromSdl(int sdlKey);
    /// The main SDL keycode of a code; 0 when none.
    static int toSdl(unsigned keyCode);
    /// "ctrl+shift+A": modifiers in any order, then one key name; none when malformed.
    static std::optional<KeyChord> parseChord(std::string_view text);
    /// The character a key types (US layout), 0 for keys that type none.
    static unsigned charCode(unsigned keyCode, bool shift);
};

}  // namespace platform
