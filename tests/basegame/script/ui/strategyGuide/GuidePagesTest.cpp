// The guide's sheet on the sample guide: where the first page's area and picture stand, how
// `childIdx` orders the pictures among the paragraphs in English and in German, the longer
// French pages, the contents page, the pages past the end and without a list, the buttons of
// a page left behind, and the paragraph markup that is taken (formatting) or not (the rest).

#include "basegame/script/ui/strategyGuide/GuidePages.h"

#include <gtest/gtest.h>

#include "basegame/support/GuideFixture.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "sdk/managers/LibraryMgr.h"

using basegame::script::ui::strategyGuide::GuidePages;
using platform::FlowRun;
using platform::Value;

namespace platform {
// GoogleTest finds this function through the namespace of its argument, so it has to stay in
// `platform`. A mismatch then prints a run as `"the" bold` instead of its raw bytes.
void PrintTo(const FlowRun& r, std::ostream* os) {
    *os << "\"" << r.text << "\"" << (r.bold ? " bold" : "") << (r.italic ? " italic" : "")
        << (r.underline ? " underline" : "");
}
}  // namespace platform

namespace {

class GuidePagesTest : public testsupport::GuideFixture {
protected:
    // Hangs the clip into the fixture's layer before the window is built around it. `prefix`
    // selects the language ("" for English, "DE/", "FR/"); the fixture's own language has to be
    // switched first, because the page list is fetched here.
    std::shared_ptr<GuidePages> makeSheet(const std::string& prefix, bool withPages = true) {
        auto clip = std::dynamic_pointer_cast<platform::MovieClip>(
            sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary("GuideSheet").create());
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns one.
        EXPECT_TRUE(clip);
        layer->addChild(clip);
        auto sheet = sdk::ui::WindowBase::CreateWindow<GuidePages>(
            Value(clip), platform::record({{"createdImmediately", true}}), {}, {}, prefix);
        if (withPages) sheet->setAvailablePages(puzzleAdventure::tools::Auxx::getStrategyGuidePages());
        return sheet;
    }
    // The page's paragraph list: "text" for a text paragraph, "#n" for picture n.
    static std::vector<std::string> order(GuidePages& sheet) {
        // Turns the page into a list that can be compared as a whole, for example {"#2", "text"}.
        // The number is looked up from the picture's source, so it shows which picture stands
        // there and not merely that there is one.
        std::vector<std::string> out;
        for (const auto& p : sheet.mainParagraph())
            out.push_back(p.picture ? "#" + std::to_string(sheet.pictureNumberOf(p.picture->source.get())) : "text");
        return out;
    }
    // An unknown key gives the length of the list, and that index opens the empty page, so a
    // misspelt key shows up as missing content rather than as an error here.
    static int pageIndex(const std::string& key) {
        auto pages = puzzleAdventure::tools::Auxx::getStrategyGuidePages();
        return int(std::find(pages.begin(), pages.end(), key) - pages.begin());
    }
};

}  // namespace

TEST_F(GuidePagesTest, theFirstPageComposesInTwoColumnsWithItsPictureOnTheStartSide) {
    auto sheet = makeSheet("");
    sheet->openPage(pageIndex("PAGE_0"));
    EXPECT_EQ(sheet->currentPage(), "PAGE_0");
    EXPECT_EQ(static_cast<platform::MovieClip&>(*sheet->content()).currentLabel(), "PAGES");
    ASSERT_TRUE(sheet->textArea());
    EXPECT_EQ(sheet->textArea()->x(), 100);
    EXPECT_EQ(sheet->textArea()->y(), 100);
    auto area = GuidePages::pageArea("", "PAGE_0");
    EXPECT_EQ(area.width, 785);
    EXPECT_EQ(area.height, 480);
    // Two columns of 332.5 take 665 of the 785, which leaves a gap of 120. The right column so
    // begins at 452.5 in the area, or 552.5 in the sheet, where the area itself starts at 100.
    EXPECT_DOUBLE_EQ(area.columnWidth(), 332.5);
    EXPECT_DOUBLE_EQ(100 + area.columnX(1), 552.5) << "the right column in the sheet's space";

    ASSERT_EQ(sheet->pictures().size(), 1u);
    const auto& picture = sheet->pictures()[0];
    EXPECT_EQ(picture.number, 1);
    EXPECT_EQ(picture.clip->currentFrame(), 1);
    EXPECT_EQ(picture.element->side, platform::FloatSide::Start);
    EXPECT_EQ(picture.element->paddingRight, 200);
    // The holder left the text area for the sheet, at its place: the area's left edge, below its top margin.
    ASSERT_TRUE(picture.element->holder);
    // Positions are read in the sheet's space from here on, because the holder is no longer a
    // child of the text area: its y of 130 is the area's 100 plus 30.
    EXPECT_EQ(picture.element->holder->parent(), sheet->content().get());
    EXPECT_EQ(picture.element->holder->x(), 100);
    EXPECT_EQ(picture.element->holder->y(), 130);
    EXPECT_EQ(picture.clip->x(), 75) << "the offset moves the drawn picture only";
    EXPECT_EQ(sheet->content()->getChildIndex(sheet->textArea().get()), sheet->content()->numChildren() - 1)
        << "the text lies above the pictures";
    // The text area covers the pictures, so it must not take the mouse itself, or no click would
    // reach them.
    EXPECT_FALSE(sheet->textArea()->mouseEnabled());
    EXPECT_FALSE(sheet->textArea()->mouseChildren());
    EXPECT_FALSE(sheet->composition().lines.empty());
    EXPECT_FALSE(sheet->composition().overflow);
    // Each line stays within its column; the page runs on into the right one, which starts at 552.5.
    bool rightColumn = false;
    for (const auto& line : sheet->composition().lines) {
        const double left = area.columnX(line.column);
        EXPECT_GE(line.x, left);
        // The 0.01 allows for rounding in the sums of glyph widths.
        EXPECT_LE(line.x + line.width, left + 332.5 + 0.01);
        // Only a line that starts exactly at the column's edge counts; one moved aside by a
        // picture begins further right.
        if (line.column == 1 && line.x == left) {
            rightColumn = true;
            EXPECT_DOUBLE_EQ(100 + line.x, 552.5);
        }
    }
    EXPECT_TRUE(rightColumn);
}

TEST_F(GuidePagesTest, childIdxPlacesPicturesAmongTheParagraphsAlikeInEveryLanguage) {
    struct Case {
        const char* prefix;
        const char* page;
        std::vector<std::string> order;
    };
    // PAGE_1: 2 at 0, 3 at 1, 4 at -1 (after the text), 5 far past the end (last). The German
    // page comments one paragraph out: the pictures keep their places, beside other text.
    // PAGE_2: 7's side "left" counts as "start"; PAGE_4 has no placement; PAGE_9 names a picture
    // beyond the highest number.
    const std::vector<Case> cases = {
        {"", "PAGE_1", {"#2", "#3", "text", "text", "text", "text", "#4", "#5"}},
        {"DE/", "PAGE_1", {"#2", "#3", "text", "text", "text", "#4", "#5"}},
        {"FR/", "PAGE_1", {"#2", "#3", "text", "text", "text", "text", "#4", "#5"}},
        {"", "PAGE_2", {"#6", "text", "#7", "#8", "text", "text", "#9"}},
        {"", "PAGE_3", {"#10", "text", "#11", "text", "text", "#12"}},
        {"", "PAGE_4", {"text", "text", "text"}},
        {"", "PAGE_9", {"#15", "text", "text"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prefix) + c.page);
        // The language comes before the sheet, which reads its page list on creation.
        useLanguage(c.prefix);
        auto sheet = makeSheet(c.prefix);
        sheet->openPage(pageIndex(c.page));
        // Compares with the whole list, so a picture that is missing, doubled or out of place
        // fails alike. With one paragraph fewer, German has "#4" at position 5 instead of 6, still
        // right after the text.
        EXPECT_EQ(order(*sheet), c.order);
        for (const auto& picture : sheet->pictures()) {
            // The frame of the picture clip is the picture's number, so a right order with the
            // wrong drawing would be caught here.
            EXPECT_EQ(picture.clip->currentFrame(), picture.number);
            EXPECT_EQ(sheet->inlineGraphicsOf(picture.clip.get()), picture.element);
        }
        // Each sheet goes before the next one is made, as they all hang in the same layer.
        sheet->Destroy();
    }
    useLanguage("");
    auto sheet = makeSheet("");
    sheet->openPage(pageIndex("PAGE_2"));
    // The pictures are held in page order, so index 1 is number 7 and index 2 is number 8.
    EXPECT_EQ(sheet->pictures()[1].element->side, platform::FloatSide::Start) << "\"left\" is no side";
    EXPECT_EQ(sheet->pictures()[2].element->side, platform::FloatSide::End);
}

TEST_F(GuidePagesTest, theLongerFrenchPagesGetTheTallerArea) {
    struct Case {
        const char* prefix;
        const char* page;
        double height;
    };
    // The height depends on language and page together: PAGE_7 gets 490 in French and 480 in
    // English and German, while French PAGE_8 keeps 480. `pageArea` is static, so no sheet is
    // needed to ask it.
    const std::vector<Case> cases = {{"FR/", "PAGE_7", 490},  {"", "PAGE_7", 480},    {"DE/", "PAGE_7", 480},
                                     {"FR/", "PAGE_54", 490}, {"FR/", "PAGE_8", 480}, {"FR/", "CONTENTS", 480}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prefix) + c.page);
        EXPECT_EQ(GuidePages::pageArea(c.prefix, c.page).height, c.height);
    }
    useLanguage("FR/");
    auto sheet = makeSheet("FR/");
    sheet->openPage(pageIndex("PAGE_7"));
    double lowest = 0;
    for (const auto& line : sheet->composition().lines) lowest = std::max(lowest, line.y);
    EXPECT_FALSE(sheet->composition().overflow);
    // The last line is still in the left column, so the whole page fits into one column of the
    // taller area and nothing runs over to the right.
    EXPECT_EQ(sheet->composition().lines.back().column, 0);
    EXPECT_LE(lowest, 490);
}

TEST_F(GuidePagesTest, theContentsPageShowsItsTitleAndSevenChapterButtonsOnly) {
    useLanguage("FR/");
    auto sheet = makeSheet("FR/");
    sheet->openPage(0);
    EXPECT_EQ(sheet->currentPage(), "CONTENTS");
    auto& clip = static_cast<platform::MovieClip&>(*sheet->content());
    EXPECT_EQ(clip.currentLabel(), "CONTENTS");
    EXPECT_EQ(static_cast<platform::TextField&>(*clip.getChildByName("title")).text(), "Sommaire");
    auto chapters = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(clip.getChildByName("chapters"));
    ASSERT_TRUE(chapters);
    // Reads the caption from the field "text" inside button `chapter_n`. Neither lookup is
    // checked, so the button and its field must exist.
    auto label = [&](int n) {
        auto button = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            chapters->getChildByName("chapter_" + std::to_string(n)));
        return static_cast<platform::TextField&>(*button->getChildByName("text")).text();
    };
    EXPECT_EQ(label(0), "Conseils généraux");
    EXPECT_EQ(label(1), "Chapitre 1\u00a0: Le téléphérique") << "the no-break space is kept";
    EXPECT_EQ(label(6), "Objets à collectionner");
    EXPECT_TRUE(sheet->mainParagraph().empty());
    EXPECT_TRUE(sheet->pictures().empty());

    // The fixture records the name of what was clicked, so the tap shows that this very button
    // answers.
    tap(*chapters->getChildByName("chapter_4"));
    EXPECT_EQ(clicks, std::vector<std::string>{"chapter_4"});
}

TEST_F(GuidePagesTest, aNegativeIndexChangesNothingAndOnePastTheEndShowsEmpty) {
    auto sheet = makeSheet("");
    sheet->openPage(pageIndex("PAGE_1"));
    // PAGE_1 and its four pictures, numbers 2 to 5, must survive the call untouched.
    sheet->openPage(-1);
    EXPECT_EQ(sheet->currentPage(), "PAGE_1");
    EXPECT_EQ(sheet->pictures().size(), 4u);
    // The count is the first index that is not a page; the last valid one is one less.
    sheet->openPage(sheet->pagesCount());
    EXPECT_EQ(sheet->currentPage(), "EMPTY");
    EXPECT_EQ(static_cast<platform::MovieClip&>(*sheet->content()).currentLabel(), "EMPTY");
    EXPECT_TRUE(sheet->pictures().empty());
    EXPECT_FALSE(sheet->textArea()) << "nothing of the page before stays on the empty one";
    // Holders are moved out of the text area onto the sheet, so removing the area alone would
    // leave them standing; they have to be cleared on their own.
    EXPECT_EQ(sheet->content()->getChildByName("holder_2"), nullptr);
}

TEST_F(GuidePagesTest, withoutAPageListEveryPageIsEmpty) {
    auto sheet = makeSheet("", false);
    EXPECT_EQ(sheet->pagesCount(), 0);
    EXPECT_TRUE(fw.log.contains("The list of available pages is not specified."));
    // With no pages even index 0 is past the end, so the contents page does not appear either.
    sheet->openPage(0);
    EXPECT_EQ(sheet->currentPage(), "EMPTY");
}

TEST_F(GuidePagesTest, aPageLeftBehindNoLongerAnswersTheTaps) {
    auto sheet = makeSheet("");
    sheet->openPage(pageIndex("PAGE_1"));
    // This shared pointer keeps the clip alive after its page has gone, so that an event can still
    // be sent to it.
    auto old = sheet->pictures()[0].clip;
    tap(*old);
    EXPECT_EQ(clicks, std::vector<std::string>{"picture_2"});
    sheet->openPage(pageIndex("PAGE_2"));
    // The clip is off the sheet by now, so the event is dispatched on it directly. The count
    // staying at 1 shows that the listener was taken off along with the page.
    old->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(old->parent(), nullptr);
    tap(*sheet->pictures()[0].clip);
    EXPECT_EQ(clicks.back(), "picture_6");
}

TEST_F(GuidePagesTest, paragraphsTakeFormattingTagsOnlyAndLoadNothing) {
    struct Case {
        const char* what;
        const char* markup;
        // A run is text, bold, italic, underline in that order, so {"lamp", false, true} is italic
        // only. Text on both sides of an ignored tag joins into one run if its formatting is the
        // same: "See " and "here." become "See here.".
        std::vector<FlowRun> runs;
        // The names of the tags passed over, in the order they occur. Tags that do give formatting
        // are not listed.
        std::vector<std::string> ignored;
    };
    const std::vector<Case> cases = {
        {"plain text", "<li>Take the key.</li>", {{"Take the key."}}, {}},
        {"bold, italic and underline",
         "<li>Use <b>the</b> old <i>lamp</i>, <u>now</u>.</li>",
         {{"Use "}, {"the", true}, {" old "}, {"lamp", false, true}, {", "}, {"now", false, false, true}, {"."}},
         {}},
        {"nested formatting", "<li><strong>a <em>b</em></strong></li>", {{"a ", true}, {"b", true, true}}, {}},
        {"a picture in the text brings nothing",
         "<li>See <img src=\"file:///etc/passwd\"/>here.</li>",
         {{"See here."}},
         {"img"}},
        {"a link is its text only",
         "<li>Go <a href=\"http://example.invalid/x\">there</a>.</li>",
         {{"Go there."}},
         {"a"}},
        {"other elements give their text",
         "<li><font color=\"#ff0000\">red</font> and <p>para</p></li>",
         {{"red and para"}},
         {"font", "p"}},
        {"embedded things are dropped with what they hold",
         "<li>x<object data=\"y.swf\">fallback</object><script>run()</script>z</li>",
         {{"xz"}},
         {"object", "script"}},
        {"escaped markup stays text", "<li>&lt;img src=\"a\"&gt;</li>", {{"<img src=\"a\">"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = sdk::data::Xml::parse(c.markup);
        ASSERT_TRUE(doc);
        // Starts empty for each case, so names from one case cannot leak into the next.
        std::vector<std::string> ignored;
        EXPECT_EQ(GuidePages::readParagraph(doc->node(), &ignored), c.runs);
        EXPECT_EQ(ignored, c.ignored);
    }
}

TEST_F(GuidePagesTest, aPageWithForeignMarkupShowsItsTextAndSaysWhatWasLeftOut) {
    // Both documents are replaced before the sheet is made. The contents page has index 0, so the
    // only page of this guide, PAGE_0, is opened with 1.
    setDocument("strategyGuideStrings", R"(<xml><toc><h2>C</h2><ul><li>One</li></ul></toc><guide>
        <chapter><h2>One</h2><page><ul><li>Tap <b>here</b><img src="http://example.invalid/p.png"/>.</li>
        <li><a href="file:///x">link</a></li></ul></page></chapter></guide></xml>)");
    setDocument("strategyGuide", "<pages/>");
    auto sheet = makeSheet("");
    sheet->openPage(1);
    ASSERT_EQ(sheet->mainParagraph().size(), 2u);
    EXPECT_TRUE(sheet->pictures().empty()) << "no picture comes from the text";
    std::string shown;
    // The bar after each line shows where lines end: the two paragraphs take one line each, and
    // "here" continues its line although it is bold.
    for (const auto& line : sheet->composition().lines) shown += line.text + "|";
    EXPECT_EQ(shown, "Tap here.|link|");
    // One message for the page names both tags in the order they were met, the picture in the
    // first paragraph and the link in the second.
    EXPECT_TRUE(fw.log.contains("Guide text of PAGE_0: only formatting is taken, not <img>, <a>."));
}
