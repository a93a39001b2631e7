#pragma once
// The hallway's maze lock. The small golden key turns its first part; then the player leads the
// heavy head of a 43-link chain through an upright maze, by a tap that picks it up or a hold that
// drags it, while gravity pulls it down whenever it is let go. The maze's walls come in seven
// sets that are built and removed by where the head stands; passing certain points turns the
// lock's parts, lights the next hint light and moves the hallway's picture of the lock on. Out
// at the right edge the lock is won, 3 s later. The record keeps the poses, the live sets and
// the lit light.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/ActivatingMinigame.h"
#include "puzzleAdventure/minigames/lock/PhysVal.h"

namespace platform {
class MovieClip;
class Timer;
}  // namespace platform
namespace platform::physics {
class Body;
class Joint;
class World;
}  // namespace platform::physics
namespace puzzleAdventure::items {
class StatedItem;
}

namespace puzzleAdventure::minigames::lock {

class LockData;
class WallPolygon;

class LockMG : public ActivatingMinigame {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.minigames.lock.LockMG";
    static constexpr const char* HALLWAY = "hallway";
    static constexpr const char* HALLWAY_LOCK = "bkgLockMg";
    static constexpr const char* ROUND_WALL = "wallRound";
    static constexpr const char* START_REMARK_ITEM = "startLock";
    static constexpr int ANGLE_POSITION1 = 0;
    static constexpr int ANGLE_POSITION2 = 110;
    static constexpr int NUM_PART = 5;
    static constexpr int NUM_HINT = 5;
    static constexpr int WALL_SETS = 7;
    static constexpr double WIN_DELAY = 3000;
    /// The head point beyond which the lock is won.
    static constexpr double EXIT_X = 970;

    // The chain and the pull.
    static constexpr double m_timeStep = 0.05;
    static constexpr int m_iterations = 10;
    static constexpr int MOUSE_RADIUS = 60;
    static constexpr int ARROW_SATRT_X = 279;
    static constexpr int ARROW_SATRT_Y = 204;
    static constexpr double FIXED_ARROW_X = 35.5;
    static constexpr double FIXED_ARROW_Y = 6.8;
    static constexpr double NEXUS_STEP = 0.6;
    static constexpr int NEXUS_NUMBER = PhysVal::NEXUS_COUNT;
    static constexpr int timeOfClick = 250;

    LockMG();
    ~LockMG() override;

    void attachView(const std::shared_ptr<locations::LocationViewBase>& view) override;
    void initGraphics() override;
    void closeView() override;
    void replay() override;
    void skipGame() override;
    void onAllContainersFilled() override;

    /// Switches on hint light `numHintOn` and lets the player take the head.
    void startLock();
    /// Asks the message bar for the start remark.
    void showHint();
    /// The position rules, on the head point; the frame step calls it.
    void checkArrowPosition();
    void createWalls1();
    void createWalls2();
    void createWalls3();
    void createWalls4(int angle);
    void createWalls5();
    void createWalls6();
    void createWalls7();
    /// The end of the win delay: won and closed unless the journal or the guide is open.
    void closeGame();

    // --- the chain and the pull ---
    void createWorld();
    void createArrow();
    /// The step of one frame: the world, the pull's target, the head point, the rules, the pictures.
    void Update();
    void on_mouse_down();
    void on_mouse_up();
    void clickAndDown();
    void clickAndUp();
    /// Ends the pull if there is one, without touching the drag sound.
    void destroyMouse();

    // What it holds, for tests and the benchmark.
    double getArrowX() const { return arrowX; }
    double getArrowY() const { return arrowY; }
    /// Sets the head point the rules see (the frame step sets it from the head body).
    void setArrowPoint(double x, double y) {
        arrowX = x;
        arrowY = y;
    }
    bool wallSetPresent(int set) const;
    size_t wallCount(int set) const;
    /// The codes of the live sets as the record writes them.
    std::vector<std::string> liveSetCodes() const;
    bool isCarried() const { return isDragAndDrop; }
    bool isPulling() const;
    bool headTaken() const { return isChangeCoord; }
    bool winPending() const { return winPending_; }
    bool headArmed() const { return headArmed_; }
    int hintLightOn() const;
    const std::shared_ptr<platform::MovieClip>& arrowClip() const { return arrow; }
    /// The head body's origin (m) and angle (rad); zeros without a chain.
    NexusPose headPose() const;
    std::vector<NexusPose> linkPoses() const;
    size_t bodyCount() const;
    /// One world step and sync alone, for the benchmark.
    void stepWorld();
    platform::physics::World* physicsWorld() const { return m_world.get(); }
    platform::physics::Body* headBody() const { return bodyArrow; }

protected:
    std::unique_ptr<data::LocationData> getNewSave() const override;

private:
    void activateGame();
    void roundStop();
    void onChangeBook(bool open);
    void saveGame();
    void loadGame();
    void clearAllArray();
    void buildSet(int set, int angle);
    void removeSet(int set);
    void win();
    void setHint(int index, bool on);
    void advance(const std::shared_ptr<items::StatedItem>& item, int state);
    bool atInitial(const std::shared_ptr<items::StatedItem>& item) const;
    std::string label(const std::shared_ptr<items::StatedItem>& item) const;
    void armHead(bool on);
    void updateArrowlisteners(bool on);
    void onEnterFrame();
    std::shared_ptr<platform::MovieClip> symbol(const char* name) const;
    void updateHeadPoint();
    void destroyBodies();
    void destroyWorld();
    void stopSounds();
    LockData* lockRecord() const;

    std::vector<std::shared_ptr<items::StatedItem>> aParts;
    std::vector<std::shared_ptr<platform::MovieClip>> aHints;
    std::shared_ptr<items::StatedItem> roundWall;
    std::shared_ptr<items::StatedItem> bkgLockMg;
    std::array<std::vector<std::unique_ptr<WallPolygon>>, WALL_SETS> aWall;
    std::vector<std::string> numSavePolygon;
    int numHintOn = 0;
    bool isBookOpen = false;
    bool isWin = false;
    HeldSound soundFinalAnim;
    HeldSound soundMoving;
    /// Guards the pending 3000 ms call; ending it cancels the call.
    std::unique_ptr<platform::Lifetime> indexOfTimeout;
    bool winPending_ = false;

    // The chain and the pull.
    std::unique_ptr<platform::physics::World> m_world;
    platform::physics::Body* fixedArrow = nullptr;
    platform::physics::Body* bodyArrow = nullptr;
    std::vector<platform::physics::Body*> bodyNexus;
    platform::physics::Joint* mouseJoint = nullptr;
    std::shared_ptr<platform::MovieClip> arrow;
    std::shared_ptr<platform::Timer> timer;
    std::vector<NexusPose> coordNexus;
    double arrowPositionX = 0, arrowPositionY = 0, arrowPositionAngle = 0;
    double arrowRatioX = 0, arrowRatioY = 0;
    double arrowX = 0, arrowY = 0;
    bool isDragAndDrop = false;
    bool isChangeCoord = false;
    bool headArmed_ = false;
    bool dragSoundCheck_ = false;

    platform::ListenerHandle bookOpened_, bookClosed_, part1Changed_, roundChanged_, frame_, roomUp_, arrowDown_,
        arrowOver_, arrowOut_, timerTick_;
};

}  // namespace puzzleAdventure::minigames::lock
