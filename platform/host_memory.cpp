#include "platform/host_memory.h"

#include <unistd.h>

namespace {
// What to report when the system will not say: far more than a store needs.
constexpr std::uint64_t PLENTY = 64ull * 1024 * 1024;
}  // namespace

std::uint64_t hostFreeMemoryBytes() {
    long pages = ::sysconf(_SC_AVPHYS_PAGES);
    long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) {
        return PLENTY;
    }
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}
