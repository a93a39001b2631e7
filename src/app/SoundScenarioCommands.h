#pragma once
// Scenario commands that look at the sounds the mixer holds now, so scripts can follow
// music and effects (they play by the clock under `--sound silent`):
//
//   expect-sound NAME [type=ID] [position=MS[~TOL]] [level=L[~TOL]] [paused=true|false]
//                          a sound of that name is held and playing (paused=true: paused), with
//                          that type id (`-`: none), position in its loop in ms (within TOL,
//                          default 1) and level, the fade level times the type's live volume
//                          (within TOL, default 0.001)
//   expect-no-sound [NAME] [type=ID]
//                          no held sound of that name, of that type, or both
//   sounds                 prints one line a held sound:
//                          "sound NAME type=ID position=MS fade=F volume=V paused=B"
//
// A failed expectation lists every held sound the way `sounds` prints it.

namespace platform {
class ScenarioRunner;
}

namespace app {

void addSoundScenarioCommands(platform::ScenarioRunner& runner);

}  // namespace app
