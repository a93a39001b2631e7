/*
 * Shows a minigame's instructions as a labelled picture frame with its text lines filled from a
 * stored table. The constructor sets up the ways of closing first and the picture last, so a
 * dialog without its picture can still be closed. The button, Enter and the switch to hardcore
 * meet in `close`, which lets the removal be asked for once; `Destroy` announces the end and then
 * lets go of the listeners and the button.
 */
#include "puzzleAdventure/MgmHintDlg.h"

#include "platform/text/TextField.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "sdk/data/KeyCode.h"
#include "sdk/data/Xml.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/SettingsMgr.h"
#include "sdk/ui/controls/ButtonEvent.h"
#include "sdk/ui/controls/ButtonInscribed.h"

namespace puzzleAdventure {

using platform::Value;

namespace {
std::shared_ptr<sdk::data::Xml> stored(const std::string& name) {
    return sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData(name));
}

// A missing section or key gives an empty node in pugixml, whose text is "", so only the absence
// of the whole table needs a test.
std::string windowString(const char* key) {
    auto strings = stored(sdk::managers::SettingsMgr::STRINGS_STORAGE_NAME);
    return strings ? strings->node().child(MgmHintDlg::WINDOW_NAME).child(key).text().get() : std::string();
}
}  // namespace

MgmHintDlg::MgmHintDlg(Content content, Value params) : Dialog(std::move(content), params) {
    location_ = params.get("location").asString();
    difficulty_ = sdk::managers::GlobalEventMgr::GetInstance().listen(
        GAME_DIFFICULT_CHANGED, *this, [this](platform::Event& e) { changeGameDifficult(e); });
    // Above the running game, where the panel and the scene would cover it.
    if (tools::GameProbe::get().gameRunning())
        if (auto above = params.get("gameWindowContent").objectAs<platform::DisplayObjectContainer>())
            above->addChild(this->content());

    if (auto clip = this->content()->getChildByName("btn_close")) {
        btnClose_ = CreateWindow<sdk::ui::controls::ButtonInscribed>(
            Value(clip), platform::record({{"eventSoundsList", tools::Auxx::getDefaultButtonEventSoundList()},
                                           {"createdImmediately", true}}));
        btnClose_->setText(windowString("btnClose"));
        closeClick_ =
            btnClose_->listen(sdk::ui::controls::ButtonEvent::CLICK, *this, [this](platform::Event&) { close(); });
    } else {
        LogError(std::string("\"") + SYMBOL + "\" has no \"btn_close\"; only Enter closes the dialog.");
    }
    // Registered whether or not the button was found, so the dialog does not depend on its artwork
    // to be closed.
    enterKey_ = ListenInputEvent(sdk::data::KeyCode::ENTER, Value(), [this](platform::Event&) { close(); });
    image_ = std::dynamic_pointer_cast<platform::MovieClip>(this->content()->getChildByName("image"));
    if (!image_) {
        LogError(std::string("\"") + SYMBOL + "\" has no clip \"image\"; no instructions are shown.");
        return;
    }
    // An id without a frame of that label shows frame 1. The frame must be chosen before
    // `fillTexts`, which looks for the text fields among the children of the picture as it then
    // stands.
    if (image_->timeline().frameOfLabel(location_) > 0) image_->gotoAndStop(location_);
    else image_->gotoAndStop(1);
    fillTexts();
}

void MgmHintDlg::fillTexts() {
    auto table = stored(tools::GameProbe::get().playingChapter() ? INSTRUCTIONS_BW : INSTRUCTIONS);
    // An empty or unknown id leaves an empty node, so the loop below runs zero times and the
    // fields keep the text they have.
    pugi::xml_node lines =
        table && !location_.empty() ? table->node().child(location_.c_str()).child("msg") : pugi::xml_node();
    int i = 0;
    for (pugi::xml_node line : lines.children("str")) {
        // Numbers 0 to 63 are used; a 65th line finds `i` at 64, is logged and ends the loop.
        if (i >= MAX_LINES) {
            LogError("Instructions of \"" + location_ + "\": more than " + std::to_string(MAX_LINES) +
                     " lines; the rest is left out.");
            break;
        }
        // The number advances even when the field is missing: without "text_1", the third line
        // still goes to "text_2" and the second is dropped.
        auto field =
            std::dynamic_pointer_cast<platform::TextField>(image_->getChildByName(TEXT_PREFIX + std::to_string(i++)));
        if (field) tools::Auxx::setText(*field, line.text().get());
    }
}

void MgmHintDlg::changeGameDifficult(platform::Event& event) {
    auto* trans = dynamic_cast<sdk::events::EventTrans*>(&event);
    if (trans && trans->data().asInt(-1) == tools::GameModeMgr::GAME_MODE_HARDCORE) close();
}

void MgmHintDlg::close() {
    if (closing_ || destroyed()) return;
    closing_ = true;
    // The difficulty no longer matters once the dialog is closing, so its listener goes before the
    // removal starts.
    difficulty_.reset();
    RemoveWindow();
}

void MgmHintDlg::Destroy() {
    if (destroyed()) return;
    // Sent first, while the button, the picture and the listeners are still in place for whoever
    // handles it.
    platform::Event closed(CLOSE_DLG);
    dispatchEvent(closed);
    difficulty_.reset();
    closeClick_.reset();
    enterKey_.reset();
    // The button may already have been destroyed apart from the dialog, so its own state is asked
    // first.
    if (btnClose_ && !btnClose_->destroyed()) btnClose_->Destroy(false);
    btnClose_.reset();
    Dialog::Destroy();
}

}  // namespace puzzleAdventure
