#pragma once

namespace Brimwald::script {

// Registers the bonus chapter's own room classes (its story scripts and close-ups) by the class
// names its room list gives; a class built here takes over from its stand-in.
void registerBrimwaldClasses();

}  // namespace Brimwald::script
