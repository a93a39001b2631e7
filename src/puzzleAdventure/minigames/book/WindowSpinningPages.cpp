/*
 * Shows two neighbouring pages of one id list as a single spread. The constructor makes both pages
 * from the clip's children, and the setters hand each of them the same list, type and strings.
 * When the spinner's value changes, both pages are opened and their numbers go back to the spinner
 * as captions. Either page may be null when its clip is missing, so each use checks it first.
 */
#include "puzzleAdventure/minigames/book/WindowSpinningPages.h"

#include "puzzleAdventure/minigames/book/SpinPages.h"
#include "sdk/events/EventTrans.h"
#include "sdk/ui/controls/SpinBase.h"

namespace puzzleAdventure::minigames::book {

using platform::Value;

WindowSpinningPages::WindowSpinningPages(Content content, const Value& params)
    : WindowSpinningBase(std::move(content), params) {
    if (auto spread = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(this->content())) {
        spread->setMouseEnabled(false);
    }
    left_ = makePage("pageLeft");
    right_ = makePage("pageRight");
}

std::shared_ptr<BookPages> WindowSpinningPages::makePage(const char* name) {
    auto spread = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(content());
    auto clip = spread ? spread->getChildByName(name) : nullptr;
    if (!clip) {
        LogError(std::string("The spread has no \"") + name + "\".");
        return nullptr;
    }
    return CreateWindow<BookPages>(Value(clip), platform::record({{"createdImmediately", true}}));
}

void WindowSpinningPages::setAvailablePages(std::vector<std::string> ids) {
    // Both pages hold the same constant list, so their indexes always refer to the same ids.
    auto shared = std::make_shared<const std::vector<std::string>>(std::move(ids));
    for (BookPages* page : {left_.get(), right_.get()})
        if (page) page->setAvailablePages(shared);
}

void WindowSpinningPages::setPageType(const std::string& type, const BookPages::Strings& strings) {
    for (BookPages* page : {left_.get(), right_.get()})
        if (page) page->setType(type), page->setStrings(strings);
}

void WindowSpinningPages::onSpinValueChange(platform::Event& event) {
    auto* e = event.as<sdk::events::EventTrans>();
    if (!e || e->data().isNone()) return;
    // Data that yields no index falls back to -1 and is dropped below, which leaves the open pages
    // as they are.
    const int s = e->data().asInt(-1);
    if (s < 0) return;
    // Spread 2 opens indexes 4 and 5 and is captioned "5" and "6". With an odd number of ids, the
    // right page of the last spread is asked for an index one past the end.
    if (left_) left_->openPage(2 * s);
    if (right_) right_->openPage(2 * s + 1);
    // Without an attached spinner the pages still change; only the captions are not sent.
    if (auto* spin = spinAttached()) {
        Value numbers = Value::newList();
        numbers.list()->push(std::to_string(2 * s + 1));
        numbers.list()->push(std::to_string(2 * s + 2));
        sdk::events::EventTrans update(SpinPages::UPDATE_SPIN_BUTTONS_TEXT, numbers);
        spin->dispatchEvent(update);
    }
}

void WindowSpinningPages::Destroy() {
    if (destroyed()) return;
    // The loop runs over the addresses of the members, so reset() empties the members themselves
    // and not copies. The pages go before the base, whose content holds their clips.
    for (auto* page : {&left_, &right_}) {
        if (*page) (*page)->Destroy(false);
        page->reset();
    }
    WindowSpinningBase::Destroy();
}

}  // namespace puzzleAdventure::minigames::book
