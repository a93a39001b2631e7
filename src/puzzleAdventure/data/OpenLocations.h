#pragma once
// What the profile's record reads of the room registry: the open locations,
// bottom first, and the queue of closed ones to save. The registry keeps it up
// to date; the records need not know the locations themselves.

#include <string>
#include <vector>

namespace puzzleAdventure::data {

struct OpenLocations {
    struct OpenLocation {
        std::string id;
        std::string name;
        bool needSavePrevLocationIfComplete = false;
        bool glowingNeeded = true;
        std::string prevLocationId;
        /// A minigame or close-up (the journal too): never where the game resumes.
        bool minigame = false;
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
