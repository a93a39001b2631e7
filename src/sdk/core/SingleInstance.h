#pragma once
// Holder of the framework's single instances: each is built by the first
// GetInstance() call and lives until the program ends. Test fixtures drop them
// all so every test starts from fresh managers.

#include <functional>
#include <memory>

namespace sdk::core {

class SingleInstances {
public:
    /// The one instance of T, built on first use.
    template <class T>
    static T& of() {
        static std::unique_ptr<T> slot;
        if (!slot) {
            slot = std::make_unique<T>();
            onDrop([] { slot.reset(); });
        }
        return *slot;
    }

    /// For test fixtures only: destroys every instance, newest first.
    static void dropAllForTesting();
    /// For a single instance kept elsewhere: `drop` runs with the others, in the same order.
    static void onDrop(std::function<void()> drop);
};

}  // namespace sdk::core
