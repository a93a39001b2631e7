#pragma once
// The hints of the open location as the panel drives them: the mirror's caption reads the
// count, its recharge writes one hint back, the bar ends a shown hint. The location's hint
// logic implements it.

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
    /// Takes the shown marker or arrow away (an item taken from the bar ends the hint).
    virtual void hideHint() = 0;
};

}  // namespace puzzleAdventure::gamePanel
