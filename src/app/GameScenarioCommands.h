#pragma once
// Scenario commands over the game's settings and profiles, for scripts that
// change a setting, quit and start again:
//
//   game-set KEY VALUE        soundVolume, soundMuted, musicVolume, musicMuted (the sound
//                             group 0/2/4 or the music group 1/3, as the options set them),
//                             fullscreen, standartcursors, isfirstlaunch
//   expect-game KEY VALUE     the same keys, and profiles (names joined by ","), current
//                             (the index), slots, cheats, brimwald, release, version
//   profile-add NAME [MODE]   a new profile; fails when no slot is free
//   profile-remove NAME       (the profile commands fail before the game window is open)
//   profile-select INDEX
//   store-settings            the game window's store of the settings record
//   send-event NAME           a screen-flow request on the bus ("show_map", "start_game", ...)
//   sample-scene              closes the start screen and shows the framework's sample scene

#include <memory>
#include <string>

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class ScenarioRunner;
}  // namespace platform
namespace puzzleAdventure::locations {
class GameFlowMgr;
}  // namespace puzzleAdventure::locations

namespace app {

void addGameScenarioCommands(platform::ScenarioRunner& runner);

/// The room registry of the game the window runs; none before a game has started or after it.
puzzleAdventure::locations::GameFlowMgr* runningRooms();

/// The panel's inventory bar clip ("inventory" inside the panel), or none.
std::shared_ptr<platform::DisplayObjectContainer> inventoryBar();
/// The bar's slot that shows the item `name` now, or none.
std::shared_ptr<platform::DisplayObject> inventorySlotOf(platform::DisplayObjectContainer& bar,
                                                         const std::string& name);

}  // namespace app
