#pragma once

#include "velmo_forensics_export.h"

extern "C" {
// Registers the forensics library's resources (page scripts, extractor plug-in). Returns 1.
VELMO_FORENSICS_EXPORT int initializeForensicsLibrary();
}
