#pragma once
// The figure of memory in use that the loaders write into their log lines.
// [X] resident bytes of the process (Linux /proc); 0 where unknown
// [ ] forced collection: nothing to collect, memory is released when the last owner lets go

#include <cstdint>

namespace platform {

/// Resident memory of the process in bytes; 0 when the system does not tell.
std::uint64_t memoryInUse();

}  // namespace platform
