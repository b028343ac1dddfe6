#pragma once
// Contract numbering lives with the other store operations of the core, where
// its tests run without a window; the main window includes it from here.
#include "core/NumeracjaUmow.h"
