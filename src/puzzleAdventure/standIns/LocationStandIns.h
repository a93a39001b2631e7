#pragma once
// Stand-in: the location classes that room lists name but that are not built yet, each made
// as the built class it stands in for (a story room as a plain location, a story scene as its
// kind of hidden-object scene, a close-up or a minigame as the sample minigame). Building a
// class means taking its row out of the table and registering the class itself.

#include <string>
#include <vector>

namespace puzzleAdventure::standIns {

struct LocationStandIn {
    const char* className;  // as the room list names it
    const char* madeAs;     // a registered class
};

/// The table, in one place.
const std::vector<LocationStandIn>& locationStandIns();

/// Registers every row whose class is not registered yet under its own name; a later
/// registration of the class itself replaces its row.
void registerLocationStandIns();

}  // namespace puzzleAdventure::standIns
