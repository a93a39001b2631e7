/*
 * Carries placement values between input fields, one picture of the open guide page and the
 * placement document in memory. The constructor looks up the picture's number and fills the
 * fields; Enter runs apply(), which sends the values back through the shared picture element and
 * has the sheet compose again. The element and the paragraph list belong to the sheet's current
 * page, so the sheet must outlive the window. Saving writes out the document as it stands, so
 * typed values reach the writer only after Enter.
 */
#include "basegame/script/ui/strategyGuide/EditParamsDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "sdk/data/KeyCode.h"
#include "sdk/utils/CommonUtils.h"

namespace basegame::script::ui::strategyGuide {

using platform::Event;
using platform::Value;

namespace {

// Overwrites an existing attribute, because append_attribute alone would add a second one of the
// same name on each Enter.
void setAttribute(pugi::xml_node node, const char* name, const std::string& value) {
    pugi::xml_attribute a = node.attribute(name);
    if (!a) a = node.append_attribute(name);
    a.set_value(value.c_str());
}

std::string decimal(double v) { return Value::numberToString(v); }

}  // namespace

// The listeners stay connected through the handles kept as members, which Destroy resets.
EditParamsDlg::EditParamsDlg(Content content, const Value& params, GuidePages& sheet,
                             std::shared_ptr<platform::InlinePicture> element, Writer writer)
    : WindowBase(std::move(content), params), sheet_(sheet), element_(std::move(element)), writer_(std::move(writer)) {
    pageId_ = sdk::utils::CommonUtils::getFieldSafe(params, "pageId").asString();
    // Looked up once while the clip is on the sheet's page; 0 means it was not found, and apply()
    // then leaves the document alone.
    if (element_ && element_->source) pictureNumber_ = sheet_.pictureNumberOf(element_->source.get());
    fill();
    enter_ = ListenInputEvent(
        sdk::data::KeyCode::ENTER, Value(), [this](Event&) { apply(); }, "keyUp", false);
    // `action` is captured by value, since the std::function parameter is gone when the click
    // comes. A missing button is logged and the others still get their listeners.
    auto listenClick = [this](const char* name, platform::ListenerHandle& handle, std::function<void()> action) {
        auto clip = this->content()->getChildByName(name);
        if (!clip) {
            LogError(std::string("Child \"") + name + "\" was not found.");
            return;
        }
        handle = ListenWindowEvent(
            *clip, platform::MouseEvent::CLICK, [action](Event&) { action(); }, false);
    };
    listenClick("btnFloat", floatClick_, [this] { switchSide(); });
    listenClick("btnClose", closeClick_, [this] { RemoveWindow(); });
    listenClick("btnSaveXml", saveClick_, [this] { saveXml(); });
}

// Null when the child is missing or is no text field; fill() and read() both allow for that.
platform::TextField* EditParamsDlg::field(const char* name) const {
    return dynamic_cast<platform::TextField*>(content()->getChildByName(name).get());
}

void EditParamsDlg::fill() {
    if (!element_) return;
    const std::pair<const char*, double> values[] = {
        {"paddingLeft", element_->paddingLeft}, {"paddingRight", element_->paddingRight},
        {"paddingTop", element_->paddingTop},   {"paddingBottom", element_->paddingBottom},
        {"shiftX", element_->shiftX},           {"shiftY", element_->shiftY},
        {"childIdx", double(paragraphIndex())}};
    for (const auto& [name, value] : values)
        if (auto* f = field(name)) {
            f->setType(platform::TextFieldType::Input);
            f->setText(decimal(value));
        }
}

double EditParamsDlg::read(const char* name) const {
    const platform::TextField* f = field(name);
    if (!f) return std::numeric_limits<double>::quiet_NaN();
    const std::string& text = f->text();
    // The whole text has to be consumed: "12.5" gives 12.5, while "12px" stops at the "p" and
    // gives NaN.
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // Not validated: what is no number stays no number.
    if (text.empty() || *end) return std::numeric_limits<double>::quiet_NaN();
    return v;
}

// Compares by identity of the element. Text paragraphs carry no picture and are passed over.
int EditParamsDlg::paragraphIndex() const {
    const auto& list = sheet_.mainParagraph();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].picture && list[i].picture == element_) return int(i);
    return -1;
}

void EditParamsDlg::apply() {
    if (!element_) return;
    // The paragraph in the sheet's list points to this same element, so the new values take effect
    // with the recompose below.
    element_->paddingLeft = read("paddingLeft");
    element_->paddingRight = read("paddingRight");
    element_->paddingTop = read("paddingTop");
    element_->paddingBottom = read("paddingBottom");
    element_->shiftX = read("shiftX");
    element_->shiftY = read("shiftY");

    auto& list = sheet_.mainParagraph();
    const int from = paragraphIndex();
    if (from >= 0) {
        // A place that is no whole number, or a negative one, puts the picture first; one past the end, last.
        double wanted = read("childIdx");
        // Copied before the erase, which destroys the entry. The target is then clamped to the
        // shortened list: with 6 entries, a typed 9 becomes min(9, 5) = 5, the last place.
        platform::FlowParagraph moved = list[size_t(from)];
        list.erase(list.begin() + from);
        size_t to = std::isfinite(wanted) && wanted > 0 ? std::min(size_t(wanted), list.size()) : 0;
        list.insert(list.begin() + long(to), moved);
    }
    sheet_.recompose();

    auto document = puzzleAdventure::tools::Auxx::getStrategyGuideXML();
    // Without a document or a picture number the change shows on the page but is not recorded.
    if (!document || !pictureNumber_) return;
    pugi::xml_node page = document->node().find_child_by_attribute("page", "id", pageId_.c_str());
    if (!page) {
        page = document->node().append_child("page");
        page.append_attribute("id").set_value(pageId_.c_str());
    }
    // The `mc` id is the picture number as text, the same key GuidePages::makePictures searches
    // for.
    const std::string number = std::to_string(pictureNumber_);
    pugi::xml_node mc = page.find_child_by_attribute("mc", "id", number.c_str());
    if (!mc) {
        mc = page.append_child("mc");
        mc.append_attribute("id").set_value(number.c_str());
    }
    setAttribute(mc, "paddingLeft", decimal(element_->paddingLeft));
    setAttribute(mc, "paddingRight", decimal(element_->paddingRight));
    setAttribute(mc, "paddingTop", decimal(element_->paddingTop));
    setAttribute(mc, "paddingBottom", decimal(element_->paddingBottom));
    setAttribute(mc, "shiftX", decimal(element_->shiftX));
    setAttribute(mc, "shiftY", decimal(element_->shiftY));
    // Stores the place actually reached, not the typed one: 9 typed into a list of 6 is saved as
    // 5. A picture not in the list gives -1, which GuidePages::placePictures reads as "leave it
    // after the text".
    setAttribute(mc, "childIdx", std::to_string(paragraphIndex()));
    setAttribute(mc, "floatValue", element_->side == platform::FloatSide::End ? "end" : "start");
}

// Changes only the shared element and the page; the document gets `floatValue` from apply().
void EditParamsDlg::switchSide() {
    if (!element_) return;
    element_->side = element_->side == platform::FloatSide::End ? platform::FloatSide::Start : platform::FloatSide::End;
    sheet_.recompose();
}

std::string EditParamsDlg::documentText() {
    auto document = puzzleAdventure::tools::Auxx::getStrategyGuideXML();
    if (!document) return {};
    std::ostringstream out;
    document->document()->save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

bool EditParamsDlg::saveXml() {
    const std::string text = documentText();
    if (text.empty()) {
        LogError("There is no placement document to write.");
        return false;
    }
    // Calling an empty std::function would throw, so a missing writer is reported as a failed
    // save.
    if (!writer_) {
        LogError("The guide layout can't be written here.");
        return false;
    }
    return writer_(text);
}

void EditParamsDlg::Destroy() {
    if (destroyed()) return;
    // The listeners call into this object, so they are dropped before the base class takes the
    // window down.
    enter_.reset(), floatClick_.reset(), closeClick_.reset(), saveClick_.reset();
    WindowBase::Destroy();
}

}  // namespace basegame::script::ui::strategyGuide
