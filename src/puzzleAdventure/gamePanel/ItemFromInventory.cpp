/*
 * Draws one inventory slot from a named item and handles its hover, press and carry states.
 * setContent swaps the placeholder for a library picture and sets up the tooltip and roll
 * listeners; after that, setName followed by update selects the frame labelled with the item's
 * name, or falls back to a text caption. The mode field ties carrying to drawing: while the slot
 * is in mouse mode, update leaves a named item's picture alone, so setMouseMode resets the mode
 * before it redraws. A single delay timer serves both the hover tooltip on desktop and the timed
 * tooltip on touch devices. Item facts come from a record tied to the slot or, failing that, from
 * the current profile by name.
 */
#include "puzzleAdventure/gamePanel/ItemFromInventory.h"

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/time/Timer.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/data/InventoryItemData.h"
#include "puzzleAdventure/gamePanel/PanelRooms.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/GameTimer.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/utils/timers/TimerPauseable.h"

namespace puzzleAdventure::gamePanel {

using platform::DisplayObject;
using platform::DisplayObjectContainer;
using platform::MovieClip;
using tools::CursorController;

namespace {
std::shared_ptr<MovieClip> asClip(const std::shared_ptr<DisplayObjectContainer>& c) {
    return std::dynamic_pointer_cast<MovieClip>(c);
}
}  // namespace

// --- the tooltip ---

ItemDescription::ItemDescription(Content content, const platform::Value& params) : WindowBase(content, params) {
    if (auto clip = std::dynamic_pointer_cast<DisplayObjectContainer>(this->content())) {
        // setContent can lift the tooltip above the neighbouring slots, so it must not take the
        // mouse; otherwise it would cover them for presses and roll events.
        clip->setMouseEnabled(false);
        clip->setMouseChildren(false);
        txtName = std::dynamic_pointer_cast<platform::TextField>(clip->getChildByName("txtName"));
    }
    if (txtName) {
        txtName->setAutoSize(platform::TextFieldAutoSize::Center);
        txtName->setMouseEnabled(false);
    }
}

void ItemDescription::setName(const std::string& text) {
    // Kept even when the art has no text field, so name() still answers.
    sName = text;
    if (!txtName) return;
    txtName->setText(text);
    platform::TextFormat format;
    format.size = 20;
    format.bold = true;
    format.color = 0x77FFEE;
    txtName->setTextFormat(format);
}

void ItemDescription::setShow(bool show) {
    if (content()) content()->setVisible(show);
}

// --- the slot ---

ItemFromInventory::ItemFromInventory() = default;
// The timer's handler holds a bare pointer to this slot, so it must not outlive it.
ItemFromInventory::~ItemFromInventory() { removeDescriptionTimer(); }

std::shared_ptr<DisplayObjectContainer> ItemFromInventory::newPicture(const std::string& base) {
    // While a chapter is played the default "items" becomes "bw_items". A symbol that is missing,
    // or is not a container, gives null.
    const std::string symbol = std::string(tools::GameProbe::get().playingChapter() ? CHAPTER_PREFIX : "") + base;
    auto definition = sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary(symbol, LIBRARY);
    return definition ? std::dynamic_pointer_cast<DisplayObjectContainer>(definition.create()) : nullptr;
}

void ItemFromInventory::setContent(std::shared_ptr<DisplayObjectContainer> placeholder) {
    std::shared_ptr<DisplayObjectContainer> slot;
    if (placeholder) {
        slot = newPicture(pictureSymbol_);
        if (!slot) {
            LogError("No slot picture \"" + pictureSymbol_ + "\" in the package \"" + LIBRARY +
                     "\"; the slot shows nothing.");
            // An empty clip stands in for the missing picture, so the placing, naming and
            // listening below run as usual.
            slot = std::make_shared<MovieClip>(std::make_shared<platform::TimelineData>());
        }
        slot->setPosition(placeholder->x(), placeholder->y());
        slot->setName(placeholder->name());
        if (auto* parent = placeholder->parent()) {
            // Inserting at the placeholder's index and then removing it keeps the depth: a
            // placeholder at 4 is pushed to 5 by the new slot, and once it is gone the slot
            // remains at 4.
            parent->addChildAt(slot, parent->getChildIndex(placeholder.get()));
            parent->removeChild(placeholder.get());
        }
        // The frames stand for different items, so the picture must not play through them by
        // itself.
        if (auto clip = asClip(slot)) clip->stop();
    }
    ItemBase::setContent(slot);
    // A null placeholder clears the content through the base class and sets up nothing else.
    if (!slot) return;
    if (auto tip = std::dynamic_pointer_cast<DisplayObjectContainer>(slot->getChildByName(DESCRIPTION))) {
        oItemDescription = sdk::ui::WindowBase::CreateWindow<ItemDescription>(
            platform::Value(std::static_pointer_cast<DisplayObject>(tip)),
            platform::record({{"createdImmediately", true}}));
        if (CursorController::isTouchDevice()) {
            // On touch the tooltip remains the slot's child and is only moved up by 50, for
            // example from y 30 to -20.
            tip->setY(tip->y() - TOUCH_DESCRIPTION_RAISE);
        } else if (auto* holder = slot->parent()) {
            // Above the other slots: out of the slot, at the same place on screen.
            const platform::Point at = holder->globalToLocal(slot->localToGlobal({tip->x(), tip->y()}));
            // The position is converted while the tooltip is still inside the slot. In an unscaled
            // bar, a slot at (100, 20) with its tooltip at (5, -10) gives (105, 10) in the parent.
            holder->addChild(tip);
            tip->setPosition(at.x, at.y);
        }
        oItemDescription->setShow(false);
    }
    // Each new content turns the hand cursor off again, so setUseHandCursor has to be called after
    // setContent to have an effect.
    _useHandCursor = false;
    if (!CursorController::isTouchDevice()) {
        rollOver_ = slot->listen(platform::MouseEvent::ROLL_OVER, *this, [this](platform::Event&) { onRollOver(); });
        rollOut_ = slot->listen(platform::MouseEvent::ROLL_OUT, *this, [this](platform::Event&) { onRollOut(); });
    }
}

bool ItemFromInventory::hasLabel(const std::string& label) const {
    auto clip = asClip(content_);
    return clip && !label.empty() && clip->timeline().frameOfLabel(label) > 0;
}

data::InventoryItemData* ItemFromInventory::getOriginalItem() const {
    // A tied record wins. Otherwise the profile is asked afresh on each call, so the answer
    // follows both a rename of the slot and a change of profile record.
    if (originalItem) return originalItem.get();
    if (!rooms_) return nullptr;
    const auto record = rooms_->profileRecord();
    auto* inventory = record ? record->getInventoryData() : nullptr;
    return inventory ? inventory->getItemData(name) : nullptr;
}

std::string ItemFromInventory::displayName() const {
    auto* record = getOriginalItem();
    return record ? record->getDisplayName() : std::string();
}

void ItemFromInventory::update(bool isNew) {
    auto clip = asClip(content_);
    if (!clip) return;
    // Both lookups run when called, not here, because the children found depend on the frame the
    // clip has been moved to.
    auto caption = [&] { return std::dynamic_pointer_cast<platform::TextField>(clip->getChildByName("caption")); };
    auto anim = [&] { return std::dynamic_pointer_cast<MovieClip>(clip->getChildByName("anim")); };
    // Handled before the mode check, so a slot whose item is gone is cleared even in mouse mode.
    if (name.empty()) {
        if (hasLabel(LABEL_EMPTY)) clip->gotoAndStop(LABEL_EMPTY);
        if (auto field = caption()) {
            field->setText("");
            field->setBackground(false);
        }
        if (oItemDescription) oItemDescription->setShow(false);
        return;
    }
    // The carried picture set by setMouseMode or changeContent must survive a list refresh.
    if (modeType == MODE_MOUSE) return;
    data::InventoryItemData* record = getOriginalItem();
    if (hasPicture()) {
        clip->gotoAndStop(name);
        if (auto a = anim()) {
            // A special item rests on the frame its record names, even when it is new. Other items
            // play from frame 1 on arrival and otherwise rest on the last frame, which is where
            // that animation ends.
            if (record && record->isSpecialItem()) {
                const std::string frame = record->getCurrentFrameName();
                if (!frame.empty() && a->timeline().frameOfLabel(frame) > 0) a->gotoAndStop(frame);
            } else if (isNew) {
                a->gotoAndPlay(1);
            } else {
                a->gotoAndStop(a->totalFrames());
            }
        }
        if (oItemDescription) oItemDescription->setName(displayName());
        return;
    }
    // No picture: the name as text.
    if (oItemDescription) oItemDescription->setShow(false);
    // Any picture left from the previous item is cleared first; the caption is then looked up on
    // the empty frame.
    if (hasLabel(LABEL_EMPTY)) clip->gotoAndStop(LABEL_EMPTY);
    if (auto field = caption()) {
        field->setText(name);
        field->setBackground(true);
        field->setBackgroundColor(0xFFFFFF);
    }
}

bool ItemFromInventory::onClick(const platform::MouseEvent& event) {
    if (name.empty() || !content_ || !content_->mouseEnabled()) return false;
    // The shape, then an opaque pixel.
    const bool hit = content_->hitTestPoint(event.stageX, event.stageY, true) &&
                     ItemBase::bitmapHitTest(*content_, {event.stageX, event.stageY});
    if (!hit) return false;
    data::InventoryItemData* record = getOriginalItem();
    // A special item with no simple item is announced to global listeners instead of being picked
    // up. The false answer tells the caller that the slot does not take the press.
    if (record && record->isSpecialItem() && !record->getSimpleItem()) {
        sdk::events::EventTrans special(ON_SPECIAL_ITEMS_CLICK, platform::Value(name));
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(special);
        return false;
    }
    return true;
}

bool ItemFromInventory::mustBeDroppedAfterInteract(const items::ItemBase& other) const {
    data::InventoryItemData* record = getOriginalItem();
    // An item unknown to the profile is kept after use.
    if (!record) return false;
    data::InventoryItemData::Target target;
    target.name = other.getName();
    // Minigame buttons and stated targets add what they know with their own kinds.
    return record->mustBeDropped(target) == data::InventoryItemData::DROP_ON_INTERACTION;
}

void ItemFromInventory::setMouseMode(bool on) {
    const bool touch = CursorController::isTouchDevice();
    if (on) {
        modeType = MODE_MOUSE;
        // An item "key" needs a frame labelled "mouse_key"; without it the slot keeps the picture
        // it had.
        if (auto clip = asClip(content_); clip && hasLabel(DRAG_PREFIX + name)) clip->gotoAndStop(DRAG_PREFIX + name);
        // Cancels a hover tooltip still waiting for its delay, which would otherwise pop up during
        // the carry.
        removeDescriptionTimer();
        if (touch) {
            onShowItemDescription();
            // There is no hover on touch, so picking the item up shows its name for 2000 ms and
            // the timer then hides it.
            startDescriptionTimer(TOUCH_DESCRIPTION_TIME, false);
        } else {
            onHideItemDescription();
        }
        return;
    }
    // Must come before update, which returns early for a named item in mouse mode and would leave
    // the carried picture in the slot.
    modeType = MODE_NORMAL;
    update(false);
    if (touch) {
        removeDescriptionTimer();
        onHideItemDescription();
    }
}

void ItemFromInventory::changeContent() {
    // For "key" the label is "mouse2_key". This leaves the mode as it is, and the next update in
    // normal mode replaces the picture.
    if (auto clip = asClip(content_); clip && hasLabel(DRAG2_PREFIX + name)) clip->gotoAndStop(DRAG2_PREFIX + name);
}

void ItemFromInventory::setDescriptionMode(bool show) {
    if (oItemDescription) oItemDescription->setShow(show);
}

void ItemFromInventory::onShowItemDescription() { setDescriptionMode(true); }
void ItemFromInventory::onHideItemDescription() { setDescriptionMode(false); }

void ItemFromInventory::startDescriptionTimer(double delay, bool show) {
    // At most one timer is pending: a new request, to show or to hide, replaces the earlier one.
    removeDescriptionTimer();
    oDelayItemShowTimer = std::make_shared<sdk::utils::timers::TimerPauseable>(delay, tools::GameTimer::PAUSE_EVENT, 1);
    delayTimer_ = oDelayItemShowTimer->listen(platform::TimerEvent::TIMER, *this, [this, show](platform::Event&) {
        removeDescriptionTimer();
        if (show) onShowItemDescription();
        else onHideItemDescription();
    });
    oDelayItemShowTimer->start();
}

void ItemFromInventory::removeDescriptionTimer() {
    // The listener is dropped before the timer is destroyed. With no timer pending the whole call
    // does nothing, so callers need not check first.
    delayTimer_.reset();
    if (oDelayItemShowTimer) oDelayItemShowTimer->Destroy();
    oDelayItemShowTimer.reset();
}

void ItemFromInventory::onRollOver() {
    // A slot that is empty or shows only text offers neither cursor nor tooltip.
    if (!hasPicture()) return;
    const bool resting = modeType == MODE_UNSET || modeType == MODE_NORMAL;
    if (_useHandCursor && !CursorController::isItemCarried() && enabled && resting)
        CursorController::setCursorByType(tools::CursorType::FOUND_ITEM);
    // An item without a display name gets no tooltip. For the others the pointer must stay 500 ms;
    // leaving after 300 ms cancels the timer in onRollOut and nothing appears.
    if (!displayName().empty()) startDescriptionTimer(DELAY_ITEM_SHOW, true);
}

void ItemFromInventory::onRollOut() {
    const bool resting = modeType == MODE_UNSET || modeType == MODE_NORMAL;
    if (_useHandCursor && !CursorController::isItemCarried() && resting) CursorController::setGameDefaultCursor();
    // Cancelled without checking for a picture, since the item may have left the slot while the
    // timer was waiting. The tooltip itself needs no hiding then, as update hides it for an empty
    // or text-only slot.
    removeDescriptionTimer();
    if (hasPicture()) onHideItemDescription();
}

void ItemFromInventory::destroy() {
    // Listeners and timer go first, so none of them can call into a slot whose tooltip and content
    // are being taken apart.
    rollOver_.reset();
    rollOut_.reset();
    removeDescriptionTimer();
    // The tooltip window may already have been destroyed elsewhere, so it is asked before it is
    // destroyed here.
    if (oItemDescription && !oItemDescription->destroyed()) oItemDescription->Destroy(false);
    oItemDescription.reset();
    originalItem.reset();
    ItemBase::destroy();
}

}  // namespace puzzleAdventure::gamePanel
