/*
 * Lifts the poster's picture above the room and fills in its text from the panel's string table.
 * It all happens at opening, after the base class has set up the items, and each missing piece
 * ends or skips the work quietly.
 */
#include "puzzleAdventure/locations/unique/LivingRoom.h"

#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/items/ItemPanel.h"
#include "puzzleAdventure/items/ItemWorld.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/tools/Auxx.h"

namespace puzzleAdventure::locations::unique {

void LivingRoom::initGraphics() {
    LocationBase::initGraphics();
    auto letter = getItem("lidiaPoster");
    // A found poster is no longer part of the scene, so neither its picture nor its text is
    // touched.
    if (!letter || letter->isFound()) return;
    auto picture = letter->content();
    auto room = view ? view->getLocationMov() : nullptr;
    if (!picture || !room) return;
    // Above the whole scene: on top of the room, then moved into the view's content above it.
    room->addChild(picture);
    // A display object has one parent at a time, so this second addChild takes the picture out of
    // the room again. If the room has no parent, the picture stays on top of the room.
    if (auto* holder = room->parent()) holder->addChild(picture);
    auto text = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(picture->getChildByName("fieldTxt"));
    auto field = text ? std::dynamic_pointer_cast<platform::TextField>(text->getChildByName("txt")) : nullptr;
    auto* panel = world() ? world()->panel() : nullptr;
    if (field && panel) tools::Auxx::setText(*field, panel->getString("Posters", "Lidia"));
}

}  // namespace puzzleAdventure::locations::unique
