#pragma once
// An open location as the panel, the tutorial and the message bar see it: its id and kind,
// its hint count, and the few things they ask of it. Every location implements it; the room
// stack (`PanelRooms`) hands it out.

#include <memory>
#include <string>

namespace puzzleAdventure::items {
class IDynamicItem;
}

namespace puzzleAdventure::gamePanel {

class PanelHintLogic;

class PanelLocation {
public:
    virtual ~PanelLocation() = default;

    virtual const std::string& getId() const = 0;
    /// Minigames, close-ups and the journal.
    virtual bool isMinigame() const = 0;
    virtual bool isPuzzleFrame() const = 0;
    /// The find-list, reverse and silhouette scenes.
    virtual bool isHiddenObjectScene() const = 0;
    virtual bool isGameCompleted() const = 0;
    virtual bool needHideInventory() const = 0;
    /// None for a location without hints.
    virtual PanelHintLogic* panelHints() const = 0;
    /// Its record is a minigame's, and solved.
    virtual bool recordSolved() const = 0;
    /// Its view is playing its opening.
    virtual bool viewOpening() const = 0;
    /// The strategy guide covers it: decorations and the location stand still.
    virtual void pauseUnderGuide() = 0;
    /// The brain device's remark about this location.
    virtual void showPowerMessage() = 0;
    /// The first item of the name; none without one.
    virtual std::shared_ptr<items::IDynamicItem> getItem(const std::string& name) const = 0;
    /// Whether an item of the name is found.
    virtual bool isItemFound(const std::string& name) const = 0;
};

}  // namespace puzzleAdventure::gamePanel
