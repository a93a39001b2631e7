/*
 * Plays a hidden-object scene in visits, each with its own set of objects to find by their
 * silhouettes. walkStateGroups() works out the visit from the story state and the final items
 * already taken; initGraphics() keeps the answer in logicType and finalItem and has generateSets()
 * count and list the objects. The panel list's events lower the counters, and its last one leads
 * through onAllItemsFound() and the visit's animation to grabFinalItem(), which takes the final
 * item and brings the player back. A visit with nothing left to find goes straight to the final
 * item. Closing drops most listeners and finalItem, and the next opening works everything out
 * again.
 */
#include "puzzleAdventure/locations/ShapesHiddenObject.h"
#include "puzzleAdventure/locations/HiddenObjAwards.h"
#include "puzzleAdventure/locations/HiddenObjSceneControls.h"

#include <algorithm>
#include <cmath>

#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/Inventory.h"
#include "puzzleAdventure/gamePanel/hiddenObject/HiddenItemsShapesList.h"
#include "puzzleAdventure/items/ComplexItem.h"
#include "puzzleAdventure/items/FindableItem.h"
#include "puzzleAdventure/items/HiddenObjItem.h"
#include "puzzleAdventure/items/LocationButton.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/HiddenObjLocationLogic.h"
#include "puzzleAdventure/locations/LocationPresentation.h"
#include "puzzleAdventure/locations/LocationRecord.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/locations/hint/HiddenObjLocationHintLogic.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/UniqueIDGenerator.h"
#include "sdk/data/KeyCode.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/utils/NameList.h"

namespace puzzleAdventure::locations {

using gamePanel::GamePanelLogic;
using gamePanel::PanelContentClass;
using gamePanel::hiddenObject::HiddenItemsShapesList;
using items::HiddenObjItem;
using Found = HiddenObjLocationLogic;  // the bounds and room-file readers all hidden-object scenes share

namespace {}  // namespace

ShapesHiddenObject::ShapesHiddenObject() = default;

ShapesHiddenObject::~ShapesHiddenObject() = default;

std::unique_ptr<data::LocationData> ShapesHiddenObject::getNewSave() const {
    return std::make_unique<data::HiddenObjLocationData>();
}

std::unique_ptr<hint::HintLogic> ShapesHiddenObject::getNewHintLogic() {
    return std::make_unique<hint::HiddenObjLocationHintLogic>();
}

data::HiddenObjLocationData* ShapesHiddenObject::hiddenObjSave() const {
    // Null when the profile holds a record of another kind, or none.
    return dynamic_cast<data::HiddenObjLocationData*>(getSaveData());
}

HiddenItemsShapesList* ShapesHiddenObject::list() const {
    // Null until createPanel() has put the shapes list into the panel, and again once the
    // inventory replaces it, so the list is looked up at each use and never stored.
    auto* panel = gamePanel();
    return panel ? dynamic_cast<HiddenItemsShapesList*>(panel->getPanelContent()) : nullptr;
}

std::string ShapesHiddenObject::getPrevLocationID() const {
    // A BACK item that is not a location button counts as no way back and gives the empty string.
    auto back = std::dynamic_pointer_cast<items::LocationButton>(getItem(Found::BACK));
    return back ? back->getTargetName() : "";
}

// --- the room file and the list ---

void ShapesHiddenObject::initializeItems(std::shared_ptr<sdk::data::Xml> roomFile, bool readRecord) {
    pugi::xml_node root = roomFile ? roomFile->node() : pugi::xml_node();
    // The room file is kept for applyHidingLists() only when one of these two elements has text;
    // otherwise locationXML stays null and no object is hidden.
    locationXML.reset();
    for (const char* hiding : {"itemsToHide0", "itemsToHide1"})
        if (!std::string(root.child(hiding).text().get()).empty()) locationXML = roomFile;
    itemsXML = root.attribute("itemsXML").value();
    // One capacity for each visit; setOf() uses the visit number as the index.
    aSetsCapacity = Found::readSetsCapacity(root, DEF_NUMBER_OF_CALLS, DEF_ITEMS_IN_SET, id);
    if (itemsXML.empty()) LogError("Scene \"" + id + "\" names no item list (itemsXML); its objects have no shapes.");
    // When a list is named, the record is not read here, because readShapesList() may still add
    // items; onAllItemInited() reads it afterwards.
    LocationBase::initializeItems(std::move(roomFile), itemsXML.empty() && readRecord);
    // Comes after the base class has built the room file's items, since an entry makes an item
    // only when its name is not yet known.
    if (!itemsXML.empty()) readShapesList();
}

void ShapesHiddenObject::onAllItemInited() {
    // The record is read once every item, the list's own included, has taken its record.
    if (!itemsXML.empty()) record().read();
}

void ShapesHiddenObject::readShapesList() {
    const bool chapter = tools::GameProbe::get().playingChapter();
    // The document has to stay alive in this variable for the whole method: the nodes below only
    // point into it.
    auto strings = sdk::data::Xml::from(
        sdk::managers::DataMgr::GetInstance().GetData(chapter ? Found::STRINGS_BW : Found::STRINGS));
    // The file and its section are chosen by the same flag and have to match. If the file, the
    // section or the list is missing, the node is null and the loop below has nothing to read.
    pugi::xml_node entries =
        strings
            ? strings->node().child(chapter ? Found::ITEMS_SECTION_BW : Found::ITEMS_SECTION).child(itemsXML.c_str())
            : pugi::xml_node();
    if (!entries) LogError("Scene \"" + id + "\": the item list \"" + itemsXML + "\" is missing; nothing has a shape.");
    hShapesList.clear();
    auto logic0 = hItemByGroups.find("logic0");
    size_t read = 0;
    for (pugi::xml_node entry : entries.children("item")) {
        // Counts every entry, including those skipped below for want of a name or a shape, so the
        // bound limits the reading and not only the items made.
        if (++read > Found::MAX_LIST_ENTRIES) {
            LogError("Scene \"" + id + "\": its list has more than " + std::to_string(Found::MAX_LIST_ENTRIES) +
                     " entries; the rest are left out.");
            break;
        }
        const std::string name = entry.attribute("proof_id").value();
        const std::string shape = entry.attribute("shapeID").value();
        if (name.empty()) continue;
        if (shape.empty()) {
            // Without a shape the object cannot be listed: the entry is left out, the scene plays on.
            LogError("\tUndefined shape id for \"" + name + "\" at \"" + id + "\".");
            continue;
        }
        // Stored for the room file's own items as well. When a name stands twice, the later shape
        // wins.
        hShapesList[name] = shape;
        if (hItemByNames.count(name)) continue;
        // An object of the art that the room file leaves out: a plain one, in the first visit.
        auto made = std::make_shared<HiddenObjItem>();
        tools::UniqueIDGenerator::getObjectId(name, tools::UniqueIDGenerator::ID_ITEM);
        made->setName(name);
        hItemByNames[name] = made;
        ownItems_.push_back(made);
        // New objects go behind those of the room file, and setOf() takes a set from the front. If
        // the first capacity is 12 and the room file put 10 objects in the group, 4 added ones
        // bring it to 14 and only the first 2 of them get into the set.
        if (logic0 != hItemByGroups.end()) logic0->second.push_back(made);
        // Loaded last, when the item can already be found by name and in its group.
        made->load(*this);
    }
}

// --- the visit ---

ShapesHiddenObject::Walk ShapesHiddenObject::walkStateGroups() const {
    // Goes through the final items in story order and stops at the first one not yet taken. With
    // state 1 and the groups state_0, state_1 and state_2, the third is not looked at, because 2
    // is not below 1 + 1. If the first final item is taken and the second is not, the walk ends at
    // the second with unfound set; if both are taken, finalItem is still the second and unfound
    // stays as it began.
    Walk walk;
    const double state = profileRecord() ? profileRecord()->getState() : 0;
    // The state groups in story order; walking them, not every state up to the story's (which a
    // save may make huge), gives the same visit.
    const std::vector<int> numbers = Found::stateGroupNumbers(hItemByGroups);
    for (int n : numbers) {
        // State 0 is always looked at; a later one once the story has come within one of it.
        if (n != 0 && !(n < state + 1)) break;
        const Items& group = hItemByGroups.at("state_" + std::to_string(n));
        // Only the first item of a group counts as its final item. A group that is empty or begins
        // with another type is passed over without raising the visit number, so visits are
        // numbered by usable groups: state_0, state_2 and state_5 give three visits in a row.
        auto final = group.empty() ? nullptr : std::dynamic_pointer_cast<HiddenObjItem>(group.front());
        if (!final) continue;
        walk.finalItem = final;
        ++walk.visit;
        if (!final->isFound()) {
            walk.unfound = true;
            break;
        }
    }
    return walk;
}

int ShapesHiddenObject::getCurrentLogic() const { return walkStateGroups().visit; }

bool ShapesHiddenObject::isGlowingNeeded() const {
    // While the scene is open the live counter answers. For a closed scene itemsLeft is only a
    // mark, 1 or 0, for whether a final item waits; generateSets() replaces it with a real count
    // at the next opening.
    if (isOpen()) return itemsLeft != 0;
    itemsLeft = walkStateGroups().unfound ? 1 : 0;
    return itemsLeft != 0;
}

bool ShapesHiddenObject::isAvailable(double state) const {
    // The base class is asked first, so itemsLeft is not refreshed when it already says no.
    return LocationBase::isAvailable(state) && isGlowingNeeded();
}

LocationBase::Items ShapesHiddenObject::setOf(int visit) const {
    // A visit without a group quietly has an empty set, which generateSets() treats as finished.
    auto group = hItemByGroups.find("logic" + std::to_string(visit));
    if (group == hItemByGroups.end()) return {};
    // Has to stand before the capacity is read, since the visit number is used there as an index
    // without a further check.
    if (visit < 0 || visit >= getNumOfCalls()) {
        LogError("Scene \"" + id + "\": visit " + std::to_string(visit) + " is beyond its " +
                 std::to_string(getNumOfCalls()) + " visits; it has no set.");
        return {};
    }
    // A group shorter than the capacity gives what it has.
    const size_t count = std::min<size_t>(aSetsCapacity[visit], group->second.size());
    return Items(group->second.begin(), group->second.begin() + static_cast<long>(count));
}

// --- opening ---

void ShapesHiddenObject::attachView(const std::shared_ptr<LocationViewBase>& newView) {
    LocationBase::attachView(newView);
    // After the opening: music that already sounds plays on, the scene's playlist takes over later.
    if (!freeMode) sound::PlayersMgr::instance().musicPlayer().setPlaying(false);
}

void ShapesHiddenObject::onViewShowed() {
    // The ordinary entry remark: the silhouette scene voices no hidden-object entrance of its own.
    presentation().onEnterShowMessageFromMirror();
    LocationBase::onViewShowed();
}

void ShapesHiddenObject::initGraphics() {
    LocationBase::initGraphics();
    Walk walk = walkStateGroups();
    // The objects of earlier visits show again (complex items keep their finished state).
    for (int k = 0; k < walk.visit; ++k)
        if (auto group = hItemByGroups.find("logic" + std::to_string(k)); group != hItemByGroups.end())
            for (const auto& item : group->second)
                if (item->content() && !dynamic_cast<items::ComplexItem*>(item.get()))
                    item->content()->setVisible(true);
    // The visit and its final item have to be set before generateSets(), which picks the set by
    // the one and may take the other at once.
    logicType = walk.visit;
    finalItem = walk.finalItem;
    // An item still to be taken gets the flight to the toolbar as its animation before anything
    // can click it.
    if (finalItem && !finalItem->isFound()) finalItem->setAnimProps(nullptr, items::FindableItem::ANIM_TO_TOOLBAR);
    generateSets();
    // Copied after the list is built, so objects that could not be listed are already taken off.
    // From here the two counters part: this one falls with clicks, itemsLeft with finds.
    itemsLeftMirror = itemsLeft;
    // Runs after the loop that shows the objects of earlier visits, so an object named in the
    // hiding list ends up hidden.
    applyHidingLists(logicType);
    showVisitRemark(logicType);
}

void ShapesHiddenObject::generateSets() {
    itemsLeft = 0;
    // Everything except the buttons is switched off, including the final item, which
    // grabFinalItem() enables again.
    for (const auto& group : aGroupsOrder) {
        if (group == "buttons") continue;
        if (auto it = hItemByGroups.find(group); it != hItemByGroups.end())
            for (const auto& item : it->second) item->setEnabled(false);
    }
    const Items set = setOf(logicType);
    itemsLeft = static_cast<int>(std::count_if(set.begin(), set.end(), [](const Item& i) { return !i->isFound(); }));
    // Happens when the set was completed earlier but its final item was not taken, and also when
    // the visit has no set. No list is made then.
    if (itemsLeft == 0) {
        grabFinalItem();
        return;
    }
    // The shapes list has to be in the panel before createShapesList() asks for it.
    createPanel();
    // The miss counting starts; zoom and pan follow once the view has shown, until it goes.
    sceneControls().open();
    createShapesList(set);
}

void ShapesHiddenObject::createPanel() {
    if (auto* panel = gamePanel()) panel->setPanelContentClass(PanelContentClass::of<HiddenItemsShapesList>());
}

void ShapesHiddenObject::createShapesList(const Items& objects) {
    auto* shown = list();
    // From the last object to the first: the list runs in reverse file order.
    for (auto at = objects.rbegin(); at != objects.rend(); ++at) {
        const Item& object = *at;
        // Objects found in an earlier opening of the same visit are neither listed nor taken off,
        // since itemsLeft never counted them.
        if (object->isFound()) continue;
        auto shape = hShapesList.find(object->getName());
        auto item = std::dynamic_pointer_cast<items::ItemBase>(object);
        bool listed = false;
        if (shape == hShapesList.end())
            LogError("Scene \"" + id + "\": \"" + object->getName() + "\" has no shape; it is left out of the set.");
        else if (shown && item) listed = shown->addItemsShape(item, shape->second);
        // An object that cannot be listed cannot be found: it does not count.
        if (!listed && shown) --itemsLeft;
    }
    // Without a list there is nothing to fill or hear, and itemsLeft keeps the full number of
    // unfound objects.
    if (!shown) return;
    shown->setItemsLeftText(itemsLeft);
    shown->update();
    // Each of the three listeners ignores events from a list that is no longer the one in the
    // panel.
    allFound_ = shown->listen(HiddenItemsShapesList::EVENT_ALL_ITEMS_FOUND, *this, [this](platform::Event& e) {
        if (fromCurrentList(e)) onAllItemsFound();
    });
    itemFound_ = shown->listen(HiddenItemsShapesList::EVENT_ITEM_FOUND, *this, [this](platform::Event& e) {
        if (!fromCurrentList(e)) return;
        --itemsLeft;
        // The text never shows a number below zero, even if more finds are reported than were
        // counted.
        if (auto* current = list()) current->setItemsLeftText(std::max(itemsLeft, 0));
    });
    itemClicked_ = shown->listen(HiddenItemsShapesList::ITEM_CLICKED, *this, [this](platform::Event& e) {
        if (!fromCurrentList(e)) return;
        // Reaches zero at the click on the last object, without waiting for it to be reported
        // found. The test is for exactly zero, so further clicks do not repeat the call;
        // closeView() calls enableControls() with both values true.
        if (--itemsLeftMirror == 0)
            if (auto* panel = gamePanel()) panel->enableControls(false, true);
    });
    cheatKeys_.clear();
    // On release, F5 ends the set by the same route as the last find, with the objects switched
    // off first.
    if (tools::GameProbe::developerCheats())
        cheatKeys_.push_back(listenKey(sdk::data::KeyCode::F5, {}, sdk::managers::GlobalEventMgr::KEY_UP, [this] {
            // The set ends at once.
            itemsLeft = 0;
            cheatKeys_.clear();
            for (const auto& group : aGroupsOrder)
                if (group != "buttons")
                    if (auto it = hItemByGroups.find(group); it != hItemByGroups.end())
                        for (const auto& item : it->second) item->setEnabled(false);
            onAllItemsFound();
        }));
    if (shown->shapesCount() == 0) {
        // Nothing could be listed: the visit goes on to its end.
        itemsLeft = 0;
        onAllItemsFound();
    }
}

bool ShapesHiddenObject::fromCurrentList(const platform::Event& event) const {
    const auto* current = list();
    // The list is converted to its EventDispatcher base before the comparison, because a base may
    // lie at another address than the whole object. Without a list in the panel, no event matches.
    return current && event.target() == static_cast<const platform::EventDispatcher*>(current);
}

void ShapesHiddenObject::stopListeningToList() {
    // Used both before the inventory replaces the list and at closing, so a late event cannot end
    // the visit a second time.
    allFound_.reset();
    itemFound_.reset();
    itemClicked_.reset();
}

void ShapesHiddenObject::applyHidingLists(int visit) {
    if (!locationXML || visit < 0) return;
    pugi::xml_node root = locationXML->node();
    // Visit 1 reads the element itemsToHide1. A missing element gives empty text and so no names,
    // and names of unknown items, of other item types or of items without content are passed over.
    for (const auto& name : sdk::utils::NameList::split(
             root.child(("itemsToHide" + std::to_string(visit)).c_str()).text().get(), {.keepEmpty = false}))
        if (auto item = std::dynamic_pointer_cast<HiddenObjItem>(getItem(name)); item && item->content())
            item->content()->setVisible(false);
}

void ShapesHiddenObject::showVisitRemark(int visit) {
    // Visits 0, 1 and 2 have a remark, asked for as "visit0" to "visit2"; later visits ask for
    // none.
    if (visit < 0 || visit > 2) return;
    presentation().sendRequest(data::HintData::ON_NO_ITEM_USED, "visit" + std::to_string(visit), "m1",
                               platform::Value(), true);
}

// --- the end of a visit ---

void ShapesHiddenObject::onAllItemsFound() {
    // Comes first, since the panel content changes below and the end of a visit must run only
    // once.
    stopListeningToList();
    cheatKeys_.clear();
    if (auto* panel = gamePanel()) panel->setPanelContentClass(PanelContentClass::of<gamePanel::Inventory>());
    // Visit 0 looks for the group finalAnim0 and plays its first item. A missing or empty group,
    // or an item of another type, sends the visit straight to the final item.
    auto group = hItemByGroups.find("finalAnim" + std::to_string(logicType));
    finalAnim = group != hItemByGroups.end() && !group->second.empty()
                    ? std::dynamic_pointer_cast<items::StatedItem>(group->second.front())
                    : nullptr;
    if (!finalAnim) {
        grabFinalItem();
        return;
    }
    // Set up before activateNextState(), so a label change during that call is heard too.
    finalAnimLabel_ = finalAnim->listen(items::StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) {
        // Other labels may pass on the way; only the closing one lets the visit go on.
        if (!finalAnim || finalAnim->getCurrentLabelName() != FINAL_ANIM_LABEL) return;
        // Dropped before the final item is taken, so a repeated label cannot take it twice.
        finalAnimLabel_.reset();
        grabFinalItem();
    });
    finalAnim->activateNextState();
}

void ShapesHiddenObject::grabFinalItem() {
    // The scene stays open in this case, and the player leaves it himself.
    if (!finalItem || finalItem->isFound()) {
        LogError("Scene \"" + id + "\": visit " + std::to_string(logicType) + " has no final item to take.");
        return;
    }
    // generateSets() switched the final item off, so it has to be enabled before it is clicked
    // below.
    finalItem->setEnabled(true);
    finalItemFound_ = finalItem->listen(items::FindableItem::ITEM_FOUND, *this, [this](platform::Event&) {
        finalItemFound_.reset();
        // The item may be reported found only after the scene was closed, as closeView() leaves
        // this listener in place; without the test for an open scene the player would then be led
        // away from another room.
        if (!gameFinishing() && isOpen()) returnToPrevLocation();
    });
    // Stands in for the player's click, without a real mouse event. The listener above has to be
    // there already, in case the item is reported found during the call.
    finalItem->onMouseUpEvent(nullptr);
    // Runs right after the click and does not wait for the item to be reported found.
    checkAchievement();
}

void ShapesHiddenObject::returnToPrevLocation() {
    auto back = std::dynamic_pointer_cast<items::ItemBase>(getItem(Found::BACK));
    if (back) back->onMouseAction();
    else LogError("Scene \"" + id + "\" has no \"BACK\" item; the player leaves it by the panel.");
}

void ShapesHiddenObject::checkAchievement() {
    HiddenObjAwards::visitEnded(profileRecord(), hiddenObjSave(), logicType, getNumOfCalls());
}

// --- the hint button ---

void ShapesHiddenObject::onEnabledHintClick() {
    // Both records note the use of a hint before the test below, so a click counts even while a
    // hint is already showing.
    if (auto* record = profileRecord()) record->setHint(true);
    if (auto* own = hiddenObjSave()) own->setHint(true);
    auto* logic = dynamic_cast<hint::HiddenObjLocationHintLogic*>(hintLogic.get());
    if (!logic || logic->isHintShowed()) return;
    // Of the visit's objects only the slotted ones are enabled, so only they are candidates.
    auto group = hItemByGroups.find("logic" + std::to_string(logicType));
    // The whole group is handed over, without the limit of the visit's capacity; a visit without a
    // group gives an empty list.
    logic->setObjectsList(group != hItemByGroups.end() ? group->second : Items{});
    logic->startHighlightByHint(this);
}

// --- closing ---

void ShapesHiddenObject::closeView() {
    if (isOpen()) presentation().specialStopMusik();
    // Undoes the enableControls(false, true) of the last click, whether or not it came.
    if (auto* panel = gamePanel()) panel->enableControls(true, true);
    finalAnimLabel_.reset();
    // Tests the member instead of calling sceneControls(), which would make the controls just to
    // close them.
    if (sceneControls_) sceneControls_->close();
    cheatKeys_.clear();
    stopListeningToList();
    // The next initGraphics() finds the final item again.
    finalItem.reset();
    closeViewOnLaterFrame();
}

void ShapesHiddenObject::onViewRemoved(platform::Event& event) { LocationBase::onViewRemoved(event); }

HiddenObjSceneControls& ShapesHiddenObject::sceneControls() {
    // Made at first need and then kept, so later openings use the same controls.
    if (!sceneControls_)
        sceneControls_ = std::make_shared<HiddenObjSceneControls>(*this, HiddenObjSceneControls::silhouetteOptions());
    return *sceneControls_;
}

// False as long as no controls have been made; asking does not make them.
bool ShapesHiddenObject::isPenaltyShown() const { return sceneControls_ && sceneControls_->isPenaltyShown(); }

void ShapesHiddenObject::destroy() {
    // The scene's own listeners and references to items go before the base class takes the
    // location down. finalItemFound_ outlives closeView(), so it has to be dropped here.
    finalItemFound_.reset();
    finalAnimLabel_.reset();
    hShapesList.clear();
    locationXML.reset();
    aSetsCapacity.clear();
    finalItem.reset();
    finalAnim.reset();
    LocationBase::destroy();
}

}  // namespace puzzleAdventure::locations
