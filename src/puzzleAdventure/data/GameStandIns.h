#pragma once
// Stand-ins for the parts of the game the records read but that are not built
// yet: the game settings' free-mode and chapter flags, the bonus-edition
// check, the current profile's slot, and the room registry's open locations
// and save queue. Each holds plain values that the real owner will set.

#include <string>
#include <vector>

namespace puzzleAdventure::data {

struct GameSettingsStandIn {
    /// A minigame replayed from the extras: nothing is read or written.
    static inline bool isFreeMode = false;
    /// The Brimwald chapter is played: profile stores take the "bw_" prefix.
    static inline bool isExtraGame = false;
    /// A bonus-edition build.
    static inline bool isBrimwald = false;
    /// The current profile's save slot.
    static inline int curSaveNum = 0;
};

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
