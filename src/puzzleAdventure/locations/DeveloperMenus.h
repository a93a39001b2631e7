#pragma once
// The developer's jump menus: rooms whose buttons (the symbol "btnMinigames", caption "txt")
// open any hidden-object scene at a chosen visit, any minigame or close-up, or play any
// cutscene video. They have no items; a developer enters one by naming it as the room list's
// start room, and only while the developer cheats are on (version document and build).
//
//   <room id="MINIGAMES" swfPath="basegame/res/rooms/testLocation.zip" class="puzzleAdventure.locations.AllMinigames"/>

#include <memory>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"

namespace platform {
class MovieClip;
}

namespace sdk::data {
class Xml;
}

namespace puzzleAdventure::locations {

/// Whether the room list names `id` as one of the developer's jump menus (by its class): its
/// room file is a developer's, which never stops a player's game.
bool isDeveloperMenuRoom(const sdk::data::Xml* roomList, const std::string& id);

/// What the four menus share: their entries, the buttons made in the room clip, the grid.
class JumpMenu : public LocationBase {
public:
    static constexpr const char* BUTTON_SYMBOL = "btnMinigames";
    /// Bounds on what the configuration may list.
    static constexpr std::size_t MAX_ENTRIES = 500;

    struct Entry {
        std::string name;         // the document's (a room id, a video id)
        std::string displayName;  // empty: none
    };

    /// Only with the developer cheats on.
    bool isAvailable(double state) const override;
    void initGraphics() override;
    void closeView() override;

    const std::vector<std::shared_ptr<platform::MovieClip>>& buttons() const { return buttons_; }
    /// The configuration's game documents whose names begin with `prefix`, in document order.
    static std::vector<Entry> configuredEntries(const std::string& prefix);

protected:
    virtual void buildButtons() = 0;
    /// A button in the room clip with its caption, which runs `onClick`; none without the symbol.
    std::shared_ptr<platform::MovieClip> makeButton(const std::string& caption, std::function<void()> onClick);
    /// Columns top to bottom, then the next column: `perColumn` buttons a column, `columns` at most.
    void placeInGrid(double gapX, double gapY, int perColumn, int columns);
    void releaseButtons();

    std::vector<std::shared_ptr<platform::MovieClip>> buttons_;
    std::vector<platform::ListenerHandle> clicks_;
};

/// Minigames and close-ups: captions by display name (sorted when every entry has one).
class AllMinigames : public JumpMenu {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.AllMinigames";
    static constexpr int STEP = 4;

protected:
    void buildButtons() override;
    /// The entries with "prefix" and the buttons' captions, in the order the buttons show them.
    void buildList(const std::string& prefix);
};

class AllPuzzleFrames : public AllMinigames {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.AllPuzzleFrames";
    static constexpr int VERT_STEP = 20, HORIZ_STEP = 100;

    int scrollPosition() const { return position_; }
    int largestScrollPosition() const { return largest_; }
    const std::shared_ptr<platform::MovieClip>& prevButton() const { return prev_; }
    const std::shared_ptr<platform::MovieClip>& nextButton() const { return next_; }

protected:
    void buildButtons() override;

private:
    void scroll(int step);

    std::shared_ptr<platform::MovieClip> prev_, next_;
    std::vector<platform::ListenerHandle> cursorHooks_;
    int position_ = 0;
    int largest_ = 0;
    double pitch_ = 0;
};

/// The cutscene videos of the video list whose cue documents are loaded.
class AllVideos : public JumpMenu {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.AllVideos";
    static constexpr double START_X = 20, START_Y = 20, STEP_H = 10, STEP_V = 10;
    static constexpr int MAX_BTNS_IN_COL = 6;

protected:
    void buildButtons() override;
};

/// Hidden-object scenes, each opened at a chosen visit.
class AllHiddenObjects : public JumpMenu {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.AllHiddenObjects";
    static constexpr int STEP = 3, STEP_SETS = 2, MAX_STATE = 100;
    static constexpr int MAX_VISITS = 50;

    const std::shared_ptr<platform::DisplayObjectContainer>& visitPanel() const { return panel_; }
    /// Visit `visit` (from 1) of the scene: the story state, the visits' final objects, then the scene.
    void openVisit(const std::string& scene, int visit);

protected:
    void buildButtons() override;
    void closeView() override;

private:
    void showVisits(const std::string& scene);
    void closeVisits();
    void setButtonsEnabled(bool enabled);

    std::shared_ptr<platform::DisplayObjectContainer> panel_;
    std::vector<platform::ListenerHandle> panelClicks_;
};

}  // namespace puzzleAdventure::locations
