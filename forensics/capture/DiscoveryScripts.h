#pragma once

#include "velmo_forensics_export.h"

#include <QString>

// The page scripts that find the scrollable elements of a page (script world
// 42), with the social platforms' domains of the service settings filled in.
namespace DiscoveryScripts {

// The scan: leaves `collectedDivs`, `retDivs` and `getDivs` in the page.
VELMO_FORENSICS_EXPORT QString scan();
// The filter of what the user can see, run after the scan.
VELMO_FORENSICS_EXPORT QString filter();
// The check for an open post dialog; its value is the JSON text {"active": bool}.
VELMO_FORENSICS_EXPORT QString modalContext();

} // namespace DiscoveryScripts
