/*
 * Shows one set of help pages in a pager, with a close button and keys. The constructor picks the
 * page set from the help document, turns its range into a list of page names and hands that to the
 * spinner; each change of page then refills the texts from the "strings" document. Missing data or
 * art is logged and the dialog still opens with what it has. The button and both keys lead to
 * close(), and Destroy() announces the end with MENU_POPUP_CLOSED.
 */
#include "basegame/script/ui/dialogs/HelpScreen.h"

#include <cstdlib>

#include "basegame/script/GameWindow.h"
#include "basegame/script/events/GameEvent.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "sdk/data/KeyCode.h"
#include "sdk/data/Xml.h"
#include "sdk/events/SpinEvent.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/ui/WindowUtils.h"
#include "sdk/ui/controls/ButtonEvent.h"
#include "sdk/ui/controls/WindowClass.h"
#include "sdk/utils/CommonUtils.h"
#include "sdk/utils/NameList.h"

namespace basegame::script::ui::dialogs {

using platform::Event;
using platform::Handler;
using platform::Value;
using sdk::data::KeyCode;
using sdk::data::Xml;
using sdk::ui::controls::ButtonEvent;
using sdk::ui::controls::ButtonInscribed;
using sdk::ui::controls::SpinBase;

namespace {

// A whole number attribute; anything else (or nothing) is the default.
int intAttribute(pugi::xml_node node, const char* name, int fallback) {
    // A missing attribute reads as an empty string and so gives the default. "12" gives 12, but
    // "12px" stops at the "p" and falls back. Numbers too big for a long are clamped by strtol and
    // then fail the range check, so the cast to int can't overflow.
    const char* text = node.attribute(name).value();
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (!*text || *end || value < -1000000 || value > 1000000) return fallback;
    return int(value);
}

}  // namespace

// A written list wins over the two bounds. Otherwise the pages count from start to end, both
// included, in either direction: 3 and 1 give "3", "2", "1", and equal bounds give one page.
// MAX_PAGES limits both forms.
std::vector<std::string> HelpScreen::pageList(const std::string& range, int rangeStart, int rangeEnd) {
    std::vector<std::string> pages;
    if (!range.empty()) return sdk::utils::NameList::split(range, {.maxCount = size_t(MAX_PAGES)});
    int step = rangeStart <= rangeEnd ? 1 : -1;
    for (int i = rangeStart; pages.size() < size_t(MAX_PAGES); i += step) {
        pages.push_back(std::to_string(i));
        // Tested after the push, which is what includes the end page and gives at least one page.
        if (i == rangeEnd) break;
    }
    return pages;
}

HelpScreen::HelpScreen(Content content, Value params, GameWindow& window)
    : GameDialog(std::move(content), params, needStageScale) {
    // Above the running game, its blur and the pause screen.
    if (window.getGame() && window.gameLayer()) window.gameLayer()->addChild(this->content());

    // Without a set id in the params the document's first "pages" element is used; with one, the
    // element whose "id" matches.
    std::string setId = sdk::utils::CommonUtils::getFieldSafe(params, PAGES_SET_PARAM).asString();
    pugi::xml_node set;
    auto help = Xml::from(sdk::managers::DataMgr::GetInstance().GetData(HELP_STORAGE_NAME));
    if (!help) LogError("The help document \"help\" is not loaded; the help has no pages.");
    else if (setId.empty()) set = help->node().child("pages");
    else set = help->node().find_child_by_attribute("pages", "id", setId.c_str());
    if (help && !set) LogError("The help document has no page set" + (setId.empty() ? "" : " \"" + setId + "\"") + ".");

    std::vector<std::string> pages;
    if (set) {
        pages = pageList(set.attribute("range").value(), intAttribute(set, "rangeStart", 0),
                         intAttribute(set, "rangeEnd", 0));
        if (pages.size() == size_t(MAX_PAGES))
            Log("The help's page set stops at " + std::to_string(MAX_PAGES) + " pages.");
    }
    // Stays empty when no page set was found; the pager is built all the same.
    Value range = Value::newList();
    for (const std::string& page : pages) range.list()->push(page);

    // The parameter content was moved into the base class and hides the method of that name, hence
    // this->content().
    if (auto clip =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(this->content()->getChildByName(SPIN_NAME))) {
        // A pager that fails to build leaves spinner_ null, and the help can still be closed.
        try {
            spinner_ = CreateWindow<SpinBase>(
                Value(clip),
                platform::record(
                    {{"spinningContent",
                      platform::record(
                          {{"logicClass",
                            sdk::ui::controls::WindowClass::of<sdk::ui::controls::WindowSpinningSequenced>()}})},
                     {"range", range}}));
        } catch (const std::exception& e) {
            LogError(std::string("The pager can't be built: ") + e.what());
        }
    } else {
        LogError(std::string("Child \"") + SPIN_NAME + "\" was not found.");
    }
    if (spinner_) {
        // Unwatched: the pages follow the pager whatever the dialog's state.
        AddWindowEventListener(*spinner_, sdk::events::SpinEvent::VALUE_CHANGE,
                               Handler::of(this, &HelpScreen::onPageChanged), false);
        // Set after the listener is in place, so a change event from this call already fills the
        // texts of the starting page.
        spinner_->setCurrentIndex(set ? intAttribute(set, "startupIndex", 0) : 0);
    }

    if (auto clip =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(this->content()->getChildByName(CLOSE_NAME))) {
        btnClose_ = CreateWindow<ButtonInscribed>(
            Value(clip),
            platform::record({{"eventSoundsList", puzzleAdventure::tools::Auxx::getDefaultButtonEventSoundList()}}));
        AddWindowEventListener(*btnClose_, ButtonEvent::CLICK, Handler::of(this, &HelpScreen::onCloseClick));
    } else {
        LogError(std::string("Child \"") + CLOSE_NAME + "\" was not found.");
    }
    AddInputEventListener(KeyCode::ESCAPE, {}, Handler::of(this, &HelpScreen::onCloseKey));
    AddInputEventListener(KeyCode::ENTER, {}, Handler::of(this, &HelpScreen::onCloseKey));
}

void HelpScreen::onPageChanged(Event&) { fillPageTexts(); }

// The documents are read at each page change, because the new page brings its own text fields. All
// sections named CONTENT_NAME are passed together; without a pager, a page or the strings document
// nothing is changed.
void HelpScreen::fillPageTexts() {
    if (!spinner_ || !spinner_->spinningContent()) return;
    auto strings = Xml::from(sdk::managers::DataMgr::GetInstance().GetData("strings"));
    if (!strings) return;
    Value sections = Value::newList();
    for (pugi::xml_node section : strings->node().children(CONTENT_NAME)) sections.list()->push(strings->wrap(section));
    sdk::ui::WindowUtils::setChildrenTexts(spinner_->spinningContent()->content(), sections);
}

void HelpScreen::onCloseClick(Event&) { close(); }

void HelpScreen::onCloseKey(platform::KeyboardEvent&) { close(); }

void HelpScreen::close() {
    // The stack may enable a closing dialog again when one above it goes.
    if (closing_ || destroyed()) return;
    closing_ = true;
    RemoveWindow();
}

// Runs its body once, so the closing event is sent once, also when the dialog is destroyed without
// close().
void HelpScreen::Destroy() {
    if (destroyed()) return;
    auto keep = weak_from_this().lock();
    if (spinner_) {
        // The last argument has to repeat the false given when the listener was added, as this one
        // was registered apart from the watched listeners.
        RemoveWindowEventListener(*spinner_, sdk::events::SpinEvent::VALUE_CHANGE,
                                  Handler::of(this, &HelpScreen::onPageChanged), false);
        spinner_->Destroy();
        spinner_.reset();
    }
    RemoveInputEventListener(KeyCode::ESCAPE, {}, Handler::of(this, &HelpScreen::onCloseKey));
    RemoveInputEventListener(KeyCode::ENTER, {}, Handler::of(this, &HelpScreen::onCloseKey));
    if (btnClose_) {
        RemoveWindowEventListener(*btnClose_, ButtonEvent::CLICK, Handler::of(this, &HelpScreen::onCloseClick));
        btnClose_->Destroy();
        btnClose_.reset();
    }
    GameDialog::Destroy();
    // Sent last, when the dialog is already torn down, so a listener that opens another screen
    // doesn't meet this one half alive.
    events::GameEvent closed(events::GameEvent::MENU_POPUP_CLOSED);
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(closed);
}

}  // namespace basegame::script::ui::dialogs
