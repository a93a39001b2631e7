/*
 * Takes inventory items one by one, shows a picture for the set used so far, and finishes once
 * enough are in. A tap enters at onMouseAction, which checks the carried item and hands it to
 * useActivator; that records the use, refreshes the picture, plays the state's sound and may go on
 * to onAllActivatorsUsed. The save record alone holds what has been used, so remaining activators,
 * hints and picture are worked out from it on each call. Without a record of the right type
 * nothing counts as used, and useActivator does nothing.
 */
#include "puzzleAdventure/items/ActivatedItem.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/TextCase.h"
#include "platform/display/MovieClip.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/data/SerializeableData.h"
#include "puzzleAdventure/items/ItemDrag.h"
#include "puzzleAdventure/items/ItemWorld.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/AnimationLabel.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/SoundConstants.h"
#include "puzzleAdventure/tools/UniqueIDGenerator.h"
#include "sdk/data/Xml.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/utils/NameList.h"

namespace puzzleAdventure::items {

using tools::AnimationLabel;
using tools::UniqueIDGenerator;

namespace {
// Lower-cased to match the names useActivator registers: "bookRed, bookBlue" gives "bookred" and
// "bookblue". An empty attribute gives an empty list, which fits while nothing is used.
std::vector<std::string> splitLower(const std::string& text) {
    std::vector<std::string> out;
    for (const std::string& part : sdk::utils::NameList::split(text, {.trim = true, .keepEmpty = false}))
        out.push_back(platform::lowerCaseText(part));
    return out;
}

}  // namespace

std::unique_ptr<data::ItemData> ActivatedItem::getNewSave() const {
    return std::make_unique<data::ActivatedItemData>();
}

void ActivatedItem::parseParams(pugi::xml_node xml) {
    HiddenObjItem::parseParams(xml);
    // Emptied first, so that parsing again replaces the lists instead of adding to them.
    hActivators.clear();
    hActivators2.clear();
    hHintPoints.clear();
    for (pugi::xml_node activator : xml.children("activator")) {
        const std::string written = activator.text().get();
        if (written.empty()) continue;
        // Counts the names kept, so repeated names do not use up places.
        if (hActivators2.size() >= MAX_ACTIVATORS) {
            LogError("Item \"" + name + "\": more than " + std::to_string(MAX_ACTIVATORS) +
                     " activators; the rest are left out.");
            break;
        }
        // "bookRed" and "BOOKRED" are one activator: the first spelling is kept, and a later one
        // is dropped together with its hint point.
        if (!hActivators.insert(platform::lowerCaseText(written)).second) continue;
        hActivators2.push_back(written);
        // An attribute of any name creates a point, and a missing coordinate reads as 0:
        // hintX="40" alone gives (40, 0). The key is the name as written, so getHintCoords must be
        // asked with that spelling.
        if (activator.first_attribute())
            hHintPoints[written] = {activator.attribute("hintX").as_double(0),
                                    activator.attribute("hintY").as_double(0)};
    }
    hItemStates.clear();
    stateLabels.clear();
    hGameStates.clear();
    hStateParams.clear();
    for (pugi::xml_node state : xml.children("state")) {
        if (stateLabels.size() >= MAX_STATES) {
            LogError("Item \"" + name + "\": more than " + std::to_string(MAX_STATES) +
                     " states; the rest are left out.");
            break;
        }
        const std::string label = state.attribute("label").value();
        stateLabels.push_back(label);
        // A node is a handle into the parsed document, not a copy, so the document must outlive
        // this map; playEntranceSound reads from it later.
        hStateParams[label] = state;
        hItemStates[label] = splitLower(state.attribute("activators").value());
        // Only a written value is kept; an empty one would be converted to 0 and set as the story
        // state.
        if (const std::string story = state.attribute("newState").value(); !story.empty()) hGameStates[label] = story;
    }
    inventoryObj = xml.child("inventory").text().get();
    removeAfterAllUsed = std::string(xml.child("needClickAfterAllUsed").text().get()) == "true";
    itemText = xml.attribute("itemText").value();
}

// --- the record ---

std::vector<std::string> ActivatedItem::usedIds() const {
    std::vector<std::string> out;
    // A record of another type reads as nothing used, the same as an empty list.
    auto* record = dynamic_cast<const data::ActivatedItemData*>(saveData);
    if (!record) return out;
    const platform::Value list = record->getActivators();
    if (!list.list()) return out;
    for (const platform::Value& id : list.list()->items()) out.push_back(id.asString());
    return out;
}

std::size_t ActivatedItem::usedCount() const { return usedIds().size(); }

bool ActivatedItem::isItemUsed(const std::string& itemName) const {
    // Asking must not number a name that nothing registered.
    const auto id = UniqueIDGenerator::findObjectId(platform::lowerCaseText(itemName), UniqueIDGenerator::ID_ITEM);
    // useActivator numbers a name before recording it, so a name without a number cannot be in the
    // list.
    if (!id) return false;
    const auto ids = usedIds();
    return std::find(ids.begin(), ids.end(), *id) != ids.end();
}

std::vector<std::string> ActivatedItem::getCurrentActivators() const {
    std::vector<std::string> out;
    for (const std::string& written : hActivators2)
        if (!isItemUsed(written)) out.push_back(written);
    return out;
}

std::string ActivatedItem::getCurrentActivator() const {
    const auto left = getCurrentActivators();
    return left.empty() ? std::string() : left.front();
}

bool ActivatedItem::offersWork(WorkStep step, const data::InventoryData* held) const {
    if (step != WorkStep::use || !held) return false;
    for (const auto& name : getCurrentActivators())
        if (held->isItemInInventory(name)) return true;
    return false;
}

std::optional<std::string> ActivatedItem::hintActivator(const data::InventoryData* held, bool inMinigame) const {
    const auto unused = getCurrentActivators();
    // A held activator wins over document order. With bookRed and bookBlue unused and only
    // bookBlue held, the answer is bookBlue; with neither held it is bookRed in a minigame and
    // nothing elsewhere.
    for (const auto& name : unused)
        if (held && held->isItemInInventory(name)) return name;
    if (!unused.empty() && inMinigame) return unused.front();
    return std::nullopt;
}

std::optional<platform::Point> ActivatedItem::getHintCoords(const std::string& activator) {
    if (auto point = hHintPoints.find(activator); point != hHintPoints.end()) return point->second;
    return getChildCenterCoords(HINT_MOVIE_NAME);
}

// --- binding and picture ---

void ActivatedItem::setContent(std::shared_ptr<platform::DisplayObjectContainer> clip) {
    HiddenObjItem::setContent(std::move(clip));
    // Needs the clip bound by the call above. It restores the picture from the record with
    // LABEL_END, where a fresh use passes LABEL_START.
    updateVisualState(AnimationLabel::LABEL_END);
    if (!content_) return;
    // A full container keeps showing its last picture.
    if (!removeAfterAllUsed) content_->setVisible(true);
    // Repeats for a newly bound clip what onAllActivatorsUsed did to the one shown at that time.
    if (isFound()) {
        content_->setMouseEnabled(false);
        content_->setMouseChildren(false);
    }
}

void ActivatedItem::updateVisualState(int animType) {
    std::set<std::string> used;
    for (const std::string& id : usedIds())
        if (auto known = UniqueIDGenerator::getNameById(id, UniqueIDGenerator::ID_ITEM)) used.insert(*known);
    for (const std::string& label : stateLabels) {
        const auto& wanted = hItemStates[label];
        // Equal size plus every wanted name present means the two sets are equal. With only
        // bookRed used, "initial" wants 0 names and is passed over, while "red" wants 1 and fits.
        // The first fitting state in document order wins; if none fits, the picture stays as it
        // is.
        if (wanted.size() != used.size()) continue;
        if (!std::all_of(wanted.begin(), wanted.end(), [&](const std::string& n) { return used.count(n) > 0; }))
            continue;
        if (labelesLogic) labelesLogic->activateLabel(label, animType);
        // The story state is written whenever a state fits, so also when setContent restores the
        // picture.
        if (auto story = hGameStates.find(label); story != hGameStates.end())
            if (data::FullSave* record = profile()) record->setState(std::strtod(story->second.c_str(), nullptr));
        return;
    }
}

void ActivatedItem::playEntranceSound() {
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(content_);
    if (!clip) return;
    // Goes by the label the clip stands at, which is why useActivator calls this after
    // updateVisualState.
    auto state = hStateParams.find(clip->currentLabel());
    if (state == hStateParams.end()) return;
    const std::string id = state->second.attribute("sound").value();
    if (id.empty()) return;
    // A `SoundConstants` key, or the sound list's identifier itself.
    const auto known = tools::SoundConstants::findSoundName(id);
    playGameSound(known ? *known : id);
}

// --- taps ---

bool ActivatedItem::isCorrectMouseItem(bool click) {
    if (click) return true;
    ItemBase* carried = getMouseItem();
    if (!carried) return true;
    const std::string lower = platform::lowerCaseText(carried->getName());
    return hActivators.count(lower) > 0 && !isItemUsed(lower);
}

void ActivatedItem::onMouseAction() {
    ItemBase* carried = getMouseItem();
    if (carried) {
        const std::string lower = platform::lowerCaseText(carried->getName());
        // A foreign or already used item is refused before the drag is stopped and before anything
        // is recorded.
        if (hActivators.count(lower) == 0 || isItemUsed(lower)) {
            onWrongItemUsed();
            playGameSound(tools::SoundConstants::SND22);
            return;
        }
        // The drag is told which item received it; without a location this is null.
        auto self = location ? std::dynamic_pointer_cast<platform::Object>(location->getItem(name)) : nullptr;
        ItemDrag::getInstance().stop(self);
        platform::Value value(lower);
        // Sent before useActivator records the use, so a listener that asks isItemUsed during this
        // event still gets false.
        sdk::events::EventTrans used(ACTIVATORS_USED, value);
        dispatchEvent(used);
        useActivator(lower);
        return;
    }
    // The extra empty-hand tap asked for by needClickAfterAllUsed. The isFound test keeps later
    // taps from completing the item twice.
    if (getCurrentActivators().empty() && removeAfterAllUsed && !isFound()) {
        onAllActivatorsUsed();
        return;
    }
    onNoItemUsed();
    if (clickSound.empty()) playGameSound(tools::SoundConstants::SND22);
}

void ActivatedItem::useActivator(const std::string& lowerName) {
    auto* record = dynamic_cast<data::ActivatedItemData*>(saveData);
    if (!record) return;
    // The number must belong to the lower-case name, because isItemUsed looks it up that way.
    // Unlike the lookup there, this call may number a new name.
    record->addActivator(UniqueIDGenerator::getObjectId(lowerName, UniqueIDGenerator::ID_ITEM));
    updateVisualState(AnimationLabel::LABEL_START);
    playEntranceSound();
    // The use is already recorded here, so with two activators the list is empty right after the
    // second. If needClickAfterAllUsed is set, completion is left to onMouseAction.
    const bool complete = getCurrentActivators().empty() || isItemFindWithoutAllActivators();
    if (complete && !removeAfterAllUsed) onAllActivatorsUsed();
}

void ActivatedItem::CheatActivateItem() {
    const std::string next = getCurrentActivator();
    if (next.empty() || isFound()) return;
    useActivator(platform::lowerCaseText(next));
}

void ActivatedItem::onAllActivatorsUsed() {
    if (removeAfterAllUsed) removeAnimated();
    data::FullSave* record = profile();
    // In free mode the item still completes, but gives neither the inventory object nor the
    // journal page.
    if (!inventoryObj.empty() && record && record->getInventoryData() && !tools::GameProbe::get().freeMode())
        record->getInventoryData()->addItem(inventoryObj, true);
    if (location && !tools::GameProbe::get().freeMode())
        if (auto triggers = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData("bookEvents")))
            for (pugi::xml_node entry : triggers->node().child("itemActivated").children("item")) {
                // Name and location must both match, so an item of the same name in another room
                // gives no page. The search ends at the first match.
                if (name != entry.attribute("name").value() ||
                    location->getId() != entry.attribute("locationId").value())
                    continue;
                sdk::events::EventTrans page("add_book_page", platform::Value(entry.attribute("pageId").value()));
                sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(page);
                break;
            }
    setGameDefaultCursor();
    // Marked found and disabled before onFinish and the event below, so that whatever they trigger
    // meets a finished item.
    if (saveData) saveData->setFound(true);
    setEnabled(false);
    if (content_) {
        content_->setMouseEnabled(false);
        content_->setMouseChildren(false);
    }
    onFinish();
    platform::Event all(ALL_ACTIVATORS_USED);
    dispatchEvent(all);
}

}  // namespace puzzleAdventure::items
