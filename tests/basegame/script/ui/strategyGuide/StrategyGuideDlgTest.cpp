// The guide dialog on the sample: its first opening, turning and home, chapter jumps (exact
// headings, no-break spaces included), the spread kept in the game's record, the enlarged
// picture, closing, and the developer's edit mode with its layout editor: the fields it
// shows, Enter, the side switch, the document it writes and where the file goes.

#include "basegame/script/ui/strategyGuide/StrategyGuideDlg.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "basegame/script/ui/strategyGuide/EditParamsDlg.h"
#include "basegame/support/GuideFixture.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "sdk/data/KeyCode.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/ui/controls/ButtonInscribed.h"

using basegame::script::events::GameEvent;
using basegame::script::ui::strategyGuide::EditParamsDlg;
using basegame::script::ui::strategyGuide::GuidePages;
using basegame::script::ui::strategyGuide::StrategyGuideDlg;
using platform::Value;
using sdk::data::KeyCode;

namespace {

// Holds what the tests observe from outside the dialog: bus collects the two book events in
// arrival order, and written collects each text the dialog hands to its file callback. The game
// record lives in window.save and is absent until a test calls save(), so a test can choose
// whether the guide has anywhere to remember its spread.
class StrategyGuideDlgTest : public testsupport::GuideFixture {
protected:
    // Each event becomes one string, its name and payload joined by "=", so a single comparison
    // checks name, payload and order: an opening gives "book_opened=true". An event that is not an
    // EventTrans leaves nothing after the sign. The lambda copies the type pointer, since the loop
    // variable is gone when the event arrives.
    StrategyGuideDlgTest() {
        for (const char* type : {GameEvent::BOOK_OPENED, GameEvent::BOOK_CLOSE})
            busHandles.push_back(
                sdk::managers::GlobalEventMgr::GetInstance().listen(type, *fw.stage, [this, type](platform::Event& e) {
                    auto* trans = e.as<sdk::events::EventTrans>();
                    bus.push_back(std::string(type) + "=" + (trans ? trans->data().asString() : ""));
                }));
    }
    // The package is loaded only when its library is absent. Closing the dialog removes the
    // library, so a test that opens the guide again goes through loadPackage() again, while a
    // library still present is used as it is.
    std::shared_ptr<StrategyGuideDlg> open() {
        if (!sdk::managers::LibraryMgr::GetInstance().GetLibrary("StrategyGuideDlg")) loadPackage();
        auto dlg = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<StrategyGuideDlg>(
            Value(StrategyGuideDlg::SYMBOL), {}, {}, platform::record({{"name", StrategyGuideDlg::CONTENT_NAME}}),
            window, [this](const std::string& text) {
                // The text stays in memory, so tests going through open() can compare whole
                // documents without touching the disk.
                written.push_back(text);
                return true;
            });
        // Time has to pass here so that callers get the dialog after its opening steps.
        fw.run(300);
        return dlg;
    }
    // Replaces the whole "version" document with one that holds just the cheats component. The
    // tests set it before open(), and F1 has an effect only when the value is "true".
    static void developerBuild(bool on) {
        setDocument("version", std::string("<version><component name=\"cheats\" value=\"") + (on ? "true" : "false") +
                                   "\"/></version>");
    }
    // Everything the reader sees of a spread in one value. The defaulted comparison lets one
    // EXPECT_EQ cover the page, both inscriptions and both button states.
    struct Spread {
        std::string page, back, forward;
        bool backOn, homeOn;
        bool operator==(const Spread&) const = default;
    };
    // The inscriptions on the turner's buttons are the two page numbers of the spread: at index n
    // they read 2n+1 and 2n+2. The contents at index 0 show 1 and 2, and PAGE_4 at index 5 shows
    // 11 and 12. The cast requires both turner buttons to be ButtonInscribed.
    static Spread spread(StrategyGuideDlg& dlg) {
        auto text = [](const std::shared_ptr<sdk::ui::WindowBase>& button) {
            return static_cast<sdk::ui::controls::ButtonInscribed&>(*button).text();
        };
        return {dlg.sheet()->currentPage(), text(dlg.turner()->decButton()), text(dlg.turner()->incButton()),
                dlg.turner()->decButton()->enabled(), dlg.homeButton()->enabled()};
    }
    // The tap goes to the button's "hit" child, not to its content as a whole, so a button without
    // that child cannot be used here.
    void tapButton(sdk::ui::WindowBase& button) { tap(*button.content()->getChildByName("hit")); }
    // Looks the picture up by its number, not by its place in the list. It returns right after the
    // tap, so the loop does not go on over a list that the tap's handlers may have changed. An
    // absent number is recorded as a failure and the test continues.
    void tapPicture(StrategyGuideDlg& dlg, int number) {
        for (const auto& picture : dlg.sheet()->pictures())
            if (picture.number == number) return tap(*picture.clip);
        ADD_FAILURE() << "no picture " << number << " on " << dlg.sheet()->currentPage();
    }
    // Creates the record on first use and then returns the same one. The dialog reaches it through
    // the window, so a remembered spread has to be set before open().
    std::shared_ptr<puzzleAdventure::data::FullSave> save() {
        if (!window.save)
            window.save =
                std::make_shared<puzzleAdventure::data::FullSave>(puzzleAdventure::data::FullSave::MODE_FULL, 0, false);
        return window.save;
    }

    std::vector<std::string> bus, written;
    std::vector<platform::ListenerHandle> busHandles;
};

}  // namespace

// The record exists but has no remembered spread, so this is the contents page because it is the
// default, not because it was restored.
TEST_F(StrategyGuideDlgTest, theFirstOpeningShowsTheContentsWithBackAndHomeOff) {
    save();
    auto dlg = open();
    EXPECT_EQ(spread(*dlg), (Spread{"CONTENTS", "1", "2", false, false}));
    EXPECT_TRUE(dlg->turner()->incButton()->enabled());
    EXPECT_EQ(bus, std::vector<std::string>{"book_opened=true"});
    EXPECT_EQ(dlg->chapterNames().size(), 7u);
    EXPECT_FALSE(dlg->editMode());
}

TEST_F(StrategyGuideDlgTest, turningShowsTheSpreadsPageNumbersAndHomeReturnsToTheContents) {
    auto dlg = open();
    tapButton(*dlg->turner()->incButton());
    tapButton(*dlg->turner()->incButton());
    // PAGE_n sits at index n + 1, as the contents take index 0. Two turns therefore reach index 2,
    // which is PAGE_1 with the numbers 5 and 6.
    EXPECT_EQ(spread(*dlg), (Spread{"PAGE_1", "5", "6", true, true}));
    tapButton(*dlg->homeButton());
    EXPECT_EQ(spread(*dlg), (Spread{"CONTENTS", "1", "2", false, false}));
    // An index past the end is brought back to 12, the last spread, where PAGE_11 is shown and the
    // forward button goes off.
    dlg->turner()->setCurrentIndex(99);
    EXPECT_EQ(spread(*dlg).page, "PAGE_11") << "the turner stops at the last spread";
    EXPECT_FALSE(dlg->turner()->incButton()->enabled());
}

TEST_F(StrategyGuideDlgTest, aChapterButtonOpensTheFirstPageOfTheChapterWhoseHeadingMatchesExactly) {
    struct Case {
        const char* what;
        const char* prefix;
        // Buttons count from 0 and spreads from the contents page, so button 1 is the second
        // chapter and opens spread 2 in the sample.
        int button;
        int spread;
    };
    const std::vector<Case> cases = {
        {"the second chapter", "", 1, 2},
        {"the last chapter", "", 6, 12},
        {"French, no-break spaces in the heading", "FR/", 1, 2},
        {"German", "DE/", 4, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The language has to be chosen before open(), because the dialog takes its headings and
        // contents entries from the language's strings.
        useLanguage(c.prefix);
        auto dlg = open();
        auto chapters = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            dlg->sheet()->content()->getChildByName("chapters"));
        ASSERT_TRUE(chapters);
        tap(*chapters->getChildByName("chapter_" + std::to_string(c.button)));
        EXPECT_EQ(dlg->turner()->currentIndex(), c.spread);
        dlg->Destroy();
    }
    // A contents entry that differs from its heading (a plain space for the no-break one) leads
    // to the contents, as does a button beyond the entries.
    setDocument("strategyGuideStrings",
                "<xml><toc><h2>S</h2><ul><li>Tips</li><li>Chapitre 1 : Le début</li></ul></toc><guide>"
                "<chapter><h2>Tips</h2><page/></chapter>"
                "<chapter><h2>Chapitre 1\u00a0: Le début</h2><page/></chapter></guide></xml>");
    // The list starts with the contents at 0, so the two chapters of one page each take 1 and 2. A
    // heading that is not found also gives 0, which is why a failed match leads to the contents.
    auto pages = puzzleAdventure::tools::Auxx::getStrategyGuidePages();
    EXPECT_EQ(StrategyGuideDlg::chapterIndex("Tips", pages), 1);
    EXPECT_EQ(StrategyGuideDlg::chapterIndex("Chapitre 1\u00a0: Le début", pages), 2);
    EXPECT_EQ(StrategyGuideDlg::chapterIndex("Chapitre 1 : Le début", pages), 0);
    // Letter case counts as well: "tips" does not find "Tips".
    EXPECT_EQ(StrategyGuideDlg::chapterIndex("tips", pages), 0);
    auto dlg = open();
    dlg->turner()->setCurrentIndex(2);
    auto chapters = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        dlg->sheet()->content()->getChildByName("chapters"));
    EXPECT_FALSE(chapters) << "not on a content page";
    dlg->turner()->setCurrentIndex(0);
    chapters = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        dlg->sheet()->content()->getChildByName("chapters"));
    tap(*chapters->getChildByName("chapter_1"));
    EXPECT_EQ(dlg->turner()->currentIndex(), 0);
    // The container from the contents page is still held here after the turn. A live button beyond
    // the two entries would lead to index 0, so staying on 1 shows that the tap was ignored.
    dlg->turner()->setCurrentIndex(1);
    tap(*chapters->getChildByName("chapter_5"));
    EXPECT_EQ(dlg->turner()->currentIndex(), 1) << "a button of the page left behind does nothing";
}

TEST_F(StrategyGuideDlgTest, theSpreadIsKeptInTheGamesRecordAndKeptWithinTheGuide) {
    struct Case {
        std::optional<double> remembered;
        int spread;
        bool homeOn;
    };
    // Remembered values are limited to 0 through 12: 99 opens spread 12 and -3 opens the contents.
    // Home is off only at index 0, whichever way that index was reached.
    const std::vector<Case> cases = {{std::nullopt, 0, false}, {12, 12, true}, {99, 12, true}, {-3, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remembered ? std::to_string(*c.remembered) : "none");
        // Dropping the record makes save() build a new one, so no case sees the spread kept by the
        // case before it.
        window.save.reset();
        if (c.remembered) save()->setGuideCurIndex(*c.remembered);
        auto dlg = open();
        EXPECT_EQ(dlg->turner()->currentIndex(), c.spread);
        EXPECT_EQ(dlg->homeButton()->enabled(), c.homeOn);
        dlg->Destroy();
    }
    // Closing keeps the spread shown; without a record nothing is kept and nothing fails.
    window.save.reset();
    auto dlg = open();
    dlg->turner()->setCurrentIndex(5);
    dlg->Destroy();
    save();
    dlg = open();
    dlg->turner()->setCurrentIndex(5);
    dlg->Destroy();
    // Destroy() alone is enough to store the spread; the close button is not involved.
    EXPECT_EQ(window.save->getGuideCurIndex(), 5);
    dlg = open();
    EXPECT_EQ(spread(*dlg), (Spread{"PAGE_4", "11", "12", true, true}));
}

TEST_F(StrategyGuideDlgTest, aTapOnAPictureEnlargesItUntilItsButtonClosesIt) {
    auto dlg = open();
    dlg->turner()->setCurrentIndex(3);  // PAGE_2
    tapPicture(*dlg, 7);
    ASSERT_TRUE(dlg->pictureFrame());
    EXPECT_EQ(dlg->pictureFrame()->parent(), dlg->content().get());
    auto& image = static_cast<platform::MovieClip&>(*dlg->pictureFrame()->getChildByName("image"));
    // The enlarged image is a clip whose frame number equals the picture's number, so picture 7
    // has to stop on frame 7.
    EXPECT_EQ(image.currentFrame(), 7);
    // Keeps the frame alive after the dialog has let go of it, so that its lost parent can be
    // checked below.
    auto frame = dlg->pictureFrame();
    tap(*static_cast<platform::DisplayObjectContainer&>(*frame->getChildByName("btnClose")).getChildByName("hit"));
    EXPECT_FALSE(dlg->pictureFrame());
    EXPECT_EQ(frame->parent(), nullptr);
    EXPECT_FALSE(dlg->editor());
}

TEST_F(StrategyGuideDlgTest, closingSendsBookCloseAndGoesAfterItsFade) {
    auto dlg = open();
    tapButton(*dlg->closeButton());
    // Checked before any time passes: book_close goes out with the tap, while the dialog itself
    // lasts until its fade has ended.
    EXPECT_EQ(bus, (std::vector<std::string>{"book_opened=true", "book_close=true"}));
    fw.run(600);
    EXPECT_TRUE(dlg->destroyed());
    EXPECT_FALSE(sdk::managers::LibraryMgr::GetInstance().GetLibrary("StrategyGuideDlg")) << "its package goes too";
    // Escape and Enter close the guide just as the button does. Each round needs a new dialog, and
    // open() loads the package again because the last close removed it.
    for (unsigned code : {KeyCode::ESCAPE, KeyCode::ENTER}) {
        auto again = open();
        key(code);
        fw.run(600);
        EXPECT_TRUE(again->destroyed()) << code;
    }
}

TEST_F(StrategyGuideDlgTest, inADeveloperBuildF1MakesAPictureTapOpenTheEditorWhichHoldsTheGuide) {
    for (bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "developer build" : "player build");
        developerBuild(developer);
        auto dlg = open();
        dlg->turner()->setCurrentIndex(1);  // PAGE_0
        key(KeyCode::F1);
        EXPECT_EQ(dlg->editMode(), developer);
        tapPicture(*dlg, 1);
        EXPECT_EQ(bool(dlg->editor()), developer);
        EXPECT_EQ(bool(dlg->pictureFrame()), !developer);
        // In the developer build no picture is open at this point, so the call also covers closing
        // with nothing to close.
        dlg->onClosePictureClick();
        if (!developer) {
            dlg->Destroy();
            continue;
        }
        // Kept to compare identity: a second tap on a picture has to leave this same editor in
        // place, and its close button is tapped through this pointer further down.
        auto* editor = dlg->editor();
        tapPicture(*dlg, 1);
        EXPECT_EQ(dlg->editor(), editor) << "one editor at a time";
        EXPECT_FALSE(dlg->pictureFrame());
        // Both ways out are refused while the editor is open, the key and the direct call, even
        // after the time a fade would need. Once the editor is closed, the same key works.
        key(KeyCode::ESCAPE);
        dlg->onCloseClick();
        fw.run(600);
        EXPECT_FALSE(dlg->destroyed()) << "the guide stays while the editor is open";
        tap(*editor->content()->getChildByName("btnClose"));
        EXPECT_FALSE(dlg->editor());
        key(KeyCode::ESCAPE);
        fw.run(600);
        EXPECT_TRUE(dlg->destroyed());
    }
}

namespace {

// Adds the editor to the guide tests. The helpers reach its fields and buttons by child name, and
// read results from two places: the sheet as it is composed now, and the layout document, which
// changes only with Enter.
class EditParamsDlgTest : public StrategyGuideDlgTest {
protected:
    // The guide on PAGE_0 in edit mode with the editor open on picture 1.
    void openEditor() {
        developerBuild(true);
        dlg = open();
        dlg->turner()->setCurrentIndex(1);
        key(KeyCode::F1);
        tapPicture(*dlg, 1);
        ASSERT_TRUE(dlg->editor());
    }
    std::string field(const char* name) {
        return static_cast<platform::TextField&>(*dlg->editor()->content()->getChildByName(name)).text();
    }
    // Sets the text directly, without key events. Nothing is applied until the test sends Enter.
    void type(const char* name, const std::string& text) {
        static_cast<platform::TextField&>(*dlg->editor()->content()->getChildByName(name)).setText(text);
    }
    void press(const char* button) { tap(*dlg->editor()->content()->getChildByName(button)); }
    // Describes the paragraph as a list, "text" for a piece of text and "#1" for picture 1, so the
    // picture's place can be read from its index.
    std::vector<std::string> order() {
        std::vector<std::string> out;
        for (const auto& p : dlg->sheet()->mainParagraph())
            out.push_back(p.picture ? "#" + std::to_string(dlg->sheet()->pictureNumberOf(p.picture->source.get()))
                                    : "text");
        return out;
    }
    // Reads the shared layout document afresh on each call. The returned node does not own the
    // document, which has to stay alive elsewhere. A page or picture that is not found gives an
    // empty node, whose attributes read as "".
    static pugi::xml_node mc(int page, int number) {
        auto doc = puzzleAdventure::tools::Auxx::getStrategyGuideXML();
        return doc->node()
            .find_child_by_attribute("page", "id", ("PAGE_" + std::to_string(page)).c_str())
            .find_child_by_attribute("mc", "id", std::to_string(number).c_str());
    }
    // Keeps the attributes in document order, so a value that was removed and added again at the
    // end would show up as a difference.
    static std::string attributes(pugi::xml_node node) {
        std::string out;
        for (pugi::xml_attribute a : node.attributes()) out += std::string(a.name()) + "=" + a.value() + " ";
        return out;
    }

    std::shared_ptr<StrategyGuideDlg> dlg;
};

}  // namespace

TEST_F(EditParamsDlgTest, itShowsThePicturesPlacement) {
    openEditor();
    std::vector<std::string> shown;
    for (const char* name :
         {"paddingLeft", "paddingRight", "paddingTop", "paddingBottom", "shiftX", "shiftY", "childIdx"})
        shown.push_back(field(name));
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "200", "30", "0", "75", "0", "0"}));
}

TEST_F(EditParamsDlgTest, enterMovesThePictureRecomposesAndStoresTheValuesInPlace) {
    openEditor();
    // Remembered so that the test can tell a new composition from changed numbers alone.
    const double before = dlg->sheet()->pictures()[0].element->holder->y();
    type("childIdx", "1");
    type("paddingTop", "12.5");
    key(KeyCode::ENTER);
    EXPECT_FALSE(dlg->destroyed()) << "Enter belongs to the editor while it is open";
    // The paragraph has ten pieces, nine of text and the picture. With childIdx 1 the picture
    // comes second, after one piece of text.
    std::vector<std::string> expected(10, "text");
    expected[1] = "#1";
    EXPECT_EQ(order(), expected);
    EXPECT_NE(dlg->sheet()->pictures()[0].element->holder->y(), before) << "the page is composed again";
    EXPECT_EQ(attributes(mc(0, 1)),
              "id=1 paddingLeft=0 paddingRight=200 paddingTop=12.5 paddingBottom=0 shiftX=75 shiftY=0 childIdx=1 "
              "floatValue=start ");
    // A place past the end goes last and is stored as the place it took.
    type("childIdx", "40");
    key(KeyCode::ENTER);
    // Place 40 does not exist among ten pieces, so the picture takes the last one, index 9, and 9
    // is stored instead of 40.
    EXPECT_EQ(order().back(), "#1");
    EXPECT_EQ(std::string(mc(0, 1).attribute("childIdx").value()), "9");
}

TEST_F(EditParamsDlgTest, theSideSwitchRecomposesAndReachesTheDocumentOnlyWithEnter) {
    openEditor();
    auto element = dlg->sheet()->pictures()[0].element;
    // The switch changes the element and the page at once, but not the document. Two presses
    // return to Start, so the Enter that follows stores "start".
    press("btnFloat");
    EXPECT_EQ(element->side, platform::FloatSide::End);
    EXPECT_GT(element->holder->x(), 100) << "composed on the end side";
    press("btnFloat");
    EXPECT_EQ(element->side, platform::FloatSide::Start);
    key(KeyCode::ENTER);
    EXPECT_STREQ(mc(0, 1).attribute("floatValue").value(), "start");
    // The element is on the end side again while the document still says "start", until the next
    // Enter stores "end".
    press("btnFloat");
    EXPECT_STREQ(mc(0, 1).attribute("floatValue").value(), "start");
    key(KeyCode::ENTER);
    EXPECT_STREQ(mc(0, 1).attribute("floatValue").value(), "end");
    // The page opened again is built from the edited document.
    dlg->turner()->setCurrentIndex(2);
    // Turning away and back gives the page new pictures, so the side can only come from the
    // document here.
    dlg->turner()->setCurrentIndex(1);
    EXPECT_EQ(dlg->sheet()->pictures()[0].element->side, platform::FloatSide::End);
}

TEST_F(EditParamsDlgTest, saveHandsOverTheWholeDocumentAsLoadedUntilEnter) {
    auto loaded = puzzleAdventure::tools::Auxx::getStrategyGuideXML();
    openEditor();
    // Taken before anything is typed, this is the reference for both saves.
    const std::string asLoaded = EditParamsDlg::documentText();
    press("btnSaveXml");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0], asLoaded);
    auto reread = sdk::data::Xml::parse(written[0]);
    ASSERT_TRUE(reread);
    // Counts only the pages directly under the root, which are eight in the sample's layout.
    EXPECT_EQ(std::distance(reread->node().children("page").begin(), reread->node().children("page").end()), 8);
    EXPECT_NE(written[0].find("\n  <page id=\"PAGE_0\">"), std::string::npos) << "indented";
    // Typed without Enter, so the second save has to give the same text as the first.
    type("shiftX", "5");
    press("btnSaveXml");
    EXPECT_EQ(written[1], asLoaded) << "not applied yet";
}

TEST(GuideLayoutFileTest, theFileGoesToTheUserDataFolderWholeOrNotAtAll) {
    test::Framework fw;
    namespace fs = std::filesystem;
    // The process id keeps test runs at the same time out of each other's folder, and the folder
    // is emptied first in case an earlier run with the same id left something.
    const fs::path folder = fs::temp_directory_path() / ("hopa-guide-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    auto& host = sdk::managers::PlayerInteractionMgr::GetInstance();
    host.setUserDataFolder(folder.string());
    host.setRecordDatabasePath((folder / "records.db").string());
    EXPECT_TRUE(host.WriteUserDataFile(EditParamsDlg::FILE_NAME, "<pages/>\n"));
    // The second write replaces the first completely. A file left under the ".part" name would
    // mean that the last step of the write did not happen.
    EXPECT_TRUE(host.WriteUserDataFile(EditParamsDlg::FILE_NAME, "<pages><page id=\"PAGE_0\"/></pages>\n"));
    EXPECT_EQ(testsupport::GuideFixture::read(folder / "strategyGuide.xml"), "<pages><page id=\"PAGE_0\"/></pages>\n");
    EXPECT_FALSE(fs::exists(folder / "strategyGuide.xml.part"));
    // Each name is empty, climbs out of the folder or contains a path, and each has to be refused
    // before anything is written.
    for (const char* name : {"", "..", "../strategyGuide.xml", "/tmp/strategyGuide.xml", "C://Temp/strategyGuide.xml",
                             "sub/strategyGuide.xml"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(host.WriteUserDataFile(name, "x"));
    }
    EXPECT_TRUE(fw.log.contains("only a plain file name is written"));
    // "../strategyGuide.xml" would leave its partial file here if it were refused only after
    // writing had begun.
    EXPECT_FALSE(fs::exists(folder.parent_path() / "strategyGuide.xml.part"));
    fs::remove_all(folder);
}
