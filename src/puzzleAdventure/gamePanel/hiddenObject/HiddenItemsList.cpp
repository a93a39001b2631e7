/*
 * Feeds groups of items to a row of captions, first in bulk and then one at a time as captions
 * empty. activate() has to run before the dealing, because it builds the captions and
 * stopGroupsCreation() stops at the last one that exists. Waiting groups sit in a map ordered by
 * group number; both dealing paths take the lowest number, erase it and offer the group to a
 * caption, which may refuse it. The captions report through listeners held here, and the list
 * answers with events of its own until deactivate() drops those listeners.
 */
#include "puzzleAdventure/gamePanel/hiddenObject/HiddenItemsList.h"

#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/LabeledMovieLogic.h"
#include "sdk/events/EventTrans.h"

namespace puzzleAdventure::gamePanel::hiddenObject {

using platform::DisplayObjectContainer;
using platform::TextField;

namespace {
// Follows a path of child names down from the root. A null root, a missing child or a step that is
// not a container makes the node null for the rest of the walk, so the caller gets null, as it
// also does when the last node is not a T.
template <class T>
std::shared_ptr<T> childAt(const std::shared_ptr<DisplayObjectContainer>& root,
                           std::initializer_list<const char*> path) {
    std::shared_ptr<platform::DisplayObject> node = root;
    for (const char* name : path) {
        auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(node);
        node = container ? container->getChildByName(name) : nullptr;
    }
    return std::dynamic_pointer_cast<T>(node);
}

std::string panelText(const GamePanelLogic* panel, const char* key) {
    return panel ? panel->getString("GamePanel", key) : std::string();
}
}  // namespace

HiddenItemsList::HiddenItemsList(Content content, const platform::Value& params) : IGamePanelLogic(content, params) {
    labels_ = std::make_shared<tools::LabeledMovieLogic>();
    labels_->setContent(std::dynamic_pointer_cast<platform::MovieClip>(this->content()));
    labelEnd_ = labels_->listen(tools::LabeledMovieLogic::LABEL_CHANGED, *this, [this](platform::Event&) {
        platform::Event changed(HIDDEN_OBJECT_PANEL_LABEL_CHANGED);
        dispatchEvent(changed);
    });
}

HiddenItemsList::~HiddenItemsList() = default;

// Looked up afresh on each call instead of being kept, so callers have to allow for null each
// time.
std::shared_ptr<DisplayObjectContainer> HiddenItemsList::inventoryClip() const {
    return childAt<DisplayObjectContainer>(std::dynamic_pointer_cast<DisplayObjectContainer>(content()), {"inventory"});
}

bool HiddenItemsList::isLabelAnimating() const { return labels_ && labels_->isAnimPlayed(); }

void HiddenItemsList::activate(const std::string&) {
    if (!labels_->activateLabel(SHOW_LABEL))
        LogError("The panel's clip has no \"hiddenObj_show\"; the list shows as it is.");
    auto inventory = inventoryClip();
    if (!inventory) LogError("The list's art has no \"inventory\" clip; the list shows nothing.");
    if (auto caption = childAt<TextField>(inventory, {"itemsLeft"}))
        tools::Auxx::setText(*caption, panelText(panel(), "itemsLeft"));
    counter_ = childAt<TextField>(inventory, {"itemsLeftCount"});
    itemsLeftCount = 0;
    // The captions of an earlier visit go before new ones are built, so the index each listener
    // captures below matches its caption's position in this vector.
    placeholders.clear();
    placeholderListeners_.clear();
    for (int i = 0; i < TOTAL_PLACEHOLDERS_COUNT; ++i) {
        std::shared_ptr<ItemPlaceholderLogic> placeholder;
        if (i == BASE_PLACEHOLDERS_COUNT) {
            // Index 12, the last, is the final item's caption. Its callback passes -1, which
            // setItemsLeftText() takes as the switch away from counting.
            auto final = std::make_shared<AdditionalItemPlaceholderLogic>();
            final->onFinalItemShown = [this] { setItemsLeftText(-1); };
            placeholder = final;
        } else {
            placeholder = std::make_shared<ItemPlaceholderLogic>();
        }
        placeholder->setRooms(rooms());
        placeholderListeners_.push_back(placeholder->listen(ItemPlaceholderLogic::PLACEHOLDER_EMPTY, *this,
                                                            [this, i](platform::Event&) { onPlaceholderEmpty(i); }));
        // A plain pointer is captured because a shared one, held by a listener on the caption
        // itself, could keep that caption alive.
        ItemPlaceholderLogic* raw = placeholder.get();
        placeholderListeners_.push_back(
            placeholder->listen(ItemPlaceholderLogic::START_ITEM_FLYING, *this, [this, raw](platform::Event&) {
                // Set before the event goes out: the event does not say which caption sent it, so
                // a handler has to read it from here.
                eventPlaceHolder = raw;
                platform::Event move(NEED_START_MOVE_ITEM);
                dispatchEvent(move);
            }));
        // The string built for the name lives until this whole statement ends, so the pointer from
        // c_str() stays valid during the lookup. For i = 4 the path is items, items, caption4.
        auto clip =
            childAt<platform::MovieClip>(inventory, {"items", "items", ("caption" + std::to_string(i)).c_str()});
        if (inventory && !clip) LogError("The list's art has no caption " + std::to_string(i) + ".");
        placeholder->setMovie(clip);
        if (i == BASE_PLACEHOLDERS_COUNT) placeholder->allowFreeEvent(false);
        // Names may come before or after activation: those already set are passed on here, later
        // ones by setTexts().
        if (hItemNames) placeholder->setTexts(hItemNames);
        placeholders.push_back(placeholder);
    }
    if (auto clip = std::dynamic_pointer_cast<platform::InteractiveObject>(content())) clip->setMouseEnabled(false);
    if (auto clip = std::dynamic_pointer_cast<DisplayObjectContainer>(content())) clip->setMouseChildren(false);
}

std::string HiddenItemsList::deactivate() {
    labels_->stopAnim(false);
    labelEnd_.reset();
    // The listeners go before the captions are deactivated, so a caption that reports itself empty
    // meanwhile cannot draw another waiting group.
    placeholderListeners_.clear();
    for (const auto& placeholder : placeholders) placeholder->deactivate();
    eventPlaceHolder = nullptr;
    // The panel's clip is shared with other content, so the input that activate() switched off is
    // switched on again.
    if (auto clip = std::dynamic_pointer_cast<platform::InteractiveObject>(content())) clip->setMouseEnabled(true);
    if (auto clip = std::dynamic_pointer_cast<DisplayObjectContainer>(content())) clip->setMouseChildren(true);
    return HIDE_LABEL;
}

void HiddenItemsList::setTexts(const ItemPlaceholderLogic::Names& names) {
    // One copy is made and shared by all the captions; the caller's map need not outlive the call.
    hItemNames = std::make_shared<ItemPlaceholderLogic::Names>(names);
    for (const auto& placeholder : placeholders) placeholder->setTexts(hItemNames);
}

void HiddenItemsList::addItemToGroup(int groupIndex, const Item& item) {
    if (!item) return;
    item->setEnabled(false);
    // Indexing creates the group at its first item. Null items have returned by now, so they never
    // leave an empty group waiting.
    auto& group = itemsGroupsForPlaceholder[groupIndex];
    if (group.size() >= MAX_GROUP_ITEMS) {
        LogError("A list group holds more than " + std::to_string(MAX_GROUP_ITEMS) + " items; \"" + item->getName() +
                 "\" is left out.");
        return;
    }
    group.push_back(item);
}

// With 15 groups numbered 0 to 14 and none refused, the plain call fills captions 0 to 11 and
// leaves groups 12 to 14 waiting. The additional call then runs from 12 to 13, so it fills one
// caption at most, here with group 12.
void HiddenItemsList::stopGroupsCreation(bool additional) {
    int next = additional ? BASE_PLACEHOLDERS_COUNT : 0;
    const int end = additional ? TOTAL_PLACEHOLDERS_COUNT : BASE_PLACEHOLDERS_COUNT;
    while (next < end && !itemsGroupsForPlaceholder.empty() && next < static_cast<int>(placeholders.size())) {
        auto first = itemsGroupsForPlaceholder.begin();
        // The group leaves the map before it is offered, so a refused one is dropped for good. If
        // group 3 is refused, caption 3 is offered group 4 next.
        std::vector<Item> group = std::move(first->second);
        itemsGroupsForPlaceholder.erase(first);
        // A group found on an earlier visit takes no caption.
        if (placeholders[next]->setItemsArr(group)) ++next;
    }
}

void HiddenItemsList::onPlaceholderEmpty(int index) {
    ItemPlaceholderLogic* placeholder = getPlaceholder(index);
    // Refused groups are passed over until one is accepted or none wait. The end event below goes
    // out in either case, with the caption's index under "item".
    while (placeholder && !itemsGroupsForPlaceholder.empty()) {
        auto first = itemsGroupsForPlaceholder.begin();
        std::vector<Item> group = std::move(first->second);
        itemsGroupsForPlaceholder.erase(first);
        if (placeholder->setItemsArr(group)) break;
    }
    sdk::events::EventTrans ended(PLACEHOLDER_ANIM_END, platform::record({{"item", index}}));
    dispatchEvent(ended);
}

void HiddenItemsList::setItemsLeftText(int count) {
    // The number is kept even when the art has no counter text. After the switch to the final
    // item, getItemsLeftCount() therefore answers the negative value, not 0.
    itemsLeftCount = count;
    if (!counter_) return;
    // Zero still counts as a number and shows "0". Only a negative count goes on to blank the
    // counter and its caption and write the final item's text.
    if (count >= 0) {
        tools::Auxx::setText(*counter_, std::to_string(count));
        counter_->setVisible(true);
        return;
    }
    counter_->setText("");
    auto inventory = inventoryClip();
    if (auto caption = childAt<TextField>(inventory, {"itemsLeft"})) caption->setText("");
    if (auto final = childAt<TextField>(inventory, {"finalItem"}))
        tools::Auxx::setText(*final, panelText(panel(), "finalItem"));
}

ItemPlaceholderLogic* HiddenItemsList::getPlaceholder(int index) const {
    return index >= 0 && index < static_cast<int>(placeholders.size()) ? placeholders[index].get() : nullptr;
}

ItemPlaceholderLogic* HiddenItemsList::getPlaceholderByName(const std::string& itemName) const {
    for (const auto& placeholder : placeholders)
        if (placeholder->isName(itemName)) return placeholder.get();
    return nullptr;
}

}  // namespace puzzleAdventure::gamePanel::hiddenObject
