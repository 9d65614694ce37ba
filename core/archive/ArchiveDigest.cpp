// Reading every entry of a ZIP archive through, with the digest of each.

#include "core/archive/ArchiveLibrary.h"
#include "core/archive/Bit7zWrapper.h"
#include "core/archive/SevenZipZip.h"
#include "core/archive/ZipIO.h"
#include "core/records/FileDigests.h"

#include <QDebug>

// Streams each file entry once through SHA-256 and, for paths listed in keepContent, also collects
// the bytes. Entries that are not files are skipped. The output containers are filled as the pass
// goes on, so after a false return they can hold the entries read before the failure.
bool Bit7zWrapper::digestEntries(const QString& archivePath, const QString& password,
                                 QList<ArchiveEntryDigest>* entries, const QStringList& keepContent,
                                 QHash<QString, QByteArray>* contents, qint64 maxContentBytes)
{
    if (!library || !entries) {
        qDebug() << "Bit7zWrapper not initialized";
        return false;
    }
    entries->clear();
    if (contents)
        contents->clear();
    auto failed = [&](const QString& reason) {
        qCritical().noquote() << "Bit7zWrapper::digestEntries failed"
                              << "archive" << archivePath << reason;
        return false;
    };
    QString openError;
    ZipFailure openFailure = ZipFailure::None;
    const std::unique_ptr<ZipEntrySource> source =
        openZipEntries(library->sevenZipProgram, pathPrefix + archivePath, password, nullptr, &openError, &openFailure);
    if (!source)
        return failed(openError);
    ZipEntrySource& reader = *source;
    ZipEntryInfo entry;
    int status = 0;
    while ((status = reader.next(&entry)) == 1) {
        if (!entry.isFile)
            continue;
        const bool keep = contents && keepContent.contains(entry.path);
        QByteArray content;
        qint64 size = 0;
        bool tooLarge = false;
        FileDigests::Digest digest(QCryptographicHash::Sha256);
        const bool read = reader.readData([&](const char* data, qsizetype count) {
            digest.addData(data, count);
            size += count;
            if (keep) {
                // The limit applies to kept entries alone; others are digested at any size. With a
                // limit of 100 and chunks of 60 bytes, the first is kept, the second brings size
                // to 120 and stops the read before it is appended.
                tooLarge = size > maxContentBytes;
                if (tooLarge)
                    return false;
                content.append(data, count);
            }
            return true;
        });
        // Tested ahead of the read result, so that a stop caused by the limit is reported with its
        // own reason and not the reader's.
        if (tooLarge)
            return failed(QStringLiteral("entry larger than expected: ") + entry.path);
        if (!read)
            return failed(reader.errorString());
        entries->append({entry.path, size, digest.hexResult()});
        if (keep)
            contents->insert(entry.path, content);
    }
    // next gives 1 for an entry and a negative number for a failure; the loop ends on both the end
    // and a failure, so they are told apart here.
    if (status < 0)
        return failed(reader.errorString());
    return true;
}
