/*
 * Checks how game happenings are looked up in two XML documents and turned into book pages and
 * goals. The fixture stores both documents in the data manager and listens for the two global
 * messages, noting each as its type and text. The lookups return the text or nothing, and the
 * senders pass that same text on as a message and report whether they sent one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/tools/BookTriggers.h"
#include "sdk/data/Xml.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/support/Framework.h"

using puzzleAdventure::tools::BookTriggers;

namespace {

class BookTriggersTest : public ::testing::Test {
protected:
    // Stores the documents before any lookup. The two "roses" items differ in their page alone,
    // and "note" has an empty label, so the order of matching and empty attributes can both be
    // tested.
    BookTriggersTest() {
        put(BookTriggers::BOOK_EVENTS, R"(<events>
            <!-- a comment between sections -->
            <itemChangeState>
              <item name="letter" label="act_1" locationId="pfTable" pageId="page1"/>
              <item name="roses" label="final" locationId="pfRoses" pageId="page12"/>
              <item name="roses" label="final" locationId="pfRoses" pageId="page17"/>
              <item name="note" label="" locationId="hall" pageId="noLabel"/>
            </itemChangeState>
            <locationEntered><location id="hall" pageId="page8,vIntro"/></locationEntered>
          </events>)");
        put(BookTriggers::GOALS_EVENTS, R"(<events>
            <locationEntered><location id="lab" addedGoalId="GOAL11"/><location id="ward" deletedGoalId="GOAL4"
              addedGoalId="GOAL7"/></locationEntered></events>)");
        // Both message types feed one list, so a test sees their order as well as their content.
        for (const char* type : {BookTriggers::ADD_BOOK_PAGE, BookTriggers::ADD_BOOK_GOAL})
            listeners.push_back(
                sdk::managers::GlobalEventMgr::GetInstance().listen(type, owner, [this, type](platform::Event& e) {
                    // The cast is to a reference, so an event of another class throws instead of
                    // being noted with a wrong text.
                    sent.push_back(std::string(type) + " " +
                                   dynamic_cast<sdk::events::EventTrans&>(e).data().asString());
                }));
    }
    static void put(const char* name, const char* text) {
        sdk::managers::DataMgr::GetInstance().SetData(name, sdk::data::Xml::parse(text));
    }

    // Declared first and so destroyed last: the listener handles and their owner go while the
    // framework still stands.
    test::Framework fw;
    platform::EventDispatcher owner;
    std::vector<platform::ListenerHandle> listeners;
    std::vector<std::string> sent;
};

}  // namespace

TEST_F(BookTriggersTest, theFirstMatchCountsAndAMissingAttributeReadsAsEmpty) {
    struct Case {
        BookTriggers::Match match;
        // Empty when no entry matches, which differs from a match whose text is empty.
        std::optional<std::string> page;
    };
    // All attributes must agree, letter case included: "PFTABLE" does not find "pfTable". For
    // "roses" two entries agree, and the earlier one gives page12.
    for (const Case& c : {
             Case{{{"name", "roses"}, {"label", "final"}, {"locationId", "pfRoses"}}, "page12"},
             Case{{{"name", "letter"}, {"label", "act_1"}, {"locationId", "pfTable"}}, "page1"},
             Case{{{"name", "letter"}, {"label", "act_1"}, {"locationId", "PFTABLE"}}, std::nullopt},
             Case{{{"name", "note"}, {"label", ""}, {"locationId", "hall"}}, "noLabel"},
             Case{{{"name", "letter"}, {"label", "act_2"}, {"locationId", "pfTable"}}, std::nullopt},
         }) {
        EXPECT_EQ(BookTriggers::pageFor("itemChangeState", "item", c.match), c.page);
    }
    // The added goal stands before the bar and the deleted one after it. "lab" has no
    // deletedGoalId, so nothing follows its bar, and "ward" gives the same order although its
    // attributes are written the other way round.
    EXPECT_EQ(BookTriggers::goalFor("locationEntered", "location", {{"id", "lab"}}), "GOAL11|");
    EXPECT_EQ(BookTriggers::goalFor("locationEntered", "location", {{"id", "ward"}}), "GOAL7|GOAL4");
    EXPECT_EQ(BookTriggers::goalFor("videoFinished", "location", {{"id", "ward"}}), std::nullopt) << "no section";
}

TEST_F(BookTriggersTest, sendersSendTheWholeTextAndNothingInFreeModeOrWithoutTheDocument) {
    EXPECT_TRUE(BookTriggers::sendPage("locationEntered", "location", {{"id", "hall"}}));
    EXPECT_TRUE(BookTriggers::sendGoal("locationEntered", "location", {{"id", "ward"}}));
    // The page list goes out as one text: "page8,vIntro" is not split at its comma.
    EXPECT_EQ(sent, (std::vector<std::string>{"add_book_page page8,vIntro", "add_book_goal GOAL7|GOAL4"}));
    sent.clear();
    test::FakeGameProbe probe;
    probe.free = true;
    {
        // The free-mode probe is installed for this block alone. The goal check after it therefore
        // fails for its own reason, the removed document.
        test::InstalledProbe installed(probe);
        EXPECT_FALSE(BookTriggers::sendPage("locationEntered", "location", {{"id", "hall"}}));
    }
    sdk::managers::DataMgr::GetInstance().SetData(BookTriggers::GOALS_EVENTS, platform::Value());
    EXPECT_FALSE(BookTriggers::sendGoal("locationEntered", "location", {{"id", "ward"}}));
    EXPECT_TRUE(sent.empty());
}
