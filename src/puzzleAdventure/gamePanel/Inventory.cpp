#include "puzzleAdventure/gamePanel/Inventory.h"

#include <algorithm>

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/ItemFromInventory.h"
#include "puzzleAdventure/gamePanel/LabeledMovieLogic.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/items/FindableItem.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/hint/HintLogic.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/GameFlowMgr.h"
#include "puzzleAdventure/tools/ItemDrag.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/AnimationMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/ui/controls/ButtonBase.h"
#include "sdk/ui/controls/ButtonEvent.h"
#include "sdk/utils/NameList.h"

namespace puzzleAdventure::gamePanel {

using platform::DisplayObject;
using platform::DisplayObjectContainer;
using platform::MovieClip;
using sdk::ui::controls::ButtonBase;
using tools::ItemDrag;

namespace {
constexpr const char* kInventoryClip = "inventory";
constexpr const char* kSoundPicked = "item_picked_inventory";
constexpr const char* kSoundPrev = "prevClick";
constexpr const char* kSoundNext = "nextClick";

std::vector<platform::Point>& positions() {
    static std::vector<platform::Point> read;
    return read;
}

void playSound(const char* name) { sound::PlayersMgr::instance().playSound(name); }

}  // namespace

Inventory::Inventory(Content content, const platform::Value& params) : IGamePanelLogic(std::move(content), params) {
    if (positions().empty())
        if (auto inventory = inventoryClip())
            for (int i = 0; i < ITEMS_COUNT; ++i) {
                auto placeholder = inventory->getChildByName("item_" + std::to_string(i));
                positions().push_back(placeholder ? platform::Point{placeholder->x(), placeholder->y()}
                                                  : platform::Point{});
            }
    labeledLogic = std::make_shared<LabeledMovieLogic>();
    labeledLogic->setContent(std::dynamic_pointer_cast<MovieClip>(this->content()));
    auto& drag = ItemDrag::getInstance();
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

Inventory::~Inventory() = default;

const std::vector<platform::Point>& Inventory::slotPositions() { return positions(); }

std::shared_ptr<DisplayObjectContainer> Inventory::inventoryClip() const {
    auto clip = std::dynamic_pointer_cast<DisplayObjectContainer>(content());
    return clip ? std::dynamic_pointer_cast<DisplayObjectContainer>(clip->getChildByName(kInventoryClip)) : nullptr;
}

ItemFromInventory* Inventory::slot(int i) const {
    return i >= 0 && i < static_cast<int>(inventoryItems.size()) ? inventoryItems[i].get() : nullptr;
}

int Inventory::count() const { return inventoryData ? static_cast<int>(inventoryData->getItems().size()) : 0; }

// --- activation ---

void Inventory::activate(const std::string&) {
    firstItemIndex = 0;
    auto clip = std::dynamic_pointer_cast<MovieClip>(content());
    if (!clip) return;
    activated_ = true;
    if (clip->timeline().frameOfLabel(SHOW_LABEL) > 0) clip->gotoAndStop(SHOW_LABEL);
    listenForPresses(!isDraggingItem);
    toolbarCount_ = sdk::managers::GlobalEventMgr::GetInstance().listen(
        items::FindableItem::TOOLBAR_ANIM_COUNT_CHANGE, *this, [this](platform::Event&) { updateOpenState(); });
    if (tools::GameFlowMgr::exists())
        if (const auto& record = tools::GameFlowMgr::getInstance().profileRecord())
            inventoryData = record->getInventoryData();
    if (inventoryData)
        itemsChanged_ = inventoryData->listen(data::InventoryData::ITEMS_CHANGED, *this, [this](platform::Event& e) {
            auto* trans = e.as<sdk::events::EventTrans>();
            updateItemsList(trans ? trans->data().truthy() : false);
        });
    clip->setMouseEnabled(false);
    auto inventory = inventoryClip();
    if (!inventory) {
        LogError("The inventory bar's art has no \"inventory\" clip; the bar shows nothing.");
        return;
    }
    inventory->setMouseEnabled(false);
    if (auto caption = std::dynamic_pointer_cast<platform::TextField>(inventory->getChildByName("text"))) {
        if (auto* panel = GamePanelLogic::current()) caption->setText(panel->getString("GamePanel", "inventory"));
        caption->setMouseEnabled(false);
    }
    for (int i = 0; i < ITEMS_COUNT; ++i) {
        auto placeholder =
            std::dynamic_pointer_cast<DisplayObjectContainer>(inventory->getChildByName("item_" + std::to_string(i)));
        auto item = std::make_shared<ItemFromInventory>();
        item->setContent(placeholder);
        item->setName("");
        item->update(false);
        inventoryItems.push_back(item);
    }
    auto makeButton = [&](const char* name) -> std::shared_ptr<ButtonBase> {
        auto art = inventory->getChildByName(name);
        if (!art) return nullptr;
        return sdk::ui::WindowBase::CreateWindow<ButtonBase>(platform::Value(art),
                                                             platform::record({{"createdImmediately", true}}));
    };
    btnPrev = makeButton("btnPrev");
    btnNext = makeButton("btnNext");
    if (btnPrev)
        prev_ = btnPrev->listen(sdk::ui::controls::ButtonEvent::CLICK, *this,
                                [this](platform::Event&) { scrollList(-ITEMS_COUNT, std::nullopt, true); });
    if (btnNext)
        next_ = btnNext->listen(sdk::ui::controls::ButtonEvent::CLICK, *this,
                                [this](platform::Event&) { scrollList(ITEMS_COUNT, std::nullopt, true); });
    updateButtonsAvailability();
    updateItemsList();
    updateOpenState();
    hint = std::dynamic_pointer_cast<MovieClip>(inventory->getChildByName("hint"));
    if (hint) {
        hint->setMouseEnabled(false);
        hint->setMouseChildren(false);
        hint->setAlpha(0);
        hint->stop();
    }
}

std::string Inventory::deactivate() {
    if (!activated_) {
        if (auto clip = std::dynamic_pointer_cast<MovieClip>(content());
            clip && sdk::managers::AnimationMgr::IsAnimation(*clip))
            sdk::managers::AnimationMgr::GetInstance().Stop(clip);
        return "";
    }
    activated_ = false;
    press_.reset();
    release_.reset();
    prev_.reset();
    next_.reset();
    drag_.reset();
    drop_.reset();
    toolbarCount_.reset();
    itemsChanged_.reset();
    for (auto* button : {&btnPrev, &btnNext}) {
        if (*button && !(*button)->destroyed()) (*button)->Destroy(false);
        button->reset();
    }
    for (auto& item : inventoryItems) item->destroy();
    inventoryItems.clear();
    if (hint) tools::PropertyChanger::getInstance().stopAnimation(hint);
    hint.reset();
    if (labeledLogic) labeledLogic->deleteLogic();
    inventoryData = nullptr;
    return "";
}

// --- layout and paging ---

void Inventory::enableScroll(bool enable) {
    if (enable) updateButtonsAvailability();
}

void Inventory::updateButtonsAvailability() {
    if (btnPrev) btnPrev->setEnabled(firstItemIndex > 0);
    if (btnNext) btnNext->setEnabled(count() > firstItemIndex + ITEMS_COUNT);
}

void Inventory::updateItemsList(std::optional<bool> animate) {
    if (!activated_) return;
    const int n = count();
    if (firstItemIndex != 0 && n <= firstItemIndex) {
        scrollList(-ITEMS_COUNT, animate);
        return;
    }
    if (animate.value_or(false)) {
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
    const auto& held = inventoryData ? inventoryData->getItems() : std::vector<std::string>{};
    for (int i = 0; i < static_cast<int>(inventoryItems.size()); ++i) {
        const int index = firstItemIndex + i;
        auto& item = inventoryItems[i];
        if (item.get() == carriedSlot) continue;  // a carried slot keeps its item until it is re-bound below
        item->setName(index < n ? held[index] : "");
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
    if (shownThere == carriedName) return;
    ItemDrag::getInstance().stop();
    carriedSlot->setName(shownThere);
    carriedSlot->update(false);
    for (auto& item : inventoryItems)
        if (item->getName() == carriedName) {
            ItemDrag::getInstance().start(item);
            return;
        }
}

void Inventory::scrollList(int step, std::optional<bool> animate, bool sound) {
    if (sound) playSound(step < 0 ? kSoundPrev : kSoundNext);
    const int n = count();
    firstItemIndex += step;
    if (firstItemIndex < 0) firstItemIndex = 0;
    if (firstItemIndex >= n) firstItemIndex = std::max(0, n - 1);
    updateItemsList(animate);
    updateButtonsAvailability();
    // Paging ends the top location's hint, the bar's highlight with it.
    auto top = tools::GameFlowMgr::exists() ? tools::GameFlowMgr::getInstance().getActiveRoom() : nullptr;
    if (auto* logic = top ? top->getHintLogic() : nullptr) logic->hideHint();
    else hideHint();
}

void Inventory::show() {
    if (labeledLogic) labeledLogic->activateLabel(SHOW_LABEL);
}

void Inventory::updateOpenState() {
    auto clip = std::dynamic_pointer_cast<MovieClip>(content());
    if (clip && clip->currentFrame() == 1) show();
}

platform::Point Inventory::getItemPositionInToolbar() const {
    const auto& places = positions();
    if (places.empty()) return {};
    const int n = count();
    const int index = n < ITEMS_COUNT ? n : n % ITEMS_COUNT;
    return places[static_cast<std::size_t>(index)];
}

// --- presses ---

void Inventory::listenForPresses(bool presses) {
    press_.reset();
    release_.reset();
    if (!content()) return;
    auto handler = [this](platform::Event& e) {
        if (auto* mouse = dynamic_cast<platform::MouseEvent*>(&e)) onMouseClick(*mouse);
    };
    if (presses) press_ = content()->listen(platform::MouseEvent::MOUSE_DOWN, *this, handler);
    else release_ = content()->listen(platform::MouseEvent::MOUSE_UP, *this, handler);
}

void Inventory::onMouseClick(platform::MouseEvent& event) {
    if (!enabled()) return;
    for (auto& item : inventoryItems)
        if (item->onClick(event)) {
            // A bubble lets only its targets through; one that any click ends takes this press.
            if (TutorialMgr::exists() && TutorialMgr::getInstance().messageShown()) {
                auto& tutorial = TutorialMgr::getInstance();
                if (tutorial.isNotNecessaryItem()) {
                    tutorial.hideMessage();
                    return;
                }
                if (!tutorial.isMessageItem(item->getName())) return;
                tutorial.hideMessage();
            }
            pickUpItem(*item);
            return;
        }
    if (items::ItemBase::getMouseItem()) playSound(kSoundPicked);
    ItemDrag::getInstance().stop();
}

void Inventory::checkInventory() {
    if (!TutorialMgr::exists()) return;
    for (auto& item : inventoryItems)
        if (!item->getName().empty() &&
            TutorialMgr::getInstance().showMessage(TutorialMgr::EVENT_INVENTORY_CHECK, item->getName()))
            return;
}

bool Inventory::pickUpByName(const std::string& name) {
    for (auto& item : inventoryItems)
        if (!name.empty() && item->getName() == name) {
            pickUpItem(*item);
            return true;
        }
    return false;
}

void Inventory::pickUpItem(ItemFromInventory& slot) {
    std::vector<std::string> pair;
    if (items::ItemBase* carried = items::ItemBase::getMouseItem()) pair = {carried->getName(), slot.getName()};
    const bool wasDragging = isDraggingItem;
    auto& drag = ItemDrag::getInstance();
    drag.stop();
    if (!pair.empty() && inventoryData && inventoryData->tryCombine(pair)) return;
    if (wasDragging) return;
    playSound(kSoundPicked);
    for (auto& item : inventoryItems)
        if (item.get() == &slot) {
            drag.start(item);
            break;
        }
    if (TutorialMgr::exists()) TutorialMgr::getInstance().hideMessage(slot.getName());
}

// --- the hint highlight ---

void Inventory::showHint(const std::string& names, bool firstPass) {
    const std::vector<std::string> wanted = sdk::utils::NameList::split(names, {.keepEmpty = false});
    for (auto& item : inventoryItems) {
        if (std::find(wanted.begin(), wanted.end(), item->getName()) == wanted.end() || item->getName().empty())
            continue;
        if (!hint) return;
        if (item->content()) hint->setPosition(item->content()->x(), item->content()->y());
        hint->play();
        if (auto* panel = GamePanelLogic::current()) panel->showTemporary();
        tools::PropertyChanger::getInstance().startAnimation(hint, {"alpha"}, {1}, HINT_FADE_TIME);
        return;
    }
    const bool hasPrev = btnPrev && btnPrev->enabled();
    const bool hasNext = btnNext && btnNext->enabled();
    if (firstPass && hasPrev) {
        scrollList(-ITEMS_COUNT, std::nullopt, true);
        showHint(names, true);
    } else if (hasNext) {
        scrollList(ITEMS_COUNT, std::nullopt, true);
        showHint(names, false);
    }
}

void Inventory::hideHint() {
    if (!hint || hint->alpha() == 0) return;
    if (auto* panel = GamePanelLogic::current()) panel->hideIfShownTemporary();
    std::weak_ptr<MovieClip> weak = hint;
    tools::PropertyChanger::getInstance().startAnimation(hint, {"alpha"}, {0}, HINT_FADE_TIME, 0, [weak] {
        if (auto h = weak.lock()) h->stop();
    });
}

}  // namespace puzzleAdventure::gamePanel
