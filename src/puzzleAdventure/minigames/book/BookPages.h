#pragma once
// One page of a journal spread: a timeline clip with a frame label per page id and "EMPTY".
// Opening index i moves the clip to the label of the i-th id (or "EMPTY" past the end) and
// fills its texts; a document page gets its show-video button.

#include <memory>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "sdk/ui/WindowBase.h"

namespace puzzleAdventure::minigames::book {

class BookPages : public sdk::ui::WindowBase {
public:
    static constexpr const char* TYPE_STORY = "story";
    static constexpr const char* TYPE_DOCS = "docs";
    static constexpr const char* EMPTY_PAGE = "EMPTY";
    static constexpr const char* SHOW_VIDEO_CLICKED = "book_show_video";
    /// Looks a text up in a string-table section; none: texts stay as drawn.
    using Strings = std::function<std::string(const std::string& section, const std::string& key)>;

    BookPages(Content content, const platform::Value& params = {});

    void setType(std::string type) { type_ = std::move(type); }
    const std::string& type() const { return type_; }
    void setStrings(Strings strings) { strings_ = std::move(strings); }
    /// The ids both pages of a spread share.
    void setAvailablePages(std::shared_ptr<const std::vector<std::string>> pages) { pages_ = std::move(pages); }
    const std::shared_ptr<const std::vector<std::string>>& availablePages() const { return pages_; }
    int pagesCount() const { return pages_ ? int(pages_->size()) : 0; }
    void openPage(int index);
    int pageIndex() const { return index_; }
    /// The id shown ("EMPTY" past the end).
    const std::string& pageId() const { return id_; }
    bool hasVideoButton() const { return videoButton_ != nullptr; }
    /// What a press on the show-video button does; the journal plays the document.
    void pressVideoButton();

    void Destroy() override;
    using WindowBase::Destroy;

private:
    void releaseVideoButton();

    std::shared_ptr<const std::vector<std::string>> pages_;
    std::string type_ = TYPE_STORY;
    Strings strings_;
    int index_ = -1;
    std::string id_;
    std::shared_ptr<sdk::ui::WindowBase> videoButton_;
    platform::ListenerHandle videoClick_;
};

}  // namespace puzzleAdventure::minigames::book
