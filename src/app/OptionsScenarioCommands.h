#pragma once
// Scenario commands that open the options dialog and the help screen directly, so a script
// can walk them over any screen:
//
//   options-dialog              the options ("root.dialogs.OptionsDlg")
//   help-screen [SET]           the help ("root.dialogs.HelpScreen"), with the page set of
//                               that id when given
//   help-document XML           replaces the help document ("help") with this text
//
// They log "Scenario > options opened", "Scenario > options closing" (its "destroyOptions"),
// "Scenario > help opened", "Scenario > <name> closed" once a dialog has gone, and, while
// the commands are in use, the bus's "menu_popup_closed" and "game_difficult_changed <mode>".

namespace platform {
class ScenarioRunner;
}

namespace app {

void addOptionsScenarioCommands(platform::ScenarioRunner& runner);

}  // namespace app
