#pragma once
// Scenario command that reads every text a player sees now:
//
//   expect-texts-fit    every shown text field holds its text inside its box (no line wider,
//                       no lines lower than the box), and, in French and German, no field
//                       outside the rooms' own pictures shows an English text of the string
//                       tables that the language's tables put otherwise; fails listing each

#include <functional>
#include <string>

namespace platform {
class ScenarioRunner;
}  // namespace platform

namespace app {

/// `dataDir` holds the string tables; `languagePrefix` answers the game's ("", "FR/", "DE/").
void addTextScenarioCommands(platform::ScenarioRunner& runner, std::string dataDir,
                             std::function<std::string()> languagePrefix);

}  // namespace app
