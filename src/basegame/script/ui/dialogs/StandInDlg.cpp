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

std::shared_ptr<platform::TextField> label(const std::string& text, double size, std::uint32_t color, double y) {
    return StandInDlg::label(text, size, color, (kArtWidth - kPanelWidth) / 2, y, kPanelWidth);
}

std::shared_ptr<platform::Sprite> button(const std::string& name, const std::string& caption, double x, double y) {
    auto button = std::make_shared<platform::Sprite>();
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

std::shared_ptr<platform::Sprite> panel(const std::string& displayName, const std::string& symbol,
                                        const std::vector<StandInDlg::Request>& requests) {
    const double height = kPanelHeight + (requests.empty() ? 0 : 80);
    auto root = std::make_shared<platform::Sprite>();
    auto back = std::make_shared<platform::Shape>();
    back->graphics().lineStyle(2, 0xC8A96E, 1);
    back->graphics().beginFill(0x1F2F47, 1);
    back->graphics().drawRoundRect((kArtWidth - kPanelWidth) / 2, (kArtHeight - height) / 2, kPanelWidth, height, 24,
                                   24);
    back->graphics().endFill();
    root->addChild(back);
    const double top = (kArtHeight - height) / 2;
    root->addChild(label(displayName + " (stand-in)", 28, 0xFFFFFF, top + 30));
    root->addChild(label(symbol + ": this screen comes later", 18, 0xC8A96E, top + 84));
    // The further buttons in a row between the captions and the close button.
    const double left = (kArtWidth - 220 * double(requests.size()) + 20) / 2;
    for (size_t i = 0; i < requests.size(); ++i)
        root->addChild(button("btn" + requests[i].request, requests[i].caption, left + 220 * double(i), top + 130));
    root->addChild(button(StandInDlg::CLOSE_BUTTON, "Close", (kArtWidth - 200) / 2, top + height - 86));
    return root;
}
}  // namespace

std::shared_ptr<platform::TextField> StandInDlg::label(const std::string& text, double size, std::uint32_t color,
                                                       double x, double y, double width) {
    return puzzleAdventure::standIns::standInLabel(text, size, color, x, y, width);
}

std::shared_ptr<StandInDlg> StandInDlg::open(const std::string& displayName, const std::string& symbol, Value result,
                                             const std::vector<Request>& requests) {
    Value names = Value::newList();
    for (const Request& r : requests) names.list()->push(r.request);
    auto dlg = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<StandInDlg>(
        Value(panel(displayName, symbol, requests)), platform::record({{"result", result}, {"requests", names}}), {},
        platform::record({{"name", displayName}}));
    dlg->Log("Stand-in screen " + displayName + " (" + symbol + ") opened.");
    return dlg;
}

StandInDlg::StandInDlg(Content content, Value params) : Dialog(std::move(content), params) {
    result_ = params.isRecord() ? params.get("result") : Value();
    if (params.isRecord() && params.get("requests").isList())
        for (const Value& r : params.get("requests").list()->items()) requests_.push_back(r.asString());
}

void StandInDlg::onConstructed() {
    Dialog::onConstructed();
    if (auto button = content()->getChildByName(CLOSE_BUTTON))
        closeClicked_ = ListenWindowEvent(*button, platform::MouseEvent::CLICK, [this](Event&) { close(result_); });
    escape_ = ListenInputEvent(sdk::data::KeyCode::ESCAPE, Value(), [this](Event&) { close({}); });
    for (const std::string& request : requests_)
        if (auto button = content()->getChildByName("btn" + request))
            requestClicked_.push_back(ListenWindowEvent(*button, platform::MouseEvent::CLICK, [this, request](Event&) {
                Value result = platform::record({{"request", request}});
                if (result_.isRecord())
                    for (const auto& [key, value] : result_.record()->entries()) result.set(key, value);
                close(result);
            }));
}

void StandInDlg::close(const Value& result) {
    if (closing_) return;
    closing_ = true;
    RemoveWindow(result);
}

void StandInDlg::Destroy() {
    escape_.reset();
    requestClicked_.clear();
    Dialog::Destroy();
}

}  // namespace basegame::script::ui::dialogs
