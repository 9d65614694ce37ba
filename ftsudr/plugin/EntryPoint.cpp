// Entry of the plug-in: the engine calls firebird_udr_plugin once after loading
// the library and registers every routine whose factory the UDR macros put on
// the registration lists during static initialisation.

#include "ftsudr/plugin/FTS.h"

FB_UDR_IMPLEMENT_ENTRY_POINT
