#pragma once
// Until the item kinds exist, a plain item (it binds its clip and keeps nothing)
// stands in for each class the sample's room files name, so those rooms build and show.

namespace puzzleAdventure::standIns {

/// Registers the plain item under every item class name the room files use.
void registerItemStandIns();

}  // namespace puzzleAdventure::standIns
