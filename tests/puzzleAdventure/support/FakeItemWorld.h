#pragma once
// A running game as items see it, with no rooms and no profile: the parts a test hands it
// (the hint bar, the panel, the tutorial, the item dialog) answer, the rest is none.

#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/EventDispatcher.h"
#include "puzzleAdventure/items/ItemWorld.h"

namespace test {

class FakeItemWorld : public puzzleAdventure::items::ItemWorld {
public:
    Room room(const std::string&) const override { return nullptr; }
    Room activeRoom() const override { return nullptr; }
    std::vector<Room> openRooms() const override { return {}; }
    bool isRoomActive(const puzzleAdventure::items::ItemHost&) const override { return false; }
    bool isRoomAvailable(const std::string&) const override { return false; }
    bool setActiveRoom(const std::string& id) override {
        opened.push_back(id);
        return false;
    }
    bool takeWay(const puzzleAdventure::items::ItemHost&, const std::string& id) override { return setActiveRoom(id); }
    bool closeAbove(const std::string&) override { return false; }
    void addRoomToSave(const Room&) override {}
    const std::shared_ptr<platform::DisplayObjectContainer>& getLocationLayer() const override { return layer; }
    platform::EventDispatcher& worldEvents() override { return events; }
    puzzleAdventure::data::FullSave* profile() const override { return nullptr; }
    double profileState() const override { return 0; }
    puzzleAdventure::data::InventoryData* inventory() const override { return nullptr; }
    puzzleAdventure::items::ItemPanel* panel() const override { return panelPart; }
    puzzleAdventure::items::ItemTutorial* tutorial() const override { return tutorialPart; }
    puzzleAdventure::items::ItemHints* hints() const override { return hintsPart; }
    puzzleAdventure::items::ItemInfoDialogs* infoDialogs() const override { return dialogsPart; }

    puzzleAdventure::items::ItemPanel* panelPart = nullptr;
    puzzleAdventure::items::ItemTutorial* tutorialPart = nullptr;
    puzzleAdventure::items::ItemHints* hintsPart = nullptr;
    puzzleAdventure::items::ItemInfoDialogs* dialogsPart = nullptr;
    std::shared_ptr<platform::DisplayObjectContainer> layer;
    platform::EventDispatcher events;
    /// The ids asked to open, in order.
    std::vector<std::string> opened;
};

}  // namespace test
