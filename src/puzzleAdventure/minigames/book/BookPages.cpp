/*
 * Shows one page of a spread by moving its clip to the frame named after a page id and then
 * filling the text fields found there. openPage does the whole change, reading the type, the id
 * list and the string lookup, so these have to be set before it is called. The video button
 * belongs to one opened page and is rebuilt on each turn; its press leaves as an event that
 * BookLogic answers by playing the document.
 */
#include "puzzleAdventure/minigames/book/BookPages.h"

#include <array>

#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "sdk/data/Xml.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/ui/controls/ButtonBase.h"
#include "sdk/ui/controls/ButtonEvent.h"

namespace puzzleAdventure::minigames::book {

using platform::Value;

namespace {
// Story pages whose frame carries a second text, and that text's key.
constexpr std::array<std::pair<const char*, const char*>, 5> SECOND_TEXTS{{
    {"page1", "letter1"},
    {"page4", "doc1"},
    {"page12", "letter2"},
    {"page14", "letter4"},
    {"page15", "doc2"},
}};

std::string tableText(const char* table, const std::string& id) {
    auto xml = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData(table));
    return xml ? xml->node().child(id.c_str()).child_value() : std::string();
}

// The page keeps ownership of the field, so the pointer is for immediate use only. Null means that
// no child has this name or that it is not a text field.
platform::TextField* fieldOf(platform::DisplayObjectContainer& page, const char* name) {
    return dynamic_cast<platform::TextField*>(page.getChildByName(name).get());
}
}  // namespace

BookPages::BookPages(Content content, const Value& params) : WindowBase(std::move(content), params) {
    if (auto page = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(this->content()))
        page->setMouseEnabled(false);
}

void BookPages::openPage(int index) {
    // A negative index leaves the page as it was. An index past the end is accepted and shows the
    // empty frame: with "page1" and "page2" listed, index 1 gives "page2" and index 2 gives
    // "EMPTY".
    if (destroyed() || index < 0) return;
    if (!pages_) LogError("The list of available pages is not specified.");
    index_ = index;
    id_ = index < pagesCount() ? (*pages_)[size_t(index)] : std::string(EMPTY_PAGE);
    // The old button sits on a child of the frame about to be left, so it is released before the
    // clip moves.
    releaseVideoButton();
    auto* clip = dynamic_cast<platform::MovieClip*>(content().get());
    if (!clip) return;
    try {
        clip->gotoAndStop(id_);
    } catch (const std::exception& e) {
        // A missing frame is only logged; the texts are still filled on whatever frame the clip
        // stands.
        LogError("The page has no frame \"" + id_ + "\": " + e.what());
    }
    auto* text = fieldOf(*clip, "txtPage");
    if (id_ == EMPTY_PAGE) {
        if (text) text->setText("");
        return;
    }
    const bool docs = type_ == TYPE_DOCS;
    if (docs) {
        // This loop also switches off the "btnShowVideo" clip, so the button window is built after
        // it.
        for (int i = 0; i < clip->numChildren(); ++i)
            if (auto child = std::dynamic_pointer_cast<platform::InteractiveObject>(clip->getChildAt(i)))
                child->setMouseEnabled(false);
        if (auto button = clip->getChildByName("btnShowVideo")) {
            clip->setMouseEnabled(true);
            videoButton_ = CreateWindow<sdk::ui::controls::ButtonBase>(
                Value(button), platform::record({{"eventSoundsList", tools::Auxx::getDefaultButtonEventSoundList()},
                                                 {"createdImmediately", true}}));
            videoClick_ = videoButton_->listen(sdk::ui::controls::ButtonEvent::CLICK, *this,
                                               [this](platform::Event&) { pressVideoButton(); });
        }
    }
    const char* table = docs ? "docsString" : tools::GameProbe::get().playingChapter() ? "bookStringBW" : "bookString";
    if (text) tools::Auxx::setText(*text, tableText(table, id_));
    auto* second = fieldOf(*clip, "txtPage2");
    if (docs || !second || !strings_) return;
    for (const auto& [page, key] : SECOND_TEXTS) {
        if (id_ != page) continue;
        // The first section with a text for the key wins, in the order Letters, Docs, Notes: for
        // "page4" the key "doc1" is tried in each in turn. If none has it, the field stays as
        // drawn.
        if (std::string letter = strings_("Letters", key); !letter.empty()) {
            tools::Auxx::setText(*second, letter);
            if (id_ == "page14")
                if (auto* third = fieldOf(*clip, "txtPage1"))
                    tools::Auxx::setText(*third, strings_("Letters", "letter4_0"));
        } else if (std::string doc = strings_("Docs", key); !doc.empty()) {
            tools::Auxx::setText(*second, doc);
        } else if (std::string note = strings_("Notes", key); !note.empty()) {
            tools::Auxx::setText(*second, note);
        }
    }
}

// Does nothing on a page without a video button, so story pages and empty pages send no event.
void BookPages::pressVideoButton() {
    if (!videoButton_) return;
    sdk::events::EventTrans pressed(SHOW_VIDEO_CLICKED, id_);
    dispatchEvent(pressed);
}

void BookPages::releaseVideoButton() {
    videoClick_.reset();
    if (videoButton_) videoButton_->Destroy(false);
    videoButton_.reset();
}

// The button is released before the base class takes down the window whose clip it stands on.
void BookPages::Destroy() {
    if (destroyed()) return;
    releaseVideoButton();
    WindowBase::Destroy();
}

}  // namespace puzzleAdventure::minigames::book
