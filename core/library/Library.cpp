#include "core/library/Library.h"

extern "C" int initializeLibrary()
{
    // Resources compiled into the library register themselves when it loads.
    return 1;
}
