/*
 * Opens, counts and closes a readable item by following its state labels. The start of a label
 * switches the room's items and the panel's controls, and the end of a label sets up the
 * listening. The scene click caught by `listening_` moves ACT_1 on to ACT_2, whose start restores
 * the controls and stops the listening.
 */
#include "puzzleAdventure/items/unique/Poster.h"

#include "platform/text/TextField.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/SerializeableData.h"
#include "puzzleAdventure/items/ItemPanel.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/Constants.h"
#include "puzzleAdventure/tools/GameProbe.h"

namespace puzzleAdventure::items::unique {

using tools::Constants;

void Poster::setContent(std::shared_ptr<platform::DisplayObjectContainer> clip) {
    StatedItemWithMessages::setContent(std::move(clip));
    auto holder =
        content_ ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(content_->getChildByName("fieldTxt"))
                 : nullptr;
    if (!holder) return;
    // The text and its holder take no pointer input, so they do not catch clicks meant for what
    // lies around them.
    holder->setMouseEnabled(false);
    holder->setMouseChildren(false);
    auto* panel = this->panel();
    if (auto field = std::dynamic_pointer_cast<platform::TextField>(holder->getChildByName("txt")); field && panel)
        tools::Auxx::setText(*field, panel->getString("Notes", name));
}

void Poster::onLabelActivated(platform::Event& event) {
    StatedItemWithMessages::onLabelActivated(event);
    auto* panel = this->panel();
    if (getCurrentLabelName() == Constants::ACT_1) {
        if (location) location->enableAllItems(false);
        // Undoes the room-wide switch-off for the poster alone.
        setEnabled(true);
        if (panel) {
            panel->setMapButtonEnabled(false);
            panel->enableBook(false);
        }
        count();
        return;
    }
    // Reached at the start of every label but ACT_1, so the controls return as soon as closing
    // begins, not when its animation is over.
    if (location) location->enableAllItems(true);
    if (panel) {
        panel->setMapButtonEnabled(true);
        panel->enableBook(true);
    }
    listening_.stop();
}

void Poster::onLabelChanged(platform::Event& event) {
    StatedItemWithMessages::onLabelChanged(event);
    if (getCurrentLabelName() == Constants::FINAL) {
        listening_.stop();
        return;
    }
    listening_.takeRoom(world());
    // Outside ACT_1 no click handler is passed: the hand cursor still works, but listensToScene()
    // stays false.
    const bool open = getCurrentLabelName() == Constants::ACT_1;
    // Read until a tap of its own: the release of the tap that opened it does not close it.
    listening_.listen(*this, content_, nullptr, open ? std::function<void()>([this] { onSceneClick(); }) : nullptr,
                      true);
}

void Poster::onSceneClick() {
    if (getCurrentLabelName() == Constants::ACT_1) activateNextState(getStateNumByName(Constants::ACT_2));
}

void Poster::count() {
    // The flag lives in the item's own record, so reading the poster again, even after it went
    // back to "initial", leaves the profile's count alone.
    if (!saveData || saveData->getPostersTaked()) return;
    saveData->setPostersTaked(true);
    data::FullSave* record = profile();
    if (!record) return;
    const unsigned counted = record->getPostersCount() + 1;
    record->setPostersCount(counted);
    if (tools::GameProbe::get().chapterExists() && counted == POSTERS_COUNT)
        tools::GameProbe::get().addAchievement(INTELLIGENCE_OFFICER);
}

void Poster::onLocationWasClosed() {
    // The scene listeners are dropped before the base class handles the closing, so a late click
    // cannot start ACT_2.
    listening_.stop();
    StatedItemWithMessages::onLocationWasClosed();
}

}  // namespace puzzleAdventure::items::unique
