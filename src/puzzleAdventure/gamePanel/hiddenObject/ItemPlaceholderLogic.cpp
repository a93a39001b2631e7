/*
 * Keeps one caption in step with the scene items behind it. Items enter through setItem, which
 * hooks their events; a starting find animation raises animsCount and plays the highlight, and the
 * end of that label decides between showing the caption again and hiding it. animsCount covers
 * held items that are flying but not yet reported found, so the number shown is items.size() minus
 * animsCount. Once the hide has ended with no item left, the rewrite of the empty caption sends
 * PLACEHOLDER_EMPTY. The final-item variant fills its text from templates and sends neither that
 * event nor START_ITEM_FLYING.
 */
#include "puzzleAdventure/gamePanel/hiddenObject/ItemPlaceholderLogic.h"

#include <algorithm>
#include <cstdio>

#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/PanelLocation.h"
#include "puzzleAdventure/gamePanel/PanelRooms.h"
#include "puzzleAdventure/items/ComplexItem.h"
#include "puzzleAdventure/items/FindableItem.h"
#include "puzzleAdventure/items/MovedToInventoryItem.h"
#include "puzzleAdventure/tools/AnimationLabel.h"
#include "puzzleAdventure/tools/HiddenObjDisplayNamesMgr.h"
#include "puzzleAdventure/tools/LabeledMovieLogic.h"
#include "sdk/utils/CommonUtils.h"
#include "sdk/utils/RecordText.h"

namespace puzzleAdventure::gamePanel::hiddenObject {

using items::ItemBase;

namespace {
// Lower-case digits with no prefix and no padding: 0x67FFB4 gives "67ffb4", while 0x00FF00 would
// give just "ff00".
std::string hex(std::uint32_t colour) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%x", colour);
    return buffer;
}

// True only for a puzzle item that has not opted for the default colour; a ComplexItem also loses
// it once its puzzle is solved.
bool whiteCaption(const ItemBase& item) {
    auto* interactive = dynamic_cast<const items::InteractiveItem*>(&item);
    if (!interactive || !interactive->isPuzzle() || interactive->shouldUseDefaultTextColor()) return false;
    auto* complex = dynamic_cast<const items::ComplexItem*>(&item);
    return !(complex && complex->isPuzzleSolved());
}
}  // namespace

ItemPlaceholderLogic::ItemPlaceholderLogic() = default;

ItemPlaceholderLogic::~ItemPlaceholderLogic() = default;

void ItemPlaceholderLogic::setMovie(std::shared_ptr<platform::MovieClip> clip) {
    clip_ = std::move(clip);
    labels_ = std::make_shared<tools::LabeledMovieLogic>();
    labels_->setContent(clip_);
    labels_->activateLabel(LABEL_SHOW, tools::AnimationLabel::LABEL_END);
    labelEnd_ =
        labels_->listen(tools::LabeledMovieLogic::LABEL_CHANGED, *this, [this](platform::Event&) { onLabelChanged(); });
    auto container =
        clip_ ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(clip_->getChildByName(CAPTION_CONTAINER))
              : nullptr;
    caption_ =
        container ? std::dynamic_pointer_cast<platform::TextField>(container->getChildByName(CAPTION_NAME)) : nullptr;
    if (clip_ && !caption_) LogError("A list caption has no \"captionContainer.caption\" text; it shows nothing.");
    // Silent, because binding a clip with no items yet must not ask for a refill.
    updateCaption(true);
    animsCount = 0;
}

bool ItemPlaceholderLogic::setItemsArr(const std::vector<Item>& list) {
    // The listeners go before the items, since their callbacks hold raw pointers that only the
    // shared pointers in `items` keep valid.
    listeners_.clear();
    items.clear();
    animsCount = 0;
    for (const auto& item : list) setItem(item);
    return !items.empty();
}

// The item is stored before the caption is rewritten, so the rewrite sees a non-empty list and
// cannot send PLACEHOLDER_EMPTY.
void ItemPlaceholderLogic::setItem(const Item& item) {
    if (!item || item->isFound()) return;
    item->setEnabled(true);
    items.push_back(item);
    listenTo(item);
    updateCaption();
}

void ItemPlaceholderLogic::listenTo(const Item& item) {
    ItemBase* raw = item.get();
    Listeners& held = listeners_[raw];
    held.found =
        item->listen(items::FindableItem::ITEM_FOUND, *this, [this, raw](platform::Event&) { onItemFound(raw); });
    held.animStart = item->listen(items::FindableItem::ITEM_FOUND_ANIM_START, *this,
                                  [this, raw](platform::Event&) { onItemAnimStart(raw); });
    if (dynamic_cast<items::ComplexItem*>(raw))
        held.solved = item->listen(items::ComplexItem::PUZZLE_SOLVED, *this, [this](platform::Event&) {
            // Recolours at once, without waiting for the next updateCaption to ask whiteCaption
            // again.
            if (caption_) caption_->setTextColor(COLOR_ITEM);
        });
}

// With `rewrite` true the emptied caption also sends PLACEHOLDER_EMPTY if free events are allowed,
// so a listener may hand over new items during this call. Pass false to clear quietly; the old
// text then stays on the clip.
void ItemPlaceholderLogic::reset(bool rewrite) {
    listeners_.clear();
    items.clear();
    animsCount = 0;
    if (rewrite) updateCaption();
}

void ItemPlaceholderLogic::deactivate() {
    listeners_.clear();
    // Let go before the label logic is deleted, so that nothing it reports on the way out reaches
    // onLabelChanged. The items themselves stay held.
    labelEnd_.reset();
    if (labels_) labels_->deleteLogic();
}

bool ItemPlaceholderLogic::isName(const std::string& itemName) const {
    return std::any_of(items.begin(), items.end(), [&](const Item& i) { return i->getName() == itemName; });
}

// Needs at least one item; updateCaption checks this before calling.
std::string ItemPlaceholderLogic::captionText() const {
    const Item& first = items.front();
    std::string text;
    if (hItemNames) {
        auto found = hItemNames->find(first->getName());
        if (found == hItemNames->end()) {
            // With no entry under the item's name, the last part of its clip name is tried:
            // "scene.items.cup" is looked up as "cup", and a name without a dot as it is. If that
            // fails too, the text stays empty; the item's own display name serves only when no
            // table was set.
            std::string clipName = first->getClipName();
            const size_t dot = clipName.rfind('.');
            found = hItemNames->find(dot == std::string::npos ? clipName : clipName.substr(dot + 1));
        }
        if (found != hItemNames->end()) text = found->second;
    } else if (auto* hidden = dynamic_cast<const items::HiddenObjItem*>(first.get())) {
        text = hidden->getDisplayName();
    }
    // Without a delimiter find() gives npos and the whole text is kept; "Cup#2" becomes "Cup".
    return text.substr(0, text.find(NAME_DELIMITER));
}

void ItemPlaceholderLogic::updateCaption(bool silent) {
    if (!caption_) return;
    if (items.empty()) {
        caption_->setText("");
        // This is the only place that asks for a refill. Listeners run inside dispatchEvent and
        // may already have put new items in, so nothing is touched after it.
        if (bFreeEventAllowed && !silent) {
            platform::Event empty(PLACEHOLDER_EMPTY);
            dispatchEvent(empty);
        }
        return;
    }
    // The tutorial's "addedToList" joins here with the tutorial.
    std::string text = captionText();
    // Flying items no longer count: three cups with one in flight show "Cup(2)", and with two in
    // flight plain "Cup". The number appears only when a name table is set.
    const int left = static_cast<int>(items.size()) - animsCount;
    if (hItemNames && left != 1) text += "(" + std::to_string(left) + ")";
    caption_->setText(text);
    caption_->setTextColor(whiteCaption(*items.front()) ? COLOR_PUZZLE : COLOR_ITEM);
    // Centres the text on the 12-unit line, so it must follow setText: a text 8 high lands at y 2,
    // one 16 high at -2.
    caption_->setY(CAPTION_HEIGHT / 2 - caption_->textHeight() / 2);
}

void ItemPlaceholderLogic::onItemAnimStart(ItemBase* item) {
    // Stored before the event goes out, so that a listener of START_ITEM_FLYING can already read
    // getItemFoundCoords().
    itemFoundCoords = item->getChildCenterCoords(ItemBase::HIGHLIGHT_MARKER);
    platform::Event flying(START_ITEM_FLYING);
    dispatchEvent(flying);
    // Each item counts once: a second animation start from it would otherwise raise animsCount
    // again and hide the caption too early.
    stopAnimListener(item);
    animsCount = std::min<int>(animsCount + 1, static_cast<int>(items.size()));
    if (labels_) labels_->activateLabel(LABEL_HIGHLIGHT);
}

void ItemPlaceholderLogic::stopAnimListener(ItemBase* item) {
    if (auto it = listeners_.find(item); it != listeners_.end()) it->second.animStart.reset();
}

// Matches by pointer, not by name, because the items of one group may share a name.
void ItemPlaceholderLogic::removeItem(ItemBase* item) {
    listeners_.erase(item);
    auto it = std::find_if(items.begin(), items.end(), [item](const Item& i) { return i.get() == item; });
    if (it != items.end()) items.erase(it);
}

void ItemPlaceholderLogic::onItemFound(ItemBase* item) {
    if (!isName(item->getName())) {
        LogError("puzzleAdventure.gamePanel.hiddenObject.CItemPlaceholderLogic::onItemFound, Unknown event recieved");
        return;
    }
    removeItem(item);
    // The item leaves both counts, so the number shown holds: three items with one flying is 2,
    // and two with none flying is 2 again. That is why no rewrite follows here. The floor of 0
    // covers an item found without a counted animation start.
    animsCount = std::max(0, animsCount - 1);
}

void ItemPlaceholderLogic::onLabelChanged() {
    auto ended = labels_ ? labels_->getActiveLabel() : nullptr;
    if (!ended) return;
    if (ended->name == LABEL_HIGHLIGHT) {
        // With one of three items flying, the caption comes back with the new number; with two of
        // two flying, or none held any more, it hides.
        if (!items.empty() && animsCount < static_cast<int>(items.size())) {
            labels_->activateLabel(LABEL_SHOW, tools::AnimationLabel::LABEL_END);
            updateCaption();
        } else {
            labels_->activateLabel(LABEL_HIDE);
        }
    } else if (ended->name == LABEL_HIDE) {
        // All held items are still flying when the hide ends, so they are released now instead of
        // waiting for their found events, and the caption is free for the next group.
        if (animsCount > 0 && animsCount == static_cast<int>(items.size())) {
            // Their own later "itemFound" no longer reaches this caption.
            listeners_.clear();
            items.clear();
            animsCount = 0;
        } else if (animsCount > 0) {
            LogError(
                "puzzleAdventure.gamePanel.hiddenObject.CItemPlaceholderLogic::onLabelChanged, Hide label "
                "shouldn't ");
        }
        updateCaption();
    }
}

platform::Point ItemPlaceholderLogic::getPlaceholderPosition() const {
    if (!clip_) return {};
    const platform::Rectangle box = clip_->getBounds(clip_.get());
    return {clip_->x() - box.width / 2, clip_->y() + box.height};
}

platform::Point ItemPlaceholderLogic::getGlobalPlaceholderPosition() const {
    // The point is in the coordinates of the clip's parent, so the parent converts it; without one
    // it is returned unconverted.
    if (!clip_ || !clip_->parent()) return getPlaceholderPosition();
    return clip_->parent()->localToGlobal(getPlaceholderPosition());
}

platform::Point ItemPlaceholderLogic::getGlobalCaptionPosition() const {
    auto container = clip_ ? clip_->getChildByName(CAPTION_CONTAINER) : nullptr;
    if (!container) return {};
    const platform::Rectangle box = container->getBounds(container.get());
    platform::Point at{box.width / 2, box.height / 2};
    // Adds plain offsets up to the root, so scale and rotation of the ancestors do not enter. A 60
    // by 12 container at (5, 2) in a clip at (100, 40) gives (135, 48) before further ancestors.
    for (const platform::DisplayObject* node = container.get(); node; node = node->parent()) {
        at.x += node->x();
        at.y += node->y();
    }
    return at;
}

// --- the final item's caption ---

void AdditionalItemPlaceholderLogic::updateCaption(bool) {
    if (!caption_) return;
    if (items.empty()) {
        caption_->setHtmlText("");
        return;
    }
    const std::string text = captionText();
    const ItemBase& first = *items.front();
    const PanelLocation* owner = rooms_ ? rooms_->locationOf(first) : nullptr;
    const std::string scene = owner ? owner->getId() : "";
    // The template is chosen by scene, name and the count of held items, flying ones included. An
    // item no room owns is looked up with an empty scene id.
    auto wording = tools::HiddenObjDisplayNamesMgr::GetInstance().getReplacementString(scene, text,
                                                                                       static_cast<int>(items.size()));
    if (!wording) {
        caption_->setHtmlText(text);
        return;
    }
    std::uint32_t colour = COLOR_ITEM;
    auto* interactive = dynamic_cast<const items::InteractiveItem*>(&first);
    // The puzzle test comes first, so a puzzle item never triggers the final-item look. The
    // callback runs on every rewrite that reaches it, so it must bear repeated calls.
    if (interactive && interactive->isPuzzle()) {
        colour = COLOR_PUZZLE;
    } else if (dynamic_cast<const items::MovedToInventoryItem*>(&first)) {
        colour = COLOR_FINAL_ITEM;
        if (onFinalItemShown) onFinalItemShown();
    }
    const std::string filled = sdk::utils::CommonUtils::formatTemplateString(
        *wording, platform::record({{"items_number", std::to_string(items.size())}, {"color", hex(colour)}}));
    caption_->setHtmlText(sdk::utils::RecordText::unescape(filled));
}

void AdditionalItemPlaceholderLogic::onItemAnimStart(ItemBase* item) {
    stopAnimListener(item);
    animsCount = std::min<int>(animsCount + 1, static_cast<int>(items.size()));
    if (labels_) labels_->activateLabel(LABEL_HIGHLIGHT);
}

void AdditionalItemPlaceholderLogic::onItemFound(ItemBase* item) {
    ItemPlaceholderLogic::onItemFound(item);
    // This caption counts held items, which has just changed, so unlike the base class it must be
    // rewritten here.
    updateCaption();
}

}  // namespace puzzleAdventure::gamePanel::hiddenObject
