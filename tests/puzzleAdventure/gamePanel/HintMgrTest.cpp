/*
 * Drives the hint bar with requests against a small message table and checks what it shows, for
 * how long and in what order. The fixture gives the bar singleton a real panel from the sample
 * package and logs its two events as strings, so most tests compare that log or the panel's text
 * field. A request goes out through send(), and the bar answers before any frame has run; fw.run()
 * and runUntil() then advance the panel's labels and the line timer. As the bar outlives a single
 * case, loops over cases hide the current hint before each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetPackage.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/data/SerializeableData.h"
#include "puzzleAdventure/gamePanel/HintMgr.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/RunningRegistry.h"
#include "sdk/core/BaseObject.h"
#include "sdk/data/Xml.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/support/Framework.h"

using puzzleAdventure::data::HintData;
using puzzleAdventure::gamePanel::HintMgr;

namespace {

// The same ids recur in several places with different texts, so the text on show tells where the
// lookup ended. In this raw string, entities such as &lt; are resolved by the XML parser, while
// %0A and %00 pass through it unchanged and are left for the bar to decode.
constexpr const char* kTable = R"(<hintMessages>
  <NoItemUsed><msg id="MSG_WRONG_CLICK"><str>Nothing's happening.</str></msg></NoItemUsed>
  <WrongItemUsed><msg id="MSG_WRONG_ITEM_0"><str>No.</str></msg><msg id="MSG_WRONG_ITEM_1"><str>Nope.</str></msg></WrongItemUsed>
  <hall>
    <visit><msg id="MSG_ENTERED_VISIT_0"><str>Hall, visit 0.</str></msg></visit>
    <clickMirror><msg id="MSG_CLOSED_ANIM"><str>Hall mirror.</str></msg></clickMirror>
    <confirmTutorial><msg id="mm1"><str>Three characters.</str></msg><msg id="m2"><str>Two characters.</str></msg></confirmTutorial>
    <msg id="simple"><str>Simple.</str></msg>
    <msg id="upper" source="Mirror"><str>For the upper panel.</str></msg>
    <msg id="upperAuto" source="Mirror" showAutomatically="true"><str>Upper, automatic.</str></msg>
    <msg id="keepPanel" source="elsewhere"><str>Same panel.</str></msg>
    <door>
      <msg id="m1"><str>One</str><str>Two</str><str>Three</str></msg>
      <msg id="m2"><str>Nothing's happening.</str></msg>
      <msg id="m3"><str>Line%0Abreak</str></msg>
      <msg id="linked" linkedItem="lamp"><str>Before</str><str>After 1</str><str>After 2</str></msg>
      <msg id="linkedOne" linkedItem="lamp"><str>Only</str></msg>
      <msg id="linkedGhost" linkedItem="ghost"><str>A</str><str>B</str></msg>
      <msg id="white"><str>&lt;font color="#fffffff"&gt;White&lt;/font&gt; &lt;blink&gt;kept&lt;/blink&gt;</str></msg>
      <msg id="broken"><str>a%00b&#xFF;c</str></msg>
      <msg id="replace"><str>Take the ITEM.</str></msg>
    </door>
  </hall>
  <cellar><msg id="MSG_ENTERED_VISIT_0"><str>Cellar, in the section.</str></msg></cellar>
  <attic>
    <visit><msg id="MSG_ENTERED_VISIT_1"><str>Attic.</str></msg></visit>
    <clickMirror><msg id="MSG_CLOSED_ANIM"><str>Attic mirror.</str></msg></clickMirror>
  </attic>
  <basement><clickMirror><msg id="MSG_CLOSED_ANIM"><str>Basement mirror.</str></msg></clickMirror></basement>
  <HO><ho><msg id="m1"><str>Careful!</str></msg></ho></HO>
</hintMessages>)";

// A location whose items a test places by hand.
class Room : public puzzleAdventure::locations::LocationBase {
public:
    explicit Room(const std::string& id) { setParams(id, "", ""); }
    // Enters the item under its name and in the group "things", the two indexes of the base class
    // that this helper fills.
    void place(const std::string& name, bool found) {
        auto thing = std::make_shared<Thing>(found);
        thing->setName(name, "", "");
        things.push_back(thing);
        hItemByNames[name] = thing;
        // The group is listed once, when its first item arrives, so this test has to come before
        // the push_back below.
        if (hItemByGroups["things"].empty()) aGroupsOrder.push_back("things");
        hItemByGroups["things"].push_back(thing);
    }

private:
    struct Thing : puzzleAdventure::items::ItemBase {
        explicit Thing(bool found) {
            record.setFound(found);
            // Points into the object itself. place() therefore creates each item behind a
            // shared_ptr and does not copy it: a copy would still refer to the record of the
            // original.
            saveData = &record;
        }
        puzzleAdventure::data::ItemData record;
    };
    std::vector<std::shared_ptr<Thing>> things;
};

// Prepares the shared bar afresh for every test: table, panels, rooms and listeners. The lower
// panel is real, while the upper one is an empty clip until a test replaces it.
class HintMgrTest : public ::testing::Test {
protected:
    HintMgrTest() {
        sdk::managers::DataMgr::GetInstance().SetData("hintMessages", sdk::data::Xml::parse(kTable));
        auto package = platform::AssetPackage::load(HOPA_SAMPLE_CONTENT "/gamePanel.zip");
        panel = std::dynamic_pointer_cast<platform::MovieClip>(package->instantiate("mc_hint_panel"));
        fw.stage->addChild(panel);
        bar().setMovies(panel, std::make_shared<platform::MovieClip>());
        // Rooms are set again after every setMovies() call in these tests; keep the two together
        // when changing panels.
        bar().setRooms(test::runningPanelRooms());
        // Takes the text from the field at the moment of the event, so the log also proves that
        // the line was in place before the event was sent.
        showed_ = bar().listen(HintMgr::HINT_WAS_SHOWED, listener_,
                               [this](platform::Event&) { events.push_back("showed " + field()->text()); });
        hided_ =
            bar().listen(HintMgr::HINT_WAS_HIDED, listener_, [this](platform::Event&) { events.push_back("hided"); });
        // Drops whatever setting up the panels may have logged, so every test starts with an empty
        // list.
        events.clear();
    }

    static HintMgr& bar() { return HintMgr::getInstance(); }
    // Looks in the lower panel only. The holder is used without a null check, so the panel must
    // contain "animHintText".
    std::shared_ptr<platform::TextField> field() const {
        auto holder =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(panel->getChildByName("animHintText"));
        return std::dynamic_pointer_cast<platform::TextField>(holder->getChildByName("hintText"));
    }
    // Leaves param at its default; tests that depend on it set it on the returned object before
    // sending. By default the request may replace the hint on show.
    static std::shared_ptr<HintData> request(int type, const std::string& loc, const std::string& item,
                                             const std::string& msgID, bool skipCurrent = true) {
        auto hint = std::make_shared<HintData>();
        hint->type = type;
        hint->loc = loc;
        hint->item = item;
        hint->msgID = msgID;
        hint->skipCurrent = skipCurrent;
        return hint;
    }
    static void send(const std::shared_ptr<HintData>& hint) { HintData::send(hint); }
    /// Runs until the panel's label is `label`; answers the time it took.
    double runUntil(const std::string& label, double limit = 10000) {
        double t = 0;
        // The label is checked before time moves, so a label already reached gives 0. If it never
        // comes, the loop gives up and returns the limit without failing, which a caller notices
        // only by checking the time or what follows.
        while (panel->currentLabel() != label && t < limit) {
            fw.run(10);
            t += 10;
        }
        return t;
    }

    test::Framework fw;
    std::shared_ptr<platform::MovieClip> panel;
    std::vector<std::string> events;
    sdk::core::BaseObject listener_;
    // Declared last and so destroyed first: the callbacks use events and panel, which must still
    // exist as long as the handles do.
    platform::ListenerHandle showed_, hided_;
};

}  // namespace

// The first text has 20 characters, and 20 times 110 ms is 2200 ms. The second has 10 once "%0A"
// is decoded, giving 1100 ms; counted undecoded it would be 12 characters and 1320 ms, well
// outside the tolerance of 50.
TEST_F(HintMgrTest, aLineStaysOneHundredTenMillisecondsACharacterBetweenItsShowAndHideSegments) {
    const struct {
        const char* msgID;
        const char* text;
        double ms;
    } cases[] = {{"m2", "Nothing's happening.", 2200}, {"m3", "Line\nbreak", 1100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.msgID);
        send(request(HintData::ON_NO_ITEM_USED, "hall", "door", c.msgID));
        EXPECT_TRUE(bar().hintShowing());
        EXPECT_EQ(field()->text(), c.text) << "\"%0A\" is one character";
        // Skips the show segment, so the time measured next covers just the stretch between the
        // labels "shown" and "hide".
        runUntil("shown");
        const double shown = runUntil("hide");
        EXPECT_NEAR(shown, c.ms, 50);
        runUntil("hidden");
        // The label "hidden" is reached a little before the bar is asked whether it has finished.
        fw.run(100);
        EXPECT_FALSE(bar().hintShowing());
        EXPECT_FALSE(panel->visible());
    }
}

TEST_F(HintMgrTest, aMessageShowsItsLinesInTurnAndHidesOnceAfterTheLast) {
    send(request(HintData::ON_NO_ITEM_USED, "hall", "door", "m1"));
    // The lines have 3, 3 and 5 characters, so they stand for 1210 ms in all; the rest of the 8000
    // ms leaves ample room for the show and hide segments of each.
    fw.run(8000);
    EXPECT_EQ(events, (std::vector<std::string>{"showed One", "showed Two", "showed Three", "hided"}));
    EXPECT_FALSE(bar().hintShowing());
}

// Every case starts with hall/door/m1 on show. Identity is the item and the message id without the
// location, which is why the same pair sent for "cellar" counts as a repeat. A request must both
// be allowed to skip and find a message before it replaces anything, and then "hided" comes before
// the new line.
TEST_F(HintMgrTest, aRequestIsDroppedWhileOneShowsUnlessItMayReplaceOneOfAnotherIdentity) {
    const struct {
        const char* what;
        std::shared_ptr<HintData> second;
        bool duringHide;
        std::vector<std::string> events;
    } cases[] = {
        {"no skipCurrent", request(HintData::SIMPLE_MESSAGE, "hall", "", "simple", false), false, {"showed One"}},
        {"no skipCurrent, last line hiding",
         request(HintData::SIMPLE_MESSAGE, "hall", "", "simple", false),
         true,
         {"showed One", "showed Two", "showed Three"}},
        {"same item and message", request(HintData::ON_NO_ITEM_USED, "cellar", "door", "m1"), false, {"showed One"}},
        {"finds nothing", request(HintData::ON_NO_ITEM_USED, "hall", "door", "none"), false, {"showed One"}},
        {"another identity",
         request(HintData::SIMPLE_MESSAGE, "hall", "", "simple"),
         false,
         {"showed One", "hided", "showed Simple."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Hiding can itself log "hided" for the previous case, so the log is cleared after it and
        // not before.
        bar().hideHint();
        events.clear();
        send(request(HintData::ON_NO_ITEM_USED, "hall", "door", "m1"));
        if (c.duringHide) {
            // Takes the first two lines through to "hidden", each time with 20 ms more so that the
            // next line can start. The steps after the loop then stop 40 ms into the hide segment
            // of the third and last line, the moment at which the bar might wrongly count as free.
            for (int line = 0; line < 2; ++line) runUntil("shown"), runUntil("hidden"), fw.run(20);
            runUntil("shown");
            runUntil("hide");
            fw.run(40);
        }
        send(c.second);
        EXPECT_EQ(events, c.events);
        // Holds in the hiding case too: the bar counts as showing until the hide segment is over.
        EXPECT_TRUE(bar().hintShowing());
    }
}

// A request that finds nothing leaves the current one in place: the next request with the
// identity of the message on show is still recognised as a repeat.
TEST_F(HintMgrTest, aRequestThatFindsNothingDoesNotBecomeTheCurrentOne) {
    send(request(HintData::ON_NO_ITEM_USED, "hall", "door", "m2"));
    send(request(HintData::ON_NO_ITEM_USED, "hall", "door", "missing"));
    // Fatal, because the next line dereferences the request.
    ASSERT_TRUE(bar().currentRequest());
    EXPECT_EQ(bar().currentRequest()->msgID, "m2");
    send(request(HintData::ON_NO_ITEM_USED, "hall", "door", "m2"));
    EXPECT_EQ(events, std::vector<std::string>{"showed Nothing's happening."}) << "the repeat was not shown again";
}

// For entering and closing a location, the fallback depends on whether the section has a visit
// group at all, not on whether that group has the id. So "attic", whose group lacks the id, shows
// nothing although it has a clickMirror message, while "basement", without a group, shows its own.
// The tutorial case takes "m2" although "mm1" comes first, since it wants an id of two characters.
TEST_F(HintMgrTest, eachKindLooksInItsPlaceWithItsFallbacks) {
    const struct {
        const char* what;
        int type;
        const char* loc;
        const char* item;
        const char* msgID;
        int param;
        const char* shown;  // "" for nothing
    } cases[] = {
        {"simple", HintData::SIMPLE_MESSAGE, "hall", "", "simple", 0, "Simple."},
        {"simple for the upper panel, not automatic", HintData::SIMPLE_MESSAGE, "hall", "", "upper", 0, ""},
        {"entered, visit group", HintData::ON_LOCATION_ENTERED, "hall", "", "", 0, "Hall, visit 0."},
        {"entered, no visit group", HintData::ON_LOCATION_ENTERED, "cellar", "", "", 0, "Cellar, in the section."},
        {"entered, visit group lacks the id", HintData::ON_LOCATION_ENTERED, "attic", "", "", 0, ""},
        {"closed, visit group lacks the id", HintData::ON_LOCATION_CLOSED, "attic", "", "", 0, ""},
        {"closed, no visit group", HintData::ON_LOCATION_CLOSED, "basement", "", "", 0, "Basement mirror."},
        {"item path", HintData::ON_WRONG_ITEM_USED, "hall", "door", "m2", 0, "Nothing's happening."},
        {"dotted id", HintData::ON_WRONG_ITEM_USED, "hall", "door", "WrongItemUsed.MSG_WRONG_ITEM_1", 0, "Nope."},
        {"tutorial: two characters", HintData::ON_CONFIRM_TUTORIAL, "hall", "", "", 0, "Two characters."},
        {"no hint", HintData::ON_NO_HINT, "hall", "door", "m2", 0, ""},
        {"no such kind", 17, "hall", "door", "m2", 0, ""},
        {"crash cursor", HintData::CRASH_CURSOR, "HO", "ho", "m1", 0, "Careful!"},
        {"crash cursor without loc", HintData::CRASH_CURSOR, "", "ho", "m1", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bar().hideHint();
        auto hint = request(c.type, c.loc, c.item, c.msgID);
        // Completes the id for an entered location: 0 leads to MSG_ENTERED_VISIT_0, which "attic"
        // lacks because it has only number 1.
        hint->param = c.param;
        send(hint);
        EXPECT_EQ(bar().hintShowing(), *c.shown != '\0');
        // When nothing is expected the field is not compared, as it may still hold the line of an
        // earlier case.
        if (*c.shown) {
            EXPECT_EQ(field()->text(), c.shown);
        }
    }
    // Without `loc` the section is the location's id; kind 14 takes none from it.
    auto hall = std::make_shared<Room>("hall");
    // Both requests carry an empty loc and the same location, so the kind alone decides whether
    // the section can be taken from that location.
    for (int type : {HintData::ON_LOCATION_ENTERED, HintData::CRASH_CURSOR}) {
        bar().hideHint();
        auto hint = request(type, "", "door", "m2");
        hint->param = 0;
        hint->setLocation(hall);
        send(hint);
        EXPECT_EQ(bar().hintShowing(), type == HintData::ON_LOCATION_ENTERED) << type;
    }
}

// With the lamp not found only "Before" appears; once found, that line is left out and the two
// others follow. A found item with a single line leaves nothing to show. An item the room does not
// have cannot choose, so all lines appear.
TEST_F(HintMgrTest, aLinkedItemChoosesTheFirstLineBeforeItIsFoundAndTheOthersAfter) {
    const struct {
        const char* msgID;
        bool found;
        std::vector<std::string> lines;
    } cases[] = {{"linked", false, {"Before"}},
                 {"linked", true, {"After 1", "After 2"}},
                 {"linkedOne", true, {}},
                 {"linkedGhost", false, {"A", "B"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.msgID) + (c.found ? " found" : ""));
        auto hall = std::make_shared<Room>("hall");
        hall->place("lamp", c.found);
        bar().hideHint();
        events.clear();
        auto hint = request(HintData::ON_NO_ITEM_USED, "", "door", c.msgID);
        hint->setLocation(hall);
        send(hint);
        // Long enough for every line of a message to pass, so a line that should have been left
        // out would show up in the log.
        fw.run(8000);
        // Keeps the texts alone: "showed " has 7 characters, so "showed Before" becomes "Before",
        // and "hided" entries drop out.
        std::vector<std::string> shown;
        for (const auto& e : events)
            if (e.rfind("showed ", 0) == 0) shown.push_back(e.substr(7));
        EXPECT_EQ(shown, c.lines);
    }
}

TEST_F(HintMgrTest, aLineIsDecodedValidatedAndReadAsTheTextFieldsHtml) {
    // After XML parsing the line holds real font and blink tags, which the text field then reads
    // as HTML.
    send(request(HintData::ON_NO_ITEM_USED, "hall", "door", "white"));
    EXPECT_EQ(field()->text(), "White kept") << "an unknown tag is skipped, its text kept";
    // "fffffff" has seven digits: its low 24 bits give white.
    EXPECT_EQ(field()->getTextFormat(0, 1).color.value_or(0), 0xFFFFFFu);

    bar().hideHint();
    send(request(HintData::ON_NO_ITEM_USED, "hall", "door", "broken"));
    // The literal is split because a hex escape takes in every hex digit that follows, and both b
    // and c are hex digits. The entity &#xFF; is the character U+00FF, which is the two bytes C3
    // BF in UTF-8.
    EXPECT_EQ(field()->text(),
              "a\xEF\xBF\xBD"
              "b\xC3\xBF"
              "c")
        << "NUL becomes U+FFFD";
    // Here FF is a raw byte, not an entity. It is not valid UTF-8 on its own, so it is replaced in
    // the same way as the decoded NUL, and two replacement characters stand side by side.
    EXPECT_EQ(HintMgr::displayText("x\xFF%00y"), "x\xEF\xBF\xBD\xEF\xBF\xBDy");
    // An empty line becomes a single space instead of an empty text.
    EXPECT_EQ(HintMgr::displayText(""), " ");

    bar().hideHint();
    auto hint = request(HintData::MESSAGE_WITH_TEXT_REPLACE, "hall", "", "replace");
    hint->loc = "hall";
    // The dotted form that reaches a nested message for an item request finds nothing for this
    // kind, even though hall/door/replace is in the table.
    hint->msgID = "door.replace";
    send(hint);
    EXPECT_FALSE(bar().hintShowing()) << "kind 15 looks in the section itself";
    hint = request(HintData::MESSAGE_WITH_TEXT_REPLACE, "hall", "", "simple");
    // The replacement works on part of the text: "Simple." becomes "Plain." and keeps its full
    // stop.
    hint->pattern = "Simple";
    hint->replacement = "Plain";
    send(hint);
    EXPECT_EQ(field()->text(), "Plain.");
}

// The "hide_hint" event stays silent when there is nothing to hide, whereas hideCurrentHint()
// reports "hided" even then.
TEST_F(HintMgrTest, hidingSendsHintHidedOnlyWhenItHasSomethingToHideExceptHideCurrentHint) {
    platform::Event hide(HintMgr::HIDE_HINT);
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(hide);
    EXPECT_TRUE(events.empty()) << "\"hide_hint\" while nothing shows";
    bar().hideCurrentHint();
    EXPECT_EQ(events, std::vector<std::string>{"hided"});

    events.clear();
    send(request(HintData::ON_NO_ITEM_USED, "hall", "door", "m1"));
    // Drops "One" and moves straight on to "Two" without a "hided" in between, as lines are still
    // waiting. The event after it ends the whole message, so "Three" never appears and the queue
    // is empty. No frame runs here, so all of this happens within the calls.
    bar().hideCurrentHint();
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(hide);
    EXPECT_EQ(events, (std::vector<std::string>{"showed One", "showed Two", "hided"}));
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(bar().queuedLines(), 0u);
}

TEST_F(HintMgrTest, theTimerStandsStillWhileTheGameIsPaused) {
    send(request(HintData::ON_NO_ITEM_USED, "hall", "door", "m2"));
    runUntil("shown");
    // Uses up 200 of the 2200 ms this line stands, so about 2000 ms must remain after the pause.
    fw.run(200);
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(sdk::events::EventTrans("game_pause", true));
    // Longer than the time left, so a timer that ran on during the pause would already have moved
    // the panel to "hide".
    fw.run(5000);
    EXPECT_EQ(panel->currentLabel(), "shown");
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(sdk::events::EventTrans("game_pause", false));
    EXPECT_NEAR(runUntil("hide"), 2000, 50) << "the time that was left";
}

TEST_F(HintMgrTest, remarkListsExpandTheirGroupsFromTheBaseTableInEveryChapter) {
    using V = std::vector<std::string>;
    // An entry starting with "@" is replaced by the ids of that group in table order, each with
    // the group's name in front, which is the dotted form a request accepts as msgID.
    EXPECT_EQ(HintMgr::getMessagesArray("m1,@WrongItemUsed"),
              (V{"m1", "WrongItemUsed.MSG_WRONG_ITEM_0", "WrongItemUsed.MSG_WRONG_ITEM_1"}));
    // Empty entries are kept: an empty list gives one empty id, not an empty vector.
    EXPECT_EQ(HintMgr::getMessagesArray(""), V{""});
    EXPECT_EQ(HintMgr::getMessagesArray(" m1,,@Missing"), (V{" m1", ""})) << "untrimmed; a missing group is nothing";

    // In the chapter the ids are looked up in its own table, which lacks this one.
    sdk::managers::DataMgr::GetInstance().SetData(
        "hintMessagesBW", sdk::data::Xml::parse("<hintMessagesBW><WrongItemUsed><msg id=\"MSG_WRONG_ITEM_0\">"
                                                "<str>Chapter no.</str></msg></WrongItemUsed></hintMessagesBW>"));
    test::FakeGameProbe probe;
    probe.chapterPlayed = true;
    // Declared after the probe and so destroyed before it, which means the probe outlives its
    // installation.
    test::InstalledProbe installed(probe);
    // Two ids, although the chapter's table has only one message in this group: the expansion
    // reads the base table. The lookup does not fall back to that table, so ITEM_1 below shows
    // nothing and ITEM_0 shows the chapter's own text.
    EXPECT_EQ(HintMgr::getMessagesArray("@WrongItemUsed").size(), 2u);
    send(request(HintData::ON_WRONG_ITEM_USED, "lakeBW", "door", "WrongItemUsed.MSG_WRONG_ITEM_1"));
    EXPECT_FALSE(bar().hintShowing());
    send(request(HintData::ON_WRONG_ITEM_USED, "lakeBW", "door", "WrongItemUsed.MSG_WRONG_ITEM_0"));
    EXPECT_EQ(field()->text(), "Chapter no.");
}

TEST_F(HintMgrTest, aMirrorMessageUsesTheUpperPanelWhichStaysCurrentUntilAnotherSourceChoosesAgain) {
    bar().hideHint();
    // A second instance of the real panel takes the place of the fixture's empty upper clip, so
    // that an upper message has somewhere to appear.
    auto upper = std::dynamic_pointer_cast<platform::MovieClip>(
        platform::AssetPackage::load(HOPA_SAMPLE_CONTENT "/gamePanel.zip")->instantiate("mc_hint_panel"));
    fw.stage->addChild(upper);
    bar().setMovies(panel, upper);
    bar().setRooms(test::runningPanelRooms());
    // The requests run in a fixed order, each relying on the panel chosen before. "upper" is
    // dropped for lack of showAutomatically, "upperAuto" switches to the upper panel, "keepPanel"
    // has another source and leaves that choice alone, and "simple" has no source and returns to
    // the lower one.
    send(request(HintData::SIMPLE_MESSAGE, "hall", "", "upper"));
    EXPECT_FALSE(bar().hintShowing()) << "not shown automatically";
    send(request(HintData::SIMPLE_MESSAGE, "hall", "", "upperAuto"));
    EXPECT_EQ(bar().currentPanelID(), HintMgr::PANEL_UPPER_ID);
    EXPECT_TRUE(bar().isHintFromMirrorShowed());
    EXPECT_FALSE(panel->visible());
    send(request(HintData::SIMPLE_MESSAGE, "hall", "", "keepPanel"));
    EXPECT_EQ(bar().currentPanelID(), HintMgr::PANEL_UPPER_ID) << "another source keeps the panel";
    send(request(HintData::SIMPLE_MESSAGE, "hall", "", "simple"));
    EXPECT_EQ(bar().currentPanelID(), HintMgr::PANEL_LOWER_ID);
    EXPECT_FALSE(bar().isHintFromMirrorShowed());
    EXPECT_TRUE(panel->visible());

    // The sample's upper panel is an empty clip: a message for it is dropped before anything changes.
    bar().setMovies(panel, std::make_shared<platform::MovieClip>());
    bar().setRooms(test::runningPanelRooms());
    send(request(HintData::SIMPLE_MESSAGE, "hall", "", "upperAuto"));
    EXPECT_FALSE(bar().hintShowing());
}
