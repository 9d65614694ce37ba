#pragma once

// The start of a test process whose views hold web views: the engine set up
// before the application object exists, without GPU and background traffic.

#include <QGuiApplication>
#include <QTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

namespace ManagerTestHost {

inline void prepareWebEngine()
{
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-background-networking --disable-component-update "
                                          "--no-first-run --disable-sync");
    QtWebEngineQuick::initialize();
}

// The main function of such a test: its test object run on a GUI application.
template <typename TestObject> int webEngineTestMain(int argc, char* argv[])
{
    prepareWebEngine();
    QGuiApplication app(argc, argv);
    TestObject test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace ManagerTestHost
