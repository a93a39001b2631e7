/*
 * Carries a reverse hidden-object scene from its room file to the way back. buildItems() and the
 * two list readers fill three parallel vectors (object id, text, spot) and the items;
 * startPlacing() lists the objects still wanted and starts hearing the spots. Each placed spot
 * leads to a fresh count, and when that count equals the number of spots, startEndSequence() hands
 * over to the final animation, the result item and returnToPrevLocation(). The flags ending_ and
 * resultStarted_ keep these last steps from starting twice, and the listener handles stay alive
 * until stopListening() or their own event drops them.
 */
#include "puzzleAdventure/locations/ReverseHiddenObjScene.h"

#include <algorithm>

#include "native/Pellacord.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/HintMgr.h"
#include "puzzleAdventure/gamePanel/Inventory.h"
#include "puzzleAdventure/gamePanel/hiddenObject/InventoryForReverseHO.h"
#include "puzzleAdventure/items/FindableItem.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/items/LocationButton.h"
#include "puzzleAdventure/items/StatedHOItem.h"
#include "puzzleAdventure/locations/HiddenObjLocationSecondView.h"
#include "puzzleAdventure/locations/LocationPresentation.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/locations/ReverseSceneLists.h"
#include "puzzleAdventure/locations/hint/HiddenObjLocationSecondHintLogic.h"
#include "puzzleAdventure/tools/UniqueIDGenerator.h"
#include "sdk/events/EventTrans.h"
#include "sdk/utils/NameList.h"

namespace puzzleAdventure::locations {

using gamePanel::PanelContentClass;
using gamePanel::hiddenObject::InventoryForReverseHO;

ReverseHiddenObjScene::ReverseHiddenObjScene() = default;
ReverseHiddenObjScene::~ReverseHiddenObjScene() = default;

std::unique_ptr<data::LocationData> ReverseHiddenObjScene::getNewSave() const {
    return std::make_unique<data::HiddenObjLocationData>();
}

std::unique_ptr<hint::HintLogic> ReverseHiddenObjScene::getNewHintLogic() {
    return std::make_unique<hint::HiddenObjLocationSecondHintLogic>();
}

// A profile read from disk may hold a plain record under the scene's id.
data::HiddenObjLocationData* ReverseHiddenObjScene::hiddenObjSave() const {
    // Null for a record of another kind, so a caller has to test the result.
    return dynamic_cast<data::HiddenObjLocationData*>(getSaveData());
}

// The hint logic is only ever made by the final override above.
hint::HiddenObjLocationSecondHintLogic* ReverseHiddenObjScene::reverseHint() const {
    // The unchecked cast keeps a null hintLogic null, and the callers here test for that.
    return static_cast<hint::HiddenObjLocationSecondHintLogic*>(hintLogic.get());
}

InventoryForReverseHO* ReverseHiddenObjScene::inventory() const {
    // Asked for anew at each use, because the panel changes its content: the result is null
    // without a panel and whenever the panel shows something else, as after the end sequence has
    // put the ordinary inventory there.
    auto* panel = gamePanel();
    return panel ? dynamic_cast<InventoryForReverseHO*>(panel->getPanelContent()) : nullptr;
}

std::string ReverseHiddenObjScene::getPrevLocationID() const {
    // The cast also fails when BACK is an item of another type; the answer is then the empty
    // string, as it is without a BACK item.
    auto back = std::dynamic_pointer_cast<items::LocationButton>(getItem(BACK));
    return back ? back->getTargetName() : "";
}

void ReverseHiddenObjScene::disableBack() {
    if (auto back = getItem(BACK)) back->setEnabled(false);
}

// --- building ---

bool ReverseHiddenObjScene::buildItems(std::shared_ptr<sdk::data::Xml> roomFile, bool readRecord) {
    oGameXml = roomFile;
    // A null node answers every attribute with an empty string, so without a room file both list
    // names are empty and the method returns false.
    pugi::xml_node root = roomFile ? roomFile->node() : pugi::xml_node();
    inventoryItemsXML = root.attribute("inventoryItemsXML").value();
    itemsXML = root.attribute("itemsXML").value();
    readRecord_ = readRecord;
    // Index i in these three vectors is one inventory entry. They have to be cleared and filled
    // together, or objects would be matched to the wrong spots.
    aProofIdsAllItems.clear();
    aDisplayNamesAllItems.clear();
    aRemoveAfterAllItems.clear();
    spotNames_.clear();
    // With lists to read, the record is read once they are.
    LocationBase::initializeItems(std::move(roomFile), inventoryItemsXML.empty() && readRecord);
    return !inventoryItemsXML.empty();
}

void ReverseHiddenObjScene::readInventoryEntries(pugi::xml_node list, const std::string& what) {
    bool truncated = false;
    // Entries are appended and nothing is cleared, so several lists can be read one after another
    // into the same vectors. When a list is too long, the entries up to the bound are still used.
    for (const auto& entry : readReverseEntries(list, truncated)) {
        aProofIdsAllItems.push_back(entry.proofId);
        aDisplayNamesAllItems.push_back(entry.displayName);
        aRemoveAfterAllItems.push_back(entry.spot);
    }
    if (truncated) LogError("Scene \"" + id + "\": its " + what + " is too long; the rest is left out.");
}

void ReverseHiddenObjScene::readNames(pugi::xml_node list) {
    // The iterator may be the end of the map; a new item is then known by its name but stands in
    // no group.
    auto simple = hItemByGroups.find(SIMPLE_ITEMS);
    bool truncated = false;
    for (const auto& entry : readReverseEntries(list, truncated)) {
        const std::string& name = entry.proofId;
        if (name.empty()) continue;
        auto known = hItemByNames.find(name);
        // A name with "~" never makes an item. Its text is kept only if the room file already has
        // a StatedHOItem of that name, and it waits in spotNames_ because the items' own set-up
        // would overwrite it now.
        if (name.find('~') != std::string::npos) {
            if (known != hItemByNames.end() && dynamic_cast<items::StatedHOItem*>(known->second.get()))
                spotNames_.emplace_back(name, entry.displayName);
            continue;
        }
        // Leaves the room file's items alone and also covers a name that stands twice in the list:
        // the first entry makes the item, the second finds it here.
        if (known != hItemByNames.end()) continue;
        auto made = std::make_shared<items::HiddenObjItemWithText>();
        tools::UniqueIDGenerator::getObjectId(name, tools::UniqueIDGenerator::ID_ITEM);
        made->setName(name);
        made->setDisplayName(entry.displayName);
        // The item is entered under its name, in the owned items and in the group before load()
        // runs, so it is already part of the scene while it loads.
        hItemByNames[name] = made;
        ownItems_.push_back(made);
        if (simple != hItemByGroups.end()) simple->second.push_back(made);
        made->load(*this);
    }
    if (truncated) LogError("Scene \"" + id + "\": its names list is too long; the rest is left out.");
}

void ReverseHiddenObjScene::reportSpotsWithoutEntry(const Items& spots, const std::string& where,
                                                    const std::string& consequence) {
    // Compares whole names against the spot column of the inventory entries. It only logs; the
    // list of spots stays as it was.
    for (const auto& spot : spots)
        if (std::find(aRemoveAfterAllItems.begin(), aRemoveAfterAllItems.end(), spot->getName()) ==
            aRemoveAfterAllItems.end())
            LogError("Scene \"" + id + "\": the spot \"" + spot->getName() + "\"" + where + " has no entry in " +
                     consequence);
}

void ReverseHiddenObjScene::onAllItemInited() {
    // After the items' own set-up, which reads their names from the room file.
    for (const auto& [name, text] : spotNames_)
        if (auto* spot = dynamic_cast<items::StatedHOItem*>(getItem(name).get())) spot->setDisplayName(text);
}

// --- opening ---

void ReverseHiddenObjScene::countPlaced() {
    // Counts from the beginning instead of adding one, so an event that comes twice for one spot
    // does no harm: with 2 of 3 spots found the result is 2 however often this runs.
    const Items& all = spots();
    foundItemCount =
        static_cast<int>(std::count_if(all.begin(), all.end(), [](const Item& s) { return s->isFound(); }));
}

void ReverseHiddenObjScene::startPlacing(bool enableSpots) {
    // Both stay disabled during the placing; playFinalAnimation() and handOutResultItem() enable
    // them when their turn comes.
    if (resultItem) resultItem->setEnabled(false);
    if (finalAnim) finalAnim->setEnabled(false);
    // The content has to be chosen before fillInventory(), which gets its target through
    // inventory() and does nothing while the panel shows another content.
    if (auto* panel = gamePanel()) panel->setPanelContentClass(PanelContentClass::of<InventoryForReverseHO>());
    fillInventory();
    // One by one in file order: a spot that another unplaced spot enables ends disabled.
    for (const auto& spot : spots()) {
        if (enableSpots) spot->setEnabled(true);
        // The handles gather in spotFound_ and are given up together in stopListening().
        spotFound_.push_back(
            spot->listen(items::StatedHOItem::HO_ITEM_FOUND, *this, [this](platform::Event&) { onSpotFound(); }));
    }
    if (view)
        needRemove_ = view->listen(HiddenObjLocationSecondView::ITEM_NEED_REMOVE, *this,
                                   [this](platform::Event& e) { onItemNeedRemove(e); });
}

void ReverseHiddenObjScene::fillInventory() {
    auto* shown = inventory();
    if (!shown) return;
    // An entry is left out when its spot does not exist, is already filled, or does not wait for
    // this object by the rule of the derived scene. When a scene with 5 entries is opened again
    // after 2 spots were filled, at most 3 objects are listed.
    for (size_t i = 0; i < aProofIdsAllItems.size(); ++i) {
        auto spot = getItem(aRemoveAfterAllItems[i]);
        if (!spot || spot->isFound() || !spotWaitsFor(spot, aProofIdsAllItems[i])) continue;
        shown->addItem(aProofIdsAllItems[i], aDisplayNamesAllItems[i], {aRemoveAfterAllItems[i]});
    }
}

void ReverseHiddenObjScene::afterOpening() {
    // Relies on foundItemCount being up to date, since the choice below uses it and nothing here
    // recounts. With 3 of 5 spots placed the entry remark is tried; with 5 of 5 and the result
    // item not taken the end sequence resumes; with the result taken, or without a result item,
    // neither happens.
    if (hintLogic) hintLogic->changeMirrorEnable(true);
    if (auto* panel = gamePanel()) panel->enableMirror(true);
    setHintCandidates();
    if (foundItemCount < static_cast<int>(spots().size())) showEntranceMessage();
    else if (resultItem && !resultItem->isFound()) resumeEndSequence();
}

void ReverseHiddenObjScene::showEntranceMessage() {
    // The remark belongs to the first visit outside free mode. A scene without a record or visited
    // before goes straight to the mirror at the end of the method.
    if (getSaveData() && !getSaveData()->isVisited() && !freeMode) {
        presentation().sendRequest(data::HintData::ON_LOCATION_ENTERED, "", "", 0, false);
        if (auto* bar = hintBar())
            hintHided_ = bar->listen(gamePanel::HintMgr::HINT_WAS_HIDED, *this, [this](platform::Event&) {
                // Dropping the handle in its own callback makes this answer only the first hiding
                // of the message.
                hintHided_.reset();
                if (hintLogic) hintLogic->changeMirrorEnable(true);
            });
        return;
    }
    if (hintLogic) hintLogic->changeMirrorEnable(true);
}

// --- placing ---

void ReverseHiddenObjScene::onItemNeedRemove(platform::Event& event) {
    // The object's id travels as the event's data, so an event of another type is ignored, as is
    // one that comes while the hidden-object inventory is not shown.
    auto* trans = event.as<sdk::events::EventTrans>();
    auto* shown = inventory();
    if (!trans || !shown) return;
    // Zero is taken to mean that no object remains.
    if (shown->removeItem(trans->data().asString()) == 0) onInventoryEmptied();
}

void ReverseHiddenObjScene::onSpotFound() {
    // The order matters: the derived scene's hook sees the new count, and spots() is asked again
    // after it. Whatever the hook changes, in the count or in the set of spots, therefore decides
    // whether the scene ends.
    countPlaced();
    onPlacementCounted();
    if (foundItemCount == static_cast<int>(spots().size())) startEndSequence();
}

// --- the end sequence ---

void ReverseHiddenObjScene::startEndSequence() {
    // Both the last placement and a later opening lead here; only the first call goes on.
    if (ending_) return;
    ending_ = true;
    Log("Scene \"" + id + "\": every spot" + spotsName() + " is placed");
    disableBack();
    startFinalAnimation();
    // The inventory bar is asked for before the animations start, because the result item flies to
    // it.
    if (auto* panel = gamePanel()) panel->setPanelContentClass(PanelContentClass::of<gamePanel::Inventory>());
    runEndSequence();
}

// The same path as after the last placement; playFinalAnimation() skips an animation that was
// already seen to its end.
void ReverseHiddenObjScene::resumeEndSequence() { startEndSequence(); }

void ReverseHiddenObjScene::runEndSequence() { playFinalAnimation(); }

void ReverseHiddenObjScene::playFinalAnimation() {
    // An animation that has ended already sends no "itemFound" again: the result comes at once.
    if (!finalAnim || finalAnim->isFound()) {
        handOutResultItem();
        return;
    }
    // Heard before the action below starts the animation, so that an end reported during that call
    // is not missed.
    finalFound_ = finalAnim->listen(items::FindableItem::ITEM_FOUND, *this, [this](platform::Event&) {
        finalFound_.reset();
        // An animation cut short by the closing ends here: the next opening hands out the result.
        if (isOpen()) handOutResultItem();
    });
    finalAnim->setEnabled(true);
    finalAnim->onMouseAction();
}

void ReverseHiddenObjScene::handOutResultItem() {
    // Keeps a second arrival from clicking the result item again.
    if (resultStarted_) return;
    resultStarted_ = true;
    // With nothing to hand out, the scene goes on as if the item had just been taken.
    if (!resultItem || resultItem->isFound()) {
        onResultTaken();
        return;
    }
    Log("Scene \"" + id + "\" hands out \"" + resultItem->getName() + "\"");
    // The listener has to stand before onMouseAction(), which may report the item as found at
    // once.
    resultFound_ = resultItem->listen(items::FindableItem::ITEM_FOUND, *this, [this](platform::Event&) {
        resultFound_.reset();
        onResultTaken();
    });
    resultItem->setEnabled(true);
    disableBack();
    resultItem->onMouseAction();
}

void ReverseHiddenObjScene::onResultTaken() {
    // While the game is finishing the scene does not lead back, yet the finished level is still
    // reported outside free mode.
    if (!gameFinishing()) returnToPrevLocation();
    if (!freeMode) native::Pellacord::getInstance().reportGameEvent("logLevelFinished", id);
}

void ReverseHiddenObjScene::returnToPrevLocation() {
    // The way back works while the hot spot is disabled.
    if (auto back = std::dynamic_pointer_cast<items::ItemBase>(getItem(BACK))) back->onMouseAction();
    else LogError("Scene \"" + id + "\" has no \"BACK\" item; the player leaves it by the panel.");
}

// --- hints ---

LocationBase::Items ReverseHiddenObjScene::hintCandidates() const {
    // With the order "a,,b" and no item named b, the candidates are just a: empty parts and
    // unknown names drop out. An order in which no name is known gives an empty list, not the
    // spots.
    const std::string order = hintOrder();
    if (order.empty()) return spots();
    Items out;
    for (const auto& name : sdk::utils::NameList::split(order, {.keepEmpty = false}))
        if (auto item = getItem(name)) out.push_back(item);
    return out;
}

void ReverseHiddenObjScene::setHintCandidates() {
    if (auto* logic = reverseHint()) logic->setObjectsList(hintCandidates());
}

void ReverseHiddenObjScene::onEnabledHintClick() {
    auto* logic = reverseHint();
    // A click while a hint is showing changes nothing, neither the candidates nor the highlight.
    if (!logic || logic->isHintShowed()) return;
    // Built again at each click, since the spots to fill may have changed after the opening.
    logic->setObjectsList(hintCandidates());
    logic->startHighlightByHint();
}

// --- closing ---

void ReverseHiddenObjScene::stopListening() {
    // Only the listening ends here; ending_ and resultStarted_ keep their values.
    for (auto* handle : {&needRemove_, &hintHided_, &finalFound_, &resultFound_}) handle->reset();
    spotFound_.clear();
}

}  // namespace puzzleAdventure::locations
