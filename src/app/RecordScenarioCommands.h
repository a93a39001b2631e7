#pragma once
// Scenario command that prints what the record store holds, so scripts can
// check what the game wrote:
//
//   records-print STORE [LAST_TYPE]   every stored record of types 0..LAST_TYPE (default 511)
//                                     of the store, each as "record STORE TYPE" and its text

namespace platform {
class ScenarioRunner;
}  // namespace platform

namespace app {

void addRecordScenarioCommands(platform::ScenarioRunner& runner);

}  // namespace app
