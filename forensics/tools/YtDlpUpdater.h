#pragma once

#include "velmo_forensics_export.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QProcess;

// The installed yt-dlp as the settings view shows it: its version (the cached
// one first), the latest released version, and the update. In plain mode it
// drives the program in "YT-DLP" beside the application (its "--version", the
// release API, its own "-U"); while the tool runtime is enabled it hands both
// operations to the runtime's refresh of the video group on the global pool.
// Runs on the thread that owns it; every operation returns at once and reports
// through the properties.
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
    // Time a version run may take before the program is killed.
    static constexpr int VersionTimeoutMs = 20000;
    // Time the release request may take before it is aborted.
    static constexpr int ReleaseTimeoutMs = 20000;
    // The file beside the program that caches its version.
    static constexpr const char* VersionCacheFileName = "yt-dlp.version";
    // Path of the latest release below the release API base (service setting "releaseApi").
    static constexpr const char* ReleasePath = "/repos/yt-dlp/yt-dlp/releases/latest";

    // Plain mode: the program that the downloads run (YtDlpRules::ytDlpPath);
    // the release API of the service settings. Runtime mode: the product
    // runtime's program.
    explicit YtDlpUpdater(QObject* parent = nullptr);
    // Plain mode with the given program, the application's own, and the
    // release API base (empty: the service setting).
    YtDlpUpdater(const QString& program, const QString& releaseApi, QObject* parent = nullptr);
    ~YtDlpUpdater() override;

    QString currentVersion() const { return m_currentVersion; }
    QString latestVersion() const { return m_latestVersion; }
    bool updateAvailable() const { return m_updateAvailable; }
    bool busy() const { return m_busy; }
    bool updating() const { return m_updating; }
    QString statusText() const { return m_statusText; }
    QString ytDlpPath() const { return m_ytDlpPath; }

    // Lowers the release request's bound (tests).
    void setReleaseTimeoutMs(int timeoutMs) { m_releaseTimeoutMs = timeoutMs; }

    // Trimmed, without a leading "stable@", "nightly@", "yt-dlp " and "v", in that order.
    static QString normalizeVersion(const QString& text);
    // The last date version (yyyy.mm.dd, optionally after "stable@" or "nightly@")
    // in the text, normalised; empty without one.
    static QString extractVersionFromText(const QString& text);
    // -1, 0 or 1 as lhs is older, equal or newer: the runs of digits compared as
    // numbers position by position, a missing or oversized part counting as 0.
    static int compareVersions(const QString& lhs, const QString& rhs);
    // The normalised "tag_name" of the release service's answer; false when the
    // answer is not a JSON object.
    static bool readReleaseAnswer(const QByteArray& answer, QString* version);

    // Beside the application's own program; empty for another, whose folder
    // is not the application's to write.
    QString versionCachePath() const;
    // Whether the program is the application's own ("YT-DLP" beside it), which
    // "-U" updates; another (Debian's, the one that QUORVEX_YT_DLP names) is
    // updated where it was installed, and the status names it.
    bool ownProgram() const { return m_ownProgram; }
    QString readCachedVersion() const;
    void writeCachedVersion(const QString& version) const;

    Q_INVOKABLE void checkForUpdate();
    Q_INVOKABLE void update();

    void setCurrentVersion(const QString& version);
    void setLatestVersion(const QString& version);
    void setUpdateAvailable(bool value);
    void setBusy(bool value);
    void setUpdating(bool value);
    void setStatusText(const QString& text);
    void refreshUpdateAvailable();

    // Runtime mode: the refresh of the video group on the global pool,
    // installing when update is set.
    void checkUnixTools(bool update);
    void fetchInstalledVersion();
    // The newest release; with a problem of the program (it cannot run), the
    // problem stays the status and nothing is offered to update.
    void fetchLatestVersion(const QString& programProblem = QString());

signals:
    void currentVersionChanged();
    void latestVersionChanged();
    void updateAvailableChanged();
    void busyChanged();
    void updatingChanged();
    void statusTextChanged();

private:
    struct RunResult
    {
        bool started = false;
        bool succeeded = false; // normal exit with code 0
        QString output;         // trimmed standard output
        QString error;          // trimmed standard error, or the reason it did not start
    };

    // The message for a missing, non-file or non-executable program; empty when usable.
    QString programProblem() const;
    bool checkProgram();
    // Runs the program with the arguments; a positive time-out kills it then.
    void runProgram(const QStringList& arguments, int timeoutMs, std::function<void(const RunResult&)> done);
    // Reads the installed version again after "-U".
    void rereadInstalledVersion();
    QString releaseApi() const;
    // The status of a check that ended: the program named where it is not
    // the application's own, with the text that follows.
    QString checkedStatus(const QString& text) const;

    QString m_currentVersion;
    QString m_latestVersion;
    bool m_updateAvailable = false;
    bool m_busy = false;
    bool m_updating = false;
    QString m_statusText;
    QString m_ytDlpPath;
    bool m_ownProgram = true;
    QString m_releaseApi;
    int m_releaseTimeoutMs = ReleaseTimeoutMs;
    QPointer<QProcess> m_process;
};
