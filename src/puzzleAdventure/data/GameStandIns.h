#pragma once
// Stand-in for the part of the game the records read but that is not built
// yet: the room registry's open locations and save queue, plain values that
// the real owner will set.

#include <string>
#include <vector>

namespace puzzleAdventure::data {

struct RoomRegistryStandIn {
    struct OpenLocation {
        std::string id;
        std::string name;
        bool needSavePrevLocationIfComplete = false;
        bool glowingNeeded = true;
        std::string prevLocationId;
    };
    /// Bottom-most first.
    static inline std::vector<OpenLocation> openLocations;
    /// Ids of locations whose records the next full save writes.
    static inline std::vector<std::string> locationsToSave;

    static void reset() {
        openLocations.clear();
        locationsToSave.clear();
    }
};

}  // namespace puzzleAdventure::data
