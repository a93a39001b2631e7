#pragma once
// The developer's way into one minigame without the story (built only with the developer keys):
//
//   open-minigame ID [MODE]   a fresh profile "ID" (difficulty MODE, default casual) whose game
//                             starts in the room leading to the minigame ID, the items its
//                             containers take put in the bar, and the minigame opened over it
//
// and, in every build, the check of what the top minigame's controls let the player do:
//
//   expect-minigame-controls KEY=true|false...   skip, back, replay, panel (journal and guide)

#include <string>

namespace platform {
class ScenarioRunner;
}  // namespace platform

namespace app {

/// `dataDir`: the content folder, whose room list names the minigames.
void addMinigameScenarioCommands(platform::ScenarioRunner& runner, const std::string& dataDir);
void addMinigameControlScenarioCommands(platform::ScenarioRunner& runner);

}  // namespace app
