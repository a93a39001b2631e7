#pragma once
// What the hidden-object scenes share of the player's input while they are open: the picture
// enlarged up to twice its size by the wheel or a pinch and moved by dragging, with the way-back
// hot spot "BACK" kept on its screen rectangle; and, in hardcore mode, the miss penalty: a quick
// run of clicks that find nothing crumbles the cursor, and the scene and the panel ignore the
// player until it has reappeared elsewhere. Each scene kind passes the options it needs.
//
//   HiddenObjSceneControls controls(scene, HiddenObjSceneControls::findListOptions());
//   controls.open();                   // each opening, view attached: zoom comes on once it has shown
//   (the view's click reports are misses: the controls hear them from `open` to `close`)
//   controls.close();                  // closing: ends the counting and a running penalty
//
// Zoom and pan take the pointer in the coordinates of the scene clip's parent (the location layer),
// so the point under the pointer is the one zoomed about; the pointer's new place after a penalty
// is drawn in stage pixels, where the host puts the system pointer.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/display/Geometry.h"
#include "platform/events/ListenerHandle.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class GestureEvent;
class MouseEvent;
}  // namespace platform
namespace sdk::utils::timers {
class TimerPauseable;
}
namespace puzzleAdventure::tools {
class LabeledMovieLogic;
}
namespace puzzleAdventure::items {
class IDynamicItem;
}

namespace puzzleAdventure::locations {

class LocationBase;

class HiddenObjSceneControls : public sdk::core::BaseObject {
public:
    struct Options {
        /// The wheel, the pinch and dragging move the picture.
        bool zoomAndPan = true;
        /// Misses are counted, and in hardcore mode eight within the window give the penalty.
        bool penalty = true;
        /// The penalty also on iOS and Android devices.
        bool penaltyOnMobile = false;
        /// The penalty drops the item carried on the cursor.
        bool dropsCarriedItem = true;
        /// A report of a found complex item starts the miss count anew.
        bool foundComplexItemResets = true;
    };
    /// The find-list scene and its variants.
    static Options findListOptions() { return {}; }
    /// The silhouette scenes: the penalty on phones too, a carried item left alone, no reset.
    static Options silhouetteOptions() { return {true, true, true, false, false}; }
    /// The reverse scenes: zoom and pan only.
    static Options reverseOptions() { return {true, false, false, false, false}; }

    static constexpr double MIN_SCALE = 1;
    static constexpr double MAX_SCALE = 2;
    /// The play area above the panel's 93 px: the content stays within it.
    static constexpr double VISIBLE_WIDTH = 1024;
    static constexpr double VISIBLE_HEIGHT = 675;
    /// One wheel delta of 30 doubles the scale.
    static constexpr double WHEEL_DELTA_PER_DOUBLE = 30;
    static constexpr unsigned MAX_NULL_CLICKS_CASUAL = 8;
    static constexpr double NULL_CLICKS_TIME = 2000;
    static constexpr const char* BACK = "BACK";
    static constexpr const char* LIBRARY = "game";
    static constexpr const char* CRASH_CURSOR_SYMBOL = "mc_cursor_crash";
    static constexpr const char* CRASH_BACKGROUND_SYMBOL = "mc_cursor_crash_dark_bkg";
    static constexpr const char* LABEL_DISAPPEAR = "default_cursor_disappear";
    static constexpr const char* LABEL_APPEAR = "default_cursor_appear";
    static constexpr const char* ENABLE_LINE = "enable pinch-zoom";
    static constexpr const char* DISABLE_LINE = "disable pinch-zoom";

    HiddenObjSceneControls(LocationBase& scene, Options options);
    ~HiddenObjSceneControls() override;
    HiddenObjSceneControls(const HiddenObjSceneControls&) = delete;
    HiddenObjSceneControls& operator=(const HiddenObjSceneControls&) = delete;

    const Options& options() const { return options_; }

    // --- opening and closing ---
    /// At each opening, once the scene has its view: notes the device, resets the misses, makes the
    /// timer, and switches zoom on when the view has shown (at once when it has) and off when it goes.
    /// Without `countMisses` (a scene with nothing left to find) taps on nothing are no misses.
    void open(bool countMisses = true);
    /// At closing: stops and drops the timer, resets the misses, ends a running penalty.
    void close();
    /// Listens to the view's content and the bus; takes the way-back rectangle.
    void switchOn();
    void switchOff();
    bool isSwitchedOn() const { return switchedOn_; }

    // --- zoom and pan ---
    void onHOMouseWheelEvent(const platform::MouseEvent& event);
    void onHOMouseDownEvent(const platform::MouseEvent& event);
    void onHOMouseUpEvent(const platform::MouseEvent& event);
    void onHOMouseMoveEvent(const platform::MouseEvent& event);
    void onHOSceneZoomEvent(const platform::GestureEvent& event);
    /// "reset_ho_zoom": scale 1 at (0, 0), the drag ended.
    void onHOSceneResetZoomEvent();
    /// One zoom step by `factor` about (x, y) in the content's parent, the scale held within 1 and 2.
    void doHOSceneZoom(double x, double y, double factor);
    /// Holds the content within the play area and puts "BACK" back on its screen rectangle.
    void updateHOSceneZoomedContent();
    bool isMousePanning() const { return isMousePanning_; }
    /// The way-back rectangle taken when zoom came on, in the active clip's parent.
    platform::Rectangle backZone() const { return {backZoneX, backZoneY, backZoneWidth, backZoneHeight}; }

    // --- misses and the penalty ---
    /// A click report of the view: none, or the item that took the click.
    void onItemClicked(const std::shared_ptr<items::IDynamicItem>& item);
    bool isPenaltyShown() const { return bPenaltyIsShown; }
    /// The miss window has ended.
    void onNullClicksTimer();
    /// Ends the penalty: the pointer, the panel and the view are given back.
    void unblockAndShowMouse();
    /// Count 0, the timer back at its start.
    void flushNullClicksTimer();
    unsigned getNullClicksCount() const { return nullClicksCount; }
    bool isMobileDevice() const { return isMobile; }
    /// Where the pointer reappears, in stage pixels.
    platform::Point getNewMousePoint() const { return newMousePoint; }
    const std::shared_ptr<platform::DisplayObject>& crashCursor() const { return mcCrashCursor; }
    const std::shared_ptr<platform::DisplayObject>& crashBackground() const { return mcCrashCursorBkg; }

    /// Where the controls play their sounds; the game's sound player unless set.
    void setSoundPlayer(std::function<void(const std::string&)> play) { playSound_ = std::move(play); }

private:
    std::shared_ptr<platform::DisplayObjectContainer> content() const;
    std::shared_ptr<platform::DisplayObject> backClip() const;
    /// A stage point in the content's parent.
    platform::Point toParent(platform::Point stagePoint) const;
    void hideMessage();
    void play(const char* sound);
    void startPenalty();
    void startPenaltyAnimation();
    void onCrashSegmentEnded();
    void setInputEnabled(bool enabled);
    /// Stops both segment players and takes both clips off the scene.
    void removePenaltyClips();

    LocationBase& scene_;
    Options options_;
    std::function<void(const std::string&)> playSound_;

    double prevMousePanX = 0, prevMousePanY = 0;  // in the content's parent
    bool isMousePanning_ = false;
    double backZoneX = 0, backZoneY = 0, backZoneWidth = 0, backZoneHeight = 0;
    /// The way-back rectangle's corners in the content's parent, where zooming does not move them.
    std::pair<platform::Point, platform::Point> zoneInContentParent_;
    bool switchedOn_ = false;
    std::weak_ptr<platform::DisplayObjectContainer> zoomed_;
    platform::ListenerHandle viewShowed_, viewRemoved_;
    platform::ListenerHandle wheel_, down_, up_, move_, gesture_, reset_;

    unsigned nullClicksCount = 0;
    std::shared_ptr<sdk::utils::timers::TimerPauseable> nullClicksTimer;
    platform::ListenerHandle nullClicksTimeUp_, missReports_;
    bool isMobile = false;
    bool bPenaltyIsShown = false;
    std::shared_ptr<platform::DisplayObject> mcCrashCursor, mcCrashCursorBkg;
    std::shared_ptr<tools::LabeledMovieLogic> crashCursorPlayer_, crashBackgroundPlayer_;
    platform::ListenerHandle crashSegmentEnded_;
    platform::Point newMousePoint;
};

}  // namespace puzzleAdventure::locations
