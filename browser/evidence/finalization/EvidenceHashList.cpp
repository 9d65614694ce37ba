// The integrity list of an evidence, its page-shot PDFs and the export of the
// trusted certificate authorities.

#include "browser/evidence/AcquisitionEvidence.h"

#include "browser/custody/EventModel.h"
#include "browser/evidence/EvidenceController.h"
#include "browser/evidence/EvidenceTiming.h"
#include "core/db/AcquisitionDatabase.h"
#include "core/process/ChildProcessEnvironment.h"
#include "core/records/Event.h"
#include "core/records/EvidenceFile.h"
#include "core/records/FileInfo.h"
#include "core/records/HashInfo.h"
#include "core/records/RecordTexts.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/TimeStamp.h"
#include "core/util/StoredReasons.h"
#include "core/util/Util.h"

#include <QDateTime>
#include <QDebug>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QTextStream>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

namespace {

// Thirteen titles joined by tabs. The row built in CreateHashList lists its values in this same
// order, so a column added, dropped or moved here has to change there too, or values end up under
// the wrong heading.
const QString HashListHeader = QStringLiteral(
    "Path & Filename\tCreated Time UTC\tLast Modified Time UTC\tFile Size Bytes\tIntegrity Check\tAcquisition Hash "
    "Timestamp UTC\tSHA2-256 At The Time Of Acquisition (from DB)\tSHA3-256 At The Time Of Acquisition (from "
    "DB)\tMD5 At The Time Of Acquisition (from DB)\tAcquisition Hash Timestamp UTC\tSHA2-256 At The Time Of Evidence "
    "Packaging\tSHA3-256 At The Time Of Evidence Packaging\tMD5 At The Time Of Evidence Packaging");

// One recorded file on its way to a row: where it lies on disk, and what the acquisition database
// stored about it when it was captured.
struct HashListFile
{
    QString path;
    AcquisitionDatabase::StoredEvidence stored;
};

// Digests computed while the list is written, kept apart from the stored ones so that a row can
// show both sets.
struct HashListDigests
{
    QString md5;
    QString sha3_256;
    QString sha2_256;
};

// Runs on pool threads, one call for each file. It works on its own HashInfo and touches nothing
// shared, which lets several files be hashed at once.
HashListDigests hashListDigest(const HashListFile& entry)
{
    HashInfo hashes;
    hashes.load(QFileInfo(entry.path));
    return {hashes.md5(), hashes.sha3_256(), hashes.sha2_256()};
}

// Gives UTC with milliseconds, such as 2024-03-01 09:05:07.042. An invalid time, as for a creation
// time that the file system does not keep, becomes an empty cell, so the columns after it stay in
// place.
QString hashListTime(const QDateTime& time)
{
    return time.isValid() ? time.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) : QString();
}

} // namespace

// Writes one row for each file below the evidence folder that the database knows, comparing its
// stored hashes with ones computed now. A mismatch is written into the row and does not make the
// call fail; false means that the list itself could not be produced. The error text, whose pointer
// may be null, is filled when the list cannot be created or written.
bool AcquisitionEvidence::CreateHashList(QString* error)
{
    if (!m_controller)
        return false;
    QString folder;
    QString evidenceId;
    QString acquisitionFolder;
    // Storage and session are read in one dispatch and copied into local strings, so the slow work
    // below runs without going back to them.
    if (!runOnKalventThread([&] {
            folder = m_controller->evidenceStorage()->EvidenceDirectory();
            acquisitionFolder = m_controller->evidenceStorage()->AcquisitionDirecotry();
            evidenceId = m_controller->evidenceSession()->evidenceId();
        }))
        return false;
    const QString name = QStringLiteral("%1/%2%3").arg(folder, evidenceId, Storage::hashListSuffix);
    QFile file(name);
    // Truncation drops the rows of an earlier list of the same name, so a repeated call never
    // appends to old results.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        if (error)
            *error = QString::fromLatin1(StoredReason::CannotCreate).arg(name, file.errorString());
        return false;
    }
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    out << HashListHeader << '\n';

    // Files are listed first and looked up in one dispatch; only recorded ones
    // are read, by a pool of this call, and written in listing order.
    QStringList paths;
    QDirIterator walk(folder, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext())
        paths.append(walk.next());
    QList<HashListFile> files;
    // The paths were gathered beforehand, so the dispatch is held for the lookups alone and not
    // for the directory walk or the hashing.
    const bool read = runOnKalventThread([&] {
        AcquisitionDatabase* database = m_controller->evidenceDatabase();
        for (const QString& path : paths) {
            HashListFile entry{path, {}};
            // Without a database no file counts as recorded, and the list keeps only its heading
            // line.
            if (database) {
                // The lookup key is the path without the acquisition folder: with the folder /acq,
                // the file /acq/E1/a.png is looked up as /E1/a.png. The case has to match for the
                // folder to be cut off.
                QString relative = path;
                relative.remove(acquisitionFolder, Qt::CaseSensitive);
                entry.stored = database->FindStoredEvidence(relative);
            }
            if (entry.stored.found)
                files.append(entry);
        }
    });
    if (!read) {
        qCritical() << "AcquisitionEvidence failed to read an acquisition hash snapshot";
        return false;
    }
    QThreadPool pool;
    // Half of the processor threads, but at least one: 8 give 4, while 1 would give 0 and is
    // raised to 1.
    pool.setMaxThreadCount(qMax(1, QThread::idealThreadCount() / 2));
    QFuture<HashListDigests> hashing = QtConcurrent::mapped(&pool, files, hashListDigest);
    for (qsizetype i = 0; i < files.size(); ++i) {
        const HashListFile& entry = files.at(i);
        // Waits until this file's digests are ready. Results are taken by index, so rows keep the
        // listing order even when a small later file is hashed before a large earlier one.
        const HashListDigests now = hashing.resultAt(int(i));
        const QFileInfo info(entry.path);
        // Only SHA2-256 decides the verdict; the SHA3-256 and MD5 values are listed for the
        // reader. A record without a stored SHA2-256 counts as a mismatch, so a missing reference
        // value never reads as a match.
        const QString verdict = !entry.stored.sha2_256.isEmpty() && entry.stored.sha2_256 == now.sha2_256
                                    ? QStringLiteral("Hashes Matching")
                                    : QStringLiteral("!!!HashesMismatch!!!");
        // The first cell is the evidence id and the bare file name, so a file E1/PDF/a.pdf is
        // listed as E1/a.pdf.
        const QStringList row{evidenceId + QLatin1Char('/') + info.fileName(),
                              hashListTime(info.birthTime()),
                              hashListTime(info.lastModified()),
                              QString::number(info.size()),
                              verdict,
                              TimeStamp::ForGUIUTC(entry.stored.eventTime, true),
                              entry.stored.sha2_256,
                              entry.stored.sha3_256,
                              entry.stored.md5,
                              TimeStamp::ForGUI(QDateTime::currentDateTimeUtc()),
                              now.sha2_256,
                              now.sha3_256,
                              now.md5};
        out << row.join(QLatin1Char('\t')) << '\n';
    }
    out.flush();
    // Text can wait in the stream's buffer and then in the file's own, so both are flushed before
    // success is reported; a full disk may show only at this point.
    if (out.status() != QTextStream::Ok || !file.flush()) {
        const QString failure = QString::fromLatin1(StoredReason::CannotWrite).arg(name, file.errorString());
        if (error)
            *error = failure;
        else
            qCritical().noquote() << failure;
        file.close();
        return false;
    }
    file.close();
    return true;
}

// Records the page-shot PDFs of this evidence, each with a JSON summary and two custody rows.
// Documents already written by the captures are preferred, and splitting is done only when there
// are none.
bool AcquisitionEvidence::splitPageshots(const QString& url, const QString& urlRight, const QString& userAgent,
                                         const QString& userAgentRight, const QString& title, const QString& titleRight)
{
    qDebug() << "splitPageshots";
    if (!m_controller)
        return false;
    QString folder;
    QString evidenceId;
    QString acquisitionFolder;
    Enums::EvidenceType sessionType = Enums::EvidenceType::Unknown;
    SessionInfo* session = m_controller->evidenceSession();
    if (!runOnKalventThread([&] {
            folder = m_controller->evidenceStorage()->EvidenceDirectory();
            acquisitionFolder = m_controller->evidenceStorage()->AcquisitionDirecotry();
            evidenceId = session->evidenceId();
            sessionType = session->evidenceType();
        }))
        return false;
    // The documents that the page shots' captures wrote, each of its own page
    // (the main view's and the split view's apart) and with its summary, stand
    // for the split ones.
    struct Document
    {
        // The capture texts travel with the path, because documents of different sides name
        // different pages in their custody rows.
        QString path;
        QString url, urlRight, userAgent, userAgentRight, title, titleRight;
    };
    QList<Document> documents;
    // The document without a side names both pages. The right one carries the split view's
    // address, agent and title in the main fields and leaves the right-hand fields empty, so its
    // rows describe a single page.
    for (const Document& document :
         {Document{Storage::PageshotDocument(folder, evidenceId, Enums::SideTypes::NoSide), url, urlRight, userAgent,
                   userAgentRight, title, titleRight},
          Document{
              Storage::PageshotDocument(folder, evidenceId, Enums::SideTypes::Left), url, {}, userAgent, {}, title, {}},
          Document{Storage::PageshotDocument(folder, evidenceId, Enums::SideTypes::Right),
                   urlRight,
                   {},
                   userAgentRight,
                   {},
                   titleRight,
                   {}}}) {
        if (QFileInfo::exists(document.path))
            documents.append(document);
    }
    // One existing document is enough to skip the splitting altogether.
    if (documents.isEmpty()) {
        // Only this evidence's own folder: another evidence's page shots never
        // reach its PDFs.
        QStringList split;
        if (!Util::splitPageshots(
                folder, folder + QStringLiteral("/PDF/") + evidenceId + QStringLiteral("-Pageshots-A4"), split))
            return false;
        for (const QString& path : std::as_const(split))
            documents.append({path, url, urlRight, userAgent, userAgentRight, title, titleRight});
    }
    EventModel* model = m_controller->evidenceEventModel();
    // With nothing to record, a missing model is no failure and the call still succeeds.
    if (!model && !documents.isEmpty())
        return false;
    for (const Document& document : std::as_const(documents)) {
        const QString& pdf = document.path;
        const QString name = QFileInfo(pdf).fileName();
        auto* file = new EvidenceFile(pdf, acquisitionFolder, Enums::EvidenceType::Summary, evidenceId);
        const QString summary = file->fileInfo()->saveSummaryJson(
            pdf, QString(), session, true, document.url, Util::getDomain(document.url), QString(), QString(), false);
        // The summary has to exist and hold data before any row is made for this PDF. No event
        // refers to the file record yet, so it is deleted here.
        if (!isNonEmptyArtifact(pdf + FileInfo::SummarySuffix, QStringLiteral("pageshot PDF summary"))) {
            delete file;
            return false;
        }
        // Of the evidence's kind, as its summary's row: a capture that is not
        // stored takes its rows away whole.
        auto* event = new Event(Enums::EventType::System, QString::fromLatin1(CustodyText::FileSaved).arg(name),
                                document.url, document.urlRight, document.userAgent, document.userAgentRight,
                                document.title, document.titleRight, file, sessionType);
        // The chain of custody gets the event that the model returns, not the one passed in, and a
        // null return ends the call. The PDF's row is stored before that of its summary.
        Event* shown = model->CreateNew(event);
        if (!shown || !addToChainOfCustody(shown, false))
            return false;
        auto* summaryFile = new EvidenceFile(summary, acquisitionFolder, Enums::EvidenceType::Summary, evidenceId);
        auto* summaryEvent =
            new Event(Enums::EventType::System, QString::fromLatin1(CustodyText::FileSummarySaved).arg(name),
                      document.url, document.urlRight, document.userAgent, document.userAgentRight, document.title,
                      document.titleRight, summaryFile, sessionType);
        Event* summaryShown = model->CreateNew(summaryEvent);
        if (!summaryShown || !addToChainOfCustody(summaryShown, false))
            return false;
    }
    return true;
}
