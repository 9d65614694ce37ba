#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class MirrorManager;
class QQmlApplicationEngine;

// The mirrored Android device of a mobile acquisition: it prepares Qt Quick
// for the mirrored screen, publishes the MirrorManager to the mobile window,
// saves screenshots of the device's current picture and ends the mirroring.
class MobileController : public QObject
{
    Q_OBJECT

public:
    MobileController(QQmlApplicationEngine* engine, const QString& deviceSerial, const QString& recordPath,
                     QObject* parent = nullptr);
    ~MobileController() override;

    // Saves the connected device's current picture as PNG at the path before
    // it returns; without a connected device no file is written.
    void screenshot(const QString& path);
    // Stops the sound, uninstalls the audio app and disconnects the device;
    // the device recording is complete once this returns.
    void end();

    QString deviceSerial() const { return m_deviceSerial; }
    MirrorManager* manager() const { return m_manager; }
    // The device recordings that could not be written completely, by path.
    QStringList failedRecordings() const { return m_failedRecordings; }

signals:
    void recordingFailed(const QString& recordFilePath);
    // The device broke the control protocol and its mirroring ended.
    void deviceSessionRefused(const QString& serial, const QString& reason);

private:
    // The serial connected, else the one of the session.
    QString addressedSerial() const;

    QString m_deviceSerial;
    MirrorManager* m_manager = nullptr;
    QStringList m_failedRecordings;
};
