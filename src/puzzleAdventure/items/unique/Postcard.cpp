/*
 * Runs a postcard's reading from its state labels. The start of ACT_1 switches the room's items
 * off, writes the caption and records the reading in the profile, and onItemFind switches the
 * items back on. The hint button and the closing of the room push an open postcard forward through
 * the same state machine, so no path needs its own clean-up here. The caption and the record both
 * read the profile's count, which ties them to a fixed order.
 */
#include "puzzleAdventure/items/unique/Postcard.h"

#include "platform/text/TextField.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/items/ItemPanel.h"
#include "puzzleAdventure/items/ItemWorld.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/Constants.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/SoundConstants.h"

namespace puzzleAdventure::items::unique {

namespace {
std::string activeRoomId(const ItemWorld* flow) {
    auto room = flow ? flow->activeRoom() : nullptr;
    return room ? room->getId() : std::string();
}

std::string text(const ItemPanel* panel, const std::string& section, const std::string& key) {
    return panel ? panel->getString(section, key) : std::string();
}
}  // namespace

int Postcard::caneIndex(const std::string& roomId) {
    // "kitchen" gives 7 and so the text key "cane7"; an unknown or empty room id gives 31 and the
    // key "cane31".
    for (int i = 0; i < POSTCARDS_COUNT; ++i)
        if (roomId == LOCATIONS[i]) return i;
    return POSTCARDS_COUNT;
}

bool Postcard::checkHitTest(platform::Point globalPoint) {
    if (getCurrentLabelName() == tools::Constants::ACT_1) return true;
    return StatedItemWithMessages::checkHitTest(globalPoint);
}

bool Postcard::finishOpenView() {
    const std::string label = getCurrentLabelName();
    if (label == tools::Constants::INITIAL || label == tools::Constants::FINAL) return false;
    // Goes straight to FINAL, past ACT_2; the result tells the caller whether a state change was
    // asked for.
    activateNextState(getStateNumByName(tools::Constants::FINAL));
    return true;
}

void Postcard::onHintRequested() {
    if (getCurrentLabelName() == tools::Constants::ACT_1) activateNextState(getStateNumByName(tools::Constants::ACT_2));
}

void Postcard::onLabelActivated(platform::Event& event) {
    StatedItemWithMessages::onLabelActivated(event);
    const std::string label = getCurrentLabelName();
    if (label == tools::Constants::ACT_1) {
        playGameSound(tools::SoundConstants::SND28);
        if (location) location->enableAllItems(false);
        // Comes after the room-wide switch-off, so that the postcard itself can still take the
        // closing tap.
        setEnabled(true);
        // Must run before count(), because it adds one to the stored count: with 4 stored it shows
        // 5, and count() then stores 5. The other way round it would show 6.
        writeText();
        count();
    } else if (label == tools::Constants::ACT_2) {
        playGameSound(tools::SoundConstants::SND29);
    }
}

void Postcard::writeText() {
    auto holder = content_
                      ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(content_->getChildByName("text"))
                      : nullptr;
    auto field =
        holder ? std::dynamic_pointer_cast<platform::TextField>(holder->getChildByName("record_txt")) : nullptr;
    if (!field) return;
    data::FullSave* record = profile();
    const unsigned counted = record ? record->getPostcardsCount() : 0;
    tools::Auxx::setText(*field, std::to_string(counted + 1) + " " + text(panel(), "Postcard", "of") + " " +
                                     text(panel(), "Canes", "cane" + std::to_string(caneIndex(activeRoomId(world())))));
}

void Postcard::count() {
    data::FullSave* record = profile();
    if (!record) return;
    const unsigned counted = record->getPostcardsCount() + 1;
    record->setPostcardsCount(counted);
    platform::Value rooms = record->getPostcardsLocations();
    // A profile that holds no list yet starts with an empty one, which the write-back below then
    // stores.
    if (!rooms.list()) rooms = platform::Value::newList();
    rooms.list()->push(platform::Value(activeRoomId(world())));
    record->setPostcardsLocations(rooms);
    // Equality asks for the achievement at the one reading that takes the count from 30 to 31.
    if (tools::GameProbe::get().chapterExists() && counted == POSTCARDS_COUNT)
        tools::GameProbe::get().addAchievement(CANE_KEEPER);
}

void Postcard::onItemFind() {
    StatedItemWithMessages::onItemFind();
    if (location) location->enableAllItems(true);
}

}  // namespace puzzleAdventure::items::unique
