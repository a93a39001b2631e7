/*
 * Runs the chain from an opening to its win or closing. An opening deals the balls, hooks up their
 * clicks and puts the stored removals in place; the second pick then starts timed steps that
 * either close both balls or take them out and shift the chain. Balls in play stay packed toward
 * the last cell, so between moves the empty cells lie together from cell 0 on. canPickBall_ and
 * isAnimation_ bar clicks while a pair is being handled, and settle() ends a removal. Delayed
 * calls watch opening_, which is replaced at a win and dropped at closing.
 */
#include "Brimwald/script/minigames/Memories/MemoriesMG.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "Brimwald/script/minigames/Memories/Ball.h"
#include "Brimwald/script/minigames/Memories/MemoriesData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "puzzleAdventure/data/RecordList.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"
#include "puzzleAdventure/tools/Easing.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "puzzleAdventure/tools/PropertyChangerByArray.h"
#include "sdk/managers/AnimationMgr.h"

namespace Brimwald::script::minigames::memories {

using platform::Value;
using puzzleAdventure::items::StatedItem;
using puzzleAdventure::tools::CursorController;
using puzzleAdventure::tools::CursorType;
using sdk::managers::AnimationMgr;

namespace {
constexpr const char* INITIAL = "initial";
constexpr const char* FINAL = "final";

std::string lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The order of the ends gives the direction: frames(1, 8) yields "1..8" for an opening cover,
// frames(8, 1) yields "8..1" for a closing one.
std::string frames(int from, int to) { return std::to_string(from) + ".." + std::to_string(to); }
}  // namespace

MemoriesMG::MemoriesMG() = default;
MemoriesMG::~MemoriesMG() = default;

std::unique_ptr<puzzleAdventure::data::LocationData> MemoriesMG::getNewSave() const {
    return std::make_unique<MemoriesData>();
}

// Null when there is no save or it is of another type; saveGame and loadGame both test for that
// and then do nothing.
MemoriesData* MemoriesMG::memoriesRecord() const { return dynamic_cast<MemoriesData*>(getSaveData()); }

std::shared_ptr<StatedItem> MemoriesMG::stated(const std::string& name) const {
    return std::dynamic_pointer_cast<StatedItem>(getItem(name));
}

// A missing item counts as not being at the label, so a caller that negates the result, such as
// isBtnReplay, then leaves the decision to the base class.
bool MemoriesMG::finalAnimIs(const char* label) const {
    auto anim = stated(FINAL_ANIM);
    return anim && anim->getCurrentLabelName() == label;
}

// Schedules nothing without an opening. The callback holds only a weak watch, so a call that falls
// due after opening_ was reset or replaced finds it expired and skips fn.
void MemoriesMG::later(double ms, void (MemoriesMG::*fn)()) {
    if (!opening_) return;
    std::weak_ptr<const void> alive = opening_->watch();
    services().callLater(
        ms,
        [this, alive, fn] {
            if (!alive.expired()) (this->*fn)();
        },
        lifetime());
}

// --- opening ---

void MemoriesMG::initGraphics() {
    ActivatingMinigame::initGraphics();
    opening_ = std::make_unique<platform::Lifetime>();
    pickList_.clear();
    removed_.clear();
    canPickBall_ = true;
    isAnimation_ = false;
    won_ = false;
    count_ = counter_ = 0;
    auto room = view ? view->getLocationMov() : nullptr;
    if (!room) return;
    // The symbols must exist before the balls, since createBalls reads symbols_ for each index.
    createSimbols();
    createBalls(*room);
    for (int id : invisibleBallId)
        if (id < static_cast<int>(balls_.size()) && balls_[id]->content()) balls_[id]->content()->setAlpha(VALUE);
    // At the final label the chain has already been won, so its balls are hidden as a whole
    // through visibility and their alpha is left alone.
    if (finalAnimIs(FINAL))
        for (const auto& ball : balls_)
            if (ball->content()) ball->content()->setVisible(false);
    const bool filled = areContainersFilled();
    if (filled) {
        // Alpha has to be raised before the listeners go on, because addListener passes over a
        // ball whose alpha is VALUE.
        setBallsAlpha(1);
        for (const auto& ball : balls_) addListener(*ball);
    }
    // With the containers not yet filled, the balls get their listeners only when the start
    // animation reports its final label. If it has already left the initial label, the six late
    // balls are shown at once but are not clickable yet.
    if (auto start = stated(START_ANIMATION); start && !filled) {
        if (start->getCurrentLabelName() != INITIAL) setBallsAlpha(1);
        startAnimListener_ =
            start->listen(StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) { onLabelChenged(); });
    }
    // Comes last: removals must set alpha back to VALUE and drop listeners after the steps above
    // have shown and hooked the balls. Run earlier, a removed ball among the first six would be
    // made visible again.
    loadGame();
}

void MemoriesMG::createSimbols() { symbols_.assign(START_BALANCE.begin(), START_BALANCE.end()); }

void MemoriesMG::createBalls(platform::DisplayObjectContainer& room) {
    balls_.clear();
    cells_.clear();
    startPoints_.clear();
    waypoints_.clear();
    ballListeners_.clear();
    // Sized up front so that addListener can index it by ball number.
    ballListeners_.resize(NUMBER_OF_BALLS);
    std::vector<std::string> missing;
    for (int i = 0; i < NUMBER_OF_BALLS; ++i) {
        auto clip = std::dynamic_pointer_cast<platform::MovieClip>(room.getChildByName(BALL + std::to_string(i)));
        if (!clip) {
            missing.push_back(BALL + std::to_string(i));
            // A stand-in clip keeps the chain whole: the ball is there, only not seen.
            clip = std::make_shared<platform::MovieClip>();
            clip->setAlpha(VALUE);
        }
        const int symbol = symbols_[static_cast<size_t>(i)];
        auto ball = std::make_shared<Ball>(clip, symbol);
        // Symbols count from 0 and frames from 1, so symbol 5 stands on frame 6.
        if (auto state = std::dynamic_pointer_cast<platform::MovieClip>(clip->getChildByName(Ball::STATE)))
            state->gotoAndStop(symbol + 1);
        // The coordinates stored here stay fixed as the chain moves; only currentBall changes
        // hands between cells.
        cells_.push_back({clip->x(), clip->y(), clip});
        startPoints_.push_back(ball->getPt());
        auto point = room.getChildByName(POINT + std::to_string(i));
        if (point) {
            if (auto box = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(point)) {
                box->setMouseEnabled(false);
                box->setMouseChildren(false);
            }
            waypoints_.push_back({point->x(), point->y()});
        } else {
            // The last ball's point is not reported as missing, because no move starts from the
            // last cell. The fallback entry keeps waypoints_ aligned with the cell numbers.
            if (i + 1 < NUMBER_OF_BALLS) missing.push_back(POINT + std::to_string(i));
            waypoints_.push_back(ball->getPt());
        }
        ball->updateClick(false);
        balls_.push_back(std::move(ball));
    }
    if (!missing.empty())
        LogError("The memories' room lacks " + std::to_string(missing.size()) + " clip(s), the first \"" +
                 missing.front() + "\"; the chain plays without them.");
}

void MemoriesMG::setBallsAlpha(double alpha) {
    for (int id : invisibleBallId)
        if (id < static_cast<int>(balls_.size()) && balls_[id]->content()) balls_[id]->content()->setAlpha(alpha);
}

void MemoriesMG::showBalls() {
    for (int id : invisibleBallId) {
        if (id >= static_cast<int>(balls_.size()) || !balls_[id]->content()) continue;
        services().tweens().startEased(balls_[id]->content(), {"alpha"}, {1}, SHOW_BALLS_TIME,
                                       puzzleAdventure::tools::Ease::Linear);
    }
}

// The name is compared in lower case, so "GoldenBalls" matches too. The fade and the start
// animation begin together; the clicks wait for onLabelChenged.
void MemoriesMG::onItemUsed(const std::string& itemName) {
    if (lower(itemName) != GOLDEN_BALLS) return;
    showBalls();
    if (auto start = stated(START_ANIMATION)) start->activateNextState();
}

void MemoriesMG::onLabelChenged() {
    auto start = stated(START_ANIMATION);
    if (!start) return;
    const std::string label = start->getCurrentLabelName();
    // Labels passed on the way are ignored. At the final one alpha is set to 1 outright, so the
    // listeners do not depend on how far the fade has come.
    if (label != FINAL) return;
    setBallsAlpha(1);
    startAnimListener_.reset();
    for (const auto& ball : balls_) addListener(*ball);
}

// --- the pointer ---

void MemoriesMG::addListener(Ball& ball) {
    const int n = ballNumber(ball);
    // A ball with alpha VALUE is out of play or not brought in yet and gets no listeners. The
    // check against removed_ below also holds back a removed ball whose alpha has been raised
    // meanwhile.
    if (n < 0 || !ball.content() || ball.content()->alpha() == VALUE) return;
    if (std::find(removed_.begin(), removed_.end(), n) != removed_.end()) return;
    ball.content()->setMouseEnabled(true);
    ball.content()->setMouseChildren(false);
    auto& handles = ballListeners_[static_cast<size_t>(n)];
    // Clearing first keeps a repeated call from doubling the handlers. The order of the three
    // entries matters: removeListener drops the first two, click and pointer-over, and keeps the
    // third.
    handles.clear();
    Ball* raw = &ball;
    handles.push_back(ball.listen(Ball::CLICK_BALL, *this, [this, raw](platform::Event&) { onClickBall(*raw); }));
    handles.push_back(ball.listen(Ball::MOUSE_OVER_BALL, *this,
                                  [](platform::Event&) { CursorController::setCursorByType(CursorType::HAND_TOUCH); }));
    handles.push_back(ball.listen(Ball::MOUSE_OUT_BALL, *this, [this](platform::Event&) {
        if (!isAnimation_) CursorController::setCursorByType(CursorType::DEFAULT);
    }));
}

// The pointer's leaving is still heard, so the cursor goes back when it leaves a vanished ball.
void MemoriesMG::removeListener(Ball& ball) {
    const int n = ballNumber(ball);
    if (n < 0) return;
    auto& handles = ballListeners_[static_cast<size_t>(n)];
    if (handles.size() > 2) handles.erase(handles.begin(), handles.begin() + 2);
}

int MemoriesMG::ballNumber(const Ball& ball) const {
    for (size_t i = 0; i < balls_.size(); ++i)
        if (balls_[i].get() == &ball) return static_cast<int>(i);
    return -1;
}

Ball* MemoriesMG::ballOf(const platform::MovieClip* clip) const {
    for (const auto& ball : balls_)
        if (ball->content().get() == clip) return ball.get();
    return nullptr;
}

std::vector<int> MemoriesMG::picked() const {
    std::vector<int> out;
    for (const Ball* ball : pickList_) out.push_back(ballNumber(*ball));
    return out;
}

// After balls 0 and 2 have left a full chain this reads -1, -1, 1, 3, 4 and so on: ball 1 has
// moved to cell 2 and the others stand where they were.
std::vector<int> MemoriesMG::layout() const {
    std::vector<int> out;
    for (const BallCell& cell : cells_) {
        const Ball* ball = cell.currentBall ? ballOf(cell.currentBall.get()) : nullptr;
        out.push_back(ball ? ballNumber(*ball) : -1);
    }
    return out;
}

// --- a click ---

void MemoriesMG::onClickBall(Ball& ball) {
    // canPickBall_ covers the pauses before anything moves, isAnimation_ the moves themselves; a
    // click during either is dropped, not queued.
    if (isAnimation_ || !canPickBall_) return;
    if (pickList_.size() == 2) pickList_.clear();
    if (std::find(pickList_.begin(), pickList_.end(), &ball) == pickList_.end()) {
        pickList_.push_back(&ball);
        openBall(ball);
        ballSound_.play(services(), SND_OPEN);
    } else {
        // A second click on the one open ball takes the pick back. Picking stays barred until its
        // cover has closed, when closeBall sets the flag again.
        canPickBall_ = false;
        pickList_.clear();
        closeBall(ball, true);
        ballSound_.play(services(), SND_CLOSE);
    }
    if (pickList_.size() != 2) return;
    canPickBall_ = false;
    // The symbols decide: balls 0 and 2 both carry 5 and match, while balls 0 and 1 carry 5 and 17
    // and do not. A match glows after 500 ms and leaves at 1000 ms; both calls are counted from
    // this click.
    if (pickList_[0]->ballFrame() == pickList_[1]->ballFrame()) {
        later(LIGHT_DELAY, &MemoriesMG::makeLight);
        later(PAIR_DELAY, &MemoriesMG::removeBalls);
    } else {
        later(PAIR_DELAY, &MemoriesMG::resetBalls);
    }
}

void MemoriesMG::openBall(Ball& ball) {
    if (!ball.content()) return;
    ball.content()->gotoAndStop(ball.ballFrame() + 1);
    if (auto cover = ball.anim())
        AnimationMgr::GetInstance().Play(cover,
                                         platform::record({{"frames", frames(FIRST_ANIM_FRAME, LAST_ANIM_FRAME)}}));
}

// The cover closes; with `last` its end lets the player pick again (in this opening only).
void MemoriesMG::closeBall(Ball& ball, bool last) {
    if (!ball.content()) return;
    ball.content()->gotoAndStop(ball.ballFrame() + 1);
    auto cover = ball.anim();
    // With no cover to play there is no end callback to wait for, so picking is released at once;
    // otherwise it would stay barred.
    if (!cover) {
        if (last) canPickBall_ = true;
        return;
    }
    AnimationMgr::EndCallback onEnd;
    if (last && opening_) {
        std::weak_ptr<const void> alive = opening_->watch();
        onEnd = [this, alive](const AnimationMgr::Clip&) {
            if (!alive.expired()) canPickBall_ = true;
        };
    }
    AnimationMgr::GetInstance().Play(cover, platform::record({{"frames", frames(LAST_ANIM_FRAME, FIRST_ANIM_FRAME)}}),
                                     onEnd);
}

void MemoriesMG::makeLight() {
    if (pickList_.size() != 2) return;
    for (Ball* ball : pickList_) ball->showBacklight(true);
    pairSound_.play(services(), SND_MATCH);
}

void MemoriesMG::resetBalls() {
    if (pickList_.size() != 2) return;
    // The pair is copied because pickList_ is emptied before the covers close. Only the second
    // closing carries `last`, so one callback releases picking.
    const std::vector<Ball*> pair = pickList_;
    pickList_.clear();
    closeBall(*pair[0], false);
    closeBall(*pair[1], true);
    pairSound_.play(services(), SND_DIFFERENT);
}

// --- a pair leaves the chain ---

void MemoriesMG::removeBalls() {
    if (pickList_.size() != 2) return;
    for (Ball* ball : pickList_) {
        removeListener(*ball);
        ball->updateClick(false);
        if (ball->content()) ball->content()->setAlpha(VALUE);
        removed_.push_back(ballNumber(*ball));
    }
    std::sort(removed_.begin(), removed_.end());
    scanCells();
    // If no ball stood before the pair, no move was started and no motionFinishY will come, so the
    // turn has to be settled here. The last pair, in cells 38 and 39, ends this way and reaches
    // the win test.
    if (counter_ == 0) settle();
}

// Every ball rests on its cell's coordinates now, so a picked ball's cell is the one at its place.
void MemoriesMG::scanCells() {
    // Works on a copy, since pickList_ is cleared inside the loop while the pair is still being
    // counted. Cells are scanned upwards: the lower gap is closed first, and moveBall touches only
    // cells below the gap plus the gap itself. Scanned downwards, the picked ball in the lower
    // cell would be carried along with the chain.
    const std::vector<Ball*> pair = pickList_;
    std::vector<bool> found(pair.size(), false);
    size_t hits = 0;
    for (int i = 0; i < NUMBER_OF_BALLS && hits < pair.size(); ++i) {
        for (size_t k = 0; k < pair.size(); ++k) {
            const auto& clip = pair[k]->content();
            BallCell& cell = cells_[static_cast<size_t>(i)];
            if (found[k] || !clip || cell.currentBall_X != clip->x() || cell.currentBall_Y != clip->y()) continue;
            found[k] = true;
            ++hits;
            cell.currentBall.reset();
            moveBall(i - 1);
            if (hits == pair.size()) pickList_.clear();
            break;
        }
    }
}

// Shifts the unbroken run of balls ending at `cell` one place up, nearest ball first, so each
// target cell is already free. From a full chain, removing balls 7 and 9 moves balls 0 to 6 by one
// cell for the first gap, then ball 8 and those seven again for the second: counter_ ends at 15. A
// call with -1 does nothing.
void MemoriesMG::moveBall(int cell) {
    for (int i = cell; i >= 0; --i) {
        BallCell& from = cells_[static_cast<size_t>(i)];
        if (from.currentBall) {
            auto clip = from.currentBall;
            cells_[static_cast<size_t>(i) + 1].currentBall = clip;
            startAnimation(clip, i);
            from.currentBall.reset();
            ++counter_;
        }
        // An empty cell ends the run; since gaps collect at the start of the chain, nothing is
        // left to move beyond it.
        if (i == 0 || !cells_[static_cast<size_t>(i) - 1].currentBall) break;
    }
}

// Shifts cells as moveBall does, but sets the clip on its new coordinates directly and touches
// neither count_ nor counter_, so no settle follows.
void MemoriesMG::moveBallsWithoutAnim(int cell) {
    for (int i = cell; i >= 0; --i) {
        BallCell& from = cells_[static_cast<size_t>(i)];
        if (from.currentBall) {
            BallCell& to = cells_[static_cast<size_t>(i) + 1];
            to.currentBall = from.currentBall;
            to.currentBall->setPosition(to.currentBall_X, to.currentBall_Y);
            from.currentBall.reset();
        }
        if (i == 0 || !cells_[static_cast<size_t>(i) - 1].currentBall) break;
    }
}

void MemoriesMG::startAnimation(const std::shared_ptr<platform::MovieClip>& clip, int cell) {
    isAnimation_ = true;
    // count_ holds the moves still running and falls as they end, while counter_ keeps the number
    // started until settle.
    ++count_;
    const BallCell& from = cells_[static_cast<size_t>(cell)];
    const BallCell& to = cells_[static_cast<size_t>(cell) + 1];
    const platform::Point via = waypoints_[static_cast<size_t>(cell)];
    std::weak_ptr<const void> alive = opening_ ? opening_->watch() : std::weak_ptr<const void>();
    // Each coordinate gets three values: the cell left, the waypoint of that cell, and the next
    // cell. A ball leaving cell 4 thus passes waypoint 4 on its way to cell 5.
    services().arrayTweens().startAnimation(
        clip, {"x", "y"},
        {{from.currentBall_X, via.x, to.currentBall_X}, {from.currentBall_Y, via.y, to.currentBall_Y}}, MOVE_TIME, 0,
        [this, alive] {
            if (!alive.expired()) motionFinishY();
        });
    moveSound_.play(services(), SND_MOVE);
}

// Every finished move lands here, but only the last one settles; with 15 moves started, the first
// 14 just count down.
void MemoriesMG::motionFinishY() {
    if (count_ > 0) --count_;
    if (count_ == 0) settle();
}

void MemoriesMG::settle() {
    isAnimation_ = false;
    canPickBall_ = true;
    // Must come before checkWin, which may go on to skipGame and empty balls_; saveGame stores
    // nothing once the balls are gone.
    saveGame();
    checkWin();
    counter_ = 0;
}

void MemoriesMG::checkWin() {
    if (cells_.empty()) return;
    for (const BallCell& cell : cells_)
        if (cell.currentBall) return;
    skipGame();
}

// --- the record ---

void MemoriesMG::saveGame() {
    auto* record = memoriesRecord();
    if (!record || balls_.empty()) return;
    Value ids = Value::newList();
    // Removal is read from alpha, not from removed_, and walking the balls by number gives an
    // ascending list.
    for (size_t i = 0; i < balls_.size(); ++i)
        if (balls_[i]->content() && balls_[i]->content()->alpha() == VALUE)
            ids.list()->push(Value(static_cast<int>(i)));
    Value position = Value::newRecord();
    position.set(MemoriesData::REMOVE_ID, ids);
    record->setPosition(position);
}

// The stored removals, placed at once: the chain closes up as live play left it. Only whole
// pairs of ball numbers are taken; anything else gives the full chain and says why.
void MemoriesMG::loadGame() {
    auto* record = memoriesRecord();
    if (!record || balls_.empty()) return;
    const Value position = record->getPosition();
    if (position.isNone()) return;
    auto refuse = [this](const std::string& why) {
        LogError("The memories' stored removals are left out (" + why + "); the chain starts full.");
    };
    if (!position.isRecord()) return refuse("no record");
    // The limit is one above the number of balls, so that a list of more than 40 can still be told
    // from a full one by the size check.
    const auto entries =
        puzzleAdventure::data::RecordList::entries(position.get(MemoriesData::REMOVE_ID), NUMBER_OF_BALLS + 1);
    if (entries.size() > static_cast<size_t>(NUMBER_OF_BALLS)) return refuse("more numbers than balls");
    std::vector<int> ids;
    for (const Value& entry : entries) {
        const auto n = puzzleAdventure::data::RecordList::number(entry);
        // Finiteness is tested before the value is compared and cast. 3.5, -1 and 40 are all
        // refused, 0 to 39 pass.
        if (!n || !std::isfinite(*n) || *n != std::floor(*n) || *n < 0 || *n >= NUMBER_OF_BALLS)
            return refuse("a number is no ball");
        ids.push_back(static_cast<int>(*n));
    }
    std::sort(ids.begin(), ids.end());
    if (std::adjacent_find(ids.begin(), ids.end()) != ids.end()) return refuse("a ball twice");
    for (int id : ids) {
        const int symbol = symbols_[static_cast<size_t>(id)];
        // Each symbol is dealt to two balls and duplicates are already ruled out, so the count is
        // 1 or 2. {0, 2} passes with symbol 5 twice; {0, 1} is refused because 5 and 17 each stand
        // alone.
        const auto partners = std::count_if(ids.begin(), ids.end(),
                                            [&](int other) { return symbols_[static_cast<size_t>(other)] == symbol; });
        if (partners != 2) return refuse("a ball without its pair");
    }
    removed_ = ids;
    for (int id : removed_) {
        Ball& ball = *balls_[static_cast<size_t>(id)];
        ballListeners_[static_cast<size_t>(id)].clear();
        if (ball.content()) ball.content()->setAlpha(VALUE);
        ball.updateClick(false);
        cells_[static_cast<size_t>(id)].currentBall.reset();
    }
    // Going upwards matters: when cell i is reached, the gaps below it are already packed at the
    // start. With 0 and 2 removed, cell 0 has nothing before it, then ball 1 moves into cell 2,
    // leaving cells 0 and 1 empty as after live play.
    for (int i = 0; i < NUMBER_OF_BALLS; ++i)
        if (!cells_[static_cast<size_t>(i)].currentBall) moveBallsWithoutAnim(i - 1);
}

// --- replay ---

void MemoriesMG::replay() {
    if (isAnimation_ || !canPickBall_ || balls_.empty()) return;
    // Both this list and the alpha must be reset before addListener runs, since it turns away a
    // ball on either count.
    removed_.clear();
    for (const auto& ball : balls_) {
        if (!ball->content() || ball->content()->alpha() != VALUE) continue;
        ball->content()->setAlpha(1);
        addListener(*ball);
        ball->showBacklight(false);
    }
    for (size_t i = 0; i < balls_.size(); ++i) {
        const auto& clip = balls_[i]->content();
        clip->setPosition(startPoints_[i].x, startPoints_[i].y);
        // Ball i goes back to cell i, so any shifting done so far is undone without reversing the
        // moves.
        cells_[i].currentBall = clip;
        if (auto cover = balls_[i]->anim()) {
            if (AnimationMgr::IsAnimation(*cover)) AnimationMgr::GetInstance().Stop(cover);
            cover->gotoAndStop(FIRST_ANIM_FRAME);
        }
    }
    // Stores an empty list of removals over the old one, so the next opening starts with a full
    // chain.
    saveGame();
}

// --- the win, the skip, the developer win ---

void MemoriesMG::skipGame() {
    // Reached from the skip, the developer win and checkWin; the flag lets only the first call of
    // an opening through, and initGraphics clears it.
    if (won_) return;
    won_ = true;
    for (const auto& ball : balls_) {
        if (ball->content()) ball->content()->setAlpha(VALUE);
        ball->updateClick(false);
    }
    // What this opening still had pending belongs to the chain that is gone.
    stopMoves();
    // Replacing the lifetime expires the watches of pauses and moves already under way, so none of
    // them touches the balls dropped next.
    opening_ = std::make_unique<platform::Lifetime>();
    dropBalls();
    isAnimation_ = false;
    // In free mode the final animation is not played and its end handler is called directly.
    if (freeMode) {
        onFinalAnimEnd();
        return;
    }
    hideBtnReplay();
    hideSkipButton();
    hideQuestionMark();
    // Advances only from the initial label, so an animation that is already running or finished is
    // not pushed a state further.
    if (auto anim = stated(FINAL_ANIM); anim && anim->getCurrentLabelName() == INITIAL) anim->activateNextState();
    changeBtnBack(false);
}

void MemoriesMG::onWinCheatPressed() { skipGame(); }

void MemoriesMG::onEnabledHintClick() {
    // While the final animation is between its two labels, the hint click is swallowed.
    if (!finalAnimIs(INITIAL) && !finalAnimIs(FINAL)) return;
    ActivatingMinigame::onEnabledHintClick();
}

void MemoriesMG::onDisabledHintClick() {
    if (!finalAnimIs(INITIAL) && !finalAnimIs(FINAL)) return;
    ActivatingMinigame::onDisabledHintClick();
}

// Once the final label is reached the base class is no longer asked: replay, the hiding of the
// inventory and the skip button are all off.
bool MemoriesMG::isBtnReplay() const { return !finalAnimIs(FINAL) && ActivatingMinigame::isBtnReplay(); }

bool MemoriesMG::needHideInventory() const { return !finalAnimIs(FINAL) && ActivatingMinigame::needHideInventory(); }

bool MemoriesMG::canShowSkipBtn() const { return !finalAnimIs(FINAL) && ActivatingMinigame::canShowSkipBtn(); }

// --- closing ---

void MemoriesMG::stopMoves() {
    auto& moves = services().arrayTweens();
    auto& fades = services().tweens();
    for (const auto& ball : balls_) {
        const auto& clip = ball->content();
        if (!clip) continue;
        // A ball moving two cells has two moves of its own.
        moves.stopAnimation(clip);
        moves.stopAnimation(clip);
        fades.stopAnimation(clip);
        if (auto cover = ball->anim(); cover && AnimationMgr::IsAnimation(*cover))
            AnimationMgr::GetInstance().Stop(cover);
    }
}

// pickList_ and the click handlers hold raw Ball pointers, so both are cleared before balls_ lets
// the balls go.
void MemoriesMG::dropBalls() {
    pickList_.clear();
    ballListeners_.clear();
    for (const auto& ball : balls_) ball->destroy();
    balls_.clear();
    symbols_.clear();
    removed_.clear();
    cells_.clear();
    startPoints_.clear();
    waypoints_.clear();
    count_ = counter_ = 0;
}

void MemoriesMG::closeView() {
    showInventory();
    // Needs balls_ still filled to find the clips, so it runs before dropBalls; resetting opening_
    // next silences any callback that still comes.
    stopMoves();
    opening_.reset();
    startAnimListener_.reset();
    dropBalls();
    isAnimation_ = false;
    canPickBall_ = true;
    ballSound_.release();
    pairSound_.release();
    moveSound_.release();
    ActivatingMinigame::closeView();
}

}  // namespace Brimwald::script::minigames::memories
