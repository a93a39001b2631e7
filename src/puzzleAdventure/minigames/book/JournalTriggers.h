#pragma once
// The journal's triggers as the panel and the tutorial send them.

#include "puzzleAdventure/gamePanel/PanelJournal.h"
#include "puzzleAdventure/tools/BookTriggers.h"

namespace puzzleAdventure::minigames::book {

class JournalTriggers : public gamePanel::PanelJournal {
public:
    bool sendPage(const std::string& section, const std::string& element, const Match& match) override {
        return tools::BookTriggers::sendPage(section, element, match);
    }
    bool sendGoal(const std::string& section, const std::string& element, const Match& match) override {
        return tools::BookTriggers::sendGoal(section, element, match);
    }
};

}  // namespace puzzleAdventure::minigames::book
