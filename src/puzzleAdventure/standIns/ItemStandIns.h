#pragma once
// Registers the item classes built so far; until the other kinds exist, the interactive
// item (it binds its clip, keeps its record, takes clicks, voices remarks and shows its
// roll-over cursor) stands in for each class the sample's room files name, so those rooms
// build, show and answer the pointer.

namespace puzzleAdventure::standIns {

/// Registers the built item classes, and the interactive item under the other names the room files use.
void registerItemStandIns();

}  // namespace puzzleAdventure::standIns
