/*
 * Runs the ring puzzle from opening to closing: it builds five rings from the scene's clips, gears
 * two of them together, and saves or wins after a turn. A press switches the other rings off, the
 * frames of the turn reach the partner through definingRelation, the release settles the partner,
 * and the settled event tests the angles and, without a win, switches the rings on again. Once the
 * scene is set up the ring list holds all five or none, which the size checks rely on. In free
 * mode the stored position is neither read nor written.
 */
#include "puzzleAdventure/minigames/clock/ClockMG.h"

#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "puzzleAdventure/data/RecordList.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/WonFromOutside.h"
#include "puzzleAdventure/minigames/clock/ClockData.h"
#include "puzzleAdventure/minigames/clock/Part.h"
#include "puzzleAdventure/tools/Constants.h"
#include "puzzleAdventure/tools/PropertyChanger.h"

namespace puzzleAdventure::minigames::clock {

using platform::Value;

namespace {
constexpr size_t RING_3 = 3;
// The highest index used, so a size check against it covers ring 3 as well.
constexpr size_t RING_4 = 4;
}  // namespace

ClockMG::ClockMG() = default;
ClockMG::~ClockMG() = default;

std::unique_ptr<data::LocationData> ClockMG::getNewSave() const { return std::make_unique<ClockData>(); }

// Null when there is no record or it is of another type; saving and loading then do nothing.
ClockData* ClockMG::clockRecord() const { return dynamic_cast<ClockData*>(getSaveData()); }

void ClockMG::initGraphics() {
    ActivatingMinigame::initGraphics();
    rotate = 0;
    auto room = view ? view->getLocationMov() : nullptr;
    if (!room) return;
    // A replay from the extras runs without the game, which otherwise drives the tweens.
    if (!services().gameRunning() && view->content()) {
        tweenRoot_ = view->content();
        services().tweens().registerEvents(*tweenRoot_);
    }
    auto clock = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(room->getChildByName(CLOCK_CLIP));
    if (!clock) {
        LogError("The clock's scene has no clip \"" + std::string(CLOCK_CLIP) + "\"; its rings stay still.");
        return;
    }
    for (int n = 0; n < PARTS_VALUE; ++n) {
        auto clip =
            std::dynamic_pointer_cast<platform::MovieClip>(clock->getChildByName(PART_PREFIX + std::to_string(n)));
        if (!clip) {
            LogError("The clock has no ring \"" + std::string(PART_PREFIX) + std::to_string(n) +
                     "\"; the puzzle cannot be played.");
            // One missing ring discards those already built, so no later step meets a partly
            // filled list.
            cleanParts();
            return;
        }
        auto part = std::make_shared<Part>(
            clip, START_POSITIONS[n], [this](double step, Part& turned) { definingRelation(step, turned); },
            services());
        // The listeners hold a plain pointer to the ring; it stays valid because cleanParts drops
        // the listeners before the rings.
        Part* raw = part.get();
        partListeners_.push_back(
            part->listen(Part::DOWN_CONTENT, *this, [this, raw](platform::Event&) { onDownPart(*raw); }));
        partListeners_.push_back(
            part->listen(Part::UP_CONTENT, *this, [this, raw](platform::Event&) { onUpPart(*raw); }));
        partListeners_.push_back(
            part->listen(Part::ACTIVATING_CONTENT, *this, [this](platform::Event&) { onActivatingPart(); }));
        parts.push_back(part);
    }
    // Replayed from the extras the clock is repaired already: its case's cover is not shown.
    if (freeMode)
        if (auto cover = room->getChildByName(CLOCK_ANIM_1)) cover->setVisible(false);
    // A repaired clock is playable at once, and its stored angles are loaded over the start
    // angles. Otherwise the rings stay inactive: filling the containers activates them, while the
    // end of the repair animation makes the hidden ones visible.
    if (freeMode || areContainersFilled()) {
        for (const auto& part : parts) part->activated = true;
        if (!freeMode) loadGame();
    } else {
        showRepairedParts(false);
        clockAnim2 = std::dynamic_pointer_cast<items::StatedItem>(getItem(CLOCK_ANIM_2));
        if (clockAnim2) {
            repaired_ = clockAnim2->listen(items::StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) {
                if (!clockAnim2 || clockAnim2->getCurrentLabelName() != tools::Constants::FINAL) return;
                repaired_.reset();
                clockAnim2.reset();
                showRepairedParts(true);
            });
        }
    }
    // Must follow loading, because setting a ring's angle turns the picture but does not choose
    // its frame.
    refreshInPlace();
}

// Hides or shows the bolt and the two turning rings together; clips that are absent are passed
// over.
void ClockMG::showRepairedParts(bool show) {
    auto room = view ? view->getLocationMov() : nullptr;
    auto clock =
        room ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(room->getChildByName(CLOCK_CLIP)) : nullptr;
    if (auto bolt = clock ? clock->getChildByName(BOLT) : nullptr) bolt->setVisible(show);
    for (size_t n : {RING_3, RING_4})
        if (n < parts.size() && parts[n]->getContent()) parts[n]->getContent()->setVisible(show);
}

void ClockMG::onAllContainersFilled() {
    ActivatingMinigame::onAllContainersFilled();
    for (const auto& part : parts) part->activated = true;
}

void ClockMG::refreshInPlace() {
    for (const auto& part : parts) part->placeTrue();
}

// --- play ---

void ClockMG::onDownPart(Part& part) {
    // The others stay off through the turn and its settle, until onActivatingPart switches them
    // on, so a second ring cannot be grabbed meanwhile.
    for (const auto& other : parts)
        if (other.get() != &part) other->activated = false;
}

// The turned ring has already moved by minus the step when this runs. Turning ring 4 from 150 to
// 120 gives steps adding up to 30, so ring 3 goes from -60 to -30.
void ClockMG::definingRelation(double step, Part& part) {
    if (parts.size() <= RING_4) return;
    if (&part == parts[RING_4].get()) {
        parts[RING_3]->displacement(step);
    } else if (&part == parts[RING_3].get()) {
        // Ring 4 follows on the third frame of the turn and every second frame after it.
        if (rotate > 1) {
            // Only this frame's step is passed on; those of the skipped frames are not made up.
            // Three frames of 10 degrees on ring 3 move ring 4 from 150 to 160, and the release
            // settles it back on 150.
            parts[RING_4]->displacement(-step);
            rotate = 0;
        }
        // Counting on from the reset leaves 1, so one more frame is skipped before the next step
        // is passed.
        ++rotate;
    }
    refreshInPlace();
}

// Settles only the partner, since the released ring settles itself right after this event. The
// counter restarts so that the next turn again begins with two skipped frames.
void ClockMG::onUpPart(Part& part) {
    rotate = 0;
    if (parts.size() <= RING_4) return;
    if (&part == parts[RING_4].get()) parts[RING_3]->findAngel();
    if (&part == parts[RING_3].get()) parts[RING_4]->findAngel();
}

void ClockMG::onActivatingPart() {
    if (parts.empty()) return;
    bool won = true;
    // Both geared rings hold their settle targets from the release on, so the first of their two
    // settled events already judges the final position.
    for (const auto& part : parts) won = won && part->isWin();
    if (won) {
        skipGame();
        return;
    }
    for (const auto& part : parts) part->activated = true;
    saveGame();
}

void ClockMG::replay() {
    // Inactive rings keep their angles: before the repair and during a settle nothing is reset,
    // though the position is still saved.
    for (const auto& part : parts)
        if (part->activated) part->replay();
    saveGame();
    refreshInPlace();
}

// --- the record ---

void ClockMG::saveGame() {
    auto* record = clockRecord();
    // A replay from the extras must not overwrite the story's record, and an incomplete set of
    // rings is not stored.
    if (!record || freeMode || parts.size() != static_cast<size_t>(PARTS_VALUE)) return;
    Value rotations = Value::newList();
    for (const auto& part : parts) rotations.list()->push(Value(part->angle()));
    Value position = Value::newRecord();
    position.set("rotations", rotations);
    record->setPosition(position);
}

void ClockMG::loadGame() {
    auto* record = clockRecord();
    if (!record || parts.size() != static_cast<size_t>(PARTS_VALUE)) return;
    const Value position = record->getPosition();
    // With nothing stored the rings simply keep their start angles, without an error.
    if (!position.isRecord()) return;
    auto refuse = [this](const std::string& why) {
        LogError("The clock's stored position is left out (" + why + "); the rings start again.");
        for (const auto& part : parts) part->replay();
    };
    const auto angles = data::RecordList::numbers(position.get("rotations"), PARTS_VALUE);
    if (!angles) return refuse("not one angle a ring");
    // Every angle is checked before one is loaded, so a bad record cannot leave the rings half
    // moved.
    for (size_t n = 0; n < angles->size(); ++n) {
        const double a = (*angles)[n];
        if (!std::isfinite(a) || a < -180 || a > 180) return refuse("an angle is out of range");
        // The inner rings never turn: a record that moves them could never be won.
        if (!parts[n]->turnable() && std::trunc(a) != START_POSITIONS[n]) return refuse("a fixed ring has turned");
    }
    // Fractions are cut towards zero, so a stored -60.9 loads as -60.
    for (size_t n = 0; n < angles->size(); ++n) parts[n]->load(static_cast<int>(std::trunc((*angles)[n])));
}

// --- win, skip, developer win ---

void ClockMG::winGame() {
    // Only in the story: the table's close-up is finished before the base class handles the win,
    // and only while its counter stands at ACT_2.
    if (!freeMode) {
        auto table = services().room(TABLE);
        auto counter = table ? std::dynamic_pointer_cast<items::StatedItem>(table->getItem(TABLE_COUNTER)) : nullptr;
        auto* outside = dynamic_cast<WonFromOutside*>(table.get());
        if (outside && counter && counter->getCurrentLabelName() == tools::Constants::ACT_2) outside->closePF();
    }
    ActivatingMinigame::winGame();
}

// The common way out for a solved position, a skip and the developer win. In the story it first
// switches off the hint on the table's letter.
void ClockMG::skipGame() {
    if (!freeMode) {
        auto table = services().room(TABLE);
        if (auto letter = table ? std::dynamic_pointer_cast<items::ItemBase>(table->getItem(TABLE_LETTER)) : nullptr)
            letter->setHint(false);
    }
    winAndClose();
}

void ClockMG::onWinCheatPressed() { skipGame(); }

// --- closing ---

void ClockMG::cleanParts() {
    // Listeners go first, so nothing a ring does while being cleaned comes back here.
    partListeners_.clear();
    for (const auto& part : parts) part->clean();
    parts.clear();
}

void ClockMG::closeView() {
    rotate = 0;
    repaired_.reset();
    clockAnim2.reset();
    cleanParts();
    if (tweenRoot_) {
        // Moving the root out empties the field, so a second close does not unregister it again.
        // The rings have stopped their animations by now.
        auto root = std::move(tweenRoot_);
        services().tweens().unregisterEvents(*root);
    }
    ActivatingMinigame::closeView();
}

}  // namespace puzzleAdventure::minigames::clock
