// Entry of the plug-in: the engine calls firebird_udr_plugin once after loading
// the library and registers every routine declared with the UDR macros.

#include <firebird/Interface.h>

#define FB_UDR_STATUS_TYPE ::Firebird::ThrowStatusWrapper
#ifndef FB_DLL_EXPORT
#define FB_DLL_EXPORT __attribute__((visibility("default")))
#endif

#include <firebird/UdrCppEngine.h>

FB_UDR_IMPLEMENT_ENTRY_POINT
