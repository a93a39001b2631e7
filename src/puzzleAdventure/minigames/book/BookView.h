#pragma once
// The journal's screen: two books of spreads, one per tab ("storyPages" and "docsPages", each a
// page turner over a spread of two pages), and the play time ("txtTime"). It lives only while
// the journal is open; the lists are handed to it afresh at every opening.
//
//   view->setAvailableStoryPages(record->getBookPages(), record->getBookCurIndex());
//   view->setAvailableDocsPages(record->getDocsPages());

#include <memory>
#include <string>
#include <vector>

#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/book/SpinPages.h"
#include "puzzleAdventure/minigames/book/WindowSpinningPages.h"

namespace puzzleAdventure::minigames::book {

class BookView : public locations::LocationViewBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.minigames.book.BookView";
    static constexpr const char* STORY_PAGES = "storyPages";
    static constexpr const char* DOCS_PAGES = "docsPages";
    static constexpr const char* TIME_FIELD = "txtTime";
    static constexpr const char* SCENE_NAME = "mgBook";
    /// Sent on the bus as the view closes (data true).
    static constexpr const char* BOOK_CLOSE = "book_close";

    BookView(Content content, const platform::Value& params = {});

    /// Both pages' text lookup (the string tables' sections).
    void setStrings(const BookPages::Strings& strings);
    /// The story spreads; `storedSpread` -1 (or anything not a spread) opens the newest one.
    void setAvailableStoryPages(std::vector<std::string> ids, double storedSpread);
    /// The document spreads, always at the newest one.
    void setAvailableDocsPages(std::vector<std::string> ids);
    int getCurrentStoryPageIndex() const;
    void setGameTimeDisplay(const std::string& text);
    void showStoryPages(bool visible);
    void showDocsPages(bool visible);
    SpinPages* storySpinner() const { return story_.get(); }
    SpinPages* docsSpinner() const { return docs_.get(); }
    WindowSpinningPages* storySpread() const;
    WindowSpinningPages* docsSpread() const;

    void close() override;
    void Destroy() override;
    using WindowBase::Destroy;

    /// "hh:mm:ss" of a play time in seconds; hours go on past 24.
    static std::string formatGameTime(double seconds);
    /// The spread to open of `pages` ids for a stored index: -1 the newest, others clamped.
    static int spreadToOpen(size_t pages, double stored);

private:
    std::shared_ptr<SpinPages> makeSpinner(const char* name, const char* type);
    std::shared_ptr<platform::DisplayObject> findPart(const char* name) const;
    void destroySpinners();

    std::shared_ptr<SpinPages> story_, docs_;
};

}  // namespace puzzleAdventure::minigames::book
