/*
 * Runs the two-shelf sorting puzzle from opening to win. initGraphics picks the start or the
 * stored arrangement, builds the shelves, then the books that fill them, and lays the pictures
 * out. During play the order lives in the shelves' lists; booksGamePositions_ only seeds a build
 * and does not follow moves. books_ owns the books, while the shelves, movedBook_ and
 * bookUnderMovedBook_ hold plain pointers that must not be used after it is cleared. A win, a skip
 * and the cheat all meet in startFinalAnimation, and a set finalTimer_ marks the final pause for
 * the other methods.
 */
#include "Brimwald/script/minigames/books/BooksMG.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "Brimwald/script/minigames/books/Book.h"
#include "Brimwald/script/minigames/books/BooksData.h"
#include "Brimwald/script/minigames/books/Shelve.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/time/Timer.h"
#include "puzzleAdventure/data/RecordList.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/items/IDynamicItem.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/tools/GameTimer.h"

namespace Brimwald::script::minigames::books {

using platform::Value;

BooksMG::BooksMG() = default;
BooksMG::~BooksMG() = default;

std::unique_ptr<puzzleAdventure::data::LocationData> BooksMG::getNewSave() const {
    return std::make_unique<BooksData>();
}

BooksData* BooksMG::booksRecord() const { return dynamic_cast<BooksData*>(getSaveData()); }

BooksMG::Arrangement BooksMG::booksStartPositions() {
    Arrangement start{};
    for (int i = 0; i < BOOKS_COUNT; ++i) start[i] = {START_IDS[i], START_SHELVES[i], START_POSITIONS[i]};
    return start;
}

void BooksMG::notePointer(double stageX, double stageY) {
    if (room_) pointer_ = room_->globalToLocal({stageX, stageY});
}

// --- opening ---

void BooksMG::initGraphics() {
    ActivatingMinigame::initGraphics();
    dropFinalTimer();
    movedBook_ = bookUnderMovedBook_ = nullptr;
    overflowTold_ = false;
    room_ = view ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(view->getLocationMov()) : nullptr;
    if (!room_) return;
    if (auto final = room_->getChildByName(FINAL_POSITION)) final->setVisible(false);
    // The start order goes in first because loadGame leaves the field alone when nothing usable is
    // stored, and its result is not looked at here.
    booksGamePositions_ = booksStartPositions();
    const bool filled = areContainersFilled();
    if (filled) loadGame();
    initShelves();
    initBooks();
    updateShelvesMC();
    if (filled) return;
    // Until the containers are filled the books must not react; onAllContainersFilled connects
    // them. The two missing books stay transparent, except one whose item was already found.
    removeEventListeners();
    const std::pair<const char*, int> hidden[] = {{"activateCont1", BOOK_OF_CONTAINER_1},
                                                  {"activateCont2", BOOK_OF_CONTAINER_2}};
    for (const auto& [container, index] : hidden) {
        if (index >= static_cast<int>(books_.size())) continue;
        books_[index]->mc()->setAlpha(0);
        if (auto item = getItem(container); item && item->isFound()) showBook(index);
    }
}

// All or nothing: a missing clip leaves shelves_ empty, which tells initBooks to build no books.
// The index i is both a shelf's id and its slot in shelves_, and shelveAt depends on that.
void BooksMG::initShelves() {
    shelves_.clear();
    capacity_ = 0;
    for (int i = 0; i < SHELVES_COUNT; ++i) {
        const std::string name = SHELVE_PREFIX + std::to_string(i);
        auto clip = room_ ? room_->getChildByName(name) : nullptr;
        if (!clip) {
            LogError("The books' room has no shelf \"" + name + "\"; the books cannot be played.");
            shelves_.clear();
            return;
        }
        shelves_.push_back(std::make_unique<Shelve>(*this, clip, i));
    }
    // Shelf 0 sets the limit for both shelves, cut to whole units: a width of 812.7 gives 812.
    capacity_ = static_cast<int>(shelves_[0]->mc()->width());
}

// Needs the shelves from initShelves. A book's index picks its clip and its id comes from the
// arrangement, so at the start the clip "book12" carries id 1.
void BooksMG::initBooks() {
    removeEventListeners();
    books_.clear();
    if (shelves_.size() != SHELVES_COUNT) return;
    for (int i = 0; i < BOOKS_COUNT; ++i) {
        const std::string name = BOOK_PREFIX + std::to_string(i);
        auto clip = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(room_->getChildByName(name));
        if (!clip) {
            LogError("The books' room has no book \"" + name + "\"; the books cannot be played.");
            books_.clear();
            clearShelves();
            return;
        }
        books_.push_back(std::make_shared<Book>(clip, booksGamePositions_[i].id, *this));
    }
    for (int s = 0; s < SHELVES_COUNT; ++s) {
        std::vector<int> indexes;
        for (int i = 0; i < BOOKS_COUNT; ++i)
            if (booksGamePositions_[i].shelve == s) indexes.push_back(i);
        // Insertion runs from low to high places, since a place past the end of a list means
        // append. Shelf 1 starts with places 1 to 12: on an empty shelf, place 1 lands at index 0,
        // place 2 at index 1, and so on.
        std::stable_sort(indexes.begin(), indexes.end(), [this](int a, int b) {
            return booksGamePositions_[a].position < booksGamePositions_[b].position;
        });
        for (int i : indexes) shelves_[s]->addBookToPosition(booksGamePositions_[i].position, books_[i].get());
    }
    updateBooksPositionInfo();
}

void BooksMG::showBook(int index) {
    if (index >= 0 && index < static_cast<int>(books_.size())) books_[index]->mc()->setAlpha(1);
}

void BooksMG::onItemUsed(const std::string& itemName) {
    std::string name = itemName;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name == "drbook1") showBook(BOOK_OF_CONTAINER_1);
    else if (name == "drbook2") showBook(BOOK_OF_CONTAINER_2);
}

void BooksMG::onAllContainersFilled() {
    ActivatingMinigame::onAllContainersFilled();
    addEventListeners();
    showBook(BOOK_OF_CONTAINER_1);
    showBook(BOOK_OF_CONTAINER_2);
}

// --- the shelves' steps ---

void BooksMG::updateShelvesMC() {
    for (const auto& shelve : shelves_) shelve->updateMCs();
}

void BooksMG::clearShelves() {
    for (const auto& shelve : shelves_) shelve->clear();
}

void BooksMG::updateBooksPositionInfo() {
    for (const auto& shelve : shelves_) shelve->updateBooksPositionInfo();
}

void BooksMG::saveBooksPositionsOnShelves() {
    for (const auto& shelve : shelves_) shelve->saveBooksPositions();
}

void BooksMG::loadSavingBooksPositionsOnShelves() {
    for (const auto& shelve : shelves_) shelve->loadSavingBooksPositions();
}

void BooksMG::addEventListeners() {
    for (const auto& book : books_) book->addEventListeners();
}

void BooksMG::removeEventListeners() {
    for (const auto& book : books_) book->removeEventListeners();
}

// Bounds the chain in which two overfull shelves pass books back and forth. Within one outermost
// Placement 24 calls succeed and the 25th is refused; the log line comes once per opening, as
// initGraphics resets overflowTold_.
bool BooksMG::takeHandOver() {
    if (handOvers_ < BOOKS_COUNT) {
        ++handOvers_;
        return true;
    }
    if (!overflowTold_) LogError("The books of \"" + id + "\" are wider than both shelves; a shelf runs past its end.");
    overflowTold_ = true;
    return false;
}

// --- play ---

void BooksMG::updatePanel(bool flag) {
    // Once the final pause runs, the skip and the replay stay as it left them.
    const bool buttons = flag && !finalTimer_;
    enableBtnSkip(buttons);
    enableBtnBack(flag);
    enableBtnReplay(buttons);
    if (auto* panel = runningPanel()) panel->enableControls(flag, true);
}

// The neighbour is taken by index in books_, not by place on a shelf: index 7 gives book 6, and
// index 0, with nothing before it, gives book 1.
Book* BooksMG::getNextBook(const Book& book) const {
    if (books_.size() != BOOKS_COUNT) return nullptr;
    for (int i = 0; i < BOOKS_COUNT; ++i) {
        if (books_[i].get() != &book) continue;
        if (i == 0) return books_[1].get();
        if (i == BOOKS_COUNT - 1) return books_[i].get();
        return books_[i - 1].get();
    }
    return nullptr;
}

// Only inserts: a gap opened earlier must be taken out first, or the carried book would stand in
// the lists twice.
void BooksMG::addBookToShelve(Book& reference) {
    if (!movedBook_ || reference.shelve() < 0 || reference.shelve() >= static_cast<int>(shelves_.size())) return;
    Shelve& shelve = shelveAt(reference.shelve());
    int position = reference.shelvePosition();
    // updateMCs puts a clip's x at the middle of its slot, so the pointer's half of the reference
    // book decides the side. On a shelf of 12, a reference at 5 gives 6 for the right half; the
    // last one, at 11, stays 11.
    if (pointer_.x >= reference.mc()->x() && position < shelve.booksCount() - 1) ++position;
    shelve.addBookToPosition(position, movedBook_);
    updateShelvesMC();
    bookUnderMovedBook_ = &reference;
}

std::vector<int> BooksMG::readOrder() const {
    std::vector<int> order;
    for (const auto& shelve : shelves_)
        for (const Book* book : shelve->allBooks()) order.push_back(book->id());
    return order;
}

// The two shelves count as one row, so where it breaks does not matter: ids 0 to 10 on shelf 0 and
// 11 to 23 on shelf 1 win too. A book missing from both lists ends the test.
void BooksMG::checkWin() {
    const std::vector<int> order = readOrder();
    if (order.size() != BOOKS_COUNT) return;
    for (int i = 0; i < BOOKS_COUNT; ++i)
        if (order[i] != i) return;
    startFinalAnimation();
}

// --- the record ---

void BooksMG::saveGame() {
    // The three lists run in the order of books_, not along the shelves: id 1 on clip "book12" at
    // the front of shelf 1 becomes entry 12 with the values 1, 1 and 0.
    auto* record = booksRecord();
    if (!record || books_.size() != BOOKS_COUNT) return;
    Value ids = Value::newList(), shelves = Value::newList(), positions = Value::newList();
    for (const auto& book : books_) {
        ids.list()->push(Value(book->id()));
        shelves.list()->push(Value(book->shelve()));
        positions.list()->push(Value(book->shelvePosition()));
    }
    Value value = Value::newRecord();
    value.set(BooksData::ID, ids);
    value.set(BooksData::SHELVE, shelves);
    value.set(BooksData::SHELVE_POSITION, positions);
    record->setPosition(value);
}

// Takes a record whole or not at all. An empty reason means nothing was stored, which loadGame
// passes over in silence; any other reason is logged.
std::optional<BooksMG::Arrangement> BooksMG::readArrangement(const Value& stored, std::string* why) {
    const auto refuse = [why](const std::string& reason) -> std::optional<Arrangement> {
        if (why) *why = reason;
        return std::nullopt;
    };
    if (stored.isNone()) return refuse("");
    if (!stored.isRecord()) return refuse("it is no object");
    const auto read = [&stored](const char* key) {
        return puzzleAdventure::data::RecordList::numbers(stored.get(key), BOOKS_COUNT);
    };
    const auto ids = read(BooksData::ID), shelves = read(BooksData::SHELVE),
               positions = read(BooksData::SHELVE_POSITION);
    if (!ids || !shelves || !positions) return refuse("not 24 ids, shelves and places");
    // Range and wholeness are tested on the double, before the cast to int: 2.5 differs from its
    // floor of 2 and is refused, and so are NaN and infinity.
    const auto whole = [](double v, int low, int high) {
        return std::isfinite(v) && v == std::floor(v) && v >= low && v <= high;
    };
    Arrangement arrangement{};
    std::array<bool, BOOKS_COUNT> seen{};
    for (int i = 0; i < BOOKS_COUNT; ++i) {
        const double bookId = (*ids)[i], shelve = (*shelves)[i], position = (*positions)[i];
        if (!whole(bookId, 0, BOOKS_COUNT - 1)) return refuse("an id out of 0 to 23");
        if (seen[static_cast<int>(bookId)]) return refuse("an id twice");
        seen[static_cast<int>(bookId)] = true;
        if (!whole(shelve, 0, SHELVES_COUNT - 1)) return refuse("a shelf other than 0 and 1");
        if (!whole(position, 0, BOOKS_COUNT - 1)) return refuse("a place out of 0 to 23");
        arrangement[i] = {static_cast<int>(bookId), static_cast<int>(shelve), static_cast<int>(position)};
    }
    return arrangement;
}

bool BooksMG::loadGame() {
    auto* record = booksRecord();
    if (!record) return false;
    std::string why;
    const auto arrangement = readArrangement(record->getPosition(), &why);
    if (!arrangement) {
        if (!why.empty())
            LogError("The books' stored arrangement of \"" + id + "\" is left out (" + why +
                     "); the books start again.");
        return false;
    }
    booksGamePositions_ = *arrangement;
    return true;
}

void BooksMG::replay() {
    // Not during a carry, because movedBook_ points at a book that initBooks destroys, nor in the
    // final pause.
    if (finalTimer_ || movedBook_) return;
    removeEventListeners();
    clearShelves();
    if (auto* record = booksRecord()) record->setPosition(Value());
    booksGamePositions_ = booksStartPositions();
    bookUnderMovedBook_ = nullptr;
    initShelves();
    initBooks();
    updateShelvesMC();
}

// --- the win ---

void BooksMG::showFinalPosition() {
    for (const auto& book : books_) book->mc()->setVisible(false);
    if (auto final = room_ ? room_->getChildByName(FINAL_POSITION) : nullptr) final->setVisible(true);
}

void BooksMG::startFinalAnimation() {
    // One pause runs at a time, so a repeated skip or cheat has no effect.
    if (finalTimer_) return;
    if (movedBook_) movedBook_->cancelDrag();
    changeBtnBack(false);
    hideBtnReplay();
    hideSkipButton();
    hideQuestionMark();
    finalTimer_ = std::make_shared<puzzleAdventure::tools::GameTimer>(PAUSE);
    finalTick_ =
        finalTimer_->listen(platform::TimerEvent::TIMER, *this, [this](platform::Event&) { finishFinalPause(); });
    finalTimer_->start();
    showFinalPosition();
}

void BooksMG::dropFinalTimer() {
    // The listener goes first, so that stopping or destroying the timer cannot report back here.
    finalTick_.reset();
    if (finalTimer_) {
        finalTimer_->stop();
        finalTimer_->Destroy();
    }
    finalTimer_.reset();
}

void BooksMG::finishFinalPause() {
    // The timer reports from inside itself: it stays alive until its report is done.
    const auto keep = finalTimer_;
    removeEventListeners();
    // Dropped before winAndClose, because closeView would otherwise find the pause still running
    // and win a second time.
    dropFinalTimer();
    winAndClose();
}

void BooksMG::skipGame() { startFinalAnimation(); }

void BooksMG::onWinCheatPressed() { startFinalAnimation(); }

// --- closing ---

void BooksMG::dropPieces() {
    clearShelves();
    books_.clear();
    shelves_.clear();
    movedBook_ = bookUnderMovedBook_ = nullptr;
}

void BooksMG::closeView() {
    showInventory();
    if (movedBook_) movedBook_->cancelDrag();
    removeEventListeners();
    // Closing during the final pause still counts as the win. The timer is dropped before
    // winAndClose, so the nested pass through this method skips this branch.
    if (finalTimer_) {
        showFinalPosition();
        dropFinalTimer();
        // Closes through this method once more; the base's close below then does nothing.
        winAndClose();
    }
    dropPieces();
    room_.reset();
    ActivatingMinigame::closeView();
}

}  // namespace Brimwald::script::minigames::books
