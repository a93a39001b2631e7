#pragma once
// Stand-in for the journal ("mgBook") until its screen is built: from game start it keeps the
// story pages and goals that "add_book_page" and "add_book_goal" bring in the profile's record
// (before any location hears a goal event, so the goals banner reads an up-to-date list) and
// tells the panel's journal button. Opened, it is the minigame stand-in's panel naming what it
// holds, with its way out; closing it plays the panel's book clip shut.

#include <string>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"

namespace puzzleAdventure::standIns {

class JournalStandIn : public locations::LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.standIns.JournalStandIn";
    static constexpr const char* TITLE = "txtTitle";
    static constexpr const char* NOTE = "txtNote";
    static constexpr const char* WIN_BUTTON = "btnWin";
    /// Sent on the bus (value true) when the journal's view closes.
    static constexpr const char* BOOK_CLOSE = "book_close";
    /// At most this many ids of one event are recorded.
    static constexpr size_t MAX_IDS = 100;

    void setParams(const std::string& id, const std::string& swfPath, const std::string& viewClassName) override;
    bool needPauseBackgroundAnim() const override { return true; }
    bool canDoAnything() const override { return false; }
    void initGraphics() override;
    void closeView() override;
    void destroy() override;

    /// Records the pages of an "add_book_page" text; true when one was new.
    bool addPages(const std::string& pages);
    /// Records an "add_book_goal" text: added ids open, completed ids done; true when it changed the list.
    bool addGoals(const std::string& goals);

protected:
    std::unique_ptr<data::LocationData> getNewSave() const override;

private:
    platform::ListenerHandle pages_, goals_;
};

}  // namespace puzzleAdventure::standIns
