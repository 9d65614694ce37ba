/*
 * Finds the engine's window by its object name or builds it from QML; a window that already exists
 * is returned as it is, with the screen index and route ignored.
 */
#include "browser/startup/WebAcquisitionWindow.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QWindow>

QWindow* WebAcquisitionWindow::getOrCreate(QQmlEngine* engine, int screenIndex, const QString& route)
{
    if (!engine)
        return nullptr;
    const QString name = QLatin1String(ObjectName);
    for (QObject* child : engine->children()) {
        auto* window = qobject_cast<QWindow*>(child);
        if (window && window->objectName() == name)
            return window;
    }
    QQmlComponent component(engine, QUrl(QLatin1String(Source)));
    QObject* object = component.createWithInitialProperties(
        {{QStringLiteral("screenIndex"), screenIndex}, {QStringLiteral("route"), route}});
    auto* window = qobject_cast<QWindow*>(object);
    if (window) {
        // The cast picks QObject::setParent(), which QWindow hides with its own; the engine then
        // owns the window and the search above finds it.
        static_cast<QObject*>(window)->setParent(engine);
        return window;
    }
    delete object;
    qCritical() << "Cannot create the web acquisition window:" << component.errors();
    return nullptr;
}
