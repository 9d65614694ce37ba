#pragma once

// The case manager's main window with the real controller, on which the tests
// of the acquisition forms open the forms as the case page does, find their
// parts by object name and press them with the pointer.

#include "core/sealing/Telemetry.h"
#include "core/services/ServiceSettings.h"
#include "manager/control/KalventController.h"
#include "manager/settings/Configuration.h"
#include "tests/manager/common/ManagerTestHost.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class FormTestHost
{
public:
    // Sets up the folders, the configuration and the controller; false when the
    // main window did not come up.
    bool start(const QString& domain)
    {
        if (!m_home.isValid())
            return false;
        // No splash is shown: the controller's construction need not last the
        // splash's shortest time.
        if (!qEnvironmentVariableIsSet(ServiceSettings::EnvironmentVariable)) {
            const QString services = m_home.filePath(QStringLiteral("services.json"));
            QFile file(services);
            if (!file.open(QIODevice::WriteOnly) ||
                file.write(
                    QJsonDocument(QJsonObject{{QLatin1String(ServiceSettings::SplashMinimumMs), "0"}}).toJson()) <= 0)
                return false;
            file.close();
            qputenv(ServiceSettings::EnvironmentVariable, QFile::encodeName(services));
        }
        ManagerTestHost::Setup setup;
        setup.programFolder = false;
        setup.startupPages = false;
        if (!ManagerTestHost::prepare(m_home.path(), domain, setup) ||
            !QDir().mkpath(m_home.filePath(QStringLiteral("data"))))
            return false;
        m_host.configuration = std::make_unique<Configuration>();
        m_host.configuration->setDataFolder(m_home.filePath(QStringLiteral("data")));
        return m_host.build(ManagerTestHost::Controller::Splash::None) && window() &&
               QTest::qWaitForWindowExposed(window(), 30000);
    }

    void stop() { m_host.reset(); }

    QString home() const { return m_home.path(); }
    KalventController* controller() const { return m_host.controller.get(); }
    Configuration* configuration() const { return m_host.configuration.get(); }
    QQmlApplicationEngine* engine() const { return m_host.engine.get(); }
    QQuickWindow* window() const
    {
        return m_host.controller ? qobject_cast<QQuickWindow*>(m_host->mainWindowObject()) : nullptr;
    }

    // A pop-up made by the main window as the case page makes it.
    QObject* open(const QString& file, const QVariantMap& properties = {})
    {
        QVariant popup;
        QMetaObject::invokeMethod(window(), "createPopup", Q_RETURN_ARG(QVariant, popup), Q_ARG(QVariant, file),
                                  Q_ARG(QVariant, properties));
        QObject* object = popup.value<QObject*>();
        if (object) {
            // Destroyed once closed, as the case page does.
            QObject::connect(object, SIGNAL(closed()), object, SLOT(deleteLater()));
            QMetaObject::invokeMethod(object, "open");
        }
        return object;
    }

    // A shown item of that name below the root; pop-ups show theirs on the
    // window's overlay, an item of the content.
    static QQuickItem* find(QQuickItem* root, const QString& name)
    {
        QList<QQuickItem*> pending{root};
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeFirst();
            if (!item || !item->isVisible())
                continue;
            if (item->objectName() == name)
                return item;
            pending.append(item->childItems());
        }
        return nullptr;
    }

    // A shown part of any pop-up or of the window.
    QQuickItem* item(const QString& name) const { return find(window()->contentItem(), name); }

    // The shown pop-up of that object name.
    QObject* popup(const QString& name) const
    {
        for (QObject* child : window()->findChildren<QObject*>(name))
            if (child->property("visible").toBool() && child->property("opened").toBool())
                return child;
        return nullptr;
    }

    QStringList seenPopups() const { return ManagerTestHost::seenPopups(window()); }

    QPoint centre(QQuickItem* item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    // Scrolls the flickable that holds the item until the item is in view.
    static void reveal(QQuickItem* item)
    {
        for (QQuickItem* up = item ? item->parentItem() : nullptr; up; up = up->parentItem()) {
            if (!up->inherits("QQuickFlickable"))
                continue;
            auto* content = qvariant_cast<QQuickItem*>(up->property("contentItem"));
            const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
            const qreal visible = up->height();
            const qreal contentY = up->property("contentY").toReal();
            if (top < contentY || top + item->height() > contentY + visible) {
                const qreal limit = qMax<qreal>(0, up->property("contentHeight").toReal() - visible);
                up->setProperty("contentY", qBound<qreal>(0, top - 8, limit));
            }
            return;
        }
    }

    bool click(QQuickItem* item)
    {
        if (!item)
            return false;
        reveal(item);
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centre(item));
        return true;
    }

    void hover(QQuickItem* item)
    {
        reveal(item);
        QTest::mouseMove(window(), centre(item));
    }

    // Types into the item after a click into it.
    void type(QQuickItem* field, const QString& text)
    {
        click(field);
        for (const QChar character : text)
            QTest::keyClick(window(), character.toLatin1());
    }

private:
    QTemporaryDir m_home;
    ManagerTestHost::Controller m_host;
};
