// Entry of the acquisition browser: one acquisition or one review per process,
// the session handed over in the environment by the case manager.

#include "browser/startup/BrowserStartup.h"
#include "browser/webengine/WebEngineLayer.h"

int main(int argc, char* argv[])
{
    // Before any thread starts: the process may be started again once.
    WebEngineLayer::restartWithEngineMemorySettings(argv);
    return BrowserStartup::run(argc, argv);
}
