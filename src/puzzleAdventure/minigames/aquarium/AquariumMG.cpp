/*
 * Runs the aquarium minigame: opening it builds a physical world from the scene's clips, restores
 * the stored poses and listens to the rope, the polish and the door. A win comes from the world's
 * event or from a skip, and both end in makeWinActions, which opens the cache. Closing saves the
 * poses and tears the world down; a replay tears it down and builds it anew. The cache's label
 * carries the win over to the next opening, while isWin guards the current one.
 */
#include "puzzleAdventure/minigames/aquarium/AquariumMG.h"

#include "platform/display/DisplayObjectContainer.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/items/FindableItem.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/aquarium/AquariumLayout.h"
#include "puzzleAdventure/minigames/aquarium/ChinaCoin.h"
#include "puzzleAdventure/minigames/aquarium/GeyzerController.h"
#include "puzzleAdventure/minigames/aquarium/Magnetto.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::minigames::aquarium {

using tools::Constants;

AquariumMG::AquariumMG() = default;
AquariumMG::~AquariumMG() { destroyWorld(); }

std::unique_ptr<data::LocationData> AquariumMG::getNewSave() const { return std::make_unique<AquariumData>(); }

AquariumData* AquariumMG::aquariumRecord() const { return dynamic_cast<AquariumData*>(getSaveData()); }

std::shared_ptr<items::StatedItem> AquariumMG::stated(const char* name) const {
    return std::dynamic_pointer_cast<items::StatedItem>(getItem(name));
}

// Reads the win from the cache item's own state; a missing cache counts as not open.
bool AquariumMG::cacheOpen() const {
    auto cache = stated(NAME_CACHE);
    return cache && cache->getCurrentLabelName() == Constants::FINAL;
}

std::optional<AquariumPosition> AquariumMG::storedPosition() const {
    auto* record = aquariumRecord();
    if (!record) return std::nullopt;
    const platform::Value stored = record->getPosition();
    // An absent key is the normal case of a first visit and stays silent; only a malformed
    // position is logged. Either way the caller keeps the poses buildWorld gave.
    if (stored.isNone()) return std::nullopt;
    std::string why;
    auto position = AquariumPosition::fromValue(stored, why);
    if (!position) LogError("The aquarium's stored position is left out (" + why + "); the bodies start again.");
    return position;
}

// --- opening ---

void AquariumMG::initGraphics() {
    ActivatingMinigame::initGraphics();
    room_ = view ? view->getLocationMov() : nullptr;
    if (!room_) return;
    if (auto rope = stated(ROPE_ANIM))
        ropeChanged_ = rope->listen(items::StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) {
            auto item = stated(ROPE_ANIM);
            // The coin's body exists from buildWorld on, so when the rope reaches its last state
            // the body is put back to the start, and the coin appears there wherever the body was
            // before.
            if (!item || item->getCurrentLabelName() != Constants::FINAL) return;
            if (skinCoin_) skinCoin_->setVisible(true);
            putCoinAtStart();
        });
    if (auto polish = std::dynamic_pointer_cast<items::ItemBase>(getItem(NAME_POLISH)))
        polishFound_ = polish->listen(items::FindableItem::ITEM_FOUND_ANIM_START, *this, [this](platform::Event&) {
            auto door = getItem(DOOR_ANIM);
            auto* clip = door ? dynamic_cast<platform::DisplayObjectContainer*>(door->content().get()) : nullptr;
            // The jar is a child of the door's clip, not of the polish item, so it has to be
            // hidden separately once the polish starts its found animation.
            if (auto jar = clip ? clip->getChildByName(BANKA) : nullptr) jar->setVisible(false);
        });
    if (auto door = stated(DOOR_ANIM))
        doorChanged_ = door->listen(items::StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) {
            auto item = stated(DOOR_ANIM);
            if (!item || item->getCurrentLabelName() != Constants::ACT_2) return;
            if (auto cachePolish = stated(CACHE_POLISH)) cachePolish->activateNextState();
        });
    // Set from the cache before the world exists, so on a tank already won onWinGame, the cheat
    // and replay all return early.
    isWin = cacheOpen();
    buildWorld(room_);
    const auto position = storedPosition();
    // Must follow buildWorld, which makes new bodies and puts the coin at its start; the stored
    // poses then replace those.
    if (position) {
        magnetto_->setBodyState(position->magnet);
        coin_->setBodyState(position->coin);
    }
    auto rope = getItem(ROPE_ANIM);
    // Shifts the rope left by half the coin's width: a coin at x 640 that is 60 wide puts the rope
    // at 610.
    if (rope && rope->content() && skinCoin_) rope->content()->setX(skinCoin_->x() - skinCoin_->width() / 2);
    auto ropeState = stated(ROPE_ANIM);
    if (skinCoin_) skinCoin_->setVisible(ropeState && ropeState->getCurrentLabelName() == Constants::FINAL);
    if (position) room_->setX(position->roomX);
    // Comes last because in a won tank the rope can also be at its final label, and the line that
    // checks it would leave the coin visible.
    if (cacheOpen() && skinCoin_) skinCoin_->setVisible(false);
}

// The order matters: the world comes before the bodies made in it, and the magnet and coin before
// the geysers that push them. A scene without terrain or ground is logged and the build goes on.
void AquariumMG::buildWorld(const std::shared_ptr<platform::DisplayObjectContainer>& room) {
    retiredWorld_.reset();
    world_ = std::make_unique<PhysicalWorld>();
    world_->init(room, *this);
    if (auto terrain = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(room->getChildByName(NAME_TERRAIN)))
        world_->terrainBody = world_->createMultiShapesBody(*terrain, 0, 1, 0xFFFF, -5);
    else LogError("The aquarium's scene has no \"terrain\".");
    if (auto ground = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(room->getChildByName(NAME_GROUND)))
        world_->groundBody = world_->createMultiShapesBody(*ground, 0);
    else LogError("The aquarium's scene has no \"ground\".");
    // The controller is made once and kept across replays; each build only runs its init again.
    if (!geysers_) geysers_ = std::make_unique<GeyzerController>(GEYZERS_COUNT);
    magnetto_ = std::make_unique<Magnetto>();
    magnetto_->init(room, *world_);
    coin_ = std::make_unique<ChinaCoin>();
    coin_->init(room, *world_);
    skinCoin_ = coin_->skin();
    putCoinAtStart();
    // The geysers receive the addresses of these two members, which outlive any single world, so
    // each build binds them to its new bodies and destroyWorld unbinds them.
    pushedCoin_.bind(coin_->chinaCoinBody);
    pushedMagnet_.bind(magnetto_->magnettoBody);
    geysers_->init(room, &pushedCoin_, &pushedMagnet_, &services());
    winGame_ = world_->listen(WIN_GAME, *this, [this](platform::Event&) { onWinGame(); });
}

// Takes things down in reverse: the win listener, the geysers, the bodies, then the world. Null
// checks let it run with nothing built, as when the destructor follows closeView. A second call in
// a row frees the retired world at once, because an empty world_ is moved over it.
void AquariumMG::destroyWorld() {
    winGame_.reset();
    if (geysers_) geysers_->destroy();
    pushedCoin_.bind(nullptr);
    pushedMagnet_.bind(nullptr);
    if (magnetto_) magnetto_->destroy();
    if (coin_) coin_->destroy();
    if (world_) world_->destroy();
    magnetto_.reset();
    coin_.reset();
    // The win can close the minigame from inside the world's own frame work: the torn-down
    // world object stays until the next one is built.
    retiredWorld_ = std::move(world_);
}

void AquariumMG::putCoinAtStart() {
    // The rope's listener is set before buildWorld makes the coin, so there may be none yet.
    if (coin_) coin_->setBodyState({COIN_START_X, COIN_START_Y, 0});
}

// --- the win ---

void AquariumMG::onWinGame() {
    // makeWinActions moves the cache on by one state per call, so a repeated win event must not
    // reach it.
    if (isWin) return;
    if (world_) world_->destroyMouseJoint();
    if (coin_) coin_->setEnabled(false);
    makeWinActions();
}

void AquariumMG::makeWinActions() {
    // Raised before the cache changes state, so whatever that change sets off already finds the
    // game won.
    isWin = true;
    unblockMainGame();
    if (auto cache = stated(NAME_CACHE)) cache->activateNextState();
}

void AquariumMG::unblockMainGame() {
    changeBtnBack(false);
    hideBtnReplay();
    showInventory();
    hideSkipButton();
    hideQuestionMark();
}

void AquariumMG::skipGame() {
    // Every way to a skip (the confirmed question, the developer key) clears the tank after it.
    makeWinActions();
    cleanAqurium();
}

void AquariumMG::onWinCheatPressed() {
    // skipGame does not check isWin itself, so a second press is refused here, as is one with no
    // world built.
    if (isWin || !world_) return;
    skipGame();
}

// Moves the bodies to their cleared poses and hides their skins. closeView saves whatever poses
// the bodies have, so these take the place of the ones the player left.
void AquariumMG::cleanAqurium() {
    if (magnetto_) magnetto_->setBodyState(CLEARED_MAGNET);
    if (coin_) {
        coin_->setBodyState(CLEARED_COIN);
        coin_->setEnabled(false);
    }
    if (magnetto_ && magnetto_->skin()) magnetto_->skin()->setVisible(false);
    if (skinCoin_) {
        skinCoin_->setVisible(false);
        if (auto* clip = dynamic_cast<platform::DisplayObjectContainer*>(skinCoin_.get()))
            if (auto rope = clip->getChildByName(ROPE)) rope->setVisible(false);
    }
    if (world_) world_->destroyMouseJoint();
}

// --- replay, closing ---

void AquariumMG::replay() {
    if (!room_ || isWin) return;
    // Only the bodies, the geysers and the scroll start over; the rope, the door and the cache
    // keep their states, and the stored position stays until closing.
    destroyWorld();
    room_->setX(0);
    buildWorld(room_);
    putCoinAtStart();
}

void AquariumMG::closeView() {
    ropeChanged_.reset();
    if (auto door = stated(DOOR_ANIM); door && door->getCurrentLabelName() == Constants::ACT_2)
        if (auto cachePolish = stated(CACHE_POLISH)) cachePolish->activateNextState();
    polishFound_.reset();
    // Has to come before destroyWorld, which drops the magnet and the coin. If the scene was never
    // built, the record keeps its earlier position.
    if (auto* record = aquariumRecord(); record && magnetto_ && coin_ && room_)
        record->setPosition(AquariumPosition{magnetto_->getBodyState(), coin_->getBodyState(), room_->x()}.toValue());
    doorChanged_.reset();
    destroyWorld();
    if (geysers_) geysers_->destroy();
    skinCoin_.reset();
    room_.reset();
    ActivatingMinigame::closeView();
}

// --- the panel's questions ---

bool AquariumMG::canShowSkipBtn() const { return !cacheOpen() && ActivatingMinigame::canShowSkipBtn(); }
// Like the skip button's answer above and the inventory's below, it is false once the cache is
// open; until then the base decides.
bool AquariumMG::isBtnReplay() const { return !cacheOpen() && ActivatingMinigame::isBtnReplay(); }
bool AquariumMG::needHideInventory() const { return !cacheOpen() && ActivatingMinigame::needHideInventory(); }

// Follows the puzzle's steps and is true at the first one the player can take now: polish to pick
// up, a held item whose place still waits for it, or both animals in place. With no profile the
// held-item steps are passed over, and the base has the last word.
bool AquariumMG::canDoAnything() const {
    auto polish = getItem(NAME_POLISH);
    if (polish && polish->getEnabled() && !polish->isFound()) return true;
    auto* profile = profileRecord();
    const data::InventoryData* held = profile ? profile->getInventoryData() : nullptr;
    auto at = [this](const char* name, const char* label) {
        auto item = stated(name);
        return item && item->getCurrentLabelName() == label;
    };
    if (held && held->isItemInInventory("octopus") && at(OCTOPUS_ANIM, Constants::INITIAL)) return true;
    if (held && held->isItemInInventory("gfish") && at(FISH_ANIM, Constants::INITIAL)) return true;
    // Needs nothing from the inventory: the octopus and the fish both standing at ACT_1 is enough,
    // while one at ACT_1 and the other at INITIAL is not.
    if (at(OCTOPUS_ANIM, Constants::ACT_1) && at(FISH_ANIM, Constants::ACT_1)) return true;
    if (held && held->isItemInInventory("lightBulb") && at(DOOR_ANIM, Constants::ACT_1)) return true;
    return ActivatingMinigame::canDoAnything();
}

}  // namespace puzzleAdventure::minigames::aquarium
