/*
 * Runs a scene whose visits depend on story progress: findVisit derives the visit number from the
 * story state and the result items not yet found, and generateSets stores it in logicType and
 * additionalSet. That number then picks the visit's spots, final animation, hidden items, remark
 * and hint order by group or node name. An opening goes attachView, generateSets, then the view
 * and initGraphics, which either starts placing or, if every spot is filled, goes on with the
 * ending. Room-file data must be built before the string lists are read, because the inventory
 * entries are matched against the spots.
 */
#include "puzzleAdventure/locations/HiddenObjLocationLogic2.h"

#include <algorithm>

#include "native/Pellacord.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/Inventory.h"
#include "puzzleAdventure/gamePanel/hiddenObject/InventoryForReverseHO.h"
#include "puzzleAdventure/items/FindableItem.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/items/ItemDrag.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/HiddenObjAwards.h"
#include "puzzleAdventure/locations/HiddenObjSceneControls.h"
#include "puzzleAdventure/locations/LocationPresentation.h"
#include "puzzleAdventure/locations/LocationRecord.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/locations/hint/HintLogic.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "sdk/data/KeyCode.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/utils/NameList.h"

namespace puzzleAdventure::locations {

using gamePanel::GamePanelLogic;
using gamePanel::PanelContentClass;
using gamePanel::hiddenObject::InventoryForReverseHO;

namespace {
// The shared empty list lives for the whole program, so visitSpots can return a reference even
// when the visit has no group.
const LocationBase::Items& noItems() {
    static const LocationBase::Items none;
    return none;
}
}  // namespace

HiddenObjLocationLogic2::HiddenObjLocationLogic2() = default;
HiddenObjLocationLogic2::~HiddenObjLocationLogic2() = default;

PanelContentClass HiddenObjLocationLogic2::getGamePanelClass() const {
    return PanelContentClass::of<InventoryForReverseHO>();
}

// logicType is -1 until generateSets has run; the key is then "logic-1", and a room without such a
// group gives the empty list.
const LocationBase::Items& HiddenObjLocationLogic2::visitSpots() const {
    auto group = hItemByGroups.find(LOGIC_PREFIX + std::to_string(logicType));
    return group == hItemByGroups.end() ? noItems() : group->second;
}

// --- building ---

void HiddenObjLocationLogic2::initializeItems(std::shared_ptr<sdk::data::Xml> roomFile, bool readRecord) {
    pugi::xml_node root = roomFile ? roomFile->node() : pugi::xml_node();
    const std::string calls = root.attribute("numberOfCalls").value();
    // A missing attribute gives 0, and other values are held to 0..MAX_CALLS: "100" becomes 64 and
    // "-3" becomes 0. The attribute is read before roomFile is moved into buildItems below.
    numbersOfCalls = calls.empty() ? 0 : std::clamp(root.attribute("numberOfCalls").as_int(0), 0, MAX_CALLS);
    // Without it every visit counts as the last one: the first completed visit solves the scene.
    if (calls.empty()) LogError("Scene \"" + id + "\" gives no numberOfCalls; every visit counts as its last.");
    if (!buildItems(std::move(roomFile), readRecord)) {
        LogError("Scene \"" + id + "\" names no inventory list (inventoryItemsXML); nothing can be placed.");
        return;
    }
    // Reached only when buildItems succeeded, since the lists are looked up by inventoryItemsXML.
    readLists();
}

void HiddenObjLocationLogic2::onAllItemInited() {
    ReverseHiddenObjScene::onAllItemInited();
    // The record is read once every item, the text-only entries included, has taken its record.
    if (!inventoryItemsXML.empty() && readRecord_) record().read();
}

void HiddenObjLocationLogic2::readLists() {
    const bool chapter = tools::GameProbe::get().playingChapter();
    auto& store = sdk::managers::DataMgr::GetInstance();
    auto strings = chapter ? sdk::data::Xml::from(store.GetData(STRINGS_BW)) : nullptr;
    // The bonus strings count only when they could be loaded. File and section names switch
    // together on this flag, so a chapter without its own strings falls back to STRINGS with
    // INVENTORY_SECTION and ITEMS_SECTION.
    const bool bonus = chapter && strings;
    if (!bonus) strings = sdk::data::Xml::from(store.GetData(STRINGS));
    pugi::xml_node table = strings ? strings->node() : pugi::xml_node();
    pugi::xml_node list =
        table.child(bonus ? INVENTORY_SECTION_BW : INVENTORY_SECTION).child(inventoryItemsXML.c_str());
    if (!list)
        LogError("Scene \"" + id + "\": the inventory list \"" + inventoryItemsXML + "\" is missing; it is empty.");
    // A missing list is still passed on as an empty node; the check below then runs over the spots
    // of every logic group, not just those of one visit.
    readInventoryEntries(list, "inventory list");
    if (!itemsXML.empty()) readNames(table.child(bonus ? ITEMS_SECTION_BW : ITEMS_SECTION).child(itemsXML.c_str()));
    // A spot no entry names never receives an object, and its visit could not end.
    for (const auto& group : aGroupsOrder)
        if (group.rfind(LOGIC_PREFIX, 0) == 0)
            reportSpotsWithoutEntry(hItemByGroups[group], " of " + group,
                                    "the inventory list \"" + inventoryItemsXML + "\"; its visit cannot end.");
}

// --- the visit ---

HiddenObjLocationLogic2::Visit HiddenObjLocationLogic2::findVisit() const {
    Visit visit;
    const double state = profileRecord() ? profileRecord()->getState() : 0;
    // The state groups in story order; walking them gives the same visit as every state up to
    // the story's, which a save may make huge.
    std::vector<int> numbers;
    for (const auto& [group, items] : hItemByGroups) {
        if (group.rfind(STATE_PREFIX, 0) != 0) continue;
        const std::string suffix = group.substr(6);
        // Nine digits at most keep std::stoi within int range, so it cannot throw for a long
        // suffix; the digit test also refuses signs and spaces.
        if (suffix.empty() || suffix.size() > 9 || suffix.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const int n = std::stoi(suffix);
        // Only the plain spelling is accepted: "07" parses to 7 but does not match, and the lookup
        // by rebuilt name below would throw for it.
        if (std::to_string(n) == suffix) numbers.push_back(n);
    }
    // Sorted as numbers, since by text "10" would come before "2" and the visits would be numbered
    // out of order.
    std::sort(numbers.begin(), numbers.end());
    for (int s : numbers) {
        // Group 0 is exempt from the state test, so it counts whatever the story state. Stopping
        // once a result is held keeps the list to one item at most.
        if (s != 0 && (!visit.results.empty() || s > state)) break;
        ++visit.index;
        const Items& group = hItemByGroups.at(STATE_PREFIX + std::to_string(s));
        // Only the first item of a group matters. An empty group yields no result but has still
        // advanced the index, so the later visits keep their numbers.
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
    // While open, itemsLeft answers for the visit chosen at opening. Closed, that count may be out
    // of date because the story can move on, so the visit is worked out afresh.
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
    // Must come before the view is attached: initGraphics takes its groups and result item from
    // logicType and additionalSet.
    generateSets();
    if (!freeMode) sound::PlayersMgr::instance().musicPlayer().setPlaying(false);
    LocationBase::attachView(newView);
    afterOpening();
    cheatKey_.reset();
    if (tools::GameProbe::developerCheats())
        cheatKey_ = listenKey(sdk::data::KeyCode::F5, {}, sdk::managers::GlobalEventMgr::KEY_UP, [this] {
            // Ignored once the ending runs, so a second key press cannot start it again.
            if (!ending_) startEndSequence();
        });
    if (!freeMode) native::Pellacord::getInstance().reportGameEvent("logLevelStart", id);
}

// checkAchievement is not called here, unlike in runEndSequence; initGraphics calls it when it
// finds every spot filled.
void HiddenObjLocationLogic2::resumeEndSequence() {
    // Entered again in the middle of the end sequence: it goes on, the panel shows the bar already.
    ending_ = true;
    disableBack();
    showAllHiddenObjectsFoundMessage();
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
    // Null when no result is due or the item is not an ItemBase; onViewShowed then leaves the
    // scene at once.
    resultItem = additionalSet.empty() ? nullptr : std::dynamic_pointer_cast<items::ItemBase>(additionalSet.front());
    countPlaced();
    // Everything outside the buttons group is switched off here, spots of other visits included.
    for (const auto& group : aGroupsOrder) {
        if (group == BUTTONS) continue;
        if (auto it = hItemByGroups.find(group); it != hItemByGroups.end())
            for (const auto& item : it->second) item->setEnabled(false);
    }
    hideVisitItems();
    stopListening();
    if (foundItemCount == static_cast<int>(visitSpots().size())) {
        checkAchievement();
        if (auto* panel = gamePanel()) panel->setPanelContentClass(PanelContentClass::of<gamePanel::Inventory>());
        // The final animation has already played but its result was not taken, so the item is
        // handed out without replaying it.
        if (finalAnim && finalAnim->isFound() && resultItem && !resultItem->isFound()) handOutResultItem();
    } else {
        startPlacing(true);
    }
    showVisitRemark();
}

void HiddenObjLocationLogic2::hideVisitItems() {
    pugi::xml_node root = oGameXml ? oGameXml->node() : pugi::xml_node();
    const std::string list = root.child((ITEMS_TO_HIDE_PREFIX + std::to_string(logicType)).c_str()).text().get();
    auto room = view ? view->getLocationMov() : nullptr;
    // Each name is tried as a scene item first, then as a plain child of the room picture, so
    // scenery that is not an item can be hidden too. Unknown names are passed over.
    for (const auto& name : sdk::utils::NameList::split(list, {.keepEmpty = false})) {
        if (auto item = getItem(name)) {
            if (item->content()) item->content()->setVisible(false);
        } else if (auto child = room ? room->getChildByName(name) : nullptr) {
            child->setVisible(false);
        }
    }
}

bool HiddenObjLocationLogic2::spotWaitsFor(const Item& spot, const std::string& object) const {
    const Items& visit = visitSpots();
    // Spots of other visits are refused even if they would accept the object.
    if (std::find(visit.begin(), visit.end(), spot) == visit.end()) return false;
    auto* stated = dynamic_cast<items::StatedItem*>(spot.get());
    if (!stated) return false;
    // Only an object the spot still waits for, in this state or a later one.
    const std::vector<std::string> remaining = stated->getRemainingDependencies(stated->getCurrentLabelName());
    return std::find(remaining.begin(), remaining.end(), object) != remaining.end();
}

void HiddenObjLocationLogic2::showVisitRemark() {
    if (logicType < 0 || logicType > 2) return;
    presentation().sendRequest(data::HintData::ON_NO_ITEM_USED, "visit" + std::to_string(logicType), "m1",
                               platform::Value(), true);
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

// --- placing and the end sequence ---

void HiddenObjLocationLogic2::onInventoryEmptied() {
    if (auto* panel = gamePanel()) panel->enableControls(false, false);
}

void HiddenObjLocationLogic2::runEndSequence() {
    showAllHiddenObjectsFoundMessage();
    checkAchievement();
}

void HiddenObjLocationLogic2::showAllHiddenObjectsFoundMessage() {
    if (auto* panel = gamePanel()) panel->enableControls(false, false);
    playFinalAnimation();
}

void HiddenObjLocationLogic2::onResultTaken() {
    // Cleared before the base handler, so that isGlowingNeeded already answers false if asked
    // while the scene is still open.
    itemsLeft = 0;
    ReverseHiddenObjScene::onResultTaken();
    if (!freeMode && (id == "hoBoysWard" || id == "hoRiver"))
        native::Pellacord::getInstance().userDidSignificantEvent();
}

void HiddenObjLocationLogic2::checkAchievement() {
    auto* record = hiddenObjSave();
    // Once per visit: an opening in the middle of the end sequence finds it done.
    if (record && record->getAchievedVisit() == logicType) return;
    // The visit is marked before the awards call, so a repeated check returns early. Without a
    // record nothing is remembered and the call below runs on each check.
    if (record) record->setAchievedVisit(logicType);
    HiddenObjAwards::visitEnded(profileRecord(), record, logicType, numbersOfCalls);
}

// --- hints ---

std::string HiddenObjLocationLogic2::hintOrder() const {
    auto stored = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData(id));
    // Data stored under the scene's id takes precedence over the loaded room file, which serves
    // only when the former gives no document.
    pugi::xml_node root = stored ? stored->node() : (oGameXml ? oGameXml->node() : pugi::xml_node());
    return root.child((HINT_ORDER_PREFIX + std::to_string(logicType)).c_str()).text().get();
}

void HiddenObjLocationLogic2::onEnabledHintClick() {
    if (auto* record = profileRecord()) record->setHint(true);
    if (auto* own = hiddenObjSave()) own->setHint(true);
    ReverseHiddenObjScene::onEnabledHintClick();
}

void HiddenObjLocationLogic2::onPause() {
    if (hintLogic && !freeMode) hintLogic->hideHint();
}

// --- closing ---

void HiddenObjLocationLogic2::onViewRemoved(platform::Event& event) { LocationBase::onViewRemoved(event); }

void HiddenObjLocationLogic2::closeView() {
    if (sceneControls_) sceneControls_->close();
    if (isOpen()) presentation().specialStopMusik();
    // These listeners and the keys call back into this object, so they are dropped before the
    // items they work with.
    for (auto* handle : {&pause_, &bookOpened_, &screenChanged_}) handle->reset();
    stopListening();
    items::ItemDrag::getInstance().stop();
    cheatKey_.reset();
    finalAnim.reset();
    resultItem.reset();
    additionalSet.clear();
    // Undoes the enableControls(false, false) of the end sequence; otherwise the panel would stay
    // disabled after leaving.
    if (auto* panel = gamePanel()) panel->enableControls();
    closeViewOnLaterFrame();
}

}  // namespace puzzleAdventure::locations
