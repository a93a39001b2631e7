/*
 * Builds each visit of a find-list scene, from the room file to the objects the player must find.
 * initializeItems reads the set sizes and the item list, and onAllItemInited then reads the saved
 * record. At an opening initGraphics calls generateSets, which works out the visit through
 * findVisit and either restores the saved set or has createSetType0 draw one. Both ways end in
 * addItemsGroupToSet, which enables the objects and counts them in itemsLeft. A set is stored as
 * indexes into the result of makeListGroups, so that order must come out the same at the draw and
 * at the restore.
 */
#include "puzzleAdventure/locations/HiddenObjLocationLogic.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/display/MovieClip.h"
#include "platform/time/Random.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/Inventory.h"
#include "puzzleAdventure/gamePanel/hiddenObject/HiddenItemsList.h"
#include "puzzleAdventure/items/ComplexItem.h"
#include "puzzleAdventure/items/DragableItem.h"
#include "puzzleAdventure/items/FindableItem.h"
#include "puzzleAdventure/items/HiddenObjItem.h"
#include "puzzleAdventure/items/LocationButton.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationPresentation.h"
#include "puzzleAdventure/locations/LocationRecord.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "puzzleAdventure/tools/UniqueIDGenerator.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/LogMgr.h"
#include "sdk/utils/NameList.h"

namespace puzzleAdventure::locations {

using gamePanel::GamePanelLogic;
using gamePanel::PanelContentClass;
using gamePanel::hiddenObject::HiddenItemsList;
using items::HiddenObjItem;

namespace {
/// An unsigned count of the room file: "" gives `fallback`, a number is cut to [0, limit].
unsigned countOf(pugi::xml_attribute attribute, unsigned fallback, unsigned limit) {
    // With a limit of 64, "12" gives 12, "2.7" gives 2, "500" gives 64 and "-3" gives 0. The cut
    // is made while the value is still a double, because converting a double too large for
    // unsigned is undefined behaviour.
    const std::string text = attribute.value();
    if (text.empty()) return fallback;
    const double n = attribute.as_double(0);
    if (!std::isfinite(n) || n <= 0) return 0;
    return static_cast<unsigned>(std::min<double>(std::floor(n), limit));
}

// The −1 for an absent number is the same "no value" mark that SetPlace uses for indexInSet and
// minIndex, so a real index 0 stays distinct from none.
int intOf(pugi::xml_attribute attribute) {
    const std::string text = attribute.value();
    return text.empty() ? -1 : attribute.as_int(-1);
}

// {"CUP","PEN"} gives "CUP,PEN". makeListGroups sorts by this text, so changing the separator
// could reorder the groups and shift the indexes held in saved sets.
std::string joined(const HiddenObjLocationLogic::Names& names) {
    std::string out;
    for (const auto& name : names) out += (out.empty() ? "" : ",") + name;
    return out;
}

/// Uniform in [0, 1) from the given generator.
double uniform(HiddenObjLocationLogic::Random& rng) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng); }
}  // namespace

HiddenObjLocationLogic::HiddenObjLocationLogic() = default;

HiddenObjLocationLogic::~HiddenObjLocationLogic() = default;

// hiddenObjSave casts the record back to this type, so a subclass that returns an unrelated type
// here gets null from it.
std::unique_ptr<data::LocationData> HiddenObjLocationLogic::getNewSave() const {
    return std::make_unique<data::HiddenObjLocationData>();
}

// Null when there is no record or it is of another type; generateSets and createSetType0 test for
// that and then work without saving.
data::HiddenObjLocationData* HiddenObjLocationLogic::hiddenObjSave() const {
    return dynamic_cast<data::HiddenObjLocationData*>(getSaveData());
}

// A generator passed in is not owned and must outlive its use here. It is also left out of
// seedDraw, so its sequence simply runs on from one draw to the next. drawEngine_ is mutable so
// that this const method can hand it out.
HiddenObjLocationLogic::Random& HiddenObjLocationLogic::rng() const { return random_ ? *random_ : drawEngine_; }

void HiddenObjLocationLogic::seedDraw(int visit) {
    // The run's seed, the scene and the visit: a scripted run draws the same set whatever else
    // (falling leaves, particles) took numbers before.
    std::uint64_t h = 1469598103934665603ull;
    // The "#" keeps scene and visit apart: scene "a1" in visit 2 hashes "a1#2", scene "a" in visit
    // 12 hashes "a#12". The multiplication wraps modulo 2^64, which is well defined for unsigned
    // types.
    for (unsigned char c : id + "#" + std::to_string(visit)) h = (h ^ c) * 1099511628211ull;
    drawEngine_.seed(platform::Random::seedValue() ^ h);
}

PanelContentClass HiddenObjLocationLogic::getGamePanelClass() const { return {}; }

// Looked up afresh at each use, because generateSets swaps the panel's content between the
// inventory and the list. Null means there is no panel or that it holds something other than the
// list.
HiddenItemsList* HiddenObjLocationLogic::list() const {
    auto* panel = gamePanel();
    return panel ? dynamic_cast<HiddenItemsList*>(panel->getPanelContent()) : nullptr;
}

// Null covers two cases: an unknown name, and an item that is not a HiddenObjItem.
std::shared_ptr<HiddenObjItem> HiddenObjLocationLogic::objectNamed(const std::string& name) const {
    auto it = hItemByNames.find(name);
    return it == hItemByNames.end() ? nullptr : std::dynamic_pointer_cast<HiddenObjItem>(it->second);
}

std::string HiddenObjLocationLogic::getPrevLocationID() const {
    auto back = std::dynamic_pointer_cast<items::LocationButton>(getItem(BACK));
    return back ? back->getTargetName() : "";
}

// --- the room file and the list ---

std::vector<unsigned> HiddenObjLocationLogic::readSetsCapacity(pugi::xml_node root, unsigned defaultCalls,
                                                               unsigned defaultItems, const std::string& sceneId) {
    // With numberOfCalls 2, itemsInSet 12 on the root and itemsInSet 8 on logic1, the result is
    // {12, 8}. A missing logic node yields an empty attribute in pugixml, so it falls back to the
    // root's number without a separate test.
    const unsigned calls = countOf(root.attribute("numberOfCalls"), defaultCalls, MAX_CALLS);
    const unsigned capacity = countOf(root.attribute("itemsInSet"), defaultItems, MAX_ITEMS_IN_SET);
    std::vector<unsigned> out(calls, capacity);
    for (unsigned i = 0; i < calls; ++i)
        out[i] = countOf(root.child(("logic" + std::to_string(i)).c_str()).attribute("itemsInSet"), capacity,
                         MAX_ITEMS_IN_SET);
    // The raw attribute is read again because calls has already been cut to the limit and can no
    // longer show that there were more.
    if (root.attribute("numberOfCalls").as_double(0) > MAX_CALLS)
        sdk::managers::LogMgr::GetInstance().LogError(
            "Scene \"" + sceneId + "\": more than " + std::to_string(MAX_CALLS) + " visits; the rest are left out.",
            "puzzleAdventure.locations::HiddenObjLocationLogic");
    return out;
}

std::vector<int> HiddenObjLocationLogic::stateGroupNumbers(const std::map<std::string, Items>& groups) {
    std::vector<int> numbers;
    for (const auto& [group, items] : groups) {
        if (group.rfind("state_", 0) != 0) continue;
        const std::string suffix = group.substr(6);
        // At most nine digits are let through, so the largest value is 999999999, which fits a
        // 32-bit int and cannot make std::stoi throw.
        if (suffix.empty() || suffix.size() > 9 || suffix.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const int n = std::stoi(suffix);
        // Rejects leading zeros such as "state_02". findVisit rebuilds the group name from the
        // number and looks it up with at(), which would throw if the number did not lead back to
        // the exact name.
        if (std::to_string(n) == suffix) numbers.push_back(n);
    }
    // The map is ordered as text, where "state_10" comes before "state_2"; findVisit needs numeric
    // order to stop at the right group.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

void HiddenObjLocationLogic::initializeItems(std::shared_ptr<sdk::data::Xml> roomFile, bool readRecord) {
    pugi::xml_node root = roomFile ? roomFile->node() : pugi::xml_node();
    hidingLists_.reset();
    // Keeping the shared document keeps its nodes alive for applyHidingLists, which reads them
    // again at each opening. Without any of these four nodes the pointer stays empty and that step
    // is skipped.
    for (const char* list : {"itemsToHide0", "itemsToHide1", "puzzlesItemsToHide0", "puzzlesItemsToHide1"})
        if (root.child(list)) hidingLists_ = roomFile;
    itemsXML = root.attribute("itemsXML").value();
    additionalLocationName = root.attribute("additionalLocation").value();
    aSetsCapacity = readSetsCapacity(root, DEF_NUMBER_OF_CALLS, DEF_ITEMS_IN_SET, id);
    if (itemsXML.empty()) LogError("Scene \"" + id + "\" names no item list (itemsXML); it has no set.");
    // With an item list, the base class is told not to read the record yet: readItemList may still
    // create objects, and they must exist before their saved state is applied. The room file is
    // moved away here, so everything needed from it has to be read above.
    LocationBase::initializeItems(std::move(roomFile), itemsXML.empty() && readRecord);
    if (!itemsXML.empty()) readItemList();
}

void HiddenObjLocationLogic::onAllItemInited() {
    // The record is read once every item, the list's own included, has taken its record.
    if (!itemsXML.empty()) record().read();
}

void HiddenObjLocationLogic::readItemList() {
    const bool chapter = tools::GameProbe::get().playingChapter();
    auto strings = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData(chapter ? STRINGS_BW : STRINGS));
    pugi::xml_node entries =
        strings ? strings->node().child(chapter ? ITEMS_SECTION_BW : ITEMS_SECTION).child(itemsXML.c_str())
                : pugi::xml_node();
    if (!entries)
        LogError("Scene \"" + id + "\": the item list \"" + itemsXML + "\" is missing; its objects have no names.");
    hItemDisplayNames.clear();
    realXMLItemsForDefLogic.clear();
    auto logic0 = hItemByGroups.find("logic0");
    size_t read = 0;
    for (pugi::xml_node entry : entries.children("item")) {
        if (++read > MAX_LIST_ENTRIES) {
            LogError("Scene \"" + id + "\": its list has more than " + std::to_string(MAX_LIST_ENTRIES) +
                     " entries; the rest are left out.");
            break;
        }
        const std::string name = entry.attribute("proof_id").value();
        if (name.empty() || name.find(HINT_MARKER) != std::string::npos) continue;
        auto known = hItemByNames.find(name);
        if (known == hItemByNames.end()) {
            // An object of the art that the room file leaves out: a plain one, in the first visit.
            auto made = std::make_shared<HiddenObjItem>();
            tools::UniqueIDGenerator::getObjectId(name, tools::UniqueIDGenerator::ID_ITEM);
            made->setName(name);
            hItemByNames[name] = made;
            ownItems_.push_back(made);
            // The new object becomes a candidate for the first visit's draw, but it is not put
            // into realXMLItemsForDefLogic, the list that createSetType0 uses to force entries
            // into a set.
            if (logic0 != hItemByGroups.end()) logic0->second.push_back(made);
            made->load(*this);
        } else if (logic0 != hItemByGroups.end() &&
                   std::find(logic0->second.begin(), logic0->second.end(), known->second) != logic0->second.end()) {
            // Objects of the room file's first visit get their placing numbers from the list entry
            // and are remembered as forced. For an object of a later visit the entry supplies just
            // the display name.
            if (auto object = std::dynamic_pointer_cast<HiddenObjItem>(known->second)) {
                object->setIndexInSet(intOf(entry.attribute("indexInSet")));
                object->setMinIndexInSet(intOf(entry.attribute("minIndex")));
                realXMLItemsForDefLogic.push_back(object);
            }
        }
        const std::string text = entry.attribute("proof_display_name").value();
        // The text is cut at the first "#", so "Cup#1" and "Cup#2" both become "Cup" and later
        // share one caption. Without a "#", find returns npos and substr keeps the whole text.
        hItemDisplayNames[name] = text.substr(0, text.find('#'));
    }
    // Gathers the objects in the room's group order, leaving out the buttons. It must follow the
    // loop above so that objects created there are included; initGraphics measures the average
    // object size over this list.
    aAllItems.clear();
    for (const auto& group : aGroupsOrder)
        if (group != "buttons")
            if (auto it = hItemByGroups.find(group); it != hItemByGroups.end())
                aAllItems.insert(aAllItems.end(), it->second.begin(), it->second.end());
}

// --- the visit ---

HiddenObjLocationLogic::Visit HiddenObjLocationLogic::findVisit() const {
    // The index starts at −1 and grows by one per state group walked. With groups 0, 3 and 7, the
    // story at 5 and the item of state_0 found, the walk passes 0, stops after 3 with that group's
    // unfound items, and gives index 1. Without state groups it stays −1.
    Visit visit;
    const double state = profileRecord() ? profileRecord()->getState() : 0;
    // The state groups in story order; walking them, not every state up to the story's (which a
    // save may make huge), gives the same visit.
    const std::vector<int> numbers = stateGroupNumbers(hItemByGroups);
    for (int s : numbers) {
        // Group 0 is taken whatever the story's state. A later group is reached once the earlier
        // ones have no unfound item left and the story has come that far.
        if (s != 0 && (!visit.finals.empty() || s > state)) break;
        const Items& group = hItemByGroups.at("state_" + std::to_string(s));
        if (!group.empty()) {
            for (const auto& item : group)
                if (!item->isFound()) visit.finals.push_back(item);
        } else if (!additionalLocationName.empty()) {
            // An empty group stands for a visit that ends in the extra location. A minigame room
            // counts as done by its own solved record, other names by isItemFound. An empty
            // minigame name means nothing is pending.
            auto room = registry() ? registry()->getRoom(additionalLocationName) : nullptr;
            if (room && room->isMinigame()) {
                auto* record = dynamic_cast<data::MinigameData*>(room->getSaveData());
                visit.minigame = record && record->isSolved() ? "" : additionalLocationName;
            } else {
                visit.minigame = isItemFound(additionalLocationName) ? "" : additionalLocationName;
            }
        }
        ++visit.index;
    }
    return visit;
}

// Adds to itemsLeft and additionalSet without clearing them, so the caller must empty both first
// or the final items count twice. initGraphics and generateSets each do so before their call.
int HiddenObjLocationLogic::initStatedItems() {
    curMinigame.clear();
    Visit visit = findVisit();
    curMinigame = visit.minigame;
    for (const auto& item : visit.finals) {
        additionalSet.push_back(item);
        ++itemsLeft;
        item->setAnimProps(nullptr, items::FindableItem::ANIM_TO_TOOLBAR);
    }
    return visit.index;
}

bool HiddenObjLocationLogic::isGlowingNeeded() const {
    // itemsLeft and curMinigame describe the visit while the scene is open. For a closed scene
    // they may be out of date, so the answer is worked out anew from the saved state, without
    // changing the scene.
    if (isOpen()) return isSomethingToDo();
    Visit visit = findVisit();
    return !visit.finals.empty() || !visit.minigame.empty();
}

bool HiddenObjLocationLogic::isAvailable(double state) const {
    return LocationBase::isAvailable(state) && isGlowingNeeded();
}

// Buttons are spared so that the way back still works. Hint objects are switched off as well,
// which is why generateSets calls initHints after this.
void HiddenObjLocationLogic::disableAllItemsRecursively() {
    for (const auto& group : aGroupsOrder) {
        if (group == "buttons") continue;
        if (auto it = hItemByGroups.find(group); it != hItemByGroups.end())
            for (const auto& item : it->second) item->setEnabled(false);
    }
}

bool HiddenObjLocationLogic::isHintObject(const items::IDynamicItem& item) const {
    auto hints = hItemByGroups.find("hints");
    if (hints == hItemByGroups.end()) return false;
    // Compares addresses, not names, so it is the very same object that must stand in the group.
    return std::any_of(hints->second.begin(), hints->second.end(), [&](const Item& i) { return i.get() == &item; });
}

void HiddenObjLocationLogic::initHints() {
    auto hints = hItemByGroups.find("hints");
    if (hints == hItemByGroups.end()) return;
    for (const auto& item : hints->second) {
        // A hint object already taken stays disabled, so it cannot be collected a second time.
        if (item->isFound()) continue;
        item->setEnabled(true);
        item->setAnimProps(nullptr, items::FindableItem::ANIM_TO_MIRROR);
    }
}

// --- the entry ---

void HiddenObjLocationLogic::initGraphics() {
    placeholdesAnimatingNow = 0;
    trailsByCaption_.clear();
    LocationBase::initGraphics();
    if (itemsLeft == 1 && itemsAnimatingNow.value_or(0) > 0) itemsAnimatingNow = 0;
    itemsLeft = 0;
    additionalSet.clear();
    // This call supplies the visit number for the loop below. generateSets clears the counters and
    // calls it again, so the final items are not counted twice.
    const int visit = initStatedItems();
    // The objects of earlier visits show again (complex items keep their finished state).
    for (int w = 0; w < visit; ++w)
        if (auto group = hItemByGroups.find("logic" + std::to_string(w)); group != hItemByGroups.end())
            for (const auto& item : group->second)
                if (item->content() && !dynamic_cast<items::ComplexItem*>(item.get()))
                    item->content()->setVisible(true);
    // Measured before generateSets, because canAddItemGroup caps object sizes with these averages;
    // at 0 the required distance would be 0 and spacing would have no effect. If no object has
    // content yet, the flag stays false and the next opening tries again.
    if (!averageKnown_) {
        double w = 0, h = 0;
        int n = 0;
        for (const auto& item : aAllItems) {
            item->setEnabled(false);
            if (!item->content()) continue;
            w += item->content()->width();
            h += item->content()->height();
            ++n;
        }
        if (n > 0) {
            AVERAGE_ITEM_W = w / n;
            AVERAGE_ITEM_H = h / n;
            averageKnown_ = true;
        }
    }
    generateSets();
    if (auto room = view ? view->getLocationMov() : nullptr)
        for (const auto& child : room->children())
            if (child->name().find(DECOR) != std::string::npos) {
                // Decoration takes no taps, neither itself nor through its children, so it cannot
                // cover an object lying beneath it.
                if (auto interactive = std::dynamic_pointer_cast<platform::InteractiveObject>(child))
                    interactive->setMouseEnabled(false);
                if (auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child))
                    container->setMouseChildren(false);
            }
    // Both calls need logicType, which generateSets has just set. The hiding lists come after the
    // loop that shows earlier objects again, so an object named in both ends up hidden.
    showVisitRemark(logicType);
    applyHidingLists(logicType);
}

void HiddenObjLocationLogic::showVisitRemark(int visit) {
    if (visit < 0 || visit > 2) return;
    presentation().sendRequest(data::HintData::ON_NO_ITEM_USED, "visit" + std::to_string(visit), "m1", 0, true);
}

// Called from createSetType0, so an opening that restores a saved set goes without this message.
void HiddenObjLocationLogic::showEntranceMessage() {
    if (tools::GameModeMgr::instance().mode() != tools::GameModeMgr::GAME_MODE_CASUAL) return;
    presentation().sendRequest(data::HintData::ON_LOCATION_ENTERED, "", "", logicType, false);
}

void HiddenObjLocationLogic::applyHidingLists(int visit) {
    if (!hidingLists_ || visit < 0) return;
    pugi::xml_node root = hidingLists_->node();
    for (const auto& name : sdk::utils::NameList::split(
             root.child(("itemsToHide" + std::to_string(visit)).c_str()).text().get(), {.keepEmpty = false}))
        if (auto item = getItem(name); item && item->content()) item->content()->setVisible(false);
    // For these complex items just the draggable pieces are hidden; the rest of the puzzle stays
    // in view.
    for (const auto& name : sdk::utils::NameList::split(
             root.child(("puzzlesItemsToHide" + std::to_string(visit)).c_str()).text().get(), {.keepEmpty = false}))
        if (auto complex = std::dynamic_pointer_cast<items::ComplexItem>(getItem(name)))
            for (const auto& component : complex->getItemsArr())
                if (dynamic_cast<items::DragableItem*>(component.get()) && component->content())
                    component->content()->setVisible(false);
}

// --- building the visit ---

std::vector<HiddenObjLocationLogic::Names> HiddenObjLocationLogic::makeListGroups(
    const Items& objects, const std::map<std::string, std::string>& names) {
    // CUP_1 and CUP_2 with the text "Cup" and PEN with "Pen" give the groups {CUP_1, CUP_2} and
    // {PEN}. Objects without a display name all share the empty text and so form one group.
    std::map<std::string, Names> byText;
    for (const auto& object : objects) {
        auto text = names.find(object->getName());
        byText[text == names.end() ? std::string() : text->second].push_back(object->getName());
    }
    std::vector<Names> groups;
    for (auto& [text, list] : byText) {
        std::sort(list.begin(), list.end());
        groups.push_back(std::move(list));
    }
    // Sorting by object names and not by the shown text keeps saved indexes valid when a
    // translation changes the wording but leaves the same objects together.
    std::sort(groups.begin(), groups.end(), [](const Names& a, const Names& b) { return joined(a) < joined(b); });
    return groups;
}

void HiddenObjLocationLogic::generateSets() {
    additionalListed_ = false;
    itemsLeft = 0;
    curSet.clear();
    additionalSet.clear();
    disableAllItemsRecursively();
    // Must follow the clearing and disabling above: it adds the final items to itemsLeft, and its
    // visit number selects the "logic" group below.
    logicType = initStatedItems();
    initHints();
    auto* panel = gamePanel();
    auto* record = hiddenObjSave();
    auto logic = hItemByGroups.find("logic" + std::to_string(logicType));
    // A non-empty saved set is restored as it is; an empty one calls for a new draw.
    const bool restoring = record && !record->getSet().empty();
    // With two visits, index 2 has no capacity to draw by. Clearing the final items and the extra
    // step makes isSomethingToDo false, so the scene takes the branch for an empty visit. A saved
    // set needs no capacity and passes.
    if (logic != hItemByGroups.end() && !restoring && (logicType < 0 || logicType >= getNumOfCalls())) {
        LogError("puzzleAdventure.locations.HiddenObjLocationLogic::generateSets, Logic not support: " +
                 std::to_string(logicType) + "; the scene has nothing to do in this visit.");
        itemsLeft = 0;
        additionalSet.clear();
        curMinigame.clear();
    }
    // Drops the listener of an earlier opening, so a scene that has something to do again no
    // longer reports that it is empty.
    nothingToDo_.reset();
    if (!isSomethingToDo()) {
        if (panel) panel->setPanelContentClass(PanelContentClass::of<gamePanel::Inventory>());
        // Taps on nothing say that nothing is left here.
        if (view)
            nothingToDo_ = view->listen(LocationViewBase::ITEM_CLICKED, *this, [this](platform::Event& e) {
                auto* report = dynamic_cast<sdk::events::EventTrans*>(&e);
                // Truthy data means that an item took the click, so the remark is left out.
                if (report && report->data().truthy()) return;
                presentation().sendRequest(data::HintData::ON_CLICK_WHILE_NO_HIDDEN_OBJECTS, "", "", platform::Value(),
                                           false);
            });
        return;
    }
    // The content class is set before list() is called, since list() finds just what the panel
    // holds at that moment.
    if (panel) panel->setPanelContentClass(PanelContentClass::of<HiddenItemsList>());
    if (auto* shown = list()) shown->setTexts(hItemDisplayNames);
    if (logic != hItemByGroups.end()) {
        seedDraw(logicType);
        // The saved numbers index this vector. createSetType0 builds its own from the same objects
        // and names, so both give the same numbering.
        const std::vector<Names> groups = makeListGroups(logic->second, hItemDisplayNames);
        if (restoring) {
            if (auto* shown = list()) shown->startGroupsCreation();
            const std::vector<int> saved = record->getSet();
            for (size_t i = 0; i < saved.size(); ++i) {
                // A saved index is checked: the list may have changed since.
                if (saved[i] < 0 || saved[i] >= static_cast<int>(groups.size())) {
                    LogError("Scene \"" + id + "\": the saved set names group " + std::to_string(saved[i]) +
                             ", which this visit lacks; skipped.");
                    continue;
                }
                // The position is the one in the saved set, so a skipped entry leaves its place
                // empty and the later captions do not move up.
                addItemsGroupToSet(groups[saved[i]], static_cast<int>(i));
            }
            if (auto* shown = list()) shown->stopGroupsCreation();
        } else {
            createSetType0(logic->second);
        }
    }
    updateItemsLeftText();
    onItemsLeftCountChanged(false);
    onPlaceholderAnimEnd();
}

// Two 40 by 40 objects, with averages no smaller, have sizes of 80 each, so at accuracy 100 their
// centres must lie (80 + 80) / 4 = 40 apart, at 50 it is 20, and at 0 no distance is refused.
// Members of the candidate group are compared with the taken objects, not with each other.
bool HiddenObjLocationLogic::canAddItemGroup(const Names& names, const Items& taken, int accuracy) const {
    const double k = accuracy / 100.0;
    auto room = view ? view->getLocationMov() : nullptr;
    auto measure = [&](const Item& item, double& size, platform::Point& centre) {
        if (!item->content()) return false;
        const platform::Rectangle box =
            room ? item->content()->getBounds(room.get()) : item->content()->getBounds(nullptr);
        // Capping at the average keeps a very large object from demanding so much room that few
        // others could join the set.
        size = std::min(box.width, AVERAGE_ITEM_W) + std::min(box.height, AVERAGE_ITEM_H);
        centre = {box.x + box.width / 2, box.y + box.height / 2};
        return true;
    };
    for (const auto& a : taken) {
        double sA = 0;
        platform::Point cA;
        // An object without content has no position, so it neither blocks a candidate nor is
        // blocked.
        if (!measure(a, sA, cA)) continue;
        for (const auto& name : names) {
            auto b = hItemByNames.find(name);
            double sB = 0;
            platform::Point cB;
            if (b == hItemByNames.end() || !measure(b->second, sB, cB)) continue;
            if (std::hypot(cA.x - cB.x, cA.y - cB.y) < (sA + sB) * k / 4) return false;
        }
    }
    return true;
}

void HiddenObjLocationLogic::createSetType0(const Items& objects) {
    showEntranceMessage();
    const std::vector<Names> groups = makeListGroups(objects, hItemDisplayNames);
    std::vector<int> order = shuffledGroups(groups.size(), rng());

    // The room file's own first-visit objects are always in the set.
    std::vector<int> forced;
    int forcedSize = 0;
    for (auto at = order.begin(); at != order.end();) {
        // count guards the lookup because operator[] would insert an empty text for an unknown
        // name.
        const std::string text =
            hItemDisplayNames.count(groups[*at].front()) ? hItemDisplayNames[groups[*at].front()] : "";
        const bool isForced =
            std::any_of(realXMLItemsForDefLogic.begin(), realXMLItemsForDefLogic.end(), [&](const auto& o) {
                auto own = hItemDisplayNames.find(o->getName());
                // Groups are matched by caption text, so one unfound object of the room file
                // brings in its whole group, including others with the same text.
                return !o->isFound() && (own == hItemDisplayNames.end() ? std::string() : own->second) == text;
            });
        if (!isForced) {
            ++at;
            continue;
        }
        forced.push_back(*at);
        forcedSize += static_cast<int>(groups[*at].size());
        at = order.erase(at);
    }

    const int capacity = logicType >= 0 && logicType < getNumOfCalls() ? static_cast<int>(aSetsCapacity[logicType]) : 0;
    // Forced groups use up capacity first. With capacity 12 and 14 forced objects the target is
    // −2: nothing more is drawn, yet the 14 stay.
    const int target = capacity - forcedSize;
    if (auto* shown = list()) shown->startGroupsCreation();
    std::vector<int> set;
    Items taken;
    int count = 0;
    // Up to eleven passes, from full spacing down to none, so well-spread objects are preferred
    // and crowding is accepted when the set would otherwise stay short.
    for (int accuracy = 100; accuracy >= 0 && count < target && !order.empty(); accuracy -= 10) {
        for (auto at = order.begin(); at != order.end() && count < target;) {
            const Names& group = groups[*at];
            const int size = static_cast<int>(group.size());
            // A group is taken whole or not at all. With 11 of 12 places filled and just pairs
            // left, the set stays at 11.
            if (count + size > target || !canAddItemGroup(group, taken, accuracy)) {
                ++at;
                continue;
            }
            set.push_back(*at);
            count += size;
            for (const auto& name : group)
                if (auto object = objectNamed(name); object && !object->isFound()) taken.push_back(object);
            at = order.erase(at);
        }
    }
    for (int index : forced) {
        // Puts the forced groups at random places among the drawn ones. With five entries the
        // place is 0 to 4; with none it is 0, which makes the first insertion valid.
        const size_t at = static_cast<size_t>(std::floor(uniform(rng()) * static_cast<double>(set.size())));
        set.insert(set.begin() + static_cast<long>(std::min(at, set.size())), index);
    }

    std::vector<SetPlace> places;
    for (int index : set) {
        SetPlace place;
        // A group is placed by the settings of its first name in sorted order. If that is not a
        // HiddenObjItem, the defaults leave the entry out of the puzzle placement.
        if (auto first = objectNamed(groups[index].front())) {
            place.puzzle = first->isPuzzle();
            place.indexInSet = first->getIndexInSet();
            place.minIndex = first->getMinIndexInSet();
        }
        places.push_back(place);
    }
    set = managePuzzleItemsPositionInSet(std::move(set), std::move(places), rng());

    std::string drawn;
    for (size_t i = 0; i < set.size(); ++i) {
        addItemsGroupToSet(groups[set[i]], static_cast<int>(i));
        drawn += (i ? ", " : "") + joined(groups[set[i]]);
    }
    if (auto* shown = list()) shown->stopGroupsCreation();
    Log("Scene \"" + id + "\" draws the set of visit " + std::to_string(logicType) + ": " + drawn);
    if (auto* record = hiddenObjSave()) {
        // Saved after the puzzle placement, so the stored order is the one the list shows and
        // restoring gives the same captions.
        record->setSet(set);
        record->appendToFirstSet(set);
    }
}

// The engine's sequence is fixed by the C++ standard, but how std::shuffle uses it is up to the
// library. The same seed therefore promises the same order just within one standard library.
std::vector<int> HiddenObjLocationLogic::shuffledGroups(size_t count, Random& rng) {
    std::vector<int> order(count);
    for (size_t i = 0; i < count; ++i) order[i] = static_cast<int>(i);
    // A true shuffle: every order equally likely, and no sort asked to order by coin tosses.
    std::shuffle(order.begin(), order.end(), rng);
    return order;
}

// Puzzle entries are handled from the last to the first. An entry with indexInSet alone goes to
// that place, one standing at or before the bound is drawn to a later place, and the others stay.
// For five entries with a puzzle at 1 and minIndex 3, the draw gives 3, and entries 1 and 3 change
// places.
std::vector<int> HiddenObjLocationLogic::managePuzzleItemsPositionInSet(std::vector<int> set,
                                                                        std::vector<SetPlace> places, Random& rng) {
    if (set.empty() || places.size() != set.size()) return set;
    std::vector<int> puzzles;
    for (size_t i = 0; i < places.size(); ++i)
        if (places[i].puzzle) puzzles.push_back(static_cast<int>(i));
    const int last = static_cast<int>(set.size()) - 1;
    // The bound is kept between rounds: a minIndex also holds for the puzzle entries handled after
    // it, until another one replaces it.
    int bound = 0;
    auto isPuzzlePlace = [&](int place) { return std::find(puzzles.begin(), puzzles.end(), place) != puzzles.end(); };
    for (int k = static_cast<int>(puzzles.size()) - 1; k >= 0; --k) {
        const int p = puzzles[k];
        const SetPlace entry = places[p];
        // A lowest place past the end is the last place.
        if (entry.minIndex != -1) bound = std::clamp(entry.minIndex, 0, last);
        int target = p;
        if (entry.indexInSet != -1 && entry.minIndex == -1) {
            target = std::clamp(entry.indexInSet, 0, last);
        } else if (p <= bound) {
            auto draw = [&] {
                // The draw covers bound to last − 1, for example 2 to 5 with bound 2 and last 6.
                // When bound equals last it yields that place.
                return bound +
                       static_cast<int>(std::fabs(std::floor(uniform(rng) * static_cast<double>(last - bound))));
            };
            target = draw();
            // With bound equal to last each draw gives the same place, so repeating would be
            // pointless.
            if (bound != last) {
                int draws = 1;
                while (isPuzzlePlace(target) && draws < MAX_PLACE_DRAWS) {
                    target = draw();
                    ++draws;
                }
                // Every draw met a puzzle entry: the first free place, else where it stands.
                if (isPuzzlePlace(target)) {
                    target = p;
                    for (int place = bound; place < last; ++place)
                        if (!isPuzzlePlace(place)) {
                            target = place;
                            break;
                        }
                }
            }
        }
        // Both vectors are swapped together because places must keep describing set position by
        // position.
        std::swap(set[p], set[target]);
        std::swap(places[p], places[target]);
        // Records the new place so that the entries still to come avoid it in their draws.
        puzzles[k] = target;
    }
    return set;
}

void HiddenObjLocationLogic::addItemsGroupToSet(const Names& names, int position) {
    auto* shown = listsObjects_ ? list() : nullptr;
    for (const auto& name : names) {
        auto it = hItemByNames.find(name);
        if (it == hItemByNames.end()) continue;
        const Item& item = it->second;
        // Found objects are neither counted nor enabled, so itemsLeft holds what remains when a
        // half-finished set is restored.
        if (!item->isFound()) {
            ++itemsLeft;
            item->setEnabled(true);
            if (auto* object = dynamic_cast<HiddenObjItem*>(item.get()))
                for (const auto& needed : object->getDependencies())
                    if (auto other = getItem(needed)) other->setEnabled(true);
            // Objects that this one depends on are enabled with it, but they join neither curSet
            // nor the count through this step.
            curSet.push_back(item);
        }
        // Found objects are passed to the list too, so a restored group still has its full
        // membership there.
        if (shown) shown->addItemToGroup(position, std::dynamic_pointer_cast<items::ItemBase>(item));
    }
}

}  // namespace puzzleAdventure::locations
