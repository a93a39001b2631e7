#pragma once
// A list with a cursor that goes round: reading gives the element at the cursor, advancing
// moves it on and back to the first after the last. The item remark lists use it, so that
// repeated taps go through their remarks in turn.
//
//   ArrayEx<std::string> ids;
//   ids.setArray({"m1", "m2"});
//   ids.current();   // "m1"
//   ids.next();      // now "m2"

#include <cstddef>
#include <utility>
#include <vector>

namespace puzzleAdventure::tools {

template <class T>
class ArrayEx {
public:
    /// Copies the elements; the cursor goes back to the first.
    void setArray(std::vector<T> elements) {
        items_ = std::move(elements);
        cursor_ = 0;
    }
    bool empty() const { return items_.empty(); }
    std::size_t size() const { return items_.size(); }
    std::size_t cursor() const { return cursor_; }
    /// The element at the cursor; must not be called on an empty list.
    const T& current() const { return items_[cursor_]; }
    const T& front() const { return items_.front(); }
    /// Nothing on an empty list.
    void next() {
        if (!items_.empty()) cursor_ = (cursor_ + 1) % items_.size();
    }
    const std::vector<T>& items() const { return items_; }

private:
    std::vector<T> items_;
    std::size_t cursor_ = 0;
};

}  // namespace puzzleAdventure::tools
