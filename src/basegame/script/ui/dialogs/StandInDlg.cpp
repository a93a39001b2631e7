/*
 * Draws a plain panel in code and runs it as a dialog that can be closed with a given result. open
 * builds the art and passes the result inside params, the constructor takes it out again, and
 * onConstructed connects the button and Escape. Both lead to close, which lets just the first call
 * through to RemoveWindow.
 */
#include "basegame/script/ui/dialogs/StandInDlg.h"

#include "platform/display/Shape.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/standIns/RunningGameStandIns.h"
#include "sdk/data/KeyCode.h"
#include "sdk/managers/DialogMgr.h"

namespace basegame::script::ui::dialogs {

using platform::Event;
using platform::Handler;
using platform::Value;

namespace {
// The dialogs' 1280 × 800 art space; the panel sits in its middle.
constexpr double kArtWidth = 1280, kArtHeight = 800, kPanelWidth = 560, kPanelHeight = 260;

// Spans exactly the panel: x is (1280 - 560) / 2 = 360 and the width 560, so the text is centred
// on the panel.
std::shared_ptr<platform::TextField> label(const std::string& text, double size, std::uint32_t color, double y) {
    return StandInDlg::label(text, size, color, (kArtWidth - kPanelWidth) / 2, y, kPanelWidth);
}

std::shared_ptr<platform::Sprite> button(const std::string& name, const std::string& caption, double x, double y) {
    auto button = std::make_shared<platform::Sprite>();
    // onConstructed finds the button by this name.
    button->setName(name);
    auto face = std::make_shared<platform::Shape>();
    face->graphics().beginFill(0x3A6EA5, 1);
    face->graphics().drawRoundRect(0, 0, 200, 56, 12, 12);
    face->graphics().endFill();
    button->addChild(face);
    button->addChild(StandInDlg::label(caption, 22, 0xFFFFFF, 0, 12, 200));
    button->setButtonMode(true);
    button->setPosition(x, y);
    return button;
}

std::shared_ptr<platform::Sprite> panel(const std::string& displayName, const std::string& symbol) {
    auto root = std::make_shared<platform::Sprite>();
    auto back = std::make_shared<platform::Shape>();
    back->graphics().lineStyle(2, 0xC8A96E, 1);
    back->graphics().beginFill(0x1F2F47, 1);
    back->graphics().drawRoundRect((kArtWidth - kPanelWidth) / 2, (kArtHeight - kPanelHeight) / 2, kPanelWidth,
                                   kPanelHeight, 24, 24);
    back->graphics().endFill();
    root->addChild(back);
    // top is (800 - 260) / 2 = 270. The captions start at 300 and 354 and the button at 270 + 260
    // - 86 = 444, so its 56 units end at 500, 30 above the panel's lower edge.
    const double top = (kArtHeight - kPanelHeight) / 2;
    root->addChild(label(displayName + " (stand-in)", 28, 0xFFFFFF, top + 30));
    root->addChild(label(symbol + ": this screen comes later", 18, 0xC8A96E, top + 84));
    root->addChild(button(StandInDlg::CLOSE_BUTTON, "Close", (kArtWidth - 200) / 2, top + kPanelHeight - 86));
    return root;
}
}  // namespace

std::shared_ptr<platform::TextField> StandInDlg::label(const std::string& text, double size, std::uint32_t color,
                                                       double x, double y, double width) {
    return puzzleAdventure::standIns::standInLabel(text, size, color, x, y, width);
}

std::shared_ptr<StandInDlg> StandInDlg::open(const std::string& displayName, const std::string& symbol, Value result) {
    // The result travels in params because DialogMgr constructs the object; the caller gets it
    // back as the data of the REMOVE event.
    auto dlg = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<StandInDlg>(
        Value(panel(displayName, symbol)), platform::record({{"result", result}}), {},
        platform::record({{"name", displayName}}));
    dlg->Log("Stand-in screen " + displayName + " (" + symbol + ") opened.");
    return dlg;
}

StandInDlg::StandInDlg(Content content, Value params) : Dialog(std::move(content), params) {
    // Params that are not a record leave the result empty.
    result_ = params.isRecord() ? params.get("result") : Value();
}

void StandInDlg::onConstructed() {
    Dialog::onConstructed();
    if (auto button = content()->getChildByName(CLOSE_BUTTON))
        closeClicked_ = ListenWindowEvent(*button, platform::MouseEvent::CLICK, [this](Event&) { close(result_); });
    // Escape closes with empty data and the button with result_, so a caller that gave a result
    // can tell the two apart.
    escape_ = ListenInputEvent(sdk::data::KeyCode::ESCAPE, Value(), [this](Event&) { close({}); });
}

void StandInDlg::close(const Value& result) {
    // Drops a second click or key press while the window is already closing.
    if (closing_) return;
    closing_ = true;
    RemoveWindow(result);
}

void StandInDlg::Destroy() {
    // The key handler captures this, so it is let go before the base tears the window down.
    escape_.reset();
    Dialog::Destroy();
}

}  // namespace basegame::script::ui::dialogs
