/*
 * Runs the frames puzzle from opening to closing: it collects the clips of the scene, hands them
 * to a FrameController and lays out the stored or the starting board. After a completed shift the
 * controller's event leads here, where the layout is saved, the column indicators are updated and
 * the board is compared with WIN_STATES. A solved board goes through winActions, or straight to
 * onFinalAnimEnd in free mode. The frame table is shared with the controller, while solved_ blocks
 * replay and skip once the puzzle is done.
 */
#include "puzzleAdventure/minigames/frames/FramesMG.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "puzzleAdventure/data/RecordList.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/frames/Frame.h"
#include "puzzleAdventure/minigames/frames/FramesData.h"
#include "puzzleAdventure/tools/PropertyChanger.h"

namespace puzzleAdventure::minigames::frames {

using platform::Value;

FramesMG::FramesMG() = default;
FramesMG::~FramesMG() = default;

std::unique_ptr<data::LocationData> FramesMG::getNewSave() const { return std::make_unique<FramesData>(); }

// Null when there is no record or it is of another class than getNewSave creates; both users test
// for it.
FramesData* FramesMG::framesRecord() const { return dynamic_cast<FramesData*>(getSaveData()); }

// Without an animation item this is false for any label, so the minigame then counts as not
// rewarded.
bool FramesMG::finalAt(const char* label) const {
    auto anim = finalAnimItem();
    return anim && anim->getCurrentLabelName() == label;
}

// Position matters as well as content: column 1 is done with 4, 5, 6 from the top, not with 5, 4,
// 6.
bool FramesMG::columnDone(const Layout& layout, int column) {
    for (int r = 0; r < 3; ++r)
        if (layout[r][column] != WIN_STATES[r][column]) return false;
    return true;
}

// --- opening ---

void FramesMG::initGraphics() {
    MinigameBase::initGraphics();
    solved_ = false;
    cache = std::dynamic_pointer_cast<items::StatedItem>(getItem(CACHE));
    roomClip = view ? view->getLocationMov() : nullptr;
    if (!roomClip) return;
    for (size_t c = 0; c < INDICATORS.size(); ++c) {
        indicators[c] = std::dynamic_pointer_cast<platform::MovieClip>(roomClip->getChildByName(INDICATORS[c]));
        if (indicators[c]) indicators[c]->gotoAndStop(1);
    }
    auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(roomClip->getChildByName(CONTAINER));
    if (!container) {
        LogError("The frames' scene has no board \"" + std::string(CONTAINER) + "\"; the frames stay still.");
        return;
    }
    if (auto mask = container->getChildByName(MASK)) container->setMask(mask);
    frames = std::make_shared<FrameController::Table>();
    for (int i = 0; i < NUM_FRAMES; ++i) {
        auto clip = std::dynamic_pointer_cast<platform::MovieClip>(container->getChildByName("f" + std::to_string(i)));
        if (!clip) {
            LogError("The frames' board has no frame \"f" + std::to_string(i) + "\"; the frames stay still.");
            frames.reset();
            allFrames.clear();
            return;
        }
        auto frame = std::make_shared<Frame>(services());
        frame->init(clip);
        allFrames.push_back(frame);
        (*frames)[i / 3][i % 3] = frame;
    }
    spare = std::make_shared<Frame>(services());
    spare->init(std::dynamic_pointer_cast<platform::MovieClip>(container->getChildByName(SPARE)));
    // allFrames keeps the ten frames for closeView. The controller swaps its spare at each shift,
    // so after the first one this member and the controller's spare are different frames.
    allFrames.push_back(spare);
    if (!spare->getContent()) {
        LogError("The frames' board has no spare frame \"" + std::string(SPARE) + "\"; the frames stay still.");
        return;
    }
    buttons.clear();
    for (int i = 0; i < NUM_BTNS; ++i) {
        buttons.push_back(
            std::dynamic_pointer_cast<platform::MovieClip>(roomClip->getChildByName("b" + std::to_string(i))));
        // A missing button stays in the list as null, so the following ones keep the index that
        // decides their row or column.
        if (!buttons.back()) LogError("The frames' scene has no button \"b" + std::to_string(i) + "\".");
    }
    // A replay from the extras runs without the game, which otherwise drives the tweens.
    if (freeMode && view->content()) {
        tweenRoot_ = view->content();
        services().tweens().registerEvents(*tweenRoot_);
    }
    controller = std::make_shared<FrameController>(services());
    if (!controller->init(*container, frames, buttons, spare)) {
        controller.reset();
        return;
    }
    changed_ = controller->listen(FrameController::FRAME_STATE_CHANGED, *this,
                                  [this](platform::Event&) { onFrameStateChanged(); });
    // A board solved but not yet rewarded shows the solved layout: a skip never stored it.
    const bool rewarded = finalAt("final");
    const auto stored = rewarded ? std::nullopt : storedLayout();
    // refresh sends no event, so nothing is saved here and the indicators need their own update.
    // It also opens the lock, which is why a rewarded board is locked after it and not before.
    controller->refresh(rewarded ? WIN_STATES : stored.value_or(START_STATES));
    updateIndicators();
    if (rewarded) {
        solved_ = true;
        controller->setBtnsEnabled(false);
    }
}

// Returns none quietly when nothing was stored, and with a log line when the stored value fails a
// check. The checks build on each other: nine whole numbers from 1 to 9, each present once, in an
// arrangement that shifts can reach.
std::optional<Layout> FramesMG::storedLayout() {
    auto* record = framesRecord();
    if (!record) return std::nullopt;
    const Value position = record->getPosition();
    if (position.isNone()) return std::nullopt;
    auto refuse = [this](const std::string& why) -> std::optional<Layout> {
        LogError("The frames' stored layout is left out (" + why + "); the board starts again.");
        return std::nullopt;
    };
    if (!position.isRecord()) return refuse("it is no record");
    Layout layout{};
    // Ten places, so that the states 1 to 9 index it directly; place 0 stays unused.
    std::array<int, 10> seen{};
    for (int i = 0; i < NUM_FRAMES; ++i) {
        const auto state = data::RecordList::number(position.get("f" + std::to_string(i)));
        if (!state) return refuse("\"f" + std::to_string(i) + "\" is no number");
        // The range comes first, then the comparison with the truncated value, which turns down a
        // fraction such as 2.5.
        if (*state < 1 || *state > 9 || *state != static_cast<int>(*state))
            return refuse("\"f" + std::to_string(i) + "\" is no state");
        layout[i / 3][i % 3] = static_cast<int>(*state);
        ++seen[static_cast<int>(*state)];
    }
    for (int s = 1; s <= 9; ++s)
        if (seen[s] != 1) return refuse("the states are not each frame once");
    // Every shift is a three-cycle: only the even arrangements of the solved layout are reachable.
    int inversions = 0;
    // Counts the pairs standing in descending order, read row by row. A shift changes this count
    // by an even amount, so its parity has to match that of the solved layout. START_STATES has 29
    // and WIN_STATES 9; the difference of 20 is even, so the start passes.
    for (int i = 0; i < NUM_FRAMES; ++i)
        for (int j = i + 1; j < NUM_FRAMES; ++j) inversions += layout[i / 3][i % 3] > layout[j / 3][j % 3];
    // Despite its name this is the count for the solved layout.
    const int startInversions = [] {
        int n = 0;
        for (int i = 0; i < NUM_FRAMES; ++i)
            for (int j = i + 1; j < NUM_FRAMES; ++j) n += WIN_STATES[i / 3][i % 3] > WIN_STATES[j / 3][j % 3];
        return n;
    }();
    // Tested against 0 and not 1, because the remainder of a negative odd difference is -1: the
    // plain order 1 to 9 has no inversions, and 0 - 9 is refused correctly.
    if ((inversions - startInversions) % 2 != 0) return refuse("the layout cannot be reached by shifts");
    return layout;
}

// --- moves ---

void FramesMG::onFrameStateChanged() {
    // A replay from the extras leaves the profile's game as it was.
    if (!freeMode) saveLayout();
    updateIndicators();
    // The layout has been saved by now, so outside free mode the winning move is stored too.
    if (layout() != WIN_STATES) return;
    if (freeMode) {
        if (controller) controller->setBtnsEnabled(false);
        solved_ = true;
        onFinalAnimEnd();
        return;
    }
    winActions();
}

// Keys follow row-major order: "f5" takes the state at row 1, column 2, the same split that
// storedLayout uses to read it.
void FramesMG::saveLayout() {
    auto* record = framesRecord();
    if (!record || !controller) return;
    const Layout now = layout();
    Value position = Value::newRecord();
    for (int i = 0; i < NUM_FRAMES; ++i) position.set("f" + std::to_string(i), Value(now[i / 3][i % 3]));
    record->setPosition(position);
}

void FramesMG::updateIndicators() {
    const Layout now = layout();
    for (int c = 0; c < 3; ++c)
        if (indicators[c]) indicators[c]->gotoAndStop(columnDone(now, c) ? INDICATOR_DONE : 1);
}

// solved_ and the lock come first: from here on replay and skipGame return at once and a click
// moves no frame. The cache item's next state comes last.
void FramesMG::winActions() {
    solved_ = true;
    if (controller) controller->setBtnsEnabled(false);
    changeBtnBack(false);
    hideBtnReplay();
    showInventory();
    hideSkipButton();
    hideQuestionMark();
    if (cache) cache->activateNextState();
}

// --- replay, skip ---

void FramesMG::replay() {
    // Works during a glide as well, since refresh abandons the move before laying out the start.
    if (!controller || solved_) return;
    controller->refresh(START_STATES);
    updateIndicators();
}

// refresh reports no change, so the win has to be started by hand. winActions must follow it,
// because refresh leaves the lock open and winActions closes it.
void FramesMG::skipGame() {
    if (!controller || solved_) return;
    controller->refresh(WIN_STATES);
    for (const auto& indicator : indicators)
        if (indicator) indicator->gotoAndStop(INDICATOR_DONE);
    hideQuestionMark();
    winActions();
}

void FramesMG::onWinCheatPressed() {
    // skipGame ends in winActions, which moves the cache item on; a board solved in free mode does
    // not take that path either.
    if (freeMode) return;
    skipGame();
}

// Once the final animation stands at "final", these four answer false without asking the base
// class; before that the base class decides.
bool FramesMG::isBtnReplay() const { return !finalAt("final") && MinigameBase::isBtnReplay(); }
bool FramesMG::canShowSkipBtn() const { return !finalAt("final") && MinigameBase::canShowSkipBtn(); }
bool FramesMG::isMgmHintBtn() const { return !finalAt("final") && MinigameBase::isMgmHintBtn(); }
bool FramesMG::needHideInventory() const { return !finalAt("final") && MinigameBase::needHideInventory(); }

void FramesMG::showQuestionMark() {
    if (!finalAt("initial") || isFinalItem()) return;
    if (auto* panel = heldPanel()) panel->showQuestionMark(true);
}

// --- closing ---

void FramesMG::closeView() {
    // The order matters: the change listener goes first, so nothing is saved or won while closing.
    // The refresh needs the controller's table and so precedes destroy, which drops it. The frames
    // are destroyed after the controller has let go of them.
    showInventory();
    changed_.reset();
    if (controller) controller->refresh(layout());  // abandons a move under way, unreported
    if (tweenRoot_) {
        // Moving the root into a local empties the member before the tweens are unregistered,
        // while the local keeps the object alive for the call.
        auto root = std::move(tweenRoot_);
        services().tweens().unregisterEvents(*root);
    }
    if (controller) controller->destroy();
    controller.reset();
    for (const auto& frame : allFrames) frame->destroy();
    allFrames.clear();
    spare.reset();
    frames.reset();
    buttons.clear();
    indicators.fill(nullptr);
    cache.reset();
    roomClip.reset();
    MinigameBase::closeView();
}

}  // namespace puzzleAdventure::minigames::frames
