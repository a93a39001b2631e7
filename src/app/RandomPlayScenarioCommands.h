#pragma once
// Scenario command that plays the game at random, as a restless player would, to shake out
// faults that no written walk reaches (run under the sanitizers):
//
//   random-play COUNT   COUNT player events chosen by the run's seed (--seed): taps on what
//                       the game and dialog layers show and some anywhere in the window, drags
//                       from the inventory bar onto the window, Escape and Enter, and pauses;
//                       never a developer command. Logs each event and a summary line.

namespace platform {
class ScenarioRunner;
}  // namespace platform

namespace app {

void addRandomPlayScenarioCommands(platform::ScenarioRunner& runner);

}  // namespace app
