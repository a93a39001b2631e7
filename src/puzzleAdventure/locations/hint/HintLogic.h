#pragma once
// A location's hint logic, as far as the game panel needs it: the count of hints in the
// profile's record, the play time at which it fell to 0, and the panel's mirror kept up to
// date. Stand-in for the rest: what a hint points at, and the mirror's clicks, come with the
// hint logic's own work.
//
//   location.getHintLogic()->setHintsCount(0);   // the recharge starts at this play time

#include "platform/events/ListenerHandle.h"
#include "sdk/core/BaseObject.h"

namespace puzzleAdventure::data {
class FullSave;
}

namespace puzzleAdventure::locations::hint {

class HintLogic : public sdk::core::BaseObject {
public:
    static constexpr const char* GAME_DIFFICULT_CHANGED = "game_difficult_changed";

    /// Refreshes the panel's mirror at once.
    HintLogic();
    ~HintLogic() override;

    double getHintsCount() const;
    /// Ignored in hardcore mode. A change between none and some stores the play time (none
    /// left) or clears it (some left) as the recharge's start, then refreshes the panel.
    void setHintsCount(double count);
    /// Whether a hint click needs and uses the count.
    virtual bool mustShowHintsLeftText() const { return true; }
    /// The minigames' logic, whose caption shows a question mark.
    virtual bool forMinigame() const { return false; }
    /// Shows the mirror and its caption as the count says.
    void refresh();

private:
    void onDifficultyChanged(platform::Event& event);
    data::FullSave* save() const;

    unsigned mode_;
    double localCount_ = 0;  // without a profile's record
    platform::ListenerHandle difficulty_;
};

}  // namespace puzzleAdventure::locations::hint
