#pragma once
// An auto-taking scene made only of puzzle entries (complex items whose part goes onto its
// target): no caption is shown, the panel carries one instruction text ("puzzlesField") over
// the list, whose counter still counts the puzzles left, and every puzzle takes taps at once.
// When the last target is done (or, done while the journal was open, when the journal closes)
// the closing animation plays, the final item is taken, the record is saved solved and the
// scene leads back.
//
//   <logic0>
//     <item name="PUZZLE=CLOCK" class="puzzleAdventure.items.ComplexItem" puzzle="true">
//       <item name="clock_2" class="puzzleAdventure.items.StatedHOPuzzleItem" removeOnFinish="this">...
//       <item name="clock_1" class="puzzleAdventure.items.DragableItem">...
//     </item>
//   </logic0>

#include <map>
#include <memory>
#include <string>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/HOWithAutoTaking.h"

namespace platform {
class DisplayObject;
}

namespace puzzleAdventure::locations {

class HOOnlyPuzzles : public HOWithAutoTaking {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.HOOnlyPuzzles";
    static constexpr const char* FIELD_SYMBOL = "puzzlesField";
    static constexpr const char* FIELD_LIBRARY = "gamePanel";
    static constexpr const char* FIELD_TEXT = "txt";
    static constexpr double FIELD_X = 140;
    static constexpr double FIELD_Y = 85;
    static constexpr const char* BOOK_CLOSE = "book_close";

    HOOnlyPuzzles();

    void initGraphics() override;
    void closeView() override;
    /// Starts the end when only the final item is left; asked by every puzzle target that is
    /// done and by every closing of the journal.
    void onFinishGame();
    bool endsWithItsPuzzles() const override { return true; }
    void finishPuzzles() override { onFinishGame(); }

    const Items& getFinalItems() const { return finalItems_; }
    /// The instruction text on the panel; none when the visit started with nothing left.
    const std::shared_ptr<platform::DisplayObject>& getPuzzlesField() const { return puzzlesField_; }
    bool isFinished() const { return finished_; }

protected:
    void onItemRemoved(items::IDynamicItem& item) override;
    void onPlaceholderAnimEnd() override;
    void startFinalAnimation() override;
    void onFinalAnimLabelChanged() override;
    void onFinalItemFound() override;
    void cheat_onShowAdditionalSet() override;

private:
    void showPuzzlesField();
    void removePuzzlesField();
    void markSolved();

    Items finalItems_;
    std::map<const items::IDynamicItem*, platform::ListenerHandle> takeStarts_;
    std::string takenItemName_;
    bool finished_ = false;
    bool panelLocked_ = false;
    std::shared_ptr<platform::DisplayObject> puzzlesField_;
    platform::ListenerHandle bookClose_;
};

}  // namespace puzzleAdventure::locations
