#pragma once
// A hot spot with a puzzle in front of it: while its minigame is unsolved it opens the
// minigame over the room (label "puzzle"); once solved it switches, with the solved
// sound, to the room behind it (label "location") and leads there like a location button.
//
//   <item name="gate" class="puzzleAdventure.items.LocationButtonWithPuzzle">
//     <targetMinigame>mgGate</targetMinigame>
//     <targetLocation>garden</targetLocation>
//   </item>

#include <string>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/items/MinigameButton.h"

namespace puzzleAdventure::items {

class LocationButtonWithPuzzle : public MinigameButton {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.LocationButtonWithPuzzle";
    static constexpr const char* LABEL_PUZZLE = "puzzle";
    static constexpr const char* LABEL_LOCATION = "location";
    static constexpr const char* MINIGAME_WIN = "mgWin";
    static constexpr const char* SOLVED_SOUND = "on_puzzle_solved";

    void setEnabled(bool enabled, bool updateLabel = true) override;
    void setContent(std::shared_ptr<platform::DisplayObjectContainer> clip) override;
    void onLocationWasClosed() override;
    void onMouseAction() override;
    bool isCorrectMouseItem(bool click = false) override;
    std::string getCurrentLabelName() const override;
    const std::string& getTargetMinigame() const { return targetMinigame; }
    const std::string& getTargetLocationName() const { return targetLocation; }

protected:
    void parseParams(pugi::xml_node xml) override;
    void onLabelChanged(platform::Event& event) override;
    void updateAvailability() override;

private:
    bool solved() const { return isRoomSolved(targetMinigame); }
    /// The minigame while it is unsolved, the room behind it afterwards.
    void updateTargetName();
    void setCursorType(const std::string& type);
    void onMinigameWin();
    bool minigameTarget() const;

    std::string targetMinigame, targetLocation, cursorMinigame, cursorLocation;
    platform::ListenerHandle minigameWin_;
};

}  // namespace puzzleAdventure::items
