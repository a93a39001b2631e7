#include "puzzleAdventure/standIns/RunningGameStandIns.h"

#include "basegame/script/ui/dialogs/StandInDlg.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"

namespace puzzleAdventure::standIns {

namespace {
std::shared_ptr<platform::TextField> text(double size, std::uint32_t color, double x, double y, double width) {
    return basegame::script::ui::dialogs::StandInDlg::label("", size, color, x, y, width);
}
}  // namespace

GamePanelStandIn::GamePanelStandIn(const std::shared_ptr<platform::DisplayObjectContainer>& layer) {
    readout_ = text(20, 0xFFD400, 0, 700, 1024);
    readout_->setName("panelStandIn");
    readout_->setText("Panel stand-in: play time 0 s");
    if (layer) layer->addChild(readout_);
}

GamePanelStandIn::~GamePanelStandIn() {
    if (readout_ && readout_->parent()) readout_->parent()->removeChild(readout_.get());
}

void GamePanelStandIn::onTimeChanged(double gameTime, double) {
    gameTime_ = gameTime;
    readout_->setText("Panel stand-in: play time " + platform::Value(gameTime).asString() + " s");
}

std::string startFlowStandIn(const std::shared_ptr<platform::DisplayObjectContainer>& locationLayer,
                             const std::string& lastLocation) {
    std::string id = lastLocation;
    if (id.empty()) {
        auto rooms = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData("gameConfig"));
        if (rooms) id = rooms->node().attribute("default").value();
        if (id.empty() && rooms) id = rooms->node().child("rooms").attribute("default").value();
    }
    if (id.empty()) id = "(no room)";
    auto back = std::make_shared<platform::Shape>();
    back->graphics().beginFill(0x2A3B2A, 1);
    back->graphics().drawRect(0, 0, 1024, 768);
    back->graphics().endFill();
    locationLayer->addChild(back);
    auto name = text(32, 0xFFFFFF, 0, 340, 1024);
    name->setName("locationStandIn");
    name->setText("Location stand-in: " + id);
    locationLayer->addChild(name);
    return id;
}

}  // namespace puzzleAdventure::standIns
