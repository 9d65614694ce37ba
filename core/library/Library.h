#pragma once

#include "velmo_lib_export.h"

extern "C" {
// Registers the library's resource tree (views, page hooks, images) so that the
// programs can load them. Returns 1.
VELMO_LIB_EXPORT int initializeLibrary();
}
