#pragma once
// Stand-in for the inventory model and the room registry while the loading screen
// builds the game: it reads their documents ("inventory", "gameConfig" and each
// room's file, from the data store) only so far as the stored numbers of names and
// the location records need, in the order that keeps those numbers the same at every
// start: inventory names, the record, room and minigame ids, then each location's
// item names followed by its record. It also stands for the first location's
// entry (visited, the resume location, the autosave) and for the game flow's end.

#include <string>

namespace puzzleAdventure::data {
class FullSave;
}
namespace puzzleAdventure::tools {
class OnFrameFuncCaller;
}

namespace puzzleAdventure::standIns {

struct GameDocumentsStandIn {
    /// Registers the inventory rules' item names.
    static void buildInventory();
    /// Registers the room list's ids, asks the record for each location's record, and
    /// queues one request per location that registers its room file's names and loads
    /// its record. Without a full record nothing is asked for.
    static void buildRoomRegistry(data::FullSave* record, tools::OnFrameFuncCaller& queue);
    /// The location `id` is open at the bottom of the stack: its record is marked visited
    /// and the profile is saved, so a restart resumes there.
    static void enterLocation(data::FullSave* record, const std::string& id);
    /// The game has ended: no location is open any more.
    static void closeGameFlow();
};

}  // namespace puzzleAdventure::standIns
