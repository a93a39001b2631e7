#include "Brimwald/script/BrimwaldClasses.h"

#include "Brimwald/script/puzzleframes/BrokenBoatPF.h"
#include "Brimwald/script/puzzleframes/StashPF.h"
#include "Brimwald/script/puzzleframes/WagonPF.h"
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
    add<puzzleframes::WagonPF>();
    add<puzzleframes::BrokenBoatPF>();
    add<puzzleframes::StashPF>();

    // The chapter's story scripts.
}

}  // namespace Brimwald::script
