#pragma once
// The sheet of the strategy guide: one page of the guide at a time on the clip "pageLeft",
// its frames "CONTENTS", "PAGES" and "EMPTY". A content page shows its title and its
// paragraphs in two columns, with the numbered pictures that the placement document
// ("strategyGuide") floats into the text; the contents page shows seven chapter buttons.
// Pictures and chapter buttons announce a click with "book_picture_clicked" on the bus;
// the guide decides what it means.
//
// Paragraph markup: bold, italic and underline tags only. Any other element gives its
// text alone (a link is no link), a picture in the text is dropped; nothing in the guide
// text is loaded or opened. A blank standing alone between two tags is lost when the
// document loads: the text keeps its blanks inside the words' runs ("<b>a</b> and <i>b</i>").
//
//   auto sheet = CreateWindow<GuidePages>(Value(pageLeft), {}, {}, {}, "DE/");
//   sheet->setAvailablePages(Auxx::getStrategyGuidePages());
//   sheet->openPage(2);

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/text/TextFlow.h"
#include "puzzleAdventure/items/CustomCursor4Item.h"
#include "sdk/data/Xml.h"
#include "sdk/ui/WindowBase.h"

namespace basegame::script::ui::strategyGuide {

class GuidePages : public sdk::ui::WindowBase {
public:
    static constexpr const char* EMPTY_PAGE_ID = "EMPTY";
    static constexpr const char* CONTENTS_PAGE_ID = "CONTENTS";
    static constexpr const char* PAGES_PAGE_ID = "PAGES";
    static constexpr const char* NAME_INLINE_GRAPHICS = "Inline graphics";
    static constexpr const char* NAME_CHAPTER_BTN = "chapter_";
    static constexpr const char* NAME_PICTURES = "pictures";
    static constexpr int PICTURE_BUTTONS_COUNT = 207;
    static constexpr int CHAPTER_BUTTONS_COUNT = 7;

    static constexpr double AREA_X = 100, AREA_Y = 100, AREA_WIDTH = 785, AREA_HEIGHT = 480;
    static constexpr double AREA_HEIGHT_LONG = 490, COLUMN_GAP = 120;
    static constexpr int COLUMNS = 2;

    /// A picture of the page shown: its number, its flow element and its clip.
    struct Picture {
        int number = 0;
        std::shared_ptr<platform::InlinePicture> element;
        std::shared_ptr<platform::MovieClip> clip;
        platform::ListenerHandle over, out, click;
    };

    /// `prefix`: the language folder ("", "FR/", "DE/"), which picks the longer pages.
    GuidePages(Content content, const platform::Value& params, std::string prefix);

    /// The flow format of every page.
    static platform::FlowFormat pageFormat();
    /// The composition area of a page in a language.
    static platform::FlowArea pageArea(const std::string& prefix, const std::string& pageKey);
    /// A paragraph's runs; the names of the elements it did not take as formatting go to `ignored`.
    static std::vector<platform::FlowRun> readParagraph(pugi::xml_node paragraph,
                                                        std::vector<std::string>* ignored = nullptr);

    const std::optional<std::vector<std::string>>& availablePages() const { return availablePages_; }
    void setAvailablePages(std::vector<std::string> pages) { availablePages_ = std::move(pages); }
    /// 0, logged, without a page list.
    int pagesCount() const;
    /// A negative index does nothing; one not below the count shows "EMPTY".
    void openPage(int index);
    const std::string& currentPage() const { return currentPage_; }

    /// The paragraph list of the page shown; `recompose` sets it anew after a change.
    std::vector<platform::FlowParagraph>& mainParagraph() { return paragraphs_; }
    void recompose();
    const platform::Composition& composition() const { return composition_; }
    const std::shared_ptr<platform::Sprite>& textArea() const { return textArea_; }
    const std::vector<Picture>& pictures() const { return pictures_; }
    /// The link "Inline graphics" of a picture clip of the page shown, or none.
    std::shared_ptr<platform::InlinePicture> inlineGraphicsOf(const platform::DisplayObject* clip) const;
    /// The picture number of a picture clip of the page shown, or 0.
    int pictureNumberOf(const platform::DisplayObject* clip) const;
    /// The sheet's picture clip of a number (the package's "pictures" at that frame), or none.
    static std::shared_ptr<platform::MovieClip> makePicture(int number);

    void Destroy() override;
    using WindowBase::Destroy;

private:
    platform::MovieClip* sheet() const;
    void releaseButtons();
    void makeChapterButtons();
    void makePictures(const std::string& key);
    void buildParagraphs(const std::string& key);
    void placePictures();
    void listenPointer(platform::DisplayObject& clip, platform::ListenerHandle& over, platform::ListenerHandle& out,
                       platform::ListenerHandle& click);
    void onButtonClick(const std::shared_ptr<platform::DisplayObject>& clip);

    std::string prefix_;
    std::optional<std::vector<std::string>> availablePages_;
    std::string currentPage_;
    std::shared_ptr<sdk::data::Xml> pageTexts_;
    std::vector<Picture> pictures_;
    struct ChapterButton {
        std::shared_ptr<platform::DisplayObject> clip;
        platform::ListenerHandle over, out, click;
    };
    std::vector<ChapterButton> chapterButtons_;
    std::vector<platform::FlowParagraph> paragraphs_;
    std::optional<platform::TextFlow> flow_;
    platform::Composition composition_;
    std::shared_ptr<platform::Sprite> textArea_;
    std::unique_ptr<puzzleAdventure::items::CustomCursor4Item> cursor_;
};

}  // namespace basegame::script::ui::strategyGuide
