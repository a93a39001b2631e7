#include "puzzleAdventure/standIns/MinigameStandIn.h"

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/locations/LocationViewBase.h"

namespace puzzleAdventure::standIns {

std::unique_ptr<data::LocationData> MinigameStandIn::getNewSave() const {
    return std::make_unique<data::MinigameData>();
}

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
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::standIns
