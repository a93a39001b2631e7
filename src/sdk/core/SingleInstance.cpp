#include "sdk/core/SingleInstance.h"

#include <vector>

namespace sdk::core {

namespace {
std::vector<std::function<void()>>& drops() {
    static std::vector<std::function<void()>> list;
    return list;
}
}  // namespace

void SingleInstances::onDrop(std::function<void()> drop) { drops().push_back(std::move(drop)); }

void SingleInstances::dropAllForTesting() {
    // A destructor may reach for another instance and rebuild it; drop until none is left.
    auto& list = drops();
    while (!list.empty()) {
        auto drop = std::move(list.back());
        list.pop_back();
        drop();
    }
}

}  // namespace sdk::core
