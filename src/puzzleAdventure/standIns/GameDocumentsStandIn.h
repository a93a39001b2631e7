#pragma once
// Stand-in for the inventory model while the loading screen builds the game: it
// reads the inventory rules ("inventory", from the data store) only so far as the
// stored numbers of names need: they come first, before the room registry's.

namespace puzzleAdventure::standIns {

struct GameDocumentsStandIn {
    /// Registers the inventory rules' item names.
    static void buildInventory();
};

}  // namespace puzzleAdventure::standIns
