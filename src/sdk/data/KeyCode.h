/*
 * Names numeric key codes as compile-time unsigned constants; it holds no state and needs no
 * instance. The numbers identify keys, not typed characters, so they must be compared with key
 * codes and not with character codes.
 */
#pragma once
// Key codes that shortcuts are registered with: the common virtual key codes
// of desktop keyboards. The device back key arrives as ESCAPE.

namespace sdk::data {

struct KeyCode {
    // Letters equal their uppercase ASCII codes, 'A' being 65. Lowercase ASCII does not fit: 'a'
    // is 97, which here is NUMPAD_1.
    static constexpr unsigned A = 65, B = 66, C = 67, D = 68, E = 69, F = 70, G = 71, H = 72, I = 73, J = 74, K = 75,
                              L = 76, M = 77, N = 78, O = 79, P = 80, Q = 81, R = 82, S = 83, T = 84, U = 85, V = 86,
                              W = 87, X = 88, Y = 89, Z = 90;
    static constexpr unsigned NUMBER_0 = 48, NUMBER_1 = 49, NUMBER_2 = 50, NUMBER_3 = 51, NUMBER_4 = 52, NUMBER_5 = 53,
                              NUMBER_6 = 54, NUMBER_7 = 55, NUMBER_8 = 56, NUMBER_9 = 57;
    // Separate from the top-row digits: 1 is 49 there and 97 here, so code that accepts either key
    // must test both.
    static constexpr unsigned NUMPAD_0 = 96, NUMPAD_1 = 97, NUMPAD_2 = 98, NUMPAD_3 = 99, NUMPAD_4 = 100,
                              NUMPAD_5 = 101, NUMPAD_6 = 102, NUMPAD_7 = 103, NUMPAD_8 = 104, NUMPAD_9 = 105;
    static constexpr unsigned F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, F7 = 118, F8 = 119, F9 = 120,
                              F10 = 121, F11 = 122, F12 = 123, F13 = 124, F14 = 125, F15 = 126;
    static constexpr unsigned BACKSPACE = 8, TAB = 9, ENTER = 13, COMMAND = 15, SHIFT = 16, CONTROL = 17,
                              ALTERNATE = 18, CAPS_LOCK = 20, NUMPAD = 21, ESCAPE = 27, SPACE = 32, PAGE_UP = 33,
                              PAGE_DOWN = 34, END = 35, HOME = 36, LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40,
                              INSERT = 45, DELETE = 46;
    static constexpr unsigned NUMPAD_MULTIPLY = 106, NUMPAD_ADD = 107, NUMPAD_ENTER = 108, NUMPAD_SUBTRACT = 109,
                              NUMPAD_DECIMAL = 110, NUMPAD_DIVIDE = 111;
    // Unlike the letters and digits, these are not ASCII: ';' is 59 as a character but 186 as a
    // key.
    static constexpr unsigned SEMICOLON = 186, EQUAL = 187, COMMA = 188, MINUS = 189, PERIOD = 190, SLASH = 191,
                              BACKQUOTE = 192, LEFTBRACKET = 219, BACKSLASH = 220, RIGHTBRACKET = 221, QUOTE = 222;
};

}  // namespace sdk::data
