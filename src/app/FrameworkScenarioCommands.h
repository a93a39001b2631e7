#pragma once
// Scenario commands that reach the framework's documents and saved records, so
// end-to-end checks can follow a document to the folder it was read from and a
// record across a restart of the program.
//
//   load-documents URL...            one request in the element form (string tables
//                                    move into the language folder); each document
//                                    logs 'Document "<name>" loaded: <text>'
//   save-record STORE TYPE KEY=TEXT...   writes a record of texts; fails when the write fails
//   expect-record STORE TYPE KEY=TEXT... the stored record holds these entries
//   expect-record STORE TYPE empty       nothing is stored under the type
//   expect-record STORE TYPE stored      a record is stored under the type, whatever it holds
//   report-game-event ID [PARAM]         an analytics event sent through the application root
//   root-call NAME                       one of the root's calls to the native library
//                                        (showForum, canShowForum, startAds, showMoreGames,
//                                        isNewsletterSent); logs "Scenario > NAME answers X"

namespace platform {
class ScenarioRunner;
}

namespace app {

void addFrameworkScenarioCommands(platform::ScenarioRunner& runner);

}  // namespace app
