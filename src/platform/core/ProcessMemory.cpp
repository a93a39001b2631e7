/*
 * Reads the second field of statm, the resident size in pages, and multiplies it by the page size
 * to get bytes.
 */
#include "platform/core/ProcessMemory.h"

#include <fstream>

#include <unistd.h>

namespace platform {

std::uint64_t memoryInUse() {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    long page = sysconf(_SC_PAGESIZE);
    return resident * static_cast<std::uint64_t>(page > 0 ? page : 4096);
}

}  // namespace platform
