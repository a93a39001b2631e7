/*
 * Builds one guide page at a time from two XML documents, one with the texts and one with the
 * picture placements. openPage() picks the frame, clears the page before, then creates the
 * pictures, lists the paragraphs, moves each picture to its place and composes; each step relies
 * on the one before. The paragraph list and the picture list share the same picture elements, so a
 * change to an element or to the order shows after recompose(). Clicks on pictures and chapter
 * buttons leave as events on the global event manager.
 */
#include "basegame/script/ui/strategyGuide/GuidePages.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "basegame/script/events/GameEvent.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/CursorType.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/ui/WindowUtils.h"

namespace basegame::script::ui::strategyGuide {

using platform::DisplayObject;
using platform::FlowParagraph;
using platform::FlowRun;
using platform::InlinePicture;
using platform::MovieClip;
using platform::Value;

namespace {

// Deeper markup than any guide page needs is read as text only.
constexpr int MAX_MARKUP_DEPTH = 16;

// A missing attribute reads as an empty text and gives 0 as well. "-12.5" gives -12.5, while
// "12px" and "10001" both give 0.
double number(pugi::xml_node node, const char* name) {
    const char* text = node.attribute(name).value();
    char* end = nullptr;
    double v = std::strtod(text, &end);
    // Margins and offsets beyond a page make no sense; a damaged value counts as 0.
    if (!*text || *end || !std::isfinite(v) || std::fabs(v) > 10000) return 0;
    return v;
}

// A missing or unreadable place counts as 0 and so puts the picture at the front. Negative values
// pass through, since placePictures() gives them a meaning.
int childIdx(pugi::xml_node mc) {
    pugi::xml_attribute a = mc.attribute("childIdx");
    if (!a) return 0;
    auto n = puzzleAdventure::tools::Auxx::wholeNumber(a.value());
    return n ? *n : 0;
}

// Walks the markup depth first and appends runs in reading order. `style` is passed by value, so a
// tag affects only what is inside it: "<b>a<i>b</i></b>c" gives "a" bold, "b" bold and italic, "c"
// plain.
void readInto(pugi::xml_node node, FlowRun style, int depth, std::vector<FlowRun>& runs,
              std::vector<std::string>* ignored) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            FlowRun run = style;
            run.text = child.value();
            // Neighbouring text of equal style is joined into one run, so
            // "<b>a</b><strong>b</strong>" ends as a single bold "ab".
            if (!runs.empty() && runs.back().bold == run.bold && runs.back().italic == run.italic &&
                runs.back().underline == run.underline)
                runs.back().text += run.text;
            else runs.push_back(run);
            continue;
        }
        if (child.type() != pugi::node_element) continue;
        std::string name = child.name();
        // Names are folded so that "B" counts as "b". The unsigned char matters, because
        // std::tolower is undefined for negative values.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        FlowRun inner = style;
        if (name == "b" || name == "strong") inner.bold = true;
        else if (name == "i" || name == "em") inner.italic = true;
        else if (name == "u") inner.underline = true;
        else if (name == "br") {
            // A line break becomes a blank, not a new line. Text of the same style after it joins
            // that blank: "a<br/>b" gives the runs "a" and " b".
            FlowRun blank = style;
            blank.text = " ";
            runs.push_back(blank);
            continue;
        } else {
            // Each occurrence is recorded, so a name can appear more than once. Elements not in
            // the list below go on to the recursion with the style unchanged.
            if (ignored) ignored->push_back(name);
            // A picture, an embedded object or a script brings nothing of its own into the text.
            if (name == "img" || name == "image" || name == "object" || name == "embed" || name == "script" ||
                name == "iframe" || name == "video" || name == "audio" || name == "link" || name == "style")
                continue;
        }
        // Bounds the recursion. Elements directly in the paragraph have depth 0, so 16 nested
        // levels are followed; of a 17th only its first direct text is taken, in the style around
        // it.
        if (depth >= MAX_MARKUP_DEPTH) {
            FlowRun run = style;
            run.text = child.text().get();
            runs.push_back(run);
            continue;
        }
        readInto(child, inner, depth + 1, runs, ignored);
    }
}

// Joins the text of all levels without adding blanks. A null node has no children and gives an
// empty text.
std::string plainText(pugi::xml_node node) {
    std::string out;
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) out += child.value();
        else if (child.type() == pugi::node_element) out += plainText(child);
    }
    return out;
}

}  // namespace

GuidePages::GuidePages(Content content, const Value& params, std::string prefix)
    : WindowBase(std::move(content), params), prefix_(std::move(prefix)) {
    cursor_ = std::make_unique<puzzleAdventure::items::CustomCursor4Item>(true);
    cursor_->setCustomCursorType(puzzleAdventure::tools::CursorType::HAND_TOUCH);
    // The pointer is switched off for the sheet, its parent and the two page number fields;
    // listenPointer() switches it on for each clip that is to react.
    if (auto* clip = dynamic_cast<platform::InteractiveObject*>(this->content().get())) clip->setMouseEnabled(false);
    if (auto* parent = this->content()->parent()) parent->setMouseEnabled(false);
    for (const char* name : {"txtPage_0", "txtPage_1"})
        if (auto* field = dynamic_cast<platform::InteractiveObject*>(this->content()->getChildByName(name).get()))
            field->setMouseEnabled(false);
    // Loaded once and kept until Destroy. It may be null, and the pages then come out without
    // title and text.
    pageTexts_ = puzzleAdventure::tools::Auxx::getStrategyGuideStringsXML();
}

platform::FlowFormat GuidePages::pageFormat() {
    platform::FlowFormat f;
    f.fontFamily = "Segoe Print";
    f.embedFonts = true;
    f.bold = true;
    f.fontSize = 14;
    f.color = 0x231F20;
    f.lineHeightPercent = 120;
    f.firstLineIndent = 35;
    return f;
}

platform::FlowArea GuidePages::pageArea(const std::string& prefix, const std::string& pageKey) {
    // The French text of these pages runs longer than the others.
    static const std::set<std::string> longFrench = {"PAGE_7",  "PAGE_16", "PAGE_24", "PAGE_37",
                                                     "PAGE_45", "PAGE_53", "PAGE_54"};
    // Both must match exactly, slash included: "FR/" with "PAGE_16" gets the height 490, "DE/"
    // with "PAGE_16" gets 480.
    const bool longer = prefix == "FR/" && longFrench.count(pageKey);
    return {AREA_WIDTH, longer ? AREA_HEIGHT_LONG : AREA_HEIGHT, COLUMNS, COLUMN_GAP};
}

std::vector<FlowRun> GuidePages::readParagraph(pugi::xml_node paragraph, std::vector<std::string>* ignored) {
    std::vector<FlowRun> runs;
    readInto(paragraph, FlowRun{}, 0, runs, ignored);
    return runs;
}

// A list never set is logged, while a list set but empty is a plain 0.
int GuidePages::pagesCount() const {
    if (!availablePages_) {
        LogError("The list of available pages is not specified.");
        return 0;
    }
    return int(availablePages_->size());
}

MovieClip* GuidePages::sheet() const { return dynamic_cast<MovieClip*>(content().get()); }

// Replaces the page shown. The order matters: the frame comes first, since title and chapter
// buttons are looked up on it, and the old page is released before the new one fills the same
// lists.
void GuidePages::openPage(int index) {
    if (index < 0 || destroyed()) return;
    const int count = pagesCount();
    // With 3 pages, index 2 is the last and index 3 already gives "EMPTY". Without a page list the
    // count is 0, so every index ends there.
    const std::string key = index < count ? (*availablePages_)[size_t(index)] : EMPTY_PAGE_ID;
    if (MovieClip* clip = sheet()) {
        try {
            if (key == CONTENTS_PAGE_ID || key == EMPTY_PAGE_ID) {
                clip->gotoAndStop(1);
                clip->gotoAndStop(key);
            } else {
                // The content pages share one frame; the key only chooses their title, text and
                // pictures.
                clip->gotoAndStop(PAGES_PAGE_ID);
            }
        } catch (const std::exception& e) {
            // A missing frame is only logged, and the page is still built on the frame the sheet
            // is at.
            LogError("The guide's sheet has no frame for " + key + ": " + e.what());
        }
    }
    // Set before the page is built, because placePictures() looks up its placements by this name.
    currentPage_ = key;
    releaseButtons();
    if (textArea_ && textArea_->parent()) textArea_->parent()->removeChild(textArea_.get());
    textArea_.reset();
    // Past the end the sheet shows its empty frame and nothing of the page before.
    if (key == EMPTY_PAGE_ID) return;

    makeChapterButtons();
    if (auto* title = dynamic_cast<platform::TextField*>(content()->getChildByName("title").get())) {
        // With no texts or no such page the node is null and its title is empty, which clears the
        // title of the page before.
        pugi::xml_node page = pageTexts_ ? pageTexts_->node().child(key.c_str()) : pugi::xml_node();
        sdk::ui::WindowUtils::setText(*title, page.child_value("title"));
        title->setMouseEnabled(false);
    }
    textArea_ = DisplayObject::create<platform::Sprite>();
    textArea_->setMouseEnabled(false);
    textArea_->setMouseChildren(false);
    textArea_->setPosition(AREA_X, AREA_Y);
    // Made anew for each page, as the height of the area depends on the page key.
    flow_.emplace(pageFormat(), pageArea(prefix_, key));
    // buildParagraphs() appends the pictures made here, and placePictures() then moves those
    // entries, so these calls can't change places.
    makePictures(key);
    buildParagraphs(key);
    placePictures();
    recompose();
}

// Runs at the end of openPage() and again after each edit of the paragraph list or of a picture
// element. On the empty page there is no text area, so it returns at once even though `flow_` may
// still be that of an earlier page.
void GuidePages::recompose() {
    if (!flow_ || !textArea_) return;
    // The holders of the last composition sit on the sheet, not in the text area, so they have to
    // be taken off here or they would stay on the page.
    for (const Picture& picture : pictures_)
        if (picture.element->holder && picture.element->holder->parent())
            picture.element->holder->parent()->removeChild(picture.element->holder.get());
    composition_ = flow_->compose(paragraphs_, *textArea_);
    // Pictures take the pointer, the text does not: the holders leave the text area for
    // the sheet, at the same place, below the text.
    for (const platform::ComposedPicture& placed : composition_.pictures) {
        // The composed position is relative to the text area. The holder moves to the sheet, so
        // the area's origin is added: x = 20 becomes 120.
        textArea_->removeChild(placed.picture->holder.get());
        placed.picture->holder->setName("holder_" + std::to_string(pictureNumberOf(placed.picture->source.get())));
        placed.picture->holder->setPosition(placed.x + AREA_X, placed.y + AREA_Y);
        content()->addChild(placed.picture->holder);
    }
    // Taken off and added last, so that the text lies above the holders just placed.
    if (textArea_->parent()) textArea_->parent()->removeChild(textArea_.get());
    content()->addChild(textArea_);
    if (composition_.overflow) Log("Page " + currentPage_ + " does not fit its columns; the rest is not shown.");
}

// Drops everything tied to the page shown: listeners first, then the holders on the sheet, then
// the lists. After this, clips of the old page are no longer found by pictureNumberOf() or
// inlineGraphicsOf().
void GuidePages::releaseButtons() {
    for (Picture& picture : pictures_) {
        picture.over.reset(), picture.out.reset(), picture.click.reset();
        if (picture.element->holder && picture.element->holder->parent())
            picture.element->holder->parent()->removeChild(picture.element->holder.get());
    }
    pictures_.clear();
    paragraphs_.clear();
    composition_ = {};
    for (ChapterButton& button : chapterButtons_) button.over.reset(), button.out.reset(), button.click.reset();
    chapterButtons_.clear();
}

void GuidePages::makeChapterButtons() {
    // A frame without a "chapters" container simply has no chapter buttons.
    auto chapters = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(content()->getChildByName("chapters"));
    if (!chapters) return;
    auto source = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData("strategyGuideStrings"));
    pugi::xml_node list = source ? source->node().child("toc").child("ul") : pugi::xml_node();
    pugi::xml_node entry = list.child("li");
    // The entry advances in the loop header, so a missing button doesn't shift the labels:
    // "chapter_3" always gets the fourth `li`. Once the list has run out, the entry is null and
    // the label becomes empty.
    for (int n = 0; n < CHAPTER_BUTTONS_COUNT; ++n, entry = entry.next_sibling("li")) {
        auto button = chapters->getChildByName(NAME_CHAPTER_BTN + std::to_string(n));
        if (!button) continue;
        ChapterButton made{button, {}, {}, {}};
        listenPointer(*button, made.over, made.out, made.click);
        chapterButtons_.push_back(std::move(made));
        if (auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(button))
            if (auto* text = dynamic_cast<platform::TextField*>(holder->getChildByName("text").get()))
                sdk::ui::WindowUtils::setText(*text, plainText(entry));
    }
}

// `number` counts frames from 1. A number beyond the last frame still gives a clip, stopped where
// it starts, and null is returned only when the symbol is missing or is no movie clip.
std::shared_ptr<MovieClip> GuidePages::makePicture(int number) {
    auto symbol = sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary(NAME_PICTURES);
    if (!symbol) return nullptr;
    auto clip = std::dynamic_pointer_cast<MovieClip>(symbol.create());
    if (!clip) return nullptr;
    if (number <= clip->totalFrames()) clip->gotoAndStop(number);
    else clip->stop();
    return clip;
}

void GuidePages::makePictures(const std::string& key) {
    auto placement = puzzleAdventure::tools::Auxx::getStrategyGuideXML();
    if (!placement) return;
    pugi::xml_node page = placement->node().find_child_by_attribute("page", "id", key.c_str());
    if (!page) return;
    // Goes by number rather than by document order, so `pictures_` is sorted by number. Numbers
    // without an `mc` entry on this page are skipped.
    for (int n = 1; n <= PICTURE_BUTTONS_COUNT; ++n) {
        pugi::xml_node mc = page.find_child_by_attribute("mc", "id", std::to_string(n).c_str());
        if (!mc) continue;
        auto clip = makePicture(n);
        if (!clip) {
            LogError("The guide's package has no picture symbol \"" + std::string(NAME_PICTURES) + "\".");
            // Every picture comes from the same symbol, so one failure ends the loop instead of
            // logging for each number.
            return;
        }
        auto element = std::make_shared<InlinePicture>();
        element->source = clip;
        // Only the exact text "end" selects the end side; a missing or different value means the
        // start side.
        element->side = std::string(mc.attribute("floatValue").value()) == "end" ? platform::FloatSide::End
                                                                                 : platform::FloatSide::Start;
        element->shiftX = number(mc, "shiftX");
        element->shiftY = number(mc, "shiftY");
        element->paddingLeft = number(mc, "paddingLeft");
        element->paddingRight = number(mc, "paddingRight");
        element->paddingTop = number(mc, "paddingTop");
        element->paddingBottom = number(mc, "paddingBottom");
        clip->setName("picture_" + std::to_string(n));
        Picture picture{n, element, clip, {}, {}, {}};
        // The handles are filled in the local record and move with it into the list, which then
        // keeps the listeners connected.
        listenPointer(*clip, picture.over, picture.out, picture.click);
        pictures_.push_back(std::move(picture));
    }
}

// Lists the text paragraphs first and then one entry without runs for each picture, in number
// order.
void GuidePages::buildParagraphs(const std::string& key) {
    paragraphs_.clear();
    pugi::xml_node page = pageTexts_ ? pageTexts_->node().child(key.c_str()) : pugi::xml_node();
    std::vector<std::string> ignored;
    for (pugi::xml_node li : page.children("li")) paragraphs_.push_back({readParagraph(li, &ignored), nullptr});
    if (!ignored.empty()) {
        std::string names;
        for (const std::string& name : ignored) names += (names.empty() ? "<" : ", <") + name + ">";
        Log("Guide text of " + key + ": only formatting is taken, not " + names + ".");
    }
    // placePictures() relies on this: each picture has exactly one entry, so its search always
    // finds one.
    for (const Picture& picture : pictures_) paragraphs_.push_back({{}, picture.element});
}

// Pictures are moved one after another, in number order, each within the list as the moves before
// left it. With texts A, B, C and pictures 1 and 2 at places 2 and 0, the list goes from A B C 1 2
// to A B 1 C 2 and then to 2 A B 1 C, so picture 1 ends at 3.
void GuidePages::placePictures() {
    auto placement = puzzleAdventure::tools::Auxx::getStrategyGuideXML();
    pugi::xml_node page =
        placement ? placement->node().find_child_by_attribute("page", "id", currentPage_.c_str()) : pugi::xml_node();
    for (const Picture& picture : pictures_) {
        int position = childIdx(page.find_child_by_attribute("mc", "id", std::to_string(picture.number).c_str()));
        // -1 (and any other negative place) leaves the picture after the text.
        if (position < 0) continue;
        auto at = std::find_if(paragraphs_.begin(), paragraphs_.end(),
                               [&](const FlowParagraph& p) { return p.picture == picture.element; });
        // Copied first, as the erase invalidates `at`. The place is measured against the shortened
        // list, so 9 in a list of 6 becomes 5, the end.
        FlowParagraph moved = *at;
        paragraphs_.erase(at);
        paragraphs_.insert(paragraphs_.begin() + std::min<size_t>(size_t(position), paragraphs_.size()), moved);
    }
}

// Connects one clip and writes the handles into the caller's record; resetting those ends the
// connection.
void GuidePages::listenPointer(DisplayObject& clip, platform::ListenerHandle& over, platform::ListenerHandle& out,
                               platform::ListenerHandle& click) {
    if (auto* interactive = dynamic_cast<platform::InteractiveObject*>(&clip)) interactive->setMouseEnabled(true);
    // Held weakly, so that the listener doesn't keep its own clip alive. If the clip is gone, the
    // click does nothing.
    std::weak_ptr<DisplayObject> weak = std::static_pointer_cast<DisplayObject>(clip.shared_from_this());
    over = ListenWindowEvent(clip, platform::MouseEvent::ROLL_OVER, [this](platform::Event&) {
        if (cursor_) cursor_->listenerRollOver();
    });
    out = ListenWindowEvent(clip, platform::MouseEvent::ROLL_OUT, [this](platform::Event&) {
        if (cursor_) cursor_->setGameDefaultCursor();
    });
    click = ListenWindowEvent(clip, platform::MouseEvent::CLICK, [this, weak](platform::Event&) {
        if (auto clicked = weak.lock()) onButtonClick(clicked);
    });
}

// The cursor is set back before the event goes out, so listeners already find the default one. The
// clip travels as the event's value, which lets a receiver ask for its number.
void GuidePages::onButtonClick(const std::shared_ptr<DisplayObject>& clip) {
    if (cursor_) cursor_->setGameDefaultCursor();
    events::GameEvent clicked(events::GameEvent::BOOK_PICTURE_CLICKED, Value(clip));
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(clicked);
}

std::shared_ptr<InlinePicture> GuidePages::inlineGraphicsOf(const DisplayObject* clip) const {
    for (const Picture& picture : pictures_)
        if (picture.clip.get() == clip) return picture.element;
    return nullptr;
}

// Numbers start at 1, so 0 can't be mistaken for a picture.
int GuidePages::pictureNumberOf(const DisplayObject* clip) const {
    for (const Picture& picture : pictures_)
        if (picture.clip.get() == clip) return picture.number;
    return 0;
}

// Runs once. Buttons and text area are taken off while the content is still there, and the base
// class comes last.
void GuidePages::Destroy() {
    if (destroyed()) return;
    releaseButtons();
    if (textArea_ && textArea_->parent()) textArea_->parent()->removeChild(textArea_.get());
    textArea_.reset();
    cursor_.reset();
    availablePages_.reset();
    pageTexts_.reset();
    WindowBase::Destroy();
}

}  // namespace basegame::script::ui::strategyGuide
