#pragma once

#include "velmo_forensics_export.h"

#include <QObject>
#include <QString>

// The state of the installed yt-dlp as the settings view shows it. This form
// locates the program and reads its cached version; checking and updating come
// later and report that they are not available.
class VELMO_FORENSICS_EXPORT YtDlpUpdater : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentVersion READ currentVersion NOTIFY currentVersionChanged)
    Q_PROPERTY(QString latestVersion READ latestVersion NOTIFY latestVersionChanged)
    Q_PROPERTY(bool updateAvailable READ updateAvailable NOTIFY updateAvailableChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool updating READ updating NOTIFY updatingChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged)

public:
    explicit YtDlpUpdater(QObject* parent = nullptr);

    QString currentVersion() const { return m_currentVersion; }
    QString latestVersion() const { return m_latestVersion; }
    bool updateAvailable() const { return false; }
    bool busy() const { return false; }
    bool updating() const { return false; }
    QString statusText() const { return m_statusText; }
    QString ytDlpPath() const { return m_ytDlpPath; }

    Q_INVOKABLE void checkForUpdate();
    Q_INVOKABLE void update();

signals:
    void currentVersionChanged();
    void latestVersionChanged();
    void updateAvailableChanged();
    void busyChanged();
    void updatingChanged();
    void statusTextChanged();

private:
    void setStatusText(const QString& text);

    QString m_currentVersion;
    QString m_latestVersion;
    QString m_statusText;
    QString m_ytDlpPath;
};
