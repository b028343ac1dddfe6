#pragma once

namespace platforma {

// Freed heap memory stays with the process for the next large load (a
// report's rows over a year, a list of every contract) instead of going back
// to the system at once, to be faulted in again page by page by the next
// load: blocks below 32 MB (the most the C library allows) come from the
// heap, and its free top is given back only beyond 128 MB. Called once, at
// the start, before any large allocation.
void ZatrzymujZwolnionaPamiec();

} // namespace platforma
