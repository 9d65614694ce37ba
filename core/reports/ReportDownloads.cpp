/*
 * Finds the files downloaded with an evidence and looks up what their JSON summaries say about
 * them. reportDownloads yields the records; a record's path and name can then go to
 * reportVideoValue, which asks reportDownloadMetadata for one field. That function tries the
 * summary beside the file first and unpacks the one in the evidence's zip archive only when
 * needed. Both go through downloadMetadataFromSummary, which checks where the summary lies and
 * which file it names before using it. Nothing is cached, so each lookup reads from disk again.
 */
#include "core/reports/ReportDownloads.h"

#include "core/archive/Bit7zWrapper.h"
#include "core/db/AcquisitionDatabase.h"
#include "core/db/ScopedReadOnlyDatabase.h"
#include "core/records/Acquisition.h"
#include "core/records/DownloadedFileNaming.h"
#include "core/records/Evidence.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

const QString DownloadSummarySuffix = QStringLiteral("-summary.json");

QString downloadSuffix(const QString& name)
{
    QString last = name;
    last.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The folders must go before the dot is sought: "a.b/clip" has no suffix, not "b/clip".
    // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole name.
    last = last.mid(last.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = last.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : last.mid(dot + 1);
}

const QStringList& downloadVideoExtensions()
{
    // Kept in lower case because isReportVideoFile lowers the suffix before an exact lookup:
    // "Clip.MP4" matches, "clip.mp4.7z" does not.
    static const QStringList extensions{QStringLiteral("mp4"),  QStringLiteral("webm"), QStringLiteral("mkv"),
                                        QStringLiteral("mov"),  QStringLiteral("avi"),  QStringLiteral("m4v"),
                                        QStringLiteral("mpeg"), QStringLiteral("mpg"),  QStringLiteral("wmv"),
                                        QStringLiteral("ts"),   QStringLiteral("m2ts"), QStringLiteral("flv"),
                                        QStringLiteral("ogv"),  QStringLiteral("3gp")};
    return extensions;
}

QJsonObject downloadSummaryGroup(QFile& file, const QStringList& keys)
{
    DownloadedFileNaming::Detail::FileInformationReader reader;
    // The reader works on the caller's open file, whose position carries over between calls, so
    // downloadMetadataFromSummary rewinds it before each further group.
    reader.device = &file;
    return reader.read(keys);
}

} // namespace

bool isReportVideoFile(const QString& fileName)
{
    const QString suffix = downloadSuffix(fileName).toLower();
    return !suffix.isEmpty() && downloadVideoExtensions().contains(suffix);
}

bool reportPathWithinRoot(const QFileInfo& file, const QString& root)
{
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    const QString canonicalFile = file.canonicalFilePath();
    // Canonical paths have links and ".." resolved and are empty for a missing file. An empty root
    // has to be refused, as the prefix would shrink to "/" and match any absolute Unix path. The
    // added slash keeps root "/case/1" from accepting "/case/10/x".
    return file.isFile() && !file.isSymLink() && !canonicalRoot.isEmpty() &&
           canonicalFile.startsWith(canonicalRoot + QLatin1Char('/'));
}

QList<ReportDownload> reportDownloads(Acquisition* acquisition, const QString& evidenceId, const QString& typeName)
{
    QList<ReportDownload> downloads;
    if (!acquisition)
        return downloads;
    const bool databaseOpen = acquisition->Database && acquisition->Database->isReady();
    if (databaseOpen) {
        QString error;
        {
            // The inner block ends the connection before the evidence objects are walked. The
            // query is declared after the connection and so is destroyed before it; the error text
            // lives outside to reach the warning.
            ScopedReadOnlyDatabase connection(acquisition->Database->filePath());
            if (connection.database.isOpen()) {
                QSqlQuery query(connection.database);
                bool ok = query.prepare(QStringLiteral("SELECT FileName, FilePath, SHA2_256, URL FROM Evidence WHERE "
                                                       "Evidence_ID = ? COLLATE NOCASE AND Type = ? COLLATE NOCASE "
                                                       "ORDER BY ID"));
                if (ok) {
                    query.addBindValue(evidenceId);
                    query.addBindValue(typeName);
                    ok = query.exec();
                }
                while (ok && query.next())
                    downloads.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                                      query.value(3).toString()});
                // next() returns false both at the end of the rows and on a failure, so the last
                // error tells them apart. A clean read without rows returns an empty list and does
                // not fall back to the evidence objects.
                if (ok && query.lastError().type() == QSqlError::NoError)
                    return downloads;
                error = query.lastError().text();
            } else {
                error = connection.errorText;
            }
        }
        // Rows read before a failure are dropped, otherwise the loop below could add the same
        // downloads a second time.
        downloads.clear();
        qWarning().noquote() << "Report: cannot read video payload records" << evidenceId << error;
    }
    for (QObject* object : acquisition->allEvidences()) {
        const Evidence* evidence = qobject_cast<const Evidence*>(object);
        if (!evidence || evidence->uid().compare(evidenceId, Qt::CaseInsensitive) != 0 ||
            evidence->type().compare(typeName, Qt::CaseInsensitive) != 0)
            continue;
        downloads.append({evidence->fileName(), evidence->filePath(), evidence->sha2_256(), evidence->url()});
    }
    return downloads;
}

std::optional<ReportDownloadMetadata> downloadMetadataFromSummary(const QString& summaryPath, const QString& rootFolder,
                                                                  const QString& fileName)
{
    if (!reportPathWithinRoot(QFileInfo(summaryPath), rootFolder))
        return std::nullopt;
    QFile file(summaryPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString informationKey = QStringLiteral("File information");
    const QJsonObject information = downloadSummaryGroup(file, {informationKey});
    // The name must match exactly, case included. The rewind belongs to the same condition because
    // the next group is read from the start; if it fails, nothing is returned.
    if (information.value(QStringLiteral("File Name")).toString() != fileName || !file.seek(0))
        return std::nullopt;

    ReportDownloadMetadata metadata;
    metadata.originalFileName = information.value(QStringLiteral("Original File Name")).toString();
    const QString archivePassword = information.value(QStringLiteral("Archive Password")).toString();
    // The archive name and password are set together or both stay empty: the file must end in 7z,
    // the summary must name this very file as the archive, and the password must not be empty.
    if (downloadSuffix(fileName).compare(QLatin1String("7z"), Qt::CaseInsensitive) == 0 &&
        information.value(QStringLiteral("Secure Archive Name")).toString() == fileName && !archivePassword.isEmpty()) {
        metadata.secureArchiveName = fileName;
        metadata.archivePassword = archivePassword;
    }
    metadata.videoUrl =
        downloadSummaryGroup(file, {QStringLiteral("Web Information")}).value(QStringLiteral("Video URL")).toString();
    // Failing here still returns what was gathered so far, with an empty title.
    if (!file.seek(0))
        return metadata;
    const QJsonObject ytDlp =
        downloadSummaryGroup(file, {QStringLiteral("YT-DLP Information"), QStringLiteral("Metadata")});
    metadata.title = ytDlp.value(QStringLiteral("Title")).toString().trimmed();
    if (metadata.title.isEmpty())
        metadata.title = ytDlp.value(QStringLiteral("Full title")).toString().trimmed();
    // The last resort is the original file name without folders and last extension: "videos\My
    // clip.final.mp4" gives "My clip.final".
    if (metadata.title.isEmpty()) {
        QString original = metadata.originalFileName;
        original.replace(QLatin1Char('\\'), QLatin1Char('/'));
        original = original.mid(original.lastIndexOf(QLatin1Char('/')) + 1);
        const qsizetype dot = original.lastIndexOf(QLatin1Char('.'));
        metadata.title = (dot < 0 ? original : original.left(dot)).trimmed();
    }
    return metadata;
}

std::optional<ReportDownloadMetadata> reportDownloadMetadata(const QString& acquisitionFolder,
                                                             const QString& evidenceId, QString filePath,
                                                             const QString& fileName,
                                                             std::optional<VideoSummaryField> field)
{
    // The path is taken by value to be normalised here: "\Evidences\E1\a.mp4" becomes
    // "Evidences/E1/a.mp4". A leading slash left in place would make QDir::filePath treat it as
    // absolute and ignore the acquisition folder.
    filePath.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (filePath.startsWith(QLatin1Char('/')))
        filePath.remove(0, 1);
    const QString prefix = QStringLiteral("Evidences/") + evidenceId + QLatin1Char('/');
    // The prefix alone is not enough, since "Evidences/E1/../E2/a.mp4" also starts with it. Only a
    // whole ".." component is refused, so "a..b.mp4" passes; the colon test refuses drive letters.
    if (!filePath.startsWith(prefix) || filePath.contains(QLatin1Char(':')) ||
        filePath.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return std::nullopt;

    const auto wanted = [field](const ReportDownloadMetadata& metadata) {
        // Without a field any record will do, even one with empty texts.
        if (!field)
            return true;
        return !(*field == VideoSummaryField::Title ? metadata.title : metadata.videoUrl).isEmpty();
    };
    const std::optional<ReportDownloadMetadata> beside = downloadMetadataFromSummary(
        QDir(acquisitionFolder).filePath(filePath) + DownloadSummarySuffix, acquisitionFolder, fileName);
    if (beside && wanted(*beside))
        return beside;

    const QString archive =
        QDir(acquisitionFolder).filePath(QStringLiteral("Evidences/") + evidenceId + QStringLiteral("-archive.zip"));
    // From here on the summary beside the file is no longer used: if it lacked the field and the
    // archive gives nothing, the result is nullopt, even if its other fields were filled.
    if (!reportPathWithinRoot(QFileInfo(archive), acquisitionFolder))
        return std::nullopt;
    // Archive entries are matched relative to the evidence's folder: "Evidences/E1/sub/a.mp4" is
    // sought as "sub/a.mp4-summary.json".
    const QString entryName = filePath.mid(prefix.size()) + DownloadSummarySuffix;
    Bit7zWrapper wrapper(QString(), nullptr);
    QList<quint32> indices;
    for (const auto& [path, index] : wrapper.getFileList(archive)) {
        QString normalised = path;
        normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (normalised == entryName)
            indices.append(index);
    }
    QTemporaryDir temporary(QDir::tempPath() + QStringLiteral("/quorvex-report-video-XXXXXX"));
    // Exactly one entry must match; none or several end in the warning below. The temporary folder
    // serves as the root for the path check, and the result holds only texts, so it outlives the
    // folder's removal on return. The field is not tested again and may be empty.
    if (indices.size() == 1 && temporary.isValid() &&
        wrapper.extractFiles(archive, indices, temporary.path(), QString(), {}))
        return downloadMetadataFromSummary(QDir(temporary.path()).filePath(entryName), temporary.path(), fileName);
    qWarning().noquote() << "Report: cannot read archived video metadata" << evidenceId << archive << entryName;
    return std::nullopt;
}

QString reportVideoValue(const QString& acquisitionFolder, const QString& evidenceId, const QString& filePath,
                         const QString& fileName, VideoSummaryField field)
{
    // Passing the field lets each value find its own source: with a title but no address beside
    // the file, the title comes from there and the address from the archive.
    const std::optional<ReportDownloadMetadata> metadata =
        reportDownloadMetadata(acquisitionFolder, evidenceId, filePath, fileName, field);
    if (!metadata)
        return QString();
    return field == VideoSummaryField::Title ? metadata->title : metadata->videoUrl;
}
