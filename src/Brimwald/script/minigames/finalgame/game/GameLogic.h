#pragma once
// The three levels of the final game. A level builds over the room clip the field with its laser
// and lamps, its mirrors and a drag manager; it blocks the panel while a mirror is carried, draws
// the beam with a growing glow, and after every trace tests the lamp hits: levels 1 and 2 hand
// over to the next level 500 ms later, level 3 ends the game through the host.
//
// The last level's win closes the minigame inside the trace, that is inside a handler of this
// level's own drag manager: every handler here keeps the level alive until it returns and touches
// nothing after the host has been told.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Brimwald/script/minigames/finalgame/game/fieldobj/GameField.h"
#include "platform/core/Value.h"
#include "platform/events/ListenerHandle.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class Shape;
}  // namespace platform

namespace Brimwald::script::minigames::finalgame {

class DragHelper;
class FinalGameHost;
class Lamp;
class Laser;
class Mirror;

class GameLogicLevel : public sdk::core::BaseObject {
public:
    static constexpr const char* BLOCK_PANEL = "blockPanel";
    static constexpr const char* UNBLOCK_PANEL = "unblockPanel";
    static constexpr const char* WIN_GAME = "winGame";
    static constexpr const char* COVER_MASK = "coverMask";
    static constexpr const char* GRID = "grid";
    static constexpr const char* AREA = "d";
    static constexpr double LEVEL_CHANGE_DELAY = 500;
    static constexpr double GLOW_STEP = 0.02;
    static constexpr double CANVAS_X = 212, CANVAS_Y = -18;
    static constexpr const char* SOUND_LEVEL = "SND579";

    enum class Kind { Mirror, GlassLeft, HalfMirror, HalfMirrorRight, GlassBottom };
    struct MirrorRow {
        const char* key;
        Kind kind;
        const char* clip;
        Vector2D first;
        Vector2D start;
    };
    struct LampRow {
        const char* clip;
        Vector2D cell;
    };
    struct Table {
        int number;
        const char* container;
        std::vector<LampRow> lamps;
        unsigned hits;
        std::vector<MirrorRow> mirrors;
    };
    /// The level's table: 1, 2 or 3.
    static const Table& table(int level);
    /// The level's start arrangement: {key: {"x", "y"}} per mirror.
    static platform::Value startState(int level);

    GameLogicLevel(FinalGameHost& host, int number);
    ~GameLogicLevel() override;

    void init(std::shared_ptr<platform::DisplayObjectContainer> room);
    /// Puts each mirror on the cell of its key, traces once, snaps each to its drop area.
    void setGameState(const platform::Value& state);
    platform::Value gameState() const;
    void updateDragMgr();
    void destroy();
    /// While locked, presses on the mirrors are ignored (the minigame waits for its container).
    void setLocked(bool locked);

    int number() const { return table_.number; }
    bool changePending() const { return pending_ != nullptr; }
    const std::shared_ptr<Laser>& laser() const { return laser_; }
    const std::shared_ptr<DragHelper>& dragMgr() const { return dragMgr_; }
    const std::vector<std::shared_ptr<Mirror>>& mirrors() const { return mirrors_; }
    const std::vector<std::shared_ptr<Lamp>>& lamps() const { return lamps_; }
    const std::shared_ptr<platform::Shape>& canvas() const { return canvas_; }
    /// The glow's alpha of a level class, shared by its every visit.
    static double glowAlpha(int level);

private:
    void onPreUpdated();
    void isWinGame();
    void onPreStart();
    void onPostStop();
    void applyFilters();
    void changeLevel();

    FinalGameHost& host_;
    const Table& table_;
    std::shared_ptr<platform::DisplayObjectContainer> room_;
    std::shared_ptr<platform::Shape> canvas_;
    std::shared_ptr<GameField> field_;
    std::shared_ptr<Laser> laser_;
    std::shared_ptr<DragHelper> dragMgr_;
    std::vector<std::shared_ptr<platform::DisplayObject>> areas_;
    std::vector<std::shared_ptr<Mirror>> mirrors_;
    std::vector<std::shared_ptr<Lamp>> lamps_;
    std::vector<platform::ListenerHandle> listeners_;
    std::unique_ptr<platform::Lifetime> pending_;
    /// The glow's alpha last given to the canvas: a filter set anew makes the renderer filter the
    /// whole beam again, so the same one is not set twice.
    double filteredAlpha_ = -1;
    bool destroyed_ = false;
};

class GameLogicFirstLevel : public GameLogicLevel {
public:
    explicit GameLogicFirstLevel(FinalGameHost& host) : GameLogicLevel(host, 1) {}
};
class GameLogicSecondLevel : public GameLogicLevel {
public:
    explicit GameLogicSecondLevel(FinalGameHost& host) : GameLogicLevel(host, 2) {}
};
class GameLogicThirdLevel : public GameLogicLevel {
public:
    explicit GameLogicThirdLevel(FinalGameHost& host) : GameLogicLevel(host, 3) {}
};

}  // namespace Brimwald::script::minigames::finalgame
