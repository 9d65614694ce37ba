#include "forensics/library/ForensicsLibrary.h"

extern "C" int initializeForensicsLibrary()
{
    // Resources compiled into the library register themselves when it loads.
    return 1;
}
