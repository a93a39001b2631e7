/*
 * Keeps one shelf's books as an ordered list of plain pointers and turns that order into clip
 * positions. An insertion checks the total width, may push the last book onto the other shelf,
 * which runs the same check, and then renumbers. Pictures move only when updateMCs is called
 * afterwards.
 */
#include "Brimwald/script/minigames/books/Shelve.h"

#include "Brimwald/script/minigames/books/Book.h"
#include "Brimwald/script/minigames/books/BooksMG.h"
#include "platform/display/DisplayObjectContainer.h"

namespace Brimwald::script::minigames::books {

Shelve::Shelve(BooksMG& game, std::shared_ptr<platform::DisplayObject> clip, int id)
    : game_(game), mc_(std::move(clip)), id_(id) {
    startCoordinates_ = {mc_ ? -mc_->width() / 2 : 0, 0};
}

void Shelve::addBookToPosition(int position, Book* book) {
    if (!book) return;
    const auto placement = game_.placement();
    const auto at = position < 0 || position >= booksCount() ? books_.end() : books_.begin() + position;
    books_.insert(at, book);
    checkIsBooksPlacedOnTheShelf();
    updateBooksPositionInfo();
}

void Shelve::addBook(Book* book) { addBookToPosition(booksCount(), book); }

void Shelve::deleteBookFromPosition(int position) {
    if (position < 0 || position >= booksCount()) return;
    books_.erase(books_.begin() + position);
    updateBooksPositionInfo();
}

void Shelve::checkIsBooksPlacedOnTheShelf() {
    // Asked on its own, the check starts a hand-over count of its own.
    const auto placement = game_.placement();
    int sum = 0;
    // The sum is cut to whole units at each step: two books of 40.6 count as 80, not 81.2.
    // updateMCs cuts its offset the same way.
    for (const Book* book : books_) sum = static_cast<int>(sum + book->mc()->width());
    placeSound_.play(game_.sounds(), PLACE_SOUND);
    if (sum <= game_.capacity() || books_.empty()) return;
    // Books wider than both shelves would hand one another on without end.
    if (!game_.takeHandOver()) return;
    Book* last = books_.back();
    // Taken off before the hand-over, because the other shelf may overflow in turn and insert into
    // this list.
    books_.pop_back();
    game_.otherShelve(id_).addBookToPosition(0, last);
}

void Shelve::updateBooksPositionInfo() {
    for (size_t i = 0; i < books_.size(); ++i) books_[i]->setPlace(id_, static_cast<int>(i));
}

void Shelve::updateMCs() {
    if (!mc_) return;
    int offset = 0;
    for (Book* book : books_) {
        const auto& clip = book->mc();
        const double width = clip->width();
        // With the shelf at x 500 and 800 wide, the left end is 100, so a first book 40 wide gets
        // x 120.
        if (book != game_.movedBook())
            clip->setPosition(mc_->x() + startCoordinates_.x + width / 2 + offset, mc_->y() - clip->height() / 2);
        offset = static_cast<int>(offset + width);
    }
}

void Shelve::saveBooksPositions() { lastBooksState_ = books_; }

void Shelve::loadSavingBooksPositions() {
    // Restore both shelves together: a book handed over since the copy would otherwise be lost or
    // listed twice.
    books_ = lastBooksState_;
    updateBooksPositionInfo();
}

void Shelve::clear() {
    books_.clear();
    lastBooksState_.clear();
    placeSound_.release();
}

}  // namespace Brimwald::script::minigames::books
