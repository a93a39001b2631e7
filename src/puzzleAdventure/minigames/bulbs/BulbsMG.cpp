/*
 * Runs the lamp puzzle from opening to win. The bulbs are created, set to the start or stored
 * lamps, and stay locked until the path item reaches its final state, except in free mode. A tap
 * locks the whole board, each ending switch calls finishMove(), and the last one either wins or
 * unlocks and saves. Stored lamps are accepted only if taps can produce them from the start
 * layout. moving_ and isWin guard against a move being judged twice or a win being repeated.
 */
#include "puzzleAdventure/minigames/bulbs/BulbsMG.h"

#include <array>
#include <optional>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/bulbs/BulbsData.h"
#include "puzzleAdventure/tools/Constants.h"
#include "puzzleAdventure/tools/PropertyChanger.h"

namespace puzzleAdventure::minigames::bulbs {

using platform::Value;
using tools::Constants;

namespace {
// Ties a piece to the cache whose label tells whether it was placed and to the bulb that it
// uncovers.
struct Reveal {
    const char* piece;  // as the container reports it
    const char* cache;
    const char* bulb;
};
// For example, using "chking" fades in bulb b8, which stays hidden while cache1 is at its initial
// label.
constexpr std::array<Reveal, 4> REVEALS = {{{"chking", "cache1", "b8"},
                                            {"chqueen", "cache2", "b11"},
                                            {"chpawn", "cache3", "b7"},
                                            {"chbishop", "cache4", "b0"}}};

// Bit n stands for bulb n. The start lamps 0, 7 and 8 give 1 + 128 + 256 = 385.
unsigned maskOf(const std::vector<bool>& lamps) {
    unsigned mask = 0;
    for (size_t i = 0; i < lamps.size() && i < static_cast<size_t>(NUM_BULBS); ++i)
        if (lamps[i]) mask |= 1u << i;
    return mask;
}

/// A stored flag: a Boolean as written, or its text as read back.
std::optional<bool> flagOf(const Value& v) {
    // Any other value gives nothing, which loadGame() treats as a damaged record.
    if (v.isBool()) return v.asBool();
    if (v.isString() && (v.asString() == "true" || v.asString() == "false")) return v.asString() == "true";
    return std::nullopt;
}
}  // namespace

BulbsMG::BulbsMG() = default;
BulbsMG::~BulbsMG() = default;

std::unique_ptr<data::LocationData> BulbsMG::getNewSave() const { return std::make_unique<BulbsData>(); }

// Null when the save data is missing or of another type; both users check for it.
BulbsData* BulbsMG::bulbsRecord() const { return dynamic_cast<BulbsData*>(getSaveData()); }

// A missing item, or one without states, gives an empty string instead of failing.
std::string BulbsMG::labelOf(const std::string& item) const {
    auto stated = std::dynamic_pointer_cast<items::StatedItem>(getItem(item));
    return stated ? stated->getCurrentLabelName() : std::string();
}

std::vector<bool> BulbsMG::lamps() const {
    std::vector<bool> out;
    // Bulbs are listed by index, so entry n belongs to bulb n, as maskOf() expects.
    for (const auto& bulb : bulbs()) out.push_back(bulb->state());
    return out;
}

// The order of taps does not matter and two taps on one bulb cancel out, so trying each subset of
// the twelve bulbs once covers every game. Taps also undo themselves, so a reachable layout can
// always be brought back to the start lamps.
bool BulbsMG::reachable(const std::vector<bool>& lamps) {
    // Every set of taps, once each: 4096 moves of twelve bits.
    const unsigned target =
        maskOf(lamps) ^ maskOf(std::vector<bool>(START_BULBS_STATE.begin(), START_BULBS_STATE.end()));
    std::array<unsigned, NUM_BULBS> toggles{};
    for (int n = 0; n < NUM_BULBS; ++n) {
        // The tapped bulb switches too. For bulb 0 with neighbours 3, 4 and 8 the mask is 1 + 8 +
        // 16 + 256 = 281.
        toggles[static_cast<size_t>(n)] = 1u << n;
        for (int m : NEIGHBOR_ARRAY[static_cast<size_t>(n)]) toggles[static_cast<size_t>(n)] |= 1u << m;
    }
    // Zero taps are included, so the start layout itself passes.
    for (unsigned taps = 0; taps < (1u << NUM_BULBS); ++taps) {
        unsigned flipped = 0;
        for (int n = 0; n < NUM_BULBS; ++n)
            if (taps & (1u << n)) flipped ^= toggles[static_cast<size_t>(n)];
        if (flipped == target) return true;
    }
    return false;
}

// --- opening ---

void BulbsMG::initGraphics() {
    ActivatingMinigame::initGraphics();
    isWin = false;
    moving_ = false;
    // Frees the bulbs of the previous opening, which closeView() kept alive.
    retired_.reset();
    bulbListeners_.clear();
    room = view ? view->getLocationMov() : nullptr;
    pathItem = std::dynamic_pointer_cast<items::StatedItem>(getItem(NAME_PATH_ITEM));
    cacheStart = std::dynamic_pointer_cast<items::StatedItem>(getItem(NAME_CACHE_START));
    activatetItemsHash.clear();
    if (!room) return;
    for (const Reveal& reveal : REVEALS) {
        auto clip = room->getChildByName(reveal.bulb);
        activatetItemsHash[reveal.piece] = clip;
        // A bulb whose piece is still missing starts invisible, and onItemUsed() fades it in. Once
        // the cache has left its initial label, a later opening shows the bulb at once.
        if (clip && labelOf(reveal.cache) == Constants::INITIAL && !freeMode) clip->setAlpha(0);
    }
    bulbsList = std::make_shared<Bulb::List>();
    for (int n = 0; n < NUM_BULBS; ++n) {
        auto clip = std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName("b" + std::to_string(n)));
        auto spark = std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName("spark" + std::to_string(n)));
        if (!clip) {
            LogError("The bulbs' scene has no bulb \"b" + std::to_string(n) + "\"; the bulbs stay dead.");
            // All clips are checked before any bulb is set up. An empty list then makes saveGame()
            // and loadGame() return early, so the stored lamps are not overwritten.
            bulbsList->clear();
            return;
        }
        bulbsList->push_back(std::make_shared<Bulb>(services()));
    }
    // A second pass, so that the shared list is complete before any bulb can be tapped and reach
    // for its neighbours.
    for (int n = 0; n < NUM_BULBS; ++n) {
        auto clip = std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName("b" + std::to_string(n)));
        auto spark = std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName("spark" + std::to_string(n)));
        (*bulbsList)[static_cast<size_t>(n)]->init(n, clip, spark, START_BULBS_STATE[static_cast<size_t>(n)],
                                                   bulbsList);
    }
    // Must follow init(), which sets the start lamps; those remain when nothing usable is stored.
    loadGame();
    // From the extras the pieces count as placed: the board plays at once.
    if (labelOf(NAME_PATH_ITEM) != Constants::FINAL && !freeMode) enableBulbs(false);
    if (pathItem)
        pathChanged_ = pathItem->listen(items::StatedItem::LABEL_CHANGED_EVENT, *this,
                                        [this](platform::Event&) { onPathLabel(); });
    for (const auto& bulb : *bulbsList) {
        bulbListeners_.push_back(
            bulb->listen(Bulb::STATE_ACTIVATED, *this, [this](platform::Event&) { onActivated(); }));
        // Tapped bulb and neighbours report their ends by different events, but either may be the
        // last of a move, so both lead to finishMove().
        bulbListeners_.push_back(bulb->listen(Bulb::STATE_CHANGED, *this, [this](platform::Event&) { finishMove(); }));
        bulbListeners_.push_back(bulb->listen(Bulb::SWITCH_ENDED, *this, [this](platform::Event&) { finishMove(); }));
    }
    if (cacheStart && cacheStart->getCurrentLabelName() != Constants::FINAL) {
        auto clip = cacheStart->getContent();
        if (clip && room->parent()) {
            // Above the whole room, where it stays in its place on the screen.
            room->addChild(clip);
            // The clip's position was relative to the room. With the room at (100, 50), a clip at
            // (40, 30) moves to (140, 80) in the parent. This holds for a room that is neither
            // scaled nor turned.
            clip->setX(clip->x() + room->x());
            clip->setY(clip->y() + room->y());
            room->parent()->addChild(clip);
            clip->setMouseEnabled(true);
            cacheClick_ =
                clip->listen(platform::MouseEvent::CLICK, *this, [this](platform::Event&) { onCacheStartClick(); });
        }
    }
}

void BulbsMG::onItemUsed(const std::string& itemName) {
    auto found = activatetItemsHash.find(itemName);
    // Items that uncover no bulb, or whose bulb clip was not found, are ignored.
    if (found == activatetItemsHash.end() || !found->second) return;
    services().tweens().startAnimation(found->second, {"alpha"}, {1}, TWEEN_ALPHA_TIME, 0, nullptr,
                                       tools::PropertyChanger::FLAG_UNPAUSED);
}

void BulbsMG::onPathLabel() {
    // The path may reach its end while a move runs or after a win; the board must stay locked
    // then.
    if (labelOf(NAME_PATH_ITEM) == Constants::FINAL && !moving_ && !isWin) enableBulbs(true);
}

void BulbsMG::onCacheStartClick() {
    if (!cacheStart || cacheStart->getCurrentLabelName() == Constants::FINAL) return;
    auto remark = std::make_shared<data::HintData>();
    remark->type = data::HintData::ON_NO_ITEM_USED;
    remark->item = NAME_CACHE_START;
    // The label "act_3" has a remark of its own; every other label before the final one shares
    // "m1".
    remark->msgID = cacheStart->getCurrentLabelName() == "act_3" ? "m2" : "m1";
    remark->setLocation(this);
    data::HintData::send(remark);
}

// --- play ---

void BulbsMG::enableBulbs(bool on) {
    for (const auto& bulb : bulbs()) bulb->setEnabled(on);
}

void BulbsMG::onActivated() {
    // Runs before the first switch starts, so that finishMove() accepts the ends of this move and
    // no second tap can overlap it.
    moving_ = true;
    enableBulbs(false);
}

void BulbsMG::finishMove() {
    // The move is judged once every switch it started has ended: a neighbour still switching
    // would otherwise count at its old state.
    if (!moving_ || isWin) return;
    // A tap on bulb 0 starts four switches, on 0, 3, 4 and 8. The first three ends return here and
    // the fourth judges the board. From the start lamps 0, 7 and 8 that leaves 3, 4 and 7 lit, so
    // play goes on.
    for (const auto& bulb : bulbs())
        if (bulb->animating()) return;
    moving_ = false;
    // An empty board must not count as solved.
    bool all = !bulbs().empty();
    for (const auto& bulb : bulbs()) all = all && bulb->state();
    if (all) {
        // Set before closing, so that events arriving meanwhile cannot win again.
        isWin = true;
        winAndClose();
        return;
    }
    enableBulbs(true);
    saveGame();
}

void BulbsMG::replay() {
    // setState() also cancels running switches without sending their end events, so moving_ has to
    // be cleared by hand.
    for (const auto& bulb : bulbs()) bulb->setState(START_BULBS_STATE[static_cast<size_t>(bulb->index())]);
    moving_ = false;
    if (labelOf(NAME_PATH_ITEM) == Constants::FINAL) enableBulbs(true);
    saveGame();
}

void BulbsMG::skipGame() {
    if (isWin) return;
    moving_ = false;
    // Lights the bulbs without animation or events, so finishMove() is not triggered and the win
    // is declared below.
    for (const auto& bulb : bulbs()) bulb->setState(true);
    enableBulbs(false);
    isWin = true;
    winAndClose();
}

void BulbsMG::onWinCheatPressed() {
    if (isWin || freeMode) return;
    skipGame();
}

// --- the record ---

void BulbsMG::saveGame() {
    auto* record = bulbsRecord();
    // Free mode leaves the record alone, and an incomplete board is never stored.
    if (!record || freeMode || bulbs().size() != static_cast<size_t>(NUM_BULBS)) return;
    Value lampsValue = Value::newRecord();
    for (const auto& bulb : bulbs()) lampsValue.set("b" + std::to_string(bulb->index()), Value(bulb->state()));
    record->setPosition(lampsValue);
}

void BulbsMG::loadGame() {
    auto* record = bulbsRecord();
    if (!record || bulbs().size() != static_cast<size_t>(NUM_BULBS)) return;
    const Value stored = record->getPosition();
    if (stored.isNone()) return;
    std::vector<bool> loaded;
    if (stored.isRecord()) {
        for (int n = 0; n < NUM_BULBS; ++n) {
            const auto flag = flagOf(stored.get("b" + std::to_string(n)));
            // Stopping at the first unreadable flag leaves the list short, and the size check
            // below then rejects the whole record.
            if (!flag) break;
            loaded.push_back(*flag);
        }
    }
    // A layout the taps cannot solve would leave the player stuck: the start lamps instead.
    if (loaded.size() != static_cast<size_t>(NUM_BULBS) || !reachable(loaded)) {
        LogError("The bulbs' stored lamps are damaged or cannot be solved; they start from bulbs 0, 7 and 8 lit.");
        return;
    }
    for (const auto& bulb : bulbs()) bulb->setState(loaded[static_cast<size_t>(bulb->index())]);
}

// --- closing ---

void BulbsMG::closeView() {
    // Comes first because the lamps can only be read while the bulbs are still listed.
    saveGame();
    cacheClick_.reset();
    pathChanged_.reset();
    // Dropped before the bulbs are destroyed, so nothing they send can reach a half-closed
    // minigame.
    bulbListeners_.clear();
    for (const auto& bulb : bulbs()) bulb->destroy();
    // Closing may be reached from inside a bulb's own event. The list is kept until the next
    // opening so that this bulb still exists when its code returns.
    retired_ = std::move(bulbsList);
    bulbsList.reset();
    activatetItemsHash.clear();
    moving_ = false;
    pathItem.reset();
    cacheStart.reset();
    room.reset();
    ActivatingMinigame::closeView();
}

}  // namespace puzzleAdventure::minigames::bulbs
