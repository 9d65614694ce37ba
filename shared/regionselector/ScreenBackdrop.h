#pragma once

#include <QObject>
#include <QUrl>

class QQmlEngine;

// The still picture of a screen that the screen region selector draws beneath
// its selection where the desktop cannot show through its window: on an X
// display without a compositing manager a transparent window is black, and the
// person would select blind. The picture is taken when the selector asks for
// it, before its window shows, and is held in memory only.
class ScreenBackdrop : public QObject
{
    Q_OBJECT
public:
    // The image provider's name: "image://screenbackdrop/<screen index>/<serial>".
    static constexpr const char* ProviderName = "screenbackdrop";
    // The root-context property through which the selector asks.
    static constexpr const char* ContextName = "screenBackdrop";

    explicit ScreenBackdrop(QObject* parent = nullptr);

    // Gives the engine the image provider and, parented to the engine, the
    // context property.
    static void install(QQmlEngine* engine);

    // Whether a selector's transparent window would be black: the "xcb"
    // platform without a compositing manager.
    Q_INVOKABLE bool needed() const;
    // The address of a new picture of the screen at the index (the first
    // screen for an index without one).
    Q_INVOKABLE QUrl source(int screenIndex);

private:
    quint64 m_serial = 0;
};
