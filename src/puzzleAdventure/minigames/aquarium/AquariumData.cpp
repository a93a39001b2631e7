/*
 * Turns the aquarium's poses and scroll into a record value and back, checking each number on the
 * way in. Writing checks nothing; reading goes key by key and gives up at the first bad one,
 * leaving its reason for the caller to log.
 */
#include "puzzleAdventure/minigames/aquarium/AquariumData.h"

#include <cmath>

#include "puzzleAdventure/data/RecordList.h"

namespace puzzleAdventure::minigames::aquarium {

using platform::Value;

namespace {

Value stateValue(const BodyState& s) {
    Value v = Value::newRecord();
    v.set("x", Value(s.x));
    v.set("y", Value(s.y));
    v.set("angle", Value(s.angle));
    return v;
}

// The bound is inclusive and holds for both signs: with 100, -100 passes and 100.5 does not. The
// finite check is needed because NaN compares false with any bound and would slip through.
std::optional<double> numberIn(const Value& v, double bound) {
    auto n = data::RecordList::number(v);
    if (!n || !std::isfinite(*n) || std::fabs(*n) > bound) return std::nullopt;
    return n;
}

std::optional<BodyState> readState(const Value& v, const char* name, std::string& why) {
    if (!v.isRecord()) {
        why = std::string("the ") + name + " has no pose";
        return std::nullopt;
    }
    auto x = numberIn(v.get("x"), AquariumData::WORLD_BOUND);
    auto y = numberIn(v.get("y"), AquariumData::WORLD_BOUND);
    auto angle = numberIn(v.get("angle"), AquariumData::MAX_ANGLE);
    if (!x || !y || !angle) {
        why = std::string("the ") + name + "'s pose is out of range";
        return std::nullopt;
    }
    return BodyState{*x, *y, *angle};
}

}  // namespace

Value AquariumPosition::toValue() const {
    Value v = Value::newRecord();
    v.set("magnet", stateValue(magnet));
    v.set("coin", stateValue(coin));
    v.set("roomX", Value(roomX));
    return v;
}

std::optional<AquariumPosition> AquariumPosition::fromValue(const Value& stored, std::string& why) {
    if (!stored.isRecord()) {
        why = "it is no record";
        return std::nullopt;
    }
    auto magnet = readState(stored.get("magnet"), "magnet", why);
    if (!magnet) return std::nullopt;
    auto coin = readState(stored.get("coin"), "coin", why);
    if (!coin) return std::nullopt;
    auto roomX = data::RecordList::number(stored.get("roomX"));
    // The scroll has its own test because it cannot be negative: 0 and 2558 pass, -1 does not.
    if (!roomX || !std::isfinite(*roomX) || *roomX < 0 || *roomX > AquariumData::MAX_ROOM_X) {
        why = "the scroll is out of range";
        return std::nullopt;
    }
    return AquariumPosition{*magnet, *coin, *roomX};
}

void AquariumData::parseSaveData(const Value& stored) {
    ActivatingMinigameData::parseSaveData(stored);
    // No range is checked here; the position is judged when the minigame opens and reads it
    // through fromValue.
    copyStored(stored, DT_NUMBERS);
}

}  // namespace puzzleAdventure::minigames::aquarium
