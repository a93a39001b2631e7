/*
 * Lets the player carry a book by clicks, not by holding the button: one click picks it up, a
 * later one sets it down. While it is carried, the room's move and click events drive it instead
 * of its own, and game_ keeps the shared state: the carried book, the marked book under it and the
 * saved shelf layout. Each pointer move may shift the marking or restore that layout, and stopDrag
 * then places, saves and tests for the win, in that order.
 */
#include "Brimwald/script/minigames/books/Book.h"

#include "Brimwald/script/minigames/books/BooksMG.h"
#include "Brimwald/script/minigames/books/Shelve.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"

namespace Brimwald::script::minigames::books {

using platform::MouseEvent;
using puzzleAdventure::tools::CursorController;
using puzzleAdventure::tools::CursorType;

Book::Book(std::shared_ptr<platform::DisplayObjectContainer> clip, int id, BooksMG& game)
    : game_(game), mc_(std::move(clip)), id_(id) {
    hitTouch_ = mc_->getChildByName(HIT_TOUCH);
    // Without a separate touch area the whole clip serves, so getHitTouch has something to
    // measure.
    if (!hitTouch_) hitTouch_ = mc_;
    text_ = std::dynamic_pointer_cast<platform::TextField>(mc_->getChildByName(TEXT));
    if (text_) {
        text_->setText(std::to_string(id_));
        text_->setMouseEnabled(false);
    }
    addEventListeners();
}

void Book::addEventListeners() {
    const auto note = [this](platform::Event& e) {
        if (auto* mouse = dynamic_cast<MouseEvent*>(&e)) game_.notePointer(mouse->stageX, mouse->stageY);
    };
    // The pointer is noted before startDrag, which places the book at game_.pointer(). While
    // another book is being carried the click picks nothing up.
    click_ = mc_->listen(MouseEvent::CLICK, *this, [this, note](platform::Event& e) {
        note(e);
        if (!game_.movedBook()) startDrag();
    });
    over_ = mc_->listen(MouseEvent::ROLL_OVER, *this,
                        [](platform::Event&) { CursorController::setCursorByType(CursorType::HAND_TOUCH); });
    out_ = mc_->listen(MouseEvent::ROLL_OUT, *this,
                       [](platform::Event&) { CursorController::setCursorByType(CursorType::DEFAULT); });
}

void Book::removeEventListeners() {
    click_.reset(), over_.reset(), out_.reset();
    roomMove_.reset(), roomClick_.reset();
}

void Book::listenToRoom() {
    const auto& room = game_.room();
    if (!room) return;
    roomMove_ = room->listen(MouseEvent::MOUSE_MOVE, *this, [this](platform::Event& e) {
        if (auto* mouse = dynamic_cast<MouseEvent*>(&e)) game_.notePointer(mouse->stageX, mouse->stageY);
        checkMovedBookPosition(game_.pointer());
    });
    roomClick_ = room->listen(MouseEvent::CLICK, *this, [this](platform::Event& e) {
        if (auto* mouse = dynamic_cast<MouseEvent*>(&e)) game_.notePointer(mouse->stageX, mouse->stageY);
        onRoomClick();
    });
}

void Book::startDrag() {
    // A book that stands on no valid shelf cannot be picked up, since shelveAt below is indexed by
    // shelve_.
    if (game_.movedBook() || shelve_ < 0 || shelve_ >= BooksMG::SHELVES_COUNT) return;
    CursorController::hideCursor();
    game_.shelveAt(shelve_).deleteBookFromPosition(shelvePosition_);
    // Saved after this book has left its shelf, so the layout that checkMovedBookPosition later
    // restores is the one without it.
    game_.saveBooksPositionsOnShelves();
    const platform::Point at = game_.pointer();
    mc_->setPosition(at.x, at.y);
    game_.removeEventListeners();
    listenToRoom();
    game_.setMovedBook(this);
    // The last child is drawn on top, so the carried book covers the others. Its mouse input goes
    // off next, so that it does not catch the clicks itself.
    if (auto* parent = mc_->parent()) parent->setChildIndex(mc_.get(), parent->numChildren() - 1);
    mc_->setMouseEnabled(false);
    mc_->setMouseChildren(false);
    if (Book* reference = game_.getNextBook(*this)) game_.addBookToShelve(*reference);
    game_.updatePanel(false);
    pickSound_.play(game_.sounds(), CLICK_SOUND);
}

void Book::checkMovedBookPosition(platform::Point pointer) {
    if (game_.movedBook() != this) return;
    mc_->setPosition(pointer.x, pointer.y);
    const auto* room = game_.room().get();
    const auto& hit = getHitTouch();
    if (!room || !hit) return;
    // Both rectangles are taken in the room's coordinates, which makes clips with different
    // parents comparable.
    const platform::Rectangle carried = hit->getBounds(room);
    // The first overlapping book in list order wins, even if another one overlaps more.
    Book* touched = nullptr;
    for (const auto& book : game_.getBooks())
        if (book.get() != this && book->mc()->getBounds(room).intersects(carried)) {
            touched = book.get();
            break;
        }
    Book* marked = game_.bookUnderMovedBook();
    if (touched) {
        if (marked == touched) return;
        // The saved layout comes back before the new neighbour is handled, so that changes made
        // for the earlier one do not pile up.
        if (marked) game_.loadSavingBooksPositionsOnShelves();
        game_.addBookToShelve(*touched);
        return;
    }
    underShelveID = -1;
    for (const auto& shelve : game_.getShelves())
        if (shelve->mc() && shelve->mc()->getBounds(room).intersects(carried)) {
            underShelveID = shelve->id();
            break;
        }
    // The marking is dropped when the book is clear of all shelves, or when the marked book is the
    // last on its shelf and the pointer is at or past its x. With that book at x 300, a pointer at
    // 320 drops it and one at 280 keeps it.
    bool close = underShelveID == -1;
    if (!close && marked && marked->shelve_ >= 0 && marked->shelve_ < BooksMG::SHELVES_COUNT) {
        const auto& list = game_.shelveAt(marked->shelve_).allBooks();
        close = !list.empty() && list.back() == marked && pointer.x >= marked->mc()->x();
    }
    if (!close) return;
    game_.setBookUnderMovedBook(nullptr);
    game_.loadSavingBooksPositionsOnShelves();
    game_.updateShelvesMC();
}

void Book::onRoomClick() {
    if (game_.movedBook() != this) return;
    // The click that picked the book up reaches the room too.
    if (clickCount == 0) {
        ++clickCount;
        return;
    }
    // Over neither a marked book nor a shelf the click is ignored and the book stays in hand;
    // clickCount stays at 1, so the next click may set it down.
    if (!game_.bookUnderMovedBook() && underShelveID == -1) return;
    clickCount = 0;
    stopDrag();
}

void Book::stopDrag() {
    // The win test may end the minigame under this book.
    const auto keep = shared_from_this();
    mc_->setMouseEnabled(true);
    mc_->setMouseChildren(true);
    CursorController::showHiddenCursor();
    game_.addEventListeners();
    roomMove_.reset(), roomClick_.reset();
    // Only a drop on a shelf with no book marked adds the book here.
    if (!game_.bookUnderMovedBook() && underShelveID >= 0 && underShelveID < BooksMG::SHELVES_COUNT)
        game_.shelveAt(underShelveID).addBook(this);
    game_.setMovedBook(nullptr);
    game_.updateShelvesMC();
    game_.saveGame();
    game_.checkWin();
    game_.updatePanel(true);
    dropSound_.play(game_.sounds(), CLICK_SOUND);
}

// Ends the carrying without a drop: the book is put on no shelf, and nothing is saved or tested
// for a win. clickCount goes back to 0 so that the next pick-up again skips its own click.
void Book::cancelDrag() {
    if (game_.movedBook() != this) return;
    mc_->setMouseEnabled(true);
    mc_->setMouseChildren(true);
    CursorController::showHiddenCursor();
    roomMove_.reset(), roomClick_.reset();
    clickCount = 0;
    game_.setMovedBook(nullptr);
}

}  // namespace Brimwald::script::minigames::books
