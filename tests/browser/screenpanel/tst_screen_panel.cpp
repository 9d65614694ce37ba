// Qt Quick Test cases of the screen acquisition panel and its recording outline
// (the tst_*.qml files beside this one), loaded from the program's resources,
// offscreen, with a stand-in of the controller that records every call.

#include "browser/app/BrowserQmlTypes.h"

#include <QtQuickTest/quicktest.h>

int main(int argc, char** argv)
{
    BrowserQmlTypes::registerTypes();
    return quick_test_main(argc, argv, "screen_panel", QUICK_TEST_SOURCE_DIR);
}
