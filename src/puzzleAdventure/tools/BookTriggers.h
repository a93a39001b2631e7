#pragma once
// The journal's and the goals' trigger files ("bookEvents", "goalsEvents" in the data store):
// the one matching rule every sender follows. A section holds trigger elements; the first
// whose matched attributes all equal the sender's values (exact text, a missing attribute
// reads as "") counts, later ones with the same values never do.
//
//   BookTriggers::sendPage("locationEntered", "location", {{"id", "hallway"}});
//   BookTriggers::sendGoal("afterTutorialStart", "location", {{"id", room->getId()}});

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace puzzleAdventure::tools {

class BookTriggers {
public:
    static constexpr const char* BOOK_EVENTS = "bookEvents";
    static constexpr const char* GOALS_EVENTS = "goalsEvents";
    static constexpr const char* ADD_BOOK_PAGE = "add_book_page";
    static constexpr const char* ADD_BOOK_GOAL = "add_book_goal";
    /// Far more trigger elements than a section holds; those beyond are not looked at.
    static constexpr size_t MAX_TRIGGERS = 2000;

    /// Attribute name and the value it must have.
    using Match = std::vector<std::pair<std::string, std::string>>;

    /// The pages ("page8,vIntro") of the first matching trigger of the book file; none without one.
    static std::optional<std::string> pageFor(const std::string& section, const std::string& element,
                                              const Match& match);
    /// "added|deleted" of the first matching trigger of the goals file; none without one.
    static std::optional<std::string> goalFor(const std::string& section, const std::string& element,
                                              const Match& match);
    /// Looks the event up and sends "add_book_page" or "add_book_goal" on the bus; nothing in
    /// free mode. Answers whether it sent.
    static bool sendPage(const std::string& section, const std::string& element, const Match& match);
    static bool sendGoal(const std::string& section, const std::string& element, const Match& match);
};

}  // namespace puzzleAdventure::tools
