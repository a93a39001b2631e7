/*
 * Translates between the game's key codes, key names, SDL keys and characters. The name and SDL
 * lookups scan one shared table from the start and take the first match, so the order of its
 * entries decides the answer when several share a code. Zero means "no key" or "no character"
 * throughout. Chord parsing builds on the name lookup, while charCode works from the code alone
 * and does not use the table.
 */
#include "platform/input/KeyCodes.h"

#include <SDL_keycode.h>

#include <cctype>
#include <vector>

namespace platform {

namespace {
struct Entry {
    std::string name;
    unsigned code;
    int sdl;  // 0: no SDL key produces it
};

// The first entry of a code gives its canonical name; later ones are aliases
// (by name, by SDL key, or both).
const std::vector<Entry>& table() {
    // Built once, on first use; later calls return the same list.
    static const std::vector<Entry> t = [] {
        std::vector<Entry> e = {
            {"Backspace", 8, SDLK_BACKSPACE},
            {"Tab", 9, SDLK_TAB},
            {"Enter", 13, SDLK_RETURN},
            {"Return", 13, SDLK_KP_ENTER},
            {"Command", 15, 0},
            {"Shift", 16, SDLK_LSHIFT},
            {"Shift", 16, SDLK_RSHIFT},
            {"Ctrl", 17, SDLK_LCTRL},
            {"Control", 17, SDLK_RCTRL},
            {"Alt", 18, SDLK_LALT},
            {"Alt", 18, SDLK_RALT},
            {"CapsLock", 20, SDLK_CAPSLOCK},
            {"Numpad", 21, 0},
            {"Escape", 27, SDLK_ESCAPE},
            {"Esc", 27, SDLK_AC_BACK},
            {"Back", 27, 0},
            {"Space", 32, SDLK_SPACE},
            {"PageUp", 33, SDLK_PAGEUP},
            {"PageDown", 34, SDLK_PAGEDOWN},
            {"End", 35, SDLK_END},
            {"Home", 36, SDLK_HOME},
            {"Left", 37, SDLK_LEFT},
            {"Up", 38, SDLK_UP},
            {"Right", 39, SDLK_RIGHT},
            {"Down", 40, SDLK_DOWN},
            {"Insert", 45, SDLK_INSERT},
            {"Delete", 46, SDLK_DELETE},
            {"NumpadMultiply", 106, SDLK_KP_MULTIPLY},
            {"NumpadAdd", 107, SDLK_KP_PLUS},
            {"NumpadEnter", 108, 0},
            {"NumpadSubtract", 109, SDLK_KP_MINUS},
            {"NumpadDecimal", 110, SDLK_KP_PERIOD},
            {"NumpadDivide", 111, SDLK_KP_DIVIDE},
            {"Semicolon", 186, SDLK_SEMICOLON},
            {"Equal", 187, SDLK_EQUALS},
            {"Comma", 188, SDLK_COMMA},
            {"Minus", 189, SDLK_MINUS},
            {"Period", 190, SDLK_PERIOD},
            {"Slash", 191, SDLK_SLASH},
            {"Backquote", 192, SDLK_BACKQUOTE},
            {"LeftBracket", 219, SDLK_LEFTBRACKET},
            {"Backslash", 220, SDLK_BACKSLASH},
            {"RightBracket", 221, SDLK_RIGHTBRACKET},
            {"Quote", 222, SDLK_QUOTE},
        };
        // Relies on SDL numbering its letter keys in sequence, as it does its digits: i = 2 gives
        // "C", 67, SDLK_c.
        for (int i = 0; i < 26; ++i) e.push_back({std::string(1, char('A' + i)), unsigned(65 + i), SDLK_a + i});
        for (int i = 0; i < 10; ++i) e.push_back({std::string(1, char('0' + i)), unsigned(48 + i), SDLK_0 + i});
        // Listed one by one because SDL's keypad keys do not start at 0: SDLK_KP_0 comes after
        // SDLK_KP_9. The function keys below also have a gap, after F12.
        const int keypad[10] = {SDLK_KP_0, SDLK_KP_1, SDLK_KP_2, SDLK_KP_3, SDLK_KP_4,
                                SDLK_KP_5, SDLK_KP_6, SDLK_KP_7, SDLK_KP_8, SDLK_KP_9};
        for (int i = 0; i < 10; ++i) e.push_back({"Numpad" + std::to_string(i), unsigned(96 + i), keypad[i]});
        const int fkeys[15] = {SDLK_F1, SDLK_F2,  SDLK_F3,  SDLK_F4,  SDLK_F5,  SDLK_F6,  SDLK_F7, SDLK_F8,
                               SDLK_F9, SDLK_F10, SDLK_F11, SDLK_F12, SDLK_F13, SDLK_F14, SDLK_F15};
        for (int i = 0; i < 15; ++i) e.push_back({"F" + std::to_string(i + 1), unsigned(112 + i), fkeys[i]});
        return e;
    }();
    return t;
}

// Ignores case. The size check keeps b[i] in range, and the casts are needed because tolower is
// undefined for negative char values.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

unsigned KeyCodes::fromName(std::string_view name) {
    for (const auto& e : table())
        if (sameName(e.name, name)) return e.code;
    return 0;
}

// Code 13 gives "Enter", although fromName accepts "Return" as well. An unknown code gives an
// empty string.
std::string KeyCodes::name(unsigned keyCode) {
    for (const auto& e : table())
        if (e.code == keyCode) return e.name;
    return {};
}

unsigned KeyCodes::fromSdl(int sdlKey) {
    // Entries without an SDL key store 0, so without this check a key of 0 would match the first
    // of them and answer 15.
    if (sdlKey == 0) return 0;
    for (const auto& e : table())
        if (e.sdl == sdlKey) return e.code;
    return 0;
}

// Skips entries without an SDL key and answers the first real one: 16 gives the left shift key, 13
// gives SDLK_RETURN, and 108 gives 0.
int KeyCodes::toSdl(unsigned keyCode) {
    for (const auto& e : table())
        if (e.code == keyCode && e.sdl) return e.sdl;
    return 0;
}

// Strips modifiers from the left until no "+" remains, then looks up the rest as the key.
// "Ctrl+Shift+A" sets ctrl and shift and leaves "A", code 65. Spaces are not trimmed, so "Ctrl +
// A" is refused, and so is "Ctrl+", whose key is empty. A lone "Ctrl" parses as key 17 with no
// modifier set.
std::optional<KeyChord> KeyCodes::parseChord(std::string_view text) {
    KeyChord chord;
    // The key itself may be "+"-free only; modifiers come before it.
    while (true) {
        size_t plus = text.find('+');
        // A "+" in first place has no modifier before it; the text then goes to the name lookup,
        // which finds nothing.
        if (plus == std::string_view::npos || plus == 0) break;
        std::string_view mod = text.substr(0, plus);
        if (sameName(mod, "ctrl") || sameName(mod, "control")) chord.modifiers.ctrl = true;
        else if (sameName(mod, "shift")) chord.modifiers.shift = true;
        else if (sameName(mod, "alt")) chord.modifiers.alt = true;
        else return std::nullopt;
        text.remove_prefix(plus + 1);
    }
    chord.keyCode = fromName(text);
    if (!chord.keyCode) return std::nullopt;
    return chord;
}

unsigned KeyCodes::charCode(unsigned keyCode, bool shift) {
    // Letter codes equal the ASCII capitals, and adding 32 gives the small letter: 65 becomes 97,
    // "a".
    if (keyCode >= 65 && keyCode <= 90) return shift ? keyCode : keyCode + 32;
    // The string holds the shifted symbols of a US keyboard in digit order: code 50 with shift
    // reads index 2, "@".
    if (keyCode >= 48 && keyCode <= 57) return shift ? static_cast<unsigned char>(")!@#$%^&*("[keyCode - 48]) : keyCode;
    // Keypad digits ignore shift: 97 gives "1" either way.
    if (keyCode >= 96 && keyCode <= 105) return '0' + (keyCode - 96);
    switch (keyCode) {
        case BACKSPACE:
        case TAB:
        case ENTER:
        case ESCAPE:
        case SPACE: return keyCode;
        // The Delete key gives the ASCII delete character; its own code, 46, would read as a full
        // stop.
        case 46: return 127;
        case 106: return '*';
        case 107: return '+';
        case 108: return 13;
        case 109: return '-';
        case 110: return '.';
        case 111: return '/';
        case 186: return shift ? ':' : ';';
        case 187: return shift ? '+' : '=';
        case 188: return shift ? '<' : ',';
        case 189: return shift ? '_' : '-';
        case 190: return shift ? '>' : '.';
        case 191: return shift ? '?' : '/';
        case 192: return shift ? '~' : '`';
        case 219: return shift ? '{' : '[';
        case 220: return shift ? '|' : '\\';
        case 221: return shift ? '}' : ']';
        case 222: return shift ? '"' : '\'';
        // Keys that type nothing, such as arrows and function keys, end here.
        default: return 0;
    }
}

}  // namespace platform
