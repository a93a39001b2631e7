#pragma once
// The loft's windvane: fifteen vanes on a closed ring of glowing lines. A vane lights when its two
// ring lines cross the others exactly as often as its number in `VALUE` says; all fifteen lit
// plays the film "vWindvane_01" and wins. Dragged vanes may not overlap: a vane dropped on
// another is pushed out, one dropped too low returns up. Until the loft's windvane machine is
// repaired the vanes stand still on their rods and only the broken mechanism answers.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/MinigameBase.h"

namespace platform {
class DisplayObjectContainer;
class MovieClip;
}  // namespace platform

namespace puzzleAdventure::minigames::windvane {

class Ball;
class Connections;
class Connections2;
class WindvaneData;

class WindvaneMG : public MinigameBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.minigames.windvane.WindvaneMG";
    static constexpr const char* VIDEO_ID_1 = "vWindvane_01";
    static constexpr const char* GAME_FIELD = "gameField0";
    static constexpr const char* LOFT = "loft";
    static constexpr const char* REPAIR_ITEM = "cacheWindwaneMG";
    static constexpr const char* BROKEN_ITEM = "brokenHit";
    static constexpr const char* WIND_ITEM = "wind";
    static constexpr const char* DRAG_SOUND = "SND319";
    static constexpr const char* LIGHT_SOUND = "SND320";

    WindvaneMG();
    ~WindvaneMG() override;

    void initGraphics() override;
    void showQuestionMark() override;
    void replay() override;
    void onWinCheatPressed() override;
    void closeView() override;
    void skipGame() override;
    void winGame() override;
    bool canShowSkipBtn() const override { return repaired(); }
    bool isBtnReplay() const override { return repaired(); }
    bool needHideInventory() const override { return repaired(); }
    bool canDoAnything() const override;
    void onEnabledHintClick() override;

    /// Plays the win film over the minigame; its end wins and closes it.
    void playVideo(const std::string& videoId);

    /// The pointer on vane i, its moves and its release, in the field's coordinates; the vanes'
    /// and the stage's listeners call them, tests too.
    void pressVane(size_t i);
    void pointerMove(platform::Point p);
    void release();
    /// Lights every vane whose crossings match its value.
    void verifyItems();

    /// The loft's windvane machine is repaired: the vanes can be dragged.
    bool repaired() const;

    // What it holds, for tests.
    const std::vector<std::shared_ptr<platform::MovieClip>>& getVanes() const { return dynamicItems; }
    Connections* getConnections() const { return connections.get(); }
    Connections2* getRods() const { return connections2.get(); }
    bool isDragging() const { return enable; }
    bool isDropping() const { return dropping_; }
    bool isVideoShown() const { return isVideoShow; }
    /// Each vane's count of crossings at the last verification.
    const std::vector<int>& counts() const { return counts_; }

protected:
    std::unique_ptr<data::LocationData> getNewSave() const override;

private:
    void listenVanes();
    void startRedraw();
    void stopRedraw();
    void redraw();
    void setLit(platform::MovieClip& vane, bool lit);
    void pushOut();
    void startDrop(double x, double y, bool returnOnly);
    void onFinishBallAnim(unsigned drop);
    void checkWin();
    void updatePanel(bool enabled);
    void endDrag();
    void saveGame();
    void loadGame();
    WindvaneData* windvaneRecord() const;

    std::shared_ptr<platform::MovieClip> room;
    std::shared_ptr<platform::DisplayObjectContainer> gameField;
    std::vector<std::shared_ptr<platform::MovieClip>> dynamicItems;
    std::vector<std::array<double, 2>> dynamicItemsCoord;
    std::unique_ptr<Connections> connections;
    std::unique_ptr<Connections2> connections2;
    int draggedItem = -1;
    bool enable = false;
    int replaceCount = 0;
    std::shared_ptr<Ball> movingBall;
    std::vector<std::shared_ptr<Ball>> staticBalls;
    double oldX = 0, oldY = 0;
    bool isVideoShow = false;
    HeldSound soundMouseMoving, soundMouseLight;
    std::vector<int> counts_;
    /// A drop animation runs; its end is handled only while `drop_` is the same.
    bool dropping_ = false;
    unsigned drop_ = 0;
    /// The win's bookkeeping has run for this opening.
    bool winRecorded_ = false;
    std::vector<platform::ListenerHandle> vaneListeners_;
    platform::ListenerHandle move_, up_, frame_, allActivated_, videoEnd_;
};

}  // namespace puzzleAdventure::minigames::windvane
