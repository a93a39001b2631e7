/*
 * Routes questions about the game to an installed probe, or to built-in defaults while there is
 * none.
 */
#include "puzzleAdventure/tools/GameProbe.h"

namespace puzzleAdventure::tools {

namespace {
class Defaults final : public GameProbe {
public:
    bool freeMode() const override { return false; }
    std::optional<int> currentSlot() const override { return std::nullopt; }
    bool chapterExists() const override { return false; }
    bool gameRunning() const override { return false; }
};

// Constant-initialised, so an install from another file's start-up is never undone.
const GameProbe* installed = nullptr;
}  // namespace

const GameProbe& GameProbe::get() {
    static const Defaults defaults;
    return installed ? *installed : defaults;
}

// Only the pointer is kept, so the probe must outlive its use or be replaced with nullptr first.
void GameProbe::install(const GameProbe* probe) { installed = probe; }

bool GameProbe::developerCheats() {
#if HOPA_DEVELOPER_KEYS
    // Without developer keys in the build, the installed probe is not even asked.
    return get().cheatMode();
#else
    return false;
#endif
}

}  // namespace puzzleAdventure::tools
