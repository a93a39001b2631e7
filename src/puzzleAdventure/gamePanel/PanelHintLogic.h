#pragma once
// The hint count of the open location as the panel drives it: the mirror's caption reads it,
// its recharge writes one hint back. The location's hint logic implements it.

namespace puzzleAdventure::gamePanel {

class PanelHintLogic {
public:
    virtual ~PanelHintLogic() = default;

    virtual double getHintsCount() const = 0;
    virtual void setHintsCount(double count) = 0;
    /// The caption shows the count left.
    virtual bool mustShowHintsLeftText() const = 0;
    /// A minigame's logic: the caption shows whenever a hint is there.
    virtual bool forMinigame() const = 0;
};

}  // namespace puzzleAdventure::gamePanel
