#pragma once
// A game probe whose answers a test sets, installed for the test's length.

#include <optional>
#include <vector>

#include "puzzleAdventure/tools/GameProbe.h"

namespace test {

struct FakeGameProbe final : puzzleAdventure::tools::GameProbe {
    bool free = false;
    std::optional<int> slot;
    bool chapter = false;
    bool running = false;
    bool stretched = false;
    bool standard = false;
    bool low = false;
    bool chapterPlayed = false;
    bool cheats = false;
    bool paused = false;
    bool finishing = false;
    bool freeMode() const override { return free; }
    std::optional<int> currentSlot() const override { return slot; }
    bool chapterExists() const override { return chapter; }
    bool gameRunning() const override { return running; }
    bool stretchedFullScreen() const override { return stretched; }
    bool standartCursors() const override { return standard; }
    bool lowEffects() const override { return low; }
    bool playingChapter() const override { return chapterPlayed; }
    bool cheatMode() const override { return cheats; }
    bool gamePaused() const override { return paused; }
    bool gameFinishing() const override { return finishing; }
    /// The achievements asked for, in order.
    mutable std::vector<int> achievements;
    void addAchievement(int id) const override { achievements.push_back(id); }
    /// The running game's Escape switched off (false) and on (true), in order.
    mutable std::vector<bool> escapes;
    void enableEscape(bool enable) const override { escapes.push_back(enable); }
    /// How often the award notice's list was asked to close.
    mutable int awardListCloses = 0;
    void achievmentsDlgExtraRemove() const override { ++awardListCloses; }
};

/// Installs `probe` until it goes, then gives back the probe that was installed before.
class InstalledProbe {
public:
    explicit InstalledProbe(const puzzleAdventure::tools::GameProbe& probe)
        : previous_(&puzzleAdventure::tools::GameProbe::get()) {
        puzzleAdventure::tools::GameProbe::install(&probe);
    }
    ~InstalledProbe() { puzzleAdventure::tools::GameProbe::install(previous_); }
    InstalledProbe(const InstalledProbe&) = delete;
    InstalledProbe& operator=(const InstalledProbe&) = delete;

private:
    const puzzleAdventure::tools::GameProbe* previous_;
};

/// Whether this build has the developer keys: without them the version document's cheats turn nothing on.
inline bool developerKeysBuilt() {
    FakeGameProbe withCheats;
    withCheats.cheats = true;
    InstalledProbe installed(withCheats);
    return puzzleAdventure::tools::GameProbe::developerCheats();
}

}  // namespace test
