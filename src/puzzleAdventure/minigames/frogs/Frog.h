#pragma once
// One frog figure over its clip: the cell it stands on, its placing without a glide (creation,
// restoring, replay, skip) and its one-cell step with a glide. The grid of busy cells is the
// minigame's; a frog frees and takes cells in it as it goes.

#include <memory>

#include "puzzleAdventure/minigames/frogs/FrogsLayout.h"

namespace platform {
class MovieClip;
}

namespace puzzleAdventure::minigames::frogs {

class FrogsMG;

class Frog {
public:
    static constexpr int TYPE_RED = 1;
    static constexpr int TYPE_YELLOW = 2;
    static constexpr int TYPE_GREEN = 3;
    static constexpr int TYPE_BLUE = 4;
    static constexpr double GLIDE_TIME = 600;

    /// Places itself on (column, row) at once.
    Frog(std::shared_ptr<platform::MovieClip> clip, int type, int column, int row, FrogsMG& game);

    /// Places the frog on the cell without a glide: its previous cell is freed unless another
    /// frog stands on it now.
    void init(int column, int row);
    /// One step of (dx, dy) with a glide when the cell lies on the board and is free; else nothing.
    /// True when it stepped.
    bool move(int dx, int dy);
    /// Stops a running glide where it stands.
    void clean();

    int cellX = -1;
    int cellY = -1;
    int type() const { return type_; }
    const std::shared_ptr<platform::MovieClip>& body() const { return body_; }
    Cell cell() const { return {cellX, cellY}; }

private:
    void moveBody();

    std::shared_ptr<platform::MovieClip> body_;
    int type_;
    FrogsMG& game_;
};

}  // namespace puzzleAdventure::minigames::frogs
