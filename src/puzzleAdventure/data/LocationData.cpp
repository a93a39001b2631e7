#include "puzzleAdventure/data/LocationData.h"

#include <cmath>

#include "puzzleAdventure/tools/UniqueIDGenerator.h"

namespace puzzleAdventure::data {

using platform::Value;
using tools::UniqueIDGenerator;

namespace {

Value defaultMusikParam() { return platform::record({{"name", ""}, {"time", 0}}); }

/// Any shape a position was ever kept in: {name, time}, [name, ms], or {"0": name, "1": ms}.
std::optional<sound::MusicPosition> readMusicPosition(const Value& kept) {
    Value name, time;
    if (kept.isList()) {
        if (kept.list()->size() != 2) return std::nullopt;
        name = kept.list()->items()[0];
        time = kept.list()->items()[1];
    } else if (kept.isRecord()) {
        bool named = kept.has("name");
        name = kept.get(named ? "name" : "0");
        time = kept.get(named ? "time" : "1");
    } else {
        return std::nullopt;
    }
    if (!name.isString() && !name.isNumber()) return std::nullopt;
    std::string track = name.asString();
    double ms = time.asNumber(NAN);
    // The default, and anything that can't be a position, is no position.
    if (track.empty() || !std::isfinite(ms) || ms <= 0) return std::nullopt;
    return sound::MusicPosition{track, ms};
}
Value defaultHallucinationTimer() { return platform::record({{"hallucinationTimer", 0}, {"gameTimer", 0}}); }

std::string joinNumbers(const std::vector<int>& numbers) {
    std::string out;
    for (size_t i = 0; i < numbers.size(); ++i) out += (i ? "," : "") + std::to_string(numbers[i]);
    return out;
}

/// False when a part is not a whole number; `out` then holds what was read before it.
bool splitNumbers(const std::string& text, std::vector<int>& out) {
    out.clear();
    if (text.empty()) return true;
    size_t from = 0;
    while (true) {
        size_t at = text.find(AbstractSave::ARR_DATA_DELIMITER, from);
        double n = Value(text.substr(from, at == std::string::npos ? std::string::npos : at - from)).asNumber(NAN);
        if (std::isnan(n) || n != std::floor(n)) return false;
        out.push_back(static_cast<int>(n));
        if (at == std::string::npos) return true;
        from = at + 1;
    }
}

}  // namespace

LocationData::LocationData() {
    setData("visited", false);
    setData("hallucinationTimer", defaultHallucinationTimer());
    setData("musikParam", defaultMusikParam());
    unreadChanges.clear();  // defaults, not changes: the read replaces them
}

SerializeableData& LocationData::getItemData(const std::string& clipPath, const NewItemSave& newSave) {
    std::string number = UniqueIDGenerator::getObjectId(clipPath, UniqueIDGenerator::ID_ITEM);
    auto& held = hItems[number];
    if (!held) held = newSave();
    return *held;
}

std::optional<sound::MusicPosition> LocationData::getMusikParam() { return readMusicPosition(getData("musikParam")); }

void LocationData::setMusikParam(const std::optional<sound::MusicPosition>& position) {
    setData("musikParam",
            position ? platform::record({{"name", position->track}, {"time", position->ms}}) : defaultMusikParam());
}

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
    for (const auto& [number, item] : hItems) out.set(number, item->serialize());
    return out;
}

void LocationData::parseSaveData(const Value& stored) {
    Value map = stored.isRecord() ? stored : Value::newRecord();
    for (const auto& [number, item] : hItems) {
        Value text = map.get(number);
        item->restore(text.isNone() ? std::optional<std::string>() : std::optional<std::string>(text.asString()));
    }
    setData("visited", map.has("visited") ? map.get("visited") : Value(false));
    setData("hallucinationTimer",
            map.has("hallucinationTimer") ? map.get("hallucinationTimer") : defaultHallucinationTimer());
    setData("musikParam", map.has("musikParam") ? map.get("musikParam") : defaultMusikParam());
}

void LocationData::copyStored(const Value& stored, const char* key) {
    if (stored.isRecord() && stored.has(key)) setData(key, stored.get(key));
}

void LocationData::destroy() {
    for (auto& [number, item] : hItems) item->destroy();
    hItems.clear();
    AbstractSave::destroy();
}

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

Value HiddenObjLocationData::getSaveData() {
    Value out = LocationData::getSaveData();
    out.set("itms", joinNumbers(itms));
    out.set("itms_first", joinNumbers(itmsFirst));
    out.set("solved", isSolved());
    return out;
}

void HiddenObjLocationData::parseSaveData(const Value& stored) {
    LocationData::parseSaveData(stored);
    for (const char* key : {"hint", "penalty"}) copyStored(stored, key);
    setData("solved", stored.isRecord() && flagOf(stored.get("solved")));
    // A damaged set starts the scene afresh, as on a first visit.
    if (!splitNumbers(textOf(stored.get("itms")), itms)) {
        LogError("puzzleAdventure.data.HiddenObjLocationData::parseSaveData, Wrong save data");
        itms.clear();
    }
    if (!splitNumbers(textOf(stored.get("itms_first")), itmsFirst)) itmsFirst.clear();
}

}  // namespace puzzleAdventure::data
