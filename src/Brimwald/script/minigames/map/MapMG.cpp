/*
 * Runs the flags puzzle from building its clips to storing the result. initGraphics collects
 * fifteen flags and fifteen holes, and startGame, run once both sets of flags are in, attaches the
 * listeners and puts the stored placement back. From then on the flags drive the play: they report
 * the pointer and the moved flag here and ask for the hole under them, the win and the drawing
 * order. closeView writes the placement before it lets the flags and holes go.
 */
#include "Brimwald/script/minigames/map/MapMG.h"

#include <cmath>

#include "Brimwald/script/minigames/map/Flag.h"
#include "Brimwald/script/minigames/map/MapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/data/RecordList.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/events/RightMouseButtonEvent.h"
#include "sdk/managers/GlobalEventMgr.h"

namespace Brimwald::script::minigames::map {

using platform::Value;
using puzzleAdventure::items::StatedItem;

MapMG::MapMG() = default;
MapMG::~MapMG() = default;

std::unique_ptr<puzzleAdventure::data::LocationData> MapMG::getNewSave() const { return std::make_unique<MapData>(); }

// Null when the save data is of another type; callers then neither read nor store a placement.
MapData* MapMG::mapRecord() const { return dynamic_cast<MapData*>(getSaveData()); }

void MapMG::notePointer(double stageX, double stageY) {
    if (room_) pointer_ = room_->globalToLocal({stageX, stageY});
}

std::string MapMG::startLabel(const char* item) const {
    // An item that is not found counts as "initial", so its flags stay invisible.
    auto stated = std::dynamic_pointer_cast<StatedItem>(getItem(item));
    return stated ? stated->getCurrentLabelName() : "initial";
}

// --- opening ---

void MapMG::initGraphics() {
    ActivatingMinigame::initGraphics();
    movedFlag_ = nullptr;
    room_ = view ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(view->getLocationMov()) : nullptr;
    if (!room_) return;
    flagsContainer_ =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(room_->getChildByName(FLAGS_CONTAINER));
    // Both lists are emptied together, and their size is the sign of a failed build: startGame
    // then does nothing, closeView leaves the stored placement alone and skipGame wins at once.
    const auto fail = [this](const std::string& what) {
        LogError("The map's scene has no " + what + "; the puzzle cannot be played.");
        flags.clear();
        holes.clear();
    };
    if (!flagsContainer_) return fail("\"" + std::string(FLAGS_CONTAINER) + "\"");
    auto* panel = runningPanel();
    for (int n = 1; n <= FLAGS_COUNT; ++n) {
        const std::string name = "flag_" + std::to_string(n);
        auto clip = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(flagsContainer_->getChildByName(name));
        if (!clip) return fail("flag \"" + name + "\"");
        auto flag = std::make_shared<Flag>(clip, n, *this);
        // Flags 1 to 4 are there from the start; the others stay transparent until their item is
        // used or the game starts.
        if (n >= 5) clip->setAlpha(0);
        if (auto text = std::dynamic_pointer_cast<platform::TextField>(clip->getChildByName("txt")); text && panel)
            text->setText(panel->getString(STRINGS_SECTION, name));
        // Flags and holes are added in number order, so number n is at index n - 1 in both lists;
        // the rest of the code relies on this.
        flags.push_back(std::move(flag));
    }
    for (int n = 1; n <= FLAGS_COUNT; ++n) {
        const std::string name = "hole_" + std::to_string(n);
        auto clip = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(room_->getChildByName(name));
        if (!clip || !clip->getChildByName("hit")) return fail("hole \"" + name + "\" with its \"hit\"");
        holes.push_back(std::make_shared<Hole>(clip, n));
    }
    if (freeMode || areContainersFilled()) {
        startGame();
        for (const auto& flag : flags) flag->mc->setAlpha(1);
        return;
    }
    // A label past "initial" means the item has been used before, so its flags are shown at once,
    // without the fade.
    if (startLabel(START_ANIMATION_1) != "initial")
        for (int n = 5; n <= 10; ++n) flags[n - 1]->mc->setAlpha(1);
    if (startLabel(START_ANIMATION_2) != "initial")
        for (int n = 11; n <= 15; ++n) flags[n - 1]->mc->setAlpha(1);
}

void MapMG::fadeIn(int from, int to) {
    // The size check makes this do nothing after a failed build, when the list is empty.
    for (int n = from; n <= to && n <= static_cast<int>(flags.size()); ++n)
        services().tweens().startEased(flags[n - 1]->mc, {"alpha"}, {1}, FADE_TIME,
                                       puzzleAdventure::tools::Ease::Linear);
}

void MapMG::onItemUsed(const std::string& itemName) {
    const char* anim = itemName == "flags1" ? START_ANIMATION_1 : itemName == "flags2" ? START_ANIMATION_2 : nullptr;
    if (!anim) return;
    if (auto stated = std::dynamic_pointer_cast<StatedItem>(getItem(anim))) stated->activateNextState();
    if (itemName == "flags1") fadeIn(5, 10);
    else fadeIn(11, 15);
}

void MapMG::onAllContainersFilled() {
    ActivatingMinigame::onAllContainersFilled();
    startGame();
}

// Takes the placement whole or not at all. An empty reason means that nothing was stored, which is
// no damage, so startGame logs nothing for it.
std::optional<std::vector<int>> MapMG::readPlacement(const Value& stored, std::string* why) {
    const auto refuse = [why](const std::string& reason) -> std::optional<std::vector<int>> {
        if (why) *why = reason;
        return std::nullopt;
    };
    if (stored.isNone()) return refuse("");
    if (!stored.isRecord()) return refuse("it is no object");
    const auto entries = puzzleAdventure::data::RecordList::numbers(stored.get("savePosition"), FLAGS_COUNT);
    if (!entries) return refuse("not one hole a flag");
    std::vector<int> placement;
    std::vector<bool> taken(FLAGS_COUNT, false);
    for (double entry : *entries) {
        // The entry is checked before the cast to int, which is undefined for a NaN or a number
        // out of range. 14 passes as hole 15, while 15, 2.5 and -2 are refused.
        if (!std::isfinite(entry) || entry != std::floor(entry) || entry < -1 || entry >= FLAGS_COUNT)
            return refuse("a flag in no hole 1 to 15");
        const int hole = static_cast<int>(entry);
        // -1 may come many times, as many flags can be at home; a hole may be named once.
        if (hole >= 0) {
            if (taken[hole]) return refuse("two flags in one hole");
            taken[hole] = true;
        }
        placement.push_back(hole);
    }
    return placement;
}

void MapMG::startGame() {
    // Every index below counts on fifteen of each, so a failed build stops here.
    if (flags.size() != FLAGS_COUNT || holes.size() != FLAGS_COUNT) return;
    for (const auto& flag : flags) flag->addEventListeners();
    right_ = sdk::managers::GlobalEventMgr::GetInstance().listen(
        sdk::events::RightMouseButtonEvent::RIGHT_MOUSE_DOWN, *this, [this](platform::Event&) { onRightMouseDown(); });
    auto* record = mapRecord();
    // Free mode begins with the flags at home and reads no placement.
    if (!record || freeMode) return;
    std::string why;
    const auto placement = readPlacement(record->getPosition(), &why);
    if (!placement) {
        if (!why.empty())
            LogError("The map's stored flags of \"" + id + "\" are left out (" + why + "); the flags start again.");
        return;
    }
    for (int i = 0; i < FLAGS_COUNT; ++i) {
        const int index = (*placement)[i];
        if (index < 0) continue;
        Flag& flag = *flags[i];
        // Both sides of the link are set, then the light, which compares the two numbers. Index 2
        // puts the flag in hole 3.
        flag.hole = holes[index].get();
        holes[index]->setFlag(&flag);
        flag.updateLight();
    }
}

// --- play ---

void MapMG::changeControls(bool enable) {
    // The buttons go off when a flag is picked up and on again when it is put down, so the puzzle
    // is not left or restarted from them with a flag in hand.
    enableBtnSkip(enable);
    enableBtnBack(enable);
    enableBtnReplay(enable);
    if (auto* panel = runningPanel()) panel->enableControls(enable, true);
}

Hole* MapMG::getHoleOverWhichFlagIs() const {
    if (!movedFlag_ || !movedFlag_->getHitFlags() || !room_) return nullptr;
    // Both rectangles are taken in the room's coordinates, as the flag and the hole have different
    // parents. Where the flag touches two holes, the lower number wins.
    const platform::Rectangle carried = movedFlag_->getHitFlags()->getBounds(room_.get());
    for (const auto& hole : holes)
        if (hole->hit && hole->hit->getBounds(room_.get()).intersects(carried)) return hole.get();
    return nullptr;
}

void MapMG::checkWin() {
    if (holes.size() != FLAGS_COUNT) return;
    // One empty hole or one flag under a wrong number ends the check, so fourteen right flags do
    // not win.
    for (const auto& hole : holes)
        if (!hole->flag() || hole->flag()->id != hole->id) return;
    winAndClose();
}

void MapMG::checkHoles() {
    if (holes.empty() || !flagsContainer_) return;
    for (const auto& pair : Flag::holesArr) {
        Flag* first = holes[pair[0] - 1]->flag();
        Flag* second = holes[pair[1] - 1]->flag();
        if (!first || !second) continue;
        // The higher index is drawn in front. For the pair 8 and 9, with the flag in hole 8 at
        // index 12 and the one in hole 9 at index 5, the two change places and hole 9's flag comes
        // out in front.
        if (first->drawIndex() > second->drawIndex()) flagsContainer_->swapChildren(first->mc.get(), second->mc.get());
    }
}

void MapMG::onRightMouseDown() {
    if (!movedFlag_) return;
    movedFlag_->stopDragByRightClick();
    changeControls(true);
    rightSound_.play(services(), Flag::DROP_SOUND);
}

void MapMG::replay() {
    // A carried flag belongs to the pointer, so a restart waits until it has been put down.
    if (movedFlag_) return;
    for (const auto& flag : flags) flag->reset();
}

// --- closing and skip ---

void MapMG::closeView() {
    // Read before the pointer is cleared, since the cursor is put back further down.
    const bool carrying = movedFlag_ != nullptr;
    movedFlag_ = nullptr;
    if (flags.size() == FLAGS_COUNT) {
        if (auto* record = mapRecord()) {
            Value list = Value::newList();
            // A flag in hole 3 is stored as 2; one at home or still in hand has no hole and is
            // stored as -1.
            for (const auto& flag : flags) list.list()->push(Value(flag->hole ? flag->hole->id - 1 : -1));
            Value position = Value::newRecord();
            position.set("savePosition", list);
            record->setPosition(position);
        }
    }
    for (const auto& flag : flags) {
        flag->removeEventListeners();
        // A flag whose drop has won outlives this call, and its hole does not; with the pointer
        // cleared, its last updateLight does not touch a destroyed hole.
        flag->hole = nullptr;
    }
    right_.reset();
    // A flag still carried has the cursor hidden.
    if (carrying) puzzleAdventure::tools::CursorController::showHiddenCursor();
    flags.clear();
    holes.clear();
    flagsContainer_.reset();
    room_.reset();
    ActivatingMinigame::closeView();
}

void MapMG::skipGame() {
    // With the scene incomplete there is nothing to set in place, so the skip goes straight to the
    // win.
    if (flags.size() != FLAGS_COUNT || holes.size() != FLAGS_COUNT) return winAndClose();
    for (int i = 0; i < FLAGS_COUNT; ++i) {
        // Each flag goes into the hole of its own number, whatever was there before, so the
        // checkWin below finds all fifteen right.
        flags[i]->hole = holes[i].get();
        holes[i]->setFlag(flags[i].get());
    }
    checkWin();
    // The win above has closed the map: its last step would run on a closed view.
    if (flags.empty()) return;
    hideSkipButton();
    hideBtnReplay();
    hideQuestionMark();
    playFinalAnim();
}

void MapMG::onWinCheatPressed() {
    if (isSolved()) return;
    skipGame();
}

}  // namespace Brimwald::script::minigames::map
