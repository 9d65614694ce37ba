/*
 * Finds out which yt-dlp is installed and which is the newest release, and updates the installed
 * one on request, without blocking the owning thread. In plain mode a check is a chain of
 * callbacks: a "--version" run, the release request, then the comparison; an update is a "-U" run
 * followed by another "--version" run. In runtime mode one background refresh replaces both
 * chains. The busy flag spans a whole chain and keeps a second one from starting, so each path out
 * of a chain has to clear it. The setters store, signal and recompute whether an update is
 * offered, so the versions are set before the status that depends on them.
 */
#include "forensics/tools/YtDlpUpdater.h"

#include "core/network/NetworkUtil.h"
#include "core/network/ReplyTimeout.h"
#include "core/process/ChildProcessEnvironment.h"
#include "core/services/ServiceSettings.h"
#include "core/util/CheckedSaveFile.h"
#include "core/util/DisplayText.h"
#include "forensics/tools/UnixToolRuntime.h"
#include "forensics/tools/YtDlpRules.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QtConcurrentRun>

#include <memory>

namespace {

// The program that the downloads run.
QString ytDlpDefaultProgram()
{
    // The runtime is asked first: while it is enabled, its product folder decides, and the rules'
    // path is not looked at.
    if (UnixToolRuntime::enabled())
        return UnixToolRuntime::paths(UnixToolRuntime::Group::video).product + QStringLiteral("/yt-dlp");
    return YtDlpRules::ytDlpPath();
}

} // namespace

// In runtime mode the constructor stops early, so version and status stay empty until the first
// check. In plain mode it only looks at the file system and starts no process.
YtDlpUpdater::YtDlpUpdater(QObject* parent) : QObject(parent), m_ytDlpPath(ytDlpDefaultProgram())
{
    if (UnixToolRuntime::enabled())
        return;
    // Set before the cache is read, because versionCachePath() answers with an empty path for a
    // program that is not the application's own. The paths are compared as absolute text; symbolic
    // links are not resolved.
    m_ownProgram =
        QFileInfo(m_ytDlpPath).absoluteFilePath() == QFileInfo(YtDlpRules::bundledYtDlpPath()).absoluteFilePath();
    m_statusText = programProblem();
    m_currentVersion = readCachedVersion();
}

// The own-program flag keeps its default of true here, so the version cache lies beside the given
// program and update() may run on it.
YtDlpUpdater::YtDlpUpdater(const QString& program, const QString& releaseApi, QObject* parent)
    : QObject(parent), m_ytDlpPath(program), m_releaseApi(releaseApi)
{
    if (UnixToolRuntime::enabled())
        return;
    // Stored without signals: nothing is bound yet.
    m_statusText = programProblem();
    m_currentVersion = readCachedVersion();
}

YtDlpUpdater::~YtDlpUpdater()
{
    // The pointer clears itself when a finished process is deleted, so only a run still in
    // progress is ended here. Disconnecting comes first: killing and waiting make the process
    // report its end, and that callback would otherwise run on an object being destroyed. The wait
    // is bounded to five seconds.
    if (m_process) {
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(5000);
    }
}

QString YtDlpUpdater::normalizeVersion(const QString& text)
{
    QString version = text.trimmed();
    for (const QLatin1String prefix :
         {QLatin1String("stable@"), QLatin1String("nightly@"), QLatin1String("yt-dlp "), QLatin1String("v")}) {
        if (version.startsWith(prefix))
            version.remove(0, prefix.size());
    }
    // Trims again for blanks that stood between a prefix and the number.
    return version.trimmed();
}

QString YtDlpUpdater::extractVersionFromText(const QString& text)
{
    // Compiled once and shared by later calls. The pattern has no end anchor, so of
    // "2024.05.27.123456" only "2024.05.27" is taken.
    static const QRegularExpression date(QStringLiteral("(?:stable@|nightly@)?\\d{4}\\.\\d{2}\\.\\d{2}"));
    QString last;
    // Later matches overwrite earlier ones: a text that names 2024.04.09 and then 2024.05.27 gives
    // the second. Without a match the text stays empty, which callers treat as a failed reading.
    for (const QRegularExpressionMatch& match : date.globalMatch(text))
        last = match.captured(0);
    return normalizeVersion(last);
}

// Compares numbers, not text, so "2024.5.7" equals "2024.05.07". For "2024.05.27" against
// "2024.05.27.1" the first three parts tie, the missing fourth counts as 0, and 0 < 1 gives -1.
int YtDlpUpdater::compareVersions(const QString& lhs, const QString& rhs)
{
    static const QRegularExpression separators(QStringLiteral("[^0-9]+"));
    const QStringList left = lhs.split(separators, Qt::SkipEmptyParts);
    const QStringList right = rhs.split(separators, Qt::SkipEmptyParts);
    const auto part = [](const QStringList& parts, qsizetype index) {
        bool ok = false;
        // The index test comes first because the shorter list runs out before the longer one. A
        // number too large for an int leaves ok false and so counts as 0.
        const int value = index < parts.size() ? parts.at(index).toInt(&ok) : 0;
        return ok ? value : 0;
    };
    for (qsizetype i = 0; i < qMax(left.size(), right.size()); ++i) {
        const int l = part(left, i);
        const int r = part(right, i);
        if (l != r)
            return l < r ? -1 : 1;
    }
    return 0;
}

// False leaves the caller's version untouched. An object without a textual "tag_name" still
// returns true, with an empty version, for which refreshUpdateAvailable() offers nothing.
bool YtDlpUpdater::readReleaseAnswer(const QByteArray& answer, QString* version)
{
    const QJsonDocument document = QJsonDocument::fromJson(answer);
    if (!document.isObject())
        return false;
    *version = normalizeVersion(document.object().value(QStringLiteral("tag_name")).toString());
    return true;
}

QString YtDlpUpdater::versionCachePath() const
{
    // The empty path doubles as the sign for "no cache": the reader and the writer both test for
    // it before they touch a file.
    if (!m_ownProgram)
        return QString();
    return QDir(QFileInfo(m_ytDlpPath).absolutePath()).filePath(QLatin1String(VersionCacheFileName));
}

// A missing or unreadable cache is no error; it gives an empty version, the same as one not known
// yet.
QString YtDlpUpdater::readCachedVersion() const
{
    if (versionCachePath().isEmpty())
        return QString();
    QFile cache(versionCachePath());
    if (!cache.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    // Only the first line counts, and its length is bounded, so a damaged file cannot pull in a
    // large text. Normalising also removes the line break.
    return normalizeVersion(QString::fromUtf8(cache.readLine(1024)));
}

// Failures are only logged, since the cache merely lets a version be shown before the program has
// answered. The version in memory stays, and the next check asks the program again.
void YtDlpUpdater::writeCachedVersion(const QString& version) const
{
    // An empty version returns before the file is opened, so an earlier cached one is kept.
    const QString normalized = normalizeVersion(version);
    if (normalized.isEmpty() || versionCachePath().isEmpty())
        return;
    CheckedSaveFile cache(versionCachePath());
    if (!cache.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qWarning().noquote() << "Failed to open yt-dlp version cache" << cache.fileName() << cache.errorString();
        return;
    }
    if (!cache.write(normalized.toUtf8() + '\n') || !cache.commit())
        qWarning().noquote() << "Failed to write yt-dlp version cache" << cache.fileName() << cache.errorString();
}

// The program's path in its own left-to-right order, also inside a
// right-to-left sentence.
QString YtDlpUpdater::programProblem() const
{
    // The file is looked at afresh on each call, so a program installed later is noticed. The
    // order matters: a folder usually carries the execute permission too, and only the file test
    // before it keeps a folder from passing as a program.
    const QFileInfo info(m_ytDlpPath);
    const QString path = DisplayText::leftToRight(m_ytDlpPath);
    if (!info.exists())
        return tr("yt-dlp not found: %1").arg(path);
    if (!info.isFile())
        return tr("yt-dlp path is not a file: %1").arg(path);
    if (!info.isExecutable())
        return tr("yt-dlp is not executable: %1").arg(path);
    return QString();
}

// Besides answering, this writes the problem to the status and ends the busy state, so a caller
// can simply return on false.
bool YtDlpUpdater::checkProgram()
{
    const QString problem = programProblem();
    if (problem.isEmpty())
        return true;
    setStatusText(problem);
    setBusy(false);
    return false;
}

void YtDlpUpdater::checkForUpdate()
{
    // Handed over before the busy test below, because checkUnixTools() makes that test itself.
    if (UnixToolRuntime::enabled()) {
        checkUnixTools(false);
        return;
    }
    // One operation at a time: runs share the process pointer, the status and the flags, and a
    // second chain would overwrite them.
    if (m_busy)
        return;
    // A program that cannot run is named; the newest release is still looked up.
    if (const QString problem = programProblem(); !problem.isEmpty()) {
        setStatusText(problem);
        setUpdateAvailable(false);
        setUpdating(false);
        setBusy(true);
        fetchLatestVersion(problem);
        return;
    }
    // The cached version is shown while the program is still starting; the run's answer replaces
    // it.
    const QString cached = readCachedVersion();
    if (!cached.isEmpty())
        setCurrentVersion(cached);
    setUpdating(false);
    setBusy(true);
    setStatusText(tr("Checking yt-dlp..."));
    fetchInstalledVersion();
}

// First link of the check. Only a version that could be read leads on to the release request;
// otherwise the check ends here. Busy stays set across the hand-over.
void YtDlpUpdater::fetchInstalledVersion()
{
    runProgram({QStringLiteral("--version")}, VersionTimeoutMs, [this](const RunResult& result) {
        const QString version = result.succeeded ? extractVersionFromText(result.output) : QString();
        // A run that succeeds but prints no date counts as a failure as well. The message then
        // quotes the output, as there may be no error text to show.
        if (version.isEmpty()) {
            setUpdateAvailable(false);
            setStatusText(checkedStatus(tr("Failed to read current version: %1")
                                            .arg(!result.started || !result.succeeded ? result.error : result.output)));
            setBusy(false);
            return;
        }
        setCurrentVersion(version);
        // The member is written rather than the local copy, and the release is asked for only now,
        // because its answer is compared with the member.
        writeCachedVersion(m_currentVersion);
        fetchLatestVersion();
    });
}

QString YtDlpUpdater::releaseApi() const
{
    // A base given to the constructor wins; otherwise the setting is asked at each look-up instead
    // of being kept.
    return m_releaseApi.isEmpty() ? ServiceSettings::value(ServiceSettings::ReleaseApi) : m_releaseApi;
}

void YtDlpUpdater::fetchLatestVersion(const QString& programProblem)
{
    // A failure of the look-up follows the program's problem, when there is one.
    const auto failed = [this, programProblem](const QString& text) {
        // Shared end of each failed look-up. The problem is captured by value, since the reply
        // arrives long after this call has returned.
        setStatusText(programProblem.isEmpty() ? checkedStatus(text) : programProblem + QLatin1Char('\n') + text);
        setBusy(false);
    };
    const QUrl url(releaseApi() + QLatin1String(ReleasePath));
    // Tested on the finished address before a network object exists, so a base with another
    // scheme, or with none, sends nothing.
    if (url.scheme() != QLatin1String("https")) {
        failed(tr("Failed to fetch latest version: %1").arg(tr("Downloads require HTTPS")));
        return;
    }
    // One manager per look-up, deleted together with its reply. As a child of the updater it also
    // goes when the updater is destroyed during the request.
    auto* manager = new QNetworkAccessManager(this);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("QtApp"));
    request.setRawHeader("Accept", "application/vnd.github+json");
    request.setTransferTimeout(m_releaseTimeoutMs);
    NetworkUtil::TrustLoopbackServiceAuthorities(request);
    QNetworkReply* reply = manager->get(request);
    // The transfer time-out ends a silent server, this one a trickling one too.
    new ReplyTimeout(reply, m_releaseTimeoutMs);
    // The updater is the context object, so the handler is dropped if it is destroyed first. Reply
    // and manager are deleted later, not at once, because this runs inside the reply's own signal.
    connect(reply, &QNetworkReply::finished, this, [this, manager, reply, programProblem, failed] {
        reply->deleteLater();
        manager->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            failed(tr("Failed to fetch latest version: %1").arg(reply->errorString()));
            return;
        }
        QString version;
        if (!readReleaseAnswer(reply->readAll(), &version)) {
            failed(tr("Invalid response while fetching latest version"));
            return;
        }
        // Comes before the status is chosen, because it recomputes the update flag that the last
        // branch reads.
        setLatestVersion(version);
        // The line above may just have raised the update flag, as an unknown installed version
        // counts as outdated; it is lowered again here.
        if (!programProblem.isEmpty()) {
            // Nothing to update without a program that runs.
            setUpdateAvailable(false);
            setStatusText(programProblem);
        } else if (!m_ownProgram) {
            // For another program the update flag stays false, so the comparison is made here for
            // the text alone. An unknown installed version does not count as older.
            const bool newer = !m_currentVersion.isEmpty() && compareVersions(m_currentVersion, version) < 0;
            setStatusText(checkedStatus(newer ? tr("A newer release is out.") : QString()));
        } else {
            setStatusText(m_updateAvailable ? tr("Update available") : tr("Already up to date"));
        }
        // Cleared last, so whoever reacts to the end of busy finds the final versions and status.
        setBusy(false);
    });
}

// An empty text leaves the program's line alone, without a trailing line break.
QString YtDlpUpdater::checkedStatus(const QString& text) const
{
    if (m_ownProgram)
        return text;
    const QString program =
        tr("Runs %1, which is updated where it was installed.").arg(DisplayText::leftToRight(m_ytDlpPath));
    return text.isEmpty() ? program : program + QLatin1Char('\n') + text;
}

// A known latest version is enough to go ahead, even when no update is offered. checkProgram()
// stands last in the condition because it writes the status, which a request refused for another
// reason should leave alone.
void YtDlpUpdater::update()
{
    if (UnixToolRuntime::enabled()) {
        checkUnixTools(true);
        return;
    }
    // Another program is not this one's to replace.
    if ((!m_updateAvailable && m_latestVersion.isEmpty()) || m_busy || !m_ownProgram || !checkProgram())
        return;
    setUpdating(true);
    setBusy(true);
    setStatusText(tr("Updating yt-dlp..."));
    // The run has no time limit, since it downloads and its length depends on the connection.
    runProgram({QStringLiteral("-U")}, -1, [this](const RunResult& result) {
        // Versions and update flag are left as they were, so the update can be asked for again.
        if (!result.succeeded) {
            setUpdating(false);
            setStatusText(tr("Update failed: %1").arg(result.error));
            setBusy(false);
            return;
        }
        // What the program says it did is not proof: its own "--version" is.
        rereadInstalledVersion();
    });
}

// Second link of the update, entered with busy and updating still set. No release request follows:
// setCurrentVersion() compares with the latest version already known and withdraws the offer when
// they match.
void YtDlpUpdater::rereadInstalledVersion()
{
    runProgram({QStringLiteral("--version")}, VersionTimeoutMs, [this](const RunResult& result) {
        const QString version = result.succeeded ? extractVersionFromText(result.output) : QString();
        setUpdating(false);
        if (version.isEmpty()) {
            setStatusText(
                tr("Failed to read current version: %1").arg(result.succeeded ? result.output : result.error));
            setBusy(false);
            return;
        }
        setCurrentVersion(version);
        writeCachedVersion(m_currentVersion);
        setStatusText(tr("Update finished"));
        setBusy(false);
    });
}

// The worker gets copies and touches no member; its result comes back through the watcher, whose
// signal is handled on the owning thread. If the updater is destroyed meanwhile, the watcher goes
// with it and the refresh runs on with its copies.
void YtDlpUpdater::checkUnixTools(bool update)
{
    if (m_busy)
        return;
    const UnixToolRuntime::Paths paths = UnixToolRuntime::paths(UnixToolRuntime::Group::video);
    setBusy(true);
    setUpdating(update);
    setUpdateAvailable(false);
    setStatusText(update ? tr("Updating yt-dlp and Deno...") : tr("Checking yt-dlp and Deno..."));
    auto* watcher = new QFutureWatcher<UnixToolRuntime::Result>(this);
    // Connected before the future is set, so a refresh that ends at once is still reported.
    connect(watcher, &QFutureWatcher<UnixToolRuntime::Result>::finished, this, [this, watcher, update] {
        const UnixToolRuntime::Result result = watcher->result();
        watcher->deleteLater();
        m_ytDlpPath = result.runtime.executable;
        // Both version setters recompute the update flag by comparing the descriptions. The
        // runtime's own verdict therefore has to be set after them to prevail.
        setCurrentVersion(UnixToolRuntime::describe(result.runtime.versions));
        setLatestVersion(UnixToolRuntime::describe(result.release.versions));
        setUpdateAvailable(result.updateAvailable);
        // An error outranks an offered update, and that outranks the message of success.
        if (!result.error.isEmpty())
            setStatusText(result.error);
        else if (result.updateAvailable)
            setStatusText(tr("Update available"));
        else if (update)
            setStatusText(tr("yt-dlp and Deno are ready. New downloads will use this version."));
        else
            setStatusText(tr("Already up to date"));
        setUpdating(false);
        setBusy(false);
    });
    // The settings are read here, on the calling thread, before the worker starts.
    const UnixToolRuntime::Sources sources = UnixToolRuntime::Sources::fromSettings();
    watcher->setFuture(QtConcurrent::run([paths, update, sources] {
        return UnixToolRuntime::refresh(paths, UnixToolRuntime::Group::video, update, sources);
    }));
}

// Starts the program and returns; done is called once, by the start failure or by the end of the
// run. It may start the next run itself, as the update does, because each run has its own process
// object and buffers.
void YtDlpUpdater::runProgram(const QStringList& arguments, int timeoutMs, std::function<void(const RunResult&)> done)
{
    auto* process = new QProcess(this);
    // Kept for the destructor, which has to find the run in progress.
    m_process = process;
    process->setProgram(m_ytDlpPath);
    process->setArguments(arguments);
    ChildProcessEnvironment::apply(*process);
    // Shared ownership, because the handlers that fill and read the buffers outlive this call. The
    // two streams stay apart, so warnings do not mix with the version text.
    auto output = std::make_shared<QString>();
    auto errors = std::make_shared<QString>();
    const auto collect = [](QByteArray bytes, QString* into) {
        const QString text = QString::fromUtf8(bytes).trimmed();
        if (text.isEmpty())
            return;
        into->append(text + QLatin1Char('\n'));
        qDebug().noquote() << "yt-dlp:" << text;
    };
    connect(process, &QProcess::readyReadStandardOutput, this,
            [process, output, collect] { collect(process->readAllStandardOutput(), output.get()); });
    connect(process, &QProcess::readyReadStandardError, this,
            [process, errors, collect] { collect(process->readAllStandardError(), errors.get()); });
    // A child of the process, so it cannot outlive the run it limits. Its kill ends in the
    // finished handler below, as an exit that is not normal.
    auto* timer = new QTimer(process);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, process, &QProcess::kill);
    connect(process, &QProcess::errorOccurred, this, [process, timer, done](QProcess::ProcessError error) {
        // Other errors are left to the finished handler; reporting a crash here too would call
        // done twice. A process that fails to start sends no finished signal, so that case is
        // completed here.
        if (error != QProcess::FailedToStart)
            return;
        timer->stop();
        process->deleteLater();
        RunResult result;
        result.error = process->errorString();
        done(result);
    });
    connect(process, &QProcess::finished, this,
            [process, timer, done, output, errors, collect](int exitCode, QProcess::ExitStatus status) {
                timer->stop();
                // Takes what is still unread in the pipes; the last line, possibly the version
                // itself, may not have been announced separately.
                collect(process->readAllStandardOutput(), output.get());
                collect(process->readAllStandardError(), errors.get());
                process->deleteLater();
                RunResult result;
                result.started = true;
                result.succeeded = status == QProcess::NormalExit && exitCode == 0;
                result.output = output->trimmed();
                result.error = errors->trimmed();
                done(result);
            });
    // Zero or a negative value leaves the timer idle and the run unlimited.
    if (timeoutMs > 0)
        timer->start(timeoutMs);
    // Started last, since a failure may be reported during this very call and the handlers must
    // already be connected.
    process->start();
}

// Without a latest version, or for another program, nothing is offered. An unknown installed
// version counts as outdated. Otherwise only a strictly older one does: 2024.04.09 against
// 2024.05.27 gives true, equal versions give false.
void YtDlpUpdater::refreshUpdateAvailable()
{
    if (m_latestVersion.isEmpty() || !m_ownProgram)
        setUpdateAvailable(false);
    else if (m_currentVersion.isEmpty())
        setUpdateAvailable(true);
    else
        setUpdateAvailable(compareVersions(m_currentVersion, m_latestVersion) < 0);
}

void YtDlpUpdater::setCurrentVersion(const QString& version)
{
    if (m_currentVersion != version) {
        m_currentVersion = version;
        emit currentVersionChanged();
    }
    // Runs even when the version did not change: a failed check may have lowered the flag while
    // both versions stayed the same.
    refreshUpdateAvailable();
}

void YtDlpUpdater::setLatestVersion(const QString& version)
{
    if (m_latestVersion != version) {
        m_latestVersion = version;
        emit latestVersionChanged();
    }
    refreshUpdateAvailable();
}

// Signals only a real change, as do the setters below, and stores first, so a listener that reads
// the property gets the new value.
void YtDlpUpdater::setUpdateAvailable(bool value)
{
    if (m_updateAvailable == value)
        return;
    m_updateAvailable = value;
    emit updateAvailableChanged();
}

void YtDlpUpdater::setBusy(bool value)
{
    if (m_busy == value)
        return;
    m_busy = value;
    emit busyChanged();
}

void YtDlpUpdater::setUpdating(bool value)
{
    if (m_updating == value)
        return;
    m_updating = value;
    emit updatingChanged();
}

void YtDlpUpdater::setStatusText(const QString& text)
{
    if (m_statusText == text)
        return;
    m_statusText = text;
    emit statusTextChanged();
}
