/*
 * Runs the shared mechanics of a paged item bar and leaves the list's contents and the pick-up
 * itself to virtual methods. Drag events flip isDraggingItem and, while the bar is active, swap
 * the content's listener between mouse down and mouse up; a slot that is hit goes through the
 * tutorial check to pickUpItem(). scrollList() settles firstItemIndex before the layout and the
 * button states are refreshed, and the hint search relies on those states to know which way it can
 * still page. The setup helpers fill the slots, buttons and hint clip, and deactivate() takes them
 * down.
 */
#include "puzzleAdventure/gamePanel/PagedInventory.h"

#include <algorithm>

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/ItemFromInventory.h"
#include "puzzleAdventure/gamePanel/PanelHintLogic.h"
#include "puzzleAdventure/gamePanel/PanelLocation.h"
#include "puzzleAdventure/gamePanel/PanelRooms.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/items/ItemDrag.h"
#include "puzzleAdventure/tools/LabeledMovieLogic.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/managers/AnimationMgr.h"
#include "sdk/ui/controls/ButtonBase.h"
#include "sdk/ui/controls/ButtonEvent.h"

namespace puzzleAdventure::gamePanel {

using items::ItemDrag;
using platform::DisplayObjectContainer;
using platform::MovieClip;
using sdk::ui::controls::ButtonBase;

PagedInventory::PagedInventory(Content content, const platform::Value& params)
    : IGamePanelLogic(std::move(content), params) {
    labeledLogic = std::make_shared<tools::LabeledMovieLogic>();
    labeledLogic->setContent(std::dynamic_pointer_cast<MovieClip>(this->content()));
    auto& drag = ItemDrag::getInstance();
    // The flag follows drags even while the bar is inactive, but listeners are swapped only when
    // it is active. A repeated drag event changes nothing, as the flag is already set.
    drag_ = drag.listen(ItemDrag::ITEM_DRAG, *this, [this](platform::Event&) {
        if (isDraggingItem) return;
        isDraggingItem = true;
        if (activated_) listenForPresses(false);
    });
    drop_ = drag.listen(ItemDrag::ITEM_DROP, *this, [this](platform::Event&) {
        if (!isDraggingItem) return;
        isDraggingItem = false;
        if (activated_) listenForPresses(true);
    });
}

PagedInventory::~PagedInventory() = default;

// Gives null for an index out of range, which includes any index before buildSlots() has run. The
// pointer is not owning, and deactivate() empties the list behind it.
ItemFromInventory* PagedInventory::slot(int i) const {
    return i >= 0 && i < static_cast<int>(inventoryItems.size()) ? inventoryItems[i].get() : nullptr;
}

std::shared_ptr<DisplayObjectContainer> PagedInventory::inventoryClip() const {
    auto clip = std::dynamic_pointer_cast<DisplayObjectContainer>(content());
    return clip ? std::dynamic_pointer_cast<DisplayObjectContainer>(clip->getChildByName(INVENTORY_MOV_NAME)) : nullptr;
}

// --- activation's parts ---

void PagedInventory::setUpCaption(DisplayObjectContainer& inventory, const char* captionKey) {
    inventory.setMouseEnabled(false);
    if (auto caption = std::dynamic_pointer_cast<platform::TextField>(inventory.getChildByName("text"))) {
        caption->setMouseEnabled(false);
        if (auto* panel = this->panel()) caption->setText(panel->getString("GamePanel", captionKey));
    }
}

void PagedInventory::takeHintClip(DisplayObjectContainer& inventory) {
    hint = std::dynamic_pointer_cast<MovieClip>(inventory.getChildByName("hint"));
    if (!hint) return;
    hint->setMouseEnabled(false);
    hint->setMouseChildren(false);
    // Zero alpha is also what hideHint() takes as "already hidden", so hiding does nothing until a
    // fade-in has begun.
    hint->setAlpha(0);
    hint->stop();
}

// Appends to inventoryItems, so the list should be empty beforehand. A slot is added even when its
// placeholder is not found, which keeps index i matching the placeholder "item_" + i.
void PagedInventory::buildSlots(DisplayObjectContainer& inventory,
                                const std::function<void(ItemFromInventory&)>& prepare) {
    for (int i = 0; i < ITEMS_COUNT; ++i) {
        auto placeholder = std::dynamic_pointer_cast<DisplayObjectContainer>(
            inventory.getChildByName(ITEM_PREFIX + std::to_string(i)));
        auto item = std::make_shared<ItemFromInventory>();
        item->setRooms(sharedRooms());
        if (prepare) prepare(*item);
        item->setContent(placeholder);
        item->setName("");
        item->update(false);
        inventoryItems.push_back(item);
    }
}

void PagedInventory::makeButtons(DisplayObjectContainer& inventory) {
    auto makeButton = [&](const char* name) -> std::shared_ptr<ButtonBase> {
        auto art = inventory.getChildByName(name);
        // Art without this button leaves the pointer null, and the paging code tests for that
        // before each use.
        if (!art) return nullptr;
        return sdk::ui::WindowBase::CreateWindow<ButtonBase>(platform::Value(art),
                                                             platform::record({{"createdImmediately", true}}));
    };
    btnPrev = makeButton(BTN_PREV_NAME);
    btnNext = makeButton(BTN_NEXT_NAME);
    if (btnPrev)
        prev_ = btnPrev->listen(sdk::ui::controls::ButtonEvent::CLICK, *this,
                                [this](platform::Event&) { onPrevClicked(); });
    if (btnNext)
        next_ = btnNext->listen(sdk::ui::controls::ButtonEvent::CLICK, *this,
                                [this](platform::Event&) { onNextClicked(); });
}

std::string PagedInventory::deactivate() {
    if (labeledLogic) labeledLogic->deleteLogic();
    // A bar that was not activated has only its clip's animation to stop. A second call after a
    // full shutdown also ends here, because activated_ is cleared below.
    if (!activated_) {
        if (auto clip = std::dynamic_pointer_cast<MovieClip>(content());
            clip && sdk::managers::AnimationMgr::IsAnimation(*clip))
            sdk::managers::AnimationMgr::GetInstance().Stop(clip);
        return "";
    }
    activated_ = false;
    // Listeners go first, so no press, page click or drag event can arrive while the parts are
    // being taken down. onDeactivate() then still finds the slots, buttons and hint clip in place.
    for (auto* handle : {&press_, &release_, &prev_, &next_, &drag_, &drop_}) handle->reset();
    onDeactivate();
    for (auto* button : {&btnPrev, &btnNext}) {
        if (*button && !(*button)->destroyed()) (*button)->Destroy(false);
        button->reset();
    }
    for (auto& item : inventoryItems) item->destroy();
    inventoryItems.clear();
    // The fade is stopped before the clip is let go, since the pointer is needed to name the
    // animation.
    if (hint) tools::PropertyChanger::getInstance().stopAnimation(hint);
    hint.reset();
    return "";
}

void PagedInventory::checkInventory() {
    auto* guide = tutorial();
    if (!guide) return;
    for (auto& item : inventoryItems)
        if (!item->getName().empty() && guide->showMessage(TutorialMgr::EVENT_INVENTORY_CHECK, item->getName())) return;
}

// --- paging ---

void PagedInventory::enableScroll(bool enable) {
    if (enable) updateButtonsAvailability();
}

void PagedInventory::updateButtonsAvailability() {
    // With 23 entries and the page starting at 10, both buttons are on (10 > 0, 23 > 20). Starting
    // at 20, next is off because 23 is not above 30.
    if (btnPrev) btnPrev->setEnabled(firstItemIndex > 0);
    if (btnNext) btnNext->setEnabled(count() > firstItemIndex + ITEMS_COUNT);
}

void PagedInventory::scrollList(int step, std::optional<bool> animate) {
    const int n = count();
    firstItemIndex += step;
    if (firstItemIndex < 0) firstItemIndex = 0;
    // The start stays on an existing entry: 10 entries with a start of 10 and a step of 0 give 9.
    // An empty list gives max(0, -1) = 0.
    if (firstItemIndex >= n) firstItemIndex = std::max(0, n - 1);
    updateItemsList(animate);
    updateButtonsAvailability();
    // Paging ends the top location's hint, the highlight with it.
    auto top = rooms() ? rooms()->activeLocation() : nullptr;
    if (auto* logic = top ? top->panelHints() : nullptr) logic->hideHint();
    else hideHint();
}

// --- presses ---

void PagedInventory::listenForPresses(bool presses) {
    // Both handles are dropped before one is set, so the content is heard for presses or for
    // releases but not both. Without content, neither is set.
    press_.reset();
    release_.reset();
    if (!content()) return;
    auto handler = [this](platform::Event& e) {
        if (auto* mouse = e.as<platform::MouseEvent>()) onMouseClick(*mouse);
    };
    if (presses) press_ = content()->listen(platform::MouseEvent::MOUSE_DOWN, *this, handler);
    else release_ = content()->listen(platform::MouseEvent::MOUSE_UP, *this, handler);
}

void PagedInventory::onMouseClick(const platform::MouseEvent& event) {
    if (!enabled()) return;
    for (auto& item : inventoryItems)
        if (item->onClick(event)) {
            if (tutorialLetsThrough(item->getName())) pickUpItem(*item);
            // A slot that was hit ends the search even if the tutorial refused it, so
            // onPressMissed() is not called. Returning at once also avoids walking on through
            // slots that the pick-up could have changed.
            return;
        }
    onPressMissed();
}

// More than a question: it can close the bubble, so call it once per press. A press on something
// other than the bubble's target leaves the bubble open.
bool PagedInventory::tutorialLetsThrough(const std::string& name) {
    auto* guide = tutorial();
    if (!guide || !guide->messageShown()) return true;
    if (guide->isNotNecessaryItem()) {
        guide->hideMessage();
        return false;
    }
    if (!guide->isMessageItem(name)) return false;
    guide->hideMessage();
    return true;
}

// Goes straight to pickUpItem(); neither enabled() nor the tutorial is asked here. An empty name
// matches nothing, so unfilled slots cannot be picked.
bool PagedInventory::pickUpByName(const std::string& name) {
    for (auto& item : inventoryItems)
        if (!name.empty() && item->getName() == name) {
            pickUpItem(*item);
            return true;
        }
    return false;
}

// --- the hint highlight ---

void PagedInventory::showHintOf(const std::vector<std::string>& wanted, bool firstPass) {
    // The current page is searched before any page is turned. With 30 entries, a start of 20 and
    // buttons that move by ten, the pages looked at start at 20, 10, 0, 10 and 20. Passing false
    // for firstPass on the way forward keeps the search from turning back again.
    for (auto& item : inventoryItems) {
        if (item->getName().empty() || std::find(wanted.begin(), wanted.end(), item->getName()) == wanted.end())
            continue;
        if (!hint) return;
        if (item->content()) hint->setPosition(item->content()->x(), item->content()->y());
        hint->play();
        onHintShown();
        tools::PropertyChanger::getInstance().startAnimation(hint, {"alpha"}, {1}, HINT_FADE_TIME);
        return;
    }
    const bool hasPrev = btnPrev && btnPrev->enabled();
    const bool hasNext = btnNext && btnNext->enabled();
    if (firstPass && hasPrev) {
        onPrevClicked();
        showHintOf(wanted, true);
        return;
    }
    if (!hasNext) return;
    const int before = firstItemIndex;
    onNextClicked();
    // A next button that refuses (under a tutorial bubble) ends the search.
    if (firstItemIndex != before) showHintOf(wanted, false);
}

void PagedInventory::hideHint() {
    if (!hint || hint->alpha() == 0) return;
    onHintHiding();
    // The callback holds neither this object nor a share of the clip, so a fade that finishes late
    // does not keep the clip alive. The clip plays on until it is fully transparent.
    std::weak_ptr<MovieClip> weak = hint;
    tools::PropertyChanger::getInstance().startAnimation(hint, {"alpha"}, {0}, HINT_FADE_TIME, 0, [weak] {
        if (auto h = weak.lock()) h->stop();
    });
}

}  // namespace puzzleAdventure::gamePanel
