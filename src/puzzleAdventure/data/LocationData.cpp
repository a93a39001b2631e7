/*
 * Keeps the progress of one location as a keyed map: plain fields held by AbstractSave, plus one
 * text line per item under the item's number. Items are registered through getItemData,
 * parseSaveData hands each registered item its stored line, and getSaveData merges fields and
 * lines back into one record. An item's change reaches the location through a callback, so the
 * next save covers it. The subclasses extend parseSaveData, calling their base first; the hidden
 * object one also holds two number lists outside the field map, written as comma-joined text.
 */
#include "puzzleAdventure/data/LocationData.h"

#include <cmath>

#include "puzzleAdventure/tools/UniqueIDGenerator.h"

namespace puzzleAdventure::data {

using platform::Value;
using tools::UniqueIDGenerator;

namespace {

// The empty track and zero time are values readMusicPosition rejects, so this default reads back
// as no position.
Value defaultMusikParam() { return platform::record({{"name", ""}, {"time", 0}}); }

/// Any shape a position was ever kept in: {name, time}, [name, ms], or {"0": name, "1": ms}.
std::optional<sound::MusicPosition> readMusicPosition(const Value& kept) {
    Value name, time;
    if (kept.isList()) {
        if (kept.list()->size() != 2) return std::nullopt;
        name = kept.list()->items()[0];
        time = kept.list()->items()[1];
    } else if (kept.isRecord()) {
        // The presence of "name" picks the key pair for both values, so the two shapes are never
        // mixed.
        bool named = kept.has("name");
        name = kept.get(named ? "name" : "0");
        time = kept.get(named ? "time" : "1");
    } else {
        return std::nullopt;
    }
    if (!name.isString() && !name.isNumber()) return std::nullopt;
    std::string track = name.asString();
    // Text that is no number becomes NAN here and is caught by the finite check below.
    double ms = time.asNumber(NAN);
    // The default, and anything that can't be a position, is no position.
    if (track.empty() || !std::isfinite(ms) || ms <= 0) return std::nullopt;
    return sound::MusicPosition{track, ms};
}
Value defaultHallucinationTimer() { return platform::record({{"hallucinationTimer", 0}, {"gameTimer", 0}}); }

// {3, 7, 12} becomes "3,7,12" and an empty list becomes "". The comma has to stay the delimiter
// that splitNumbers searches for.
std::string joinNumbers(const std::vector<int>& numbers) {
    std::string out;
    for (size_t i = 0; i < numbers.size(); ++i) out += (i ? "," : "") + std::to_string(numbers[i]);
    return out;
}

constexpr size_t MAX_SET_ENTRIES = 4096;  // content bound: far more than any list has groups

/// The whole numbers of a list joined by ","; answers the parts that are none, which are left out.
std::vector<std::string> splitNumbers(const std::string& text, std::vector<int>& out) {
    out.clear();
    std::vector<std::string> wrong;
    if (text.empty()) return wrong;
    size_t from = 0;
    // The limit counts accepted numbers. A list of exactly MAX_SET_ENTRIES numbers still returns
    // normally below, because its last part has no delimiter after it.
    while (out.size() < MAX_SET_ENTRIES) {
        size_t at = text.find(AbstractSave::ARR_DATA_DELIMITER, from);
        std::string part = text.substr(from, at == std::string::npos ? std::string::npos : at - from);
        double n = Value(part).asNumber(NAN);
        // The 1e9 bound keeps the cast to int in range. "3,x,2.5,7" gives {3, 7} and answers "x"
        // and "2.5".
        if (!std::isfinite(n) || n != std::floor(n) || std::fabs(n) > 1e9) wrong.push_back(part);
        else out.push_back(static_cast<int>(n));
        if (at == std::string::npos) return wrong;
        from = at + 1;
    }
    wrong.push_back("(more than " + std::to_string(MAX_SET_ENTRIES) + " entries)");
    return wrong;
}

}  // namespace

LocationData::LocationData() {
    setData("visited", false);
    setData("hallucinationTimer", defaultHallucinationTimer());
    setData("musikParam", defaultMusikParam());
    unreadChanges.clear();  // defaults, not changes: the read replaces them
    forgetChanges();
}

// The returned reference stays valid until destroy() clears hItems, since the map owns the record.
// newSave must return a record, as it is used at once, and it runs just for the first request of a
// number.
SerializeableData& LocationData::getItemData(const std::string& clipPath, const NewItemSave& newSave) {
    std::string number = UniqueIDGenerator::getObjectId(clipPath, UniqueIDGenerator::ID_ITEM);
    auto& held = hItems[number];
    if (!held) {
        held = newSave();
        // A change made from anywhere, the location open or not, is written with the next save.
        held->setOnChange([this] { markChanged(); });
    }
    return *held;
}

std::optional<sound::MusicPosition> LocationData::getMusikParam() { return readMusicPosition(getData("musikParam")); }

void LocationData::setMusikParam(const std::optional<sound::MusicPosition>& position) {
    setData("musikParam",
            position ? platform::record({{"name", position->track}, {"time", position->ms}}) : defaultMusikParam());
}

// Loading first brings the stored fields in before the write. Items are then asked for their own
// flag, so one changed item is enough to mark the location unsaved.
void LocationData::save() {
    // Never let a write replace stored progress unread.
    if (!bDataLoaded && !storageName.empty()) load();
    for (const auto& [number, item] : hItems)
        if (item->isDataChanged()) bDataSaved = false;
    AbstractSave::save();
}

Value LocationData::getSaveData() {
    Value out = Value::newRecord();
    for (const auto& [key, value] : saveData.record()->entries()) out.set(key, value);
    // Item lines share the map with the named fields and are set last, so an item number equal to
    // a field name would replace that field.
    for (const auto& [number, item] : hItems) out.set(number, item->serialize());
    return out;
}

// Anything but a record is treated as an empty one. Lines go just to items already in hItems, so
// items have to be requested before this runs to receive theirs here.
void LocationData::parseSaveData(const Value& stored) {
    Value map = stored.isRecord() ? stored : Value::newRecord();
    for (const auto& [number, item] : hItems) {
        Value text = map.get(number);
        item->restore(text.isNone() ? std::optional<std::string>() : std::optional<std::string>(text.asString()));
    }
    // Missing keys are set to their defaults rather than skipped, so values from an earlier read
    // don't linger.
    setData("visited", map.has("visited") ? map.get("visited") : Value(false));
    setData("hallucinationTimer",
            map.has("hallucinationTimer") ? map.get("hallucinationTimer") : defaultHallucinationTimer());
    setData("musikParam", map.has("musikParam") ? map.get("musikParam") : defaultMusikParam());
}

// Unlike the defaults above, an absent key leaves the current value untouched.
void LocationData::copyStored(const Value& stored, const char* key) {
    if (stored.isRecord() && stored.has(key)) setData(key, stored.get(key));
}

void LocationData::destroy() {
    // Destroying an item drops its change callback, which points at this location, before the item
    // itself goes.
    for (auto& [number, item] : hItems) item->destroy();
    hItems.clear();
    AbstractSave::destroy();
}

// The base runs first to restore items and common fields, then the minigame's own keys are copied
// as stored.
void MinigameData::parseSaveData(const Value& stored) {
    LocationData::parseSaveData(stored);
    for (const char* key : {"solved", "skip", "skipTime"}) copyStored(stored, key);
}

void ActivatingMinigameData::parseSaveData(const Value& stored) {
    MinigameData::parseSaveData(stored);
    copyStored(stored, "containers_filled");
}

void BookData::parseSaveData(const Value& stored) {
    MinigameData::parseSaveData(stored);
    copyStored(stored, "shouldShowGoals");
}

// The lists live outside saveData, so they must be added here by hand or they would not be
// written.
Value HiddenObjLocationData::getSaveData() {
    Value out = LocationData::getSaveData();
    out.set("itms", joinNumbers(itms));
    out.set("itms_first", joinNumbers(itmsFirst));
    out.set("solved", isSolved());
    return out;
}

void HiddenObjLocationData::parseSaveData(const Value& stored) {
    LocationData::parseSaveData(stored);
    for (const char* key : {"hint", "penalty", "achievedVisit"}) copyStored(stored, key);
    // Set on each read, not copied: a missing or unreadable record makes the location unsolved.
    setData("solved", stored.isRecord() && flagOf(stored.get("solved")));
    // A damaged entry is dropped alone: the rest of the set is still the player's.
    for (const auto& [key, list] :
         {std::pair<const char*, std::vector<int>*>{"itms", &itms}, {"itms_first", &itmsFirst}})
        for (const std::string& part : splitNumbers(textOf(stored.get(key)), *list))
            LogError("puzzleAdventure.data.HiddenObjLocationData::parseSaveData, Wrong save data: \"" + part +
                     "\" in " + key + " is left out");
}

const std::vector<int>& HiddenObjLocationData::getSet() {
    if (!bDataLoaded) load();
    return itms;
}

const std::vector<int>& HiddenObjLocationData::getFirstSet() {
    if (!bDataLoaded) load();
    return itmsFirst;
}

// The read has to come first, because a later one would run parseSaveData and overwrite the new
// set with the stored one.
void HiddenObjLocationData::setSet(std::vector<int> set) {
    if (!bDataLoaded) load();
    itms = std::move(set);
    // The lists bypass setData, so the record is marked unsaved directly.
    bDataSaved = false;
}

// Appends without looking for duplicates, so a group drawn twice is kept twice.
void HiddenObjLocationData::appendToFirstSet(const std::vector<int>& set) {
    if (!bDataLoaded) load();
    itmsFirst.insert(itmsFirst.end(), set.begin(), set.end());
    bDataSaved = false;
}

}  // namespace puzzleAdventure::data
