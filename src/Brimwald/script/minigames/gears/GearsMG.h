#pragma once
// The café's gears: a chain of gears built from left to right. Gear 0 turns on the field; each
// further gear waits a gap to the right of the chain, and a click pushes it against the last
// meshed gear. It holds only when the two sectors that face each other then share a colour,
// else it slides back. The field scrolls left as the chain grows; the last gear's mesh wins.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/ActivatingMinigame.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform
namespace puzzleAdventure::tools {
class GameTimer;
}

namespace Brimwald::script::minigames::gears {

class Gear;
class GearsData;

/// One `g` element of the room file's `<data>` block.
struct GearLayout {
    int startRotation = 0;
    int fieldY = 0;
    double size = 0;
    int frame = 1;
    int shelfY = 0;
    std::string fill;
};

class GearsMG : public puzzleAdventure::minigames::ActivatingMinigame {
public:
    static constexpr const char* CLASS_NAME = "Brimwald.script.minigames.gears.GearsMG";
    static constexpr const char* GEAR_SYMBOL = "gear";
    static constexpr const char* GEARS_CONTAINER = "gearsContainer";
    static constexpr const char* BACKGROUNDS[] = {"fonPicture", "blueLine", "greenLine"};
    static constexpr const char* GEARS_SOUND = "gearsSound";
    static constexpr double SHADOW_ALPHA = 0.34;
    static constexpr double TIME_CAMERA_MOVE = 1000;
    static constexpr double ROTATE_DELAY = 30;
    static constexpr double CAMERA_DELAY = 25;
    static constexpr double FADE_TIME = 200;
    static constexpr double LAYOUT_WIDTH = 1024, GAME_WIDTH = 1280;
    /// A file names at most this many gears; more are left out with a log line.
    static constexpr size_t MAX_GEARS = 32;
    /// A stored place or angle beyond this is no place of the field.
    static constexpr double STORED_LIMIT = 100000;

    GearsMG();
    ~GearsMG() override;

    void initializeItems(std::shared_ptr<sdk::data::Xml> roomFile, bool readRecord = true) override;
    void initGraphics() override;
    void onAllContainersFilled() override;
    void replay() override;
    void skipGame() override;
    void closeView() override;
    void destroy() override;

    /// A click on the current gear; its "hit" sends it, tests call it.
    void onClickGear();
    /// One tick of the rotate timer.
    void onRotateTick();

    // What it holds, for tests.
    const std::vector<std::shared_ptr<Gear>>& getGears() const { return gears_; }
    const std::vector<GearLayout>& layouts() const { return layouts_; }
    int nextGearIndex() const { return nNextGearIndex_; }
    bool clicksBlocked() const { return blockClick_; }
    bool scrolling() const { return cameraTimer_ != nullptr; }
    double firstGearX() const { return firstGearX_; }
    double cameraThreshold() const { return cameraThresholdX_; }
    /// Whether the current gear's "hit" takes clicks now.
    bool takesClicks(size_t gear) const;
    /// Where the current gear touches the last meshed one; none when they cannot touch.
    std::optional<double> contactX() const;
    /// Whether the current gear meshes with the last meshed one at their angles now.
    bool canConnectGears() const;
    /// The direction from one point to another, degrees in [0, 360], 360 straight to the right.
    static double getAngleBetweenPoints(double x1, double y1, double x2, double y2);

protected:
    std::unique_ptr<puzzleAdventure::data::LocationData> getNewSave() const override;

private:
    void createGears();
    void initGears();
    void contentStartPosition();
    void putNextGearOnField(bool activate);
    void listenGear(size_t index);
    void unlistenGears();
    void nailAndShadowAlpha(int n);
    void fadeIn(int gear);
    void onAttackEnd(unsigned push);
    void onRetreatEnd(unsigned push);
    double moveCamera();
    void onCameraMove();
    void stopCamera();
    void stopMovingGear();
    void saveGame(double d);
    void loadGame();
    void stopTimers();
    GearsData* gearsRecord() const;
    std::shared_ptr<platform::DisplayObject> background(const char* name) const;

    std::vector<GearLayout> layouts_;
    double firstGearSpeed_ = 4.5;
    double lowerPanelStartX_ = 200;
    double currentGearOffset_ = 200;
    double attackTime_ = 250, retreatTime_ = 500;
    double cameraThresholdX_ = GAME_WIDTH / 2 + 300;
    double firstGearX_ = 0;

    std::vector<std::shared_ptr<Gear>> gears_;
    std::shared_ptr<platform::DisplayObjectContainer> gearsContainer_;
    int nNextGearIndex_ = 1;
    bool blockClick_ = false;
    std::shared_ptr<Gear> movingGear_;
    std::shared_ptr<puzzleAdventure::tools::GameTimer> rotateTimer_, cameraTimer_;
    platform::ListenerHandle rotateTick_, cameraTick_;
    double cameraDistance_ = 0;
    int cameraTicks_ = 0;
    std::vector<std::vector<platform::ListenerHandle>> gearListeners_;
    puzzleAdventure::minigames::HeldSound hitSound_, startSound_;
    /// Counts the pushes; a tween end that finds another count (a replay or closing came
    /// between) is dropped.
    unsigned push_ = 0;
    /// Guards the fades of the start; ended at closing.
    std::unique_ptr<platform::Lifetime> opening_;
    /// The scene root the tween engine runs on in a replay from the extras.
    std::shared_ptr<platform::DisplayObject> tweenRoot_;
};

}  // namespace Brimwald::script::minigames::gears
