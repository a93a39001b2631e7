/*
 * Keeps ten slot pictures in step with the profile's item list and turns presses on them into
 * carries and combinations. Activation takes the model from the current profile record, subscribes
 * to its changes and lays out the first page; each later change comes back through
 * updateItemsList, which either scrolls to another page or rewrites the visible slots. What is
 * being carried lives outside the bar, in ItemBase::getMouseItem and the shared ItemDrag, so
 * layout and pick-up both read it before they stop the drag. Deactivation drops the subscriptions
 * and the borrowed model pointer.
 */
#include "puzzleAdventure/gamePanel/Inventory.h"

#include <algorithm>

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/ItemFromInventory.h"
#include "puzzleAdventure/gamePanel/PanelRooms.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/items/FindableItem.h"
#include "puzzleAdventure/items/ItemDrag.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/LabeledMovieLogic.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/AnimationMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/ui/controls/ButtonBase.h"
#include "sdk/ui/controls/ButtonEvent.h"
#include "sdk/utils/NameList.h"

namespace puzzleAdventure::gamePanel {

using items::ItemDrag;
using platform::DisplayObjectContainer;
using platform::MovieClip;

namespace {
constexpr const char* kSoundPicked = "item_picked_inventory";
constexpr const char* kSoundPrev = "prevClick";
constexpr const char* kSoundNext = "nextClick";

// One list for the whole run, shared by every bar. It stays empty until a bar with an "inventory"
// clip has been built, so readers must allow for that.
std::vector<platform::Point>& positions() {
    static std::vector<platform::Point> read;
    return read;
}

void playSound(const char* name) { sound::PlayersMgr::instance().playSound(name); }

}  // namespace

Inventory::Inventory(Content content, const platform::Value& params) : PagedInventory(std::move(content), params) {
    if (positions().empty())
        if (auto inventory = inventoryClip())
            for (int i = 0; i < ITEMS_COUNT; ++i) {
                // A missing placeholder is stored as a default point rather than skipped, so that
                // entry i still belongs to slot i.
                auto placeholder = inventory->getChildByName(ITEM_PREFIX + std::to_string(i));
                positions().push_back(placeholder ? platform::Point{placeholder->x(), placeholder->y()}
                                                  : platform::Point{});
            }
}
Inventory::~Inventory() = default;

const std::vector<platform::Point>& Inventory::slotPositions() { return positions(); }

// Without a model the count is 0, and the layout then treats every slot as empty.
int Inventory::count() const { return inventoryData ? static_cast<int>(inventoryData->getItems().size()) : 0; }

// --- activation ---

void Inventory::activate(const std::string&) {
    firstItemIndex = 0;
    auto clip = std::dynamic_pointer_cast<MovieClip>(content());
    if (!clip) return;
    // Set only once a clip is known: updateItemsList does nothing before this, so an early call
    // cannot touch a bar that has no art.
    activated_ = true;
    if (clip->timeline().frameOfLabel(SHOW_LABEL) > 0) clip->gotoAndStop(SHOW_LABEL);
    listenForPresses(!isDraggingItem);
    toolbarCount_ = sdk::managers::GlobalEventMgr::GetInstance().listen(
        items::FindableItem::TOOLBAR_ANIM_COUNT_CHANGE, *this, [this](platform::Event&) { updateOpenState(); });
    // With no rooms or no profile record the model stays null; the bar is still built, but holds
    // no items.
    if (rooms())
        if (const auto& record = rooms()->profileRecord()) inventoryData = record->getInventoryData();
    if (inventoryData)
        itemsChanged_ = inventoryData->listen(data::InventoryData::ITEMS_CHANGED, *this, [this](platform::Event& e) {
            // The event's payload decides whether the change is animated; an event of another type
            // counts as a plain refresh.
            auto* trans = e.as<sdk::events::EventTrans>();
            updateItemsList(trans ? trans->data().truthy() : false);
        });
    clip->setMouseEnabled(false);
    auto inventory = inventoryClip();
    if (!inventory) {
        LogError("The inventory bar's art has no \"inventory\" clip; the bar shows nothing.");
        return;
    }
    setUpCaption(*inventory, "inventory");
    buildSlots(*inventory);
    makeButtons(*inventory);
    updateButtonsAvailability();
    updateItemsList();
    updateOpenState();
    takeHintClip(*inventory);
}

void Inventory::onDeactivate() {
    // The listeners go before the model pointer is cleared, so no change event reaches a bar that
    // is letting go of its model.
    toolbarCount_.reset();
    itemsChanged_.reset();
    inventoryData = nullptr;
}

// --- layout and paging ---

void Inventory::updateItemsList(std::optional<bool> animate) {
    if (!activated_) return;
    const int n = count();
    // The page in view has run empty, as when the list shrinks to 10 while the page starts at 10.
    // The bar steps back one page instead of drawing blank slots.
    if (firstItemIndex != 0 && n <= firstItemIndex) {
        scrollList(-ITEMS_COUNT, animate);
        return;
    }
    if (animate.value_or(false)) {
        // Finds how many pages ahead the newest item lies. With 23 items and the page starting at
        // 0, k stops at 3 because 23 is not above 30, and the bar scrolls by 20. If k stays 1, the
        // newest item is already on this page.
        int k = 1;
        while (n > firstItemIndex + ITEMS_COUNT * k) ++k;
        if (k > 1) {
            scrollList(ITEMS_COUNT * (k - 1), animate);
            return;
        }
    } else {
        updateButtonsAvailability();
    }
    items::ItemBase* carried = items::ItemBase::getMouseItem();
    auto* carriedSlot = dynamic_cast<ItemFromInventory*>(carried);
    const std::string carriedName = carried ? carried->getName() : std::string();
    // The conditional mixes the model's list with a temporary, so its result is a temporary too;
    // the reference keeps that alive to the end of the method.
    const auto& held = inventoryData ? inventoryData->getItems() : std::vector<std::string>{};
    for (int i = 0; i < static_cast<int>(inventoryItems.size()); ++i) {
        const int index = firstItemIndex + i;
        auto& item = inventoryItems[i];
        if (item.get() == carriedSlot) continue;  // a carried slot keeps its item until it is re-bound below
        item->setName(index < n ? held[index] : "");
        // Only the last item of the list can play the arrival animation. The slots past the end
        // get an empty name and clear themselves.
        item->update(animate.value_or(false) && index == n - 1);
    }
    if (!carriedSlot) return;
    // The carried slot now stands for another place of the list: the carry moves to the slot
    // that shows the carried item, or ends when the page no longer shows it. Never a combination.
    const int carriedIndex = static_cast<int>(std::find_if(inventoryItems.begin(), inventoryItems.end(),
                                                           [&](const auto& s) { return s.get() == carriedSlot; }) -
                                              inventoryItems.begin());
    const int index = firstItemIndex + carriedIndex;
    const std::string shownThere = index < n ? held[index] : "";
    // The same item still sits under the carried slot, so the carry goes on untouched.
    if (shownThere == carriedName) return;
    // The drag must end before the slot is renamed and updated: a named slot in mouse mode returns
    // early from update and would keep its carried picture.
    ItemDrag::getInstance().stop();
    carriedSlot->setName(shownThere);
    carriedSlot->update(false);
    for (auto& item : inventoryItems)
        if (item->getName() == carriedName) {
            // The first slot showing the name takes over the carry. If none does, the drag simply
            // stays stopped.
            ItemDrag::getInstance().start(item);
            return;
        }
}

void Inventory::onPrevClicked() {
    playSound(kSoundPrev);
    scrollList(-ITEMS_COUNT);
}

void Inventory::onNextClicked() {
    playSound(kSoundNext);
    scrollList(ITEMS_COUNT);
}

void Inventory::show() {
    if (labeledLogic) labeledLogic->activateLabel(SHOW_LABEL);
}

void Inventory::updateOpenState() {
    auto clip = std::dynamic_pointer_cast<MovieClip>(content());
    // Only a clip standing on its first frame starts the show segment, so further count events do
    // not restart one that has moved on.
    if (clip && clip->currentFrame() == 1) show();
}

platform::Point Inventory::getItemPositionInToolbar() const {
    const auto& places = positions();
    if (places.empty()) return {};
    // The next item goes after the last one on its page: with 13 items held it lands in place 3,
    // and with exactly 10 it opens a new page at place 0.
    const int n = count();
    const int index = n < ITEMS_COUNT ? n : n % ITEMS_COUNT;
    return places[static_cast<std::size_t>(index)];
}

// --- presses ---

void Inventory::onPressMissed() {
    // Asked before the stop, which ends the carry; a miss with nothing carried makes no sound.
    if (items::ItemBase::getMouseItem()) playSound(kSoundPicked);
    ItemDrag::getInstance().stop();
}

void Inventory::pickUpItem(ItemFromInventory& slot) {
    std::vector<std::string> pair;
    // The carried name comes first and the pressed slot's second. Both are read here because
    // stopping the drag below loses the carried item.
    if (items::ItemBase* carried = items::ItemBase::getMouseItem()) pair = {carried->getName(), slot.getName()};
    const bool wasDragging = isDraggingItem;
    auto& drag = ItemDrag::getInstance();
    drag.stop();
    if (!pair.empty() && inventoryData && inventoryData->tryCombine(pair)) return;
    // A press made while dragging ends the carry even when the two items do not combine; it never
    // picks up the pressed item in the same step.
    if (wasDragging) return;
    playSound(kSoundPicked);
    // The drag takes the shared pointer, so the slot reference is matched back to its entry in the
    // bar's list.
    for (auto& item : inventoryItems)
        if (item.get() == &slot) {
            drag.start(item);
            break;
        }
    if (auto* guide = tutorial()) guide->hideMessage(slot.getName());
}

// --- the hint highlight ---

void Inventory::showHint(const std::string& names, bool firstPass) {
    // Empty parts are dropped, so a stray comma does not become a search for an item without a
    // name.
    showHintOf(sdk::utils::NameList::split(names, {.keepEmpty = false}), firstPass);
}

void Inventory::onHintShown() {
    // The panel is absent for a bar made on its own; the highlight then runs without moving any
    // panel.
    if (auto* panel = this->panel()) panel->showTemporary();
}

void Inventory::onHintHiding() {
    if (auto* panel = this->panel()) panel->hideIfShownTemporary();
}

}  // namespace puzzleAdventure::gamePanel
