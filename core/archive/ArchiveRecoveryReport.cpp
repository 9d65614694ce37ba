/*
 * Collects packaging problems as JSON objects and turns them into a report that can be stored
 * beside the data it describes. add() logs a problem and appends it to issues; toJson() combines
 * these with previousAttempts, and saveCopy() writes that text below root. recordedFor() works the
 * other way round and tells from a folder or an archive listing whether such a report was left.
 */
#include "core/archive/ArchiveRecoveryReport.h"

#include "core/archive/Bit7zWrapper.h"
#include "core/records/CheckedFile.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

const QString ArchiveRecoveryReport::FileName = QStringLiteral("acquisition-packaging-errors.json");

void ArchiveRecoveryReport::add(const QString& stage, const QString& sourcePath, const QString& reason,
                                const QString& action)
{
    qWarning().noquote() << "Acquisition packaging issue:" << stage << "path:" << sourcePath << "action:" << action
                         << "reason:" << reason;
    const QString time = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    // With root "/data/a", the source "/data/a/db/x.bin" gets the archivePath "db/x.bin"; a source
    // outside root gets one that starts with "../". Without a root the field stays empty.
    const QString archivePath = root.isEmpty() ? QString() : QDir(root).relativeFilePath(sourcePath);
    issues.append(QJsonObject{{QStringLiteral("timeUtc"), time},
                              {QStringLiteral("stage"), stage},
                              {QStringLiteral("sourcePath"), sourcePath},
                              {QStringLiteral("archivePath"), archivePath},
                              {QStringLiteral("reason"), reason},
                              {QStringLiteral("action"), action}});
}

QByteArray ArchiveRecoveryReport::toJson() const
{
    const QJsonObject document{
        {QStringLiteral("description"),
         QStringLiteral("Available acquisition data was packaged with the issues listed below. Omitted files are "
                        "NOT contained in this archive. Original source files are retained for recovery; their "
                        "availability is not guaranteed. This report is covered by the acquisition archive "
                        "hashes.")},
        {QStringLiteral("issues"), issues},
        {QStringLiteral("previousAttempts"), previousAttempts},
        {QStringLiteral("schemaVersion"), 1}};
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

bool ArchiveRecoveryReport::saveCopy() const
{
    // Earlier attempts alone are enough to write the copy. An empty root has to stop here, as the
    // path built below would otherwise start at the filesystem root.
    if ((issues.isEmpty() && previousAttempts.isEmpty()) || root.isEmpty())
        return true;
    const QString path = root + QLatin1Char('/') + FileName;
    if (QFileInfo(path).isSymLink()) {
        qWarning().noquote() << "Refusing linked acquisition packaging report copy" << path;
        return false;
    }
    QString error;
    if (!CheckedFileWriter::writeFile(path, toJson(), &error)) {
        qWarning().noquote() << "Could not save local acquisition packaging report copy" << path << error;
        return false;
    }
    return true;
}

bool ArchiveRecoveryReport::recordedFor(const QString& acquisitionFolder, const QString& acquisitionArchive)
{
    if (QFileInfo::exists(QDir(acquisitionFolder).filePath(FileName)))
        return true;
    Bit7zWrapper archives;
    const QList<QPair<QString, quint32>> entries = archives.getFileList(acquisitionArchive);
    // An empty listing can't show that the report is absent, so it counts as recorded.
    if (entries.isEmpty())
        return true;
    // Whole entry names are compared, so a file of the same name in a subfolder of the archive
    // doesn't match.
    return std::any_of(entries.cbegin(), entries.cend(), [](const QPair<QString, quint32>& entry) {
        return QDir::fromNativeSeparators(entry.first).compare(FileName, Qt::CaseInsensitive) == 0;
    });
}
