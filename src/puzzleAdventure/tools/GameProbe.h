#pragma once
// What the records and the shared helpers ask of the game layer, which stands above them and
// is never included from here. The game layer installs its answers once, at its settings
// manager; until then the answers are those of a program with no profile, no chapter, no game
// and free mode off.

#include <optional>

namespace puzzleAdventure::tools {

class GameProbe {
public:
    virtual ~GameProbe() = default;

    /// A minigame is replayed outside a game: no record is read or written.
    virtual bool freeMode() const = 0;
    /// The current profile's save slot; none while there is no profile.
    virtual std::optional<int> currentSlot() const = 0;
    /// The build has the chapter (false when its version document is missing).
    virtual bool chapterExists() const = 0;
    /// A game runs and has not finished.
    virtual bool gameRunning() const = 0;
    /// The running game is being ended (to the main menu or on exit).
    virtual bool gameFinishing() const { return false; }
    /// The game fills a full screen without keeping its aspect ratio: fades are skipped there.
    virtual bool stretchedFullScreen() const { return false; }
    /// The player chose the standard cursors.
    virtual bool standartCursors() const { return false; }
    /// The device profile asks for low effects: no leaves or snow over the locations.
    virtual bool lowEffects() const { return false; }
    /// The bonus chapter is being played.
    virtual bool playingChapter() const { return false; }
    /// Grants an achievement to the current profile, where the game's rules allow it.
    virtual void addAchievement(int id) const { (void)id; }
    /// An award's pop-up shows now or waits its turn.
    virtual bool awardShowing() const { return false; }
    /// Closes the achievements list that the award pop-up showing now opened, if any: a video
    /// that starts must not play under it.
    virtual void achievmentsDlgExtraRemove() const {}
    /// The running game is paused (the pause screen is up).
    virtual bool gamePaused() const { return false; }
    /// The version document turns the developer cheats on.
    virtual bool cheatMode() const { return false; }
    /// Turns the running game's own Escape handling (the pause) off or on again.
    virtual void enableEscape(bool enable) const { (void)enable; }

    static const GameProbe& get();
    /// The developer cheats: the version document turns them on and the build has the developer keys.
    static bool developerCheats();
    /// nullptr goes back to the defaults.
    static void install(const GameProbe* probe);
};

}  // namespace puzzleAdventure::tools
