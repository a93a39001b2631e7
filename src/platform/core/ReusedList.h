#pragma once
// A scratch list for per-frame walks that keeps its storage between uses; a use nested
// inside another (a handler starting the same walk) gets a list of its own.

#include <vector>

namespace platform {

template <typename T>
class ReusedList {
public:
    /// One per call site, static: holds the storage that is reused.
    struct Store {
        std::vector<T> items;
        bool inUse = false;
    };

    explicit ReusedList(Store& store) : store_(store), outer_(!store.inUse) {
        store_.inUse = true;
        list().clear();
    }
    ~ReusedList() {
        if (outer_) store_.inUse = false;
    }
    ReusedList(const ReusedList&) = delete;
    ReusedList& operator=(const ReusedList&) = delete;

    std::vector<T>& list() { return outer_ ? store_.items : own_; }

private:
    Store& store_;
    bool outer_;
    std::vector<T> own_;
};

}  // namespace platform
