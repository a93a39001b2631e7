/*
 * Checks the translation between key names, numeric key codes and SDL keycodes, the parsing of
 * chords such as ctrl+A, and the character that a key code yields with or without shift. The
 * lookups and the character query answer 0 when they have no match, while the chord parser answers
 * an empty optional. Several SDL keys may share one code, so going from SDL to a code and back
 * need not return the same key.
 */
#include "platform/input/KeyCodes.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

using namespace platform;

// Each row is checked by name and by SDL key, in both directions, so it must use the exact
// spelling that name() returns and the one SDL key that toSdl() picks for a shared code.
TEST(KeyCodesTest, namesCodesAndSdlKeysAgree) {
    struct Case {
        const char* name;
        unsigned code;
        int sdl;
    } cases[] = {
        {"Backspace", 8, SDLK_BACKSPACE},
        {"Tab", 9, SDLK_TAB},
        {"Enter", 13, SDLK_RETURN},
        {"Shift", 16, SDLK_LSHIFT},
        {"Ctrl", 17, SDLK_LCTRL},
        {"Alt", 18, SDLK_LALT},
        {"Escape", 27, SDLK_ESCAPE},
        {"Space", 32, SDLK_SPACE},
        {"PageUp", 33, SDLK_PAGEUP},
        {"PageDown", 34, SDLK_PAGEDOWN},
        {"End", 35, SDLK_END},
        {"Home", 36, SDLK_HOME},
        {"Left", 37, SDLK_LEFT},
        {"Up", 38, SDLK_UP},
        {"Right", 39, SDLK_RIGHT},
        {"Down", 40, SDLK_DOWN},
        {"Delete", 46, SDLK_DELETE},
        {"0", 48, SDLK_0},
        {"9", 57, SDLK_9},
        {"A", 65, SDLK_a},
        {"Z", 90, SDLK_z},
        {"Numpad0", 96, SDLK_KP_0},
        {"Numpad9", 105, SDLK_KP_9},
        {"NumpadDivide", 111, SDLK_KP_DIVIDE},
        {"F1", 112, SDLK_F1},
        {"F12", 123, SDLK_F12},
        {"F15", 126, SDLK_F15},
        {"Semicolon", 186, SDLK_SEMICOLON},
        {"Slash", 191, SDLK_SLASH},
        {"Backquote", 192, SDLK_BACKQUOTE},
        {"LeftBracket", 219, SDLK_LEFTBRACKET},
        {"Quote", 222, SDLK_QUOTE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KeyCodes::fromName(c.name), c.code);
        EXPECT_EQ(KeyCodes::name(c.code), c.name);
        EXPECT_EQ(KeyCodes::fromSdl(c.sdl), c.code);
        EXPECT_EQ(KeyCodes::toSdl(c.code), c.sdl);
    }
}

// These SDL keys are folded into a code whose reverse lookup gives another key: right shift
// becomes 16, and 16 goes back to left shift.
TEST(KeyCodesTest, bothSidesOfModifiersKeypadEnterAndTheBackKeyShareCodes) {
    EXPECT_EQ(KeyCodes::fromSdl(SDLK_RSHIFT), 16u);
    EXPECT_EQ(KeyCodes::fromSdl(SDLK_RCTRL), 17u);
    EXPECT_EQ(KeyCodes::fromSdl(SDLK_RALT), 18u);
    EXPECT_EQ(KeyCodes::fromSdl(SDLK_KP_ENTER), 13u);
    EXPECT_EQ(KeyCodes::fromSdl(SDLK_AC_BACK), 27u);
    EXPECT_EQ(KeyCodes::fromSdl(SDLK_VOLUMEUP), 0u);
    // Names are matched without regard to case, and "esc" is accepted beside "Escape". Codes run
    // on within a group: F5 is 112 + 4 = 116, and Q is 65 + 16 = 81.
    EXPECT_EQ(KeyCodes::fromName("esc"), 27u);
    EXPECT_EQ(KeyCodes::fromName("f5"), 116u);
    EXPECT_EQ(KeyCodes::fromName("q"), 81u);
    // The function keys end at F15, code 126, so the next name is already unknown.
    EXPECT_EQ(KeyCodes::fromName("F16"), 0u);
    EXPECT_EQ(KeyCodes::fromName(""), 0u);
}

TEST(KeyCodesTest, chordsTable) {
    struct Case {
        const char* text;
        bool ok;
        // In refused rows the code and the flags are only fillers; the loop moves on before it
        // compares them.
        unsigned code;
        bool ctrl, shift, alt;
    } cases[] = {
        {"Escape", true, 27, false, false, false},
        {"ctrl+A", true, 65, true, false, false},
        {"shift+ctrl+f", true, 70, true, true, false},
        {"alt+Enter", true, 13, false, false, true},
        {"CTRL+SHIFT+ALT+F1", true, 112, true, true, true},
        {"ctrl+", false, 0, false, false, false},
        {"meta+A", false, 0, false, false, false},
        {"ctrl+Nothing", false, 0, false, false, false},
        {"+A", false, 0, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto chord = KeyCodes::parseChord(c.text);
        // Asserted, since the lines below read through the optional, which is undefined when it is
        // empty.
        ASSERT_EQ(chord.has_value(), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(chord->keyCode, c.code);
        EXPECT_EQ(chord->modifiers.ctrl, c.ctrl);
        EXPECT_EQ(chord->modifiers.shift, c.shift);
        EXPECT_EQ(chord->modifiers.alt, c.alt);
    }
}

// Shifted digits and signs follow the US layout: 49 gives '!' and 188 gives '<'. Enter and Escape
// yield their own control codes. F1 has code 112, which is also the character 'p', so a code must
// not be passed through as a character; it gives 0.
TEST(KeyCodesTest, characterCodes) {
    EXPECT_EQ(KeyCodes::charCode(65, false), unsigned('a'));
    EXPECT_EQ(KeyCodes::charCode(65, true), unsigned('A'));
    EXPECT_EQ(KeyCodes::charCode(49, false), unsigned('1'));
    EXPECT_EQ(KeyCodes::charCode(49, true), unsigned('!'));
    EXPECT_EQ(KeyCodes::charCode(13, false), 13u);
    EXPECT_EQ(KeyCodes::charCode(27, false), 27u);
    EXPECT_EQ(KeyCodes::charCode(188, true), unsigned('<'));
    EXPECT_EQ(KeyCodes::charCode(112, false), 0u);
    EXPECT_EQ(KeyCodes::charCode(16, true), 0u);
}
