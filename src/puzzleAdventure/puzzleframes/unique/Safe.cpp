/*
 * Runs a dial puzzle: a press plays one dial on to its next labelled position, and once every dial
 * stands on its winning label, isFinish is set and the next container change with the dials ready
 * moves the safe to its final state. turnArrow(), onTurnEnd() and judgeArrows() form the loop of
 * one turn, with isAnim barring a second turn meanwhile. Each judgement also writes the dials'
 * frames to the record, from which an opening with the dials ready restores them.
 */
#include "puzzleAdventure/puzzleframes/unique/Safe.h"

#include <algorithm>

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/items/ItemWorld.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpParts.h"
#include "puzzleAdventure/puzzleframes/unique/data/SafeData.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "sdk/events/SoundChannelDataEvent.h"
#include "sdk/managers/AnimationMgr.h"

namespace puzzleAdventure::puzzleframes::unique {

using items::StatedItem;
using sdk::managers::AnimationMgr;

namespace {
constexpr const char* INITIAL = "initial";
}

std::unique_ptr<puzzleAdventure::data::LocationData> Safe::getNewSave() const {
    return std::make_unique<data::SafeData>();
}

// Gives null for a record of any class but the one getNewSave() makes; positions are then neither
// stored nor restored.
data::SafeData* Safe::safeRecord() const { return dynamic_cast<data::SafeData*>(getSaveData()); }

void Safe::initGraphics() {
    PuzzleFrameBase::initGraphics();
    safeContainer = statedItem(*this, "safeContainer");
    masksContainer = statedItem(*this, "masksContainer");
    if (!safeContainer || !masksContainer)
        LogError("Close-up \"" + id +
                 "\": its file lacks \"safeContainer\" or \"masksContainer\"; the dials stay still.");
    // Either container can be the one that completes arrowsReady(), so both report to the same
    // handler.
    for (const auto& container : {safeContainer, masksContainer}) {
        if (!container) continue;
        auto& handle = container == safeContainer ? safeChanged_ : masksChanged_;
        handle = container->listen(StatedItem::LABEL_CHANGED_EVENT, *this,
                                   [this](platform::Event&) { onContainerChanged(); });
    }
    auto room = roomClip();
    navigationHintEffect.create(*this, room);
    arrows.clear();
    for (size_t i = 0; i < ARROWS_VALUE; ++i) {
        auto clip =
            room ? std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName("arrow" + std::to_string(i)))
                 : nullptr;
        if (!clip) LogError("Close-up \"" + id + "\": its picture has no dial \"arrow" + std::to_string(i) + "\".");
        // A missing clip still takes its place as null, so index i goes on matching WIN_FRAMES[i]
        // and the stored frames.
        arrows.push_back(clip);
    }
    auto office = roomOf(*this, TABLE_OFFICE_ID);
    tableOfficeContainer = office ? statedItem(*office, "tableOfficeContainer") : nullptr;
    if (arrowsReady()) {
        enableArrows(true);
        // Must come before the judgement below, which writes the frames now shown into the record.
        restoreArrows();
    }
    // isFinish is worked out anew from the dials, so restored winning positions set it again and
    // switch the presses off.
    judgeArrows();
}

bool Safe::arrowsReady() const {
    // The safe must stand exactly at act_2, while the masks and the office table need only have
    // left their initial state.
    return safeContainer && masksContainer && tableOfficeContainer && labelOf(safeContainer) == "act_2" &&
           labelOf(tableOfficeContainer) != INITIAL && labelOf(masksContainer) != INITIAL;
}

bool Safe::onWinFrames() const {
    // The list is empty while the close-up is closed, and that must not pass as a win.
    if (arrows.size() != ARROWS_VALUE) return false;
    for (size_t i = 0; i < ARROWS_VALUE; ++i)
        if (!arrows[i] || arrows[i]->currentLabel() != WIN_FRAMES[i]) return false;
    return true;
}

void Safe::enableArrows(bool enable) {
    if (enable) presses_.enable(*this, arrows, [this](size_t index) { turnArrow(index); });
    else presses_.disable();
}

void Safe::restoreArrows() {
    auto* record = safeRecord();
    if (!record) return;
    // writePositions() stores 0 for a missing dial, so 0 is skipped here. Other values are clamped
    // to the clip: a stored 55 becomes 40 in a clip of 40 frames.
    const auto frames = record->storedFrames(ARROWS_VALUE);
    for (size_t i = 0; i < frames.size() && i < arrows.size(); ++i)
        if (arrows[i] && frames[i] != 0) arrows[i]->gotoAndStop(std::clamp(frames[i], 1, arrows[i]->totalFrames()));
}

void Safe::writePositions() {
    auto* record = safeRecord();
    if (!record) return;
    platform::Value frames = platform::Value::newList();
    for (const auto& arrow : arrows) frames.list()->push(platform::Value(arrow ? arrow->currentFrame() : 0));
    record->setPosition(platform::record({{data::SafeData::FRAMES, frames}}));
}

void Safe::judgeArrows() {
    // A win leaves isAnim as it was, so after a winning turn turnArrow() stays barred until the
    // closing.
    if (onWinFrames()) {
        isFinish = true;
        writePositions();
        enableArrows(false);
        return;
    }
    isAnim = false;
    isFinish = false;
    writePositions();
}

void Safe::turnArrow(size_t index) {
    if (isAnim || index >= arrows.size() || !arrows[index]) return;
    const auto& arrow = arrows[index];
    const std::string label = arrow->currentLabel();
    // A label not in FRAMES gives i equal to FRAMES.size(): the turn then starts from the frame
    // shown and goes to frame 1, as it does from the last position.
    const auto found = std::find_if(FRAMES.begin(), FRAMES.end(), [&](const char* f) { return label == f; });
    const size_t i = static_cast<size_t>(found - FRAMES.begin());
    const int from = i < FRAMES.size() ? AnimationMgr::GetAnimationFrameByLabel(*arrow, label) : arrow->currentFrame();
    // From the last position there is no next one: the dial turns back to its first frame.
    const int to = i + 1 < FRAMES.size() ? AnimationMgr::GetAnimationFrameByLabel(*arrow, FRAMES[i + 1]) : 1;
    // Set before Play(): if the end callback ran at once, setting it afterwards would leave the
    // dials barred.
    isAnim = true;
    // Both ends are raised to at least 1, the first frame of a clip. From 12 to 20 the range reads
    // "12..20"; from a last position at 30 it reads "30..1".
    AnimationMgr::GetInstance().Play(
        arrow,
        platform::record({{"frames", std::to_string(std::max(from, 1)) + ".." + std::to_string(std::max(to, 1))}}),
        [this, index](const AnimationMgr::Clip&) { onTurnEnd(index); });
    playTurnSound();
}

void Safe::playTurnSound() {
    if (soundClick) {
        // The listener goes before the sound is stopped, so the stop cannot call it for a record
        // about to be replaced.
        soundEnd_.reset();
        sdk::managers::SoundMgr::GetInstance().StopSound(soundClick);
        soundClick.reset();
    }
    soundClick = sound::PlayersMgr::instance().playSound(tools::SoundConstants::SND223);
    if (soundClick)
        soundEnd_ =
            soundClick->listen(sdk::events::SoundChannelDataEvent::PLAYBACK_COMPLETE, *this, [this](platform::Event&) {
                soundEnd_.reset();
                soundClick.reset();
            });
}

void Safe::onTurnEnd(size_t index) {
    // The clip's last frame is swapped for the first before the judgement, which reads the label
    // of the frame then shown.
    if (index < arrows.size() && arrows[index] && arrows[index]->currentFrame() == arrows[index]->totalFrames())
        arrows[index]->gotoAndStop(1);
    judgeArrows();
}

void Safe::onContainerChanged() {
    if (arrowsReady()) {
        if (!presses_.enabled() && !isFinish) enableArrows(true);
        // At "final" the safe is no longer at act_2, so a change event from this move does not
        // pass arrowsReady() again.
        if (isFinish) moveTo(safeContainer, "final");
        else sendWrongRemark();
    }
    if (labelOf(safeContainer) == "act_3") sendWrongRemark();
}

void Safe::sendWrongRemark() {
    if (isFinish) return;
    closeUpItems::remarkNoItemUsed(*this, "safeContainer", "m2");
}

void Safe::onEnabledHintClick() {
    if (safeContainer && labelOf(safeContainer) == "act_2") safeContainer->setHint(false);
    if (arrowsReady()) {
        navigationHintEffect.show(*this, HINT_X, HINT_Y);
        return;
    }
    PuzzleFrameBase::onEnabledHintClick();
}

bool Safe::canDoAnything() const {
    // Members are empty while the close-up is closed, so the items are then found by name. The
    // first case below that matches decides.
    const std::string safe = labelOf(safeContainer ? safeContainer : statedItem(*this, "safeContainer"));
    const std::string masks = labelOf(masksContainer ? masksContainer : statedItem(*this, "masksContainer"));
    auto office = roomOf(*this, TABLE_OFFICE_ID);
    const std::string table = office ? labelOf(statedItem(*office, "tableOfficeContainer")) : std::string();
    // A table still in its initial state keeps arrowsReady() false, so the dials cannot be turned
    // yet.
    if (table == INITIAL && safe != INITIAL && masks != INITIAL) return false;
    if (isItemFound("map0") && isItemFound("heartKey")) return false;
    if (safe == "act_2" && !recordSolved() && masks != INITIAL) return true;
    auto* held = world() ? world()->inventory() : nullptr;
    // With the masks untouched, act_1 needs "safepart" in hand; without an inventory it counts as
    // not held.
    if (safe == "act_1" && masks == INITIAL && !(held && held->isItemInInventory("safepart"))) return false;
    return PuzzleFrameBase::canDoAnything();
}

void Safe::onWinCheatPressed() {
    // With isFinish set, onContainerChanged() neither turns the dials on again nor sends the
    // remark.
    isFinish = true;
    enableArrows(false);
    moveTo(safeContainer ? safeContainer : statedItem(*this, "safeContainer"), "final");
}

void Safe::closeView() {
    navigationHintEffect.remove();
    isAnim = false;
    // A turn in progress is dropped: the record keeps the positions of the last finished one.
    for (const auto& arrow : arrows)
        if (arrow) AnimationMgr::GetInstance().Stop(arrow);
    safeChanged_.reset();
    masksChanged_.reset();
    enableArrows(false);
    arrows.clear();
    PuzzleFrameBase::closeView();
}

}  // namespace puzzleAdventure::puzzleframes::unique
