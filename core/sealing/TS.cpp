#include "core/sealing/TS.h"
#include "core/sealing/SealingPaths.h"

#include "core/process/ChildProcessEnvironment.h"
#include "core/records/CheckedFile.h"
#include "core/records/FileSystemUtil.h"
#include "core/services/ServiceSettings.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTimer>

#include <memory>

namespace {

constexpr int StartBudgetMs = 5000;
constexpr int RunBudgetMs = 30000;

bool cancelled(const TimestampRequestOptions& options)
{
    return options.cancelRequested && options.cancelRequested();
}

QString timestampRuntime(const TimestampRequestOptions& options)
{
    if (!options.runtimeDirectory.isEmpty())
        return QDir(options.runtimeDirectory).absolutePath();
    const QString configured = ServiceSettings::value(ServiceSettings::TimeStampRuntimeDirectory);
    if (!configured.isEmpty())
        return QDir(configured).absolutePath();
    return QDir::current().absoluteFilePath(QStringLiteral("ts"));
}

// The configured openssl program; only an absolute path is run, so that neither the
// search path nor the working folder decides which program that is.
QString opensslProgram()
{
    const QString program = ServiceSettings::value(ServiceSettings::OpensslProgram);
    if (!QDir::isAbsolutePath(program)) {
        qWarning().noquote() << "The openssl program setting is not an absolute path:" << program;
        return {};
    }
    return program;
}

bool startProcess(QProcess& process, const QStringList& arguments, const QString& workingDirectory = {})
{
    const QString program = opensslProgram();
    if (program.isEmpty())
        return false;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    ChildProcessEnvironment::apply(process);
    process.start(program, arguments, QIODevice::ReadWrite);
    return true;
}

bool waitForTimestampProcess(QProcess& process, const TimestampRequestOptions& options, bool* timedOut)
{
    if (timedOut)
        *timedOut = false;
    bool started = process.waitForStarted(StartBudgetMs);
    if (!started && process.state() == QProcess::NotRunning)
        return false;
    if (started) {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            if (cancelled(options) || clock.elapsed() > RunBudgetMs - 1)
                break;
            if (process.state() == QProcess::NotRunning)
                return true;
            if (process.waitForFinished(100))
                return true;
        }
    }
    if (timedOut)
        *timedOut = true;
    process.kill();
    process.waitForFinished(StartBudgetMs);
    return false;
}

bool endedCleanly(const QProcess& process, bool supervised)
{
    return supervised && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QStringList queryArguments(const QString& file, const QString& out, const QString& runtime)
{
    return {QStringLiteral("ts"),
            QStringLiteral("-query"),
            QStringLiteral("-data"),
            file,
            QStringLiteral("-no_nonce"),
            QStringLiteral("-sha256"),
            QStringLiteral("-cert"),
            QStringLiteral("-out"),
            out,
            QStringLiteral("-config"),
            QDir(runtime).absoluteFilePath(QStringLiteral("openssl.cfg"))};
}

bool verifyTimestamp(const QString& file, const QString& query, const QString& reply, const QString& validate,
                     const TimestampRequestOptions& options)
{
    const QString runtime = timestampRuntime(options);
    QProcess verify;
    const QStringList verifyArguments{QStringLiteral("ts"),         QStringLiteral("-verify"),
                                      QStringLiteral("-in"),        reply,
                                      QStringLiteral("-queryfile"), query,
                                      QStringLiteral("-CAfile"),    QStringLiteral("cacert.pem"),
                                      QStringLiteral("-untrusted"), QStringLiteral("tsa.crt"),
                                      QStringLiteral("-config"),    QStringLiteral("openssl.cfg")};
    if (!startProcess(verify, verifyArguments, runtime))
        return false;
    qDebug() << verify.program() << verifyArguments;
    const bool verifyEnded = waitForTimestampProcess(verify, options, nullptr);
    const QByteArray output = verify.readAllStandardOutput();
    qDebug() << "ts verify" << QString::fromUtf8(output) << verify.readAllStandardError();
    if (!endedCleanly(verify, verifyEnded) || !output.contains("Verification: OK"))
        return false;

    QProcess regenerate;
    if (!startProcess(regenerate, queryArguments(file, validate, runtime), runtime))
        return false;
    const bool regenerated = waitForTimestampProcess(regenerate, options, nullptr);
    if (!endedCleanly(regenerate, regenerated) || !SealingPaths::isNonEmptyRegularFile(validate))
        return false;
    return FileSystemUtil::readFile(query) == FileSystemUtil::readFile(validate);
}

// Removes the artifacts after a failure; clears cleanupOk when that fails.
void discard(const QString& query, const QString& reply, TimestampTiming& timing)
{
    if (!TS::discardTimestampArtifacts(query, reply))
        timing.cleanupOk = false;
}

} // namespace

QUrl TimestampRequestOptions::defaultTsaUrl()
{
    return QUrl(ServiceSettings::value(ServiceSettings::TimeStampAuthority));
}

bool TS::doTS(const QString& file, const QString& query, const QString& reply)
{
    return doTS(file, query, reply, TimestampRequestOptions());
}

bool TS::doTS(const QString& file, const QString& query, const QString& reply, const TimestampRequestOptions& options)
{
    const TimestampTiming timing = doTSWithTiming(file, query, reply, options);
    if (timing.queryCreated && timing.httpOk && timing.responseWritten &&
        timestampArtifactPairState(query, reply) == 1 && validateTS(file, query, reply, options))
        return true;
    if (!discardTimestampArtifacts(query, reply))
        qWarning().noquote() << "Could not discard incomplete timestamp artifacts" << query << reply;
    return false;
}

TimestampTiming TS::doTSWithTiming(const QString& file, const QString& query, const QString& reply)
{
    return doTSWithTiming(file, query, reply, TimestampRequestOptions());
}

TimestampTiming TS::doTSWithTiming(const QString& file, const QString& query, const QString& reply,
                                   const TimestampRequestOptions& options)
{
    TimestampTiming timing;
    QElapsedTimer total;
    total.start();
    auto finish = [&](const QString& code) {
        timing.resultCode = code;
        timing.totalNs = total.nsecsElapsed();
        return timing;
    };

    if (!discardTimestampArtifacts(query, reply)) {
        timing.cleanupOk = false;
        return finish(QStringLiteral("output_cleanup_failed"));
    }
    if (cancelled(options)) {
        discard(query, reply, timing);
        return finish(QStringLiteral("cancelled"));
    }

    const QString runtime = timestampRuntime(options);
    QElapsedTimer step;
    step.start();
    bool queryTimedOut = false;
    {
        QProcess process;
        const bool ended = startProcess(process, queryArguments(file, query, runtime)) &&
                           waitForTimestampProcess(process, options, &queryTimedOut);
        timing.queryNs = step.nsecsElapsed();
        timing.queryCreated = endedCleanly(process, ended) && SealingPaths::isNonEmptyRegularFile(query);
    }
    if (!timing.queryCreated) {
        const QString code = cancelled(options) ? QStringLiteral("cancelled")
                             : queryTimedOut    ? QStringLiteral("query_timeout")
                                                : QStringLiteral("query_failed");
        discard(query, reply, timing);
        return finish(code);
    }
    if (cancelled(options)) {
        discard(query, reply, timing);
        return finish(QStringLiteral("cancelled"));
    }

    const QString queryText = query + QStringLiteral("_text");
    step.restart();
    {
        QProcess process;
        QStringList arguments = queryArguments(file, queryText, runtime);
        arguments << QStringLiteral("-text");
        const bool ended = startProcess(process, arguments) && waitForTimestampProcess(process, options, nullptr);
        timing.queryTextNs = step.nsecsElapsed();
        timing.queryTextCreated = endedCleanly(process, ended) && SealingPaths::isNonEmptyRegularFile(queryText);
    }
    if (cancelled(options)) {
        discard(query, reply, timing);
        return finish(QStringLiteral("cancelled"));
    }
    if (!timing.queryTextCreated && SealingPaths::present(queryText) && !QFile::remove(queryText)) {
        timing.cleanupOk = false;
        discard(query, reply, timing);
        timing.cleanupOk = false;
        return finish(QStringLiteral("output_cleanup_failed"));
    }

    QString code;
    QFile queryFile(query);
    if (!queryFile.open(QIODevice::ReadOnly)) {
        code = QStringLiteral("query_open_failed");
    } else {
        QNetworkAccessManager manager;
        manager.setProxy(options.networkProxy);
        const int timeoutMs = qMax(1, options.timeoutMs);
        QNetworkRequest request(options.tsaUrl);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/timestamp-query"));
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setTransferTimeout(timeoutMs);

        QElapsedTimer http;
        http.start();
        timing.requestSent = true;
        std::unique_ptr<QNetworkReply> answer(manager.post(request, &queryFile));
        bool timedOut = false;
        if (!answer->isFinished()) {
            QEventLoop loop;
            QTimer deadline;
            deadline.setSingleShot(true);
            QTimer poll;
            QObject::connect(answer.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
            QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
                timedOut = true;
                if (!answer->isFinished())
                    answer->abort();
                loop.quit();
            });
            if (options.cancelRequested) {
                QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
                    if (options.cancelRequested()) {
                        if (!answer->isFinished())
                            answer->abort();
                        loop.quit();
                    }
                });
                poll.start(100);
            }
            deadline.start(timeoutMs);
            loop.exec(QEventLoop::ExcludeUserInputEvents);
            deadline.stop();
            poll.stop();
        }
        timing.httpNs = http.nsecsElapsed();
        const int status = answer->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        timing.httpOk = !timedOut && !cancelled(options) && status == 200 && answer->error() == QNetworkReply::NoError;

        step.restart();
        if (timing.httpOk) {
            const QByteArray body = answer->readAll();
            if (body.isEmpty()) {
                code = QStringLiteral("empty_response");
            } else {
                timing.responseWritten =
                    CheckedFileWriter::writeFile(reply, body) && SealingPaths::isNonEmptyRegularFile(reply);
                code = timing.responseWritten ? QStringLiteral("response_written")
                                              : QStringLiteral("response_write_failed");
            }
        } else if (cancelled(options)) {
            code = QStringLiteral("cancelled");
        } else if (timedOut || answer->error() == QNetworkReply::TimeoutError) {
            code = QStringLiteral("timeout");
        } else {
            code = QStringLiteral("http_error");
        }
        timing.writeNs = step.nsecsElapsed();
    }
    if (!timing.httpOk || !timing.responseWritten)
        discard(query, reply, timing);
    return finish(code);
}

bool TS::validateTS(const QString& file, const QString& query, const QString& reply)
{
    return validateTS(file, query, reply, TimestampRequestOptions());
}

bool TS::validateTS(const QString& file, const QString& query, const QString& reply,
                    const TimestampRequestOptions& options)
{
    if (query.isEmpty() || reply.isEmpty())
        return false;
    const QString validate = query + QStringLiteral("_validate");
    const bool clean = !SealingPaths::present(validate) || QFile::remove(validate);
    if (!clean || cancelled(options) || !SealingPaths::isNonEmptyRegularFile(file) ||
        timestampArtifactPairState(query, reply) != 1) {
        if (SealingPaths::present(validate))
            QFile::remove(validate);
        return false;
    }
    const bool verified = verifyTimestamp(file, query, reply, validate, options);
    if (SealingPaths::present(validate) && !QFile::remove(validate))
        return false;
    if (!verified)
        return false;
    return options.cancelRequested ? !options.cancelRequested() : true;
}

bool TS::validateOptionalTS(const QString& file, const QString& query, const QString& reply)
{
    switch (timestampArtifactPairState(query, reply)) {
    case 0:
        return true;
    case 1:
        return validateTS(file, query, reply);
    default:
        return false;
    }
}

TimestampVerdict TS::verifyReplyForFile(const QString& file, const QString& reply,
                                        const TimestampRequestOptions& options)
{
    const QString runtime = timestampRuntime(options);
    for (const char* name : {"cacert.pem", "tsa.crt", "openssl.cfg"}) {
        if (!QFileInfo(QDir(runtime).filePath(QLatin1String(name))).isFile()) {
            qWarning().noquote() << "Time-stamp verification needs" << name << "in" << runtime;
            return TimestampVerdict::Unavailable;
        }
    }
    if (!SealingPaths::isNonEmptyRegularFile(file) || !SealingPaths::isNonEmptyRegularFile(reply))
        return TimestampVerdict::Failed;
    QProcess verify;
    const QStringList arguments{QStringLiteral("ts"),         QStringLiteral("-verify"),
                                QStringLiteral("-data"),      QFileInfo(file).absoluteFilePath(),
                                QStringLiteral("-in"),        QFileInfo(reply).absoluteFilePath(),
                                QStringLiteral("-CAfile"),    QStringLiteral("cacert.pem"),
                                QStringLiteral("-untrusted"), QStringLiteral("tsa.crt"),
                                QStringLiteral("-config"),    QStringLiteral("openssl.cfg")};
    if (!startProcess(verify, arguments, runtime))
        return TimestampVerdict::Unavailable;
    const bool ended = waitForTimestampProcess(verify, options, nullptr);
    const QByteArray output = verify.readAllStandardOutput();
    if (!ended || verify.exitStatus() != QProcess::NormalExit) {
        qWarning().noquote() << "Time-stamp verification did not run to its end" << reply << verify.errorString();
        return TimestampVerdict::Unavailable;
    }
    if (verify.exitCode() == 0 && output.contains("Verification: OK"))
        return TimestampVerdict::Verified;
    qWarning().noquote() << "Time-stamp reply does not verify" << reply << QString::fromUtf8(output).trimmed()
                         << QString::fromUtf8(verify.readAllStandardError()).trimmed();
    return TimestampVerdict::Failed;
}

int TS::timestampArtifactPairState(const QString& query, const QString& reply)
{
    if (!SealingPaths::present(query) && !SealingPaths::present(reply))
        return 0;
    if (!query.isEmpty() && !reply.isEmpty() && query != reply && SealingPaths::isNonEmptyRegularFile(query) &&
        SealingPaths::isNonEmptyRegularFile(reply))
        return 1;
    return 2;
}

bool TS::isTimestampArtifactPath(const QString& path)
{
    for (const char* suffix : {".tsq", ".tsq_text", ".tsr", ".tsq_validate"})
        if (path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return true;
    return false;
}

bool TS::discardTimestampArtifacts(const QString& query, const QString& reply)
{
    if (query.isEmpty() || reply.isEmpty())
        return false;
    bool ok = true;
    for (const QString& path : {query, query + QStringLiteral("_text"), reply, query + QStringLiteral("_validate")})
        if (SealingPaths::present(path) && !QFile::remove(path))
            ok = false;
    return ok;
}
