/*
 * Runs a placeholder minigame whose solved flag, kept in its save record, decides availability and
 * hints. A click on the win button sets that flag, sends the two events and closes the view. A
 * hint outside a close-up opens one instruction dialog at a time, held by hintDlg_ until it
 * reports its closing or the view closes.
 */
#include "puzzleAdventure/standIns/MinigameStandIn.h"

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/MgmHintDlg.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "sdk/managers/DialogMgr.h"

namespace puzzleAdventure::standIns {

std::unique_ptr<data::LocationData> MinigameStandIn::getNewSave() const {
    return std::make_unique<data::MinigameData>();
}

// Without a record, or with one of another type, the minigame counts as unsolved. getNewSave
// creates the type that this cast expects.
bool MinigameStandIn::isSolved() const {
    auto* record = dynamic_cast<data::MinigameData*>(getSaveData());
    return record && record->isSolved();
}

bool MinigameStandIn::isAvailable(double state) const { return LocationBase::isAvailable(state) && !isSolved(); }

void MinigameStandIn::initGraphics() {
    LocationBase::initGraphics();
    auto scene = view ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(view->content()) : nullptr;
    if (!scene) return;
    if (auto title = std::dynamic_pointer_cast<platform::TextField>(scene->getChildByName(TITLE)))
        title->setText("Minigame \"" + id + "\"");
    auto room = view->getLocationMov();
    if (auto button = room ? room->getChildByName(WIN_BUTTON) : nullptr)
        winClick_ = button->listen(platform::MouseEvent::CLICK, *this, [this](platform::Event&) { win(); });
}

void MinigameStandIn::win() {
    // The flag is set before the events go out, so a listener that asks isSolved or isAvailable
    // already gets the answer after the win.
    if (auto* record = dynamic_cast<data::MinigameData*>(getSaveData())) record->setSolved(true);
    Log("Minigame stand-in \"" + id + "\" won.");
    platform::Event won(MINIGAME_WIN);
    dispatchEvent(won);
    platform::Event changed(AVAILABILITY_CHANGED);
    dispatchEvent(changed);
    closeView();
}

void MinigameStandIn::closeView() {
    winClick_.reset();
    if (hintDlg_) {
        // The listener is dropped first so that Destroy cannot lead back into onCloseDlgMgmHelp,
        // and hintDlg_ is emptied before the dialog is destroyed.
        hintDlgClosed_.reset();
        auto dialog = std::move(hintDlg_);
        if (!dialog->destroyed()) dialog->Destroy();
    }
    LocationBase::closeView();
}

void MinigameStandIn::onEnabledHintClick() {
    if (isPuzzleFrame()) {
        LocationBase::onEnabledHintClick();
        return;
    }
    showHintMessage();
}

void MinigameStandIn::showHintMessage() {
    // The replay button of a real minigame gates this; the stand-in's would be on until the win.
    if (isSolved() || hintDlg_) return;
    // When the creation throws, hintDlg_ is still empty, so a later hint can try again.
    try {
        platform::Value params = platform::record({{"location", id}});
        if (auto* panel = runningPanel(); panel && panel->gameWindowContent())
            params.set("gameWindowContent", panel->gameWindowContent());
        hintDlg_ = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<MgmHintDlg>(
            platform::Value(std::string(MgmHintDlg::SYMBOL)), params, {},
            platform::record({{"name", MgmHintDlg::WINDOW_NAME}}));
    } catch (const std::exception& e) {
        LogError("Minigame stand-in \"" + id + "\": no instruction dialog (" + e.what() + ").");
        return;
    }
    Log("Minigame stand-in \"" + id + "\" shows its instructions.");
    hintDlgClosed_ = hintDlg_->listen(MgmHintDlg::CLOSE_DLG, *this, [this](platform::Event&) { onCloseDlgMgmHelp(); });
}

void MinigameStandIn::onCloseDlgMgmHelp() {
    hintDlgClosed_.reset();
    // An empty hintDlg_ is what lets showHintMessage open the dialog again.
    hintDlg_.reset();
    Log("Minigame stand-in \"" + id + "\": its instructions have closed.");
}

}  // namespace puzzleAdventure::standIns
