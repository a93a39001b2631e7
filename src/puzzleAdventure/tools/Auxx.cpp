/*
 * Gathers the game's shared helpers for text, display trees, timers, saved flags and the strategy
 * guide. Most work only on their arguments, but delayed calls share one list that keeps their
 * timers alive until they finish or are stopped. The completion probes read a store named by a
 * prefix and the current profile slot. The guide helpers rebuild a flat book from a nested source
 * document, and the page list is taken from that same book so that the names agree.
 */
#include "puzzleAdventure/tools/Auxx.h"

#include <cerrno>
#include <cstdlib>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include <sstream>

#include "platform/events/InputEvents.h"
#include "platform/time/Random.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/SoundConstants.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/ui/WindowUtils.h"
#include "sdk/ui/controls/EventSoundData.h"
#include "sdk/utils/RecordText.h"

namespace puzzleAdventure::tools {

void assertNotNull(const void* value, const std::string& text) {
    if (!value) throw std::runtime_error("assertion error: " + text);
}

namespace {
std::string twoDigits(unsigned v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// Delayed calls whose caller dropped the timer; each leaves once it has fired or was stopped.
std::vector<std::shared_ptr<GameTimer>>& pendingCalls() {
    static std::vector<std::shared_ptr<GameTimer>> calls;
    return calls;
}
void pruneCalls() {
    auto& calls = pendingCalls();
    // A paused timer is kept, since its call is still due after the resume.
    calls.erase(std::remove_if(calls.begin(), calls.end(), [](auto& t) { return !t->running() && !t->paused(); }),
                calls.end());
}
}  // namespace

std::string Auxx::formatTime(const sdk::data::TimeSimple* time) {
    assertNotNull(time, "time must be non-null");
    return twoDigits(time->hours()) + ":" + twoDigits(time->minutes()) + ":" + twoDigits(time->seconds());
}

int Auxx::getIndexFrameByLabel(const platform::MovieClip& clip, const std::string& label) {
    for (const auto& l : clip.currentLabels())
        if (l.name == label) return l.frame;
    return -1;
}

int Auxx::getLastFrameWithLabel(const platform::MovieClip& clip, const std::string& label) {
    const auto& labels = clip.currentLabels();
    // Searched from the end, so that a repeated name gives its last label. In a clip of 20 frames
    // with "a" at 1 and "b" at 10, "a" gives 9 and "b" gives 20.
    for (std::size_t i = labels.size(); i-- > 0;) {
        if (labels[i].name != label) continue;
        return i + 1 < labels.size() ? labels[i + 1].frame - 1 : clip.totalFrames();
    }
    return -1;
}

void Auxx::setAllChildrenStoped(platform::DisplayObject* container, bool stop) {
    auto* tree = dynamic_cast<platform::DisplayObjectContainer*>(container);
    if (!tree) return;
    // The container itself is stopped or played too when it is a clip, not only its children. A
    // child that is no container ends the recursion at the cast above.
    if (auto* clip = dynamic_cast<platform::MovieClip*>(tree)) stop ? clip->stop() : clip->play();
    for (int i = 0; i < tree->numChildren(); ++i) setAllChildrenStoped(tree->getChildAt(i).get(), stop);
}

std::vector<std::shared_ptr<platform::DisplayObject>> Auxx::findDisplayObjectsByName(
    const platform::DisplayObjectContainer& container, const std::string& prefix, int first) {
    std::vector<std::shared_ptr<platform::DisplayObject>> found;
    for (int n = first;; ++n) {
        auto child = container.getChildByName(prefix + std::to_string(n));
        // The first gap ends the search: with a0, a1 and a3 present, only a0 and a1 are found.
        if (!child) break;
        found.push_back(std::move(child));
    }
    return found;
}

bool Auxx::areProperBitmapParams(double width, double height) {
    if (width == 0 || height == 0) return false;
    // The area needs its own limit: 4096 by 4096 is 16777216, one too many, although both sides
    // are well within theirs.
    if (width * height > MAX_BITMAP_SIZE) return false;
    return width <= MAX_BITMAP_DIMENSION && height <= MAX_BITMAP_DIMENSION;
}

double Auxx::GetRndNumberFromRange(double a, double b) {
    if (a == b) return a;
    double lo = std::min(a, b), hi = std::max(a, b);
    double r = platform::Random::next();
    // For bounds 1 and 4, r = 0 gives 4, r = 0.5 gives 3 and r = 0.9 gives 1. Adding 0.5 before
    // the floor rounds to the nearest whole number.
    return std::floor(hi - r * (hi - lo) + 0.5);
}

std::shared_ptr<GameTimer> Auxx::callFunctionAfterInterval(std::function<void()> fn, double ms) {
    if (ms == 0) {
        if (fn) fn();
        return nullptr;
    }
    // Clears timers their holders have stopped; otherwise pruning happens only after some call has
    // completed.
    pruneCalls();
    auto timer = std::make_shared<GameTimer>(ms, 1);
    timer->addEventListener(platform::TimerEvent::TIMER_COMPLETE, platform::Handler::fn([fn](platform::Event&) {
                                if (fn) fn();
                                // The timer leaves the list after its own event has finished.
                                platform::callLater(0, [] { pruneCalls(); });
                            }));
    pendingCalls().push_back(timer);
    timer->start();
    return timer;
}

platform::Value Auxx::getDefaultButtonEventSoundList() {
    auto sounds = platform::Value::newRecord();
    sounds.set(platform::MouseEvent::MOUSE_DOWN,
               std::make_shared<sdk::ui::controls::EventSoundData>(SoundConstants::SND10, 4));
    return sounds;
}

bool Auxx::checkHitTest(const platform::DisplayObject& object, platform::Point stagePoint) {
    return object.hitTestPoint(stagePoint.x, stagePoint.y, true) && object.hitTestPixel(stagePoint.x, stagePoint.y);
}

void Auxx::setText(platform::TextField& field, const std::string& text) { sdk::ui::WindowUtils::setText(field, text); }

namespace {
int characters(const std::string& utf8) {
    int n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

void Auxx::insertFormatting(platform::TextField& field, const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    if (!separator.empty()) {
        std::size_t at = text.find(separator);
        while (at != std::string::npos) {
            std::size_t from = at + separator.size();
            at = text.find(separator, from);
            // Each piece runs from behind one separator to the next, or to the end of the text:
            // "x#a#b" cut at "#" gives "a" and "b".
            pieces.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        }
    }
    if (pieces.empty()) {
        setText(field, text);
        return;
    }
    std::string shown;
    std::vector<std::pair<int, int>> ranges;
    int length = 0;
    for (const auto& piece : pieces) {
        std::string plain = sdk::utils::RecordText::unescape(piece);
        // Measured after unescaping, because the format ranges must match the characters the field
        // shows, not the escaped source.
        int n = characters(plain);
        // The last character (a line break in the shipped texts) stays unformatted.
        if (n > 1) ranges.emplace_back(length, length + n - 1);
        shown += plain;
        length += n;
    }
    field.setText(shown);
    // The alternation counts ranges, not pieces, so a piece too short to get a range does not take
    // a turn. Two pieces of three characters give 0 to 2 in bold and 3 to 5 in size 20.
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        platform::TextFormat format;
        if (i % 2 == 0) format.bold = true;
        else format.size = 20;
        field.setTextFormat(format, ranges[i].first, ranges[i].second);
    }
}

bool Auxx::isInGame() { return GameProbe::get().gameRunning(); }

namespace {
// Loads the general record of the current profile's storage with the given prefix.
bool loadGeneralRecord(const std::string& prefix, platform::Value& record) {
    std::optional<int> slot = GameProbe::get().currentSlot();
    // Without a chosen profile there is no store to name, and the probes built on this answer
    // false.
    if (!slot) return false;
    try {
        // Named, not made current: a later save must still land in the store it meant.
        record = platform::Value::newRecord();
        // Slot 2 with the prefix "settings" reads the store "settings2".
        return sdk::managers::SaveMgr::GetInstance().LoadData(0, record, prefix + std::to_string(*slot)) ==
               sdk::managers::SaveMgr::LOAD_DATA_OK;
    } catch (...) {
        return false;
    }
}
bool completed(const std::string& prefix) {
    platform::Value record;
    if (!loadGeneralRecord(prefix, record)) return false;
    // The record stores 1/0, which comes back as text.
    const platform::Value flag = record.get(Auxx::GAME_COMPLETE_KEY);
    // Handles a flag that is still a bool or number; the text form is handled below, where "1"
    // means complete and "0" does not.
    if (flag.isBool() || flag.isNumber()) return flag.asNumber() != 0;
    return flag.isString() && flag.asNumber(0) != 0;
}
}  // namespace

bool Auxx::isGameComplete() { return completed("settings"); }
bool Auxx::isExtraGameComplete() { return completed("bw_settings"); }
bool Auxx::isExtraSaves() {
    platform::Value record;
    // Only the load result matters here; the flag inside the record is not looked at.
    return loadGeneralRecord("bw_settings", record);
}

std::shared_ptr<sdk::data::Xml> Auxx::getStrategyGuideXML() {
    return sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData("strategyGuide"));
}

namespace {
std::string innerText(pugi::xml_node node) {
    std::ostringstream out;
    for (pugi::xml_node child : node.children()) {
        // Text goes out with its entities already decoded, while child elements are printed with
        // their tags, so inline markup survives as text in the titles.
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) out << child.value();
        else child.print(out, "", pugi::format_raw);
    }
    return out.str();
}
}  // namespace

std::shared_ptr<sdk::data::Xml> Auxx::getStrategyGuideStringsXML() {
    auto source = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData("strategyGuideStrings"));
    auto doc = std::make_shared<pugi::xml_document>();
    pugi::xml_node book = doc->append_child("book");
    // An empty pugixml node has no children, so a missing source still yields a book, holding
    // CONTENTS alone.
    pugi::xml_node root = source ? source->node() : pugi::xml_node();
    book.append_child("CONTENTS").append_child("title").text().set(innerText(root.child("toc").child("h2")).c_str());
    int k = 0;
    for (pugi::xml_node chapter : root.child("guide").children("chapter")) {
        bool first = true;
        for (pugi::xml_node page : chapter.children("page")) {
            // The number runs on across chapters: chapters of two and three pages give PAGE_0 to
            // PAGE_4.
            pugi::xml_node out = book.append_child(("PAGE_" + std::to_string(k++)).c_str());
            // Only the first page of a chapter carries the chapter's heading; its other pages get
            // no title node.
            if (first) out.append_child("title").text().set(innerText(chapter.child("h2")).c_str());
            first = false;
            // The paragraphs keep their markup as nodes: the reader decides which of it counts.
            int paragraphs = 0;
            for (pugi::xml_node list : page.children("ul"))
                for (pugi::xml_node li : list.children("li")) {
                    // The count covers all lists of the page. This break leaves one list only, but
                    // a further list then stops at its first paragraph, because the count is
                    // already past the limit.
                    if (++paragraphs > MAX_GUIDE_PARAGRAPHS) break;
                    pugi::xml_node copy = out.append_child("li");
                    for (pugi::xml_node child : li.children()) copy.append_copy(child);
                }
            if (k >= MAX_GUIDE_PAGES) break;
        }
        // Repeated here because the break above leaves only the page loop.
        if (k >= MAX_GUIDE_PAGES) break;
    }
    // A pugixml node does not own its document, so the document is handed over together with the
    // node.
    return std::make_shared<sdk::data::Xml>(doc, book);
}

std::vector<std::string> Auxx::getStrategyGuidePages() {
    std::vector<std::string> pages{"CONTENTS"};
    auto book = getStrategyGuideStringsXML();
    for (pugi::xml_node page : book->node().children())
        if (std::string(page.name()) != "CONTENTS") pages.push_back(page.name());
    return pages;
}

std::optional<int> Auxx::wholeNumber(const std::string& text) {
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an older error would
    // otherwise make a good number fail.
    errno = 0;
    const long n = std::strtol(text.c_str(), &end, 10);
    // The end pointer must reach the terminator, so "12a" is refused, as is "100001" for its
    // range; "-42" passes.
    if (text.empty() || !end || *end != '\0' || errno != 0 || n < -100000 || n > 100000) return std::nullopt;
    return static_cast<int>(n);
}

}  // namespace puzzleAdventure::tools
