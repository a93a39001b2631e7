#pragma once
// What the desktop process sets up before the platform starts.
// [X] SIGINT, SIGTERM and SIGHUP (the terminal closed) become a quit request, taken by the loop
//     like a closed window, so the settings are stored
// [X] headless runs keep off real sound and video devices unless the user chose a driver
// [ ] SIGQUIT and the rest keep their default action

namespace platform {

/// Catches SIGINT, SIGTERM and SIGHUP (and keeps SDL from catching them itself); call before SDL starts.
void installQuitSignals();
/// Gives the quit signals their default action back: they end the program at once, for waits
/// that no loop polls (a modal message box before the end).
void defaultQuitSignals();
/// True once a quit signal came; `Runtime` polls it and asks to quit as a window close does.
bool quitSignalled();
/// Forgets a signal already taken (tests).
void clearQuitSignal();

/// SDL's dummy video and audio drivers, except where SDL_VIDEODRIVER or SDL_AUDIODRIVER is set.
void useSilentDriversUnlessChosen();

}  // namespace platform
