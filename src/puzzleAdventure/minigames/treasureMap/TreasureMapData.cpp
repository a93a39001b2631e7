/*
 * Turns the dice's row into a stored value and back. Reading is all or nothing: the first flaw
 * ends it with a reason and no row, so the caller never gets a partly filled one.
 */
#include "puzzleAdventure/minigames/treasureMap/TreasureMapData.h"

#include <cmath>

#include "puzzleAdventure/data/RecordList.h"

namespace puzzleAdventure::minigames::treasureMap {

using platform::Value;

// The row is only carried over here; its shape is checked by read() when the game loads it.
void TreasureMapData::parseSaveData(const Value& stored) {
    ActivatingMinigameData::parseSaveData(stored);
    copyStored(stored, DT_TREASURE_MAP);
}

Value TreasureMapData::toValue(const Row& row) {
    Value pairs = Value::newList();
    for (const auto& pair : row) {
        Value entry = Value::newList();
        entry.list()->push(Value(pair[0]));
        entry.list()->push(Value(pair[1]));
        pairs.list()->push(entry);
    }
    Value position = Value::newRecord();
    position.set(SAVE_POSITION, pairs);
    return position;
}

TreasureMapData::Row TreasureMapData::startRow() {
    Row row{};
    for (int slot = 0; slot < DICES; ++slot) row[slot] = {slot, 0};
    return row;
}

TreasureMapData::Read TreasureMapData::read(const Value& position) {
    Read out;
    if (!position.isRecord()) return out;
    // One more than a row holds, so that a longer list is seen as such.
    const auto pairs = data::RecordList::entries(position.get(SAVE_POSITION), DICES + 1);
    // Neither a row nor a damage text is set here, so an empty record leads to the start order
    // without an error being logged.
    if (pairs.empty()) return out;
    if (pairs.size() != static_cast<size_t>(DICES)) {
        out.damage = "not five dice";
        return out;
    }
    Row row{};
    std::array<bool, DICES> seen{};
    for (int slot = 0; slot < DICES; ++slot) {
        const auto pair = data::RecordList::numbers(pairs[slot], 2);
        if (!pair) {
            out.damage = "a slot is no pair of numbers";
            return out;
        }
        const double die = (*pair)[0], face = (*pair)[1];
        // Checked before the casts below: a number that is not finite or too large has no defined
        // int value, and the result indexes seen. 2.5 fails against its truncated 2, and 5 is one
        // past the last die.
        if (!std::isfinite(die) || die != std::trunc(die) || die < 0 || die >= DICES) {
            out.damage = "a die number is out of range";
            return out;
        }
        if (face != 0 && face != 1) {
            out.damage = "a face is neither 0 nor 1";
            return out;
        }
        // Five slots, numbers from 0 to 4 and no repeat together mean that each die is present
        // exactly once, which placeDice relies on.
        if (seen[static_cast<int>(die)]) {
            out.damage = "a die lies in two slots";
            return out;
        }
        seen[static_cast<int>(die)] = true;
        row[slot] = {static_cast<int>(die), static_cast<int>(face)};
    }
    out.row = row;
    return out;
}

}  // namespace puzzleAdventure::minigames::treasureMap
