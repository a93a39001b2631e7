/*
 * Collects compile-time numbers and names that need no instance and hold no state.
 */
#pragma once
// Numbers and names several parts of the game share.

namespace puzzleAdventure::tools {

struct Constants {
    static constexpr int WINDOW_WIDTH = 1280;
    static constexpr int WINDOW_HEIGHT = 800;
    /// Stage rate while the game phase loads, so the work queue runs through quickly.
    static constexpr int LOADING_FPS = 200;
    // A frame lasts 40 ms at this rate, against 5 ms at the loading rate.
    static constexpr int GAME_FPS = 25;
    static constexpr int HO_COUNT = 16;
    static constexpr int INVENTORY_ITEMS_COUNT = 168;
    static constexpr int BACK_DEFAULT_X = 150;
    static constexpr int BACK_DEFAULT_Y = 654;
    // Half the window width, so it must follow a change of WINDOW_WIDTH.
    static constexpr int BACK_HINT_X = 640;
    static constexpr int BACK_HINT_Y = 625;
    // Auxx.cpp spells out "bw_settings" itself, so a change here must be made there too.
    static constexpr const char* EXTRA_SAVE_PREFIX = "bw_";
    static constexpr int MOUSE_X = 8;
    static constexpr int MOUSE_Y = 730;
    static constexpr const char* ITEMS = "items";
    static constexpr const char* BACK = "back";
    // Differs from BACK only in case, so the two names are not interchangeable in an exact
    // comparison.
    static constexpr const char* BACK_HO = "BACK";
    static constexpr int FRAME1 = 1, FRAME2 = 2, FRAME3 = 3, FRAME4 = 4, FRAME5 = 5;
    static constexpr const char* INITIAL = "initial";
    static constexpr const char* ACT_1 = "act_1";
    static constexpr const char* ACT_2 = "act_2";
    static constexpr const char* ACT_3 = "act_3";
    static constexpr const char* ACT_4 = "act_4";
    static constexpr const char* ACT_5 = "act_5";
    static constexpr const char* ACT_6 = "act_6";
    static constexpr const char* ACT_7 = "act_7";
    static constexpr const char* ACT_8 = "act_8";
    static constexpr const char* FINAL = "final";
};

}  // namespace puzzleAdventure::tools
