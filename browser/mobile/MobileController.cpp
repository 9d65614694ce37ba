#include "browser/mobile/MobileController.h"

#include "core/process/ChildProcessEnvironment.h"
#include "core/services/ServiceSettings.h"

#include <QDebug>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

MobileController::MobileController(QQmlApplicationEngine* engine, const QString& deviceSerial,
                                   const QString& recordPath, QObject* parent)
    : QObject(parent), m_deviceSerial(deviceSerial), m_recordPath(recordPath)
{
    Q_UNUSED(engine)
}

bool MobileController::screenshot(const QString& path)
{
    if (m_ended || m_deviceSerial.isEmpty()) {
        qWarning() << "Mobile screenshot refused: no connected device";
        return false;
    }
    QProcess adb;
    ChildProcessEnvironment::apply(adb);
    adb.setStandardOutputFile(path, QIODevice::Truncate);
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(&adb, &QProcess::finished, &loop, &QEventLoop::quit);
    connect(&adb, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    adb.start(ServiceSettings::value(ServiceSettings::AdbProgram),
              {QStringLiteral("-s"), m_deviceSerial, QStringLiteral("exec-out"), QStringLiteral("screencap"),
               QStringLiteral("-p")});
    deadline.start(ScreenshotTimeoutMs);
    if (adb.state() != QProcess::NotRunning)
        loop.exec();
    if (adb.state() != QProcess::NotRunning) {
        adb.kill();
        adb.waitForFinished(1000);
        qWarning() << "Mobile screenshot: adb did not finish within" << ScreenshotTimeoutMs << "ms";
        return false;
    }
    if (adb.error() == QProcess::FailedToStart || adb.exitStatus() != QProcess::NormalExit || adb.exitCode() != 0) {
        qWarning().noquote() << "Mobile screenshot: adb failed:" << adb.errorString()
                             << QString::fromLocal8Bit(adb.readAllStandardError()).trimmed();
        return false;
    }
    return true;
}

void MobileController::end()
{
    m_ended = true;
}
