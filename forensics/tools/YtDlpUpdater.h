#pragma once

#include "velmo_forensics_export.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QNetworkAccessManager;
class QProcess;

// The installed yt-dlp as the settings view shows it: its version (the cached
// one first), the latest released version from the release feed, and the update
// through the program's own "-U". Runs on the thread that owns it; the program
// and the feed are asked asynchronously.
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
    // Time the version query may take before the program is killed.
    static constexpr int VersionTimeoutMs = 20000;
    // Time the release feed may take.
    static constexpr int FeedTimeoutMs = 20000;
    // The file beside the program that caches its version.
    static constexpr const char* VersionCacheFileName = "yt-dlp.version";

    // The program in "YT-DLP" beside the application, the feed of the start-up document.
    explicit YtDlpUpdater(QObject* parent = nullptr);
    // An empty feed address is read from the start-up document at each check.
    YtDlpUpdater(const QString& program, const QString& releaseFeed, QObject* parent = nullptr);
    ~YtDlpUpdater() override;

    QString currentVersion() const { return m_currentVersion; }
    QString latestVersion() const { return m_latestVersion; }
    // False while the latest version is unknown; true when the installed one is
    // unknown; else whether the installed one is older.
    bool updateAvailable() const;
    bool busy() const { return m_busy; }
    bool updating() const { return m_updating; }
    QString statusText() const { return m_statusText; }
    QString ytDlpPath() const { return m_ytDlpPath; }

    // Negative, zero or positive as version a is older, equal or newer than b;
    // dotted numbers compared part by part, a leading "v" ignored.
    static int compareVersions(const QString& a, const QString& b);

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
    // Sets the status for a missing, non-file or non-executable program; false then.
    bool checkProgram();
    // Runs the program; the callback gets whether it succeeded, its output and its error text.
    void runProgram(const QStringList& arguments, int timeoutMs,
                    std::function<void(bool, const QString&, const QString&)> done);
    void fetchLatest();
    void setCurrentVersion(const QString& version);
    void setLatestVersion(const QString& version);
    void setBusy(bool value);
    void setUpdating(bool value);
    void setStatusText(const QString& text);
    void storeCachedVersion(const QString& version) const;
    QString releaseFeed() const;

    QString m_currentVersion;
    QString m_latestVersion;
    QString m_statusText;
    QString m_ytDlpPath;
    QString m_releaseFeed;
    bool m_busy = false;
    bool m_updating = false;
    QNetworkAccessManager* m_network = nullptr;
    QPointer<QProcess> m_process;
};
