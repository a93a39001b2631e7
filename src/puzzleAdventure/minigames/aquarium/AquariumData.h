#pragma once
// The aquarium's record: the two-stage minigame's keys and, under "aquariumDt", where the magnet
// and the coin stood (metres and radians) and how far the scene was scrolled, as the last closing
// left them.

#include <optional>
#include <string>

#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/minigames/aquarium/AquariumLayout.h"

namespace puzzleAdventure::minigames::aquarium {

/// A body's pose: its origin in metres, its angle in radians.
struct BodyState {
    double x = 0, y = 0, angle = 0;
    bool operator==(const BodyState&) const = default;
};

/// What the record keeps under its key.
struct AquariumPosition {
    BodyState magnet, coin;
    double roomX = 0;

    /// The record's own form: {magnet: {x, y, angle}, coin: {x, y, angle}, roomX}.
    platform::Value toValue() const;
    /// Reads a stored position, numbers written as texts included; none with the reason in `why`
    /// when a key is missing or a value is no number or out of the scene's range.
    static std::optional<AquariumPosition> fromValue(const platform::Value& stored, std::string& why);
};

class AquariumData : public data::ActivatingMinigameData {
public:
    static constexpr const char* DT_NUMBERS = "aquariumDt";
    /// Bodies stand within the world's bounds; the scene scrolls at most this far.
    static constexpr double WORLD_BOUND = 100;
    static constexpr double MAX_ROOM_X = MAX_SCROLL;
    /// An angle beyond this many radians is no turn a body makes here.
    static constexpr double MAX_ANGLE = 1e4;

    void setPosition(const platform::Value& position) { setData(DT_NUMBERS, position); }
    /// Nothing while the key is absent.
    platform::Value getPosition() { return getData(DT_NUMBERS); }
    void parseSaveData(const platform::Value& stored) override;
};

}  // namespace puzzleAdventure::minigames::aquarium
