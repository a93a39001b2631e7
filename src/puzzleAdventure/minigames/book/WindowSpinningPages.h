#pragma once
// One spread of the journal: the pages "pageLeft" and "pageRight" over one shared list of ids.
// Spread s shows pages 2s and 2s + 1 and tells the page turner the numbers 2s + 1 and 2s + 2.

#include <memory>
#include <string>
#include <vector>

#include "puzzleAdventure/minigames/book/BookPages.h"
#include "sdk/ui/controls/WindowSpinningBase.h"

namespace puzzleAdventure::minigames::book {

/// The last spread of n pages (0 for none).
inline int lastSpread(size_t pages) { return pages == 0 ? 0 : int((pages + 1) / 2) - 1; }

class WindowSpinningPages : public sdk::ui::controls::WindowSpinningBase {
public:
    WindowSpinningPages(Content content, const platform::Value& params = {});

    void setAvailablePages(std::vector<std::string> ids);
    /// The type of both pages ("story" or "docs") and their text lookup.
    void setPageType(const std::string& type, const BookPages::Strings& strings);
    BookPages* left() const { return left_.get(); }
    BookPages* right() const { return right_.get(); }

    void Destroy() override;
    using WindowBase::Destroy;

protected:
    void onSpinValueChange(platform::Event& event) override;

private:
    std::shared_ptr<BookPages> makePage(const char* name);

    std::shared_ptr<BookPages> left_, right_;
};

}  // namespace puzzleAdventure::minigames::book
