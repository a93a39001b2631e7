#pragma once
// A location as its hint logic asks about it: what the panel sees of it, its items, the way on
// toward the next room with work, and the running game around it (the panel, the tutorial, the
// profile's record, the top of the open locations). Every location implements it, so that the
// hint logic needs nothing of the location engine.
//
//   for (const auto& item : location.getItemsArrInstant()) ...
//   if (auto* top = location.hintTop(); top && top->isPuzzleFrame()) ...

#include <memory>
#include <vector>

#include "puzzleAdventure/gamePanel/PanelLocation.h"

namespace platform {
class DisplayObjectContainer;
}
namespace puzzleAdventure::data {
class FullSave;
}
namespace puzzleAdventure::items {
class ItemBase;
}
namespace puzzleAdventure::gamePanel {
class GamePanelLogic;
class TutorialMgr;
}  // namespace puzzleAdventure::gamePanel

namespace puzzleAdventure::locations::hint {

class HintedLocation : public gamePanel::PanelLocation {
public:
    virtual std::vector<std::shared_ptr<items::IDynamicItem>> getItemsArrInstant() const = 0;
    /// The item that leads toward the nearest room with work; none where there is none.
    virtual items::ItemBase* hintWayOn() = 0;
    /// The top of the open locations; none when none is open or without a running game.
    virtual HintedLocation* hintTop() const = 0;
    /// The profile's record of the running game; none without one.
    virtual data::FullSave* hintProfile() const = 0;
    /// The layer the locations are drawn in; none before the game's flow starts.
    virtual std::shared_ptr<platform::DisplayObjectContainer> hintLayer() const = 0;
    /// The running game's panel and tutorial; none without them.
    virtual gamePanel::GamePanelLogic* runningPanel() const = 0;
    virtual gamePanel::TutorialMgr* tutorial() const = 0;
    /// The marker shows above the whole game window rather than inside it.
    virtual bool hintMarkerAboveGameWindow() const = 0;
};

}  // namespace puzzleAdventure::locations::hint
