#include "puzzleAdventure/locations/HiddenObjLocationSecondLogic.h"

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
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/locations/ReverseSceneLists.h"
#include "puzzleAdventure/locations/hint/HiddenObjLocationSecondHintLogic.h"
#include "puzzleAdventure/tools/GameFlowMgr.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "puzzleAdventure/tools/UniqueIDGenerator.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/XmlMgr.h"
#include "sdk/utils/NameList.h"

namespace puzzleAdventure::locations {

using gamePanel::GamePanelLogic;
using gamePanel::PanelContentClass;
using gamePanel::hiddenObject::InventoryForReverseHO;

namespace {
const LocationBase::Items& noItems() {
    static const LocationBase::Items none;
    return none;
}

}  // namespace

HiddenObjLocationSecondLogic::HiddenObjLocationSecondLogic() = default;
HiddenObjLocationSecondLogic::~HiddenObjLocationSecondLogic() = default;

std::unique_ptr<data::LocationData> HiddenObjLocationSecondLogic::getNewSave() const {
    return std::make_unique<data::HiddenObjLocationData>();
}

std::unique_ptr<hint::HintLogic> HiddenObjLocationSecondLogic::getNewHintLogic() {
    return std::make_unique<hint::HiddenObjLocationSecondHintLogic>();
}

data::HiddenObjLocationData* HiddenObjLocationSecondLogic::hiddenObjSave() const {
    return dynamic_cast<data::HiddenObjLocationData*>(locationSave);
}

InventoryForReverseHO* HiddenObjLocationSecondLogic::inventory() const {
    auto* panel = gamePanel();
    return panel ? dynamic_cast<InventoryForReverseHO*>(panel->getPanelContent()) : nullptr;
}

std::string HiddenObjLocationSecondLogic::getPrevLocationID() const {
    auto back = std::dynamic_pointer_cast<items::LocationButton>(getItem(BACK));
    return back ? back->getTargetName() : "";
}

const LocationBase::Items& HiddenObjLocationSecondLogic::spots() const {
    auto group = hItemByGroups.find(ITEMS);
    return group == hItemByGroups.end() ? noItems() : group->second;
}

// --- building ---

void HiddenObjLocationSecondLogic::initializeItems(std::shared_ptr<sdk::data::Xml> roomFile, bool readRecord) {
    oGameXml = roomFile;
    pugi::xml_node root = roomFile ? roomFile->node() : pugi::xml_node();
    inventoryItemsXML = root.attribute("inventoryItemsXML").value();
    itemsXML = root.attribute("itemsXML").value();
    readRecord_ = readRecord;
    listsDone_ = false;
    LocationBase::initializeItems(std::move(roomFile), inventoryItemsXML.empty() && readRecord);
    if (inventoryItemsXML.empty()) {
        LogError("Scene \"" + id + "\" names no inventory document (inventoryItemsXML); nothing can be placed.");
        return;
    }
    // Nothing more of the game is built until the lists are here.
    tools::OnFrameFuncCaller::getInstance().setPause(true);
    auto alive = lifetime().watch();
    auto& documents = sdk::managers::XmlMgr::GetInstance();
    documents.Load(
        platform::Value(inventoryItemsXML),
        [this, alive](platform::Event&, const std::string&, const platform::Value& text) {
            if (alive.expired() || listsDone_) return;
            readInventory(text);
            if (itemsXML.empty()) {
                onListsRead();
                return;
            }
            sdk::managers::XmlMgr::GetInstance().Load(
                platform::Value(itemsXML),
                [this, alive](platform::Event&, const std::string&, const platform::Value& names) {
                    if (alive.expired() || listsDone_) return;
                    readNames(names);
                    onListsRead();
                },
                [this, alive](bool error) {
                    if (alive.expired() || listsDone_ || !error) return;
                    LogError("Scene \"" + id + "\": the names document \"" + itemsXML + "\" cannot be loaded.");
                    onListsRead();
                });
        },
        [this, alive](bool error) {
            if (alive.expired() || listsDone_ || !error) return;
            // A failed list would leave the queue paused and the game unbuilt: it goes on with empty lists.
            LogError("Scene \"" + id + "\": the inventory document \"" + inventoryItemsXML +
                     "\" cannot be loaded; the scene goes on with an empty list.");
            onListsRead();
        });
}

void HiddenObjLocationSecondLogic::readInventory(const platform::Value& text) {
    std::string error;
    auto xml = sdk::data::Xml::parse(text.asString(), &error);
    if (!xml) {
        LogError("Scene \"" + id + "\": the inventory document is not well-formed XML: " + error + ".");
        return;
    }
    bool truncated = false;
    for (const auto& entry : readReverseEntries(xml->node(), truncated)) {
        aProofIdsAllItems.push_back(entry.proofId);
        aDisplayNamesAllItems.push_back(entry.displayName);
        aRemoveAfterAllItems.push_back(entry.spot);
    }
    if (truncated) LogError("Scene \"" + id + "\": its inventory document is too long; the rest is left out.");
    for (const auto& spot : spots())
        if (std::find(aRemoveAfterAllItems.begin(), aRemoveAfterAllItems.end(), spot->getName()) ==
            aRemoveAfterAllItems.end())
            LogError("Scene \"" + id + "\": the spot \"" + spot->getName() +
                     "\" has no entry in the inventory document; the scene cannot end.");
}

void HiddenObjLocationSecondLogic::readNames(const platform::Value& text) {
    std::string error;
    auto xml = sdk::data::Xml::parse(text.asString(), &error);
    if (!xml) {
        LogError("Scene \"" + id + "\": the names document is not well-formed XML: " + error + ".");
        return;
    }
    auto simple = hItemByGroups.find(SIMPLE_ITEMS);
    bool truncated = false;
    for (const auto& entry : readReverseEntries(xml->node(), truncated)) {
        const std::string& name = entry.proofId;
        if (name.empty()) continue;
        auto known = hItemByNames.find(name);
        if (name.find('~') != std::string::npos) {
            if (known != hItemByNames.end() && dynamic_cast<items::StatedHOItem*>(known->second.get()))
                spotNames_.emplace_back(name, entry.displayName);
            continue;
        }
        if (known != hItemByNames.end()) continue;
        auto made = std::make_shared<items::HiddenObjItemWithText>();
        tools::UniqueIDGenerator::getObjectId(name, tools::UniqueIDGenerator::ID_ITEM);
        made->setName(name);
        made->setDisplayName(entry.displayName);
        hItemByNames[name] = made;
        ownItems_.push_back(made);
        if (simple != hItemByGroups.end()) simple->second.push_back(made);
        made->load(*this);
    }
}

void HiddenObjLocationSecondLogic::onListsRead() {
    listsDone_ = true;
    auto& queue = tools::OnFrameFuncCaller::getInstance();
    if (readRecord_) {
        auto alive = lifetime().watch();
        queue.addRequestToPlace(-1, [this, alive] {
            if (!alive.expired() && locationSave && !freeMode) locationSave->load();
        });
    }
    queue.setPause(false);
}

void HiddenObjLocationSecondLogic::onAllItemInited() {
    // After the items' own set-up, which reads their names from the room file.
    for (const auto& [name, text] : spotNames_)
        if (auto* spot = dynamic_cast<items::StatedHOItem*>(getItem(name).get())) spot->setDisplayName(text);
}

// --- availability ---

bool HiddenObjLocationSecondLogic::isAvailable(double) const { return isGlowingNeeded(); }

bool HiddenObjLocationSecondLogic::isGlowingNeeded() const {
    auto* record = hiddenObjSave();
    return !record || !record->isSolved();
}

// --- opening ---

void HiddenObjLocationSecondLogic::attachView(const std::shared_ptr<LocationViewBase>& newView) {
    ending_ = false;
    resultStarted_ = false;
    LocationBase::attachView(newView);
    if (hintLogic) hintLogic->changeMirrorEnable(true);
    if (auto* panel = gamePanel()) panel->enableMirror(true);
    if (auto* logic = dynamic_cast<hint::HiddenObjLocationHintLogic*>(hintLogic.get()))
        logic->setObjectsList(hintCandidates());
    if (foundItemCount < static_cast<int>(spots().size())) showEntranceMessage();
    else if (resultItem && !resultItem->isFound()) startEndSequence();
}

void HiddenObjLocationSecondLogic::initGraphics() {
    LocationBase::initGraphics();
    auto first = [this](const char* group) -> Item {
        auto it = hItemByGroups.find(group);
        return it == hItemByGroups.end() || it->second.empty() ? nullptr : it->second.front();
    };
    finalAnim = std::dynamic_pointer_cast<items::StatedItem>(first(FINAL_ANIMATION));
    resultItem = std::dynamic_pointer_cast<items::ItemBase>(first(RESULT_ITEM));
    if (!finalAnim) LogError("Scene \"" + id + "\" has no final animation (group \"finalAnimation\").");
    if (!resultItem) LogError("Scene \"" + id + "\" has no result item (group \"resultItem\").");
    const Items& all = spots();
    foundItemCount =
        static_cast<int>(std::count_if(all.begin(), all.end(), [](const Item& s) { return s->isFound(); }));
    spotFound_.clear();
    needRemove_.reset();
    if (foundItemCount == static_cast<int>(all.size())) return;
    if (resultItem) resultItem->setEnabled(false);
    if (finalAnim) finalAnim->setEnabled(false);
    if (auto* panel = gamePanel()) panel->setPanelContentClass(PanelContentClass::of<InventoryForReverseHO>());
    fillInventory();
    for (const auto& spot : all)
        if (auto* dispatcher = dynamic_cast<platform::EventDispatcher*>(spot.get()))
            spotFound_.push_back(dispatcher->listen(items::StatedHOItem::HO_ITEM_FOUND, *this,
                                                    [this](platform::Event&) { onSpotFound(); }));
    if (view)
        needRemove_ = view->listen(HiddenObjLocationSecondView::ITEM_NEED_REMOVE, *this,
                                   [this](platform::Event& e) { onItemNeedRemove(e); });
}

void HiddenObjLocationSecondLogic::fillInventory() {
    auto* shown = inventory();
    if (!shown) return;
    for (size_t i = 0; i < aProofIdsAllItems.size(); ++i) {
        auto spot = getItem(aRemoveAfterAllItems[i]);
        if (!spot || spot->isFound()) continue;
        // A spot half filled takes only the object its current state asks for.
        if (auto* stated = dynamic_cast<items::StatedItem*>(spot.get());
            stated && stated->getCurrentLabelName() == "act_1" && stated->getCurrentActivator() != aProofIdsAllItems[i])
            continue;
        shown->addItem(aProofIdsAllItems[i], aDisplayNamesAllItems[i], {aRemoveAfterAllItems[i]});
    }
}

void HiddenObjLocationSecondLogic::showEntranceMessage() {
    if (locationSave && !locationSave->isVisited() && !freeMode) {
        sendRequest(data::HintData::ON_LOCATION_ENTERED, "", "", 0, false);
        if (gamePanel::HintMgr::exists())
            hintHided_ = gamePanel::HintMgr::getInstance().listen(gamePanel::HintMgr::HINT_WAS_HIDED, *this,
                                                                  [this](platform::Event&) {
                                                                      hintHided_.reset();
                                                                      if (hintLogic)
                                                                          hintLogic->changeMirrorEnable(true);
                                                                  });
        return;
    }
    if (hintLogic) hintLogic->changeMirrorEnable(true);
}

void HiddenObjLocationSecondLogic::onViewShowed() {
    // As the engine's, but the first-visit remark is the scene's own (sent at the opening).
    viewShowed_.reset();
    showEnteredMsgIfNeed();
    if (locationSave && !locationSave->isVisited()) locationSave->setVisited(true);
    playEffects();
    if (resultItem && resultItem->isFound()) returnToPrevLocation();
}

// --- placing ---

void HiddenObjLocationSecondLogic::onItemNeedRemove(platform::Event& event) {
    auto* trans = dynamic_cast<sdk::events::EventTrans*>(&event);
    if (auto* shown = inventory(); trans && shown) shown->removeItem(trans->data().asString());
}

void HiddenObjLocationSecondLogic::onSpotFound() {
    const Items& all = spots();
    foundItemCount =
        static_cast<int>(std::count_if(all.begin(), all.end(), [](const Item& s) { return s->isFound(); }));
    if (auto* logic = dynamic_cast<hint::HiddenObjLocationHintLogic*>(hintLogic.get()))
        logic->setObjectsList(hintCandidates());
    if (foundItemCount == static_cast<int>(all.size())) startEndSequence();
}

// --- the end sequence ---

void HiddenObjLocationSecondLogic::startEndSequence() {
    if (ending_) return;
    ending_ = true;
    if (auto* panel = gamePanel()) panel->setPanelContentClass(PanelContentClass::of<gamePanel::Inventory>());
    if (auto back = getItem(BACK)) back->setEnabled(false);
    // An animation that has ended already sends no "itemFound" again: the result comes at once.
    if (!finalAnim || finalAnim->isFound()) {
        handOutResultItem();
        return;
    }
    finalFound_ = finalAnim->listen(items::FindableItem::ITEM_FOUND, *this, [this](platform::Event&) {
        finalFound_.reset();
        if (isOpen()) handOutResultItem();
    });
    finalAnim->setEnabled(true);
    finalAnim->onMouseAction();
}

void HiddenObjLocationSecondLogic::handOutResultItem() {
    if (resultStarted_) return;
    resultStarted_ = true;
    if (!resultItem || resultItem->isFound()) {
        onResultTaken();
        return;
    }
    resultFound_ = resultItem->listen(items::FindableItem::ITEM_FOUND, *this, [this](platform::Event&) {
        resultFound_.reset();
        onResultTaken();
    });
    resultItem->setEnabled(true);
    if (auto back = getItem(BACK)) back->setEnabled(false);
    resultItem->onMouseAction();
}

void HiddenObjLocationSecondLogic::onResultTaken() {
    if (auto* record = hiddenObjSave()) record->setSolved(true);
    if (!gameFinishing()) {
        if (auto back = getItem(BACK)) back->setEnabled(true);
        returnToPrevLocation();
    }
    if (!freeMode) native::Pellacord::getInstance().reportGameEvent("logLevelFinished", id);
}

void HiddenObjLocationSecondLogic::returnToPrevLocation() {
    if (auto back = std::dynamic_pointer_cast<items::ItemBase>(getItem(BACK))) back->onMouseAction();
    else LogError("Scene \"" + id + "\" has no \"BACK\" item; the player leaves it by the panel.");
}

// --- hints ---

LocationBase::Items HiddenObjLocationSecondLogic::hintCandidates() const {
    const std::string order = oGameXml ? oGameXml->node().child(HINT_ORDER).text().get() : "";
    if (order.empty()) return spots();
    Items out;
    for (const auto& name : sdk::utils::NameList::split(order, {.keepEmpty = false}))
        if (auto item = getItem(name)) out.push_back(item);
    return out;
}

void HiddenObjLocationSecondLogic::onEnabledHintClick() {
    auto* logic = dynamic_cast<hint::HiddenObjLocationSecondHintLogic*>(hintLogic.get());
    if (!logic || logic->isHintShowed()) return;
    logic->setObjectsList(hintCandidates());
    logic->startHighlightByHint();
}

// --- closing ---

void HiddenObjLocationSecondLogic::closeView() {
    for (auto* handle : {&needRemove_, &hintHided_, &finalFound_, &resultFound_}) handle->reset();
    spotFound_.clear();
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations
