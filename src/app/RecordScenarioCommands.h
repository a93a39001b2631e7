#pragma once
// Scenario commands about the record store, so scripts can
// check what the game wrote:
//
//   records-print STORE [LAST_TYPE]   every stored record of types 0..LAST_TYPE (default 511)
//                                     of the store, each as "record STORE TYPE" and its text
//   count-writes                      from now on, counts the transactions of the profiles'
//                                     stores queued after each room change and each save
//                                     made in a room, up to the next one
//   expect-writes-per-change MAX      none of them was followed by more than MAX
//   records-keep STORE...             remembers every record of types 0..511 of the stores
//   expect-records-kept STORE...      the stores hold exactly the remembered records now

namespace platform {
class ScenarioRunner;
}  // namespace platform

namespace app {

void addRecordScenarioCommands(platform::ScenarioRunner& runner);

}  // namespace app
