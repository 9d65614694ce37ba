// Entry of the acquisition browser: one acquisition or one review per process,
// the session handed over in the environment by the case manager.

#include "browser/app/BrowserQmlTypes.h"
#include "browser/app/BrowserStartup.h"

int main(int argc, char* argv[])
{
    BrowserQmlTypes::registerTypes();
    return BrowserStartup::run(argc, argv);
}
