/*
 * Tunes the C library's malloc through mallopt so freed memory stays with the process.
 */
#include "platform/system/PamiecProcesu.h"

#include <malloc.h>

namespace platforma {

void ZatrzymujZwolnionaPamiec() {
    constexpr int kMB = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, 32 * kMB);
    mallopt(M_TRIM_THRESHOLD, 128 * kMB);
}

} // namespace platforma
