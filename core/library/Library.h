#pragma once

#include "velmo_lib_export.h"

extern "C" {
// Registers the library's resource tree (page hook scripts, images) so that the
// programs can load them. Returns 1. The views live in the programs.
VELMO_LIB_EXPORT int initializeLibrary();
}
