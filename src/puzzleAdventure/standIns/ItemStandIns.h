#pragma once
// Registers the item classes built so far; until the other kinds exist, the item base
// (it binds its clip, keeps its record and takes clicks)
// stands in for each class the sample's room files name, so those rooms build and show.

namespace puzzleAdventure::standIns {

/// Registers the item base and the labelled item, and the item base under the other names the room files use.
void registerItemStandIns();

}  // namespace puzzleAdventure::standIns
