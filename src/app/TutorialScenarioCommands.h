#pragma once
// Scenario checks of the tutorial's bubble as the driver put it on the screen:
//
//   expect-bubble TARGET...   a bubble is up; its face covers none of the targets and none of the
//                             controls shown now (every button of the game's windows: the skip
//                             tutorial, the panel's, the pause screen's, the dialogs' close and
//                             back, the replay panel; the ways back of the open locations), and
//                             the tip of its tail is on or next to one of the targets. A target is a node path, or
//                             slot:NAME, the inventory slot that holds the item NAME now.
//   expect-no-bubble          no bubble is up
//   award ID                  the running game grants the achievement ID as play does (its pop-up
//                             and the tutorial's bubble about it follow)

namespace platform {
class ScenarioRunner;
}  // namespace platform

namespace app {

void addTutorialScenarioCommands(platform::ScenarioRunner& runner);

}  // namespace app
