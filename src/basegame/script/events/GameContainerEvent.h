/*
 * Names the requests by which screens ask the game window to open, resume or close something,
 * without holding a pointer to it. A sender dispatches an event of this class on the bus under one
 * of these strings, and a listener registers under the same string. ScreenFlowStandIn, for one,
 * registers for the change-user and game-start requests.
 */
#pragma once
// Screen-flow requests that the top-level game window carries out.

#include "sdk/events/EventTrans.h"

namespace basegame::script::events {

class GameContainerEvent : public sdk::events::EventTrans {
public:
    /// data: the dialog that asks.
    static constexpr const char* SHOW_OPTIONS = "show_options";
    static constexpr const char* SHOW_HELP = "show_help";
    static constexpr const char* SHOW_HIGH_SCORES = "show_high_scores";
    static constexpr const char* SHOW_CHANGE_USER = "show_change_user";
    static constexpr const char* SHOW_SELECT_MODE = "show_select_mode";
    static constexpr const char* SHOW_EXTRAS = "show_extras";
    static constexpr const char* SHOW_CREDITS = "show_credits";
    static constexpr const char* SHOW_TITRES = "show_titres";
    static constexpr const char* SHOW_STRATEGY_GUIDE = "show_strategy_guide";
    static constexpr const char* SHOW_SKETCHES = "show_sketches";
    static constexpr const char* SHOW_MAP = "show_map";
    static constexpr const char* SHOW_WALLPAPERS = "show_wallpapers";
    static constexpr const char* SHOW_MINIGAMES = "show_minigames";
    static constexpr const char* SHOW_ACHIEVEMENTS = "show_achievements";
    static constexpr const char* SHOW_CONCEPTS = "show_concepts";
    static constexpr const char* SHOW_COLLECTABLE = "show_collectable";
    static constexpr const char* RESUME_PAUSE = "resume_pause";
    // The words of the constant and of its string stand in a different order here and in the
    // finish and extra-game names, so use the constant and don't retype the text.
    static constexpr const char* GAME_START = "start_game";
    static constexpr const char* GAME_FINISH = "finish_game";
    static constexpr const char* CLOSE_GAME = "close_game";
    static constexpr const char* GAME_FINISH_COMPLETE = "finish_game_complete";
    static constexpr const char* EXTRA_GAME_START = "extra_start_game";

    using EventTrans::EventTrans;
    // Copies as the derived type, so that a clone can still be cast to GameContainerEvent.
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<GameContainerEvent>(*this); }
};

}  // namespace basegame::script::events
