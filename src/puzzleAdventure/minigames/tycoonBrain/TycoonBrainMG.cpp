/*
 * Runs the sliding strips puzzle from opening to close. initGraphics pairs the clips into Image
 * objects, puts them at the art's places and then lays the stored places over them. Each finished
 * drag leads to chekWin; a win or a skip stops the strips and starts the finale, which glides them
 * to the window's top, plays the closing animation and closes the minigame. A pause does not stop
 * the glide but holds back the close, and the finale count lets late callbacks of a stopped finale
 * be told apart.
 */
#include "puzzleAdventure/minigames/tycoonBrain/TycoonBrainMG.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/data/RecordList.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationPresentation.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/tycoonBrain/BrainData.h"
#include "puzzleAdventure/minigames/tycoonBrain/BrainLayout.h"
#include "puzzleAdventure/minigames/tycoonBrain/Image.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"

namespace puzzleAdventure::minigames::tycoonBrain {

using platform::Value;

namespace {
// The copies lie in the room clip or one level of containers below it (the window's mask).
std::shared_ptr<platform::MovieClip> findClip(const platform::DisplayObjectContainer& in, const std::string& name,
                                              int depth = 3) {
    // A direct child is taken before a nested one. A child of that name that is no MovieClip is
    // passed over and the search goes on below, as far as depth allows.
    if (auto direct = std::dynamic_pointer_cast<platform::MovieClip>(in.getChildByName(name))) return direct;
    if (depth == 0) return nullptr;
    for (int i = 0; i < in.numChildren(); ++i)
        if (auto inner = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(in.getChildAt(i)))
            if (auto found = findClip(*inner, name, depth - 1)) return found;
    return nullptr;
}

constexpr double BAND_TOP = TycoonBrainMG::screenY - TycoonBrainMG::screenHeight;
constexpr double BAND_BOTTOM = TycoonBrainMG::screenY + TycoonBrainMG::screenHeight;
}  // namespace

TycoonBrainMG::TycoonBrainMG() : TycoonBrainMG(fixedList(TYCOON_FIXED)) {}
// The names are those of strips without the copy's suffix, such as "img2"; an empty list leaves
// all strips free to move.
TycoonBrainMG::TycoonBrainMG(std::vector<std::string> fixed) : fixedImg(std::move(fixed)) {}
TycoonBrainMG::~TycoonBrainMG() = default;

std::unique_ptr<data::LocationData> TycoonBrainMG::getNewSave() const { return std::make_unique<TycoonBrainData>(); }

// The cast goes to the base that the variants' records share, so saving and loading serve them
// all. It gives null for a record of another kind, and both then do nothing.
BrainStripsData* TycoonBrainMG::brainRecord() const { return dynamic_cast<BrainStripsData*>(getSaveData()); }

// --- opening ---

void TycoonBrainMG::initGraphics() {
    MinigameBase::initGraphics();
    isWin = false;
    isPause = false;
    winRecorded_ = false;
    animCount = 0;
    auto& bus = sdk::managers::GlobalEventMgr::GetInstance();
    closeGame_ = bus.listen(CLOSE_GAME, *this, [this](platform::Event&) { onCloseGame(); });
    pause_ = bus.listen(GAME_PAUSE, *this, [this](platform::Event& e) { onPauseGame(e); });
    room = view ? view->getLocationMov() : nullptr;
    finalAnimItem_ = std::dynamic_pointer_cast<items::StatedItem>(getItem(FINAL_ANIM));
    // The list ends up either complete or empty: one missing copy clears it, and replay, saving,
    // loading and the win test then turn away.
    images.clear();
    startYPositions.clear();
    if (!room) return;
    for (int n = 1; n <= imagesCount; ++n) {
        const std::string name = "img" + std::to_string(n);
        auto first = findClip(*room, name + "_1");
        auto second = findClip(*room, name + "_2");
        if (!first || !second) {
            LogError("The brain picture has no strip \"" + name + "\" (two copies); the puzzle cannot be played.");
            images.clear();
            startYPositions.clear();
            return;
        }
        const bool fixed = std::find(fixedImg.begin(), fixedImg.end(), name) != fixedImg.end();
        Image::Hooks hooks;
        hooks.services = &services();
        hooks.room = room;
        hooks.fixedPressed = [this] {
            presentation().sendRequest(data::HintData::ON_NO_ITEM_USED, FIXED_ITEM, "m1", Value(), false);
        };
        // The art's y is noted before the Image is built, since its constructor may already move
        // the clip. Replay returns to these values.
        startYPositions.push_back(first->y());
        images.push_back(std::make_shared<Image>(first, second, first->x(), first->y(), std::move(hooks),
                                                 fixed ? Image::TYPE_FIXED : Image::TYPE_DEFAULT));
    }
    // The start places come first, so a missing or refused record simply leaves them standing.
    init();
    loadGame();
}

void TycoonBrainMG::init() {
    enableBtnBack();
    animCount = 0;
    // This runs again on replay; without the clearing, one drag's end would be heard twice.
    stripStops_.clear();
    for (size_t i = 0; i < images.size(); ++i) {
        auto& strip = *images[i];
        strip.init(strip.mc1->x(), startYPositions[i]);
        strip.addListeners();
        stripStops_.push_back(strip.listen(Image::IMAGE_STOP_MOVE, *this, [this](platform::Event&) { chekWin(); }));
    }
}

void TycoonBrainMG::replay() {
    if (isWin || images.empty()) return;
    init();
}

// --- the record ---

void TycoonBrainMG::saveGame() {
    auto* record = brainRecord();
    if (!record || images.size() != static_cast<size_t>(imagesCount)) return;
    Value list = Value::newList();
    // Only the first copy's y is stored, in strip order; Image::init works out the second from it.
    for (const auto& strip : images) list.list()->push(Value(strip->mc1->y()));
    Value position = Value::newRecord();
    position.set("savePosition", list);
    record->setPosition(position);
}

void TycoonBrainMG::refuseRecord(const std::string& why) {
    LogError("The brain picture's stored strips of \"" + id + "\" are left out (" + why + "); the strips start again.");
}

void TycoonBrainMG::loadGame() {
    auto* record = brainRecord();
    if (!record || images.size() != static_cast<size_t>(imagesCount)) return;
    const Value position = record->getPosition();
    // No stored position is the normal first visit, not an error.
    if (position.isNone()) return;
    if (!position.isRecord()) return refuseRecord("it is no object");
    const auto ys = data::RecordList::numbers(position.get("savePosition"), imagesCount);
    if (!ys) return refuseRecord("not one number a strip");
    // All values are checked before the first strip moves, so a bad record cannot leave the
    // picture half restored. The finite test is needed for NaN, which passes both comparisons.
    for (double y : *ys)
        if (!std::isfinite(y) || y < BAND_TOP || y > BAND_BOTTOM)
            return refuseRecord("a strip stands outside its band");
    // Fixed strips go through here too, but their init puts them at the window's top whatever was
    // stored.
    for (size_t i = 0; i < images.size(); ++i) images[i]->init(images[i]->mc1->x(), (*ys)[i]);
}

// --- the win test and the finale ---

bool TycoonBrainMG::chekWin() {
    // Returns true just once, at the drag that wins; later calls stop here.
    if (isWin || images.size() != static_cast<size_t>(imagesCount)) return false;
    const double a = std::trunc(images[0]->mc1->y());
    const double b = std::trunc(images[0]->mc2->y());
    // Each strip needs one copy within delta of either copy of strip 1, because equal pictures may
    // be wrapped differently: copies at 160 and 645 match a pair at -325 and 160. Measuring
    // against strip 1 keeps small errors from adding up along the row, though two other strips may
    // differ by up to twice delta. The height itself does not count, so without fixed strips any
    // common height wins.
    auto near = [a, b](double copy) { return std::abs(copy - a) <= delta || std::abs(copy - b) <= delta; };
    for (size_t i = 1; i < images.size(); ++i)
        if (!near(images[i]->mc1->y()) && !near(images[i]->mc2->y())) return false;
    isWin = true;
    Log("Brain strips \"" + id + "\": lined up.");
    stopStrips();
    tools::CursorController::setCursorByType(tools::CursorType::DEFAULT);
    startFinalAnimation();
    return true;
}

void TycoonBrainMG::stopStrips() {
    // The stop listeners go as well, so no further drag can reach the win test during the finale.
    stripStops_.clear();
    for (const auto& strip : images) strip->removeListeners();
}

void TycoonBrainMG::hideButtons() {
    hideBtnReplay();
    hideQuestionMark();
    hideSkipButton();
    enableBtnBack(false);
}

void TycoonBrainMG::enableBook(bool enable) {
    if (auto* panel = gamePanel()) panel->enableBook(enable);
}

void TycoonBrainMG::startFinalAnimation() {
    hideButtons();
    soundLightTurn.play(services(), FINALE_SOUND);
    // Each delayed start and tween end carries this number; stopFinale raises finale_, and a
    // callback with an older number does nothing.
    const unsigned finale = ++finale_;
    timer_ = std::make_unique<platform::Lifetime>();
    // Strip k starts 250 (k - 1) ms after the first; the ticks run through a pause.
    for (int k = 1; k < imagesCount; ++k)
        services().callLater(
            animDelay * k,
            [this, k, finale] {
                if (finale == finale_) startImageAnimation(static_cast<size_t>(k));
            },
            *timer_);
    startImageAnimation(0);
}

void TycoonBrainMG::startImageAnimation(size_t index) {
    if (index >= images.size()) return;
    enableBook(false);
    const unsigned finale = finale_;
    auto& strip = *images[index];
    // A strip already in place needs no glide, but must still be counted or the finale would wait
    // for it forever.
    if (strip.mc1->y() == screenY || strip.mc2->y() == screenY) {
        animationFinish(finale);
        return;
    }
    // The copy nearer to the window's top leads, the first one on a tie. With copies 140 above and
    // 345 below, the upper one moves down 140.
    const bool firstLeads = std::abs(strip.mc1->y() - screenY) <= std::abs(strip.mc2->y() - screenY);
    auto lead = firstLeads ? strip.mc1 : strip.mc2;
    auto other = firstLeads ? strip.mc2 : strip.mc1;
    // In seconds and in proportion to the way: a full screenHeight takes speed, half of it half as
    // long.
    animSpeed = std::abs(lead->y() - screenY) * speed / screenHeight;
    // The twin ends one height beyond the lead, on the side the lead is moving towards. Coming
    // from that side, it covers the same distance in the same time, so no gap opens between them.
    const double otherEnd = lead->y() < screenY ? screenY + screenHeight : screenY - screenHeight;
    auto& tweener = services().tweens();
    // The end callback holds a bare this, so it asks whether the minigame still lives before
    // touching any member.
    std::weak_ptr<const void> alive = lifetime().watch();
    // Plain tweens: the glide goes on while the game is paused.
    const unsigned always = tools::TweenerBase::FLAG_UNPAUSED;
    tweener.startEased(
        lead, {"y"}, {double(screenY)}, animSpeed * 1000, tools::Ease::QuadInOut, 0,
        [this, alive, finale] {
            if (!alive.expired()) animationFinish(finale);
        },
        always);
    // No end callback here: a strip must count once, not once for each copy.
    tweener.startEased(other, {"y"}, {otherEnd}, animSpeed * 1000, tools::Ease::QuadInOut, 0, nullptr, always);
    // Kept so that stopFinale can halt a glide that is still under way.
    tweens.push_back(lead);
    tweens.push_back(other);
}

void TycoonBrainMG::animationFinish(unsigned finale) {
    if (finale != finale_) return;
    // The strips may end in any order; the closing animation waits for the last of them.
    if (++animCount < imagesCount) return;
    tweens.clear();
    timer_.reset();
    if (!finalAnimItem_) {
        onFinalAnim();
        return;
    }
    // Listening starts before the state changes, so that a label reached at once is not missed.
    finalLabel_ = finalAnimItem_->listen(items::StatedItem::LABEL_ACTIVATED_EVENT, *this,
                                         [this](platform::Event&) { onFinalAnim(); });
    finalAnimItem_->activateNextState(1);
}

void TycoonBrainMG::onFinalAnim() {
    // Labels before "final" are ignored. Without the item there is nothing to wait for, and the
    // close goes ahead.
    if (finalAnimItem_ && finalAnimItem_->getCurrentLabelName() != "final") return;
    finalLabel_.reset();
    // During a pause the close is left to onPauseGame, which makes it on resuming.
    if (!isPause) winAndClose();
}

void TycoonBrainMG::winGame() {
    // A win can be reported more than once, as closeView calls this for a won game too; the flag
    // lets the base record it a single time per opening.
    if (winRecorded_) return;
    winRecorded_ = true;
    MinigameBase::winGame();
}

// --- skip, developer key, hints ---

void TycoonBrainMG::skipGame() {
    if (isWin) return;
    tools::CursorController::setCursorByType(tools::CursorType::DEFAULT);
    // A skip counts as a win wherever the strips stand; the finale's glide lines them up.
    isWin = true;
    stopStrips();
    startFinalAnimation();
    enableBook(false);
}

void TycoonBrainMG::onWinCheatPressed() {
    if (isWin) return;
    skipGame();
}

void TycoonBrainMG::onEnabledHintClick() {
    if (isWin) return;
    MinigameBase::onEnabledHintClick();
}

// --- pause and closing ---

void TycoonBrainMG::onPauseGame(platform::Event& event) {
    auto* e = dynamic_cast<sdk::events::EventTrans*>(&event);
    // An event without a boolean true counts as a resume.
    const bool pause = e && e->data().isBool() && e->data().asBool();
    if (pause) {
        isPause = true;
        return;
    }
    // A resume without a pause before it must not close a won game in the middle of its finale.
    if (!isPause) return;
    isPause = false;
    // A won minigame whose close was held back by the pause closes now, whatever the finale's point.
    if (isWin) winAndClose();
}

// closeView turns back while isPause is set, so the flag is dropped to let a following close
// through.
void TycoonBrainMG::onCloseGame() { isPause = false; }

void TycoonBrainMG::stopFinale() {
    // The count goes up first, so a callback set off by the stopping below already finds itself
    // out of date.
    ++finale_;
    for (const auto& target : tweens) services().tweens().stopAnimation(target.get());
    tweens.clear();
    timer_.reset();
    finalLabel_.reset();
}

void TycoonBrainMG::closeView() {
    closeGame_.reset();
    // A close during a pause goes no further: the strips, the record and the finale stay as they
    // are.
    if (isPause) return;
    pause_.reset();
    enableBook(true);
    soundLightTurn.release();
    // Noted here because the map is locked only after the base has closed.
    const bool won = isWin;
    // Covers a won game closed before its finale came to the end.
    if (won) winGame();
    // The glides must stop before the strips are saved and let go. The save in turn comes before
    // the list is cleared, as saveGame writes nothing unless all strips are there.
    stopFinale();
    saveGame();
    stripStops_.clear();
    for (const auto& strip : images) strip->removeListeners();
    images.clear();
    MinigameBase::closeView();
    if (won)
        if (auto* panel = gamePanel()) {
            panel->setMapButtonEnabled(false);
            panel->disableMap = true;
        }
    isWin = false;
}

}  // namespace puzzleAdventure::minigames::tycoonBrain
