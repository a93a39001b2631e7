#include "platform/app/ProcessEnvironment.h"

#include <SDL.h>

#include <csignal>
#include <cstdlib>
#include <initializer_list>

namespace platform {

namespace {
volatile std::sig_atomic_t g_quitSignal = 0;

extern "C" void onQuitSignal(int) { g_quitSignal = 1; }
}  // namespace

void installQuitSignals() {
    // SDL would turn these into an SDL_QUIT event that nobody polls in a headless run.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // Started under nohup, a hang-up is meant to pass unnoticed.
    struct sigaction hangup {};
    if (sigaction(SIGHUP, nullptr, &hangup) == 0 && hangup.sa_handler != SIG_IGN) sigaction(SIGHUP, &action, nullptr);
}

void defaultQuitSignals() {
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction current {};
        if (sigaction(sig, nullptr, &current) == 0 && current.sa_handler == onQuitSignal) signal(sig, SIG_DFL);
    }
}

bool quitSignalled() { return g_quitSignal != 0; }

void clearQuitSignal() { g_quitSignal = 0; }

void useSilentDriversUnlessChosen() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

}  // namespace platform
