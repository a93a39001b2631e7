#pragma once
// Scenario commands that open the game's message boxes, so a script can show one,
// click it and read its result.
//
//   confirm-box TYPE TEXT               a box of that type ("OK", "YesNo", ...; "-" for none)
//                                       showing TEXT (percent escapes decoded)
//   confirm-box-key TYPE SECTION KEY    the same with the string table's text of KEY in SECTION
//
// Each logs "Scenario > confirm box opened: <content name>" and, when the box has gone,
// "Scenario > confirm box closed with <result>". The boxes' package ("confirmDlg") is
// loaded first when no loaded package holds their screens.

namespace platform {
class ScenarioRunner;
}

namespace app {

void addDialogScenarioCommands(platform::ScenarioRunner& runner);

}  // namespace app
