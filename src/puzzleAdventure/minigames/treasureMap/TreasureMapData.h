#pragma once
// The treasure map's record: the minigame's keys and, under "treasureMapDt", the dice's row
// (`savePosition`: five [die number, face shown] pairs in slot order, the walking order).

#include <array>
#include <optional>
#include <string>

#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/minigames/treasureMap/TreasureMapLayout.h"

namespace puzzleAdventure::minigames::treasureMap {

class TreasureMapData : public data::ActivatingMinigameData {
public:
    static constexpr const char* DT_TREASURE_MAP = "treasureMapDt";
    static constexpr const char* SAVE_POSITION = "savePosition";
    /// For each slot: the die lying there and the face it shows (0 or 1).
    using Row = std::array<std::array<int, 2>, DICES>;

    void setPosition(const platform::Value& position) { setData(DT_TREASURE_MAP, position); }
    /// Nothing when it was never stored.
    platform::Value getPosition() { return getData(DT_TREASURE_MAP); }
    void parseSaveData(const platform::Value& stored) override;

    /// The stored value of a row.
    static platform::Value toValue(const Row& row);
    /// The die-number order, every die on face 0.
    static Row startRow();

    struct Read {
        std::optional<Row> row;  // none: keep the start row
        std::string damage;      // why a stored row was refused; empty when none was stored
    };
    /// A stored value as the game wrote it or as the store gives it back (lists as records keyed
    /// "0", "1", ..., numbers as texts). Only a list with entries counts; it must name each die
    /// once, with a face of 0 or 1.
    static Read read(const platform::Value& position);
};

}  // namespace puzzleAdventure::minigames::treasureMap
