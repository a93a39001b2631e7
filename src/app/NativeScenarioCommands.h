#pragma once
// Scenario commands that set the desktop native library's answers and check
// which native calls and analytics events the program made, so the screens
// behind those answers can be tested both ways.
//
//   native-set manufacturer TEXT | network B | rating B | newsletter-sent B | forum B   (B: true|false)
//   expect-native-calls NAME...   these calls were made in this order, after the call
//                                 the previous expect-native-calls matched last
//   expect-analytics ID[=PARAM]...   these events are in this run's analytics log in this
//                                 order, after the event the previous expect-analytics matched
//                                 last; ID alone takes any parameter

namespace platform {
class ScenarioRunner;
class DesktopNativeLibrary;
}  // namespace platform

namespace app {

/// The library must outlive the runner.
void addNativeScenarioCommands(platform::ScenarioRunner& runner, platform::DesktopNativeLibrary& library);

}  // namespace app
