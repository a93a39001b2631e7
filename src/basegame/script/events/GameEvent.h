#pragma once
// Events of the running game on the bus.

#include "sdk/events/EventTrans.h"

namespace basegame::script::events {

class GameEvent : public sdk::events::EventTrans {
public:
    /// data: true pause, false resume.
    static constexpr const char* PAUSE = "game_pause";
    /// data: true when the journal or the strategy guide opens, false when the journal closes.
    static constexpr const char* BOOK_OPENED = "book_opened";
    /// The same event as BOOK_OPENED.
    static constexpr const char* STRATEGY_OPENED = "book_opened";
    static constexpr const char* BOOK_CLOSE = "book_close";
    static constexpr const char* PART_SETTLED = "part_settled";
    static constexpr const char* SHOW_HINT_DLG = "show_hint_dlg";
    /// data: the clicked picture.
    static constexpr const char* BOOK_PICTURE_CLICKED = "book_picture_clicked";
    /// data: the new difficulty mode (0 casual, 1 advanced, 3 hardcore).
    static constexpr const char* GAME_DIFFICULTY_CHANGED = "game_difficult_changed";
    static constexpr const char* SCREEN_CHANGED = "screen_changed";
    static constexpr const char* RESET_HO_ZOOM = "reset_ho_zoom";
    static constexpr const char* SIDELOADER_COMPLETED = "sideloader_completed";
    static constexpr const char* SIDELOADER_QUIT = "sideloader_quit";
    static constexpr const char* MENU_POPUP_CLOSED = "menu_popup_closed";

    using EventTrans::EventTrans;
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<GameEvent>(*this); }
};

}  // namespace basegame::script::events
