#include "Brimwald/script/BrimwaldClasses.h"

#include "Brimwald/script/puzzleframes/BasementPF.h"
#include "Brimwald/script/puzzleframes/StupidToolsPF.h"
#include "Brimwald/script/puzzleframes/WardrobePF.h"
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
    add<puzzleframes::BasementPF>();
    add<puzzleframes::StupidToolsPF>();
    add<puzzleframes::WardrobePF>();

    // The chapter's story scripts.
}

}  // namespace Brimwald::script
