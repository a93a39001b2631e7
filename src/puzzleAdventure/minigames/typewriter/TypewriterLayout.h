#pragma once
// The typewriter's tables: what each of the 23 keys does, the text the paper must show and the
// carriage's frames. scripts/make_sample_art.py reads this file to draw the keys, the paper and
// the carriage, so the picture and the rules cannot drift apart.

#include <array>
#include <string_view>

namespace puzzleAdventure::minigames::typewriter {

inline constexpr int NUMBER_BUTTONS = 23;
inline constexpr int NUMBER_TEXT = 12;
inline constexpr int NUMBER_CURSOR = 12;
inline constexpr int FRAME_IN_LETTER = 4;
/// Carriage frames: before slot 1; slot 1; start and end of the reset's return.
inline constexpr std::array<int, 4> VALVE_KEY_FRAMES = {24, 26, 75, 87};
/// After the return the carriage stands here and travels back to slot 1.
inline constexpr int VALVE_RESET_FRAME = 12;
inline constexpr int LIMIT_BACK_TEXT = 6;
/// The wipe clears the paper once its animation is past this frame.
inline constexpr int FRAME_DESTROY_TEXT = 9;
inline constexpr int TEXT_EFFECT_FRAMES = 28;
/// One step of a key's three, in ms.
inline constexpr double STEP_TIME = 300;
/// Positions beyond the paper's ends, which the carriage holds for one tick only.
inline constexpr int PAST_RIGHT = 13;
inline constexpr int PAST_LEFT = 14;

// clang-format off
/// Per key, the index from which the key's form and colour follow.
inline constexpr std::array<int, NUMBER_BUTTONS> BUTTON_POSITION = {
    5, 9, 1, 3, 6, 12, 7, 13, 6, 7, 5, 3, 1, 10, 8, 14, 3, 5, 1, 7, 11, 6, 2};

/// The label every slot must show, slots 1 to 12.
inline constexpr std::array<std::string_view, NUMBER_TEXT> WIN_TEXT = {
    "R(big)", "u", "p", "e", "r", "t", "space", "B(big)", "r", "a", "d", "s"};

/// Every label a slot or an imprint can show.
inline constexpr std::array<std::string_view, 12> LETTER_LABELS = {
    "space", "R(big)", "B(big)", "a", "b", "d", "e", "p", "r", "s", "t", "u"};

/// A key's number action: 'R' move right, 'L' move left, 'S' strike `letter` with the type bars'
/// state `stroke`.
struct NumberAction {
    char kind;
    std::string_view letter;
    std::string_view stroke;
};

inline constexpr std::array<NumberAction, NUMBER_BUTTONS> NUMBER_ACTIONS = {{
    {'R', "", ""},               // key 1
    {'S', "t", "act_6"},         // key 2
    {'S', "t", "act_7"},         // key 3
    {'S', "u", "act_8"},         // key 4
    {'S', "p", "act_9"},         // key 5, then one more advance
    {'S', "r", "act_10"},        // key 6
    {'S', "B(big)", "act_11"},   // key 7
    {'R', "", ""},               // key 8
    {'R', "", ""},               // key 9
    {'S', "b", "act_12"},        // key 10
    {'S', "s", "act_13"},        // key 11
    {'S', "d", "act_14"},        // key 12
    {'S', "s", "act_15"},        // key 13
    {'S', "r", "act_16"},        // key 14
    {'S', "a", "act_17"},        // key 15
    {'R', "", ""},               // key 16
    {'S', "a", "act_17"},        // key 17
    {'S', "d", "act_14"},        // key 18
    {'S', "r", "act_16"},        // key 19
    {'S', "R(big)", "act_1"},    // key 20
    {'S', "t", "act_7"},         // key 21
    {'L', "", ""},               // key 22
    {'L', "", ""},               // key 23
}};

/// The type bars' state of a letter struck by a key's form.
struct FormStroke {
    std::string_view letter;
    std::string_view stroke;
};
inline constexpr std::array<FormStroke, 5> FORM_STROKES = {{
    {"R(big)", "act_1"}, {"a", "act_2"}, {"B(big)", "act_3"}, {"e", "act_4"}, {"r", "act_5"}}};

/// The keys the filling stage puts in, in the order of "buttonContainer1" to "buttonContainer5"
/// (indexes into the keys: keys 20, 10, 14, 4 and 18).
inline constexpr std::array<int, 5> BUTTON_CONTAINERS = {19, 9, 13, 3, 17};
// clang-format on

/// The key whose number action asks for one more advance.
inline constexpr int ADVANCING_KEY = 5;

/// The carriage's frame for a position: 1 to 13 along the paper, 14 before slot 1.
constexpr int valveFrame(int position) {
    return position == PAST_LEFT ? VALVE_KEY_FRAMES[0] : FRAME_IN_LETTER * position + VALVE_KEY_FRAMES[0] - 2;
}

}  // namespace puzzleAdventure::minigames::typewriter
