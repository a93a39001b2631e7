#pragma once
// One of the two shelves: its books left to right, laid side by side from its left end, each
// taking its picture's width. A shelf whose books grow wider than the shelf hands its last book
// to the front of the other shelf.

#include <memory>
#include <vector>

#include "platform/display/Geometry.h"
#include "puzzleAdventure/minigames/MinigameServices.h"

namespace platform {
class DisplayObject;
}

namespace Brimwald::script::minigames::books {

class Book;
class BooksMG;

class Shelve {
public:
    static constexpr const char* PLACE_SOUND = "SND386_rotateBooks";

    Shelve(BooksMG& game, std::shared_ptr<platform::DisplayObject> clip, int id);

    /// Inserts at `position` (at the end past the list), then the overflow check and the renumbering.
    void addBookToPosition(int position, Book* book);
    /// Appends, then the overflow check and the renumbering.
    void addBook(Book* book);
    void deleteBookFromPosition(int position);
    /// Hands the last book to the other shelf's front when the widths exceed the capacity.
    void checkIsBooksPlacedOnTheShelf();
    /// Every book of the list learns this shelf and its index in the list.
    void updateBooksPositionInfo();
    /// Lays the books out from the left end; the carried book keeps its gap.
    void updateMCs();
    /// Keeps a copy of the list: the arrangement at a pick-up.
    void saveBooksPositions();
    /// The list becomes its copy again, renumbered.
    void loadSavingBooksPositions();
    /// Drops the list and its copy.
    void clear();

    const std::shared_ptr<platform::DisplayObject>& mc() const { return mc_; }
    int id() const { return id_; }
    int booksCount() const { return static_cast<int>(books_.size()); }
    const std::vector<Book*>& allBooks() const { return books_; }
    const std::vector<Book*>& lastBooksState() const { return lastBooksState_; }
    platform::Point startCoordinates() const { return startCoordinates_; }

private:
    BooksMG& game_;
    std::shared_ptr<platform::DisplayObject> mc_;
    const int id_;
    std::vector<Book*> books_, lastBooksState_;
    platform::Point startCoordinates_;
    puzzleAdventure::minigames::HeldSound placeSound_;
};

}  // namespace Brimwald::script::minigames::books
