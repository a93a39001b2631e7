/*
 * Holds the journal's two page spinners, one for the story and one for documents, and sets their
 * range and position from the lists it is given. The constructor builds both, and a spinner that
 * could not be built stays null, which the other methods accept by doing nothing. Strings should
 * be set before the page lists. Closing or destroying the view takes the spinners down first, and
 * after that no position can be read from them.
 */
#include "puzzleAdventure/minigames/book/BookView.h"

#include <cmath>
#include <cstdio>

#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/ui/controls/WindowClass.h"

namespace puzzleAdventure::minigames::book {

using platform::Value;

BookView::BookView(Content content, const Value& params) : LocationViewBase(std::move(content), params) {
    // Named, so that the journal's parts can be told from the scene's beneath it.
    this->content()->setName(SCENE_NAME);
    story_ = makeSpinner(STORY_PAGES, BookPages::TYPE_STORY);
    docs_ = makeSpinner(DOCS_PAGES, BookPages::TYPE_DOCS);
}

// The view's content is searched first, then the location's clip, so a part may sit in either;
// null if neither has it.
std::shared_ptr<platform::DisplayObject> BookView::findPart(const char* name) const {
    auto scene = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(content());
    auto part = scene ? scene->getChildByName(name) : nullptr;
    if (!part)
        if (auto room = getLocationMov()) part = room->getChildByName(name);
    return part;
}

// A missing clip or an exception is logged and gives null, so the journal still opens without that
// part.
std::shared_ptr<SpinPages> BookView::makeSpinner(const char* name, const char* type) {
    auto clip = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(findPart(name));
    if (!clip) {
        LogError(std::string("The journal has no \"") + name + "\".");
        return nullptr;
    }
    try {
        auto spinner = CreateWindow<SpinPages>(
            Value(clip),
            platform::record(
                {{"spinningContent",
                  platform::record({{"logicClass", sdk::ui::controls::WindowClass::of<WindowSpinningPages>()}})}}));
        // The page type is set at once with no string lookup; setStrings repeats the call with
        // one.
        if (auto* spread = dynamic_cast<WindowSpinningPages*>(spinner->spinningContent().get()))
            spread->setPageType(type, nullptr);
        return spinner;
    } catch (const std::exception& e) {
        LogError(std::string("The journal's \"") + name + "\" can't be built: " + e.what());
        return nullptr;
    }
}

WindowSpinningPages* BookView::storySpread() const {
    return story_ ? dynamic_cast<WindowSpinningPages*>(story_->spinningContent().get()) : nullptr;
}

WindowSpinningPages* BookView::docsSpread() const {
    return docs_ ? dynamic_cast<WindowSpinningPages*>(docs_->spinningContent().get()) : nullptr;
}

void BookView::setStrings(const BookPages::Strings& strings) {
    if (auto* spread = storySpread()) spread->setPageType(BookPages::TYPE_STORY, strings);
    if (auto* spread = docsSpread()) spread->setPageType(BookPages::TYPE_DOCS, strings);
}

int BookView::spreadToOpen(size_t pages, double stored) {
    const int last = lastSpread(pages);
    if (!std::isfinite(stored) || stored == -1) return last;
    return int(std::clamp(std::floor(stored), 0.0, double(last)));
}

void BookView::setAvailableStoryPages(std::vector<std::string> ids, double storedSpread) {
    if (!story_) return;
    // Counted before the list is moved away, since ids must not be relied on afterwards.
    const size_t n = ids.size();
    if (auto* spread = storySpread()) spread->setAvailablePages(std::move(ids));
    story_->SetRange(0, lastSpread(n));
    story_->setCurrentIndex(spreadToOpen(n, storedSpread));
}

void BookView::setAvailableDocsPages(std::vector<std::string> ids) {
    if (!docs_) return;
    const size_t n = ids.size();
    if (auto* spread = docsSpread()) spread->setAvailablePages(std::move(ids));
    docs_->SetRange(0, lastSpread(n));
    // Documents have no stored place and open at their last spread.
    docs_->setCurrentIndex(lastSpread(n));
}

int BookView::getCurrentStoryPageIndex() const { return story_ ? story_->currentIndex() : 0; }

void BookView::setGameTimeDisplay(const std::string& text) {
    if (auto* field = dynamic_cast<platform::TextField*>(findPart(TIME_FIELD).get())) field->setText(text);
}

void BookView::showStoryPages(bool visible) {
    if (story_) story_->content()->setVisible(visible);
}

void BookView::showDocsPages(bool visible) {
    if (docs_) docs_->content()->setVisible(visible);
}

// Fractions are cut off: 3725.9 gives 01:02:05. Negative, zero or non-finite input gives 00:00:00,
// and hours may pass two digits, as 360000 gives 100:00:00. The cap at 1e12 keeps the cast in
// range and the text well inside the buffer.
std::string BookView::formatGameTime(double seconds) {
    const long long total = std::isfinite(seconds) && seconds > 0 ? (long long)(std::min(seconds, 1e12)) : 0;
    char text[40];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

// Resetting the members lets close and Destroy both call this; the second call finds nothing left.
void BookView::destroySpinners() {
    for (auto* spinner : {&story_, &docs_}) {
        if (*spinner) (*spinner)->Destroy(false);
        spinner->reset();
    }
}

void BookView::close() {
    // Sent before the spinners go, so a listener can still read the current spread.
    sdk::events::EventTrans closed(BOOK_CLOSE, true);
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(closed);
    destroySpinners();
    LocationViewBase::close();
}

void BookView::Destroy() {
    if (destroyed()) return;
    destroySpinners();
    LocationViewBase::Destroy();
}

}  // namespace puzzleAdventure::minigames::book
