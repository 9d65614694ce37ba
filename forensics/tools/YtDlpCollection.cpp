/*
 * Runs yt-dlp's optional metadata passes as separate child processes, one after another, and turns
 * each into a JSON record. collectOptional derives the argument list of a pass from the main
 * download's, lets finishStage wait for the process and note how it ended, and has addDiagnostics
 * add the error output and, for a failed pass, the text from failureText. The record's string keys
 * are what these functions share, so a key renamed in one must be renamed in the others. A
 * process-group guard, attached before the process starts, lets a stop reach the helpers that
 * yt-dlp has started.
 */
#include "forensics/tools/YtDlpCollection.h"

#include "forensics/tools/DiagnosticLog.h"
#include "forensics/tools/YtDlpRules.h"

#include "core/process/ChildProcessStart.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QMetaEnum>
#include <QProcess>

#include <algorithm>
#include <memory>

#include <signal.h>
#include <unistd.h>

DownloadProcessTree::DownloadProcessTree(QProcess* process) : QObject(process), m_process(process)
{
    // A process group of its own, to be ended whole; it stays in the browser's
    // session, whose processes the case manager ends with the run.
    ChildProcessStart start;
    start.onlyStandardDescriptors = false;
    start.grouping = ChildProcessStart::Grouping::OwnGroup;
    start.applyTo(*process);
    // The child leads its own group, so its process id is also the group id. Until started is
    // emitted the group stays 0 and killGroup does nothing.
    connect(
        process, &QProcess::started, this, [this] { m_group = m_process->processId(); }, Qt::DirectConnection);
}

DownloadProcessTree::~DownloadProcessTree()
{
    // As a child object the guard is deleted in the QObject part of the process's destruction,
    // after QProcess's own destructor has run, so nothing here may use m_process. The kill also
    // ends helpers still running after yt-dlp itself has exited.
    killGroup();
}

void DownloadProcessTree::killGroup()
{
    // A negative id addresses the whole group. The test for a positive value matters because an id
    // of 0 would signal the caller's own group.
    if (m_group > 0)
        ::kill(pid_t(-m_group), SIGKILL);
    // Forgetting the id keeps the destructor from signalling it a second time after a stop, when
    // the system may have given it to another process.
    m_group = 0;
}

namespace {

const QString StageKey = QStringLiteral("Stage");

QString exitStatusName(QProcess::ExitStatus status)
{
    return QString::fromLatin1(QMetaEnum::fromType<QProcess::ExitStatus>().valueToKey(status));
}

} // namespace

QStringList YtDlpCollection::optionalStages()
{
    // stageArguments and collectOptional compare against some of these flags literally, so a
    // changed spelling has to be changed there too.
    return {QStringLiteral("--dump-json"), QStringLiteral("--write-info-json"), QStringLiteral("--write-description"),
            QStringLiteral("--write-subs"), QStringLiteral("--write-auto-subs")};
}

QStringList YtDlpCollection::stageArguments(const QStringList& mainArguments, const QString& stage)
{
    QStringList arguments = mainArguments;
    // The source address is expected as the last argument. It is taken off so that options can be
    // appended and is put back at the end; with an empty list an empty source is appended.
    const QString source = arguments.isEmpty() ? QString() : arguments.takeLast();
    // The option carries two values, a template and a file, so three entries go for each
    // occurrence. With only one value left behind it, qMin limits the removal to the two entries
    // that exist.
    for (qsizetype at = arguments.indexOf(QStringLiteral("--print-to-file")); at >= 0;
         at = arguments.indexOf(QStringLiteral("--print-to-file")))
        arguments.remove(at, qMin<qsizetype>(3, arguments.size() - at));
    arguments.removeAll(QStringLiteral("--progress"));
    arguments.removeAll(QStringLiteral("--newline"));
    // These follow the main download's options because yt-dlp lets a later value override an
    // earlier one. Short time-outs and single retries keep an optional stage from holding up the
    // run.
    arguments << QStringLiteral("--skip-download") << QStringLiteral("--ignore-errors")
              << QStringLiteral("--no-progress") << QStringLiteral("--socket-timeout") << QStringLiteral("15")
              << QStringLiteral("--retries") << QStringLiteral("1") << QStringLiteral("--extractor-retries")
              << QStringLiteral("1") << QStringLiteral("--fragment-retries") << QStringLiteral("1") << stage;
    // Both subtitle stages inherit the same output template, so without a marker manual and
    // automatic subtitles of one language would compete for the same file name.
    const QString marker = stage == QLatin1String("--write-subs")        ? QStringLiteral(".manual")
                           : stage == QLatin1String("--write-auto-subs") ? QStringLiteral(".auto")
                                                                         : QString();
    const qsizetype output = arguments.indexOf(QStringLiteral("-o"));
    if (!marker.isEmpty() && output >= 0 && output + 1 < arguments.size()) {
        QString& outputTemplate = arguments[output + 1];
        // The marker goes in front of the extension field: "/d/abc.%(ext)s" becomes
        // "/d/abc.manual.%(ext)s". A template without that field stays as it is.
        const qsizetype at = outputTemplate.lastIndexOf(QStringLiteral(".%(ext)s"));
        if (at >= 0)
            outputTemplate.insert(at, marker);
    }
    arguments << source;
    return arguments;
}

QJsonObject YtDlpCollection::finishStage(QProcess& process, const QString& stage, int timeoutMs,
                                         const std::atomic<bool>* cancel, DownloadProcessTree* tree)
{
    bool started = false;
    // A process may already have exited by now. Being idle therefore counts as not started only
    // together with FailedToStart; a quick, finished run still counts as started.
    if (process.state() == QProcess::Starting)
        started = process.waitForStarted(StartWaitMs);
    else
        started = !(process.state() == QProcess::NotRunning && process.error() == QProcess::FailedToStart);
    bool timedOut = false;
    if (started && process.state() == QProcess::Running) {
        // The group is killed first and then the process itself, which also covers a call without
        // a tree. The unlimited wait collects the exit status before the record is built.
        const auto stop = [&] {
            if (tree && tree->processGroup() > 0)
                tree->killGroup();
            process.kill();
            process.waitForFinished(-1);
        };
        if (!cancel) {
            if (!process.waitForFinished(timeoutMs < 0 ? -1 : timeoutMs)) {
                // The wait can fail for reasons other than time, so the error decides. It is read
                // before the kill, because the end of a killed process sets the error to Crashed.
                timedOut = process.error() == QProcess::Timedout;
                if (tree && tree->processGroup() > 0)
                    tree->killGroup();
                process.kill();
                process.waitForFinished(KillWaitMs);
            }
        } else {
            QElapsedTimer clock;
            clock.start();
            // Waiting in slices of at most PollMs lets a cancellation be noticed within about 100
            // ms. These waits also deliver the ready-read signals, so connected handlers keep
            // emptying the pipes without an event loop.
            while (process.state() == QProcess::Running) {
                const bool cancelled = cancel->load();
                if (timeoutMs < 0) {
                    if (cancelled) {
                        stop();
                        break;
                    }
                    process.waitForFinished(PollMs);
                    continue;
                }
                const qint64 elapsed = clock.elapsed();
                // The limit is tested before the flag, so a run that meets both in the same turn
                // is recorded as timed out.
                if (elapsed >= timeoutMs) {
                    timedOut = true;
                    stop();
                    break;
                }
                if (cancelled) {
                    stop();
                    break;
                }
                // With a limit of 1000 ms, the wait is 100 ms after 200 ms have passed but only 50
                // ms after 950, so the limit is not overrun by a whole slice.
                process.waitForFinished(int(std::clamp<qint64>(timeoutMs - elapsed, 1, PollMs)));
            }
        }
    }
    QJsonObject record{{StageKey, stage},
                       {QStringLiteral("Started"), started},
                       {QStringLiteral("Timed out"), timedOut},
                       {QStringLiteral("Exit code"), started ? process.exitCode() : -1}};
    // A cancelled run has no key of its own: the kill makes its exit status CrashExit, so it
    // counts as unsuccessful.
    const bool succeeded =
        started && !timedOut && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    record.insert(QStringLiteral("Completed successfully"), succeeded);
    // An ordinary non-zero exit gets no "Process error". failureText relies on that absence to go
    // on to yt-dlp's own reason.
    if (!started || timedOut || process.exitStatus() == QProcess::CrashExit)
        record.insert(QStringLiteral("Process error"), process.errorString());
    if (cancel && cancel->load())
        qInfo().noquote() << "yt-dlp stage cancelled; stage=" + stage;
    return record;
}

QString YtDlpCollection::failureText(const QJsonObject& record, const QByteArray& standardError)
{
    const QString processError = record.value(QStringLiteral("Process error")).toString();
    if (!record.value(QStringLiteral("Started")).toBool())
        return QStringLiteral("yt-dlp did not start: %1").arg(processError);
    // This comes before the process error because a run stopped at its limit was killed and so
    // carries that error as well.
    if (record.value(QStringLiteral("Timed out")).toBool())
        return QStringLiteral("yt-dlp did not finish in time");
    if (!processError.isEmpty())
        return QStringLiteral("yt-dlp ended abnormally: %1").arg(processError);
    const QString reason = YtDlpRules::failureReason(standardError);
    if (!reason.isEmpty())
        return QStringLiteral("yt-dlp: %1").arg(reason);
    return QStringLiteral("yt-dlp ended with exit code %1").arg(record.value(QStringLiteral("Exit code")).toInt());
}

void YtDlpCollection::addDiagnostics(QJsonObject& record, const QByteArray& standardError, const QProcess* process)
{
    if (!standardError.isEmpty()) {
        // The tail is kept, since the message that ended the run stands last. Of 70000 bytes the
        // first 4464 are dropped and the truncated flag is set.
        record.insert(QStringLiteral("Diagnostics"), QString::fromUtf8(standardError.right(DiagnosticsLimit)));
        record.insert(QStringLiteral("Diagnostics truncated"), standardError.size() > DiagnosticsLimit);
    }
    const QString stage = record.value(StageKey).toString();
    const QString diagnostics = DiagnosticLog::text(QString::fromUtf8(standardError));
    // A record without the success key is treated like a successful one: its output is logged as
    // information and no "Failure" is added.
    if (!record.contains(QStringLiteral("Completed successfully")) ||
        record.value(QStringLiteral("Completed successfully")).toBool()) {
        // A stage that did its work: what yt-dlp said on the way (its
        // routine warnings, a fallback to its generic extractor) is no fault.
        if (!diagnostics.isEmpty())
            qInfo().noquote() << "yt-dlp stage" << stage << diagnostics;
        return;
    }
    const QString failure = failureText(record, standardError);
    record.insert(QStringLiteral("Failure"), failure);
    const QStringList arguments = process ? process->arguments() : QStringList();
    // The last argument is taken as the source address, the place where stageArguments puts it.
    qWarning().noquote() << "yt-dlp stage failed; stage=" + stage
                         << "source=" + DiagnosticLog::sourceUrl(arguments.isEmpty() ? QString() : arguments.last())
                         << "program=" + (process ? process->program() : QString())
                         << "exitCode=" + QString::number(record.value(QStringLiteral("Exit code")).toInt())
                         << "exitStatus=" + (process ? exitStatusName(process->exitStatus()) : QString())
                         << "error=" + DiagnosticLog::text(failure) << diagnostics;
}

YtDlpCollection::Result YtDlpCollection::collectOptional(const QString& program, const QStringList& arguments,
                                                         const QProcessEnvironment& environment, int timeoutMs,
                                                         const std::atomic<bool>* cancel)
{
    Result result;
    for (const QString& stage : optionalStages()) {
        // Cancellation between stages returns the records gathered so far.
        if (cancel && cancel->load())
            return result;
        // The buffers outlive the process, whose handlers fill them.
        QByteArray output;
        QByteArray errors;
        auto process = std::make_unique<QProcess>();
        // The process owns the guard. It has to exist before start, because its constructor sets
        // up the process group; without a cancel flag there is no guard and a time-out kills only
        // yt-dlp itself.
        DownloadProcessTree* tree = cancel ? new DownloadProcessTree(process.get()) : nullptr;
        process->setProcessEnvironment(environment);
        const bool dump = stage == QLatin1String("--dump-json");
        QProcess* raw = process.get();
        // Output of the other stages is read and dropped so that it does not pile up in the
        // process's buffer.
        QObject::connect(raw, &QProcess::readyReadStandardOutput, raw, [raw, dump, &output] {
            const QByteArray data = raw->readAllStandardOutput();
            if (dump)
                output += data;
        });
        QObject::connect(raw, &QProcess::readyReadStandardError, raw,
                         [raw, &errors] { errors += raw->readAllStandardError(); });
        qDebug().noquote() << "yt-dlp optional stage" << stage;
        process->start(program, stageArguments(arguments, stage), QIODevice::ReadWrite);
        QJsonObject record = finishStage(*process, stage, timeoutMs, cancel, tree);
        // A stage during which the flag was raised leaves neither a record nor dump output, even
        // if it had just finished.
        if (cancel && cancel->load())
            return result;
        // Whatever the handler has not yet taken is added, so the end of the JSON is not lost.
        if (dump)
            result.dumpJson = output + process->readAllStandardOutput();
        errors += process->readAllStandardError();
        // A failed stage is recorded and the loop goes on, so one failure does not cost the later
        // stages.
        addDiagnostics(record, errors, process.get());
        result.stages.append(record);
        process->disconnect();
    }
    return result;
}
