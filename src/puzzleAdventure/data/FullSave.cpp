/*
 * Reads, fills in and writes a profile's progress, driven by one table that gives each stored key
 * its type and its default. Loading passes the stored record through that table, so the getters
 * meet values of the expected type whatever was stored. A full-mode instance also owns an
 * inventory record and a map of location records, which take over its store name; a name-only one
 * has neither. Writes that belong together run inside a SaveMgr group, and the full-mode save
 * loads first if nothing was read yet.
 */
#include "puzzleAdventure/data/FullSave.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string_view>

#include "puzzleAdventure/data/OpenLocations.h"
#include "puzzleAdventure/data/SavePoints.h"
#include "puzzleAdventure/data/StateChangedEvent.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/Constants.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/UniqueIDGenerator.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/SaveMgr.h"

namespace puzzleAdventure::data {

using platform::Value;
using tools::UniqueIDGenerator;

// The start screen reads the flag straight from the stored record.
static_assert(std::string_view(FullSave::DT_GAME_COMPLETE) == tools::Auxx::GAME_COMPLETE_KEY);

namespace {

enum class As { Text, Flag, Number, List, Map };

// One row of the table. The fallback is a function rather than a value, so each load builds a
// fresh list or map instead of sharing one between records.
struct Key {
    const char* name;
    As as;
    Value (*fallback)();
};

// As a fallback this leaves the key out of the record altogether: parseSaveData removes a key
// whose value is none.
Value none() { return {}; }
Value emptyText() { return ""; }
Value yes() { return true; }
Value no() { return false; }
Value zero() { return 0; }
Value minusOne() { return -1; }
Value emptyList() { return Value::newList(); }
Value emptyMap() { return Value::newRecord(); }

// In the order loading fills them; the first five are those of a name-only record.
constexpr Key kKeys[] = {
    {"name", As::Text, emptyText},
    {"firstTimePlayed", As::Flag, yes},
    {FullSave::DT_ACHIEVEMENTS, As::List, emptyList},
    {FullSave::DT_POSTCARDS_LOCATION, As::List, emptyList},
    {"gameMode", As::Number, zero},
    {"postcards", As::Number, zero},
    {"posters", As::Number, zero},
    {"cardHolder", As::Number, zero},
    {"items", As::Number, zero},
    {"state", As::Number, zero},
    {"hints", As::Number, zero},
    {"location", As::Text, emptyText},
    {"bookOpened", As::Flag, no},
    {"gameTime", As::Number, zero},
    {"skip", As::Flag, no},
    {"hint", As::Flag, no},
    {"penalty", As::Flag, no},
    {"entry", As::Number, zero},
    {FullSave::DT_GAME_COMPLETE, As::Number, zero},
    {"zeroHint", As::Number, zero},
    // Absent in records from before it: "zeroHint" 0 then means none pending.
    {"zeroHintSet", As::Flag, none},
    {"bookCurInd", As::Number, minusOne},
    {"tutorMainState", As::Number, zero},
    {"tutorialMsgShown", As::Flag, no},
    {"tutorialMsgEvent", As::Text, emptyText},
    {"tutorialMsgItem", As::Text, emptyText},
    {"gamePanelLocked", As::Flag, yes},
    {FullSave::DT_BOOK_PAGES, As::List, emptyList},
    {FullSave::DT_BOOK_GOALS, As::List, emptyList},
    {"tutorialState", As::Map, emptyMap},
    {FullSave::DT_DOCS_PAGES, As::List, emptyList},
    {"powers", As::List, emptyList},
    {FullSave::DT_SHOWN_VIDEOS, As::List, emptyList},
    {"guideCurInd", As::Number, none},
};
// Counts rows from the top of kKeys, so a row inserted among the first five changes what a
// name-only record reads.
constexpr size_t kNameOnlyKeys = 5;

/// An event index as stored, when it is a whole number the tutorial knows.
bool knownTutorialEvent(const std::string& index) {
    // The length limit and the digit check come before std::stoul, which would throw on text
    // without digits or on a number too large. "35" passes, "36" fails the comparison below, and
    // "-1" or "1000" never reaches it.
    if (index.empty() || index.size() > 3 || !std::all_of(index.begin(), index.end(), ::isdigit)) return false;
    return std::stoul(index) <= FullSave::MAX_TUTORIAL_EVENT;
}

/// Tutorial positions done: only those stored as true are kept, and only the known ones; an
/// unknown index counts as not done.
Value doneTutorialEvents(const Value& stored) {
    Value out = Value::newRecord();
    if (stored.isRecord()) {
        // Going through a number gives the index its plain form: a stored "07" becomes "7", the
        // form getTutorialEventState looks up.
        for (const auto& [index, v] : stored.record()->entries())
            if (knownTutorialEvent(index) && AbstractSave::flagOf(v)) out.set(std::to_string(std::stoul(index)), true);
    } else if (stored.isList()) {
        // In a list the position is the index: true, false, true gives a map with "0" and "2".
        // Entries past MAX_TUTORIAL_EVENT are not looked at.
        const auto& items = stored.list()->items();
        for (size_t i = 0; i < items.size() && i <= FullSave::MAX_TUTORIAL_EVENT; ++i)
            if (AbstractSave::flagOf(items[i])) out.set(std::to_string(i), true);
    }
    return out;
}

Value read(const Key& key, const Value& stored) {
    switch (key.as) {
        case As::Text: return AbstractSave::textOf(stored);
        case As::Flag: return AbstractSave::flagOf(stored);
        case As::Number: {
            // NAN as the fallback tells an unreadable number from a stored 0. An unreadable
            // "bookCurInd" thus becomes -1, its default in the table, while a stored 0 stays 0.
            double n = AbstractSave::numberOf(stored, NAN);
            return std::isnan(n) ? key.fallback() : Value(n);
        }
        case As::List: return AbstractSave::listOf(stored);
        case As::Map: return doneTutorialEvents(stored);
    }
    return {};
}

}  // namespace

namespace {
using tools::GameProbe;

/// The current profile's slot; 0 while there is none.
int currentSlot() { return GameProbe::get().currentSlot().value_or(0); }
}  // namespace

// A negative slot is resolved here, once; a later change of the current profile does not move this
// record to another store. The store name has to be set before the inventory record is made,
// because that record receives it.
FullSave::FullSave(int mode, int slot, bool bonus)
    : AbstractSave(SN_GENERAL), mode(mode), saveFileIndex(slot < 0 ? currentSlot() : slot), bonusStore(bonus) {
    storageName = getSaveFileName(saveFileIndex, bonus);
    if (mode == MODE_FULL) inventoryData = std::make_unique<InventoryData>(storageName, bonus);
}

std::string FullSave::getSaveFileName(int slot, bool bonus) {
    return (bonus ? std::string(tools::Constants::EXTRA_SAVE_PREFIX) : std::string()) + "settings" +
           std::to_string(slot);
}

// The code returned is that of the general record alone; the inventory is loaded after it and adds
// nothing to the answer.
int FullSave::load() {
    // Other readers that still go by the current store see the running profile's;
    // probes (name-only reads) leave it alone.
    if (mode == MODE_FULL) sdk::managers::SaveMgr::GetInstance().SetDataStorage(storageName);
    int code = AbstractSave::load();
    if (inventoryData) inventoryData->load();
    return code;
}

// Walks the table, not the stored record, so entries under names the table lacks are not taken
// over. If the stored value is no record at all, each key gets its default.
void FullSave::parseSaveData(const Value& stored) {
    size_t count = mode == MODE_ONLY_NAME ? kNameOnlyKeys : std::size(kKeys);
    for (size_t i = 0; i < count; ++i) {
        const Key& key = kKeys[i];
        // The guide's spread lasts one game: written with the record, never read back.
        if (std::string(key.name) == "guideCurInd") {
            saveData.record()->remove(key.name);
            continue;
        }
        Value v = stored.isRecord() && stored.has(key.name) ? read(key, stored.get(key.name)) : key.fallback();
        if (std::string(key.name) == DT_ACHIEVEMENTS) {
            // Ids come back as text; hold them as numbers again.
            for (Value& entry : v.list()->items())
                if (entry.isRecord()) entry.set("id", numberOf(entry.get("id"), NAN));
        }
        // Removing the key keeps "absent" distinct from false. getPendingZeroHint relies on this:
        // without "zeroHintSet" it goes by the time alone, with the flag false it reports none
        // pending.
        if (v.isNone()) saveData.record()->remove(key.name);
        else setData(key.name, v);
    }
}

// Picks the resume location from three sources in order: the chained location, the first open
// room, or, with neither, the location already in the record, which stays as it is.
void FullSave::storeResumeLocation() {
    if (chainedLocation && !chainedLocation->empty()) {
        Log("chainedLocation set, use: " + *chainedLocation);
        setData("location", *chainedLocation);
        return;
    }
    const auto& open = OpenLocations::openLocations;
    // The game resumes in a room: a minigame or close-up, even one left beneath a room, never.
    auto room = std::find_if(open.begin(), open.end(), [](const auto& l) { return !l.minigame; });
    if (room == open.end()) return;
    const auto& bottom = *room;
    // With the first flag set and glowingNeeded false, a room "attic" entered from "hall" stores
    // "hall"; if the previous id is empty, it stores "attic".
    if (bottom.needSavePrevLocationIfComplete && !bottom.glowingNeeded)
        setData("location", bottom.prevLocationId.empty() ? bottom.id : bottom.prevLocationId);
    else setData("location", bottom.id);
}

void FullSave::save() {
    sdk::managers::SaveMgr::Group together;  // the record and its inventory land together
    // Name-only records skip this block, so they can be written without having been read;
    // UserData::writeToSave depends on that.
    if (mode == MODE_FULL) {
        if (!bDataLoaded) load();  // never let a write replace stored progress unread
        inventoryData->save();
        storeResumeLocation();
    }
    AbstractSave::save();
}

void FullSave::saveLocation(const std::string& locationId) {
    // A location the room list did not name has no number: giving it one now would
    // shift the numbers of the records stored after it.
    auto number = UniqueIDGenerator::findObjectId(locationId, UniqueIDGenerator::ID_LOCATION);
    if (!number) {
        LogError("Location \"" + locationId + "\" is not in the room list; its record is not written.");
        return;
    }
    auto found = hLocationSaves.find(*number);
    // A location whose record was never requested through getLocationData has no entry here and is
    // passed over silently.
    if (found != hLocationSaves.end()) found->second->save();
}

void FullSave::saveDataAndOpenDialogs(const std::string& name) {
    SavePoints::markOwnSave("save in " + (OpenLocations::openLocations.empty()
                                              ? std::string("no location")
                                              : OpenLocations::openLocations.back().id));
    // The profile's record, its inventory and the locations' records land together.
    sdk::managers::SaveMgr::Group together;
    save();
    if (mode == MODE_ONLY_NAME) return;
    // The name filter applies to the open locations only; the queued ids below are written
    // whatever name was given.
    for (const auto& open : OpenLocations::openLocations)
        if (name.empty() || name == open.name) saveLocation(open.id);
    for (const auto& id : OpenLocations::locationsToSave) saveLocation(id);
    OpenLocations::locationsToSave.clear();
    // Whatever else the game changed, in a location open or not, lands with this save too.
    for (const auto& [number, record] : hLocationSaves)
        if (record && record->hasChangesToWrite()) record->save();
}

void FullSave::setState(double state, bool force) {
    if (std::isnan(state)) return;
    // An equal state is refused too: at 10010, setting 10010 again sends no event unless forced.
    if (!force && state <= getState()) return;
    setData("state", state);
    if (GameProbe::get().freeMode()) return;
    StateChangedEvent event(STATE_CHANGED);
    // The state is already stored at this point, so a listener that reads this save sees the new
    // value.
    event.setSave(this);
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(event);
}

// The map keeps ownership; the pointer handed out is valid until destroy() clears the map.
LocationData* FullSave::getLocationData(const std::string& locationId, const NewLocationSave& newSave) {
    if (mode == MODE_ONLY_NAME) return nullptr;
    std::string number = UniqueIDGenerator::getObjectId(locationId, UniqueIDGenerator::ID_LOCATION);
    auto& held = hLocationSaves[number];
    if (!held) {
        held = newSave();
        // Type and store name are set before the caller gets the record, since they decide what
        // its first load reads.
        held->setStorageId(static_cast<unsigned>(std::stoul(number)) + 1);
        held->setStorageName(storageName);
    }
    return held.get();
}

void FullSave::setGameComplete(bool flag) {
    setData(DT_GAME_COMPLETE, flag ? 1 : 0);
    // A build whose version document is missing has no chapter.
    if (!GameProbe::get().chapterExists() || bonusStore) return;
    FullSave chapter(MODE_ONLY_NAME, saveFileIndex, true);
    // A chapter record that reads well is left alone, so repeated completion does not overwrite
    // chapter progress. The new record below gets the name and game mode, with an empty
    // achievement list.
    if (chapter.load() == sdk::managers::SaveMgr::LOAD_DATA_OK) return;
    UserData(getName(), saveFileIndex, tools::GameModeMgr::instance().mode()).writeToSave(true);
}

bool FullSave::addAchievement(double id) {
    Value list = getAchievements();
    // An entry without a readable id yields NAN, which equals nothing, so it never counts as a
    // duplicate.
    for (const Value& entry : list.list()->items())
        if (numberOf(entry.get("id"), NAN) == id) return false;
    list.list()->push(platform::record({{"id", id}, {"showAnim", true}}));
    setData(DT_ACHIEVEMENTS, list);
    return true;
}

bool FullSave::hasShownVideo(const std::string& id) {
    const Value list = listOf(getData(DT_SHOWN_VIDEOS));
    for (const Value& v : list.list()->items())
        if (textOf(v) == id) return true;
    return false;
}

// Shared by book pages, documents, powers and videos. The list is a rebuilt one, so the push
// reaches the record only through setData; a duplicate returns before that and leaves the record
// unchanged.
bool FullSave::addText(const char* key, const std::string& value) {
    Value list = listOf(getData(key));
    for (const Value& v : list.list()->items())
        if (textOf(v) == value) return false;
    list.list()->push(value);
    setData(key, list);
    return true;
}

bool FullSave::addBookPage(const std::string& id) {
    if (!addText(DT_BOOK_PAGES, id)) return false;
    // Only a page that is really new resets the index.
    setData("bookCurInd", -1);
    return true;
}

bool FullSave::addBookGoal(const std::string& goalId, bool state) {
    if (goalId.empty()) return false;
    Value goals = getBookGoals();
    bool exists = false;
    for (Value& goal : goals.list()->items()) {
        if (textOf(goal.get("goalId")) != goalId) continue;
        bool reached = flagOf(goal.get("goalState"));
        // A goal moves from open to reached, never back. With "g1" stored as false, a call with
        // true updates it and returns true; any later call for "g1" changes nothing and returns
        // false.
        if (reached != state && !reached) {
            goal.set("goalState", state);
            setData(DT_BOOK_GOALS, goals);
            return true;
        }
        exists = true;
    }
    if (exists) return false;
    goals.list()->push(platform::record({{"goalId", goalId}, {"goalState", state}}));
    setData(DT_BOOK_GOALS, goals);
    return true;
}

double FullSave::getTutorialMainState() {
    const double state = numberOf(getData("tutorMainState"));
    // NaN has to be caught first, as it would slip through the comparison. Otherwise 12.9 gives
    // 12, -3 gives 0 and 40 gives 35.
    if (std::isnan(state) || state < 0) return 0;
    return std::min(std::floor(state), static_cast<double>(MAX_TUTORIAL_EVENT));
}

void FullSave::setTutorialEventState(unsigned index) {
    if (index > MAX_TUTORIAL_EVENT) return;
    Value states = getData("tutorialState");
    if (!states.isRecord()) states = Value::newRecord();
    states.set(std::to_string(index), true);
    setData("tutorialState", states);
}

bool FullSave::getTutorialEventState(unsigned index) {
    if (index > MAX_TUTORIAL_EVENT) return false;
    return flagOf(getData("tutorialState").get(std::to_string(index)));
}

std::optional<double> FullSave::getGuideCurIndex() {
    Value v = getData("guideCurInd");
    if (v.isNone()) return std::nullopt;
    return numberOf(v);
}

// The owned records are torn down before the base record, and location pointers obtained earlier
// must not be used afterwards.
void FullSave::destroy() {
    if (inventoryData) inventoryData->destroy();
    for (auto& [number, location] : hLocationSaves) location->destroy();
    hLocationSaves.clear();
    AbstractSave::destroy();
}

int UserData::updateFromSave(bool bonus) {
    FullSave record(FullSave::MODE_ONLY_NAME, saveNum, bonus);
    // The fields below are overwritten whatever this code is, so a caller has to check it before
    // relying on them.
    int code = record.load();
    name = record.getName();
    gameMode = record.getGameMode();
    aAchievements = record.getAchievements();
    record.destroy();
    return code;
}

// The record is filled without a load, so only these three keys are set; "firstTimePlayed", being
// absent, comes back as true on the next load.
void UserData::writeToSave(bool bonus) {
    FullSave record(FullSave::MODE_ONLY_NAME, saveNum, bonus);
    record.setName(name);
    record.setGameMode(gameMode);
    record.setAchievements(aAchievements);
    record.save();
    record.destroy();
}

}  // namespace puzzleAdventure::data
