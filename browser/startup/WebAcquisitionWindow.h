#pragma once

#include <QString>

class QQmlEngine;
class QQuickWindow;
class QWindow;

// The one acquisition window of a QML engine ("qrc:/WebAcquisitionWindow.qml"),
// used first as the start-up window and later filled with the session's views.
class WebAcquisitionWindow
{
public:
    WebAcquisitionWindow() = delete;

    static constexpr const char* ObjectName = "webAcquisitionWindow";
    static constexpr const char* Source = "qrc:/WebAcquisitionWindow.qml";

    // The existing window among the engine's direct children, else a new one with
    // the screen index and route label as initial properties; null on failure.
    static QWindow* getOrCreate(QQmlEngine* engine, int screenIndex, const QString& route);
};
