#pragma once

#include <QObject>
#include <QString>

class QQmlApplicationEngine;

// The Android device of a mobile acquisition, reached through adb (its absolute
// path is the setting "adbProgram"). In this form it takes screenshots of the
// device; the mirroring of the device screen is not part of it.
class MobileController : public QObject
{
    Q_OBJECT

public:
    MobileController(QQmlApplicationEngine* engine, const QString& deviceSerial, const QString& recordPath,
                     QObject* parent = nullptr);

    static constexpr int ScreenshotTimeoutMs = 30000;

    // Writes the device's current screen as PNG to the path; returns once adb
    // has ended (the interface keeps processing events meanwhile). False, with
    // the reason logged, when adb failed; the file may then be missing or empty.
    bool screenshot(const QString& path);
    // Ends the connection to the device.
    void end();

    QString deviceSerial() const { return m_deviceSerial; }

private:
    QString m_deviceSerial;
    QString m_recordPath;
    bool m_ended = false;
};
