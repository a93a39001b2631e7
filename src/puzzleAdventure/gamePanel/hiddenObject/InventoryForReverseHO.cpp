/*
 * Shows a growing and shrinking list of objects in a row of slots, one page at a time, and lets
 * the player carry one on the cursor. The ids and their records sit in two vectors that share
 * indexes, and each change to them ends in updateItemsList(), which lays the page out from
 * firstItemIndex. activate() clears both vectors, so objects are added after it, and no layout
 * happens until activated_ is set. A click leads to pickUpItem(), which starts the shared ItemDrag
 * and arms the right button to drop the object.
 */
#include "puzzleAdventure/gamePanel/hiddenObject/InventoryForReverseHO.h"

#include <algorithm>

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/time/Timer.h"
#include "puzzleAdventure/data/InventoryItemData.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/ItemFromInventory.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/items/ItemDrag.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/LabeledMovieLogic.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/events/RightMouseButtonEvent.h"
#include "sdk/managers/AnimationMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/ui/controls/ButtonBase.h"
#include "sdk/ui/controls/ButtonEvent.h"

namespace puzzleAdventure::gamePanel::hiddenObject {

using items::ItemDrag;
using platform::MovieClip;

namespace {
constexpr const char* kSoundPrev = "prevClick";
constexpr const char* kSoundNext = "nextClick";
}  // namespace

InventoryForReverseHO::InventoryForReverseHO(Content content, const platform::Value& params)
    : PagedInventory(std::move(content), params) {}

InventoryForReverseHO::~InventoryForReverseHO() = default;

// --- activation ---

void InventoryForReverseHO::activate(const std::string& label) {
    firstItemIndex = 0;
    auto clip = std::dynamic_pointer_cast<MovieClip>(content());
    if (!clip) return;
    // A label the clip does not have is ignored and activation goes straight on.
    if (!label.empty() && clip->timeline().frameOfLabel(label) > 0) {
        // The previous content's hide segment plays out first.
        auto alive = lifetime().watch();
        clip->gotoAndStop(label);
        const std::string frames = std::to_string(clip->currentFrame()) + ".." + std::to_string(clip->totalFrames());
        sdk::managers::AnimationMgr::GetInstance().Play(clip, platform::record({{"frames", frames}, {"loops", 1}}),
                                                        [this, alive](const std::shared_ptr<MovieClip>&) {
                                                            // The second call passes an empty label, so it skips
                                                            // this branch and cannot play the segment again. The
                                                            // check comes first because the inventory may be
                                                            // gone or destroyed by the time the segment ends.
                                                            if (!alive.expired() && !destroyed()) activate("");
                                                        });
        return;
    }
    // Set only once no segment is left to play; updateItemsList() returns early without it.
    activated_ = true;
    if (clip->timeline().frameOfLabel(LABEL_SHOW) > 0) labeledLogic->activateLabel(LABEL_SHOW);
    listenForPresses(!isDraggingItem);
    clip->setMouseEnabled(false);
    auto inventory = inventoryClip();
    if (!inventory) {
        LogError("The panel's art has no \"inventory\" clip at \"hiddenObjSecond_show\"; the objects are not shown.");
        return;
    }
    setUpCaption(*inventory, "inventoryHO");
    if (auto bkg = std::dynamic_pointer_cast<platform::InteractiveObject>(inventory->getChildByName("bkg")))
        bkg->setMouseEnabled(false);
    takeHintClip(*inventory);
    buildSlots(*inventory, [](ItemFromInventory& item) {
        item.setPictureSymbol(SLOT_SYMBOL);
        item.setUseHandCursor(true);
    });
    for (auto& item : inventoryItems)
        if (item->content())
            slotClicks_.push_back(item->content()->listen(platform::MouseEvent::CLICK, *this,
                                                          [this](platform::Event& e) { onClickItem(e); }));
    // Emptied before the layout at the end, so the slots start blank. Objects added before this
    // point are lost.
    inventoryHOItems.clear();
    inventoryHOItemsData.clear();
    makeButtons(*inventory);
    updateButtonsAvailability();
    updateItemsList();
}

void InventoryForReverseHO::onDeactivate() {
    // The tick's listener is dropped along with the timer, so a pending tick cannot start
    // listening for the right button after the inventory has closed.
    for (auto* handle : {&forcedDropTick_, &rightDown_}) handle->reset();
    if (forcedDropTimeoutID) forcedDropTimeoutID->stop();
    forcedDropTimeoutID.reset();
    slotClicks_.clear();
    inventoryHOItems.clear();
    inventoryHOItemsData.clear();
}

// --- the list ---

void InventoryForReverseHO::addItem(const std::string& id, const std::string& displayName,
                                    const std::vector<std::string>& removeAfter) {
    if (inventoryHOItems.size() >= MAX_ITEMS) {
        LogError("The hidden-object inventory holds " + std::to_string(MAX_ITEMS) + " objects; \"" + id +
                 "\" is left out.");
        return;
    }
    auto record = std::make_shared<data::InventoryItemData>();
    record->setName(id);
    record->setDisplayName(displayName);
    record->setRemoveAfter(removeAfter);
    // The id and its record are pushed as a pair, because the layout reads both at one index.
    // Repeated ids are not checked for, so adding "cup" twice gives two entries.
    inventoryHOItems.push_back(id);
    inventoryHOItemsData.push_back(std::move(record));
    updateItemsList();
}

int InventoryForReverseHO::removeItem(const std::string& id) {
    auto at = std::find(inventoryHOItems.begin(), inventoryHOItems.end(), id);
    if (at != inventoryHOItems.end()) {
        // The record goes first because its position is worked out from the iterator, which the
        // erase on the next line invalidates. Only the first match leaves: removing "cup" from
        // cup, key, cup gives key, cup. An unknown id changes neither vector.
        inventoryHOItemsData.erase(inventoryHOItemsData.begin() + (at - inventoryHOItems.begin()));
        inventoryHOItems.erase(at);
    }
    updateItemsList();
    return count();
}

// --- layout and paging ---

void InventoryForReverseHO::enableScroll(bool flag) {
    // Switching on does not enable both buttons outright but leaves each to
    // updateButtonsAvailability(); switching off disables both.
    if (flag) {
        updateButtonsAvailability();
        return;
    }
    if (btnPrev) btnPrev->setEnabled(false);
    if (btnNext) btnNext->setEnabled(false);
}

void InventoryForReverseHO::updateItemsList(std::optional<bool>) {
    if (!activated_) return;
    // Removals can leave the current page with nothing to show. With firstItemIndex at 8 and 8
    // objects left, the last index is 7, so the list goes back a page instead of laying out blank
    // slots.
    if (firstItemIndex != 0 && count() <= firstItemIndex) {
        scrollList(-ITEMS_COUNT);
        return;
    }
    updateButtonsAvailability();
    items::ItemBase* carried = items::ItemBase::getMouseItem();
    // The name is copied before the loop, because the carried item can be one of these slots and
    // the loop is about to rename it. Afterwards the object is looked for by this name and the
    // drag stops if it is not found.
    const std::string carriedId = carried ? carried->getName() : std::string();
    for (int i = 0; i < static_cast<int>(inventoryItems.size()); ++i) {
        const int index = firstItemIndex + i;
        auto& item = inventoryItems[i];
        // With firstItemIndex at 6 and 8 objects, the first two slots show indexes 6 and 7. Later
        // slots get an empty name and no record, which clears what they showed before.
        const bool shown = index < count();
        item->setName(shown ? inventoryHOItems[index] : "");
        item->setOriginalItem(shown ? inventoryHOItemsData[index] : nullptr);
        item->update(false);
    }
    // Every layout during a carry puts the carried object back.
    if (!carriedId.empty() && !pickUpByName(carriedId)) ItemDrag::getInstance().stop();
}

void InventoryForReverseHO::onPrevClicked() {
    scrollList(-ITEMS_COUNT);
    sound::PlayersMgr::instance().playSound(kSoundPrev);
}

void InventoryForReverseHO::onNextClicked() {
    // While a tutorial message is shown the next button does nothing, not even its sound. The
    // previous button has no such check.
    if (auto* guide = tutorial(); guide && guide->messageShown()) return;
    scrollList(ITEMS_COUNT);
    sound::PlayersMgr::instance().playSound(kSoundNext);
}

// --- presses, releases and clicks ---

void InventoryForReverseHO::onPressMissed() {
    rightDown_.reset();
    ItemDrag::getInstance().stop();
}

void InventoryForReverseHO::onClickItem(platform::Event& event) {
    // The press that began this click has put the slot on the cursor already.
    if (isDraggingItem) return;
    // A click counts only on a slot that has a record; one on a blank slot falls through to the
    // stop below. When the tutorial refuses the object, the method returns without touching the
    // drag.
    for (auto& item : inventoryItems)
        if (item->content() && event.currentTarget() == item->content().get() && item->getOriginalItem()) {
            if (tutorialLetsThrough(item->getName())) pickUpItem(*item);
            return;
        }
    ItemDrag::getInstance().stop();
}

void InventoryForReverseHO::pickUpItem(ItemFromInventory& slot) {
    auto& drag = ItemDrag::getInstance();
    // Picking up during a carry works as a drop: the drag stops and no new one begins.
    if (isDraggingItem) {
        drag.stop();
        return;
    }
    drag.stop();
    // The drag is given the shared pointer held in the list, so the slot is found again by its
    // address.
    for (auto& item : inventoryItems)
        if (item.get() == &slot) {
            drag.start(item);
            break;
        }
    // The right button drops the object, heard from just after this press.
    forcedDropTick_.reset();
    // A timer left from an earlier pick-up is stopped before a new one is made, so at most one is
    // waiting to arm the right button.
    if (forcedDropTimeoutID) forcedDropTimeoutID->stop();
    forcedDropTimeoutID = std::make_shared<platform::Timer>(1, 1);
    forcedDropTick_ = forcedDropTimeoutID->listen(platform::TimerEvent::TIMER, *this, [this](platform::Event&) {
        // The tick has done its work once it fires, so its handle is let go before the right
        // button's listener takes over.
        forcedDropTick_.reset();
        rightDown_ = sdk::managers::GlobalEventMgr::GetInstance().listen(
            sdk::events::RightMouseButtonEvent::RIGHT_MOUSE_DOWN, *this, [this](platform::Event&) { dropCarried(); });
    });
    forcedDropTimeoutID->start();
}

void InventoryForReverseHO::dropCarried() {
    // The listener serves one carry only; the next pick-up arms a new one. It goes before the
    // stop, so the right button is no longer heard while the drag ends.
    rightDown_.reset();
    ItemDrag::getInstance().stop();
}

// --- the hint highlight ---

void InventoryForReverseHO::showHint(const std::string& id, bool firstPass) { showHintOf({id}, firstPass); }

}  // namespace puzzleAdventure::gamePanel::hiddenObject
