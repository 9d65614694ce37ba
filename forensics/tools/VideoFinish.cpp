// The end of a video download: the main stage's record, the optional metadata
// stages, the metadata dump, the direct media address and the status file;
// the cookie file and the process always go.

#include "forensics/tools/Video.h"

#include "core/records/Enums.h"
#include "core/records/SystemVars.h"
#include "forensics/tools/UnixToolRuntime.h"
#include "forensics/tools/YtDlpCollection.h"
#include "forensics/tools/YtDlpDownloadNames.h"
#include "forensics/tools/YtDlpRules.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

// After a `ytdDownload` that returned false only the clean-up runs. Otherwise the cancel flag is
// tested after the main stage and again after the optional ones; once it is set, no later stage,
// dump or status file is written. A second call finds no process and returns.
void Video::ytdFinish()
{
    if (!m_downloadProcess)
        return;
    QProcess* process = m_downloadProcess;
    const auto cancelled = [this] { return cancelFlag && cancelFlag->load(); };
    if (m_downloadStarted) {
        QJsonObject main =
            YtDlpCollection::finishStage(*process, QStringLiteral("video"), -1, cancelFlag.get(), m_tree);
        if (!cancelled()) {
            // Moves output still waiting in the process into the buffers, so that the diagnostics
            // below see the end of `m_stderr` as well.
            parseOutput();
            {
                QMutexLocker locker(&m_bufferLock);
                YtDlpCollection::addDiagnostics(main, m_stderr, process);
                // A record without this entry gives an empty text, which is how `failure()` shows
                // a completed download.
                m_failure = main.value(QStringLiteral("Failure")).toString();
            }
            const QString program = UnixToolRuntime::enabled() ? process->program() : m_program;
            // The optional stages get the arguments and environment of the main run, which the
            // finished process still holds; it must therefore not be deleted before this call.
            const YtDlpCollection::Result collected = YtDlpCollection::collectOptional(
                program, process->arguments(), process->processEnvironment(), StageTimeoutMs, cancelFlag.get());
            if (!cancelled()) {
                {
                    QMutexLocker locker(&m_bufferLock);
                    // `writeDumpJsonArtifact` parses `m_stdout`, so the download's own output is
                    // replaced by the metadata dump first.
                    m_stdout = collected.dumpJson;
                }
                writeDumpJsonArtifact();
                QString error;
                const QList<QJsonObject> dumped = YtDlpRules::dumpedJsonObjects(collected.dumpJson);
                // The first object's "url" overwrites the source address in url.txt. Without an
                // object or a text value there, the file keeps what `ytdDownload` saved.
                const QString direct =
                    dumped.isEmpty() ? QString() : dumped.first().value(QStringLiteral("url")).toString();
                if (!direct.isEmpty() &&
                    !saveWhole(QDir(m_outputFolder).filePath(QStringLiteral("url.txt")), direct.toUtf8(), &error))
                    qWarning().noquote() << "Could not save direct media URL; retaining source URL" << error;
                // The main stage comes first, followed by the optional ones in the order they were
                // collected.
                QJsonArray attempts{main};
                for (const QJsonValue& value : collected.stages) {
                    QJsonObject record = value.toObject();
                    if (record.value(QStringLiteral("Stage")).toString() == QLatin1String("--dump-json")) {
                        const QFileInfo dump(m_dumpJsonPath);
                        // The path is empty when the dump held no valid JSON. It is set even when
                        // the save failed, so the file itself is tested for existence and size.
                        if (m_dumpJsonPath.isEmpty() || !dump.exists() || dump.size() == 0)
                            record.insert(QStringLiteral("Artifact warning"),
                                          QStringLiteral("No valid metadata dump was saved"));
                    }
                    attempts.append(record);
                }
                const QStringList arguments = process->arguments();
                const QJsonObject status{
                    {QStringLiteral("Generator"), QStringLiteral("Quorvex")},
                    {QStringLiteral("Source URL"), arguments.isEmpty() ? QString() : arguments.last()},
                    {QStringLiteral("Attempts"), attempts}};
                const QString path = QDir(m_outputFolder).filePath(m_fileStem + QStringLiteral(".yt-dlp-status.json"));
                if (!saveWhole(path, QJsonDocument(status).toJson(QJsonDocument::Indented), &error))
                    qWarning().noquote() << "Could not save yt-dlp collection status" << path << error;
            }
        }
    }
    cleanUpDownload();
}

// Leaves `m_failure` and the buffers alone, so `failure()` can still be read after the download
// has ended.
void Video::cleanUpDownload()
{
    if (!m_cookiesFile.isEmpty())
        QFile::remove(m_cookiesFile);
    QProcess* process = nullptr;
    {
        QMutexLocker locker(&m_processLock);
        // The pointer is taken out under the lock before the process goes, so a late `parseOutput`
        // finds null and returns.
        process = m_downloadProcess;
        m_downloadProcess = nullptr;
    }
    // The guard, a child of the process, kills what is left of its group.
    if (cancelFlag) {
        // Deleted at once, because the guard acts when it is destroyed and `deleteLater` would put
        // that off until the event loop runs. Deleting null does nothing.
        delete process;
    } else if (process) {
        // Disconnected first, since the process lives on until the event loop deletes it and its
        // signals should no longer reach this object.
        process->disconnect();
        process->deleteLater();
    }
    // The guard was a child of the process, so this pointer would be left dangling.
    m_tree = nullptr;
    m_downloadStarted = false;
}

void Video::writeDumpJsonArtifact()
{
    QByteArray output;
    {
        QMutexLocker locker(&m_bufferLock);
        output = m_stdout;
    }
    const QList<QJsonObject> objects = YtDlpRules::dumpedJsonObjects(output);
    if (objects.isEmpty()) {
        qWarning() << "yt-dlp --dump-json did not produce valid JSON";
        return;
    }
    QJsonDocument document;
    // One object is saved as it is, and two or more become an array: a single video gives {...},
    // three give [{...}, {...}, {...}].
    if (objects.size() == 1) {
        document.setObject(objects.first());
    } else {
        QJsonArray all;
        for (const QJsonObject& object : objects)
            all.append(object);
        document.setArray(all);
    }
    bool evidenceNaming = SystemVars::GetInstance()->appType == int(Enums::AppTypes::Quorvex);
    if (!evidenceNaming) {
        QMutexLocker locker(&m_processLock);
        // The mark set by `ytdDownload` sits on the process, so this method has to run before
        // `cleanUpDownload`.
        evidenceNaming = m_downloadProcess && m_downloadProcess->property("evidenceNames").toBool();
    }
    m_dumpJsonPath = YtDlpDownloadNames::dumpJsonPath(m_outputFolder, m_fileStem, evidenceNaming);
    QString error;
    if (!saveWhole(m_dumpJsonPath, document.toJson(QJsonDocument::Indented), &error))
        qWarning().noquote() << "Failed to save yt-dlp --dump-json artifact" << m_dumpJsonPath << error;
}
