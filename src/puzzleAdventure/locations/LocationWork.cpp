/*
 * Tells what is left to do in a room, finds the item that leads on when nothing is, and answers
 * the hint button and the developer keys. The route search starts from this room's neighbours and
 * asks other rooms, through their own work objects, for theirs, until one reports work; the result
 * is an item of this room, not the distant room itself. The developer picker is a small state
 * machine over key down, a timer, key up and the pause event, sharing two flags that registration
 * sets to their starting values.
 */
#include "puzzleAdventure/locations/LocationWork.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <map>

#include "native/Pellacord.h"
#include "platform/time/Timer.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/gamePanel/HintMgr.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/items/CloseLocationButton.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/LocationPresentation.h"
#include "puzzleAdventure/locations/hint/HintLogic.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/GameTimer.h"
#include "sdk/data/KeyCode.h"
#include "sdk/managers/GlobalEventMgr.h"

namespace puzzleAdventure::locations {

LocationWork::LocationWork(LocationBase& location) : location_(location) {}

LocationWork::~LocationWork() = default;

namespace {

// The tutorial hears of the hint's steps while it runs.
void offerTutorial(gamePanel::TutorialMgr* guide, const char* event) {
    if (guide && guide->enabled) guide->showMessage(gamePanel::TutorialMgr::EVENT_MANUAL_EVENT, event);
}

// A room the route may pass through: not a minigame or close-up, nor a hidden-object scene.
bool passable(const LocationBase& room) { return !room.isMinigame() && !room.isHiddenObjectScene(); }

}  // namespace

// Found, disabled and hint-unavailable items are dropped first, as are those that would be
// disabled on enter, so the answer is false when none remain. Without a registry the items are
// asked with a null inventory.
bool LocationWork::itemsOfferWork() const {
    std::vector<items::IDynamicItem*> open;
    for (const auto& item : location_.getItemsArrInstant())
        if (!item->isFound() && item->getEnabled() && item->isHintAvailable() && !item->willBeDisabledOnEnter())
            open.push_back(item.get());
    // Step by step (something to take, something to use with what is held, a minigame with work,
    // a hidden-object scene with something left), each over all items.
    const data::InventoryData* held = location_.registry() ? location_.registry()->inventory() : nullptr;
    using Step = items::IDynamicItem::WorkStep;
    for (Step step : {Step::take, Step::use, Step::minigame, Step::hiddenObjectScene})
        for (auto* item : open)
            if (item->offersWork(step, held)) return true;
    return false;
}

// Lists the rooms one step away, in item order. The result is empty without a registry, and a room
// appears twice when two items lead to it.
std::vector<std::shared_ptr<LocationBase>> LocationWork::getNeighbours(
    bool skipLocked, const std::vector<const LocationBase*>& exclude) const {
    std::vector<std::shared_ptr<LocationBase>> rooms;
    if (!location_.registry()) return rooms;
    const auto& flow = *location_.registry();
    // Without a profile record, availability is judged against state 0.
    const double state = flow.profileRecord() ? flow.profileRecord()->getState() : 0;
    for (const auto& item : location_.getItemsArrInstant()) {
        auto target = LocationBase::of(item->leadsTo());
        if (!target || std::find(exclude.begin(), exclude.end(), target.get()) != exclude.end()) continue;
        // The lock test counts only while this room is not open; once it is open, an item that
        // would be disabled on enter still gives its room.
        if (skipLocked && !location_.isOpen() && item->willBeDisabledOnEnter()) continue;
        if (!item->getEnabled() || !target->isAvailable(state) || !passable(*target)) continue;
        rooms.push_back(target);
    }
    return rooms;
}

// A breadth-first search over rooms: the first dequeued room that can do anything is the goal, and
// the item towards the first step of the way there is returned. Null means no registry, no such
// room, or no item leading to that step. A minigame that does not blur its parent skips the search
// and answers with its "back" item.
LocationWork::Item LocationWork::getWayToNextLocation() const {
    // A minigame leads back out.
    if (location_.isMinigame() && !location_.needBlurParentLocation()) return location_.getItem("back");
    if (!location_.registry()) return nullptr;
    const std::vector<std::string> ids = location_.registry()->getAllRoomsIDs();
    std::map<std::string, int> number;
    // Rooms are handled by their index in the id list, so they can index the matrix below; a room
    // missing from the list gets -1 and must never be used as an index.
    for (int i = 0; i < static_cast<int>(ids.size()); ++i) number[ids[i]] = i;
    auto numberOf = [&](const LocationBase& room) {
        auto it = number.find(room.getId());
        return it == number.end() ? -1 : it->second;
    };
    const int start = numberOf(location_);

    std::deque<std::shared_ptr<LocationBase>> queue;
    for (auto& room : getNeighbours(true)) queue.push_back(room);
    if (queue.empty()) {
        // With no neighbour to try, the enabled close button is the way on, if the room has one.
        for (const auto& item : location_.getItemsArrInstant())
            if (dynamic_cast<items::CloseLocationButton*>(item.get()) && item->getEnabled()) return item;
        return nullptr;
    }
    // reached[from][to]: room `to` was reached from room `from`.
    const std::size_t n = ids.size();
    std::vector<std::vector<char>> reached(n, std::vector<char>(n, 0));
    // Runs parallel to the queue: entry i is the number of the room from which queued room i was
    // reached. Both must be pushed and popped together, or steps get recorded from the wrong room.
    std::deque<int> predecessor(queue.size(), start);
    // Starting with this room keeps the search from listing it again as a neighbour of another
    // room.
    std::vector<const LocationBase*> processed{&location_};
    // Rooms can be queued again; the walk is bounded so that no room graph runs away.
    const std::size_t limit = n * n + queue.size() + 16;
    // With 3 rooms and 2 queued neighbours the limit is 9 + 2 + 16 = 27 steps.
    for (std::size_t steps = 0; !queue.empty() && steps < limit; ++steps) {
        auto room = queue.front();
        queue.pop_front();
        const int from = predecessor.front();
        predecessor.pop_front();
        int current = numberOf(*room);
        // Both queues are already popped here, so skipping an unnumbered room leaves them aligned.
        if (current < 0) continue;
        // The predecessor is -1 when this room itself is not in the id list; then no step is
        // recorded.
        if (from >= 0) reached[from][current] = 1;
        processed.push_back(room.get());
        // Must stay ahead of the question below, so that the room is asked for work only after its
        // repair.
        room->repairBeforeHint();
        if (!room->canDoAnything()) {
            // Goes out once for each room examined without work, so one search can send it several
            // times.
            offerTutorial(location_.tutorial(), "cart");
            for (auto& next : room->work().getNeighbours(true, processed)) {
                const int k = numberOf(*next);
                if (k < 0) continue;
                reached[current][k] = 1;
                queue.push_back(next);
                predecessor.push_back(current);
            }
            continue;
        }
        // The way back to the first step, through the first-numbered room where several led.
        std::string firstStep = ids[current];
        // Example with ids a, b, c, starting in a: b has no work, c has. The walk begins at c with
        // first step c, goes back to b with first step b, then reaches a and stops, so the item
        // leading to b is returned. The guard allows at most n steps.
        for (std::size_t guard = 0; current != start && guard < n; ++guard) {
            firstStep = ids[current];
            int back = -1;
            for (int j = 0; j < static_cast<int>(n); ++j)
                if (reached[j][current]) {
                    back = j;
                    break;
                }
            // No recorded predecessor: the start has no number, so the room reached last is
            // already the first step.
            if (back < 0) break;
            current = back;
        }
        for (const auto& item : location_.getItemsArrInstant())
            if (auto target = item->leadsTo(); target && target->getId() == firstStep) return item;
        return nullptr;
    }
    return nullptr;
}

// --- the hint button ---

void LocationWork::onHintClicked() {
    if (!location_.getEnabled()) return;
    location_.Log("The hint button is pressed in \"" + location_.getId() + "\".");
    // A remark of the hint button's own panel ends at the click, and that is all.
    if (auto* bar = location_.hintBar()) {
        if (bar->hintShowing() && bar->currentPanelID() == gamePanel::HintMgr::PANEL_UPPER_ID) {
            bar->hideCurrentHint();
            return;
        }
    }
    native::Pellacord::getInstance().reportGameEvent("logGameHintRequested");
    // Without hint logic the click counts as disabled.
    if (location_.hintLogic && location_.hintLogic->mustShowHintsLeftText()) {
        // Outside a hidden-object scene, a click with an item on the cursor does nothing more,
        // though the request has already been reported.
        if (!location_.isHiddenObjectScene() && items::ItemBase::getMouseItem()) return;
        platform::Event reset(LocationBase::RESET_HO_ZOOM);
        // Dispatched before the hint is carried out, so listeners have handled the zoom reset by
        // then.
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(reset);
        location_.onEnabledHintClick();
        offerTutorial(location_.tutorial(), "cart2");
    } else {
        location_.onDisabledHintClick();
    }
}

void LocationWork::onDisabledHintClick() { location_.presentation().showMessage(); }

// --- developer keys ---

namespace {

// Names the picker never adds: none, powers, "unknown".
bool pickable(const std::string& name) {
    std::string lower;
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char c : name) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (lower.empty() || lower == "unknow" || lower == "unknown") return false;
    // Only "power" followed by nothing but digits is refused: "Power12" is, while "power" alone
    // and "powerful" pass.
    if (lower.size() > 5 && lower.rfind("power", 0) == 0 &&
        std::all_of(lower.begin() + 5, lower.end(), [](unsigned char c) { return std::isdigit(c); }))
        return false;
    return true;
}

}  // namespace

void LocationWork::registerDeveloperKeys() {
    pickerKeyPressed_ = false;
    mustAddAllActivators_ = true;
    // Keys already registered are left as they are, so a repeated call does not double the hint
    // keys; removing them empties the list and allows registration again.
    if (location_.isFreeMode() || !tools::GameProbe::developerCheats() || !hintKeys_.empty()) return;
    using sdk::data::KeyCode;
    const std::string up = sdk::managers::GlobalEventMgr::KEY_UP;
    hintKeys_.push_back(location_.listenKey(KeyCode::F3, {}, up, [this] {
        if (location_.hintLogic) location_.hintLogic->setHintsCount(location_.hintLogic->getHintsCount() + 1);
    }));
    hintKeys_.push_back(location_.listenKey(KeyCode::F3, platform::Value(KeyCode::CONTROL), up, [this] {
        if (location_.hintLogic) location_.hintLogic->setHintsCount(location_.hintLogic->getHintsCount() + 1000000);
    }));
    pickerDown_ =
        location_.listenKey(KeyCode::F2, {}, sdk::managers::GlobalEventMgr::KEY_DOWN, [this] { onPickerKeyDown(); });
    // A pause during a press abandons it: the release listener and timer go, so letting the key up
    // later adds nothing and the next press starts afresh.
    pickerPause_ = sdk::managers::GlobalEventMgr::GetInstance().listen(tools::GameTimer::PAUSE_EVENT, location_,
                                                                       [this](platform::Event&) {
                                                                           if (!pickerKeyPressed_) return;
                                                                           activatorTimeout_.reset();
                                                                           activatorTimer_.reset();
                                                                           pickerKeyPressed_ = false;
                                                                           mustAddAllActivators_ = true;
                                                                           pickerUp_.reset();
                                                                       });
}

void LocationWork::removeDeveloperKeys() {
    hintKeys_.clear();
    pickerDown_.reset();
    pickerUp_.reset();
    pickerPause_.reset();
    activatorTimeout_.reset();
    activatorTimer_.reset();
}

void LocationWork::onPickerKeyDown() {
    // The pressed flag swallows repeated key-down events while the key is held, which would
    // otherwise restart the timer. Only the active room reacts.
    if (pickerKeyPressed_ || !location_.registry() || location_.registry()->getActiveRoom().get() != &location_) return;
    pickerUp_ = location_.listenKey(sdk::data::KeyCode::F2, {}, sdk::managers::GlobalEventMgr::KEY_UP,
                                    [this] { onPickerKeyUp(); });
    pickerKeyPressed_ = true;
    if (!mustAddAllActivators_) return;
    // Held this long, the key is for picking one item rather than adding everything.
    activatorTimer_ = std::make_shared<platform::Timer>(CHEAT_ADD_ALL_ACTIVATORS_CHEAT_EXPIRE_TIME, 1);
    activatorTimeout_ = activatorTimer_->listen(platform::TimerEvent::TIMER, location_,
                                                [this](platform::Event&) { mustAddAllActivators_ = false; });
    activatorTimer_->start();
}

void LocationWork::onPickerKeyUp() {
    pickerUp_.reset();
    pickerKeyPressed_ = false;
    // The timer ran out during the press, so this release adds nothing and only restores the flag
    // for the next one.
    if (!mustAddAllActivators_) {
        mustAddAllActivators_ = true;
        return;
    }
    // A short press must stop the timer here; firing after the release, it would clear the flag
    // and make the next press add nothing.
    activatorTimeout_.reset();
    activatorTimer_.reset();
    for (const auto& item : location_.getItemsArrInstant()) addActivatorsForItem(*item);
}

// Puts into the inventory the pickable names this item reports that are not there yet. True means
// at least one was added; a found item or a missing inventory gives false.
bool LocationWork::addActivatorsForItem(items::IDynamicItem& item) {
    if (item.isFound()) return false;
    data::InventoryData* held = location_.registry() ? location_.registry()->inventory() : nullptr;
    if (!held) return false;
    auto top = location_.registry() ? location_.registry()->getActiveRoom() : nullptr;
    const bool inMinigame = top && top->isMinigame();
    // The argument is true outside a minigame; inside one, only for an item that the active room
    // itself returns under that name.
    const std::vector<std::string> names =
        item.activatorsToPick(!inMinigame || top->getItem(item.getName()).get() == &item);
    bool added = false;
    for (const auto& name : names) {
        if (!pickable(name) || held->isItemInInventory(name)) continue;
        held->addItem(name, true);
        added = true;
    }
    if (added)
        location_.Log("Developer picker: the missing activators of \"" + item.getName() + "\" are in the inventory");
    return added;
}

}  // namespace puzzleAdventure::locations
