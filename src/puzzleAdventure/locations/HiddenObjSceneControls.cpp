/*
 * Enlarges and drags a scene's picture and, in hardcore mode, punishes quick runs of misses by
 * taking the pointer away for a while. `open` starts the miss counting and arms zoom, which comes
 * on once the view has shown. Wheel, pinch and drag handlers move the content clip and then go
 * through one routine that keeps it in the play area and restores the "BACK" rectangle. Click
 * reports raise a counter that a timer clears; the eighth miss blocks view and panel, and two
 * animation segments run before input returns. `close` ends counting and penalty but leaves zoom
 * on, which goes off when the view is removed.
 */
#include "puzzleAdventure/locations/HiddenObjSceneControls.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/input/TouchInput.h"
#include "platform/native/Capabilities.h"
#include "platform/time/Random.h"
#include "platform/time/Timer.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/HintMgr.h"
#include "puzzleAdventure/items/ComplexItem.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/items/ItemDrag.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/GameTimer.h"
#include "puzzleAdventure/tools/LabeledMovieLogic.h"
#include "puzzleAdventure/tools/SoundConstants.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/utils/timers/TimerPauseable.h"

namespace puzzleAdventure::locations {

using platform::Point;
using tools::GameModeMgr;
using tools::SoundConstants;

namespace {

// Matches by substring, so a longer maker string that contains either name also counts as a touch
// device.
bool isTouchMaker() {
    const std::string& maker = platform::Capabilities::manufacturer();
    return maker.find("iOS") != std::string::npos || maker.find("Android") != std::string::npos;
}

// Returns null when the library lacks the symbol or the symbol is not a movie clip, so callers
// must check the result.
std::shared_ptr<platform::MovieClip> makeClip(const char* symbol) {
    auto definition =
        sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary(symbol, HiddenObjSceneControls::LIBRARY);
    auto clip = definition ? std::dynamic_pointer_cast<platform::MovieClip>(definition.create()) : nullptr;
    if (clip) clip->setName(symbol);
    return clip;
}

void removeFromParent(const std::shared_ptr<platform::DisplayObject>& clip) {
    if (clip && clip->parent()) clip->parent()->removeChild(clip.get());
}

}  // namespace

// Only stores its arguments. The scene is held by reference and must outlive the controls; nothing
// is listened to until `open`.
HiddenObjSceneControls::HiddenObjSceneControls(LocationBase& scene, Options options)
    : scene_(scene), options_(options) {}

// The touch mode is global to the platform, so it is given back here if zoom is still on;
// otherwise gesture mode would outlast the scene.
HiddenObjSceneControls::~HiddenObjSceneControls() {
    if (nullClicksTimer) nullClicksTimer->Destroy();
    if (switchedOn_) platform::TouchInput::setMode(platform::TouchInput::Mode::None);
}

// --- opening and closing ---

void HiddenObjSceneControls::open(bool countMisses) {
    isMobile = isTouchMaker();
    // Clears whatever an earlier opening left, so `open` may be called again without a `close` in
    // between.
    close();
    // Still on for a view that never went: the new one takes over.
    switchOff();
    // Both the scene kind and this particular opening must want misses. Otherwise neither the
    // timer nor the report listener is made, and the count stays at 0.
    const bool misses = options_.penalty && countMisses;
    if (misses) {
        nullClicksTimer =
            std::make_shared<sdk::utils::timers::TimerPauseable>(NULL_CLICKS_TIME, tools::GameTimer::PAUSE_EVENT, 1);
        nullClicksTimeUp_ = nullClicksTimer->listen(platform::TimerEvent::TIMER, *this,
                                                    [this](platform::Event&) { onNullClicksTimer(); });
    }
    const auto& view = scene_.getView();
    if (!view) return;
    if (misses)
        missReports_ = view->listen(LocationViewBase::ITEM_CLICKED, *this, [this](platform::Event& e) {
            auto* report = dynamic_cast<sdk::events::EventTrans*>(&e);
            auto object = report ? report->data().object() : nullptr;
            onItemClicked(std::dynamic_pointer_cast<items::IDynamicItem>(object));
        });
    if (!options_.zoomAndPan) return;
    viewRemoved_ = view->listen(LocationBase::WINDOW_REMOVING, *this, [this](platform::Event&) { switchOff(); });
    // A view that opens without its fade has shown already.
    if (view->getState() == LocationViewBase::STATE_NORMAL) switchOn();
    else
        viewShowed_ = view->listen(LocationViewBase::VIEW_SHOWED, *this, [this](platform::Event&) {
            // One showing is enough, so the listening ends before zoom comes on.
            viewShowed_.reset();
            switchOn();
        });
}

// Dropping `viewShowed_` also cancels a zoom still waiting for its view, so a scene closed during
// its fade never switches it on.
void HiddenObjSceneControls::close() {
    viewShowed_.reset();
    missReports_.reset();
    nullClicksTimeUp_.reset();
    if (nullClicksTimer) nullClicksTimer->Destroy();
    nullClicksTimer.reset();
    nullClicksCount = 0;
    // Input was blocked when the penalty began, and the animation that would unblock it is stopped
    // here, so it has to be given back by hand.
    if (bPenaltyIsShown) {
        removePenaltyClips();
        unblockAndShowMouse();
    }
    // Released here rather than at the segment's end, which runs inside their own callbacks.
    crashSegmentEnded_.reset();
    crashCursorPlayer_.reset();
    crashBackgroundPlayer_.reset();
    mcCrashCursor.reset();
    mcCrashCursorBkg.reset();
}

void HiddenObjSceneControls::switchOn() {
    auto clip = content();
    if (switchedOn_ || !clip) return;
    switchedOn_ = true;
    // Remembers the clip being listened to, weakly. From here on `content` returns this clip for
    // as long as it lives, even if the scene gets another view.
    zoomed_ = clip;
    sdk::managers::PlayerInteractionMgr::GetInstance().logConsoleMessage(ENABLE_LINE);
    platform::TouchInput::setMode(platform::TouchInput::Mode::Gesture);
    // Wraps a member handler as a general event listener; an event that is not a mouse event is
    // ignored.
    auto mouse = [this](void (HiddenObjSceneControls::*handler)(const platform::MouseEvent&)) {
        return [this, handler](platform::Event& e) {
            if (auto* event = dynamic_cast<platform::MouseEvent*>(&e)) (this->*handler)(*event);
        };
    };
    wheel_ =
        clip->listen(platform::MouseEvent::MOUSE_WHEEL, *this, mouse(&HiddenObjSceneControls::onHOMouseWheelEvent));
    down_ = clip->listen(platform::MouseEvent::MOUSE_DOWN, *this, mouse(&HiddenObjSceneControls::onHOMouseDownEvent));
    up_ = clip->listen(platform::MouseEvent::MOUSE_UP, *this, mouse(&HiddenObjSceneControls::onHOMouseUpEvent));
    move_ = clip->listen(platform::MouseEvent::MOUSE_MOVE, *this, mouse(&HiddenObjSceneControls::onHOMouseMoveEvent));
    gesture_ = clip->listen(platform::GestureEvent::GESTURE_ZOOM, *this, [this](platform::Event& e) {
        if (auto* event = dynamic_cast<platform::GestureEvent*>(&e)) onHOSceneZoomEvent(*event);
    });
    reset_ = sdk::managers::GlobalEventMgr::GetInstance().listen(
        LocationBase::RESET_HO_ZOOM, *this, [this](platform::Event&) { onHOSceneResetZoomEvent(); });
    // Emptied first: with no "BACK" item the size stays 0, and `updateHOSceneZoomedContent` then
    // leaves the way-back step out.
    backZoneX = backZoneY = backZoneWidth = backZoneHeight = 0;
    zoneInContentParent_ = {};
    auto back = backClip();
    if (!back) return;
    backZoneX = back->x(), backZoneY = back->y();
    backZoneWidth = back->width(), backZoneHeight = back->height();
    // The same rectangle where the content's moves do not reach, so that it can be found again.
    auto* from = back->parent();
    auto* to = clip->parent();
    if (!from || !to) return;
    zoneInContentParent_ = {
        to->globalToLocal(from->localToGlobal({backZoneX, backZoneY})),
        to->globalToLocal(from->localToGlobal({backZoneX + backZoneWidth, backZoneY + backZoneHeight}))};
}

// Can be called repeatedly. The two view listeners go even when zoom never came on, which cancels
// a pending start. The content keeps its present scale and position.
void HiddenObjSceneControls::switchOff() {
    viewShowed_.reset();
    viewRemoved_.reset();
    if (!switchedOn_) return;
    switchedOn_ = false;
    sdk::managers::PlayerInteractionMgr::GetInstance().logConsoleMessage(DISABLE_LINE);
    platform::TouchInput::setMode(platform::TouchInput::Mode::None);
    wheel_.reset();
    down_.reset();
    up_.reset();
    move_.reset();
    gesture_.reset();
    reset_.reset();
    isMousePanning_ = false;
    zoomed_.reset();
}

std::shared_ptr<platform::DisplayObjectContainer> HiddenObjSceneControls::content() const {
    if (auto zoomed = zoomed_.lock()) return zoomed;
    const auto& view = scene_.getView();
    return view ? view->content() : nullptr;
}

// Looked up afresh at each call, because the item's active clip can change while zoom is on. Null
// when the scene has no such item or the item has no active clip.
std::shared_ptr<platform::DisplayObject> HiddenObjSceneControls::backClip() const {
    auto* back = dynamic_cast<items::ItemBase*>(scene_.getItem(BACK).get());
    return back ? back->getActiveMovie() : nullptr;
}

Point HiddenObjSceneControls::toParent(Point stagePoint) const {
    auto clip = content();
    auto* parent = clip ? clip->parent() : nullptr;
    return parent ? parent->globalToLocal(stagePoint) : stagePoint;
}

// --- zoom and pan ---

void HiddenObjSceneControls::onHOMouseWheelEvent(const platform::MouseEvent& event) {
    // A zero delta would give factor 1, which moves nothing but would still hide the message.
    if (event.delta == 0) return;
    const Point at = toParent({event.stageX, event.stageY});
    // A delta of 3 gives factor 1.1 and -3 gives 0.9. A delta of -30 or below gives 0 or less,
    // which the scale limit turns into 1.
    doHOSceneZoom(at.x, at.y, 1 + event.delta / WHEEL_DELTA_PER_DOUBLE);
}

void HiddenObjSceneControls::onHOSceneZoomEvent(const platform::GestureEvent& event) {
    const Point at = toParent({event.stageX, event.stageY});
    // The mean of the two axes, since the picture has a single scale: 1.2 and 1.1 give 1.15.
    doHOSceneZoom(at.x, at.y, event.scaleX + (event.scaleY - event.scaleX) / 2);
}

// Stores the starting point in the parent's coordinates, which stay put while the content moves;
// the content's own coordinates would shift with every drag step.
void HiddenObjSceneControls::onHOMouseDownEvent(const platform::MouseEvent& event) {
    const Point at = toParent({event.stageX, event.stageY});
    prevMousePanX = at.x, prevMousePanY = at.y;
    isMousePanning_ = true;
}

void HiddenObjSceneControls::onHOMouseUpEvent(const platform::MouseEvent&) {
    prevMousePanX = prevMousePanY = 0;
    isMousePanning_ = false;
}

// Needs a press on the content first and the button still down, so a release outside the content,
// which sends no mouse-up here, does not leave the picture stuck to the pointer.
void HiddenObjSceneControls::onHOMouseMoveEvent(const platform::MouseEvent& event) {
    // An item on the cursor is being carried to its target, not pulling the picture along.
    if (!event.buttonDown || !isMousePanning_ || items::ItemBase::getMouseItem()) return;
    auto clip = content();
    if (!clip) return;
    const Point at = toParent({event.stageX, event.stageY});
    const double dx = at.x - prevMousePanX, dy = at.y - prevMousePanY;
    // Updated even when the edge limit below swallows the move, so after pulling past an edge the
    // picture follows again as soon as the pointer turns back.
    prevMousePanX = at.x, prevMousePanY = at.y;
    if (dx == 0 && dy == 0) return;
    clip->setPosition(clip->x() + dx, clip->y() + dy);
    updateHOSceneZoomedContent();
    hideMessage();
}

void HiddenObjSceneControls::onHOSceneResetZoomEvent() {
    auto clip = content();
    if (!clip) return;
    clip->setPosition(0, 0);
    clip->setScale(1);
    isMousePanning_ = false;
    updateHOSceneZoomedContent();
}

void HiddenObjSceneControls::doHOSceneZoom(double x, double y, double factor) {
    auto clip = content();
    // A factor that is not a number would pass through the clamp unchanged and spoil the scale and
    // position for good.
    if (!clip || !std::isfinite(factor)) return;
    const double old = clip->scaleX();
    const double scale = std::clamp(old * factor, MIN_SCALE, MAX_SCALE);
    clip->setScale(scale);
    // Shifts by the pointer's distance times the change of scale actually made. From scale 1 at 0,
    // zooming to 1.5 about x = 400 moves the clip to -200, and -200 + 400 * 1.5 is 400 again. At a
    // scale limit the change is 0 and nothing shifts.
    clip->setPosition(clip->x() - (x * scale - x * old), clip->y() - (y * scale - y * old));
    updateHOSceneZoomedContent();
    hideMessage();
}

void HiddenObjSceneControls::updateHOSceneZoomedContent() {
    auto clip = content();
    if (!clip) return;
    const double scale = clip->scaleX();
    // At scale 2, x may run from -1024 to 0 and y from -675 to 0, so no edge of the play area is
    // uncovered. At scale 1 both ranges shrink to 0. The lower bound stays below the upper only
    // because the scale is never under 1.
    clip->setPosition(std::clamp(clip->x(), -(VISIBLE_WIDTH * scale - VISIBLE_WIDTH), 0.0),
                      std::clamp(clip->y(), -(VISIBLE_HEIGHT * scale - VISIBLE_HEIGHT), 0.0));
    auto back = backClip();
    auto* inside = back ? back->parent() : nullptr;
    auto* outside = clip->parent();
    if (!inside || !outside || backZoneWidth <= 0 || backZoneHeight <= 0) return;
    const auto& [topLeft, bottomRight] = zoneInContentParent_;
    // Takes the fixed corners back into the coordinates of the way-back clip's parent. If that
    // parent is the content, at scale 2 and x = -100, a corner at 300 becomes 200, and the width
    // is halved to look unchanged.
    const Point from = inside->globalToLocal(outside->localToGlobal(topLeft));
    const Point to = inside->globalToLocal(outside->localToGlobal(bottomRight));
    back->setPosition(from.x, from.y);
    back->setWidth(to.x - from.x);
    back->setHeight(to.y - from.y);
}

// Does nothing when no hint is showing, since it is called at each step of a zoom or drag.
void HiddenObjSceneControls::hideMessage() {
    auto* bar = scene_.hintBar();
    if (bar && bar->hintShowing()) bar->hideCurrentHint();
}

// --- misses and the penalty ---

void HiddenObjSceneControls::onItemClicked(const std::shared_ptr<items::IDynamicItem>& item) {
    // Reports during a running penalty are dropped, so it can neither start twice nor add to the
    // next count.
    if (!options_.penalty || bPenaltyIsShown) return;
    // Only a found complex item clears the count; a report carrying another item is counted like
    // an empty one.
    if (options_.foundComplexItemResets && item && item->isFound() && dynamic_cast<items::ComplexItem*>(item.get())) {
        flushNullClicksTimer();
        return;
    }
    // Outside hardcore mode the count is not raised and no penalty can start; the player just
    // hears a sound.
    if (GameModeMgr::instance().mode() != GameModeMgr::GAME_MODE_HARDCORE) {
        if (nullClicksCount < MAX_NULL_CLICKS_CASUAL) play(SoundConstants::SND17);
        return;
    }
    ++nullClicksCount;
    // Seven misses in one window only sound; the eighth starts the penalty, except on a touch
    // device whose scene options do not allow it there.
    if (nullClicksCount >= MAX_NULL_CLICKS_CASUAL && (!isMobile || options_.penaltyOnMobile)) {
        startPenalty();
        return;
    }
    // Matters where a touch device is spared the penalty: the count rests at 8 until the timer
    // clears it.
    nullClicksCount = std::min(nullClicksCount, MAX_NULL_CLICKS_CASUAL);
    play(SoundConstants::SND19);
    // Started by the first miss only, so the window does not slide: misses at 0 and 1900 count
    // together, while one at 2100 is the first of a new run.
    if (nullClicksCount == 1 && nullClicksTimer) nullClicksTimer->start();
}

void HiddenObjSceneControls::onNullClicksTimer() { flushNullClicksTimer(); }

void HiddenObjSceneControls::flushNullClicksTimer() {
    nullClicksCount = 0;
    if (nullClicksTimer) nullClicksTimer->reset();
}

void HiddenObjSceneControls::startPenalty() {
    // Dropped before the pointer hides, as an ordinary drop: taking the item off the cursor shows
    // the pointer's picture again.
    if (options_.dropsCarriedItem && items::ItemBase::getMouseItem()) items::ItemDrag::getInstance().stop();
    // Set before anything else can fail: `unblockAndShowMouse` does nothing without this flag, and
    // the animation may call it at once when a clip is missing.
    bPenaltyIsShown = true;
    tools::CursorController::hideCursor();
    flushNullClicksTimer();
    setInputEnabled(false);
    play(SoundConstants::SND18);
    startPenaltyAnimation();
}

void HiddenObjSceneControls::startPenaltyAnimation() {
    // In free mode neither the profile nor the scene's save record is marked with the penalty.
    if (!scene_.isFreeMode()) {
        if (auto* profile = scene_.profileRecord()) profile->setPenalty(true);
        if (auto* record = dynamic_cast<data::HiddenObjLocationData*>(scene_.getSaveData())) record->setPenalty(true);
    }
    auto request = std::make_shared<data::HintData>();
    request->type = data::HintData::CRASH_CURSOR;
    request->loc = "HO";
    request->item = "ho";
    request->msgID = "m1";
    data::HintData::send(request);

    // The clips of an earlier penalty, kept until now (their players called back from inside).
    crashSegmentEnded_.reset();
    crashCursorPlayer_.reset();
    crashBackgroundPlayer_.reset();
    auto clip = content();
    auto cursor = makeClip(CRASH_CURSOR_SYMBOL);
    auto background = makeClip(CRASH_BACKGROUND_SYMBOL);
    // Input is already blocked at this point, so each early way out has to unblock it or the
    // player would be stuck.
    if (!clip || !cursor || !background) {
        LogError(std::string("The miss penalty needs the clips \"") + CRASH_CURSOR_SYMBOL + "\" and \"" +
                 CRASH_BACKGROUND_SYMBOL + "\" of the package \"" + LIBRARY + "\"; the player goes on at once.");
        unblockAndShowMouse();
        return;
    }
    mcCrashCursorBkg = background;
    mcCrashCursor = cursor;
    clip->addChild(background);
    // The crash clip becomes a child of the content, so the pointer is converted into the
    // content's own coordinates, which takes in the present zoom and pan.
    const Point pointer = clip->globalToLocal(tools::CursorController::pointerPosition());
    cursor->setPosition(pointer.x, pointer.y);
    // The standard cursor is the system's arrow: no drawn arrow crumbles then, the darkening still shows.
    cursor->setVisible(!tools::GameProbe::get().standartCursors());
    clip->addChild(cursor);
    crashBackgroundPlayer_ = std::make_shared<tools::LabeledMovieLogic>();
    crashBackgroundPlayer_->setContent(background);
    crashCursorPlayer_ = std::make_shared<tools::LabeledMovieLogic>();
    crashCursorPlayer_->setContent(cursor);
    crashSegmentEnded_ = crashCursorPlayer_->listen(tools::LabeledMovieLogic::LABEL_CHANGED, *this,
                                                    [this](platform::Event&) { onCrashSegmentEnded(); });
    // The result is not checked: the cursor's player alone drives the sequence, and the penalty
    // runs on even if the background lacks this segment.
    crashBackgroundPlayer_->activateLabel(LABEL_DISAPPEAR);
    if (!crashCursorPlayer_->activateLabel(LABEL_DISAPPEAR)) {
        LogError(std::string("The clip \"") + CRASH_CURSOR_SYMBOL + "\" has no segment \"" + LABEL_DISAPPEAR +
                 "\"; the player goes on at once.");
        removePenaltyClips();
        unblockAndShowMouse();
    }
}

// Runs at the end of each cursor segment. After the disappearing one it picks a new place and
// starts the reappearing one; after that it cleans up and returns control.
void HiddenObjSceneControls::onCrashSegmentEnded() {
    auto ended = crashCursorPlayer_ ? crashCursorPlayer_->getActiveLabel() : nullptr;
    if (ended && ended->name == LABEL_DISAPPEAR) {
        platform::Stage* stage = mcCrashCursor ? mcCrashCursor->stage() : nullptr;
        const double width = stage ? stage->stageWidth() : VISIBLE_WIDTH;
        const double height = stage ? stage->stageHeight() : 768;
        // On a 1024 by 768 stage a draw of 0.5 on both axes gives x = 256 and y = 150 + 274 = 424.
        // The point thus falls in the left half, at least 150 from the top and 70 from the bottom.
        newMousePoint = {std::floor(platform::Random::next() * width / 2),
                         std::floor(150 + platform::Random::next() * (height - 220))};
        if (auto* parent = mcCrashCursor->parent()) {
            const Point at = parent->globalToLocal(newMousePoint);
            mcCrashCursor->setPosition(at.x, at.y);
        }
        crashBackgroundPlayer_->activateLabel(LABEL_APPEAR);
        // Without that segment the cursor has nowhere to reappear from: the penalty ends here.
        if (crashCursorPlayer_->activateLabel(LABEL_APPEAR)) return;
    }
    removePenaltyClips();
    // The system pointer is moved while still hidden, so that it shows up where the drawn cursor
    // reappeared.
    sdk::managers::PlayerInteractionMgr::GetInstance().SetMousePosition(newMousePoint.x, newMousePoint.y);
    unblockAndShowMouse();
}

// Keeps the pointers to players and clips, because this can run inside a player's own callback;
// the next penalty or `close` releases them.
void HiddenObjSceneControls::removePenaltyClips() {
    if (crashCursorPlayer_) crashCursorPlayer_->deleteLogic();
    if (crashBackgroundPlayer_) crashBackgroundPlayer_->deleteLogic();
    removeFromParent(mcCrashCursor);
    removeFromParent(mcCrashCursorBkg);
}

void HiddenObjSceneControls::unblockAndShowMouse() {
    // Makes a second call harmless, so input is not enabled by a path that never blocked it.
    if (!bPenaltyIsShown) return;
    bPenaltyIsShown = false;
    tools::CursorController::showHiddenCursor();
    setInputEnabled(true);
}

void HiddenObjSceneControls::setInputEnabled(bool enabled) {
    // In free mode the panel is left untouched; the view is switched in both modes.
    if (auto* panel = scene_.isFreeMode() ? nullptr : scene_.runningPanel()) panel->setEnabled(enabled);
    if (const auto& view = scene_.getView()) view->setEnabled(enabled);
}

void HiddenObjSceneControls::play(const char* sound) {
    if (playSound_) playSound_(sound);
    else sound::PlayersMgr::instance().playSound(sound);
}

}  // namespace puzzleAdventure::locations
