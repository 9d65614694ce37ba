/*
 * Describes a file on disk, or one described earlier by a summary document, and writes that
 * document. Each constructor ends up in the one that takes just a parent, so the HashInfo and
 * BlockChain children exist before anything is loaded into them. createFileInfo writes the "File
 * information" section that the base path constructor reads back, so the keys and text formats of
 * the two must change together. saveSummaryJson builds its sections in memory around that one and
 * writes the file as its last step.
 */
#include "core/records/FileInfo.h"

#include "core/records/BlockChain.h"
#include "core/records/CheckedFile.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/HashInfo.h"
#include "core/records/SessionInfo.h"
#include "core/records/TimeStamp.h"

#include <QDir>
#include <QJsonDocument>
#include <QLoggingCategory>

const QString FileInfo::SummarySuffix = QStringLiteral("-summary.json");

FileInfo::FileInfo(QObject* parent)
    : QObject(parent), m_blockChain(new BlockChain(this)), m_hashInfo(new HashInfo(this))
{}

// Delegates with null digests, which fills in the name, path, size and birth time without hashing.
// The body then hashes at most once; with skipHash set, the digests wait for a call to
// loadHashInfo.
FileInfo::FileInfo(const QFileInfo& fileInfo, QObject* parent, bool skipHash)
    : FileInfo(fileInfo, parent, static_cast<KnownDigests*>(nullptr))
{
    if (!skipHash)
        m_hashInfo->load(fileInfo);
}

FileInfo::FileInfo(const QFileInfo& fileInfo, QObject* parent, KnownDigests* known) : FileInfo(parent)
{
    m_size = fileInfo.size();
    const QDateTime birth = fileInfo.birthTime();
    // A file system may report no birth time; that case is kept as a null QDateTime.
    m_birthTimeUTC = birth.isValid() ? birth.toUTC() : QDateTime();
    m_fileName = fileInfo.fileName();
    m_filePath = fileInfo.filePath();
    if (known)
        m_hashInfo->load(fileInfo, known);
}

// A base path of "/case/shot.png" reads "/case/shot.png-summary.json". The file path is not part
// of the summary, so filePath() stays empty on a record made this way. When the summary does not
// exist, the record keeps its defaults, with size 0 and an empty name.
FileInfo::FileInfo(const QString& basePath, QObject* parent) : FileInfo(parent)
{
    const QString summaryPath = basePath + SummarySuffix;
    if (!QFileInfo::exists(summaryPath)) {
        qCritical().noquote() << "FileInfo::FileInfo COnstructor file not found " + summaryPath;
        return;
    }
    // Qt's JSON calls answer a broken document or an absent section with an empty object, so
    // nothing here fails: the texts come out empty and the size becomes 0.
    const QJsonObject information = QJsonDocument::fromJson(FileSystemUtil::readFile(summaryPath))
                                        .object()
                                        .value(QLatin1String("File information"))
                                        .toObject();
    // toString() gives an empty text for a JSON number, which is why createFileInfo stores the
    // size and the time stamp as strings.
    const auto text = [&information](const char* key) { return information.value(QLatin1String(key)).toString(); };
    m_hashInfo->setMd5(text("MD5 HASH"));
    m_hashInfo->setSha2_256(text("SHA2_256 HASH"));
    m_hashInfo->setSha3_256(text("SHA3_256 HASH"));
    m_size = text("File Size (in bytes)").toLongLong();
    // Milliseconds since 1970 in UTC: "1700000000000" becomes 2023-11-14 22:13:20.
    m_birthTimeUTC = QDateTime::fromMSecsSinceEpoch(text("File Creation TimeStamp").toLongLong(), Qt::UTC);
    m_fileName = text("File Name");
    // The summary holds no blockchain data, so this part is loaded separately, from the base path
    // itself.
    m_blockChain->fromRawFile(basePath);
}

void FileInfo::setFileName(const QString& value)
{
    if (m_fileName == value)
        return;
    m_fileName = value;
    emit fileNameChanged();
}

// The name follows the path. Both members are already new when the signals go out, so a handler of
// either signal sees a matching pair. Going from "/a/x.png" to "/b/x.png" emits filePathChanged
// alone, because the name is the same. Size, birth time and digests are not read again for the new
// path.
void FileInfo::setFilePath(const QString& value)
{
    if (m_filePath == value)
        return;
    m_filePath = value;
    setFileName(QFileInfo(value).fileName());
    emit filePathChanged();
}

// Unlike the name and path setters, this one signals even when the value is unchanged.
void FileInfo::setSize(qint64 value)
{
    m_size = value;
    emit sizeChanged();
}

// The value is stored as given, without conversion, so the caller passes UTC.
void FileInfo::setBirthTimeUTC(const QDateTime& value)
{
    m_birthTimeUTC = value;
    emit birthTimeUTCStringChanged();
}

QString FileInfo::birthTimeUTCString() const
{
    return TimeStamp::ForGUIUTC(m_birthTimeUTC, true);
}

void FileInfo::setHashInfo(HashInfo*)
{
    qCritical() << "FileInfo::setHashInfo is implemented";
}

void FileInfo::setBlockChain(BlockChain*)
{
    qCritical() << "FileInfo::setBlockChain is implemented";
}

// Updates the digests alone; name, path, size and birth time keep their earlier values, even if
// fileInfo points to another file.
void FileInfo::loadHashInfo(const QFileInfo& fileInfo)
{
    m_hashInfo->load(fileInfo);
}

// info must not be null. The same layout serves the main file and its report.
QJsonObject FileInfo::createFileInfo(const FileInfo* info, const QString& mimeType)
{
    QJsonObject object;
    object.insert(QLatin1String("File Name"), info->fileName());
    object.insert(QLatin1String("File Size (in bytes)"), QString::number(info->size()));
    // A megabyte is 1,000,000 bytes here, so 1,536,000 bytes show as "1.54MB". The rounded figure
    // is for display; the exact byte count above is the one read back.
    object.insert(QLatin1String("File Size (in MB)"),
                  QString::number(double(info->size()) / 1000000.0, 'f', 2) + QLatin1String("MB"));
    object.insert(QLatin1String("File Creation Date UTC"), TimeStamp::ForGUIUTC(info->birthTimeUTC(), true));
    // The constructor restores the birth time from this number, not from the formatted date above.
    object.insert(QLatin1String("File Creation TimeStamp"), QString::number(info->birthTimeUTC().toMSecsSinceEpoch()));
    if (!mimeType.isEmpty())
        object.insert(QLatin1String("File Mime Type"), mimeType);
    object.insert(QLatin1String("MD5 HASH"), info->hashInfo()->md5());
    object.insert(QLatin1String("SHA2_256 HASH"), info->hashInfo()->sha2_256());
    object.insert(QLatin1String("SHA3_256 HASH"), info->hashInfo()->sha3_256());
    return object;
}

QString FileInfo::saveSummaryJson(const QString& basePath, const QString& reportPath, const SessionInfo* session,
                                  bool withSession, const QString& urlOrDeviceId, const QString& domain,
                                  const QString& mimeType, const QString& videoUrl, bool mobile, QString* error,
                                  const QString& errorPage) const
{
    const QString summaryPath = basePath + SummarySuffix;
    QJsonObject document;
    document.insert(QLatin1String("File information"), createFileInfo(this, mimeType));
    if (!reportPath.isEmpty()) {
        // Constructing this record hashes the report on the calling thread. The report must be
        // finished by now, or its recorded size and digests will not match the final file.
        const FileInfo report(QFileInfo(reportPath), nullptr, false);
        document.insert(QLatin1String("Report information"), createFileInfo(&report, QString()));
    }
    // There are three outcomes: a wanted session that exists gives the web or mobile section and
    // the case section, an unwanted one gives an empty "Contains", and a wanted but null one gives
    // neither.
    if (withSession && session) {
        if (mobile) {
            document.insert(QLatin1String("Mobile Information"),
                            QJsonObject{{QLatin1String("Device ID"), urlOrDeviceId}});
        } else {
            // urlOrDeviceId is the page address in this branch and the device id in the mobile
            // one. Empty values are still written here, while "Error Page" appears only when there
            // is a reason to name.
            QJsonObject web{{QLatin1String("Domain"), domain},
                            {QLatin1String("URL"), urlOrDeviceId},
                            {QLatin1String("Video URL"), videoUrl}};
            if (!errorPage.isEmpty())
                web.insert(QLatin1String("Error Page"), errorPage);
            document.insert(QLatin1String("Web Information"), web);
        }
        document.insert(QLatin1String("Case Information"),
                        QJsonObject{{QLatin1String("Acquisition ID"), session->acquisitionId()},
                                    {QLatin1String("Acquisition type"), session->acquisitionType()},
                                    {QLatin1String("Case ID"), session->caseId()},
                                    {QLatin1String("Evidence ID"), session->evidenceId()},
                                    {QLatin1String("Evidence made by"),
                                     session->userName() + QLatin1Char(' ') + session->userSurname()}});
    } else if (!withSession) {
        document.insert(QLatin1String("Contains"), QJsonObject());
    }
    // This does not depend on withSession. A base path whose last part is the case id gets no
    // screen section. cleanPath drops a trailing slash first: "/cases/C7/" would otherwise give an
    // empty file name, which would not equal "C7".
    if (session && (session->hasAppWindowCapture() || session->hasMonitorCapture()) &&
        QFileInfo(QDir::cleanPath(basePath)).fileName() != session->caseId()) {
        // A window capture takes precedence when the session reports both kinds.
        if (session->hasAppWindowCapture()) {
            document.insert(QLatin1String("Screen Information"),
                            QJsonObject{{QLatin1String("Process Name"), session->screenCaptureProcessName()},
                                        {QLatin1String("Window Title"), session->screenCaptureWindowTitle()}});
        } else {
            QJsonObject screen{{QLatin1String("Monitor Name"), session->screenCaptureMonitorName()},
                               {QLatin1String("Monitor Resolution"), session->screenCaptureMonitorResolution()}};
            // A region's place and size on its monitor, in the monitor's pixels.
            if (const QRect region = session->screenCaptureRegion(); !region.isEmpty())
                screen.insert(QLatin1String("Region"), QJsonObject{{QLatin1String("Left"), region.x()},
                                                                   {QLatin1String("Top"), region.y()},
                                                                   {QLatin1String("Width"), region.width()},
                                                                   {QLatin1String("Height"), region.height()}});
            // insert() stores the object as it is at this moment, so the region has to be added
            // before this line.
            document.insert(QLatin1String("Screen Information"), screen);
        }
    }
    QString failure;
    if (!CheckedFileWriter::writeFile(summaryPath, QJsonDocument(document).toJson(QJsonDocument::Indented), &failure)) {
        // A caller that takes the reason reports it.
        if (error)
            *error = failure;
        else
            qCritical().noquote() << "FileInfo::saveSummaryJson could not write the summary" << summaryPath << failure;
        // The empty path is the failure signal, with or without an error pointer.
        return QString();
    }
    return summaryPath;
}
