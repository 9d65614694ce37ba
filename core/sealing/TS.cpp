/*
 * Obtains time stamps for a file and checks them; the openssl program makes queries and verifies
 * replies, and Qt posts the query to the authority. In doTS, doTSWithTiming writes the query,
 * posts it and stores the reply, then validateTS must accept the pair or both are discarded.
 * verifyReplyForFile needs no query: it tries the run-time folder's authorities first and then the
 * signer certificate inside the reply. The openssl runs here share startProcess and
 * waitForTimestampProcess, and with them the program setting, time budgets and cancellation. Query
 * and reply belong together, and half a pair counts as invalid.
 */
#include "core/sealing/TS.h"
#include "core/sealing/SealingPaths.h"
#include "core/sealing/TimestampAuthority.h"
#include "core/sealing/TimestampOpenssl.h"
#include "core/sealing/TimestampText.h"

#include "core/process/ChildProcessEnvironment.h"
#include "core/records/CheckedFile.h"
#include "core/records/FileSystemUtil.h"
#include "core/services/ServiceSettings.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {

// StartBudgetMs bounds the start and, once more, the wait after a kill; RunBudgetMs counts from
// the start. One run can thus hold its caller for about 5 + 30 + 5 = 40 seconds.
constexpr int StartBudgetMs = 5000;
constexpr int RunBudgetMs = 30000;

// The callback is optional. It is asked again and again, about every 100 ms during a wait and once
// more when the result code is chosen, so it should be quick and stay true once it has been true.
bool cancelled(const TimestampRequestOptions& options)
{
    return options.cancelRequested && options.cancelRequested();
}

// The caller's folder wins over the setting, and the setting over "ts" below the current folder.
// The result is absolute because it serves both as a child's working folder and as the base of the
// config path.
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
    // An empty setting is not absolute either and ends here; the empty result tells startProcess
    // to start nothing.
    if (!QDir::isAbsolutePath(program)) {
        qWarning().noquote() << "The openssl program setting is not an absolute path:" << program;
        return {};
    }
    return program;
}

// True means only that a start was requested; waitForTimestampProcess finds out whether it worked.
// Without a workingDirectory the child runs in the current folder of this program.
bool startProcess(QProcess& process, const QStringList& arguments, const QString& workingDirectory = {})
{
    const QString program = opensslProgram();
    if (program.isEmpty())
        return false;
    // Keeps error text out of the standard output, in which the callers look for "Verification:
    // OK".
    process.setProcessChannelMode(QProcess::SeparateChannels);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    ChildProcessEnvironment::apply(process);
    process.start(program, arguments, QIODevice::ReadWrite);
    return true;
}

// True when the process ended by itself within the budget, whatever its exit code, which
// endedCleanly judges. On false it never started or was killed. *timedOut is also set after a
// cancellation, so a caller must ask cancelled() first to tell the two apart.
bool waitForTimestampProcess(QProcess& process, const TimestampRequestOptions& options, bool* timedOut)
{
    if (timedOut)
        *timedOut = false;
    bool started = process.waitForStarted(StartBudgetMs);
    // The start failed outright, for example because the program does not exist: there is nothing
    // to kill and no timeout to report. A process still starting after the budget goes on to the
    // kill below.
    if (!started && process.state() == QProcess::NotRunning)
        return false;
    if (started) {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            // Cancellation is asked before the state, so a run that ended just as the user
            // cancelled still counts as cancelled. The limit falls at 30000 ms: 29999 goes on,
            // 30000 stops.
            if (cancelled(options) || clock.elapsed() > RunBudgetMs - 1)
                break;
            // waitForFinished returns false for a process that has already ended, so without this
            // test the loop would use up the whole budget.
            if (process.state() == QProcess::NotRunning)
                return true;
            // The short slice lets a cancellation be noticed within about 100 ms.
            if (process.waitForFinished(100))
                return true;
        }
    }
    if (timedOut)
        *timedOut = true;
    process.kill();
    // Collects the killed child, so that the QProcess is not destroyed while it is still running.
    process.waitForFinished(StartBudgetMs);
    return false;
}

bool endedCleanly(const QProcess& process, bool supervised)
{
    return supervised && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Used both for the query that is sent and for the one verifyTimestamp makes again, which must
// match byte for byte; -no_nonce makes that possible, as a nonce would differ each time. -cert
// asks the authority to put its certificate into the reply, where checkByOwnSigner looks for it.
// The config path is absolute because the first query does not run in the run-time folder.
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

// Two checks are needed. openssl confirms that the reply answers the stored query, which says
// nothing about the file; then the query is made again from the file and compared with the stored
// one. The validate file is left for validateTS to remove.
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
    // Runs in the run-time folder, where the bare names cacert.pem, tsa.crt and openssl.cfg are
    // found.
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
    // Changing one byte of the file changes its SHA-256 and with it the new query, so the
    // comparison fails.
    return FileSystemUtil::readFile(query) == FileSystemUtil::readFile(validate);
}

using TimestampOpenssl::run;
using TimestampOpenssl::RunEnd;

// A reply that the run-time folder's authorities do not vouch for, checked by
// the signer certificate that its token carries: that certificate alone is the
// trust anchor, at any time, so that only the imprint and the signature decide.
void checkByOwnSigner(const QString& file, const QString& reply, const QString& runtime,
                      const TimestampRequestOptions& options, TimestampCheck& check)
{
    // The folder and its contents vanish when this function returns, so whatever the caller needs
    // must be in check by then.
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/quorvex-stamp-XXXXXX"));
    if (!work.isValid()) {
        qWarning().noquote() << "Time-stamp check could not make its work folder" << work.errorString();
        check.verdict = TimestampVerdict::Unavailable;
        return;
    }
    const QString config = QStringLiteral("openssl.cfg");
    const QString token = work.filePath(QStringLiteral("token.der"));
    const QString signer = work.filePath(QStringLiteral("signer.pem"));
    const QString chain = work.filePath(QStringLiteral("chain.pem"));
    QByteArray verified;
    // Takes the bare signed token out of the reply, since the cms command below cannot read the
    // reply's wrapping. Each later step runs only while end is Succeeded, so end keeps the first
    // failure.
    RunEnd end = run({QStringLiteral("ts"), QStringLiteral("-reply"), QStringLiteral("-in"), reply,
                      QStringLiteral("-token_out"), QStringLiteral("-out"), token, QStringLiteral("-config"), config},
                     runtime, options);
    // Here -noverify skips only the signer's chain; the signature is still checked. The step
    // writes the signer certificate, which the next step uses as its anchor, and all certificates
    // of the token, which TimestampAuthority::find receives.
    if (end == RunEnd::Succeeded)
        end = run({QStringLiteral("cms"), QStringLiteral("-verify"), QStringLiteral("-inform"), QStringLiteral("DER"),
                   QStringLiteral("-in"), token, QStringLiteral("-noverify"), QStringLiteral("-signer"), signer,
                   QStringLiteral("-certsout"), chain, QStringLiteral("-out"),
                   work.filePath(QStringLiteral("content.der"))},
                  runtime, options);
    // -partial_chain lets a certificate that is not self-signed serve as anchor, and
    // -no_check_time accepts one that has expired since. Without them openssl would ask for a root
    // or refuse an old stamp.
    if (end == RunEnd::Succeeded)
        end = run({QStringLiteral("ts"), QStringLiteral("-verify"), QStringLiteral("-data"), file,
                   QStringLiteral("-in"), reply, QStringLiteral("-CAfile"), signer, QStringLiteral("-partial_chain"),
                   QStringLiteral("-no_check_time"), QStringLiteral("-config"), config},
                  runtime, options, &verified);
    if (end == RunEnd::Succeeded && !verified.contains("Verification: OK"))
        end = RunEnd::Failed;
    // A refusal by openssl is a finding about the reply and gives Failed; a run that did not end
    // says nothing about it and gives Unavailable.
    if (end != RunEnd::Succeeded) {
        check.verdict = end == RunEnd::Failed ? TimestampVerdict::Failed : TimestampVerdict::Unavailable;
        return;
    }
    QByteArray subject;
    QByteArray text;
    const QString signerDer = work.filePath(QStringLiteral("signer.der"));
    // The signature has been accepted by now, so a failure in these three runs means only that
    // details are missing: Unavailable, not Failed. Subject and issuer come from one run, and its
    // output is used again for the authority search below.
    if (run({QStringLiteral("x509"), QStringLiteral("-in"), signer, QStringLiteral("-noout"),
             QStringLiteral("-subject"), QStringLiteral("-issuer"), QStringLiteral("-nameopt"),
             QStringLiteral("RFC2253,-esc_msb")},
            runtime, options, &subject) != RunEnd::Succeeded ||
        run({QStringLiteral("x509"), QStringLiteral("-in"), signer, QStringLiteral("-outform"), QStringLiteral("DER"),
             QStringLiteral("-out"), signerDer},
            runtime, options) != RunEnd::Succeeded ||
        run({QStringLiteral("ts"), QStringLiteral("-reply"), QStringLiteral("-in"), reply, QStringLiteral("-text"),
             QStringLiteral("-config"), config},
            runtime, options, &text) != RunEnd::Succeeded) {
        check.verdict = TimestampVerdict::Unavailable;
        return;
    }
    // The fingerprint of the certificate's DER bytes, as "openssl x509 -fingerprint
    // -sha256" shows it, so that a person can find the certificate among others.
    check.signerFingerprint = TimestampOpenssl::fingerprint(FileSystemUtil::readFile(signerDer));
    check.signer = TimestampText::subject(subject);
    check.stampTime = TimestampText::stampTime(text);
    // Untrusted is the best verdict possible here, because the anchor came out of the reply
    // itself. It needs both a signer name and a fingerprint; an empty stamp time does not prevent
    // it.
    check.verdict = check.signer.isEmpty() || check.signerFingerprint.isEmpty() ? TimestampVerdict::Unavailable
                                                                                : TimestampVerdict::Untrusted;
    // Must run before work goes out of scope, since chain and signer are files in that folder.
    if (check.verdict == TimestampVerdict::Untrusted)
        TimestampAuthority::find(chain, signer, TimestampText::issuer(subject), work.path(), runtime, options, check);
}

// Removes the artifacts after a failure; clears cleanupOk when that fails.
void discard(const QString& query, const QString& reply, TimestampTiming& timing)
{
    // Only clears the flag and never sets it, so an earlier cleanup failure is not hidden by a
    // later success.
    if (!TS::discardTimestampArtifacts(query, reply))
        timing.cleanupOk = false;
}

} // namespace

namespace TimestampOpenssl {

// NotRun covers a process that did not start, ran out of time, was cancelled or crashed; Failed
// means openssl ended normally with a non-zero code. Both buffers are optional and are filled on
// failure too, except when the start was refused for want of a usable program setting.
RunEnd run(const QStringList& arguments, const QString& runtime, const TimestampRequestOptions& options,
           QByteArray* output, QByteArray* errors)
{
    QProcess process;
    if (!startProcess(process, arguments, runtime))
        return RunEnd::NotRun;
    const bool ended = waitForTimestampProcess(process, options, nullptr);
    if (output)
        *output = process.readAllStandardOutput();
    const QByteArray errorText = process.readAllStandardError();
    if (errors)
        *errors = errorText;
    if (!ended || process.exitStatus() != QProcess::NormalExit) {
        qWarning().noquote() << "openssl did not run to its end" << arguments.value(0) << arguments.value(1)
                             << process.errorString() << QString::fromUtf8(errorText).trimmed();
        return RunEnd::NotRun;
    }
    return process.exitCode() == 0 ? RunEnd::Succeeded : RunEnd::Failed;
}

// Empty input gives an empty string instead of the hash of nothing, which checkByOwnSigner takes
// as a missing certificate. Otherwise the 32 hash bytes become 64 upper-case digits and 31 colons,
// 95 characters.
QString fingerprint(const QByteArray& der)
{
    return der.isEmpty()
               ? QString()
               : QString::fromLatin1(QCryptographicHash::hash(der, QCryptographicHash::Sha256).toHex(':').toUpper());
}

} // namespace TimestampOpenssl

QUrl TimestampRequestOptions::defaultTsaUrl()
{
    return QUrl(ServiceSettings::value(ServiceSettings::TimeStampAuthority));
}

bool TS::doTS(const QString& file, const QString& query, const QString& reply)
{
    return doTS(file, query, reply, TimestampRequestOptions());
}

// Succeeds only with a pair that has also been validated. After any failure both files are
// discarded, so a caller finds a checked pair or, unless a deletion fails, nothing.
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

// Makes the request without verifying the reply. An existing pair at these paths is deleted first,
// so a failed request does not bring an earlier stamp back.
TimestampTiming TS::doTSWithTiming(const QString& file, const QString& query, const QString& reply,
                                   const TimestampRequestOptions& options)
{
    TimestampTiming timing;
    QElapsedTimer total;
    total.start();
    // Returns a copy of timing, so discard has to run before finish or its cleanupOk would be
    // missing from the result.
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
        // Cancellation comes first because queryTimedOut is set for it as well. A process that
        // could not start leaves both false and gives "query_failed".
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

    // A readable rendering of the query for people. The request goes on without it; only a
    // cancellation or a partial text that cannot be deleted ends the work here.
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
        // A transfer timeout of 0 would switch the limit off in Qt, so 0 or a negative option
        // becomes 1 ms.
        const int timeoutMs = qMax(1, options.timeoutMs);
        QNetworkRequest request(options.tsaUrl);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/timestamp-query"));
        // Redirects are not followed: a 302 is not status 200 and ends as "http_error".
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setTransferTimeout(timeoutMs);

        QElapsedTimer http;
        http.start();
        timing.requestSent = true;
        // The post reads from queryFile while it is sent, so the file must outlive the answer. The
        // answer is declared after both manager and file and is therefore destroyed before them.
        std::unique_ptr<QNetworkReply> answer(manager.post(request, &queryFile));
        bool timedOut = false;
        // For a reply that has already finished, the finished signal would not come again and the
        // loop would wait for the deadline.
        if (!answer->isFinished()) {
            QEventLoop loop;
            QTimer deadline;
            deadline.setSingleShot(true);
            QTimer poll;
            QObject::connect(answer.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
            QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
                // Needed because an aborted reply carries a cancellation error, by which a timeout
                // could not be recognised afterwards.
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
            // Limits the whole exchange. The transfer timeout above only limits the time without
            // progress, so a slow but steady answer could outlast it.
            deadline.start(timeoutMs);
            // User input is held back so that no click starts another action during the wait.
            // Timers and other events still run, so code elsewhere in the program can be entered
            // from here.
            loop.exec(QEventLoop::ExcludeUserInputEvents);
            deadline.stop();
            poll.stop();
        }
        timing.httpNs = http.nsecsElapsed();
        const int status = answer->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // An answer that arrived in full is still refused when the user cancelled or the deadline
        // passed.
        timing.httpOk = !timedOut && !cancelled(options) && status == 200 && answer->error() == QNetworkReply::NoError;

        step.restart();
        if (timing.httpOk) {
            const QByteArray body = answer->readAll();
            if (body.isEmpty()) {
                code = QStringLiteral("empty_response");
            } else {
                timing.responseWritten =
                    CheckedFileWriter::writeFile(reply, body) && SealingPaths::isNonEmptyRegularFile(reply);
                // "response_written" is the code of a successful request; whether the stamp is
                // valid is left to validateTS.
                code = timing.responseWritten ? QStringLiteral("response_written")
                                              : QStringLiteral("response_write_failed");
            }
        } else if (cancelled(options)) {
            // Asked before the other causes, because the abort from the poll would otherwise look
            // like an HTTP error.
            code = QStringLiteral("cancelled");
        } else if (timedOut || answer->error() == QNetworkReply::TimeoutError) {
            code = QStringLiteral("timeout");
        } else {
            code = QStringLiteral("http_error");
        }
        timing.writeNs = step.nsecsElapsed();
    }
    // Also reached when the query could not be opened. A query without a stored reply is not kept.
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
    // A scratch file beside the query, "a.tsq_validate" for "a.tsq". It is removed before the
    // check, so that an old copy cannot stand in for the new query, and again afterwards.
    const QString validate = query + QStringLiteral("_validate");
    const bool clean = !SealingPaths::present(validate) || QFile::remove(validate);
    if (!clean || cancelled(options) || !SealingPaths::isNonEmptyRegularFile(file) ||
        timestampArtifactPairState(query, reply) != 1) {
        if (SealingPaths::present(validate))
            QFile::remove(validate);
        return false;
    }
    const bool verified = verifyTimestamp(file, query, reply, validate, options);
    // A scratch file that cannot be removed fails the validation even if the stamp verified.
    if (SealingPaths::present(validate) && !QFile::remove(validate))
        return false;
    if (!verified)
        return false;
    // A cancellation during the last step still counts, so true is not returned to a caller who
    // has given up.
    return options.cancelRequested ? !options.cancelRequested() : true;
}

// Having no stamp at all is acceptable; having one that is incomplete or does not verify is not.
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

// Checks in two stages: against the authorities of the run-time folder, which alone can give
// Verified, then by the reply's own signer, which can tell an unknown authority from a reply that
// does not fit the file.
TimestampCheck TS::verifyReplyForFile(const QString& file, const QString& reply, const TimestampRequestOptions& options)
{
    TimestampCheck check;
    const QString runtime = timestampRuntime(options);
    check.trustFile = QDir(runtime).absoluteFilePath(QStringLiteral("cacert.pem"));
    // Tested beforehand so that an incomplete run-time folder is reported as Unavailable and not
    // mistaken for openssl refusing the reply.
    for (const char* name : {"cacert.pem", "tsa.crt", "openssl.cfg"}) {
        if (!QFileInfo(QDir(runtime).filePath(QLatin1String(name))).isFile()) {
            qWarning().noquote() << "Time-stamp verification needs" << name << "in" << runtime;
            check.verdict = TimestampVerdict::Unavailable;
            return check;
        }
    }
    // An empty or missing file or reply returns the verdict that check started with; openssl is
    // not run.
    if (!SealingPaths::isNonEmptyRegularFile(file) || !SealingPaths::isNonEmptyRegularFile(reply))
        return check;
    // Both paths are made absolute because openssl runs in the run-time folder, where a relative
    // path would point elsewhere.
    const QString data = QFileInfo(file).absoluteFilePath();
    const QString in = QFileInfo(reply).absoluteFilePath();
    QByteArray output;
    QByteArray errors;
    const RunEnd end =
        run({QStringLiteral("ts"), QStringLiteral("-verify"), QStringLiteral("-data"), data, QStringLiteral("-in"), in,
             QStringLiteral("-CAfile"), QStringLiteral("cacert.pem"), QStringLiteral("-untrusted"),
             QStringLiteral("tsa.crt"), QStringLiteral("-config"), QStringLiteral("openssl.cfg")},
            runtime, options, &output, &errors);
    // The second stage needs openssl as well, so it is not tried when the program could not be run
    // to its end.
    if (end == RunEnd::NotRun) {
        check.verdict = TimestampVerdict::Unavailable;
        return check;
    }
    if (end == RunEnd::Succeeded && output.contains("Verification: OK")) {
        check.verdict = TimestampVerdict::Verified;
        return check;
    }
    // Kept from the first stage, because the log lines below explain why the known authorities did
    // not vouch for the reply.
    const QString reason = QString::fromUtf8(output + errors).trimmed();
    checkByOwnSigner(data, in, runtime, options, check);
    // A reply of an untrusted authority is the caller's finding, which it
    // reports with the signer and its authority: openssl's words add nothing.
    if (check.verdict == TimestampVerdict::Untrusted)
        return check;
    if (check.verdict == TimestampVerdict::Unavailable)
        qWarning().noquote() << "Time-stamp reply could not be checked by its own signer certificate" << reply
                             << reason;
    else
        qWarning().noquote() << "Time-stamp reply does not verify" << reply << reason;
    return check;
}

// Gives 0 when neither path exists, 1 when both are non-empty files at different paths, and 2 for
// anything else. A query with a reply of 0 bytes gives 2, and so does a single file named for
// both.
int TS::timestampArtifactPairState(const QString& query, const QString& reply)
{
    if (!SealingPaths::present(query) && !SealingPaths::present(reply))
        return 0;
    if (!query.isEmpty() && !reply.isEmpty() && query != reply && SealingPaths::isNonEmptyRegularFile(query) &&
        SealingPaths::isNonEmptyRegularFile(reply))
        return 1;
    return 2;
}

// Goes by the end of the name alone, in any case: "a.TSR" matches, "a.tsr.bak" does not.
bool TS::isTimestampArtifactPath(const QString& path)
{
    for (const char* suffix : {".tsq", ".tsq_text", ".tsr", ".tsq_validate"})
        if (path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return true;
    return false;
}

// Removes the pair and the two files named after the query. Files that are not there count as
// removed, and one failure does not stop the others from being tried.
bool TS::discardTimestampArtifacts(const QString& query, const QString& reply)
{
    // With an empty query the derived names would be "_text" and "_validate" in the current
    // folder, which are not files of any stamp.
    if (query.isEmpty() || reply.isEmpty())
        return false;
    bool ok = true;
    for (const QString& path : {query, query + QStringLiteral("_text"), reply, query + QStringLiteral("_validate")})
        if (SealingPaths::present(path) && !QFile::remove(path))
            ok = false;
    return ok;
}
