#pragma once

#include "velmo_forensics_export.h"

#include "forensics/tools/CookieExporter.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class DownloadProcessTree;
class QProcess;

// The video of one web page, with yt-dlp: the probe (is there a video to
// download?) on the global pool, and the download into an evidence folder with
// progress and a shared cancel flag. `ytdDownload` starts yt-dlp on the calling
// thread; `ytdFinish`, on the same thread, waits for it, runs the metadata
// stages, writes the status file and always removes the cookie file. QML type
// "ForensicsVideo".
class VELMO_FORENSICS_EXPORT Video : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool checked READ checked WRITE setChecked NOTIFY checkedChanged)
    Q_PROPERTY(bool available READ available WRITE setAvailable NOTIFY availableChanged)
    Q_PROPERTY(bool checking READ checking WRITE setChecking NOTIFY checkingChanged)
    Q_PROPERTY(int progress READ progress WRITE setProgress NOTIFY progressChanged)
    // The User-Agent of every request yt-dlp sends: the one that the page's
    // view sends to its site; empty, yt-dlp's own. Set before a check or a
    // download, which take it as it is then.
    Q_PROPERTY(QString userAgent READ userAgent WRITE setUserAgent NOTIFY userAgentChanged)

public:
    static constexpr int StageTimeoutMs = 120000;

    explicit Video(QObject* parent = nullptr);
    ~Video() override;

    static void registerQmlType();
    // The last percentage that yt-dlp's "[download]" lines in the text report,
    // 0 to 100 (0 for one that is not a number in range), or -1 when none does.
    static int lastProgress(const QByteArray& text);

    bool checked() const { return m_checked; }
    bool available() const { return m_available; }
    bool checking() const { return m_checking; }
    int progress() const { return m_progress; }
    QString userAgent() const;
    void setUserAgent(const QString& agent);
    // Why the last download produced nothing, in the records' words: what kept
    // yt-dlp from starting, or why its download stage failed (its own reason
    // where it gave one); empty when it completed or was cancelled.
    QString failure() const;
    void setChecked(const bool& value);
    void setAvailable(const bool& value);
    void setChecking(const bool& value);
    // Outside 0..100 stores 0; from another thread it moves to the object's.
    void setProgress(const int& value);

    // Blocking probe; true when yt-dlp describes a downloadable video.
    bool isVideoDownloadable(const QString& cookiesFile, const QString& url);
    bool isVideoDownloadable(const QString& cookiesFile, const QString& url, const QString& proxyUrl,
                             const QString& agent = QString());

    // True once yt-dlp was asked to start; false when nothing was started.
    // Call `ytdFinish` afterwards whatever the result.
    bool ytdDownload(CookieExporter* cookieExporter, const QString& url, const QString& outputDirectory,
                     const QString& proxyUrl, const QString& evidenceStem);
    void ytdDownload(CookieExporter* cookieExporter, const QString& url, const QString& outputDirectory,
                     const QString& proxyUrl);
    void ytdDownload(CookieExporter* cookieExporter, const QString& url, const QString& outputDirectory);
    void ytdFinish();
    void writeDumpJsonArtifact();

    // Set by the owner before `ytdDownload`; true asks the download to stop.
    std::shared_ptr<std::atomic<bool>> cancelFlag;

signals:
    void availableChanged();
    void progressChanged();
    void checkingChanged();
    void checkedChanged();
    void userAgentChanged();

public slots:
    void check(CookieExporter* cookieExporter, QString url);
    void check(CookieExporter* cookieExporter, QString url, QString proxyUrl);
    void parseOutput();

private:
    struct Life;
    void probe(CookieExporter* cookieExporter, const QString& url, const QString& proxyUrl, const QString& agent);
    // The arguments that give yt-dlp the agent; none for an empty one.
    static QStringList agentArguments(const QString& agent);
    void cleanUpDownload();
    // Whole-file save: the old content or the new one, never a part.
    static bool saveWhole(const QString& path, const QByteArray& content, QString* error);

    QString m_program;
    QProcess* m_probeProcess = nullptr;
    QProcess* m_downloadProcess = nullptr;
    DownloadProcessTree* m_tree = nullptr;
    bool m_downloadStarted = false;
    QString m_cookiesFile;
    QString m_dumpJsonPath;
    QString m_outputFolder;
    QString m_fileStem;
    QByteArray m_stdout;
    QByteArray m_stderr;
    QString m_userAgent;
    QString m_failure;
    std::atomic<bool> m_available{false};
    std::atomic<bool> m_checked{false};
    std::atomic<bool> m_checking{false};
    std::atomic<int> m_progress{0};
    std::atomic<bool> m_destroying{false};
    // The check lock and the object pointer, shared with queued probe tasks.
    std::shared_ptr<Life> m_life;
    QMutex m_processLock;
    mutable QMutex m_bufferLock;
};
