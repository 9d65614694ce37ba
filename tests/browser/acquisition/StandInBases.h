#pragma once

// The parts of the controller and configuration stand-ins of the view tests
// (RecordingController.qml, ConfigurationStandIn.qml) that QML cannot declare:
// the properties whose names begin with a capital. Registered as Quorvex.Test.
// And the session stand-in ("session") the views read.

#include <QObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QString>

class ControllerStandInBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString EvidenceId MEMBER m_evidenceId NOTIFY evidenceIdChanged)

signals:
    void evidenceIdChanged();

private:
    QString m_evidenceId = QStringLiteral("E-20261217-100000001UTC");
};

class ConfigurationStandInBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString InitialPage MEMBER m_initialPage NOTIFY initialPageChanged)

signals:
    void initialPageChanged();

private:
    QString m_initialPage;
};

inline void registerStandInBases()
{
    qmlRegisterType<ControllerStandInBase>("Quorvex.Test", 1, 0, "ControllerStandInBase");
    qmlRegisterType<ConfigurationStandInBase>("Quorvex.Test", 1, 0, "ConfigurationStandInBase");
}

// The session as the views see it, owned by the engine.
inline QObject* createSessionStandIn(QQmlEngine* engine)
{
    QQmlComponent session(engine);
    session.setData("import QtQml\nQtObject { property string version: \"6.4.6110.4\"; property string "
                    "acquisitionId: \"A-20261217-100000000UTC\"; property string userName: \"Ada\"; "
                    "property string userSurname: \"Lovelace\" }",
                    QUrl());
    QObject* object = session.create();
    if (object)
        object->setParent(engine);
    return object;
}
