#pragma once
// The cave house's books. Two stages: "drBook1" and "drBook2" go into the two containers and
// bring back books 18 and 5; then 24 numbered books on two shelves are put in the order 0 to 23,
// read along shelf 0 and on along shelf 1. A click picks a book up, the others open a gap where
// it would go, a second click puts it down; a shelf grown wider than the shelf hands its last
// book to the front of the other. The win hides the books, shows "finalPosition" for 1.5 s and
// closes. The arrangement is stored at every put-down.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/ActivatingMinigame.h"

namespace platform {
class DisplayObjectContainer;
}
namespace puzzleAdventure::tools {
class GameTimer;
}

namespace Brimwald::script::minigames::books {

class Book;
class BooksData;
class Shelve;

class BooksMG : public puzzleAdventure::minigames::ActivatingMinigame {
public:
    static constexpr const char* CLASS_NAME = "Brimwald.script.minigames.books.BooksMG";
    static constexpr int BOOKS_COUNT = 24;
    static constexpr int SHELVES_COUNT = 2;
    static constexpr double PAUSE = 1500;
    static constexpr const char* FINAL_POSITION = "finalPosition";
    static constexpr const char* BOOK_PREFIX = "book";
    static constexpr const char* SHELVE_PREFIX = "shelve";
    /// The books each container brings back, by index.
    static constexpr int BOOK_OF_CONTAINER_1 = 18;
    static constexpr int BOOK_OF_CONTAINER_2 = 5;

    struct BookPlace {
        int id = 0, shelve = 0, position = 0;
        bool operator==(const BookPlace&) const = default;
    };
    using Arrangement = std::array<BookPlace, BOOKS_COUNT>;
    /// Per book index: the even ids rising on shelf 0, the odd ones rising on shelf 1.
    static constexpr std::array<int, BOOKS_COUNT> START_IDS = {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22,
                                                               1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23};
    static constexpr std::array<int, BOOKS_COUNT> START_SHELVES = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                                   1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    static constexpr std::array<int, BOOKS_COUNT> START_POSITIONS = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9,  10, 11,
                                                                     1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    static Arrangement booksStartPositions();
    /// The stored arrangement, or none (with the reason for a damaged one).
    static std::optional<Arrangement> readArrangement(const platform::Value& stored, std::string* why = nullptr);

    BooksMG();
    ~BooksMG() override;

    void initGraphics() override;
    void onItemUsed(const std::string& itemName) override;
    void onAllContainersFilled() override;
    void closeView() override;
    void skipGame() override;
    void onWinCheatPressed() override;
    void replay() override;

    // What the books and shelves use.
    /// The skip, back and replay buttons and the panel's controls with the menu.
    void updatePanel(bool flag);
    /// The book beside which a pick-up opens its first gap.
    Book* getNextBook(const Book& book) const;
    /// Puts the carried book into the gap beside `reference`, by the pointer's side of it.
    void addBookToShelve(Book& reference);
    void saveGame();
    /// The stored arrangement into `booksGamePositions`; false when there is none.
    bool loadGame();
    void checkWin();
    void updateShelvesMC();
    void clearShelves();
    void updateBooksPositionInfo();
    void saveBooksPositionsOnShelves();
    void loadSavingBooksPositionsOnShelves();
    void addEventListeners();
    void removeEventListeners();

    Book* movedBook() const { return movedBook_; }
    void setMovedBook(Book* book) { movedBook_ = book; }
    Book* bookUnderMovedBook() const { return bookUnderMovedBook_; }
    void setBookUnderMovedBook(Book* book) { bookUnderMovedBook_ = book; }
    Shelve& shelveAt(int id) const { return *shelves_.at(static_cast<size_t>(id)); }
    Shelve& otherShelve(int id) const { return shelveAt(id == 0 ? 1 : 0); }
    /// The width every shelf holds: that of "shelve0".
    int capacity() const { return capacity_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& room() const { return room_; }
    puzzleAdventure::minigames::MinigameServices& sounds() { return services(); }
    /// The pointer's last place in the room clip.
    platform::Point pointer() const { return pointer_; }
    void notePointer(double stageX, double stageY);

    /// One placement with the hand-overs it sets off; the outermost one starts the count.
    class Placement {
    public:
        explicit Placement(BooksMG& game) : game_(game) {
            if (game_.placementDepth_++ == 0) game_.handOvers_ = 0;
        }
        ~Placement() { --game_.placementDepth_; }
        Placement(const Placement&) = delete;
        Placement& operator=(const Placement&) = delete;

    private:
        BooksMG& game_;
    };
    Placement placement() { return Placement(*this); }
    /// Whether one more hand-over may run in this placement: at most one a book.
    bool takeHandOver();

    const std::vector<std::shared_ptr<Book>>& getBooks() const { return books_; }
    const std::vector<std::unique_ptr<Shelve>>& getShelves() const { return shelves_; }
    const Arrangement& getBooksGamePositions() const { return booksGamePositions_; }
    bool finalPauseRuns() const { return finalTimer_ != nullptr; }
    /// The ids along shelf 0 and then shelf 1.
    std::vector<int> readOrder() const;

protected:
    std::unique_ptr<puzzleAdventure::data::LocationData> getNewSave() const override;

private:
    void initShelves();
    void initBooks();
    void startFinalAnimation();
    void finishFinalPause();
    void dropFinalTimer();
    void showFinalPosition();
    void showBook(int index);
    void dropPieces();
    BooksData* booksRecord() const;

    std::shared_ptr<platform::DisplayObjectContainer> room_;
    std::vector<std::shared_ptr<Book>> books_;
    std::vector<std::unique_ptr<Shelve>> shelves_;
    Book* movedBook_ = nullptr;
    Book* bookUnderMovedBook_ = nullptr;
    Arrangement booksGamePositions_{};
    std::shared_ptr<puzzleAdventure::tools::GameTimer> finalTimer_;
    platform::ListenerHandle finalTick_;
    int capacity_ = 0;
    int placementDepth_ = 0;
    int handOvers_ = 0;
    bool overflowTold_ = false;
    platform::Point pointer_;
};

}  // namespace Brimwald::script::minigames::books
