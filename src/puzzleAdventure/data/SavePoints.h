#pragma once
// Where the writes of play begin: a room change (a push of the room registry) or a save of the
// profile made in a room, outside a room change. What follows one, up to the next, should be one
// transaction; a scenario check counts them. Nothing listens in a game.

#include <functional>
#include <string>

#include "sdk/managers/SaveMgr.h"

namespace puzzleAdventure::data {

struct SavePoints {
    /// Told "room ID" at a push, "close ID", "save in ID" or "solved ID" at a save of its own,
    /// "" when the game ends (what follows is no play).
    static inline std::function<void(const std::string& what)> listener;

    static void mark(const std::string& what) {
        if (listener) listener(what);
    }
    /// A save of its own, unless it is part of a room change (or another save) under way.
    static void markOwnSave(const std::string& what) {
        if (!sdk::managers::SaveMgr::GetInstance().grouped()) mark(what);
    }
};

}  // namespace puzzleAdventure::data
