// The help on the sample art: the page sets of the help document, the arrows at the ends,
// the page texts on every page, the faults of the document, Escape over another dialog, and
// the shipped texts of the options and the help in every language.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "basegame/script/events/GameEvent.h"
#include "basegame/script/managers/GameDialogMgr.h"
#include "basegame/script/managers/GameMgrContainer.h"
#include "basegame/script/ui/dialogs/ConfirmDlg.h"
#include "basegame/script/ui/dialogs/HelpScreen.h"
#include "basegame/support/FakeGameWindow.h"
#include "platform/display/MovieClip.h"
#include "platform/input/InputRouter.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/data/KeyCode.h"
#include "sdk/data/Xml.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/support/Framework.h"

using basegame::script::events::GameEvent;
using basegame::script::ui::dialogs::HelpScreen;
using platform::Handler;
using platform::Value;
using sdk::data::KeyCode;

namespace {

// The page texts are keyed "txtPage0" to "txtPage2", the names shown() derives from the page
// labels. The second section belongs to the OK/Cancel confirm dialog that the Escape test opens
// under the help.
const char* kStrings = R"(<stringsCommon>
  <HelpScreen><txtCaption>HELP</txtCaption><btnClose>CLOSE</btnClose>
    <txtPage0>First</txtPage0><txtPage1>Second</txtPage1><txtPage2>Third</txtPage2></HelpScreen>
  <ConfirmDlgOKCancel><btnClose0>OK</btnClose0><btnClose2>Cancel</btnClose2></ConfirmDlgOKCancel>
</stringsCommon>)";

// Goes up two levels from the test data folder: with HOPA_TEST_DATA at /a/tests/data the result is
// /a/content/sample/packages. A trailing slash in the macro would use up one parent_path() and end
// one level too low.
std::string samplePackages() {
    return (std::filesystem::path(HOPA_TEST_DATA).parent_path().parent_path() / "content" / "sample" / "packages")
        .string();
}

class HelpScreenTest : public ::testing::Test {
protected:
    // The order matters: the layer goes on the stage and to the dialog manager before a dialog is
    // opened, and the package root is set before the two Load calls, which give just a package
    // name. The closing run lets time pass before the test body begins.
    HelpScreenTest() {
        fw.stage->addChild(layer);
        sdk::managers::DialogMgr::GetInstance().Init(platform::record({{"dialogsContainer", layer}}));
        basegame::script::managers::GameMgrContainer::GetInstance().Init(platform::record({{"mgrContainer", Value()}}));
        puzzleAdventure::tools::PropertyChanger::getInstance().registerEvents(*fw.stage);
        sdk::managers::DataMgr::GetInstance().SetData("strings", sdk::data::Xml::parse(kStrings));
        auto& libraries = sdk::managers::LibraryMgr::GetInstance();
        libraries.setPackageRoot(samplePackages());
        libraries.Load(Value("helpScreen"));
        libraries.Load(Value("confirmDlg"));
        // Counts closed popups, so the Escape test can tell one closing from none or two.
        sdk::managers::GlobalEventMgr::GetInstance().addEventListener(
            GameEvent::MENU_POPUP_CLOSED, Handler::fn([this](platform::Event&) { ++popupsClosed; }));
        fw.run(10);
    }

    // Replaces the document under the "help" key. The tests call it before open(), so that the
    // screen finds the wanted page sets when it is created.
    static void setHelp(const std::string& xml) {
        sdk::managers::DataMgr::GetInstance().SetData("help", sdk::data::Xml::parse(xml));
    }
    // With an empty setId the parameter is left out of the record altogether, which tests the
    // default choice of a page set and not a lookup of an empty id. The run afterwards gives the
    // dialog time to open before the test looks at it.
    std::shared_ptr<HelpScreen> open(const std::string& setId = "") {
        Value params = Value::newRecord();
        if (!setId.empty()) params.set(HelpScreen::PAGES_SET_PARAM, setId);
        auto dlg = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<HelpScreen>(
            Value(HelpScreen::SYMBOL), params, {}, platform::record({{"name", HelpScreen::CONTENT_NAME}}), window);
        fw.run(300);
        return dlg;
    }
    // Sends both halves of a key press with no time between or after them. A caller that expects a
    // dialog to close has to run the framework itself afterwards.
    void key(unsigned code) {
        input.keyDown(code);
        input.keyUp(code);
    }
    // Goes through the input router at the middle of the button's "hit" child, in stage
    // coordinates, so a disabled button gets the same pointer events and has to ignore them by
    // itself. The child must exist, because the lookup is not checked.
    void click(sdk::ui::WindowBase& button) {
        platform::Rectangle r = button.content()->getChildByName("hit")->getBounds(fw.stage.get());
        input.pointerMove(r.x + r.width / 2, r.y + r.height / 2);
        input.pointerDown(r.x + r.width / 2, r.y + r.height / 2);
        input.pointerUp(r.x + r.width / 2, r.y + r.height / 2);
        fw.run(100);
    }
    // The cast is unchecked: the pager's spinning content has to be a movie clip, whose current
    // frame label names the page.
    static platform::MovieClip& pages(HelpScreen& help) {
        return static_cast<platform::MovieClip&>(*help.pager()->spinningContent()->content());
    }
    // The page shown: its label, the arrows' states and its own text.
    struct Shown {
        std::string label;
        // The next arrow comes before the previous one, so {"page0", true, false, "First"} means
        // that only the way forward is open.
        bool next, previous;
        std::string text;
        // Comparing all the fields at once lets a test state label, arrows and text in one
        // expectation, so a page that turns without its text being filled fails too.
        bool operator==(const Shown&) const = default;
    };
    // Builds the field's name from the label by raising its first letter: "page0" gives "Page0"
    // and then "txtPage0". The label must not be empty, since substr(1) throws on an empty string.
    static Shown shown(HelpScreen& help) {
        auto& clip = pages(help);
        std::string label = clip.currentLabel();
        auto field = std::dynamic_pointer_cast<platform::TextField>(
            clip.getChildByName("txt" + std::string(1, char(std::toupper(label[0]))) + label.substr(1)));
        return {label, help.pager()->incButton()->enabled(), help.pager()->decButton()->enabled(),
                field ? field->text() : "(no field)"};
    }

    // Must stay ahead of the router: members are built in the order of their declaration, and the
    // router is built on the stage that fw owns.
    test::Framework fw;
    testsupport::FakeGameWindow window;
    std::shared_ptr<platform::Sprite> layer = std::make_shared<platform::Sprite>();
    platform::InputRouter input{*fw.stage};
    int popupsClosed = 0;
};

}  // namespace

// A range of one page is its own first and last page, so neither arrow has anywhere to go.
TEST_F(HelpScreenTest, theShippedDocumentShowsOnePageWithBothArrowsOff) {
    setHelp(R"(<help><pages range="page0" startupIndex="0"/></help>)");
    auto help = open();
    EXPECT_EQ(shown(*help), (Shown{"page0", false, false, "First"}));
}

// Starts in the middle, where both arrows work, then walks to the end, to the beginning and back
// to the middle. Returning to page1 shows that its text is there on a second visit as well.
TEST_F(HelpScreenTest, everyPageChangeFillsThatPagesTexts) {
    setHelp(R"(<help><pages range="page0,page1,page2" startupIndex="1"/></help>)");
    auto help = open();
    auto* next = help->pager()->incButton().get();
    auto* previous = help->pager()->decButton().get();
    EXPECT_EQ(shown(*help), (Shown{"page1", true, true, "Second"}));
    click(*next);
    EXPECT_EQ(shown(*help), (Shown{"page2", false, true, "Third"}));
    click(*next);  // disabled at the end
    EXPECT_EQ(shown(*help).label, "page2");
    click(*previous);
    click(*previous);
    EXPECT_EQ(shown(*help), (Shown{"page0", true, false, "First"}));
    click(*next);
    EXPECT_EQ(shown(*help), (Shown{"page1", true, true, "Second"}));
}

TEST_F(HelpScreenTest, thePageSetAndItsStartFollowTheDocument) {
    struct Case {
        const char* what;
        const char* document;
        const char* setId;
        std::vector<std::string> range;
        const char* first;
    };
    // The first set has neither an id nor a start index. The others carry an index past the end, a
    // negative index, and a pair of numbers in place of a list.
    const char* sets =
        R"(<help><pages range="page2,page0"/><pages id="tour" range="page0,page1,page2" startupIndex="9"/>
        <pages id="back" range="page0,page1,page2" startupIndex="-3"/><pages id="numbers" rangeStart="3" rangeEnd="1"/></help>)";
    // A start outside the range is moved to the nearest end: index 9 of three pages shows page2
    // and index -3 shows page0. Without an index the first entry of the range is shown, which is
    // page2 for "page2,page0". A null first skips the label check.
    const std::vector<Case> cases = {
        {"the first set without an id", sets, "", {"page2", "page0"}, "page2"},
        {"a set by id, its start past the end", sets, "tour", {"page0", "page1", "page2"}, "page2"},
        {"a negative start", sets, "back", {"page0", "page1", "page2"}, "page0"},
        {"numbers counting down", sets, "numbers", {"3", "2", "1"}, nullptr},
        {"range taken exactly", R"(<help><pages range="page0, page1"/></help>)", "", {"page0", " page1"}, "page0"},
        {"an unknown set", sets, "nope", {}, nullptr},
        {"no pages at all", "<help/>", "", {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setHelp(c.document);
        auto help = open(c.setId);
        std::vector<std::string> range;
        for (const Value& v : help->pager()->range().list()->items()) range.push_back(v.asString());
        EXPECT_EQ(range, c.range);
        if (c.first) {
            EXPECT_EQ(pages(*help).currentLabel(), c.first);
        }
        // Each case closes its help and checks that it is gone, so the next case does not open
        // over the one before.
        key(KeyCode::ESCAPE);
        fw.run(500);
        EXPECT_TRUE(help->destroyed());
    }
    EXPECT_TRUE(fw.log.contains("no page set \"nope\""));
}

TEST_F(HelpScreenTest, aHugeNumberRunIsCutOff) {
    // Both ends of a number run count: 0 to 999999 would make a million pages and is cut to
    // MAX_PAGES, while 5 to 5 makes one. A list that is given wins over the numbers, and its empty
    // parts are kept, so "a,,b," gives four entries.
    EXPECT_EQ(HelpScreen::pageList("", 0, 999999).size(), size_t(HelpScreen::MAX_PAGES));
    EXPECT_EQ(HelpScreen::pageList("", 5, 5), std::vector<std::string>{"5"});
    EXPECT_EQ(HelpScreen::pageList("a,,b,", 0, 0), (std::vector<std::string>{"a", "", "b", ""}));
}

TEST_F(HelpScreenTest, escapeOverAnotherDialogClosesOnlyTheHelp) {
    setHelp(R"(<help><pages range="page0"/></help>)");
    // Opened before the help so that it lies beneath it. Its REMOVE listener is added before any
    // key is sent, so a close caused by the first Escape would be recorded.
    auto below = basegame::script::managers::GameDialogMgr::GetInstance().CreateConfirmDlg("Below", Value("OKCancel"));
    ASSERT_TRUE(below);
    fw.run(300);
    std::vector<std::string> belowResults;
    below->addEventListener(sdk::events::WindowEvent::REMOVE, Handler::fn([&](platform::Event& e) {
                                belowResults.push_back(static_cast<sdk::events::WindowEvent&>(e).data().asString());
                            }));
    auto help = open();
    // The help switches off the dialog under it. The same dialog must be enabled again once the
    // help has gone, or the second Escape would have nothing to close.
    EXPECT_FALSE(below->enabled());
    key(KeyCode::ESCAPE);
    fw.run(500);
    EXPECT_TRUE(help->destroyed());
    EXPECT_EQ(popupsClosed, 1);
    EXPECT_FALSE(below->destroyed());
    EXPECT_TRUE(belowResults.empty());
    EXPECT_TRUE(below->enabled());
    // With the help gone the same key reaches the confirm dialog, which closes with its cancel
    // result. This shows that it was listening all along and was merely covered the first time.
    key(KeyCode::ESCAPE);
    fw.run(500);
    EXPECT_EQ(belowResults, std::vector<std::string>{"btnCancel"});
}

TEST(HelpScreenStringsTest, theOptionsAndHelpSectionsHoldTheSameKeysInEveryLanguage) {
    const auto folder = std::filesystem::path(HOPA_TEST_DATA).parent_path().parent_path() / "content" / "sample" /
                        "basegame" / "xml" / "strings";
    for (const char* section : {"OptionsDlg", "HelpScreen"}) {
        // Filled from the first table in the list, which is the reference for the others, so the
        // English file has to stay first.
        std::set<std::string> englishKeys;
        for (const char* table : {"stringsSE.xml", "FR/stringsSE.xml", "DE/stringsSE.xml"}) {
            SCOPED_TRACE(std::string(section) + " in " + table);
            pugi::xml_document doc;
            ASSERT_TRUE(doc.load_file((folder / table).c_str()));
            pugi::xml_node texts = doc.child("stringsSE").child("stringsCommon").child(section);
            ASSERT_TRUE(texts);
            std::set<std::string> keys;
            for (pugi::xml_node text : texts.children()) {
                keys.insert(text.name());
                // pugixml returns an empty string for a node without text, so a key with nothing
                // in it fails here although its name matches.
                EXPECT_FALSE(std::string(text.text().get()).empty()) << text.name();
            }
            if (englishKeys.empty()) englishKeys = keys;
            EXPECT_EQ(keys, englishKeys);
        }
    }
}
