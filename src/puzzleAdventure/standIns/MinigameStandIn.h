#pragma once
// Stand-in for the minigames and close-ups until they are built: a location that opens
// over the room beneath, names itself, and has a button that wins it (its record says
// solved, it is no longer available, and the hot spot that opened it hears so) and the
// way out (a close-location item of its room file). A hint asked for in it opens the
// minigame's instruction dialog, as the minigame base will; the stand-in has no replay button
// and counts it as there and enabled until it is won.

#include <memory>
#include <string>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"

namespace puzzleAdventure {
class MgmHintDlg;
}

namespace puzzleAdventure::standIns {

class MinigameStandIn : public locations::LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.standIns.MinigameStandIn";
    static constexpr const char* WIN_BUTTON = "btnWin";
    static constexpr const char* TITLE = "txtTitle";
    /// What every minigame says on itself when it is won.
    static constexpr const char* MINIGAME_WIN = "mgWin";

    /// Until it is won; a won minigame is never entered again.
    bool isAvailable(double state) const override;
    bool isMinigame() const override { return true; }
    bool isGlowingNeeded() const override { return !isSolved(); }
    /// Until it is won there is its win to do.
    bool canDoAnything() const override { return !isSolved(); }
    bool needPauseBackgroundAnim() const override { return true; }
    void initGraphics() override;
    /// Destroys an open instruction dialog, then the location's closing.
    void closeView() override;
    /// A close-up points the hint at its next target; a minigame (it has no final item to point
    /// at) shows its instructions.
    void onEnabledHintClick() override;
    /// Opens the instruction dialog unless one is open or the replay button is off.
    void showHintMessage();
    /// The open instruction dialog, or none.
    const std::shared_ptr<MgmHintDlg>& getHintDlg() const { return hintDlg_; }
    /// What the win button does: solved, announced, closed.
    void win();
    bool isSolved() const;

protected:
    std::unique_ptr<data::LocationData> getNewSave() const override;

private:
    void onCloseDlgMgmHelp();

    platform::ListenerHandle winClick_;
    std::shared_ptr<MgmHintDlg> hintDlg_;
    platform::ListenerHandle hintDlgClosed_;
};

}  // namespace puzzleAdventure::standIns
