/*
 * Runs the tile-swapping puzzle from building its scene to winning or closing it. initGraphics
 * gathers the clips, builds the physics chains, binds a GlassTile to each hanging body and applies
 * the stored layout. Clicks arrive as tile events; the second selected tile starts two flights,
 * and onFinishAnim settles each landing, then saves and tests for the win. tilesToReplace is both
 * the selection and the count of flights still to land. Clips, tiles and stored entries share the
 * index k = 4 x chain + position. While glassTileList is empty, replaying, skipping, saving and
 * loading do nothing.
 */
#include "puzzleAdventure/minigames/numbers/NumbersMG.h"

#include <cmath>
#include <set>

#include "platform/core/TextCase.h"
#include "platform/display/MovieClip.h"
#include "puzzleAdventure/data/RecordList.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/numbers/GlassTile.h"
#include "puzzleAdventure/minigames/numbers/NumbersData.h"
#include "puzzleAdventure/minigames/numbers/PhysicalWorld.h"
#include "puzzleAdventure/minigames/numbers/TileAnimation.h"
#include "puzzleAdventure/tools/Constants.h"
#include "puzzleAdventure/tools/PropertyChanger.h"

namespace puzzleAdventure::minigames::numbers {

using platform::Value;
using tools::Constants;

NumbersMG::NumbersMG() = default;
NumbersMG::~NumbersMG() = default;

std::unique_ptr<data::LocationData> NumbersMG::getNewSave() const { return std::make_unique<NumbersData>(); }

NumbersData* NumbersMG::numbersRecord() const { return dynamic_cast<NumbersData*>(getSaveData()); }

GlassTile* NumbersMG::tile(int chain, int position) const {
    if (chain < 0 || chain >= static_cast<int>(glassTileList.size())) return nullptr;
    const auto& list = glassTileList[chain];
    return position < 0 || position >= static_cast<int>(list.size()) ? nullptr : list[position].get();
}

std::string NumbersMG::itemLabel(const char* name) const {
    auto item = std::dynamic_pointer_cast<items::ItemBase>(getItem(name));
    return item ? item->getCurrentLabelName() : std::string();
}

// --- opening ---

void NumbersMG::initGraphics() {
    ActivatingMinigame::initGraphics();
    isAnimation = false;
    isWin = false;
    room = view ? view->getLocationMov() : nullptr;
    if (!room) return;
    // A replay from the extras runs without the game, which otherwise drives the tweens.
    if (freeMode && !services().gameRunning() && view->content()) {
        tweenRoot_ = view->content();
        services().tweens().registerEvents(*tweenRoot_);
    }
    glassSpritesList.clear();
    nexusSpritesList.clear();
    // Both clips of all 24 tiles are gathered before anything is built. One missing clip ends the
    // opening here with no tiles made, and the methods that test glassTileList for emptiness then
    // return early.
    for (int k = 0; k < NUM_TILES; ++k) {
        auto link = room->getChildByName(NAME_PREFIX_LINK + std::to_string(k));
        auto glass =
            std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName(NAME_PREFIX_TILE + std::to_string(k)));
        if (!link || !glass) {
            LogError("The numbers' scene lacks the tile or link " + std::to_string(k) +
                     "; the puzzle cannot be played.");
            glassSpritesList.clear();
            nexusSpritesList.clear();
            return;
        }
        if (auto* interactive = dynamic_cast<platform::InteractiveObject*>(link.get()))
            interactive->setMouseEnabled(false);
        if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(link.get()))
            container->setMouseChildren(false);
        nexusSpritesList.push_back(link);
        glassSpritesList.push_back(glass);
    }
    // The bodies have to exist before the tiles, which keep raw pointers to them.
    physWorld = std::make_unique<PhysicalWorld>();
    physWorld->init(room);
    glassTileList.assign(CHAINS, {});
    tileListeners_.clear();
    for (int i = 0; i < CHAINS; ++i) {
        for (int j = 0; j < TILES_PER_CHAIN; ++j) {
            const int k = TILES_PER_CHAIN * i + j;
            physWorld->matrixChainsBodies[i][j]->setClip(nexusSpritesList[k]);
            auto glassTile = std::make_shared<GlassTile>();
            glassTile->init(glassSpritesList[k], nexusSpritesList[k], physWorld->matrixGlassesBodies[i][j],
                            startPositions[k].number, startPositions[k].state);
            GlassTile* raw = glassTile.get();
            tileListeners_.push_back(glassTile->listen(GlassTile::TILE_SELECT, *this,
                                                       [this, raw](platform::Event&) { onTileSelect(*raw); }));
            tileListeners_.push_back(
                glassTile->listen(GlassTile::TILE_DESELECT, *this, [this](platform::Event&) { onTileDeselect(); }));
            glassTileList[i].push_back(std::move(glassTile));
        }
    }
    // The clips stand where their bodies start until the first frame.
    physWorld->world()->syncClips();
    anim1 = std::make_unique<TileAnimation>();
    anim2 = std::make_unique<TileAnimation>();
    anim1->init(std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName(NAME_ANIM_1)), services());
    anim2->init(std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName(NAME_ANIM_2)), services());
    auto onLanding = [this](platform::Event& e) {
        if (auto* landed = dynamic_cast<TileAnimationEvent*>(&e)) onFinishAnim(*landed);
    };
    anim1Finish_ = anim1->listen(TileAnimation::ANIMATION_FINISH, *this, onLanding);
    anim2Finish_ = anim2->listen(TileAnimation::ANIMATION_FINISH, *this, onLanding);

    // loadGame needs the finished tiles. They already show the start layout, which stays when
    // nothing is stored.
    tilesToReplace.clear();
    loadGame();
    // GlassTile::init left the tiles enabled. They are shut off until the cache item has its final
    // label, either already now or later through onChangedLabel.
    enableTiles(false);
    // While an alpha item has its initial label, its set starts invisible; onItemUsed fades it in
    // later.
    if (itemLabel(NAME_ALPHA1_ITEM) == Constants::INITIAL) showGroup(1, false);
    if (itemLabel(NAME_ALPHA2_ITEM) == Constants::INITIAL) showGroup(2, false);
    if (itemLabel(NAME_CACHE_ITEM) == Constants::FINAL) enableTiles(true);
    if (auto cache = getItem(NAME_CACHE_ITEM))
        cacheChanged_ = cache->listen(items::StatedItem::LABEL_CHANGED_EVENT, *this,
                                      [this](platform::Event&) { onChangedLabel(); });
    // A replay skips the item stages: both sets show and the tiles take clicks at once, whatever
    // the labels say.
    if (freeMode) {
        for (int k = 0; k < NUM_TILES; ++k) glassSpritesList[k]->setAlpha(1), nexusSpritesList[k]->setAlpha(1);
        enableTiles(true);
    }
}

// Hides a set's tiles (alpha 0), or fades them in.
void NumbersMG::showGroup(int group, bool fade) {
    // Generic because the two sets are arrays of different lengths, 6 and 7 places.
    auto each = [&](const auto& places) {
        for (const TilePlace& p : places) {
            const int k = TILES_PER_CHAIN * p.chain + p.position;
            // With the clip lists empty, as after a failed opening or after closing, each place is
            // skipped.
            if (k >= static_cast<int>(glassSpritesList.size())) continue;
            for (std::shared_ptr<platform::DisplayObject> clip :
                 {std::static_pointer_cast<platform::DisplayObject>(glassSpritesList[k]), nexusSpritesList[k]}) {
                if (!fade) {
                    clip->setAlpha(0);
                    continue;
                }
                // The fade goes on through a pause.
                services().tweens().startAnimation(clip, {"alpha"}, {1}, TWEEN_ALPHA_TIME, 0, nullptr,
                                                   tools::PropertyChanger::FLAG_UNPAUSED);
            }
        }
    };
    if (group == 1) each(GLASSES_GROUP_1);
    else each(GLASSES_GROUP_2);
}

void NumbersMG::onItemUsed(const std::string& itemName) {
    const std::string name = platform::lowerCaseText(itemName);
    // The numbering crosses over: "pooltiles" shows set 2 and "pooltiles2" shows set 1. The name
    // was put in lower case first, so "poolTiles" matches as well.
    if (name == NAME_POOLTILES_ITEM) showGroup(2, true);
    else if (name == NAME_POOLTILES2_ITEM) showGroup(1, true);
}

void NumbersMG::onChangedLabel() {
    if (itemLabel(NAME_CACHE_ITEM) == Constants::FINAL && !isAnimation && !isWin) enableTiles(true);
}

void NumbersMG::enableTiles(bool on) {
    for (const auto& chain : glassTileList)
        for (const auto& t : chain) t->setEnabled(on);
}

// --- play ---

void NumbersMG::onTileSelect(GlassTile& selected) {
    if (isAnimation) return;
    tilesToReplace.push_back(&selected);
    if (tilesToReplace.size() == 2) replaceTiles();
}

void NumbersMG::onTileDeselect() {
    // A second selection starts the swap at once and shuts the tiles off, so a deselection finds
    // at most one waiting entry to remove.
    if (!tilesToReplace.empty()) tilesToReplace.pop_back();
}

void NumbersMG::replaceTiles() {
    if (tilesToReplace.size() != 2 || !anim1 || !anim2) return;
    isAnimation = true;
    enableTiles(false);
    GlassTile& a = *tilesToReplace[0];
    GlassTile& b = *tilesToReplace[1];
    // Each flight starts before the tile passed first switches to 25, because from then on that
    // tile no longer holds its own number. b is still unchanged when the second flight starts.
    anim1->startAnim(a, b);
    a.setNumber(GlassTile::NUMBER_IN_FLIGHT);
    anim2->startAnim(b, a);
    b.setNumber(GlassTile::NUMBER_IN_FLIGHT);
}

void NumbersMG::onFinishAnim(const TileAnimationEvent& landed) {
    if (!landed.chTile) return;
    // The number lands turned over. From the start layout, swapping tile 0 (9, upside down) with
    // tile 6 (21, upright) leaves 9 upright in tile 6 and 21 upside down in tile 0. A number that
    // starts upright therefore needs an even count of swaps to end upright, and one that starts
    // upside down an odd count.
    landed.chTile->setNumber(landed.chNumber);
    landed.chTile->setState(GlassTile::inverState(landed.chState));
    // This sends no event, so onTileDeselect does not remove an entry on top of the one removed
    // next.
    landed.chTile->setSelected(false);
    // Here the list counts landings: the first takes it from 2 entries to 1 and returns below, the
    // second empties it and lets the rest run. Which tile is removed does not matter.
    if (!tilesToReplace.empty()) tilesToReplace.pop_back();
    if (!tilesToReplace.empty()) return;
    isAnimation = false;
    enableTiles(true);
    saveGame();
    if (!isWinGame()) return;
    // A replay goes straight to the closing step, without the final animation or the changes to
    // the buttons.
    if (freeMode) {
        enableTiles(false);
        onFinalAnimEnd();
        return;
    }
    makeWinActions();
}

// Number and orientation must both fit at each place. Chain 2 has to read 3, 9, 15, 21 from the
// top, and a 9 hanging upside down in its place still fails.
bool NumbersMG::isWinGame() const {
    if (glassTileList.size() != static_cast<size_t>(CHAINS)) return false;
    for (int i = 0; i < CHAINS; ++i)
        for (int j = 0; j < TILES_PER_CHAIN; ++j) {
            const GlassTile* t = tile(i, j);
            if (!t || t->number() != winningNumber(i, j) || t->state() != GlassTile::STATE_DEFAULT) return false;
        }
    return true;
}

void NumbersMG::makeWinActions() {
    // From here on replay and skipGame return early, and a later label change cannot switch the
    // tiles on again.
    isWin = true;
    enableTiles(false);
    changeBtnBack(false);
    hideBtnReplay();
    hideSkipButton();
    hideQuestionMark();
    // Found, the final animation gives the signs and, as the goal, wins and closes the minigame.
    playFinalAnim();
}

// Drops the swap without putting the numbers back: a tile may still hold 25, so the caller has to
// set a whole layout next, as replay and skipGame do.
void NumbersMG::terminateAnimation() {
    if (anim1) anim1->stopAnim();
    if (anim2) anim2->stopAnim();
    if (tilesToReplace.size() == 2)
        for (GlassTile* t : tilesToReplace) t->setSelected(false);
    tilesToReplace.clear();
    isAnimation = false;
    enableTiles(true);
}

// Start entries are found by k alone; their chain and position members are not read. For chain 4,
// position 2 the start layout gives entry 18, an upright 7, and the winning one 4 + 1 + 6 x 2 =
// 17.
void NumbersMG::setLayout(bool winning) {
    for (int i = 0; i < static_cast<int>(glassTileList.size()); ++i)
        for (int j = 0; j < static_cast<int>(glassTileList[i].size()); ++j) {
            GlassTile& t = *glassTileList[i][j];
            const TileStart& start = startPositions[TILES_PER_CHAIN * i + j];
            t.setNumber(winning ? winningNumber(i, j) : start.number);
            t.setState(winning ? GlassTile::STATE_DEFAULT : start.state);
        }
}

void NumbersMG::replay() {
    if (glassTileList.empty() || isWin) return;
    // The flight has to be stopped first, since a later landing would write its number over the
    // fresh layout.
    if (isAnimation) terminateAnimation();
    setLayout(false);
    saveGame();
}

void NumbersMG::skipGame() {
    if (glassTileList.empty() || isWin) return;
    if (isAnimation) terminateAnimation();
    setLayout(true);
    makeWinActions();
}

void NumbersMG::onWinCheatPressed() {
    if (isWin || freeMode) return;
    skipGame();
}

// While the cache has its final label and the final item its initial one, the puzzle is in play
// and the button shows without asking the base class. isBtnReplay follows the same rule.
bool NumbersMG::canShowSkipBtn() const {
    const std::string finalLabel = itemLabel(NAME_FINAL_ITEM);
    if (finalLabel == Constants::FINAL) return false;
    if (itemLabel(NAME_CACHE_ITEM) == Constants::FINAL && finalLabel == Constants::INITIAL) return true;
    return ActivatingMinigame::canShowSkipBtn();
}

bool NumbersMG::isBtnReplay() const {
    const std::string finalLabel = itemLabel(NAME_FINAL_ITEM);
    if (finalLabel == Constants::FINAL) return false;
    if (itemLabel(NAME_CACHE_ITEM) == Constants::FINAL && finalLabel == Constants::INITIAL) return true;
    return ActivatingMinigame::isBtnReplay();
}

bool NumbersMG::needHideInventory() const {
    if (itemLabel(NAME_FINAL_ITEM) == Constants::FINAL) return false;
    return ActivatingMinigame::needHideInventory();
}

// --- the record ---

void NumbersMG::saveGame() {
    auto* record = numbersRecord();
    if (!record || glassTileList.empty()) return;
    Value position = Value::newRecord();
    for (int i = 0; i < CHAINS; ++i)
        for (int j = 0; j < TILES_PER_CHAIN; ++j) {
            Value entry = Value::newRecord();
            entry.set("number", Value(tile(i, j)->number()));
            entry.set("state", Value(tile(i, j)->state()));
            position.set("tile" + std::to_string(TILES_PER_CHAIN * i + j), entry);
        }
    record->setPosition(position);
}

// A stored layout is taken whole or not at all: anything but the numbers 1 to 24, each once,
// each upright or upside down, could leave the board unwinnable.
void NumbersMG::loadGame() {
    auto* record = numbersRecord();
    if (!record || glassTileList.empty()) return;
    const Value position = record->getPosition();
    // Nothing stored is no error: the start layout given by initGraphics stays.
    if (position.isNone()) return;
    auto refuse = [this](const std::string& why) {
        LogError("The numbers' stored layout is left out (" + why + "); the tiles start again.");
        setLayout(false);
    };
    if (!position.isRecord()) return refuse("it is no record");
    // Values are collected here and applied after all 24 entries have passed, so a bad entry
    // cannot leave a half-loaded board.
    std::array<int, NUM_TILES> numbers{}, states{};
    std::set<int> seen;
    for (int k = 0; k < NUM_TILES; ++k) {
        const Value entry = position.get("tile" + std::to_string(k));
        if (!entry.isRecord()) return refuse("tile " + std::to_string(k) + " is missing");
        const auto number = data::RecordList::number(entry.get("number"));
        const auto state = data::RecordList::number(entry.get("state"));
        // Wholeness is tested before the cast, which would turn 3.5 into 3. 25 is refused too, as
        // it marks a number in flight.
        if (!number || *number != std::floor(*number) || *number < 1 || *number > NUM_TILES)
            return refuse("tile " + std::to_string(k) + " shows no number from 1 to 24");
        if (!state || (*state != GlassTile::STATE_DEFAULT && *state != GlassTile::STATE_INVERTED))
            return refuse("tile " + std::to_string(k) + " has no state");
        // Twenty-four different numbers from 1 to 24 are necessarily the full set, so no further
        // test for an absent number is needed.
        if (!seen.insert(static_cast<int>(*number)).second)
            return refuse("the number " + std::to_string(static_cast<int>(*number)) + " shows twice");
        numbers[k] = static_cast<int>(*number);
        states[k] = static_cast<int>(*state);
    }
    for (int k = 0; k < NUM_TILES; ++k) {
        GlassTile* t = tile(k / TILES_PER_CHAIN, k % TILES_PER_CHAIN);
        t->setNumber(numbers[k]);
        t->setState(states[k]);
    }
}

// --- closing ---

void NumbersMG::closeView() {
    showInventory();
    if (tweenRoot_) {
        // Moving the pointer out leaves tweenRoot_ null, so closing again does not unregister a
        // second time.
        auto root = std::move(tweenRoot_);
        services().tweens().unregisterEvents(*root);
    }
    // A swap still under way is dropped: neither tile changes, nothing is tested or saved.
    if (anim1) anim1->stopAnim();
    if (anim2) anim2->stopAnim();
    tilesToReplace.clear();
    isAnimation = false;
    // Released before the tiles go, so a label change during closing cannot switch them on.
    cacheChanged_.reset();
    // The tiles let go of their bodies before the world takes them away.
    tileListeners_.clear();
    for (const auto& chain : glassTileList)
        for (const auto& t : chain) t->destroy();
    glassTileList.clear();
    if (physWorld) physWorld->destroy();
    physWorld.reset();
    anim1Finish_.reset();
    anim2Finish_.reset();
    if (anim1) anim1->destroy();
    if (anim2) anim2->destroy();
    anim1.reset();
    anim2.reset();
    glassSpritesList.clear();
    nexusSpritesList.clear();
    room.reset();
    ActivatingMinigame::closeView();
}

}  // namespace puzzleAdventure::minigames::numbers
