#pragma once

#include "velmo_forensics_export.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <atomic>

class QProcess;

// Guards the process group of one yt-dlp run: the child starts a process group
// of its own, and the whole group (ffmpeg and whatever else yt-dlp started) is killed when
// a stage is stopped and when the guard, a child of its process, goes.
class VELMO_FORENSICS_EXPORT DownloadProcessTree : public QObject
{
public:
    // Before the process starts.
    explicit DownloadProcessTree(QProcess* process);
    ~DownloadProcessTree() override;

    qint64 processGroup() const { return m_group; }
    // SIGKILL to the group, once; nothing while it is unknown.
    void killGroup();

private:
    QProcess* m_process = nullptr;
    qint64 m_group = 0;
};

// The stages of one yt-dlp download: waiting for a run with its stage record,
// the diagnostics of its error output, and the five optional metadata stages.
namespace YtDlpCollection {

inline constexpr int StartWaitMs = 30000;
inline constexpr int KillWaitMs = 5000;
inline constexpr int PollMs = 100;
inline constexpr qsizetype DiagnosticsLimit = 65536;

struct Result
{
    QByteArray dumpJson; // standard output of the "--dump-json" stage
    QJsonArray stages;   // records of the optional stages that ran to their end
};

// The optional stage flags, in the order they run.
VELMO_FORENSICS_EXPORT QStringList optionalStages();
// The argument list of an optional stage built from the main download's.
VELMO_FORENSICS_EXPORT QStringList stageArguments(const QStringList& mainArguments, const QString& stage);

// Waits for a started process (a negative limit: none), stops it on time-out
// or cancellation (with its group when a tree is given) and returns its record.
VELMO_FORENSICS_EXPORT QJsonObject finishStage(QProcess& process, const QString& stage, int timeoutMs,
                                               const std::atomic<bool>* cancel, DownloadProcessTree* tree);
// Why a stage that did not complete failed: that it did not start, did not
// finish in time or ended abnormally, else yt-dlp's own reason
// (YtDlpRules::failureReason), else its exit code.
VELMO_FORENSICS_EXPORT QString failureText(const QJsonObject& record, const QByteArray& standardError);
// "Diagnostics" and "Diagnostics truncated" from the error output and, for a
// stage that did not complete, its "Failure" (failureText). Logged redacted:
// a failed stage as a warning that says why (with the process's source and
// program when given), what a stage that did its work printed (yt-dlp's
// routine warnings) as information.
VELMO_FORENSICS_EXPORT void addDiagnostics(QJsonObject& record, const QByteArray& standardError,
                                           const QProcess* process = nullptr);
VELMO_FORENSICS_EXPORT Result collectOptional(const QString& program, const QStringList& arguments,
                                              const QProcessEnvironment& environment, int timeoutMs,
                                              const std::atomic<bool>* cancel);

} // namespace YtDlpCollection
