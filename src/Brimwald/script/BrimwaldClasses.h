#pragma once

namespace Brimwald::script {

// Registers the bonus chapter's own room classes (its story scripts and close-ups) by the class
// names its room list gives.
void registerBrimwaldClasses();

}  // namespace Brimwald::script
