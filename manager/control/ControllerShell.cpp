// What the main window's shell asks of the controller beyond the other commands:
// the folder of other makers' notices and, in the cloud workspace, a guide window
// at the end of each browser session.

#include "manager/control/KalventController.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QQmlApplicationEngine>
#include <QUrl>

void KalventController::openLicenseFolder()
{
    // Shipped with the installation; a missing folder is not created.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QStringLiteral("/license")));
}

void KalventController::openGuideWindow()
{
    if (!m_engine)
        return;
    const qsizetype before = m_engine->rootObjects().size();
    m_engine->load(QUrl(QStringLiteral("qrc:/WebWindow.qml")));
    if (m_engine->rootObjects().size() == before)
        qCritical() << "The guide window could not be loaded";
}
