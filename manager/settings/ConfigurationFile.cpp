/*
 * Turns file trouble into values the caller can test: reading reports it through an optional
 * status beside the document, and writing returns false after logging the reason.
 */
#include "manager/settings/ConfigurationFile.h"

#include "core/records/CheckedFile.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

namespace ConfigurationFile {

QJsonDocument read(const QString& path, ReadStatus* status)
{
    QFile file(path);
    ReadStatus result = ReadStatus::Read;
    QJsonDocument document;
    // The existence test comes first because open() fails in both cases and could not tell an
    // absent file from a locked one.
    if (!QFileInfo::exists(path))
        result = ReadStatus::Missing;
    else if (!file.open(QIODevice::ReadOnly))
        result = ReadStatus::Unreadable;
    else
        document = QJsonDocument::fromJson(file.readAll());
    if (status)
        *status = result;
    return document;
}

bool write(const QString& path, const QJsonDocument& document)
{
    QString error;
    if (CheckedFileWriter::writeFile(path, document.toJson(QJsonDocument::Indented), &error))
        return true;
    qWarning().noquote() << "Configuration file not written:" << path << error;
    return false;
}

} // namespace ConfigurationFile
