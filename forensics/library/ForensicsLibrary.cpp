#include "forensics/library/ForensicsLibrary.h"

#include <QtCore/qglobal.h>

static void registerForensicsScripts()
{
    Q_INIT_RESOURCE(forensics_scripts);
}

extern "C" int initializeForensicsLibrary()
{
    // The resources also register when the library loads; registering again
    // changes nothing for their readers. The translations register on load.
    registerForensicsScripts();
    return 1;
}
