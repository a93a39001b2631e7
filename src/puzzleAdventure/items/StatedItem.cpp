/*
 * Moves a scene item through its parsed states and keeps the clip, sounds, held tool and saved
 * record in step. parseParams fills the lists, then setContent either shows the stored state or
 * lets the story push it forward. A tap reaches trigger, which opens a minigame or goes through
 * makeDefaultAction; both routes lead to activateNextState, which writes the new index to the
 * record and then calls updateVisualState. The end of a segment comes back through onLabelChanged,
 * which may trigger again and so close the loop. The current state is not held in a member: it is
 * worked out from the record each time, so the record must be written before anything asks for the
 * current label.
 */
#include "puzzleAdventure/items/StatedItem.h"

#include <cerrno>
#include <cstdlib>

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/data/InventoryItemData.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/data/SerializeableData.h"
#include "puzzleAdventure/items/CustomCursor4Item.h"
#include "puzzleAdventure/items/ItemDrag.h"
#include "puzzleAdventure/items/ItemPanel.h"
#include "puzzleAdventure/items/ItemWorld.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/LabeledMovieLogic.h"
#include "puzzleAdventure/tools/SoundConstants.h"
#include "sdk/data/Xml.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/utils/NameList.h"

namespace puzzleAdventure::items {

using tools::AnimationLabel;

namespace {
constexpr int kMaxChainDepth = 64;  // an automatic state that leads to itself must not recurse without end

// One rule for the acceptance and the action: an entry names an item by the part after its
// last dot (a location's prefix is ignored), so an accepted tool always advances the item.
bool activatorNames(const std::string& activators, const std::string& item) {
    // With activators "hall.key,crowbar" the item "key" matches, because only "key" is left of the
    // first entry after its last dot. Empty entries are skipped, so a stray comma matches nothing.
    for (const std::string& entry : sdk::utils::NameList::split(activators, {.keepEmpty = false})) {
        const std::size_t dot = entry.rfind('.');
        if ((dot == std::string::npos ? entry : entry.substr(dot + 1)) == item) return true;
    }
    return false;
}

void sendOnBus(const char* type, const std::string& value) {
    sdk::events::EventTrans event(type, platform::Value(value));
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(event);
}
}  // namespace

StatedItem::StatedItem() = default;
StatedItem::~StatedItem() = default;

// getStateIndex and activateNextState cast the record to StatedItemData. With another record type
// the index reads as 0 and the item never advances.
std::unique_ptr<data::ItemData> StatedItem::getNewSave() const { return std::make_unique<data::StatedItemData>(); }

// --- reading ---

void StatedItem::parseParams(pugi::xml_node xml) {
    HiddenObjItem::parseParams(xml);
    // The list is kept both as the raw text and split; finishStep hands out the split names.
    inventoryObj = xml.child("inventory").text().get();
    aInventory = sdk::utils::NameList::split(inventoryObj, {.keepEmpty = false});
    removeOnFinish = xml.attribute("removeOnFinish").value();
    noHOsound = xml.attribute("noHOsound").value();
    // The containers are cleared before filling, so a second parse replaces the earlier content
    // and does not add to it.
    unlockableItems.clear();
    for (pugi::xml_node itm : xml.child("unlockableItems").children("itm"))
        unlockableItems[itm.attribute("stateName").value()] = itm.attribute("name").value();
    states.clear();
    hGameStates.clear();
    for (pugi::xml_node state : xml.children("state")) {
        if (states.size() >= MAX_STATES) {
            LogError("Item \"" + name + "\": more than " + std::to_string(MAX_STATES) +
                     " states; the rest are left out.");
            break;
        }
        StateData s;
        // A pugi node is a handle into its document and owns nothing, so the XML document must
        // outlive the states: later lookups through attr() still read from it.
        s.params = state;
        s.label = state.attribute("label").value();
        s.actionType = state.attribute("actionType").value();
        s.cursor = state.attribute("cursor").value();
        if (s.cursor.empty()) s.cursor = customCursorType();
        // Has to run before the move below, which empties s.label. The map is keyed by label, so
        // of two states with the same label and a newState, the later one wins.
        if (const std::string story = state.attribute("newState").value(); !story.empty()) hGameStates[s.label] = story;
        states.push_back(std::move(s));
    }
    hAutoStateChanges.clear();
    if (pugi::xml_node changes = xml.child("autostatechanges"))
        for (pugi::xml_node entry : changes.children()) {
            // Comments and text between the entries are nodes too and would otherwise be read as
            // the pair (0, 0).
            if (entry.type() != pugi::node_element) continue;
            if (hAutoStateChanges.size() >= MAX_STATES) break;
            hAutoStateChanges.emplace_back(entry.attribute("gameState").as_double(0),
                                           entry.attribute("itemState").as_int(0));
        }
}

// --- queries ---

int StatedItem::getStateIndex() const {
    auto* record = dynamic_cast<const data::StatedItemData*>(saveData);
    if (!record) return 0;
    const double state = record->getState();
    // The first test is false just for NaN. Both it and the range are checked before the cast,
    // since converting a double that does not fit into an int is undefined. A fraction is cut off:
    // 2.7 gives state 2.
    if (!(state == state) || state < -100000 || state > 100000) return 0;
    return static_cast<int>(state);
}

const StatedItem::StateData& StatedItem::getState(int offset) const {
    // Gives callers a valid reference when there are no states; its label and attributes all read
    // as empty text.
    static const StateData none;
    if (states.empty()) return none;
    // With 4 states, index 3 and offset 1 give 4, which is brought back to 3; a stored -5 gives 0.
    // The returned reference points into the list and dies when the list is cleared or parsed
    // again.
    long index = static_cast<long>(getStateIndex()) + offset;
    if (index < 0) index = 0;
    // A state beyond the list is the last one.
    if (index >= static_cast<long>(states.size())) index = static_cast<long>(states.size()) - 1;
    return states[static_cast<std::size_t>(index)];
}

std::string StatedItem::getCurrentLabelName() const { return getCurrentState().label; }

int StatedItem::getStateNumByName(const std::string& label) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].label == label) return static_cast<int>(i);
    return -1;
}

// --- work and hint answers ---

bool StatedItem::acceptsActivator(const std::string& names, const data::InventoryData* held) const {
    return held && held->isItemInInventory(names);
}

bool StatedItem::offersWork(WorkStep step, const data::InventoryData* held) const {
    // Asked in order of meaning: "unknown" is refused before the inventory is consulted, an empty
    // activator needs nothing held, and the rest is left to acceptsActivator, which a subclass may
    // replace.
    if (step != WorkStep::use || !isReadyToUse(held)) return false;
    const std::string activator = getCurrentActivator();
    if (activator == "unknown") return false;
    return activator.empty() || acceptsActivator(activator, held);
}

bool StatedItem::isHintTarget(WorkStep step, const data::InventoryData* held) {
    if (step != WorkStep::use || !isReadyToUse(held)) return false;
    if (saveData) saveData->setHint(true);
    return offersWork(step, held);
}

bool StatedItem::hasOwnHintMarker() const {
    return content_ && (content_->getChildByName(HINT_MARKER) || content_->getChildByName("hintMarker2") ||
                        content_->getChildByName("hintMarker3"));
}

int StatedItem::getStateNumberByName(const std::string& label) const {
    const int n = getStateNumByName(label);
    return n < 0 ? 0 : n;
}

std::vector<std::string> StatedItem::getDependencies() const {
    std::vector<std::string> out = HiddenObjItem::getDependencies();
    // States already passed are included too, and a tool needed twice is listed twice.
    // getRemainingDependencies is the one that starts from a given state.
    for (const StateData& s : states)
        for (const std::string& entry : sdk::utils::NameList::split(s.attr(PARAM_ACTIVATOR_NAME), {.keepEmpty = false}))
            out.push_back(entry);
    return out;
}

std::vector<std::string> StatedItem::getRemainingDependencies(const std::string& label) const {
    std::vector<std::string> out;
    if (label.empty()) return out;
    for (std::size_t i = static_cast<std::size_t>(getStateNumberByName(label)); i < states.size(); ++i)
        for (const std::string& entry :
             sdk::utils::NameList::split(states[i].attr(PARAM_ACTIVATOR_NAME), {.keepEmpty = false}))
            out.push_back(entry);
    return out;
}

bool StatedItem::isOnlyAnimLeftToFound() const {
    if (states.empty()) return true;
    // The last state is left out because nothing follows it. With 3 states at index 1, only state
    // 1 must run by itself; at index 2 the loop does not run and the answer is true.
    for (std::size_t i = static_cast<std::size_t>(std::max(0, getStateIndex())); i + 1 < states.size(); ++i)
        if (states[i].attr(PARAM_NEED_EXEC) != "true") return false;
    return true;
}

// --- binding and display ---

void StatedItem::setContent(std::shared_ptr<platform::DisplayObjectContainer> clip) {
    // The base call comes first because the steps below work on content_. The stored state is
    // shown here only if no story change applies, since activateNextState shows the state it goes
    // to.
    HiddenObjItem::setContent(std::move(clip));
    updateUnlockableItems();
    if (!tryAutoStateChange()) updateVisualState(AnimationLabel::LABEL_END);
    if (!disappearBehaviour.empty()) setAnimProps(content_, disappearBehaviour);
}

// Applies at most one change per call. With entries (5, 1) and (10, 2), story 7 and the item at 0,
// the first entry is used up and the item goes to state 1, while the second stays for a later
// call. LABEL_END asks for the end of the segment, not its playing.
bool StatedItem::tryAutoStateChange() {
    if (hAutoStateChanges.empty()) return false;
    data::FullSave* record = profile();
    const double story = record ? record->getState() : 0;
    // Document order, and only ever forward: a stored state further on is never put back.
    for (std::size_t i = 0; i < hAutoStateChanges.size();) {
        // Copied by value, because the erase below would leave a reference pointing at the wrong
        // entry or past the end.
        const auto [gameState, itemState] = hAutoStateChanges[i];
        if (gameState > story) {
            ++i;
            continue;
        }
        // Erased before it is acted on, so a change that has come due is spent even if it is
        // skipped. The index is not raised afterwards, as the next entry has moved into this
        // place.
        hAutoStateChanges.erase(hAutoStateChanges.begin() + static_cast<long>(i));
        if (itemState <= getStateIndex()) continue;
        if (itemState >= static_cast<int>(states.size())) {
            LogError("Item \"" + name + "\": autostatechanges names state " + std::to_string(itemState) +
                     ", beyond its " + std::to_string(states.size()) + " states.");
            continue;
        }
        activateNextState(itemState, AnimationLabel::LABEL_END);
        return true;
    }
    return false;
}

void StatedItem::updateUnlockableItems() {
    if (!location) return;
    const int current = getStateIndex();
    for (std::size_t i = 0; i < states.size(); ++i) {
        auto entry = unlockableItems.find(states[i].label);
        if (entry == unlockableItems.end()) continue;
        // The target is also disabled while its state is still ahead. If "final" is state 2, its
        // item stays off at states 0 and 1 and is switched on from 2 onwards.
        if (auto target = location->getItem(entry->second)) target->setEnabled(static_cast<int>(i) <= current);
    }
}

void StatedItem::updateItemsVisible() {
    const std::vector<std::string> names =
        sdk::utils::NameList::split(getCurrentState().attr(UNVISIBLE), {.keepEmpty = false});
    auto* flow = world();
    if (names.empty() || !flow) return;
    // The names are looked up in the room now active, which need not be this item's own location.
    auto active = flow->activeRoom();
    if (!active) return;
    for (const std::string& other : names)
        if (auto item = active->getItem(other))
            if (item->content()) item->content()->setAlpha(0);
}

void StatedItem::updateVisualState(int animType) {
    const StateData& s = getCurrentState();
    // Comes before the content check, so the story state is written even for an item that has no
    // clip. Text that does not start with a number gives 0.
    if (auto story = hGameStates.find(s.label); story != hGameStates.end())
        if (data::FullSave* record = profile()) record->setState(std::strtod(story->second.c_str(), nullptr));
    if (!content_) return;
    playStateEntranceSound(animType);
    if (customCursor) customCursor->setCustomCursorType(s.cursor);
    // Must precede the setMouseEnabled call further down, which passes the resulting flag on to
    // the clip.
    setEnabled(!isFound());
    setRollOutCursor();
    // Particle effects come with the effects subsystem; the state's "effect" joins there.
    if (tools::GameModeMgr::instance().mode() == tools::GameModeMgr::GAME_MODE_CASUAL &&
        s.attr("saveEffect") != "true") {
        removeAllEffects();
        if (pugi::xml_node effect = s.params.child("effect")) createParticleEffect(effect);
    }
    const double fps = std::strtod(s.attr(PARAM_FPS).c_str(), nullptr);
    // Values other than LABEL_END all count as LABEL_START, so an odd animType from the data still
    // plays the segment.
    const int type = animType == AnimationLabel::LABEL_END ? AnimationLabel::LABEL_END : AnimationLabel::LABEL_START;
    // The rate is used only between 0 and 50, both excluded: "12" plays at 12, while "50", "0" or
    // a missing value play at 25. If the label cannot be activated, a movie clip stops on its last
    // frame.
    if (!labelesLogic || !labelesLogic->activateLabel(s.label, type, fps > 0 && fps < 50 ? fps : DEFAULT_FPS)) {
        if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(content_))
            clip->gotoAndStop(clip->totalFrames());
    }
    if (!content_) return;  // a segment shown at its end may have closed the location
    content_->setMouseEnabled(enabled);
    // An item with removeOnFinish that is not yet found keeps whatever visibility it had; the
    // hiding below makes a found item come back already removed when its location is opened again.
    if (removeOnFinish.empty()) {
        content_->setVisible(true);
    } else if (isFound()) {
        if (removeOnFinish == REMOVE_THIS) {
            content_->setVisible(false);
        } else {
            content_->setVisible(true);
            if (auto part = content_->getChildByName(removeOnFinish)) part->setVisible(false);
        }
    }
    // An absent attribute leaves the location as it is. Given text other than "true" switches it
    // off along with the map button, and also puts the default cursor back.
    if (const std::string flag = s.attr(PARAM_ENABLE_CONTENT); !flag.empty() && location) {
        location->setEnabled(flag == "true");
        auto* bar = panel();
        if (flag != "true") setGameDefaultCursor();
        if (bar) bar->setMapButtonEnabled(flag == "true");
    }
    if (const std::string flag = s.attr(PARAM_ENABLE_ITEMS); !flag.empty() && location)
        location->setEnabledItems(flag == "true", location->getItem(name));
    updateItemsVisible();
    // Sent last, so that listeners meet the state with its picture, sound and enabling already
    // applied.
    platform::Event activated(LABEL_ACTIVATED_EVENT);
    dispatchEvent(activated);
}

// --- sound ---

sdk::managers::SoundMgr::SoundRecord StatedItem::playStateSound(const std::string& soundName, unsigned loops) {
    return sound::PlayersMgr::instance().playSound(soundName, 0, loops);
}

void StatedItem::playStateEntranceSound(int animType) {
    // The running game's ending, once it is told to the items, silences this too.
    const StateData& s = getCurrentState();
    const auto stateSound = tools::SoundConstants::findSoundName(s.attr(PARAM_SOUND));
    const auto locationSound = tools::SoundConstants::findSoundName(s.attr(PARAM_SOUND_LOCATION));
    const bool infinite = s.attr(PARAM_IS_INFINITE) == "true";
    // Works without a new sound too, so a state can simply silence the one before it.
    if (s.attr(PARAM_STOP_PREV_SOUND) == "true") stopCurSnd();
    // A state shown at its end, as on a restore, starts just its endless sounds: a door's one-time
    // creak is not heard again, a running engine is.
    const bool entered = animType == AnimationLabel::LABEL_START || infinite;
    if (stateSound && entered) {
        stopCurSnd();
        curSound.chanel = playStateSound(*stateSound, infinite ? 0 : 1);
        // Set for one-time sounds as well: here it marks a state sound to be stopped when the
        // location closes. Whether the sound repeats is held in stateSoundLoops_.
        curSound.bInfinite = true;
        stateSoundLoops_ = infinite;
    }
    if (locationSound && entered) {
        // A looping sound must be stopped before its record is overwritten, or nothing here could
        // stop it any more. A one-time sound is left to run out.
        if (locationSoundLoops_) stopCurSndLocation();
        curSound.chanelLocation = playStateSound(*locationSound, infinite ? 0 : 1);
        locationSoundLoops_ = infinite;
    }
}

void StatedItem::stopCurSnd() {
    if (curSound.chanel) sdk::managers::SoundMgr::GetInstance().StopSound(curSound.chanel);
    curSound.chanel.reset();
    stateSoundLoops_ = false;
}

void StatedItem::stopCurSndLocation() {
    if (curSound.chanelLocation) sdk::managers::SoundMgr::GetInstance().StopSound(curSound.chanelLocation);
    curSound.chanelLocation.reset();
    locationSoundLoops_ = false;
}

void StatedItem::stopLoopingSounds() {
    // Only repeating sounds end with their state; a one-time sound may ring on into the next
    // state.
    if (stateSoundLoops_) stopCurSnd();
    if (locationSoundLoops_) stopCurSndLocation();
}

void StatedItem::pause(bool paused) {
    HiddenObjItem::pause(paused);
    if (curSound.chanel) sdk::managers::SoundMgr::GetInstance().PauseSound(curSound.chanel, paused);
}

// --- acceptance and actions ---

bool StatedItem::isCorrectMouseItem(bool remarks, int offset) {
    // Nothing is accepted while a segment plays, so a quick second tap cannot skip a state. After
    // that, a state with activators wants one of them on the cursor, and a state without any wants
    // an empty cursor: a tool held over it is a wrong item.
    if (labelesLogic && labelesLogic->isAnimPlayed()) return false;
    const StateData& target = getState(offset);
    // Stored before the answer is known, so it describes the state last asked about even when the
    // item is refused.
    statesforSound = target;
    const std::string activators = target.attr(PARAM_ACTIVATOR_NAME);
    ItemBase* carried = getMouseItem();
    if (activators == UNDEFINED_ITEM_NAME) return shouldReactOnEmptyClicks();
    if (!activators.empty()) {
        if (carried && activatorNames(activators, carried->getName())) return true;
        if (remarks) {
            if (carried) onWrongItemUsed();
            else onNoItemUsed();
        }
        return false;
    }
    if (!carried) return true;
    if (remarks) onWrongItemUsed();
    return false;
}

void StatedItem::onNoItemUsed() {
    InteractiveItem::onNoItemUsed();
    // Reads the current state, whatever offset isCorrectMouseItem was asked with. Indexes count
    // from 0, so emptyClickState="2" goes to the third state.
    const std::string jump = getCurrentState().attr(PARAM_EMPTY_CLICK_STATE);
    if (jump.empty()) return;
    if (auto index = tools::Auxx::wholeNumber(jump)) activateNextState(*index);
    else LogError("Item \"" + name + "\": emptyClickState \"" + jump + "\" is no state index.");
}

void StatedItem::onMouseAction() { trigger(); }

// Shared by taps and by states that run by themselves, so an automatic state can open a minigame
// as well.
void StatedItem::trigger() {
    if (getCurrentState().actionType == ACTION_START_MINIGAME) startMinigame();
    else makeDefaultAction();
}

void StatedItem::startMinigame() {
    const std::string game = getCurrentState().attr(PARAM_GAME_NAME);
    auto* flow = world();
    auto room = flow ? flow->room(game) : nullptr;
    if (!room) {
        LogError("Item \"" + name + "\": no minigame \"" + game + "\" to open.");
        return;
    }
    // The listener is set before the room is entered, so that a close cannot be missed. It removes
    // itself on the first close, and the room is looked up again by name then, not kept alive by
    // the capture. Closing an unsolved game leaves the state alone, and the item can open it
    // again.
    minigameClosed_ = room->hostEvents().listen(ItemHost::LOCATION_CLOSE, *this, [this](platform::Event&) {
        minigameClosed_.reset();
        auto* game = world();
        auto closed = game ? game->room(getCurrentState().attr(PARAM_GAME_NAME)) : nullptr;
        auto* record = closed ? dynamic_cast<data::MinigameData*>(closed->getSaveData()) : nullptr;
        if (record && record->isSolved()) activateNextState();
    });
    if (location) flow->takeWay(*location, game);
    else flow->setActiveRoom(game);
}

void StatedItem::makeDefaultAction() {
    const std::string activators = getCurrentActivator();
    if (activators.empty()) {
        activateNextState();
        return;
    }
    ItemBase* carried = getMouseItem();
    // Checked here again because trigger can also come from the end of a segment, where no
    // acceptance test has been made. A state with an activator then waits until the right tool is
    // held.
    if (!carried || !activatorNames(activators, carried->getName())) return;
    // Stands when the profile, the inventory or the tool's own entry is missing: the tool is then
    // dropped as soon as the state has changed.
    int rule = data::InventoryItemData::DROP_ON_INTERACTION;
    data::FullSave* record = profile();
    data::InventoryData* inventory = record ? record->getInventoryData() : nullptr;
    if (data::InventoryItemData* rules = inventory ? inventory->getItemData(carried->getName()) : nullptr) {
        data::InventoryItemData::Target target;
        target.name = name;
        target.accepts = true;
        target.currentActivator = activators;
        rule = rules->mustBeDropped(target, false);
    }
    toolDropType = static_cast<unsigned>(rule);
    // Hidden before the state changes, because restoreTool is called at the end of a segment and
    // does nothing unless the tool is already marked as hidden.
    if (rule != data::InventoryItemData::DROP_ON_INTERACTION) hideTool();
    actionOnRightMouseItem(rule == data::InventoryItemData::DROP_ON_INTERACTION);
}

void StatedItem::actionOnRightMouseItem(bool dropNow) {
    activateNextState();
    if (!dropNow) return;
    auto self = location ? std::dynamic_pointer_cast<platform::Object>(location->getItem(name)) : nullptr;
    // By name too: a complex item's component is not in its location's tables.
    ItemDrag::getInstance().stop(self, name);
}

void StatedItem::hideTool() {
    isToolHidden = true;
    tools::CursorController::hideCursor();
    // Switched off while the tool is hidden and switched on again by restoreTool.
    if (ItemBase* tool = getMouseItem()) tool->setMustDropOnPause(false);
    // The cursor returns on the drop itself, whichever way the drop comes about: from restoreTool,
    // from the closing location or from elsewhere. The handle clears itself, so this happens once
    // per hiding.
    toolDropped_ = ItemDrag::getInstance().listen(ItemDrag::ITEM_DROP, *this, [this](platform::Event&) {
        toolDropped_.reset();
        tools::CursorController::showHiddenCursor();
    });
    if (const auto& picture = ItemDrag::getInstance().getMouseItemContent()) {
        picture->setVisible(false);
        picture->setMouseEnabled(false);
        picture->setMouseChildren(false);
    }
    // Remembers by weak reference which items were disabled, so that onLocationWasClosed can
    // enable them without keeping them alive.
    toolDisabledItems_.clear();
    if (location)
        for (const auto& item : location->enableAllItems(false)) toolDisabledItems_.push_back(item);
}

void StatedItem::dropToolWhenRestored() {
    if (isToolHidden) toolDropType = data::InventoryItemData::DROP_AFTER_INTERACTION;
}

void StatedItem::restoreTool() {
    // Every segment end calls this, mostly with no tool hidden. The flag is cleared before the
    // drop below, so a call made during that drop returns here.
    if (!isToolHidden) return;
    isToolHidden = false;
    if (ItemBase* tool = getMouseItem()) tool->setMustDropOnPause(true);
    if (const auto& picture = ItemDrag::getInstance().getMouseItemContent()) {
        picture->setVisible(true);
        picture->setMouseEnabled(true);
        picture->setMouseChildren(true);
    }
    // Under another rule the tool stays in hand and merely becomes visible again.
    if (toolDropType == data::InventoryItemData::DROP_AFTER_INTERACTION) ItemDrag::getInstance().stop();
    toolDisabledItems_.clear();
    if (location) location->enableAllItems(true);
}

// --- going to a state ---

void StatedItem::activateNextState(int n, int animType) {
    // One counter for all items, so a chain that runs from item to item is caught as well. The
    // nesting arises when showing a state ends its segment at once and onLabelChanged triggers the
    // next one.
    static int depth = 0;
    if (states.empty()) return;
    if (depth >= kMaxChainDepth) {
        LogError("Item \"" + name + "\": its states lead to each other without end; stopped.");
        return;
    }
    // The state's own nextState and animType count only here; a caller that names an index also
    // decides the animation. In state 1, nextState="0" leads back to 0, and without it the item
    // goes to 2. An unreadable nextState stops the move, while an unreadable animType just leaves
    // the caller's value.
    if (n == -1) {
        const StateData& current = getCurrentState();
        if (const std::string next = current.attr(PARAM_GOTO_STATE); !next.empty()) {
            auto index = tools::Auxx::wholeNumber(next);
            if (!index) {
                LogError("Item \"" + name + "\": nextState \"" + next + "\" is no state index.");
                return;
            }
            n = *index;
        } else {
            n = getStateIndex() + 1;
        }
        if (const std::string type = current.attr(PARAM_ANIM_TYPE); !type.empty())
            if (auto given = tools::Auxx::wholeNumber(type)) animType = *given;
    }
    // At the last of 3 states the following index is 3, so tapping a finished item ends here.
    if (n >= static_cast<int>(states.size())) return;
    auto* record = dynamic_cast<data::StatedItemData*>(saveData);
    if (!record) return;
    // Raised only after the last early return, so each raise is matched by the lowering at the
    // end.
    ++depth;
    stopLoopingSounds();
    const int last = static_cast<int>(states.size()) - 1;
    if (n == last) {
        // Written before the item counts as found, because finishStep calls onFinish only when the
        // record already stands at the last state.
        record->setState(n);
        if (!removeOnFinish.empty()) {
            // "this" fades the whole clip, other text the child of that name. Without
            // removeOnFinish there is nothing to fade and the item is found at once.
            if (removeOnFinish == REMOVE_THIS) {
                setAnimProps(content_);
            } else if (content_) {
                setAnimProps(std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
                    content_->getChildByName(removeOnFinish)));
            }
            removeAnimated();
        } else {
            onItemFind();
        }
        addBookPageOnAllStatesActivated();
        addBookGoalOnAllStatesActivated();
    }
    // Needed before the journal calls, which match on the label of the current state, and before
    // updateVisualState, which shows whatever the record says.
    record->setState(n);
    addBookPageOnStateActivated();
    addBookGoalOnStateActivated();
    updateVisualState(animType);
    --depth;
}

void StatedItem::onLabelChanged(platform::Event& event) {
    // The tool comes back first, so listeners and the next state find it in hand or dropped, not
    // hidden.
    restoreTool();
    HiddenObjItem::onLabelChanged(event);
    // A listener may end the game, and the item with it.
    std::weak_ptr<const void> alive = lifetime().watch();
    platform::Event changed(LABEL_CHANGED_EVENT);
    dispatchEvent(changed);
    // From here on members are used again, which must not happen once the item is gone.
    if (alive.expired()) return;
    checkItemEffects();
    updateUnlockableItems();
    // The item may have been sent on while an earlier segment played: the new state's segment
    // waits behind it, and only its own end goes on by itself.
    auto ended = labelesLogic ? labelesLogic->getActiveLabel() : nullptr;
    if (ended && ended->name != getCurrentState().label) return;
    // With the states "initial", "act_1" and "final", the key moves the index from 0 to 1; when
    // "act_1" has played out, executeAutomatical brings control here and on to 2, where the item
    // is found.
    if (getCurrentState().attr(PARAM_NEED_EXEC) == "true") trigger();
}

// --- the found state ---

void StatedItem::removeAnimated() {
    HiddenObjItem::removeAnimated();
    playClickSound();
}

void StatedItem::playClickSound() {
    // Tests only that the attribute has text, so noHOsound="false" selects this sound too.
    if (!noHOsound.empty()) playGameSound(tools::SoundConstants::SND23);
    else HiddenObjItem::playClickSound();
}

void StatedItem::onItemFind() {
    if (!itemToAddName.empty() && !isFound()) {
        auto other = location ? location->getItem(itemToAddName) : nullptr;
        // If the item to add stands in this location, it is acted on as if tapped. The test
        // against this prevents the item from calling itself over and over, and the name is
        // cleared so the action is not repeated.
        if (auto* taken = dynamic_cast<ItemBase*>(other.get()); taken && taken != this) {
            taken->onMouseAction();
            itemToAddName.clear();
            HiddenObjItem::onItemFind();
        } else if (content_ && location && location->isOpen()) {
            // A location closing or closed lands no flight: the item goes to the inventory at once.
            playGameSound(tools::SoundConstants::SND23);
            // Marked as found before the flight, so that the second run fails the first condition,
            // takes the plain branch and reaches finishStep. The return below keeps the inventory
            // gifts from being given twice.
            if (saveData) saveData->setFound(true);
            bAnimationPlayed = true;
            // The flight takes a picture of its own; the item's clip stays in the scene.
            animProps.mov = std::make_shared<platform::Sprite>();
            // The rest comes once, when the flight lands and this runs again.
            animToToolbar();
            return;
        } else {
            HiddenObjItem::onItemFind();
        }
    } else {
        HiddenObjItem::onItemFind();
    }
    finishStep();
}

void StatedItem::finishStep() {
    data::FullSave* record = profile();
    data::InventoryData* inventory = record ? record->getInventoryData() : nullptr;
    if (inventory && !tools::GameProbe::get().freeMode())
        for (const std::string& item : aInventory) inventory->addItem(item, true);
    // An item can be found before its last state, so the finish is reported only when the index is
    // the last one: 2 of 3 states.
    if (!states.empty() && getStateIndex() == static_cast<int>(states.size()) - 1) onFinish();
}

// --- journal pages and goals ---

void StatedItem::sendTrigger(const char* document, const char* section, bool withLabel, bool page) {
    // Sends at most one message, for the first entry that fits the item's name, its location and,
    // if asked, the current label. A goal entry with added "g2" and deleted "g1" becomes "g2|g1";
    // if the deleted one is missing, "g2|" is sent, so the divider is there either way.
    auto triggers = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData(document));
    if (!triggers || !location) return;
    const std::string label = getCurrentLabelName();
    for (pugi::xml_node entry : triggers->node().child(section).children("item")) {
        if (name != entry.attribute("name").value() || location->getId() != entry.attribute("locationId").value())
            continue;
        if (withLabel && label != entry.attribute("label").value()) continue;
        if (page) {
            sendOnBus(ADD_BOOK_PAGE, entry.attribute("pageId").value());
        } else {
            sendOnBus(ADD_BOOK_GOAL, std::string(entry.attribute("addedGoalId").value()) + "|" +
                                         entry.attribute("deletedGoalId").value());
        }
        return;
    }
}

void StatedItem::addBookPageOnAllStatesActivated() {
    if (!tools::GameProbe::get().freeMode()) sendTrigger("bookEvents", "itemActivated", false, true);
}

void StatedItem::addBookGoalOnAllStatesActivated() { sendTrigger("goalsEvents", "itemActivated", false, false); }

void StatedItem::addBookPageOnStateActivated() {
    if (!tools::GameProbe::get().freeMode()) sendTrigger("bookEvents", "itemChangeState", true, true);
}

void StatedItem::addBookGoalOnStateActivated() {
    if (!tools::GameProbe::get().freeMode()) sendTrigger("goalsEvents", "itemChangeState", true, false);
}

// --- release ---

void StatedItem::onLocationWasClosed() {
    if (isToolHidden) {
        isToolHidden = false;
        // Stopped without a target while the drop listener is still in place, because that
        // listener brings the cursor back. The handle must therefore not be reset before this.
        ItemDrag::getInstance().stop(nullptr, name);
        // The closing location forgets whom it disabled; they would stay disabled on the next visit.
        for (const auto& weak : toolDisabledItems_)
            if (auto item = weak.lock()) item->setEnabled(true, false);
    }
    toolDisabledItems_.clear();
    toolDropped_.reset();
    // This also cuts off a one-time state sound, since the flag is raised for both kinds.
    if (curSound.bInfinite) stopCurSnd();
    curSound.bInfinite = false;
    // A looping location sound would outlive the room otherwise.
    if (locationSoundLoops_) stopCurSndLocation();
    HiddenObjItem::onLocationWasClosed();
}

void StatedItem::destroy() {
    stopLoopingSounds();
    toolDropped_.reset();
    // The listeners go before the states are cleared, as the minigame's handler reads the current
    // state and calls activateNextState.
    minigameClosed_.reset();
    unlockableItems.clear();
    hGameStates.clear();
    hAutoStateChanges.clear();
    states.clear();
    // This copy also holds a handle into the XML document, so it is emptied together with the
    // list.
    statesforSound = StateData{};
    HiddenObjItem::destroy();
}

}  // namespace puzzleAdventure::items
