#include "puzzleAdventure/locations/hint/HintLogic.h"

#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/tools/GameFlowMgr.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"

namespace puzzleAdventure::locations::hint {

using tools::GameModeMgr;

HintLogic::HintLogic() : mode_(GameModeMgr::instance().mode()) {
    // Registered after the panel, which therefore hears a difficulty change first.
    difficulty_ = sdk::managers::GlobalEventMgr::GetInstance().listen(
        GAME_DIFFICULT_CHANGED, *this, [this](platform::Event& e) { onDifficultyChanged(e); });
    refresh();
}

HintLogic::~HintLogic() = default;

data::FullSave* HintLogic::save() const {
    return tools::GameFlowMgr::exists() ? tools::GameFlowMgr::getInstance().profileRecord().get() : nullptr;
}

double HintLogic::getHintsCount() const {
    data::FullSave* record = save();
    return record ? record->getHintsCount() : localCount_;
}

void HintLogic::setHintsCount(double count) {
    if (GameModeMgr::instance().mode() == GameModeMgr::GAME_MODE_HARDCORE) return;
    const double before = getHintsCount();
    if (data::FullSave* record = save()) {
        if ((before == 0) != (count == 0))
            record->setPendingZeroHint(count == 0 ? std::optional<double>(record->getGameTime()) : std::nullopt);
        record->setHintsCount(count);
    } else {
        localCount_ = count;
    }
    if (auto* panel = gamePanel::GamePanelLogic::current()) panel->updateHintCounterVisible(this);
}

void HintLogic::refresh() {
    auto* panel = gamePanel::GamePanelLogic::current();
    if (!panel) return;
    panel->showMirror(true);
    panel->enableMirror(true);
    panel->updateHintCounterVisible(this);
}

void HintLogic::onDifficultyChanged(platform::Event& event) {
    auto* trans = dynamic_cast<sdk::events::EventTrans*>(&event);
    const unsigned was = mode_;
    mode_ = trans && trans->data().isNumber() ? static_cast<unsigned>(trans->data().asNumber())
                                              : GameModeMgr::instance().mode();
    // Leaving hardcore, which has none, gives the player one hint at once.
    if (was == GameModeMgr::GAME_MODE_HARDCORE && mode_ != GameModeMgr::GAME_MODE_HARDCORE) setHintsCount(1);
}

}  // namespace puzzleAdventure::locations::hint
