#pragma once
// One book of the shelves, bound to its clip "book" + index. A click picks it up; it follows the
// pointer while the other books open a gap where it would go; a second click puts it down.

#include <memory>

#include "platform/display/Geometry.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/MinigameServices.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class TextField;
}  // namespace platform

namespace Brimwald::script::minigames::books {

class BooksMG;

class Book : public platform::Trackable, public std::enable_shared_from_this<Book> {
public:
    static constexpr const char* CLICK_SOUND = "SND385_clickOnBook";
    static constexpr const char* HIT_TOUCH = "hitTouch";
    static constexpr const char* TEXT = "text";

    Book(std::shared_ptr<platform::DisplayObjectContainer> clip, int id, BooksMG& game);

    int id() const { return id_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& mc() const { return mc_; }
    /// The shelf and the index on it, as its shelf last numbered them; for the carried book the
    /// place it was last inserted at.
    int shelve() const { return shelve_; }
    int shelvePosition() const { return shelvePosition_; }
    void setPlace(int shelve, int position) { shelve_ = shelve, shelvePosition_ = position; }
    /// The part tested for overlap while the book is carried (the clip itself without one).
    const std::shared_ptr<platform::DisplayObject>& getHitTouch() const { return hitTouch_; }

    /// Pick-up: off its shelf, onto the pointer, with a first gap beside its reference book.
    void startDrag();
    /// Put-down: into its gap (or at the end of the shelf under it), saved and tested for the win.
    void stopDrag();
    /// Ends a carry without placing the book (the minigame closes or wins under it).
    void cancelDrag();
    void addEventListeners();
    /// Also drops this book's handlers of the room's pointer moves and clicks.
    void removeEventListeners();
    bool listening() const { return click_.connected(); }

    /// The pointer on the room while this book is carried, in the room's coordinates; the
    /// listeners call them.
    void checkMovedBookPosition(platform::Point pointer);
    void onRoomClick();

    int clickCount = 0;
    int underShelveID = -1;

private:
    void listenToRoom();

    BooksMG& game_;
    std::shared_ptr<platform::DisplayObjectContainer> mc_;
    const int id_;
    int shelve_ = -1, shelvePosition_ = -1;
    std::shared_ptr<platform::DisplayObject> hitTouch_;
    std::shared_ptr<platform::TextField> text_;
    puzzleAdventure::minigames::HeldSound pickSound_, dropSound_;
    platform::ListenerHandle click_, over_, out_, roomMove_, roomClick_;
};

}  // namespace Brimwald::script::minigames::books
