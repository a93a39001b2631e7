/*
 * Runs the windvane puzzle from opening to win. Opening collects the vanes, puts them at their
 * stored places and, once the machine is repaired, listens to the pointer. A press starts a drag,
 * each move recounts the crossings and relights the vanes, and a release either checks for the win
 * or starts a drop that checks it when it ends. `enable` marks a running drag and `dropping_` a
 * running drop; a new press is refused during both. The win goes through skipGame() into the film,
 * and closeView() stores the places and takes down the lines, rods and listeners.
 */
#include "puzzleAdventure/minigames/windvane/WindvaneMG.h"

#include <cmath>
#include <random>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Filters.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/data/RecordList.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationPresentation.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/locations/SplashVideoPlayer.h"
#include "puzzleAdventure/minigames/windvane/Ball.h"
#include "puzzleAdventure/minigames/windvane/Connections.h"
#include "puzzleAdventure/minigames/windvane/WindvaneData.h"
#include "puzzleAdventure/minigames/windvane/WindvaneLayout.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/managers/LibraryMgr.h"

namespace puzzleAdventure::minigames::windvane {

using platform::Point;
using platform::Value;

namespace {
constexpr double DISC_GAP = 2 * BALL_RADIUS;  // two vanes' centres closer than this overlap
constexpr int USE_BOTH_FADE_EFFECTS = 3;
// A stored place beyond these is no place of this field.
constexpr double STORED_MIN = -200, STORED_MAX_X = 1500, STORED_MAX_Y = 1000;

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }
Point at(const platform::DisplayObject& clip) { return {clip.x(), clip.y()}; }

std::shared_ptr<platform::DisplayObject> makeSymbol(const std::string& symbol) {
    auto definition = sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary(symbol);
    return definition ? definition.create() : nullptr;
}
}  // namespace

WindvaneMG::WindvaneMG() = default;
WindvaneMG::~WindvaneMG() = default;

std::unique_ptr<data::LocationData> WindvaneMG::getNewSave() const { return std::make_unique<WindvaneData>(); }

// Null when there is no save or it is of another type; saveGame() and loadGame() then do nothing.
WindvaneData* WindvaneMG::windvaneRecord() const { return dynamic_cast<WindvaneData*>(getSaveData()); }

// A missing registry or room gives the same answer as a missing item. The label is read afresh at
// each call, but the vanes get their listeners only in initGraphics(), so the answer at opening
// decides whether they can be dragged.
bool WindvaneMG::repaired() const {
    auto* flow = registry();
    auto other = flow ? flow->getRoom(LOFT) : nullptr;
    auto item = other ? std::dynamic_pointer_cast<items::StatedItem>(other->getItem(REPAIR_ITEM)) : nullptr;
    // Without the loft's item the minigame is played rather than left unwinnable.
    return !item || item->getCurrentLabelName() != "initial";
}

// A scene without the broken item falls through to the base's answer.
bool WindvaneMG::canDoAnything() const {
    auto broken = std::dynamic_pointer_cast<items::StatedItem>(getItem(BROKEN_ITEM));
    if (broken && broken->getCurrentLabelName() == "initial") return false;
    return MinigameBase::canDoAnything();
}

// Before the repair the click goes straight to LocationBase, past MinigameBase's own handling.
void WindvaneMG::onEnabledHintClick() {
    if (!repaired()) {
        LocationBase::onEnabledHintClick();
        return;
    }
    MinigameBase::onEnabledHintClick();
}

void WindvaneMG::showQuestionMark() {
    if (!gamePanel() || !repaired()) return;
    MinigameBase::showQuestionMark();
}

// --- opening ---

void WindvaneMG::initGraphics() {
    MinigameBase::initGraphics();
    enable = false;
    dropping_ = false;
    // A drop begun in an earlier opening still carries the old number, so onFinishBallAnim()
    // ignores its end.
    ++drop_;
    isVideoShow = false;
    winRecorded_ = false;
    draggedItem = -1;
    dynamicItems.clear();
    dynamicItemsCoord.clear();
    room = view ? view->getLocationMov() : nullptr;
    gameField =
        room ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(room->getChildByName(GAME_FIELD)) : nullptr;
    if (!gameField) {
        LogError("The windvane's scene has no field \"" + std::string(GAME_FIELD) + "\"; its vanes stay still.");
        return;
    }
    static std::minstd_rand draws{std::random_device{}()};
    for (int i = 0; i < ITEMS_VALUE; ++i) {
        auto vane = std::dynamic_pointer_cast<platform::MovieClip>(
            gameField->getChildByName("dynamicItem" + std::to_string(i)));
        if (!vane) {
            LogError("The windvane's field has no vane \"dynamicItem" + std::to_string(i) +
                     "\"; the puzzle cannot be played.");
            // A partial set is emptied, so the size checks in verifyItems(), checkWin() and
            // saveGame() turn those methods into no-ops.
            dynamicItems.clear();
            dynamicItemsCoord.clear();
            return;
        }
        // Each wing starts on a random frame from 1 to its last, so the vanes need not turn in
        // step: with 24 frames a draw of 50 gives 50 % 24 + 1 = 3. The max() keeps a clip without
        // frames from dividing by zero.
        if (auto flugel = std::dynamic_pointer_cast<platform::MovieClip>(vane->getChildByName("flugel_D")))
            flugel->gotoAndPlay(static_cast<int>(draws() % std::max(1, flugel->totalFrames())) + 1);
        dynamicItems.push_back(vane);
        setLit(*vane, false);
        // Taken before loadGame() moves the vanes, so replay() returns to the art's places and not
        // to the stored ones.
        dynamicItemsCoord.push_back({vane->x(), vane->y()});
    }
    // Must come before the rods and lines are built on the vanes: the per-frame redraw does not
    // start until the first press, so a place loaded later would not be followed until then.
    loadGame();
    connections2 = std::make_unique<Connections2>(dynamicItems, gameField, makeSymbol, &services().tweens());
    std::vector<int> links(LINKS0.begin(), LINKS0.end());
    connections = std::make_unique<Connections>(dynamicItems, gameField, links, makeSymbol);
    // An unrepaired machine still gets its lines and rods, but no listeners and no lit vanes.
    if (!repaired()) return;
    allActivated_ = connections->listen(Connections::ALL_ACTIVATED, *this, [this](platform::Event&) { skipGame(); });
    listenVanes();
    verifyItems();
    for (int i = 0; i < ITEMS_VALUE; ++i) connections2->updateLine(i, true);
    presentation().sendRequest(data::HintData::ON_NO_ITEM_USED, WIND_ITEM, "m1", Value(), false);
}

void WindvaneMG::listenVanes() {
    vaneListeners_.clear();
    using platform::MouseEvent;
    for (size_t i = 0; i < dynamicItems.size(); ++i) {
        auto& vane = dynamicItems[i];
        vaneListeners_.push_back(vane->listen(MouseEvent::ROLL_OVER, *this, [this](platform::Event&) {
            // While a vane is dragged the cursor is left alone, so passing over other vanes does
            // not change it.
            if (!enable) tools::CursorController::setCursorByType(tools::CursorType::HAND_TOUCH);
        }));
        vaneListeners_.push_back(vane->listen(MouseEvent::ROLL_OUT, *this, [this](platform::Event&) {
            if (!enable) tools::CursorController::setCursorByType(tools::CursorType::DEFAULT);
        }));
        vaneListeners_.push_back(
            vane->listen(MouseEvent::MOUSE_DOWN, *this, [this, i](platform::Event&) { pressVane(i); }));
    }
}

// --- the lighting rule ---

void WindvaneMG::setLit(platform::MovieClip& vane, bool lit) {
    // The frame is the lit state itself: checkWin() and the lines' isWin() read it back, 1 for
    // unlit and 2 for lit.
    vane.gotoAndStop(lit ? 2 : 1);
    if (!lit) {
        vane.setFilters({});
        return;
    }
    platform::GlowFilter glow;
    glow.color = GLOW_COLOUR;
    glow.blurX = glow.blurY = 15;
    glow.quality = 2;
    vane.setFilters({glow});
}

// Recounts every vane from scratch, since moving one vane shifts two lines and can change the
// count of vanes far round the ring.
void WindvaneMG::verifyItems() {
    const int n = static_cast<int>(dynamicItems.size());
    if (n != ITEMS_VALUE) return;
    counts_.assign(n, 0);
    for (int i = 0; i < n; ++i) {
        int count = 0;
        // The two ring neighbours, wrapping at the ends: vane 0 has 14 and 1, vane 14 has 13 and
        // 0.
        for (int other : {(i + n - 1) % n, (i + 1) % n}) {
            const Point p = at(*dynamicItems[i]), q = at(*dynamicItems[other]);
            for (size_t k = 0; 2 * k + 1 < LINKS0.size(); ++k) {
                const int a = LINKS0[2 * k], b = LINKS0[2 * k + 1];
                if (a == i || b == i || a == other || b == other) continue;
                if (Connections::lineIntersectLine(p, q, at(*dynamicItems[a]), at(*dynamicItems[b]))) ++count;
                // Judged after each tested line, so the state may change on the way; the last test
                // leaves the one for the full count. Vane 6 needs 3: it is lit at the third
                // crossing and goes dark again at a fourth.
                const bool lit = count == VALUE[i];
                setLit(*dynamicItems[i], lit);
                if (lit) soundMouseLight.play(services(), LIGHT_SOUND);
            }
        }
        counts_[i] = count;
    }
}

// --- the drag ---

void WindvaneMG::pressVane(size_t i) {
    // A press while a dropped vane still settles is refused: the drop's end would otherwise end
    // the new drag, leaving its vane on the pointer and the panel locked.
    if (enable || dropping_ || isVideoShow || i >= dynamicItems.size() || !gameField) return;
    enable = true;
    replaceCount = 0;
    draggedItem = static_cast<int>(i);
    auto& vane = dynamicItems[i];
    movingBall = std::make_shared<Ball>(BALL_RADIUS);
    movingBall->setAlpha(0);
    movingBall->setPosition(vane->x(), vane->y());
    // The other vanes stand still during a drag, so their discs are placed once here and serve
    // both pointerMove() and pushOut().
    staticBalls.clear();
    for (size_t j = 0; j < dynamicItems.size(); ++j) {
        if (j == i) continue;
        auto ball = std::make_shared<Ball>(BALL_RADIUS);
        ball->setAlpha(0);
        ball->setPosition(dynamicItems[j]->x(), dynamicItems[j]->y());
        staticBalls.push_back(ball);
    }
    gameField->setChildIndex(vane.get(), gameField->numChildren() - 1);
    updatePanel(false);
    // The redraw goes on after the release too, so that the lines and rods follow a dropped vane
    // to its resting place.
    startRedraw();
    // Moves and the release are heard on the stage where there is one, so the drag does not depend
    // on the pointer staying over the vane.
    platform::EventDispatcher* source = room && room->stage() ? static_cast<platform::EventDispatcher*>(room->stage())
                                                              : static_cast<platform::EventDispatcher*>(room.get());
    if (!source) return;
    using platform::MouseEvent;
    move_ = source->listen(MouseEvent::MOUSE_MOVE, *this, [this](platform::Event& e) {
        auto* mouse = dynamic_cast<platform::MouseEvent*>(&e);
        // Vane places are in the field's coordinates, so the pointer's stage position is converted
        // first.
        if (mouse && gameField) pointerMove(gameField->globalToLocal({mouse->stageX, mouse->stageY}));
    });
    up_ = source->listen(MouseEvent::MOUSE_UP, *this, [this](platform::Event&) { release(); });
}

void WindvaneMG::pointerMove(Point p) {
    if (!enable || draggedItem < 0 || !movingBall) return;
    auto& vane = dynamicItems[draggedItem];
    movingBall->setPosition(p.x, p.y);
    // Half transparency marks a vane that may not stay where it is; release() reads this alpha to
    // decide on pushing it out. One disc too near is enough, so the search stops there.
    for (const auto& ball : staticBalls) {
        if (distance(at(*movingBall), at(*ball)) > DISC_GAP && vane->y() < DROP_LIMIT) {
            vane->setAlpha(1);
            continue;
        }
        vane->setAlpha(0.5);
        break;
    }
    vane->setPosition(p.x, p.y);
    verifyItems();
    soundMouseMoving.play(services(), DRAG_SOUND);
}

void WindvaneMG::release() {
    if (!enable || draggedItem < 0) return;
    auto& vane = dynamicItems[draggedItem];
    // The low limit is tested first, so a vane let go at y = 700 goes up to 600 even when it is
    // half transparent. A vane that needs no drop is checked for the win at once, using the frames
    // set by the last verifyItems().
    if (vane->y() >= DROP_LIMIT) startDrop(vane->x(), RETURN_Y, true);
    else if (vane->alpha() < 1) pushOut();
    else checkWin();
    endDrag();
    // checkWin() may have started the film or even closed the view, which empties the vanes and
    // sets draggedItem to -1. Otherwise draggedItem stays set after the release, because the
    // drop's end needs it.
    if (gameField && draggedItem >= 0 && !isVideoShow)
        gameField->setChildIndex(dynamicItems[draggedItem].get(), gameField->numChildren() - 1);
    updatePanel(true);
}

void WindvaneMG::endDrag() {
    enable = false;
    move_.reset();
    up_.reset();
}

// Looks for a free place by turns: push out of the first overlapping disc, then test against all
// of them. With a disc at (100, 100) and a vane let go at (68, 100), the push gives (36, 100); a
// distance of exactly 64 still fails the test, so the nudge gives (35, 99), which the second pass
// accepts.
void WindvaneMG::pushOut() {
    auto& vane = dynamicItems[draggedItem];
    Point moving = at(*movingBall);
    for (;;) {
        for (const auto& ball : staticBalls) {
            const Point centre = at(*ball);
            const double d = distance(moving, centre);
            if (d >= DISC_GAP) continue;
            // Two centres on one point give no direction to push in; the nudge below separates
            // them and the next pass can push.
            if (d > 0)
                moving = {centre.x + (moving.x - centre.x) / d * DISC_GAP,
                          centre.y + (moving.y - centre.y) / d * DISC_GAP};
            break;
        }
        bool failed = false;
        for (const auto& ball : staticBalls)
            if (distance(moving, at(*ball)) <= DISC_GAP) {
                moving = {moving.x - 1, moving.y - 1};
                failed = true;
                break;
            }
        // Neighbouring discs can push the vane back and forth, so the passes are bounded; after
        // the last one the position reached is used. pressVane() resets the count.
        if (failed && replaceCount < MAX_PASSES) {
            ++replaceCount;
            continue;
        }
        break;
    }
    vane->setAlpha(1);
    oldX = moving.x;
    oldY = moving.y;
    movingBall.reset();
    staticBalls.clear();
    startDrop(oldX, oldY, false);
}

void WindvaneMG::startDrop(double x, double y, bool returnOnly) {
    // A copy, not a reference, so the clip is held for the tween call by itself and not through
    // the list.
    auto vane = dynamicItems[draggedItem];
    dropping_ = true;
    const unsigned drop = ++drop_;
    // The tween may outlast this object, so its end checks the lifetime before touching `this`;
    // the drop's number then tells whether it is still the current drop.
    std::weak_ptr<const void> alive = lifetime().watch();
    auto end = [this, alive, drop] {
        if (!alive.expired()) onFinishBallAnim(drop);
    };
    auto& tweener = services().tweens();
    if (returnOnly) {
        tweener.startEased(vane, {"y"}, {y}, DROP_TIME, tools::Ease::QuintOut, 0, end);
        return;
    }
    tweener.startEased(vane, {"x", "y"}, {x, y}, DROP_TIME, tools::Ease::QuintOut, 0, end);
}

void WindvaneMG::onFinishBallAnim(unsigned drop) {
    if (drop != drop_ || !dropping_) return;
    dropping_ = false;
    enable = false;
    if (draggedItem >= 0 && draggedItem < static_cast<int>(dynamicItems.size())) dynamicItems[draggedItem]->setAlpha(1);
    // The lit states are judged where the vane has come to rest, not where it was let go.
    verifyItems();
    // A win here reaches skipGame() through the "allActivated" listener, while release() gets
    // there through checkWin().
    if (connections) connections->isWin();
}

void WindvaneMG::checkWin() {
    if (dynamicItems.size() != static_cast<size_t>(ITEMS_VALUE)) return;
    for (const auto& vane : dynamicItems)
        if (vane->currentFrame() == 1) return;
    skipGame();
}

void WindvaneMG::updatePanel(bool enabled) {
    if (auto* panel = gamePanel()) panel->enableControls(enabled, true);
    enableBtnBack(enabled);
    enableBtnSkip(enabled);
}

// --- redrawing ---

void WindvaneMG::startRedraw() {
    // Started once and kept until the win or the close, so later drags find it running and add no
    // second listener.
    if (frame_.connected() || !room) return;
    platform::EventDispatcher* source = room->stage() ? static_cast<platform::EventDispatcher*>(room->stage())
                                                      : static_cast<platform::EventDispatcher*>(room.get());
    frame_ = source->listen(platform::Event::ENTER_FRAME, *this, [this](platform::Event&) { redraw(); });
}

void WindvaneMG::stopRedraw() { frame_.reset(); }

void WindvaneMG::redraw() {
    if (connections) connections->onRedraw();
    if (connections2) connections2->onRedraw();
}

// --- the win ---

void WindvaneMG::skipGame() {
    // playVideo() sets the flag, so a second win signal or a skip during the film does nothing.
    if (isVideoShow) return;
    vaneListeners_.clear();
    allActivated_.reset();
    stopRedraw();
    endDrag();
    tools::CursorController::setCursorByType(tools::CursorType::DEFAULT);
    Log("Windvane \"" + id + "\": every vane is lit.");
    playVideo(VIDEO_ID_1);
}

void WindvaneMG::playVideo(const std::string& videoId) {
    isVideoShow = true;
    auto* videos = registry() ? registry()->videoPlayer() : nullptr;
    auto end = [this] {
        videoEnd_.reset();
        presentation().playAmbientSound();
        winAndClose();
    };
    // Listening starts before the film does, so an end reported straight away is not missed. The
    // id is compared because the player reports other films' ends through the same events.
    if (videos)
        videoEnd_ = videos->playbackEvents().listen(locations::VideoPlaybackEvent::PLAYBACK_FINISHED, *this,
                                                    [videoId, end](platform::Event& e) {
                                                        auto* finished = e.as<locations::VideoPlaybackEvent>();
                                                        if (finished && finished->id == videoId) end();
                                                    });
    const bool playable = videos && videos->hasVideo(videoId);
    presentation().playSplashVideo(videoId, USE_BOTH_FADE_EFFECTS);
    presentation().stopAmbientSound();
    hideBtnReplay();
    // A film the player cannot play ends at once: the win goes on as after it.
    if (!playable && isOpen()) end();
}

void WindvaneMG::winGame() {
    // closeView() calls this as well when the film was started, so closing during the film still
    // counts as a win; the flag keeps the base's part to one run per opening.
    if (winRecorded_) return;
    winRecorded_ = true;
    MinigameBase::winGame();
}

void WindvaneMG::onWinCheatPressed() { skipGame(); }

// --- replay and the record ---

void WindvaneMG::replay() {
    // A running drop would go on moving its vane after the reset, so replay is refused until it
    // ends.
    if (dropping_ || dynamicItems.size() != dynamicItemsCoord.size()) return;
    for (size_t i = 0; i < dynamicItems.size(); ++i) {
        setLit(*dynamicItems[i], false);
        dynamicItems[i]->setPosition(dynamicItemsCoord[i][0], dynamicItemsCoord[i][1]);
    }
    // Drawn directly, because the per-frame redraw may not have started yet.
    redraw();
    verifyItems();
    saveGame();
}

void WindvaneMG::saveGame() {
    auto* record = windvaneRecord();
    // Only a full set is stored, as loadGame() refuses a record that lacks a vane.
    if (!record || dynamicItems.size() != static_cast<size_t>(ITEMS_VALUE)) return;
    Value position = Value::newRecord();
    for (size_t i = 0; i < dynamicItems.size(); ++i) {
        Value place = Value::newRecord();
        place.set("x", Value(dynamicItems[i]->x()));
        place.set("y", Value(dynamicItems[i]->y()));
        position.set(std::to_string(i), place);
    }
    record->setPosition(position);
}

void WindvaneMG::loadGame() {
    auto* record = windvaneRecord();
    if (!record || dynamicItems.size() != static_cast<size_t>(ITEMS_VALUE)) return;
    const Value position = record->getPosition();
    if (position.isNone()) return;
    auto refuse = [this](const std::string& why) {
        LogError("The windvane's stored places are left out (" + why + "); the vanes stand at their start.");
    };
    if (!position.isRecord()) return refuse("it is no object");
    // All places are read and checked before any vane moves, so one bad entry, such as x = 1600,
    // leaves the whole ring at its start and not half restored.
    std::vector<Point> places;
    for (int i = 0; i < ITEMS_VALUE; ++i) {
        const Value place = position.get(std::to_string(i));
        if (!place.isRecord()) return refuse("vane " + std::to_string(i) + " has no place");
        const auto x = data::RecordList::number(place.get("x"));
        const auto y = data::RecordList::number(place.get("y"));
        if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y) || *x < STORED_MIN || *x > STORED_MAX_X ||
            *y < STORED_MIN || *y > STORED_MAX_Y)
            return refuse("vane " + std::to_string(i) + " stands nowhere on the field");
        places.push_back({*x, *y});
    }
    for (size_t i = 0; i < places.size(); ++i) dynamicItems[i]->setPosition(places[i].x, places[i].y);
}

// --- closing ---

void WindvaneMG::closeView() {
    // The steps down to the clearing of `dynamicItems` depend on order: the places are stored and
    // a running tween is stopped while the vanes are still listed.
    if (isVideoShow) winGame();
    videoEnd_.reset();
    saveGame();
    movingBall.reset();
    staticBalls.clear();
    // A drop still running is abandoned where it stands; its end is no longer handled.
    if (dropping_ && draggedItem >= 0 && draggedItem < static_cast<int>(dynamicItems.size()))
        services().tweens().stopAnimation(dynamicItems[draggedItem].get());
    dropping_ = false;
    ++drop_;
    // Closing in mid-drag means release() will not run, so the panel's controls are given back
    // here.
    if (view) updatePanel(true);
    vaneListeners_.clear();
    endDrag();
    stopRedraw();
    allActivated_.reset();
    if (connections) connections->clear();
    if (connections2) connections2->clear();
    connections.reset();
    connections2.reset();
    dynamicItems.clear();
    dynamicItemsCoord.clear();
    draggedItem = -1;
    soundMouseMoving.release();
    soundMouseLight.release();
    MinigameBase::closeView();
}

}  // namespace puzzleAdventure::minigames::windvane
