#pragma once
// The journal's triggers as the panel and the tutorial send them: a rise of the story state
// adds a page, the tutorial's start adds a goal. The journal implements it.

#include <string>
#include <utility>
#include <vector>

namespace puzzleAdventure::gamePanel {

class PanelJournal {
public:
    /// Attribute name and the value it must have.
    using Match = std::vector<std::pair<std::string, std::string>>;

    virtual ~PanelJournal() = default;

    /// Sends "add_book_page" for the first matching trigger; whether it sent.
    virtual bool sendPage(const std::string& section, const std::string& element, const Match& match) = 0;
    /// Sends "add_book_goal" for the first matching trigger; whether it sent.
    virtual bool sendGoal(const std::string& section, const std::string& element, const Match& match) = 0;
};

}  // namespace puzzleAdventure::gamePanel
