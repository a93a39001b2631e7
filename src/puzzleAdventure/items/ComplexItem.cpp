/*
 * Makes one findable item out of several nested ones. Components are created while parsing but get
 * their parameters on a later frame; load then listens for their finds and setRoom for their label
 * changes. Taps, hit tests, enabling and closing are passed on to them. The last component's find
 * animation marks the whole as found and saves it, and the item runs its own find once all
 * components are found.
 */
#include "puzzleAdventure/items/ComplexItem.h"

#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/data/SavePoints.h"
#include "puzzleAdventure/data/SerializeableData.h"
#include "puzzleAdventure/items/DragableItem.h"
#include "puzzleAdventure/items/ItemWorld.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "puzzleAdventure/tools/UniqueIDGenerator.h"
#include "sdk/core/ClassRegistry.h"

namespace puzzleAdventure::items {

void ComplexItem::parseParams(pugi::xml_node xml) {
    HiddenObjItem::parseParams(xml);
    itemsArr.clear();
    // Pairs each component with its element for the delayed set-up below; the request holds its
    // own copy, so the components live at least until it has run.
    std::vector<std::pair<std::shared_ptr<ItemBase>, pugi::xml_node>> made;
    for (pugi::xml_node element : xml.children("item")) {
        if (itemsArr.size() >= MAX_COMPONENTS) {
            LogError("Complex item \"" + name + "\": more than " + std::to_string(MAX_COMPONENTS) +
                     " components; the rest are left out.");
            break;
        }
        const std::string componentName = element.attribute("name").value();
        if (componentName.empty()) {
            LogError("Complex item \"" + name + "\": a component without a name is skipped.");
            continue;
        }
        // The name is numbered now, as the builder numbers every room item's name (a skipped one
        // too, so later numbers stay put); the clip path the record is kept under gets its number
        // when the component loads, if it has none yet.
        tools::UniqueIDGenerator::getObjectId(componentName, tools::UniqueIDGenerator::ID_ITEM);
        const std::string className = element.attribute("class").value();
        auto& registry = sdk::core::ClassRegistry::instance();
        if (const std::string why = registry.missingReason(className); !why.empty()) {
            LogError("Complex item \"" + name + "\": the component \"" + componentName + "\" is skipped: " + why);
            continue;
        }
        auto component = registry.create<ItemBase>(className);
        if (!component) continue;  // the registry said it is of another kind
        component->setName(componentName, element.attribute("movName").value(), movieName);
        itemsArr.push_back(component);
        made.emplace_back(component, element);
    }
    // Set up on a later frame, like every room item (queued right after the running request).
    auto alive = lifetime().watch();
    // If the item is gone by that frame, the expired watch stops the set-up.
    tools::OnFrameFuncCaller::getInstance().addRequest([made, alive] {
        if (alive.expired()) return;
        for (const auto& [component, element] : made) component->setParams(element);
    });
}

void ComplexItem::load(ItemHost& where) {
    HiddenObjItem::load(where);
    foundListeners_.clear();
    animListeners_.clear();
    for (const auto& component : itemsArr) {
        component->load(where);
        // A component already found needs no listeners, yet still counts: the totals below ask
        // isFound rather than count events.
        if (component->isFound()) continue;
        ItemBase* c = component.get();
        // The bare pointer is both key and capture. It stays valid because itemsArr owns the
        // component and destroy drops the listeners first.
        foundListeners_[c] =
            component->listen(FindableItem::ITEM_FOUND, *this, [this, c](platform::Event&) { onComponentFound(c); });
        animListeners_[c] = component->listen(FindableItem::ITEM_FOUND_ANIM_START, *this,
                                              [this, c](platform::Event&) { onComponentAnimStart(c); });
    }
}

void ComplexItem::setRoom(const std::shared_ptr<platform::DisplayObjectContainer>& room) {
    HiddenObjItem::setRoom(room);
    for (const auto& component : itemsArr) component->setRoom(room);
    // Comes after the base call, so the clip is shown even when the item is already found.
    if (content_) content_->setVisible(true);
    labelListeners_.clear();
    for (const auto& component : itemsArr) {
        if (component->isFound()) continue;
        labelListeners_[component.get()] = component->listen(StatedItem::LABEL_CHANGED_EVENT, *this,
                                                             [this](platform::Event&) { onComponentLabelChanged(); });
    }
}

bool ComplexItem::checkHitTest(platform::Point globalPoint) {
    // Kept on a miss as well as a hit; onMouseUpEvent takes its point from here.
    lastHitPoint_ = globalPoint;
    for (const auto& component : itemsArr)
        if (component->content() && component->checkHitTest(globalPoint)) return true;
    return false;
}

bool ComplexItem::isCorrectMouseItem(bool click) {
    for (const auto& component : itemsArr)
        if (component->isCorrectMouseItem(click)) return true;
    return false;
}

bool ComplexItem::onMouseUpEvent(platform::Event* event) {
    // The view hit-tests just before it taps: the tap's point is the last one tested.
    const platform::Point at = lastHitPoint_.value_or(tools::CursorController::pointerPosition());
    // Used up by this tap, so that a tap without a hit test before it falls back to the pointer
    // position.
    lastHitPoint_.reset();
    bool anyAvailable = false;
    // All hits are gathered before the first tap is delivered, so a component that moves or
    // disappears in response does not change who else is tapped. The shared pointers also keep
    // them alive if a tap empties itemsArr.
    std::vector<std::shared_ptr<ItemBase>> hit;
    for (const auto& component : itemsArr) {
        if (component->isAvailable()) anyAvailable = true;
        if (component->content() && component->checkHitTest(at)) hit.push_back(component);
    }
    // Overlapping components all receive the tap.
    for (const auto& component : hit) component->onMouseUpEvent(event);
    // Tells whether some component was available before the tap, not whether one was hit.
    return anyAvailable;
}

void ComplexItem::setEnabled(bool flag, bool updateLabel) {
    HiddenObjItem::setEnabled(flag, updateLabel);
    // Enabling the whole must not revive a component that is already found.
    for (const auto& component : itemsArr) component->setEnabled(flag && !component->isFound(), updateLabel);
}

bool ComplexItem::isFoundItem() const {
    // One found component is enough here, while onComponentFound waits for all of them.
    for (const auto& component : itemsArr)
        if (component->isFound()) return true;
    return false;
}

bool ComplexItem::isPuzzleSolved() const {
    for (const auto& component : itemsArr) {
        auto* stated = dynamic_cast<const StatedItem*>(component.get());
        // Components of other kinds, and those without a current label, do not hold the puzzle
        // back.
        if (!stated) continue;
        const std::string label = stated->getCurrentLabelName();
        if (label.empty()) continue;
        const int index = stated->getStateNumByName(label);
        if (!stated->getRemainingDependencies(label).empty()) return false;
        // Reaching the last state but one is enough: with four states, index 2 or 3 passes and 1
        // does not. The cast keeps the bound signed, so a single state gives -1.
        if (index < static_cast<int>(stated->getTotalStatesNumber()) - 2) return false;
    }
    return true;
}

std::optional<platform::Point> ComplexItem::componentHintPoint(bool onPlace) {
    ItemBase* chosen = nullptr;
    for (const auto& component : itemsArr) {
        if (component->isFound() || !component->content()) continue;
        const bool isPart = dynamic_cast<DragableItem*>(component.get()) != nullptr;
        // Prefers a fixed component when onPlace is set and a draggable one otherwise. If only the
        // other kind is left, the first of those, noted below, is used.
        if (isPart != onPlace) {
            chosen = component.get();
            break;
        }
        if (!chosen) chosen = component.get();
    }
    if (!chosen) return std::nullopt;
    return chosen->getChildCenterCoords("");
}

void ComplexItem::onComponentLabelChanged() {
    // Checked anew on each label change, so the event can go out again if a solved puzzle changes
    // label and stays solved.
    if (!isPuzzleSolved()) return;
    platform::Event solved(PUZZLE_SOLVED);
    dispatchEvent(solved);
}

void ComplexItem::onComponentAnimStart(ItemBase* component) {
    animListeners_.erase(component);
    size_t found = 0;
    for (const auto& c : itemsArr)
        if (c->isFound()) ++found;
    // The component that is starting is not counted as found yet: of three, the last one starts
    // with two found, and 2 + 1 = 3.
    if (found + 1 != itemsArr.size()) return;
    platform::Event starting(ITEM_FOUND_ANIM_START);
    dispatchEvent(starting);
    if (!location || !location->isOpen()) return;
    // Saved at once: leaving during the animation keeps the puzzle done.
    if (saveData) saveData->setFound(true);
    // The components are marked too, so the saved location does not hold a finished puzzle with an
    // unfinished part.
    for (const auto& c : itemsArr)
        if (auto* record = c->getSaveData()) record->setFound(true);
    if (auto* record = location->getSaveData()) {
        data::SavePoints::markOwnSave("done " + name);
        record->save();
    }
}

void ComplexItem::onComponentFound(ItemBase* component) {
    foundListeners_.erase(component);
    // Waits for the last component; earlier finds end here.
    for (const auto& c : itemsArr)
        if (!c->isFound()) return;
    animListeners_.clear();
    labelListeners_.clear();
    // The record may already say found (saved at the animation's start); the find runs once.
    if (saveData) saveData->setFound(false);
    onItemFind();
    if (location && location->isOpen() && content_) content_->setVisible(true);
}

void ComplexItem::onLocationWasClosed() {
    // Dropped before the components close, so a label change during closing cannot announce the
    // puzzle as solved. setRoom listens again.
    labelListeners_.clear();
    for (const auto& component : itemsArr) component->onLocationWasClosed();
    HiddenObjItem::onLocationWasClosed();
}

void ComplexItem::destroy() {
    // Listeners go first, because they refer to components by bare pointer and itemsArr is about
    // to release them.
    foundListeners_.clear();
    animListeners_.clear();
    labelListeners_.clear();
    for (const auto& component : itemsArr) component->destroy();
    itemsArr.clear();
    HiddenObjItem::destroy();
}

}  // namespace puzzleAdventure::items
