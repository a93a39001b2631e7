#pragma once
// The glass tiles of the swimming pool. Twenty-four numbered tiles hang in six swinging chains of
// four; two sets are brought from the inventory first and fade in. Then two tiles selected one
// after the other swap their numbers, each number arriving upside down with respect to the tile
// it left. Chain i holding i + 1, i + 7, i + 13 and i + 19 from the top, all upright, wins: the
// final animation gives the signs. In a replay from the extras a win only closes it.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/ActivatingMinigame.h"

namespace platform {
class DisplayObject;
class MovieClip;
}  // namespace platform

namespace puzzleAdventure::minigames::numbers {

class GlassTile;
class NumbersData;
class PhysicalWorld;
class TileAnimation;
class TileAnimationEvent;

/// A tile's place: its chain (0 at the left) and its position from the top.
struct TilePlace {
    int chain, position;
};

/// One entry of a layout, by tile k: the number the tile shows and its state (1 upside down).
struct TileStart {
    int number, chain, position, state;
};

class NumbersMG : public ActivatingMinigame {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.minigames.numbers.NumbersMG";
    static constexpr int NUM_TILES = 24;
    static constexpr int CHAINS = NUM_TILES / 4;
    static constexpr int TILES_PER_CHAIN = NUM_TILES / CHAINS;
    static constexpr double TWEEN_ALPHA_TIME = 1500;
    static constexpr int SCREEN_WIDTH = 1280;
    static constexpr int SCREEN_HEIGHT = 800;
    static constexpr const char* NAME_PREFIX_TILE = "t";
    static constexpr const char* NAME_PREFIX_LINK = "l";
    static constexpr const char* NAME_ANIM_1 = "anim1";
    static constexpr const char* NAME_ANIM_2 = "anim2";
    static constexpr const char* NAME_POOLTILES_ITEM = "pooltiles";
    static constexpr const char* NAME_POOLTILES2_ITEM = "pooltiles2";
    static constexpr const char* NAME_CACHE_ITEM = "cache";
    static constexpr const char* NAME_FINAL_ITEM = "finalAnim";
    static constexpr const char* NAME_ALPHA1_ITEM = "alphaAnim1";
    static constexpr const char* NAME_ALPHA2_ITEM = "alphaAnim2";
    /// The tiles of the set "poolTiles2" and of the set "poolTiles".
    static constexpr std::array<TilePlace, 6> GLASSES_GROUP_1 = {{{1, 2}, {1, 3}, {2, 0}, {2, 1}, {2, 2}, {2, 3}}};
    static constexpr std::array<TilePlace, 7> GLASSES_GROUP_2 = {
        {{3, 1}, {3, 2}, {3, 3}, {4, 1}, {4, 2}, {4, 3}, {5, 3}}};
    /// The start layout, by tile k = 4 x chain + position.
    static constexpr std::array<TileStart, NUM_TILES> startPositions = {{
        {9, 0, 0, 1},  {4, 0, 1, 1},  {12, 0, 2, 1}, {11, 0, 3, 1}, {15, 1, 0, 0}, {20, 1, 1, 1},
        {21, 1, 2, 0}, {8, 1, 3, 1},  {16, 2, 0, 1}, {18, 2, 1, 1}, {24, 2, 2, 1}, {6, 2, 3, 1},
        {17, 3, 0, 1}, {2, 3, 1, 0},  {3, 3, 2, 1},  {5, 3, 3, 1},  {22, 4, 0, 1}, {19, 4, 1, 1},
        {7, 4, 2, 0},  {23, 4, 3, 0}, {14, 5, 0, 1}, {13, 5, 1, 1}, {1, 5, 2, 0},  {10, 5, 3, 1},
    }};
    /// The number that wins at chain i, position j.
    static constexpr int winningNumber(int chain, int position) { return chain + 1 + CHAINS * position; }

    NumbersMG();
    ~NumbersMG() override;

    void initGraphics() override;
    void closeView() override;
    void replay() override;
    void onWinCheatPressed() override;
    void skipGame() override;
    bool canShowSkipBtn() const override;
    bool isBtnReplay() const override;
    bool needHideInventory() const override;
    void onItemUsed(const std::string& itemName) override;

    /// Every tile's number of the winning layout, upright.
    bool isWinGame() const;

    // What it holds, for tests and the benchmark.
    const std::vector<std::vector<std::shared_ptr<GlassTile>>>& tiles() const { return glassTileList; }
    GlassTile* tile(int chain, int position) const;
    PhysicalWorld* physics() const { return physWorld.get(); }
    TileAnimation* animation(int which) const { return which == 1 ? anim1.get() : anim2.get(); }
    const std::vector<GlassTile*>& selection() const { return tilesToReplace; }
    bool isAnimationRunning() const { return isAnimation; }
    bool isWon() const { return isWin; }

protected:
    std::unique_ptr<data::LocationData> getNewSave() const override;

private:
    void onTileSelect(GlassTile& tile);
    void onTileDeselect();
    void replaceTiles();
    void onFinishAnim(const TileAnimationEvent& landed);
    void onChangedLabel();
    void makeWinActions();
    void terminateAnimation();
    void enableTiles(bool on);
    void showGroup(int group, bool fade);
    void setLayout(bool winning);
    void loadGame();
    void saveGame();
    std::string itemLabel(const char* name) const;
    NumbersData* numbersRecord() const;

    std::shared_ptr<platform::MovieClip> room;
    std::unique_ptr<PhysicalWorld> physWorld;
    std::vector<std::shared_ptr<platform::MovieClip>> glassSpritesList;
    std::vector<std::shared_ptr<platform::DisplayObject>> nexusSpritesList;
    std::vector<std::vector<std::shared_ptr<GlassTile>>> glassTileList;
    std::unique_ptr<TileAnimation> anim1, anim2;
    std::vector<GlassTile*> tilesToReplace;
    bool isAnimation = false;
    bool isWin = false;
    std::vector<platform::ListenerHandle> tileListeners_;
    platform::ListenerHandle cacheChanged_, anim1Finish_, anim2Finish_;
    /// The scene root the tween engine runs on in a replay from the extras.
    std::shared_ptr<platform::DisplayObject> tweenRoot_;
};

}  // namespace puzzleAdventure::minigames::numbers
