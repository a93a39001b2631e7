#include "puzzleAdventure/locations/HiddenObjLocationLogic2.h"

#include <algorithm>
#include <cmath>

#include "native/Pellacord.h"
#include "puzzleAdventure/data/FullSave.h"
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
#include "puzzleAdventure/locations/HiddenObjAwards.h"
#include "puzzleAdventure/locations/HiddenObjLocationSecondView.h"
#include "puzzleAdventure/locations/HiddenObjSceneControls.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/locations/ReverseSceneLists.h"
#include "puzzleAdventure/locations/hint/HiddenObjLocationSecondHintLogic.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/GameFlowMgr.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/ItemDrag.h"
#include "puzzleAdventure/tools/UniqueIDGenerator.h"
#include "sdk/data/KeyCode.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/utils/NameList.h"

namespace puzzleAdventure::locations {

using gamePanel::GamePanelLogic;
using gamePanel::PanelContentClass;
using gamePanel::hiddenObject::InventoryForReverseHO;
using tools::GameFlowMgr;

namespace {
const LocationBase::Items& noItems() {
    static const LocationBase::Items none;
    return none;
}
}  // namespace

HiddenObjLocationLogic2::HiddenObjLocationLogic2() = default;
HiddenObjLocationLogic2::~HiddenObjLocationLogic2() = default;

std::unique_ptr<data::LocationData> HiddenObjLocationLogic2::getNewSave() const {
    return std::make_unique<data::HiddenObjLocationData>();
}

std::unique_ptr<hint::HintLogic> HiddenObjLocationLogic2::getNewHintLogic() {
    return std::make_unique<hint::HiddenObjLocationSecondHintLogic>();
}

data::HiddenObjLocationData* HiddenObjLocationLogic2::hiddenObjSave() const {
    return dynamic_cast<data::HiddenObjLocationData*>(locationSave);
}

PanelContentClass HiddenObjLocationLogic2::getGamePanelClass() const {
    return PanelContentClass::of<InventoryForReverseHO>();
}

InventoryForReverseHO* HiddenObjLocationLogic2::inventory() const {
    auto* panel = gamePanel();
    return panel ? dynamic_cast<InventoryForReverseHO*>(panel->getPanelContent()) : nullptr;
}

std::string HiddenObjLocationLogic2::getPrevLocationID() const {
    auto back = std::dynamic_pointer_cast<items::LocationButton>(getItem(BACK));
    return back ? back->getTargetName() : "";
}

const LocationBase::Items& HiddenObjLocationLogic2::visitSpots() const {
    auto group = hItemByGroups.find(LOGIC_PREFIX + std::to_string(logicType));
    return group == hItemByGroups.end() ? noItems() : group->second;
}

// --- building ---

void HiddenObjLocationLogic2::initializeItems(std::shared_ptr<sdk::data::Xml> roomFile, bool readRecord) {
    oGameXml = roomFile;
    pugi::xml_node root = roomFile ? roomFile->node() : pugi::xml_node();
    inventoryItemsXML = root.attribute("inventoryItemsXML").value();
    itemsXML = root.attribute("itemsXML").value();
    readRecord_ = readRecord;
    const std::string calls = root.attribute("numberOfCalls").value();
    numbersOfCalls = calls.empty() ? 0 : std::clamp(root.attribute("numberOfCalls").as_int(0), 0, MAX_CALLS);
    // Without it every visit counts as the last one: the first completed visit solves the scene.
    if (calls.empty()) LogError("Scene \"" + id + "\" gives no numberOfCalls; every visit counts as its last.");
    LocationBase::initializeItems(std::move(roomFile), inventoryItemsXML.empty() && readRecord);
    aProofIdsAllItems.clear();
    aDisplayNamesAllItems.clear();
    aRemoveAfterAllItems.clear();
    if (inventoryItemsXML.empty()) {
        LogError("Scene \"" + id + "\" names no inventory list (inventoryItemsXML); nothing can be placed.");
        return;
    }
    readLists();
}

void HiddenObjLocationLogic2::onAllItemInited() {
    // After the items' own set-up, which reads their names from the room file.
    for (const auto& [name, text] : spotNames_)
        if (auto* spot = dynamic_cast<items::StatedHOItem*>(getItem(name).get())) spot->setDisplayName(text);
    // The record is read once every item, the text-only entries included, has taken its record.
    if (!inventoryItemsXML.empty() && readRecord_ && locationSave && !freeMode) locationSave->load();
}

void HiddenObjLocationLogic2::readLists() {
    const bool chapter = tools::GameProbe::get().playingChapter();
    auto& store = sdk::managers::DataMgr::GetInstance();
    auto strings = chapter ? sdk::data::Xml::from(store.GetData(STRINGS_BW)) : nullptr;
    const bool bonus = chapter && strings;
    if (!bonus) strings = sdk::data::Xml::from(store.GetData(STRINGS));
    pugi::xml_node table = strings ? strings->node() : pugi::xml_node();
    pugi::xml_node list =
        table.child(bonus ? INVENTORY_SECTION_BW : INVENTORY_SECTION).child(inventoryItemsXML.c_str());
    if (!list)
        LogError("Scene \"" + id + "\": the inventory list \"" + inventoryItemsXML + "\" is missing; it is empty.");
    bool truncated = false;
    for (const auto& entry : readReverseEntries(list, truncated)) {
        aProofIdsAllItems.push_back(entry.proofId);
        aDisplayNamesAllItems.push_back(entry.displayName);
        aRemoveAfterAllItems.push_back(entry.spot);
    }
    if (truncated) LogError("Scene \"" + id + "\": its inventory list is too long; the rest is left out.");
    if (!itemsXML.empty()) readNames(table.child(bonus ? ITEMS_SECTION_BW : ITEMS_SECTION).child(itemsXML.c_str()));
    checkSpotsHaveEntries();
}

void HiddenObjLocationLogic2::readNames(pugi::xml_node list) {
    auto simple = hItemByGroups.find(SIMPLE_ITEMS);
    bool truncated = false;
    for (const auto& entry : readReverseEntries(list, truncated)) {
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
    if (truncated) LogError("Scene \"" + id + "\": its names list is too long; the rest is left out.");
}

void HiddenObjLocationLogic2::checkSpotsHaveEntries() {
    // A spot no entry names never receives an object, and its visit could not end.
    for (const auto& group : aGroupsOrder) {
        if (group.rfind(LOGIC_PREFIX, 0) != 0) continue;
        for (const auto& spot : hItemByGroups[group])
            if (std::find(aRemoveAfterAllItems.begin(), aRemoveAfterAllItems.end(), spot->getName()) ==
                aRemoveAfterAllItems.end())
                LogError("Scene \"" + id + "\": the spot \"" + spot->getName() + "\" of " + group +
                         " has no entry in the inventory list \"" + inventoryItemsXML + "\"; its visit cannot end.");
    }
}

// --- the visit ---

HiddenObjLocationLogic2::Visit HiddenObjLocationLogic2::findVisit() const {
    Visit visit;
    const double state = GameFlowMgr::storyState();
    // The state groups in story order; walking them gives the same visit as every state up to
    // the story's, which a save may make huge.
    std::vector<int> numbers;
    for (const auto& [group, items] : hItemByGroups) {
        if (group.rfind(STATE_PREFIX, 0) != 0) continue;
        const std::string suffix = group.substr(6);
        if (suffix.empty() || suffix.size() > 9 || suffix.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const int n = std::stoi(suffix);
        if (std::to_string(n) == suffix) numbers.push_back(n);
    }
    std::sort(numbers.begin(), numbers.end());
    for (int s : numbers) {
        if (s != 0 && (!visit.results.empty() || s > state)) break;
        ++visit.index;
        const Items& group = hItemByGroups.at(STATE_PREFIX + std::to_string(s));
        if (!group.empty() && !group.front()->isFound()) visit.results.push_back(group.front());
    }
    return visit;
}

void HiddenObjLocationLogic2::generateSets() {
    Visit visit = findVisit();
    additionalSet = visit.results;
    itemsLeft = static_cast<int>(additionalSet.size());
    for (const auto& item : additionalSet)
        if (auto* findable = dynamic_cast<items::FindableItem*>(item.get()))
            findable->setAnimProps(nullptr, items::FindableItem::ANIM_TO_TOOLBAR);
    logicType = visit.index;
}

bool HiddenObjLocationLogic2::isGlowingNeeded() const {
    if (isOpen()) return itemsLeft != 0;
    return !findVisit().results.empty();
}

bool HiddenObjLocationLogic2::isAvailable(double state) const {
    return LocationBase::isAvailable(state) && isGlowingNeeded();
}

// --- opening ---

void HiddenObjLocationLogic2::attachView(const std::shared_ptr<LocationViewBase>& newView) {
    ending_ = false;
    resultStarted_ = false;
    generateSets();
    if (!freeMode) sound::PlayersMgr::instance().musicPlayer().setPlaying(false);
    LocationBase::attachView(newView);
    auto* panel = gamePanel();
    if (hintLogic) hintLogic->changeMirrorEnable(true);
    if (panel) panel->enableMirror(true);
    if (auto* logic = dynamic_cast<hint::HiddenObjLocationHintLogic*>(hintLogic.get()))
        logic->setObjectsList(hintCandidates());
    const bool allPlaced = foundItemCount == static_cast<int>(visitSpots().size());
    if (!allPlaced) {
        showEntranceMessage();
    } else if (resultItem && !resultItem->isFound()) {
        // Entered again in the middle of the end sequence: it goes on.
        ending_ = true;
        if (auto back = getItem(BACK)) back->setEnabled(false);
        showAllHiddenObjectsFoundMessage();
    }
    cheatKey_.reset();
    if (tools::GameProbe::developerCheats())
        cheatKey_ = listenKey(sdk::data::KeyCode::F5, {}, sdk::managers::GlobalEventMgr::KEY_UP, [this] {
            if (!ending_) startEndSequence();
        });
    if (!freeMode) native::Pellacord::getInstance().reportGameEvent("logLevelStart", id);
}

void HiddenObjLocationLogic2::initGraphics() {
    LocationBase::initGraphics();
    auto& bus = sdk::managers::GlobalEventMgr::GetInstance();
    pause_ = bus.listen(GamePanelLogic::GAME_PAUSE, *this, [this](platform::Event&) { onPause(); });
    bookOpened_ = bus.listen("book_opened", *this, [this](platform::Event&) { onPause(); });
    screenChanged_ = bus.listen("screen_changed", *this, [this](platform::Event&) { onPause(); });

    finalAnim.reset();
    if (auto group = hItemByGroups.find(FINAL_ANIM_PREFIX + std::to_string(logicType));
        group != hItemByGroups.end() && !group->second.empty())
        finalAnim = std::dynamic_pointer_cast<items::StatedItem>(group->second.front());
    resultItem = additionalSet.empty() ? nullptr : std::dynamic_pointer_cast<items::ItemBase>(additionalSet.front());
    const Items& spots = visitSpots();
    foundItemCount =
        static_cast<int>(std::count_if(spots.begin(), spots.end(), [](const Item& s) { return s->isFound(); }));
    for (const auto& group : aGroupsOrder) {
        if (group == BUTTONS) continue;
        if (auto it = hItemByGroups.find(group); it != hItemByGroups.end())
            for (const auto& item : it->second) item->setEnabled(false);
    }
    hideVisitItems();
    auto* panel = gamePanel();
    spotFound_.clear();
    needRemove_.reset();
    if (foundItemCount == static_cast<int>(spots.size())) {
        checkAchievement();
        if (panel) panel->setPanelContentClass(PanelContentClass::of<gamePanel::Inventory>());
        if (finalAnim && finalAnim->isFound() && resultItem && !resultItem->isFound()) handOutResultItem();
    } else {
        if (resultItem) resultItem->setEnabled(false);
        if (finalAnim) finalAnim->setEnabled(false);
        if (panel) panel->setPanelContentClass(PanelContentClass::of<InventoryForReverseHO>());
        fillInventory();
        // One by one in file order: a spot that another unplaced spot enables ends disabled.
        for (const auto& spot : spots) {
            spot->setEnabled(true);
            if (auto* dispatcher = dynamic_cast<platform::EventDispatcher*>(spot.get()))
                spotFound_.push_back(dispatcher->listen(items::StatedHOItem::HO_ITEM_FOUND, *this,
                                                        [this](platform::Event&) { onSpotFound(); }));
        }
        if (view)
            needRemove_ = view->listen(HiddenObjLocationSecondView::ITEM_NEED_REMOVE, *this,
                                       [this](platform::Event& e) { onItemNeedRemove(e); });
    }
    showVisitRemark();
}

void HiddenObjLocationLogic2::hideVisitItems() {
    pugi::xml_node root = oGameXml ? oGameXml->node() : pugi::xml_node();
    const std::string list = root.child((ITEMS_TO_HIDE_PREFIX + std::to_string(logicType)).c_str()).text().get();
    auto room = view ? view->getLocationMov() : nullptr;
    for (const auto& name : sdk::utils::NameList::split(list, {.keepEmpty = false})) {
        if (auto item = getItem(name)) {
            if (item->content()) item->content()->setVisible(false);
        } else if (auto child = room ? room->getChildByName(name) : nullptr) {
            child->setVisible(false);
        }
    }
}

void HiddenObjLocationLogic2::fillInventory() {
    auto* shown = inventory();
    if (!shown) return;
    const Items& spots = visitSpots();
    for (size_t i = 0; i < aProofIdsAllItems.size(); ++i) {
        auto spot = getItem(aRemoveAfterAllItems[i]);
        if (!spot || spot->isFound()) continue;
        if (std::find(spots.begin(), spots.end(), spot) == spots.end()) continue;
        auto* stated = dynamic_cast<items::StatedItem*>(spot.get());
        if (!stated) continue;
        // Only an object the spot still waits for, in this state or a later one.
        const std::vector<std::string> remaining = stated->getRemainingDependencies(stated->getCurrentLabelName());
        if (std::find(remaining.begin(), remaining.end(), aProofIdsAllItems[i]) == remaining.end()) continue;
        shown->addItem(aProofIdsAllItems[i], aDisplayNamesAllItems[i], {aRemoveAfterAllItems[i]});
    }
}

void HiddenObjLocationLogic2::showVisitRemark() {
    if (logicType < 0 || logicType > 2) return;
    sendRequest(data::HintData::ON_NO_ITEM_USED, "visit" + std::to_string(logicType), "m1", platform::Value(), true);
}

void HiddenObjLocationLogic2::showEntranceMessage() {
    if (locationSave && !locationSave->isVisited()) {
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

void HiddenObjLocationLogic2::onViewShowed() {
    LocationBase::onViewShowed();
    if (!resultItem || resultItem->isFound()) {
        returnToPrevLocation();
        return;
    }
    // On now the view has shown; they switch off when it goes.
    sceneControls().open();
}

HiddenObjSceneControls& HiddenObjLocationLogic2::sceneControls() {
    if (!sceneControls_)
        sceneControls_ = std::make_shared<HiddenObjSceneControls>(*this, HiddenObjSceneControls::reverseOptions());
    return *sceneControls_;
}

// --- placing ---

void HiddenObjLocationLogic2::onItemNeedRemove(platform::Event& event) {
    auto* trans = dynamic_cast<sdk::events::EventTrans*>(&event);
    auto* shown = inventory();
    if (!trans || !shown) return;
    const int left = shown->removeItem(trans->data().asString());
    if (left == 0)
        if (auto* panel = gamePanel()) panel->enableControls(false, false);
}

void HiddenObjLocationLogic2::onSpotFound() {
    const Items& spots = visitSpots();
    foundItemCount =
        static_cast<int>(std::count_if(spots.begin(), spots.end(), [](const Item& s) { return s->isFound(); }));
    if (foundItemCount < static_cast<int>(spots.size()) || ending_) return;
    startEndSequence();
}

// --- the end sequence ---

void HiddenObjLocationLogic2::startEndSequence() {
    if (ending_) return;
    ending_ = true;
    Log("Scene \"" + id + "\": every spot of visit " + std::to_string(logicType) + " is placed");
    if (auto back = getItem(BACK)) back->setEnabled(false);
    startFinalAnimation();
    if (auto* panel = gamePanel()) panel->setPanelContentClass(PanelContentClass::of<gamePanel::Inventory>());
    showAllHiddenObjectsFoundMessage();
    checkAchievement();
}

void HiddenObjLocationLogic2::startFinalAnimation() {}

void HiddenObjLocationLogic2::showAllHiddenObjectsFoundMessage() {
    if (auto* panel = gamePanel()) panel->enableControls(false, false);
    if (finalAnim && !finalAnim->isFound()) {
        finalFound_ = finalAnim->listen(items::FindableItem::ITEM_FOUND, *this, [this](platform::Event&) {
            finalFound_.reset();
            // An animation cut short by the closing ends here: the next opening hands out the result.
            if (isOpen()) handOutResultItem();
        });
        finalAnim->setEnabled(true);
        finalAnim->onMouseAction();
        return;
    }
    // Without a final animation, or with one that has ended already, the result item comes at once.
    handOutResultItem();
}

void HiddenObjLocationLogic2::handOutResultItem() {
    if (resultStarted_ || !resultItem || resultItem->isFound()) return;
    resultStarted_ = true;
    Log("Scene \"" + id + "\" hands out \"" + resultItem->getName() + "\"");
    resultFound_ = resultItem->listen(items::FindableItem::ITEM_FOUND, *this, [this](platform::Event&) {
        resultFound_.reset();
        onResultTaken();
    });
    resultItem->setEnabled(true);
    resultItem->onMouseAction();
}

void HiddenObjLocationLogic2::onResultTaken() {
    itemsLeft = 0;
    if (!gameFinishing()) returnToPrevLocation();
    if (freeMode) return;
    native::Pellacord::getInstance().reportGameEvent("logLevelFinished", id);
    if (id == "hoBoysWard" || id == "hoRiver") native::Pellacord::getInstance().userDidSignificantEvent();
}

void HiddenObjLocationLogic2::returnToPrevLocation() {
    // The way back works while the hot spot is disabled.
    if (auto back = std::dynamic_pointer_cast<items::ItemBase>(getItem(BACK))) back->onMouseAction();
    else LogError("Scene \"" + id + "\" has no \"BACK\" item; the player leaves it by the panel.");
}

void HiddenObjLocationLogic2::checkAchievement() {
    auto* record = hiddenObjSave();
    // Once per visit: an opening in the middle of the end sequence finds it done.
    if (record && record->getAchievedVisit() == logicType) return;
    if (record) record->setAchievedVisit(logicType);
    HiddenObjAwards::visitEnded(record, logicType, numbersOfCalls);
}

// --- hints ---

LocationBase::Items HiddenObjLocationLogic2::hintCandidates() const {
    auto stored = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData(id));
    pugi::xml_node root = stored ? stored->node() : (oGameXml ? oGameXml->node() : pugi::xml_node());
    const std::string order = root.child((HINT_ORDER_PREFIX + std::to_string(logicType)).c_str()).text().get();
    if (order.empty()) return visitSpots();
    Items out;
    for (const auto& name : sdk::utils::NameList::split(order, {.keepEmpty = false}))
        if (auto item = getItem(name)) out.push_back(item);
    return out;
}

void HiddenObjLocationLogic2::onEnabledHintClick() {
    if (const auto& record = GameFlowMgr::currentProfile()) record->setHint(true);
    if (auto* own = hiddenObjSave()) own->setHint(true);
    auto* logic = dynamic_cast<hint::HiddenObjLocationSecondHintLogic*>(hintLogic.get());
    if (!logic || logic->isHintShowed()) return;
    logic->setObjectsList(hintCandidates());
    logic->startHighlightByHint();
}

void HiddenObjLocationLogic2::onPause() {
    if (hintLogic && !freeMode) hintLogic->hideHint();
}

// --- closing ---

void HiddenObjLocationLogic2::onViewRemoved(platform::Event& event) { LocationBase::onViewRemoved(event); }

void HiddenObjLocationLogic2::closeView() {
    if (sceneControls_) sceneControls_->close();
    if (isOpen()) specialStopMusik();
    for (auto* handle :
         {&pause_, &bookOpened_, &screenChanged_, &needRemove_, &hintHided_, &finalFound_, &resultFound_})
        handle->reset();
    spotFound_.clear();
    tools::ItemDrag::getInstance().stop();
    cheatKey_.reset();
    finalAnim.reset();
    resultItem.reset();
    additionalSet.clear();
    if (auto* panel = gamePanel()) panel->enableControls();
    closeViewOnLaterFrame();
}

}  // namespace puzzleAdventure::locations
