#pragma once

#include "velmo_forensics_export.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class CookieExporter;
class QProcess;

// The video download of a page with yt-dlp. `ytdDownload` starts the program
// and `ytdFinish` waits for it; both may run on a worker thread (the object
// then only reports its progress across threads). A shared cancel flag, once
// set, keeps a download from starting and ends a running one.
class VELMO_FORENSICS_EXPORT Video : public QObject
{
    Q_OBJECT
public:
    static constexpr int TerminateWaitMs = 3000;
    // The longest unfinished line of yt-dlp's output kept; the rest of a longer
    // line is passed over up to its end.
    static constexpr qsizetype MaximumLineBytes = 65536;
    // The end of yt-dlp's standard error kept for the failure message.
    static constexpr qsizetype KeptErrorBytes = 2000;

    // Takes the complete lines of yt-dlp's output off *pending and returns the
    // last percentage they report (0 to 100), or -1 when none does. What stays
    // in *pending is at most MaximumLineBytes; *skipping tells that the line
    // begun there was too long and is passed over.
    static int takeProgress(QByteArray* pending, bool* skipping);

    explicit Video(QObject* parent = nullptr);
    ~Video() override;

    void setCancelFlag(std::shared_ptr<std::atomic_bool> flag) { m_cancel = std::move(flag); }
    // The last reported percentage, 0 to 100.
    int progress() const { return m_progress.load(); }
    // Whether the last download ended with the program's success.
    bool succeeded() const { return m_succeeded; }
    QString errorText() const { return m_error; }

    // Writes the address to "url.txt" in the folder and starts yt-dlp on it,
    // the output named by the download's time stamp; returns once started.
    void ytdDownload(CookieExporter* exporter, const QString& url, const QString& outputFolder);
    // Waits for the started download to end or be cancelled; nothing when none runs.
    void ytdFinish();

signals:
    void progressChanged();

private:
    void readProgress();

    std::shared_ptr<std::atomic_bool> m_cancel;
    std::unique_ptr<QProcess> m_process;
    std::atomic_int m_progress{0};
    QByteArray m_pending;
    bool m_skipping = false;
    QByteArray m_errors;
    QString m_error;
    bool m_succeeded = false;
};
