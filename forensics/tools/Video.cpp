/*
 * Runs yt-dlp for one page address in two ways: a blocking probe that decides whether a video can
 * be fetched, and a download that is started here and ended by `ytdFinish`. `check` queues the
 * probe on the global pool, and its result comes back through the `available` and `checking`
 * properties. `ytdDownload` prepares names, cookies and arguments, then starts the process, whose
 * output `parseOutput` turns into progress. `m_processLock` covers the process pointers and
 * `m_bufferLock` covers the output, failure and agent texts. The `Life` block lets a queued probe
 * find out that its object is gone.
 */
#include "forensics/tools/Video.h"

#include "core/process/ChildProcessEnvironment.h"
#include "core/records/Enums.h"
#include "core/records/SystemVars.h"
#include "core/records/TimeStamp.h"
#include "core/util/CheckedSaveFile.h"
#include "forensics/library/ForensicsDownloads.h"
#include "forensics/tools/DiagnosticLog.h"
#include "forensics/tools/UnixToolRuntime.h"
#include "forensics/tools/YtDlpCollection.h"
#include "forensics/tools/YtDlpDownloadNames.h"
#include "forensics/tools/YtDlpFacebookPlugin.h"
#include "forensics/tools/YtDlpRules.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMetaEnum>
#include <QPointer>
#include <QProcess>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QThread>
#include <QThreadPool>

#include <QtQml/qqml.h>

// Held by shared pointer from the object and from each queued task, so both locks still exist when
// a task runs after the object was destroyed. `video` turns null at the start of the destructor,
// and a task that finds null returns without touching the object.
struct Video::Life
{
    QMutex guard; // short: the object pointer
    QMutex check; // a probe holds it for its whole run
    Video* video = nullptr;
};

namespace {

// Limits only the wait for the process to start; the probe's run after that has no time limit and
// ends early only by a kill.
constexpr int StartWaitMs = 30000;

QString trueOrFalse(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

template <typename Enum> QString enumName(Enum value)
{
    // The enum must be known to the meta-object system (Q_ENUM). A value without a key gives a
    // null pointer here, which becomes an empty string.
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(value));
}

bool isQuorvex()
{
    return SystemVars::GetInstance()->appType == int(Enums::AppTypes::Quorvex);
}

// The environment of every yt-dlp run: cleaned, with the tool folders in
// front of the search path.
QProcessEnvironment ytDlpEnvironment(const QString& program)
{
    QProcessEnvironment environment = ChildProcessEnvironment::cleaned();
    environment.insert(QStringLiteral("PATH"), YtDlpRules::ytDlpToolPathPrefix(program) + QLatin1Char(':') +
                                                   environment.value(QStringLiteral("PATH")));
    return environment;
}

// The unfinished last line of a buffer: after its last line feed or carriage return.
QByteArray unfinishedLine(const QByteArray& buffer)
{
    // Both searches give -1 when nothing is found, so a buffer without a line end is returned
    // whole. "a\nb\rc" gives "c", and a buffer that ends in a line end gives an empty array.
    const qsizetype end = qMax(buffer.lastIndexOf('\n'), buffer.lastIndexOf('\r'));
    return end < 0 ? buffer : buffer.mid(end + 1);
}

} // namespace

bool Video::saveWhole(const QString& path, const QByteArray& content, QString* error)
{
    return CheckedSaveFile::writeFile(path, content, CheckedSaveFile::Content::Evidence, error);
}

Video::Video(QObject* parent) : QObject(parent), m_life(std::make_shared<Life>())
{
    m_life->video = this;
    // With the Unix tool runtime enabled, `m_program` stays empty and each run asks for the path
    // again; otherwise the path found here serves for the object's whole life.
    if (!UnixToolRuntime::enabled())
        m_program = YtDlpRules::ytDlpPath();
}

Video::~Video()
{
    // The order matters. The flag comes first, so that a probe about to start its process sees it
    // and kills that process itself; then the pointer is cleared for queued tasks, and then a
    // registered process is killed. `guard` must be released before the wait on `check`, because a
    // task takes `guard` while it holds `check` and the two would block each other.
    m_destroying = true;
    {
        QMutexLocker guard(&m_life->guard);
        m_life->video = nullptr;
    }
    {
        QMutexLocker locker(&m_processLock);
        if (m_probeProcess)
            m_probeProcess->kill();
    }
    // A running probe is waited for; a queued one finds no object.
    QMutexLocker check(&m_life->check);
}

void Video::registerQmlType()
{
    qmlRegisterType<Video>("Velmo.Forensics.Video", 1, 0, "ForensicsVideo");
}

void Video::setChecked(const bool& value)
{
    // Unchecking also withdraws the last result, so `available` cannot stay true for a page that
    // no longer counts as checked.
    if (!value)
        setAvailable(false);
    if (m_checked.exchange(value) != value)
        emit checkedChanged();
}

void Video::setAvailable(const bool& value)
{
    // The exchange stores the new value and returns the old one in one atomic step, so a repeated
    // value emits nothing, even when a pool thread and the object's thread both set it.
    if (m_available.exchange(value) != value)
        emit availableChanged();
}

void Video::setChecking(const bool& value)
{
    if (m_checking.exchange(value) != value)
        emit checkingChanged();
}

void Video::setProgress(const int& value)
{
    if (QThread::currentThread() != thread()) {
        const int raw = value;
        // Posted with the raw value; the second pass, on the object's thread, does the bounding
        // and emits the signal there. With `this` as context, the posted call is dropped if the
        // object is destroyed first.
        QMetaObject::invokeMethod(
            this, [this, raw] { setProgress(raw); }, Qt::QueuedConnection);
        return;
    }
    // 100 is kept, while 101 and -1 both become 0 rather than the nearest limit.
    const int bounded = value < 0 || value > 100 ? 0 : value;
    if (m_progress.exchange(bounded) != bounded)
        emit progressChanged();
}

QString Video::userAgent() const
{
    QMutexLocker locker(&m_bufferLock);
    return m_userAgent;
}

void Video::setUserAgent(const QString& agent)
{
    {
        QMutexLocker locker(&m_bufferLock);
        if (m_userAgent == agent)
            return;
        m_userAgent = agent;
    }
    // Emitted after the lock is released: a slot that reads `userAgent()` directly would otherwise
    // wait forever on the same non-recursive mutex.
    emit userAgentChanged();
}

QString Video::failure() const
{
    QMutexLocker locker(&m_bufferLock);
    return m_failure;
}

QStringList Video::agentArguments(const QString& agent)
{
    if (agent.isEmpty())
        return {};
    return {QStringLiteral("--add-header"), QStringLiteral("User-Agent:") + agent};
}

void Video::check(CookieExporter* cookieExporter, QString url)
{
    check(cookieExporter, url, QString());
}

void Video::check(CookieExporter* cookieExporter, QString url, QString proxyUrl)
{
    // Checking from the call on: the probe's own changes reach the views later,
    // and until then a view would show the last result for this check's.
    setAvailable(false);
    setChecking(true);
    // The task captures this copy and not `this`, since it may start after the object is gone.
    const std::shared_ptr<Life> life = m_life;
    // The exporter may be destroyed while the task waits in the queue; the pointer then reads null
    // and `probe` reports a missing exporter.
    const QPointer<CookieExporter> exporter(cookieExporter);
    const QString agent = userAgent();
    QThreadPool::globalInstance()->start([life, exporter, url, proxyUrl, agent] {
        {
            QMutexLocker guard(&life->guard);
            if (!life->video)
                return;
            // A newer check ends an older probe.
            QMutexLocker locker(&life->video->m_processLock);
            // Has to happen before the wait on `check` below: the older probe holds that lock for
            // its whole run and waits for its process without a limit, so without the kill this
            // task would wait as long as yt-dlp runs.
            if (life->video->m_probeProcess)
                life->video->m_probeProcess->kill();
        }
        QMutexLocker check(&life->check);
        Video* video = nullptr;
        {
            // The pointer is read again because the object may have been destroyed while this task
            // waited for the check lock.
            QMutexLocker guard(&life->guard);
            video = life->video;
        }
        // The destructor waits for the check lock, so the object outlives this probe.
        if (video && !video->m_destroying)
            video->probe(exporter.data(), url, proxyUrl, agent);
    });
}

void Video::probe(CookieExporter* cookieExporter, const QString& url, const QString& proxyUrl, const QString& agent)
{
    // Set again although `check` did so already: an older probe that ended in between has stored
    // its own result and turned `checking` off.
    setAvailable(false);
    setChecking(true);
    if (!cookieExporter) {
        qWarning().noquote() << "yt-dlp check failed: browser cookie exporter is unavailable; source=" +
                                    DiagnosticLog::sourceUrl(url);
        setChecking(false);
        return;
    }
    // A fixed file name is enough for this object's queued probes, since the check lock lets one
    // run at a time. The download uses another name, "cks", in its own folder.
    const QString cookiesFile = cookieExporter->getCookieDBDirecotry() + QStringLiteral("/ck");
    QString error;
    if (!cookieExporter->tryGenerateCookiesTxtFromDb(cookiesFile, &error)) {
        qWarning().noquote() << "yt-dlp check cookie export failed; source=" + DiagnosticLog::sourceUrl(url)
                             << DiagnosticLog::text(error);
        setChecking(false);
        // A failed export may leave a partial file with session cookies, so it is removed on this
        // path too.
        QFile::remove(cookiesFile);
        return;
    }
    const bool result = isVideoDownloadable(cookiesFile, url, proxyUrl, agent);
    // During destruction the result is dropped and no signal is emitted; the cookie file below
    // still goes.
    if (!m_destroying) {
        setAvailable(result);
        setChecking(false);
    }
    QFile::remove(cookiesFile);
}

bool Video::isVideoDownloadable(const QString& cookiesFile, const QString& url)
{
    return isVideoDownloadable(cookiesFile, url, QString());
}

bool Video::isVideoDownloadable(const QString& cookiesFile, const QString& url, const QString& proxyUrl,
                                const QString& agent)
{
    // `m_program` is empty while the tool runtime is enabled, so the path is looked up for this
    // run.
    const QString program = UnixToolRuntime::enabled() ? YtDlpRules::ytDlpPath() : m_program;
    auto* process = new QProcess;
    {
        QMutexLocker locker(&m_processLock);
        m_probeProcess = process;
    }
    // The pointer is cleared under the lock before the delete, so that `check` and the destructor,
    // which kill through `m_probeProcess` under the same lock, cannot reach a deleted process.
    // Each return after this point has to call it.
    const auto release = [this, process] {
        QMutexLocker locker(&m_processLock);
        m_probeProcess = nullptr;
        delete process;
    };
    const QString target = YtDlpRules::normalizedYouTubeVideoUrl(url);
    QProcessEnvironment environment = ytDlpEnvironment(program);
    // The environment is passed in before it is given to the process, so whatever the plugin
    // changes in it reaches yt-dlp. The returned arguments stay in front of the others.
    QStringList arguments = YtDlpFacebookPlugin::prepare(program, target, environment);
    process->setProcessEnvironment(environment);
    if (!proxyUrl.isEmpty())
        arguments << QStringLiteral("--proxy") << proxyUrl;
    arguments << agentArguments(agent);
    arguments << QStringLiteral("--ignore-config") << QStringLiteral("--cookies") << cookiesFile
              << QStringLiteral("--no-playlist") << QStringLiteral("--extractor-args")
              << QStringLiteral("youtube:player_client=android,web") << QStringLiteral("--simulate")
              << QStringLiteral("--dump-json") << QStringLiteral("--match-filters") << YtDlpRules::videoDownloadFilter()
              << target;
    process->start(program, arguments, QIODevice::ReadWrite);
    // A destructor that came before the start missed the process: it ends here.
    if (m_destroying)
        process->kill();
    if (!process->waitForStarted(StartWaitMs)) {
        qWarning().noquote() << "yt-dlp check failed: start failure; source=" + DiagnosticLog::sourceUrl(target)
                             << "program=" + program << "error=" + DiagnosticLog::text(process->errorString());
        release();
        return false;
    }
    bool waited = true;
    // `waitForFinished` returns false for a process that has already ended, so a very quick run
    // would count as a failure without the state check.
    if (process->state() != QProcess::NotRunning)
        waited = process->waitForFinished(-1);
    if (m_destroying) {
        release();
        return false;
    }
    // A killed or crashed run does not count, whatever its exit code says.
    const bool downloadable = waited && process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    qDebug().noquote() << "URL:" << DiagnosticLog::sourceUrl(target) << "Downloadable:" << trueOrFalse(downloadable)
                       << "Exit code:" << process->exitCode();
    const QString output = QString::fromUtf8(process->readAllStandardOutput());
    const QString errors = QString::fromUtf8(process->readAllStandardError());
    const bool emptyPlaylist = output.contains(QLatin1String("Downloading 0 items"));
    bool videoDetected = false;
    // One object that describes a video is enough, so the search stops there.
    for (const QJsonObject& object : YtDlpRules::dumpedJsonObjects(output.toUtf8())) {
        if (YtDlpRules::describesVideo(object)) {
            videoDetected = true;
            break;
        }
    }
    // An exit code of 0 alone does not prove a video. A run that exits with 0 but dumps no object
    // describing one gives false, as does output that contains "Downloading 0 items"; both are
    // logged below with the single conditions spelled out.
    const bool result = downloadable && videoDetected && !emptyPlaylist;
    if (result && !errors.trimmed().isEmpty()) {
        // A video found: what yt-dlp said on the way is no fault.
        qInfo().noquote() << "yt-dlp check diagnostics; source=" + DiagnosticLog::sourceUrl(target)
                          << DiagnosticLog::text(errors);
    } else if (!result) {
        qWarning().noquote() << "yt-dlp check failed; source=" + DiagnosticLog::sourceUrl(target)
                             << "program=" + program << "exitCode=" + QString::number(process->exitCode())
                             << "exitStatus=" + enumName(process->exitStatus())
                             << "processError=" + enumName(process->error())
                             << "emptyPlaylist=" + trueOrFalse(emptyPlaylist)
                             << "videoDetected=" + trueOrFalse(videoDetected) << "stderr=" + DiagnosticLog::text(errors)
                             << "stdout=" + DiagnosticLog::text(output);
    }
    release();
    return result;
}

void Video::ytdDownload(CookieExporter* cookieExporter, const QString& url, const QString& outputDirectory)
{
    ytdDownload(cookieExporter, url, outputDirectory, QString(), QString());
}

void Video::ytdDownload(CookieExporter* cookieExporter, const QString& url, const QString& outputDirectory,
                        const QString& proxyUrl)
{
    ytdDownload(cookieExporter, url, outputDirectory, proxyUrl, QString());
}

// Prepares everything before the start, so a false return means yt-dlp was never launched. The
// process object exists by then, which is why `ytdFinish` is still needed to delete it and the
// cookie file. A refusal leaves its reason in `m_failure`; a cancel leaves it empty.
bool Video::ytdDownload(CookieExporter* cookieExporter, const QString& url, const QString& outputDirectory,
                        const QString& proxyUrl, const QString& evidenceStem)
{
    const QString program = UnixToolRuntime::enabled() ? YtDlpRules::ytDlpPath() : m_program;
    auto* process = new QProcess;
    {
        QMutexLocker locker(&m_processLock);
        // Registered before anything can fail, because `ytdFinish` does nothing without this
        // pointer.
        m_downloadProcess = process;
    }
    m_downloadStarted = false;
    m_tree = nullptr;
    {
        QMutexLocker locker(&m_bufferLock);
        m_stdout.clear();
        m_stderr.clear();
        m_failure.clear();
    }
    if (cancelFlag) {
        // Created before the start and only when the owner gave a cancel flag. It is a child of
        // the process and goes with it, so `m_tree` must not be used after the process is deleted.
        m_tree = new DownloadProcessTree(process);
        if (cancelFlag->load())
            return false;
    }
    const auto refused = [this](const QString& why) {
        QMutexLocker locker(&m_bufferLock);
        m_failure = why;
        return false;
    };
    const QString target = YtDlpRules::normalizedYouTubeVideoUrl(url);
    QProcessEnvironment environment = ytDlpEnvironment(program);
    const QStringList plugin = YtDlpFacebookPlugin::prepare(program, target, environment);
    process->setProcessEnvironment(environment);
    // The process is the context object, so the calls run on its thread and the connections end
    // with it.
    connect(process, &QProcess::readyReadStandardOutput, process, [this] { parseOutput(); });
    connect(process, &QProcess::readyReadStandardError, process, [this] { parseOutput(); });
    m_cookiesFile = outputDirectory + QStringLiteral("/cks");
    m_outputFolder = outputDirectory;
    m_fileStem = isQuorvex() ? ForensicsDownloads::nextTimestamp(outputDirectory) : TimeStamp::ForFileName(QString());
    // Cleared so that `ytdFinish` cannot take an earlier download's dump for this one's.
    m_dumpJsonPath.clear();
    QDir().mkpath(outputDirectory);
    // Kept on the process for `writeDumpJsonArtifact`, which runs later and has no access to the
    // stem argument.
    process->setProperty("evidenceNames", !evidenceStem.isEmpty());
    if (!evidenceStem.isEmpty()) {
        // Replaces the timestamp stem chosen above. An empty result means no name was reserved,
        // and the download is refused.
        m_fileStem = YtDlpDownloadNames::reserveEvidenceStem(outputDirectory, evidenceStem);
        if (m_fileStem.isEmpty()) {
            qWarning() << "Cannot reserve a video evidence filename";
            return refused(QStringLiteral("no file name could be reserved for the video in %1").arg(outputDirectory));
        }
    }
    QString error;
    if (!cookieExporter)
        error = QStringLiteral("Browser cookie exporter is unavailable");
    // A null exporter short-circuits the call, so the error text set just above survives into the
    // log and the failure.
    if (!cookieExporter || !cookieExporter->tryGenerateCookiesTxtFromDb(m_cookiesFile, &error)) {
        qWarning().noquote() << "yt-dlp download cookie export failed; source=" + DiagnosticLog::sourceUrl(target)
                             << DiagnosticLog::text(error);
        return refused(QStringLiteral("the session's cookies could not be handed to yt-dlp: %1").arg(error));
    }
    // Saved before the download so that the source address is on record even if yt-dlp fails;
    // `ytdFinish` replaces it when it learns a direct media address. A failed save is only logged
    // and does not stop the download.
    if (!saveWhole(QDir(m_outputFolder).filePath(QStringLiteral("url.txt")), target.toUtf8(), &error))
        qWarning().noquote() << "Could not save video source URL" << error;
    QStringList arguments = plugin;
    if (!evidenceStem.isEmpty())
        arguments << YtDlpDownloadNames::evidenceArguments(m_outputFolder, m_fileStem);
    if (!proxyUrl.isEmpty())
        arguments << QStringLiteral("--proxy") << proxyUrl;
    arguments << agentArguments(userAgent());
    // `--newline` puts each progress report on a line of its own, which `lastProgress` looks for.
    // The target must stay the last argument, because `ytdFinish` reads the source address from
    // there.
    arguments << QStringLiteral("--ignore-config") << QStringLiteral("--no-simulate") << QStringLiteral("--progress")
              << QStringLiteral("--newline") << QStringLiteral("--no-playlist") << QStringLiteral("--match-filters")
              << YtDlpRules::videoDownloadFilter() << QStringLiteral("--extractor-args")
              << QStringLiteral("youtube:player_client=android,web") << QStringLiteral("--cookies") << m_cookiesFile
              << QStringLiteral("-o")
              << (evidenceStem.isEmpty() ? YtDlpDownloadNames::outputTemplate(m_outputFolder, m_fileStem, isQuorvex())
                                         : QDir(m_outputFolder).filePath(m_fileStem + QStringLiteral(".%(ext)s")))
              << target;
    qDebug().noquote() << "yt-dlp download; source=" + DiagnosticLog::sourceUrl(target);
    // Tells `ytdFinish` that there is a stage to finish. A program that cannot be launched also
    // returns true here, since `start` does not wait for the outcome.
    m_downloadStarted = true;
    process->start(program, arguments, QIODevice::ReadWrite);
    return true;
}

// Runs on each readiness signal and once more from `ytdFinish`. Neither lock is held while the
// text is searched or `setProgress` emits.
void Video::parseOutput()
{
    QByteArray newOutput;
    QByteArray newErrors;
    {
        QMutexLocker locker(&m_processLock);
        if (!m_downloadProcess)
            return;
        newOutput = m_downloadProcess->readAllStandardOutput();
        newErrors = m_downloadProcess->readAllStandardError();
    }
    QByteArray errorText;
    QByteArray outputText;
    {
        QMutexLocker locker(&m_bufferLock);
        if (!newErrors.isEmpty())
            errorText = unfinishedLine(m_stderr) + newErrors;
        if (!newOutput.isEmpty())
            outputText = unfinishedLine(m_stdout) + newOutput;
        m_stdout += newOutput;
        m_stderr += newErrors;
    }
    int percent = lastProgress(outputText);
    {
        QMutexLocker locker(&m_processLock);
        // The pointer is checked again because the lock was released in between.
        if (!m_downloadProcess)
            return;
        // Once standard output has reported a percentage, those on standard error are ignored for
        // this process, so two sources cannot make the progress jump. The mark lives on the
        // process, so a new download starts without it.
        if (percent >= 0)
            m_downloadProcess->setProperty("ytDlpStdoutProgress", true);
        else if (!m_downloadProcess->property("ytDlpStdoutProgress").toBool())
            percent = lastProgress(errorText);
    }
    if (percent >= 0)
        setProgress(percent);
}

int Video::lastProgress(const QByteArray& text)
{
    static const QRegularExpression progressLine(
        QStringLiteral("(?:^|[\\r\\n])\\[download\\][ \\t]+([^ \\t\\r\\n%]+)[ \\t]*%"));
    QString captured;
    bool found = false;
    QRegularExpressionMatchIterator it = progressLine.globalMatch(QString::fromUtf8(text));
    // The last match wins: "[download] 10%" followed by "[download] 55.9%" gives 55, as the
    // fraction is cut off.
    while (it.hasNext()) {
        captured = it.next().captured(1);
        found = true;
    }
    if (!found)
        return -1;
    bool ok = false;
    // Bounded before the conversion: a huge number does not fit an int.
    const double value = captured.toDouble(&ok);
    // "Unknown" fails the conversion and "nan" fails both comparisons, so each gives 0. That still
    // counts as a report, unlike the -1 for text without a progress line.
    return ok && value >= 0 && value <= 100 ? int(value) : 0;
}
