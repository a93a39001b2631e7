#include "Brimwald/script/BrimwaldClasses.h"

#include "sdk/core/ClassRegistry.h"

namespace Brimwald::script {

namespace {
template <class T>
[[maybe_unused]] void add() {
    sdk::core::ClassRegistry::instance().add(T::CLASS_NAME, [] { return std::make_shared<T>(); });
}
}  // namespace

void registerBrimwaldClasses() {
    // The chapter's close-ups.

    // The chapter's story scripts.
}

}  // namespace Brimwald::script
