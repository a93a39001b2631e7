/*
 * Looks up trigger elements in two data-store documents and turns the first match into an event on
 * the global bus. One search serves both documents; the lookup methods shape its values into text,
 * and the send methods add the free-mode check and the dispatch. Nothing here records what was
 * sent, so repeating a call with the same values sends again.
 */
#include "puzzleAdventure/tools/BookTriggers.h"

#include <pugixml.hpp>

#include "puzzleAdventure/tools/GameProbe.h"
#include "sdk/data/Xml.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/GlobalEventMgr.h"

namespace puzzleAdventure::tools {

namespace {

using Found = std::optional<std::vector<std::string>>;

/// The values of `wanted` of the first element of `section` that matches.
Found lookUp(const char* document, const std::string& section, const std::string& element,
             const BookTriggers::Match& match, const std::vector<const char*>& wanted) {
    auto xml = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData(document));
    if (!xml) return std::nullopt;
    size_t seen = 0;
    for (pugi::xml_node trigger : xml->node().child(section.c_str()).children(element.c_str())) {
        // Counts the elements looked at, not the matches, so a match beyond the limit is not
        // found.
        if (++seen > BookTriggers::MAX_TRIGGERS) break;
        // Starts true, so an empty match accepts the first element.
        bool all = true;
        for (const auto& [name, value] : match)
            if (value != trigger.attribute(name.c_str()).value()) {
                all = false;
                break;
            }
        if (!all) continue;
        std::vector<std::string> values;
        // A missing attribute adds an empty string, so the result has one entry per wanted name,
        // in the same order. The callers index into it on that ground.
        for (const char* name : wanted) values.emplace_back(trigger.attribute(name).value());
        return values;
    }
    return std::nullopt;
}

void send(const char* type, const std::string& text) {
    sdk::events::EventTrans event(type, platform::Value(text));
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(event);
}

}  // namespace

std::optional<std::string> BookTriggers::pageFor(const std::string& section, const std::string& element,
                                                 const Match& match) {
    Found found = lookUp(BOOK_EVENTS, section, element, match, {"pageId"});
    if (!found) return std::nullopt;
    return found->front();
}

std::optional<std::string> BookTriggers::goalFor(const std::string& section, const std::string& element,
                                                 const Match& match) {
    Found found = lookUp(GOALS_EVENTS, section, element, match, {"addedGoalId", "deletedGoalId"});
    if (!found) return std::nullopt;
    // The bar stays when one id is missing: an added "g2" with nothing deleted gives "g2|".
    return (*found)[0] + "|" + (*found)[1];
}

bool BookTriggers::sendPage(const std::string& section, const std::string& element, const Match& match) {
    // Checked before the lookup; the caller gets the same false as for no match.
    if (tools::GameProbe::get().freeMode()) return false;
    auto page = pageFor(section, element, match);
    if (page) send(ADD_BOOK_PAGE, *page);
    return page.has_value();
}

bool BookTriggers::sendGoal(const std::string& section, const std::string& element, const Match& match) {
    if (tools::GameProbe::get().freeMode()) return false;
    auto goal = goalFor(section, element, match);
    if (goal) send(ADD_BOOK_GOAL, *goal);
    return goal.has_value();
}

}  // namespace puzzleAdventure::tools
