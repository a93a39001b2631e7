#include "puzzleAdventure/gamePanel/hiddenObject/InventoryForReverseHO.h"

#include <algorithm>

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/time/Timer.h"
#include "puzzleAdventure/data/InventoryItemData.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/ItemFromInventory.h"
#include "puzzleAdventure/gamePanel/LabeledMovieLogic.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/hint/HintLogic.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/GameFlowMgr.h"
#include "puzzleAdventure/tools/ItemDrag.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/events/RightMouseButtonEvent.h"
#include "sdk/managers/AnimationMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/ui/controls/ButtonBase.h"
#include "sdk/ui/controls/ButtonEvent.h"

namespace puzzleAdventure::gamePanel::hiddenObject {

using platform::DisplayObjectContainer;
using platform::MovieClip;
using sdk::ui::controls::ButtonBase;
using tools::ItemDrag;

namespace {
constexpr const char* kSoundPrev = "prevClick";
constexpr const char* kSoundNext = "nextClick";

TutorialMgr* tutorial() { return TutorialMgr::exists() ? &TutorialMgr::getInstance() : nullptr; }
}  // namespace

InventoryForReverseHO::InventoryForReverseHO(Content content, const platform::Value& params)
    : IGamePanelLogic(std::move(content), params) {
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

InventoryForReverseHO::~InventoryForReverseHO() = default;

ItemFromInventory* InventoryForReverseHO::slot(int i) const {
    return i >= 0 && i < static_cast<int>(inventoryItems.size()) ? inventoryItems[i].get() : nullptr;
}

// --- activation ---

void InventoryForReverseHO::activate(const std::string& label) {
    firstItemIndex = 0;
    auto clip = std::dynamic_pointer_cast<MovieClip>(content());
    if (!clip) return;
    if (!label.empty() && clip->timeline().frameOfLabel(label) > 0) {
        // The previous content's hide segment plays out first.
        auto alive = lifetime().watch();
        clip->gotoAndStop(label);
        const std::string frames = std::to_string(clip->currentFrame()) + ".." + std::to_string(clip->totalFrames());
        sdk::managers::AnimationMgr::GetInstance().Play(clip, platform::record({{"frames", frames}, {"loops", 1}}),
                                                        [this, alive](const std::shared_ptr<MovieClip>&) {
                                                            if (!alive.expired() && !destroyed()) activate("");
                                                        });
        return;
    }
    activated_ = true;
    if (clip->timeline().frameOfLabel(LABEL_SHOW) > 0) labeledLogic->activateLabel(LABEL_SHOW);
    listenForPresses(!isDraggingItem);
    clip->setMouseEnabled(false);
    auto inventory = std::dynamic_pointer_cast<DisplayObjectContainer>(clip->getChildByName(INVENTORY_MOV_NAME));
    if (!inventory) {
        LogError("The panel's art has no \"inventory\" clip at \"hiddenObjSecond_show\"; the objects are not shown.");
        return;
    }
    inventory->setMouseEnabled(false);
    if (auto caption = std::dynamic_pointer_cast<platform::TextField>(inventory->getChildByName("text"))) {
        caption->setMouseEnabled(false);
        if (auto* panel = GamePanelLogic::current()) caption->setText(panel->getString("GamePanel", "inventoryHO"));
    }
    if (auto bkg = std::dynamic_pointer_cast<platform::InteractiveObject>(inventory->getChildByName("bkg")))
        bkg->setMouseEnabled(false);
    hint = std::dynamic_pointer_cast<MovieClip>(inventory->getChildByName("hint"));
    if (hint) {
        hint->setMouseEnabled(false);
        hint->setMouseChildren(false);
        hint->setAlpha(0);
        hint->stop();
    }
    for (int i = 0; i < ITEMS_COUNT; ++i) {
        auto placeholder = std::dynamic_pointer_cast<DisplayObjectContainer>(
            inventory->getChildByName(ITEM_PREFIX + std::to_string(i)));
        auto item = std::make_shared<ItemFromInventory>();
        item->setPictureSymbol(SLOT_SYMBOL);
        item->setContent(placeholder);
        item->setName("");
        item->setUseHandCursor(true);
        if (item->content())
            slotClicks_.push_back(item->content()->listen(platform::MouseEvent::CLICK, *this,
                                                          [this](platform::Event& e) { onClickItem(e); }));
        item->update(false);
        inventoryItems.push_back(item);
    }
    inventoryHOItems.clear();
    inventoryHOItemsData.clear();
    auto makeButton = [&](const char* name) -> std::shared_ptr<ButtonBase> {
        auto art = inventory->getChildByName(name);
        if (!art) return nullptr;
        return sdk::ui::WindowBase::CreateWindow<ButtonBase>(platform::Value(art),
                                                             platform::record({{"createdImmediately", true}}));
    };
    btnPrev = makeButton(BTN_PREV_NAME);
    btnNext = makeButton(BTN_NEXT_NAME);
    if (btnPrev)
        prev_ = btnPrev->listen(sdk::ui::controls::ButtonEvent::CLICK, *this, [this](platform::Event&) { onPrev(); });
    if (btnNext)
        next_ = btnNext->listen(sdk::ui::controls::ButtonEvent::CLICK, *this, [this](platform::Event&) { onNext(); });
    updateButtonsAvailability();
    updateItemsList();
}

std::string InventoryForReverseHO::deactivate() {
    if (labeledLogic) labeledLogic->deleteLogic();
    if (!activated_) {
        if (auto clip = std::dynamic_pointer_cast<MovieClip>(content());
            clip && sdk::managers::AnimationMgr::IsAnimation(*clip))
            sdk::managers::AnimationMgr::GetInstance().Stop(clip);
        return "";
    }
    activated_ = false;
    for (auto* handle : {&press_, &release_, &prev_, &next_, &drag_, &drop_, &forcedDropTick_, &rightDown_})
        handle->reset();
    if (forcedDropTimeoutID) forcedDropTimeoutID->stop();
    forcedDropTimeoutID.reset();
    for (auto* button : {&btnPrev, &btnNext}) {
        if (*button && !(*button)->destroyed()) (*button)->Destroy(false);
        button->reset();
    }
    slotClicks_.clear();
    for (auto& item : inventoryItems) item->destroy();
    inventoryItems.clear();
    inventoryHOItems.clear();
    inventoryHOItemsData.clear();
    if (hint) tools::PropertyChanger::getInstance().stopAnimation(hint);
    hint.reset();
    return "";
}

void InventoryForReverseHO::checkInventory() {
    auto* guide = tutorial();
    if (!guide) return;
    for (auto& item : inventoryItems)
        if (!item->getName().empty() && guide->showMessage(TutorialMgr::EVENT_INVENTORY_CHECK, item->getName())) return;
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
    inventoryHOItems.push_back(id);
    inventoryHOItemsData.push_back(std::move(record));
    updateItemsList();
}

int InventoryForReverseHO::removeItem(const std::string& id) {
    auto at = std::find(inventoryHOItems.begin(), inventoryHOItems.end(), id);
    if (at != inventoryHOItems.end()) {
        inventoryHOItemsData.erase(inventoryHOItemsData.begin() + (at - inventoryHOItems.begin()));
        inventoryHOItems.erase(at);
    }
    updateItemsList();
    return count();
}

// --- layout and paging ---

void InventoryForReverseHO::enableScroll(bool flag) {
    if (flag) {
        updateButtonsAvailability();
        return;
    }
    if (btnPrev) btnPrev->setEnabled(false);
    if (btnNext) btnNext->setEnabled(false);
}

void InventoryForReverseHO::updateButtonsAvailability() {
    if (btnPrev) btnPrev->setEnabled(firstItemIndex > 0);
    if (btnNext) btnNext->setEnabled(count() > firstItemIndex + ITEMS_COUNT);
}

void InventoryForReverseHO::updateItemsList() {
    if (!activated_) return;
    if (firstItemIndex != 0 && count() <= firstItemIndex) {
        scrollList(-ITEMS_COUNT);
        return;
    }
    updateButtonsAvailability();
    items::ItemBase* carried = items::ItemBase::getMouseItem();
    const std::string carriedId = carried ? carried->getName() : std::string();
    for (int i = 0; i < static_cast<int>(inventoryItems.size()); ++i) {
        const int index = firstItemIndex + i;
        auto& item = inventoryItems[i];
        const bool shown = index < count();
        item->setName(shown ? inventoryHOItems[index] : "");
        item->setOriginalItem(shown ? inventoryHOItemsData[index] : nullptr);
        item->update(false);
    }
    // Every layout during a carry puts the carried object back.
    if (!carriedId.empty() && !pickUpByName(carriedId)) ItemDrag::getInstance().stop();
}

void InventoryForReverseHO::scrollList(int delta) {
    firstItemIndex += delta;
    if (firstItemIndex < 0) firstItemIndex = 0;
    if (firstItemIndex >= count()) firstItemIndex = std::max(0, count() - 1);
    updateItemsList();
    updateButtonsAvailability();
    auto top = tools::GameFlowMgr::exists() ? tools::GameFlowMgr::getInstance().getActiveRoom() : nullptr;
    if (auto* logic = top ? top->getHintLogic() : nullptr) logic->hideHint();
    else hideHint();
}

void InventoryForReverseHO::onPrev() {
    scrollList(-ITEMS_COUNT);
    sound::PlayersMgr::instance().playSound(kSoundPrev);
}

void InventoryForReverseHO::onNext() {
    if (auto* guide = tutorial(); guide && guide->messageShown()) return;
    scrollList(ITEMS_COUNT);
    sound::PlayersMgr::instance().playSound(kSoundNext);
}

// --- presses, releases and clicks ---

void InventoryForReverseHO::listenForPresses(bool presses) {
    press_.reset();
    release_.reset();
    if (!content()) return;
    auto handler = [this](platform::Event& e) {
        if (auto* mouse = dynamic_cast<platform::MouseEvent*>(&e)) onMouseClick(*mouse);
    };
    if (presses) press_ = content()->listen(platform::MouseEvent::MOUSE_DOWN, *this, handler);
    else release_ = content()->listen(platform::MouseEvent::MOUSE_UP, *this, handler);
}

bool InventoryForReverseHO::tutorialLetsThrough(const std::string& id) {
    auto* guide = tutorial();
    if (!guide || !guide->messageShown()) return true;
    if (guide->isNotNecessaryItem()) {
        guide->hideMessage();
        return false;
    }
    if (!guide->isMessageItem(id)) return false;
    guide->hideMessage();
    return true;
}

void InventoryForReverseHO::onMouseClick(const platform::MouseEvent& event) {
    if (!enabled()) return;
    for (auto& item : inventoryItems)
        if (item->onClick(event)) {
            if (tutorialLetsThrough(item->getName())) pickUpItem(*item);
            return;
        }
    rightDown_.reset();
    ItemDrag::getInstance().stop();
}

void InventoryForReverseHO::onClickItem(platform::Event& event) {
    // The press that began this click has put the slot on the cursor already.
    if (isDraggingItem) return;
    for (auto& item : inventoryItems)
        if (item->content() && event.currentTarget() == item->content().get() && item->getOriginalItem()) {
            if (tutorialLetsThrough(item->getName())) pickUpItem(*item);
            return;
        }
    ItemDrag::getInstance().stop();
}

bool InventoryForReverseHO::pickUpByName(const std::string& id) {
    for (auto& item : inventoryItems)
        if (!id.empty() && item->getName() == id) {
            pickUpItem(*item);
            return true;
        }
    return false;
}

void InventoryForReverseHO::pickUpItem(ItemFromInventory& slot) {
    auto& drag = ItemDrag::getInstance();
    if (isDraggingItem) {
        drag.stop();
        return;
    }
    drag.stop();
    for (auto& item : inventoryItems)
        if (item.get() == &slot) {
            drag.start(item);
            break;
        }
    // The right button drops the object, heard from just after this press.
    forcedDropTick_.reset();
    if (forcedDropTimeoutID) forcedDropTimeoutID->stop();
    forcedDropTimeoutID = std::make_shared<platform::Timer>(1, 1);
    forcedDropTick_ = forcedDropTimeoutID->listen(platform::TimerEvent::TIMER, *this, [this](platform::Event&) {
        forcedDropTick_.reset();
        rightDown_ = sdk::managers::GlobalEventMgr::GetInstance().listen(
            sdk::events::RightMouseButtonEvent::RIGHT_MOUSE_DOWN, *this, [this](platform::Event&) { dropCarried(); });
    });
    forcedDropTimeoutID->start();
}

void InventoryForReverseHO::dropCarried() {
    rightDown_.reset();
    ItemDrag::getInstance().stop();
}

// --- the hint highlight ---

void InventoryForReverseHO::showHint(const std::string& id, bool firstPass) {
    for (auto& item : inventoryItems) {
        if (id.empty() || item->getName() != id) continue;
        if (!hint) return;
        if (item->content()) hint->setPosition(item->content()->x(), item->content()->y());
        hint->play();
        tools::PropertyChanger::getInstance().startAnimation(hint, {"alpha"}, {1}, HINT_FADE_TIME);
        return;
    }
    const bool hasPrev = btnPrev && btnPrev->enabled();
    const bool hasNext = btnNext && btnNext->enabled();
    if (firstPass && hasPrev) {
        onPrev();
        showHint(id, true);
        return;
    }
    if (!hasNext) return;
    const int before = firstItemIndex;
    onNext();
    // The next button refuses while a tutorial bubble is up.
    if (firstItemIndex != before) showHint(id, false);
}

void InventoryForReverseHO::hideHint() {
    if (!hint || hint->alpha() == 0) return;
    std::weak_ptr<MovieClip> weak = hint;
    tools::PropertyChanger::getInstance().startAnimation(hint, {"alpha"}, {0}, HINT_FADE_TIME, 0, [weak] {
        if (auto h = weak.lock()) h->stop();
    });
}

}  // namespace puzzleAdventure::gamePanel::hiddenObject
