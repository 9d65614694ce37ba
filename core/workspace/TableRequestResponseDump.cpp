// The response dump of the workspace traffic table, and the hand-over of a
// paired exchange to the table's thread.
#include "core/objects/Alerts.h"
#include "core/process/ChildProcessEnvironment.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/RequestResponse.h"
#include "core/records/TimeStamp.h"
#include "core/services/ServiceSettings.h"
#include "core/traffic/TableRequestResponse.h"
#include "core/workspace/RegexEntry.h"
#include "core/workspace/ScriptResult.h"
#include "core/workspace/TableDocumentsFTS.h"
#include "core/workspace/TableRegex.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QException>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QPdfDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QtConcurrentRun>

namespace {

// What a dump needs of its exchange, taken on the table's thread.
struct ResponseDumpSnapshot
{
    QString dataFileName;
    QString uid;
    QString workspaceId;
    QString resourceUid;
    QString resourceType;
    QString mimeType;
    QString method;
    QString lastModified;
    QString server;
    QString contentLanguage;
    QString contentType;
    QString etag;
    QString rawHeaders;
    QString url;
    qint64 requestTimeStamp = 0;
    QString remoteEndpoint;
    QString statusCode;
};

// The ten fields of TableDocumentsFTS::add, in its order.
struct FtsAddPayload
{
    QString uid;
    QString url;
    QString mimeType;
    qint64 requestTimeStamp = 0;
    QString content;
    QString htmlText;
    QString contentFindings;
    QString htmlTextFindings;
    QString scriptText;
    QString metadata;
};

using RegexList = QList<QPair<QString, QString>>;

struct DumpTask
{
    QPointer<TableRequestResponse> table;
    QPointer<RequestResponse> exchange;
    RegexList regexes;
    ResponseDumpSnapshot snapshot;
    QByteArray body;
    QString toolVersion;
    QString caseId;
    bool regexGiven = false;
    QString root;
    QPointer<Alerts> alerts;
    QPointer<TableDocumentsFTS> fts;
};

// The longest a script may run, and how often its end is polled.
constexpr int ScriptLimitMs = 299999;
constexpr int ScriptPollMs = 200;
constexpr int ScriptStopWaitMs = 1000;

bool dumpedMimeType(const QString& mimeType)
{
    static const QStringList dumped = {QStringLiteral("text/html"), QStringLiteral("application/x-javascript"),
                                       QStringLiteral("application/javascript"), QStringLiteral("application/pdf"),
                                       QStringLiteral("text/javascript")};
    return mimeType.startsWith(QStringLiteral("image/")) || dumped.contains(mimeType);
}

void writeDumpFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        qWarning() << "Response dump file not written" << path << file.errorString();
}

QJsonObject metadataOf(const DumpTask& task)
{
    const ResponseDumpSnapshot& s = task.snapshot;
    const QString extracted = QFileInfo(s.dataFileName).fileName();
    return QJsonObject{
        {QStringLiteral("unique_info_ID"), s.uid},
        {QStringLiteral("extracted_filename"), extracted},
        {QStringLiteral("Workspace_ID"), s.workspaceId},
        {QStringLiteral("Resource_ID"), s.resourceUid},
        {QStringLiteral("Resource_type"), s.resourceType},
        {QStringLiteral("Resource_Mimetype"), s.mimeType},
        {QStringLiteral("Filesize Kb"), double(task.body.size()) / 1024.0},
        {QStringLiteral("Method"), s.method},
        {QStringLiteral("last-modified"), s.lastModified},
        {QStringLiteral("Server"), s.server},
        {QStringLiteral("content-language"), s.contentLanguage},
        {QStringLiteral("content-type"), s.contentType},
        {QStringLiteral("etag"), s.etag},
        {QStringLiteral("Raw_Header"), s.rawHeaders},
        {QStringLiteral("full_url"), s.url},
        {QStringLiteral("original_filename"), s.url.section(QLatin1Char('?'), 0, 0).section(QLatin1Char('/'), -1)},
        {QStringLiteral("download_timestamp_epoc"), s.requestTimeStamp},
        {QStringLiteral("download_timestamp_utc"),
         TimeStamp::ForGUIUTC(QDateTime::fromMSecsSinceEpoch(s.requestTimeStamp, Qt::UTC), false)},
        {QStringLiteral("hash_MD5"),
         QString::fromLatin1(QCryptographicHash::hash(task.body, QCryptographicHash::Md5).toHex())},
        {QStringLiteral("Tool_version"), task.toolVersion},
        {QStringLiteral("respone_remote_endpoint"), s.remoteEndpoint},
        {QStringLiteral("Case_ID"), task.caseId},
        {QStringLiteral("regex_results_file"), extracted + QStringLiteral(".regex")},
        {QStringLiteral("Status_Code"), s.statusCode},
    };
}

// One JSON line per match, in the order of the list and of the matches.
QString findingsOf(const RegexList& regexes, const QString& text)
{
    QString findings;
    for (const auto& [name, pattern] : regexes) {
        const QRegularExpression expression(pattern);
        if (!expression.isValid())
            continue;
        QRegularExpressionMatchIterator matches = expression.globalMatch(text);
        while (matches.hasNext())
            findings += TableRegex::resultLine(name, matches.next().captured(0)) + QLatin1Char('\n');
    }
    return findings;
}

bool gone(const DumpTask& task)
{
    return !task.table || task.table->isStopping();
}

// The text of every page, or null when the file is not a readable PDF.
QString pdfText(const DumpTask& task, const QString& path, bool* stopped)
{
    QPdfDocument document;
    if (document.load(path) != QPdfDocument::Error::None) {
        qCritical() << "pdf cannot be read " << path;
        return QString();
    }
    QString text = QStringLiteral("");
    for (int page = 0; page < document.pageCount(); ++page) {
        if (gone(task)) {
            *stopped = true;
            return QString();
        }
        text += document.getAllText(page).text();
    }
    return text;
}

void enqueueFtsAdd(const QPointer<TableDocumentsFTS>& fts, const FtsAddPayload& payload)
{
    if (!fts)
        return;
    const bool queued = QMetaObject::invokeMethod(
        fts.data(),
        [fts, payload] {
            if (fts)
                fts->add(payload.uid, payload.url, payload.mimeType, payload.requestTimeStamp, payload.content,
                         payload.htmlText, payload.contentFindings, payload.htmlTextFindings, payload.scriptText,
                         payload.metadata);
        },
        Qt::QueuedConnection);
    if (!queued)
        qWarning() << "Unable to queue response full-text indexing";
}

void raiseAlert(const QPointer<Alerts>& alerts, const QString& title, const QString& content)
{
    if (!alerts)
        return;
    QMetaObject::invokeMethod(
        alerts.data(),
        [alerts, title, content] {
            if (!alerts)
                return;
            auto* alert = new Alert(TimeStamp::ForGUI(QDateTime::currentDateTimeUtc()), QStringLiteral("alert"), title,
                                    content, alerts.data());
            alerts->add(alert, title, content);
        },
        Qt::QueuedConnection);
}

QString scriptFailure(QProcess& process)
{
    return QStringLiteral("%1\n%2\n%3")
        .arg(QStringLiteral("python finished with error"), process.errorString(),
             QString::fromUtf8(process.readAllStandardError()));
}

// The script's result, raising the alerts it asks for.
QString scriptResult(const DumpTask& task)
{
    const QString resultFile = task.snapshot.dataFileName + QStringLiteral(".result");
    const QString path = QFileInfo::exists(resultFile)
                             ? resultFile
                             : task.root + QLatin1Char('/') + task.snapshot.uid + QStringLiteral(".empty.result");
    const ScriptResult result = ScriptResult::parse(FileSystemUtil::readFile(path));
    for (const auto& [title, content] : result.alerts)
        raiseAlert(task.alerts, title, content);
    return result.text;
}

// Runs the user's script on the dumped files; false when it did not run to
// its end (stopped or timed out). `text` is its result or its failure.
bool runScript(const DumpTask& task, const QString& script, QString* text)
{
    QProcess process;
    ChildProcessEnvironment::apply(process);
    const QString meta =
        task.root + QLatin1Char('/') + QFileInfo(task.snapshot.dataFileName).fileName() + QStringLiteral(".meta");
    process.start(ServiceSettings::value(ServiceSettings::PythonProgram), {script, meta, task.root},
                  QIODevice::ReadWrite);
    if (!process.waitForStarted()) {
        *text = scriptFailure(process);
        qDebug() << "python finished with error" << process.readAllStandardError();
        return true;
    }
    QElapsedTimer clock;
    clock.start();
    while (process.state() != QProcess::NotRunning && !gone(task) && clock.elapsed() <= ScriptLimitMs)
        process.waitForFinished(ScriptPollMs);
    if (process.state() != QProcess::NotRunning) {
        qWarning() << "Stopping generic script during shutdown or after timeout" << script;
        process.terminate();
        if (!process.waitForFinished(ScriptStopWaitMs)) {
            process.kill();
            process.waitForFinished(ScriptStopWaitMs);
        }
        *text = scriptFailure(process);
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *text = scriptFailure(process);
        return true;
    }
    *text = scriptResult(task);
    return true;
}

void dump(const DumpTask& task)
{
    const ResponseDumpSnapshot& s = task.snapshot;
    if (!dumpedMimeType(s.mimeType))
        return;
    const QString& file = s.dataFileName;
    QDir().mkpath(task.root);
    writeDumpFile(file, task.body);
    const QJsonObject metadata = metadataOf(task);
    const QByteArray metadataText = QJsonDocument(metadata).toJson(QJsonDocument::Indented);
    writeDumpFile(file + QStringLiteral(".meta"), metadataText);

    const bool html = s.mimeType == QLatin1String("text/html");
    const bool pdf = s.mimeType == QLatin1String("application/pdf");
    QByteArray content = task.body;
    if (pdf) {
        bool stopped = false;
        const QString text = pdfText(task, file, &stopped);
        if (stopped)
            return;
        if (!text.isNull())
            content = text.toUtf8();
    }
    if (content.isEmpty())
        return;
    FtsAddPayload payload;
    payload.uid = s.uid;
    payload.url = s.url;
    payload.mimeType = s.mimeType;
    payload.requestTimeStamp = s.requestTimeStamp;
    payload.content = QString::fromUtf8(content);
    payload.metadata = QString::fromUtf8(metadataText);
    if ((html || pdf) && task.regexGiven) {
        payload.contentFindings = findingsOf(task.regexes, payload.content);
        writeDumpFile(file + QStringLiteral(".regex"), payload.contentFindings.toUtf8());
    }
    if (html) {
        payload.htmlText = task.table ? task.table->parseText(content) : QString();
        if (gone(task))
            return;
        if (task.regexGiven)
            payload.htmlTextFindings = findingsOf(task.regexes, payload.htmlText);
    }
    const QString script = FileSystemUtil::getUserFileName(FileSystemUtil::GenericScriptsDir) + QLatin1Char('/') +
                           FileSystemUtil::GenericScript;
    if (gone(task) || !QFileInfo::exists(script))
        return;
    const bool ended = runScript(task, script, &payload.scriptText);
    if (html && (ended || !gone(task)))
        enqueueFtsAdd(task.fts, payload);
}

void runDumpTask(const DumpTask& task)
{
    try {
        if (!gone(task) && task.exchange)
            dump(task);
    } catch (const QException& error) {
        qWarning() << "Response dump failed with a Qt exception:" << error.what();
    } catch (const std::exception& error) {
        qWarning() << "Response dump failed:" << error.what();
    } catch (...) {
        qWarning() << "Response dump failed with an unknown error";
    }
    // The exchange is passed on (or deleted) on every path.
    if (task.table && task.exchange)
        task.table->collectOrClear(task.exchange);
    else if (task.exchange)
        task.exchange->deleteLater();
}

} // namespace

ScriptResult ScriptResult::parse(const QByteArray& bytes)
{
    ScriptResult result;
    result.text = QString::fromUtf8(bytes);
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject() || !document.object().contains(QStringLiteral("result_content")))
        return result;
    const QJsonObject answer = document.object();
    result.text = answer.value(QStringLiteral("result_content")).toString();
    for (const QJsonValue& entry : answer.value(QStringLiteral("alerts")).toArray()) {
        const QJsonObject alert = entry.toObject();
        if (alert.value(QStringLiteral("show_alert")).toBool(false))
            result.alerts.append({alert.value(QStringLiteral("alert_title")).toString(),
                                  alert.value(QStringLiteral("alert_content")).toString()});
    }
    return result;
}

void TableRequestResponse::dispatchAddAndDump(RequestResponse* rr, const QByteArray& body, const QString& toolVersion,
                                              const QString& caseId, const QString& root, bool dump,
                                              TableRegex* regexTable, TableDocumentsFTS* ftsTable)
{
    if (!rr)
        return;
    if (QThread::currentThread() == thread()) {
        AddAndDump(rr, body, toolVersion, caseId, root, dump, regexTable, ftsTable);
        return;
    }
    const QPointer<RequestResponse> guarded(rr);
    const QPointer<TableRegex> regex(regexTable);
    const QPointer<TableDocumentsFTS> fts(ftsTable);
    const bool queued = QMetaObject::invokeMethod(
        this,
        [this, guarded, body, toolVersion, caseId, root, dump, regex, fts] {
            if (!guarded)
                return;
            bool wanted = dump;
            AddAndDump(guarded, body, toolVersion, caseId, root, wanted, regex.data(), fts.data());
        },
        Qt::QueuedConnection);
    if (!queued && guarded)
        guarded->deleteLater();
}

void TableRequestResponse::dumpResponse(const QString& root, const QByteArray& body, TableRegex* regexTable,
                                        TableDocumentsFTS* ftsTable, const QString& toolVersion, const QString& caseId,
                                        RequestResponse* rr)
{
    QMutexLocker lock(&dumpTaskLock);
    if (stopping.loadAcquire()) {
        collectOrClear(rr);
        return;
    }
    const QList<QFuture<void>> tasks = dumpTasks.futures();
    dumpTasks.clearFutures();
    for (const QFuture<void>& task : tasks) {
        if (!task.isFinished())
            dumpTasks.addFuture(task);
    }
    if (!rr)
        return;

    DumpTask task;
    task.table = this;
    task.exchange = rr;
    task.fts = ftsTable;
    task.alerts = alerts;
    task.regexGiven = regexTable != nullptr;
    if (regexTable && regexTable->thread() == QThread::currentThread()) {
        for (const QVariant& entry : regexTable->regexEntries()) {
            if (const RegexEntry* regex = entry.value<RegexEntry*>())
                task.regexes.append({regex->name(), regex->pattern});
        }
    } else if (regexTable) {
        qWarning() << "Skipping response regex snapshot from a foreign thread";
    }
    task.snapshot = ResponseDumpSnapshot{getDataFileName(root, rr),
                                         rr->exchangeKey,
                                         rr->workspaceId,
                                         rr->resourceUid,
                                         rr->requestResourceType(),
                                         rr->responseMimeType(),
                                         rr->requestMethod(),
                                         rr->getResponseHeader(QStringLiteral("last-modified:")),
                                         rr->getResponseHeader(QStringLiteral("server:")),
                                         rr->getResponseHeader(QStringLiteral("content-language:")),
                                         rr->getResponseHeader(QStringLiteral("content-type:")),
                                         rr->getResponseHeader(QStringLiteral("etag:")),
                                         rr->responseRawHeaders(),
                                         rr->requestUrl().toString(),
                                         rr->requestTimeStamp(),
                                         rr->remoteAddress().toString(),
                                         rr->statusCode()};
    task.body = body;
    task.toolVersion = toolVersion;
    task.caseId = caseId;
    task.root = root;
    dumpTasks.addFuture(QtConcurrent::run([task] { runDumpTask(task); }));
}
