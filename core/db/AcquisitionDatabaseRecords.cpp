// Recording and reading operations of the acquisition database.

#include "core/db/AcquisitionDatabase.h"

#include "core/db/AcquisitionSchema.h"
#include "core/db/DbLog.h"
#include "core/db/ScopedReadOnlyDatabase.h"
#include "core/records/Event.h"
#include "core/records/EvidenceFile.h"
#include "core/records/RecordTexts.h"

#include <QSqlError>
#include <QSqlQuery>

// Both inserts run through the one connection that executeTransaction hands to the lambda, so
// returning false from either step fails the whole operation. A database that is not ready or a
// null event is turned away before any transaction starts, and the event is then left untouched.
bool AcquisitionDatabase::AddEvent(Event* event, const QSharedPointer<SessionInfo>& session,
                                   const QString& sourceAddress)
{
    if (!isReady() || !event) {
        m_lastError =
            !isReady() ? QStringLiteral("acquisition database is not ready") : QStringLiteral("event is null");
        qCCritical(acquisitionDbLog).noquote() << "AcquisitionDatabase::AddEvent" << m_lastError;
        return false;
    }
    // Saved before the transaction because Insert works on the caller's own event. An event that
    // came in with id 0 and was numbered 12 carries 0 again when the evidence insert fails
    // afterwards.
    const qint32 previousId = event->id;
    QString error;
    const bool recorded = m_database.executeTransaction(
        QStringLiteral("AcquisitionDatabase::AddEvent"),
        [&](QSqlDatabase& connection, QString* operationError) {
            // The custody row goes first and is written for every event that gets this far; the
            // evidence row is the optional second step. If this insert fails, the evidence table
            // is not touched.
            if (!m_chainOfCustody.Insert(event, connection, sourceAddress, operationError))
                return false;
            // A file that was removed, or that no evidence holds, is named by
            // its row alone.
            if (!event->evidenceFile || event->fileOfNoEvidence)
                return true;
            // A failure here takes the custody row above with it, since both belong to the same
            // transaction.
            return m_evidence.InsertEvidence(event, session, connection, operationError);
        },
        &error);
    if (recorded) {
        // Drops the text of an earlier failure, so that lastError() does not report it after a
        // success.
        m_lastError.clear();
        return true;
    }
    // The rolled-back insert may have given the event an id that no row has.
    event->id = previousId;
    m_lastError = error;
    qCCritical(acquisitionDbLog).noquote() << "AcquisitionDatabase::AddEvent" << m_lastError;
    return false;
}

// Passes the database wrapper itself, where AddEvent passes the connection of its open transaction
// to Insert. The outcome is the returned bool alone; m_lastError stays as it was.
bool AcquisitionDatabase::AddChainOfCustody(Event* event, const QString& sourceAddress)
{
    return m_chainOfCustody.Add(event, &m_database, sourceAddress);
}

bool AcquisitionDatabase::AddEvidence(Event* event, const QSharedPointer<SessionInfo>& session)
{
    // The three tests are ordered so that each pointer is checked before it is followed. Unlike
    // AddEvent, which accepts an event without a file, this call has nothing to record without
    // one.
    if (!event || !event->evidenceFile || !event->evidenceFile->fileInfo()) {
        qCCritical(acquisitionDbLog) << "AcquisitionDatabase::AddEvidence invalid event or evidence file";
        return false;
    }
    return m_evidence.AddEvidence(event, session, &m_database);
}

// The domain is added first because the history row refers to it by the id that this step returns.
// A null event is ignored without a log entry, and neither step reports a result to the caller.
void AcquisitionDatabase::AddHistory(Event* event)
{
    if (!event)
        return;
    const qint32 domainId = m_domain.Add(event->domain, &m_database);
    m_history.Add(event->url, domainId, &m_database);
}

bool AcquisitionDatabase::DiscardFailedVideoEvidence(const QString& evidenceId)
{
    return discardFailedTransferBaseline(evidenceId, Enums::EvidenceType::Video);
}

bool AcquisitionDatabase::DiscardFailedDownloadEvidence(const QString& evidenceId)
{
    return discardFailedTransferBaseline(evidenceId, Enums::EvidenceType::FileDownload);
}

bool AcquisitionDatabase::discardFailedTransferBaseline(const QString& evidenceId, Enums::EvidenceType type)
{
    return discardEvidenceIndex(evidenceId, type, false);
}

bool AcquisitionDatabase::DiscardUnsavedCaptureEvidence(const QString& evidenceId, Enums::EvidenceType type)
{
    return discardEvidenceIndex(evidenceId, type, true);
}

// Shared end of the public discard calls. It reads every index row of the evidence id, refuses if
// a single one does not qualify, and only then deletes them together. An id without rows succeeds:
// zero rows are checked and zero deleted, so repeating a discard does no harm.
bool AcquisitionDatabase::discardEvidenceIndex(const QString& evidenceId, Enums::EvidenceType type, bool capture)
{
    if (!isReady() || evidenceId.isEmpty()) {
        m_lastError = QStringLiteral("failed transfer evidence has no valid database context or ID");
        return false;
    }
    // The table holds types as their key names, so the comparisons below are made between texts.
    const QString typeName = Enums::keyName(type);
    const QString archive = Enums::keyName(Enums::EvidenceType::Archive);
    const QString downloadAsPart = Enums::keyName(Enums::EvidenceType::FileDownloadAsPartOfEvidence);
    // Chosen by the capture flag first and the type second: a capture of type Video gets the
    // capture text, not the video one.
    const QString refusal = capture ? QStringLiteral("refusing to discard sealed or unrelated capture evidence")
                            : type == Enums::EvidenceType::Video
                                ? QStringLiteral("refusing to discard completed or non-video evidence")
                                : QStringLiteral("refusing to discard persisted or unrelated download evidence");
    const TableEvidence& table = m_evidence;

    QString error;
    // The check and the deletion share one transaction, so the rows that were judged are the rows
    // that go.
    const bool discarded = m_database.executeTransaction(
        QStringLiteral("AcquisitionDatabase::discardFailedTransferBaseline"),
        [&](QSqlDatabase& connection, QString* operationError) {
            QSqlQuery select(connection);
            if (!select.prepare(QStringLiteral("SELECT `%1`, `%2`, `%3` FROM `%4` WHERE `%5` = ?")
                                    .arg(table.Parent_Type, table.Type, table.Acquisition_ID, table.TableName,
                                         table.Evidence_ID))) {
                *operationError = select.lastError().text();
                return false;
            }
            select.addBindValue(evidenceId);
            if (!select.exec()) {
                *operationError = select.lastError().text();
                return false;
            }
            // Counts the rows that were read, to be compared with the number deleted below.
            int checked = 0;
            while (select.next()) {
                ++checked;
                const QString parentType = select.value(0).toString();
                const QString rowType = select.value(1).toString();
                const QString acquisitionId = select.value(2).toString();
                // A failed video's own recording is kept; a failed download's file
                // goes with it, as long as no archive sealed the evidence.
                // A capture that was not stored goes whole, the files it downloaded too.
                const bool completedVideo = !capture && type == Enums::EvidenceType::Video && rowType == typeName;
                // One unfit row refuses the whole evidence id. Every row must have the expected
                // parent type, belong to the acquisition named by m_label and not be an archive.
                // With capture false, a row of type FileDownloadAsPartOfEvidence also refuses;
                // with capture true it passes. A row whose own type is Video refuses a failed
                // video, yet passes for a capture of type Video.
                if (parentType != typeName || completedVideo || rowType == archive ||
                    (!capture && rowType == downloadAsPart) || acquisitionId != m_label) {
                    *operationError = refusal;
                    return false;
                }
            }
            // next() returns false both at the end of the rows and on an error. Without this test
            // a reading that broke off early would look complete, with rows left unjudged.
            if (select.lastError().isValid()) {
                *operationError = select.lastError().text();
                return false;
            }
            // Ends the reading statement before the same connection deletes from the table it was
            // reading.
            select.finish();

            QSqlQuery remove(connection);
            if (!remove.prepare(
                    QStringLiteral("DELETE FROM `%1` WHERE `%2` = ?").arg(table.TableName, table.Evidence_ID))) {
                *operationError = remove.lastError().text();
                return false;
            }
            remove.addBindValue(evidenceId);
            // The numbers must match exactly: with 3 rows checked, a deletion of 4 counts as a
            // failure and is rolled back, so no row disappears that the loop did not judge.
            if (!remove.exec() || remove.numRowsAffected() != checked) {
                *operationError =
                    QStringLiteral("failed transfer index cleanup failed: %1").arg(remove.lastError().text());
                return false;
            }
            return true;
        },
        &error);
    m_lastError = error;
    const char* what = capture ? "Unsaved capture evidence index" : "Failed transfer evidence index";
    if (discarded) {
        qCInfo(acquisitionDbLog).noquote() << what << "discarded; CoC and source files preserved" << evidenceId;
    } else {
        qCCritical(acquisitionDbLog).noquote() << what << "retained" << evidenceId << error;
    }
    return discarded;
}

// True means that the question was answered, not that a comment exists: a missing EvidenceMeta
// table or a missing row gives true with an empty comment. False is kept for failures to open or
// read. Both output pointers may be null.
bool AcquisitionDatabase::TryGetEvidenceComment(const QString& evidenceId, QString* comment, QString* error) const
{
    // Cleared before anything can fail, so the caller never finds the value of an earlier call in
    // its variables.
    if (comment)
        comment->clear();
    if (error)
        error->clear();
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };

    // Declared before the queries and therefore destroyed after them; a Qt connection must not be
    // removed while queries on it still exist.
    const ScopedReadOnlyDatabase scoped(m_filePath);
    if (!scoped.database.isOpen())
        return fail(scoped.errorText);

    QSqlQuery table(scoped.database);
    // Asked first because preparing the SELECT below fails when the table does not exist, which
    // would turn the plain case of no comments into an error.
    if (!table.exec(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'EvidenceMeta'")))
        return fail(table.lastError().text());
    if (!table.next()) {
        // An older file without comments.
        if (table.lastError().isValid())
            return fail(table.lastError().text());
        return true;
    }

    QSqlQuery select(scoped.database);
    if (!select.prepare(QStringLiteral("SELECT Comment FROM EvidenceMeta WHERE Evidence_ID = ?")))
        return fail(select.lastError().text());
    select.addBindValue(evidenceId);
    if (!select.exec())
        return fail(select.lastError().text());
    // No row and a failed step both end up here; only lastError() tells them apart.
    if (!select.next()) {
        if (select.lastError().isValid())
            return fail(select.lastError().text());
        return true;
    }
    if (comment)
        *comment = select.value(0).toString();
    return true;
}

// For callers that need only the text. A failure and an absent comment both come back empty, so
// code that must distinguish them calls TryGetEvidenceComment.
QString AcquisitionDatabase::GetEvidenceComment(const QString& evidenceId) const
{
    QString comment;
    QString error;
    if (!TryGetEvidenceComment(evidenceId, &comment, &error)) {
        qCWarning(acquisitionDbLog).noquote() << "AcquisitionDatabase::GetEvidenceComment" << evidenceId << error;
        return {};
    }
    return comment;
}

QStringList AcquisitionDatabase::readTexts(const char* caller, const QString& statement, const QVariantList& values,
                                           const QString& subject) const
{
    // Every failing step leaves through this lambda, which gives the same log line and an empty
    // list. The subject serves the log only and is not bound to the statement.
    const auto fail = [caller, &subject](const QString& error) {
        qCWarning(acquisitionDbLog).noquote() << "AcquisitionDatabase::" + QLatin1String(caller) << subject << error;
        return QStringList();
    };
    const ScopedReadOnlyDatabase scoped(m_filePath);
    if (!scoped.database.isOpen())
        return fail(scoped.errorText);
    QSqlQuery select(scoped.database);
    if (!select.prepare(statement))
        return fail(select.lastError().text());
    // Values are bound by position, so their order must be that of the question marks in the
    // statement.
    for (const QVariant& value : values)
        select.addBindValue(value);
    if (!select.exec())
        return fail(select.lastError().text());
    QStringList texts;
    while (select.next())
        texts.append(select.value(0).toString());
    return texts;
}

QStringList AcquisitionDatabase::GetEvidenceErrorPages(const QString& evidenceId) const
{
    QStringList descriptions;
    const QStringList rows = readTexts(
        "GetEvidenceErrorPages",
        QStringLiteral("SELECT `%1` FROM `%2` WHERE `%3` = ? ORDER BY `%4`")
            .arg(m_evidence.Description, m_evidence.TableName, m_evidence.Evidence_ID, AcquisitionSchema::IdColumn),
        {evidenceId}, evidenceId);
    // The statement returns all descriptions of the evidence, and the selection is made here
    // because CustodyText decides what counts as an error page. Only the first occurrence is kept:
    // matching rows A, B, A give A, B.
    for (const QString& description : rows) {
        if (CustodyText::isErrorPageTaken(description) && !descriptions.contains(description))
            descriptions.append(description);
    }
    return descriptions;
}

// The length is bound before the text, in the order of the two question marks. The prefix "abc"
// binds 3 and "abc", so the first three characters of each description are compared with it. With
// LIKE, a percent sign or underscore in the prefix would match other characters.
QStringList AcquisitionDatabase::GetCustodyDescriptions(const QString& prefix) const
{
    // A prefix compared as it is: no character of it is a pattern's.
    return readTexts(
        "GetCustodyDescriptions",
        QStringLiteral("SELECT `%1` FROM `%2` WHERE substr(`%1`, 1, ?) = ? ORDER BY `%3`")
            .arg(m_chainOfCustody.Event_Description, m_chainOfCustody.TableName, AcquisitionSchema::IdColumn),
        {prefix.size(), prefix}, prefix);
}

void AcquisitionDatabase::GetEvidences(Acquisition* acquisition, const QSharedPointer<Storage>& storage)
{
    m_evidence.GetEvidences(m_database, acquisition, storage);
}

// False tells the caller that the evidence could not be listed, which GetEvidences4Manager does
// not pass on.
bool AcquisitionDatabase::TryGetEvidences4Manager(Acquisition* acquisition, const QSharedPointer<Storage>& storage)
{
    if (!isReady() || !m_database.isOpen())
        return false;
    return m_evidence.TryGetEvidences4Manager(m_database, acquisition, storage);
}

void AcquisitionDatabase::GetEvidences4Manager(Acquisition* acquisition, const QSharedPointer<Storage>& storage)
{
    TryGetEvidences4Manager(acquisition, storage);
}

QDateTime AcquisitionDatabase::GetEventTimeStamp(const QString& eventId)
{
    return m_chainOfCustody.GetEventTimeStamp(eventId, m_database);
}

QDateTime AcquisitionDatabase::GetLastEventTimeStamp()
{
    return m_chainOfCustody.GetLastEventTimeStamp(m_database);
}

// The returned bool and *found answer different questions: true with *found false means that the
// table was read and holds no such event. Read *found only after true.
bool AcquisitionDatabase::HasEvent(Enums::EventType type, const QString& description, bool* found)
{
    QString error;
    if (m_chainOfCustody.ContainsEvent(Enums::keyName(type), description, m_database, found, &error))
        return true;
    m_lastError = error;
    qCCritical(acquisitionDbLog).noquote() << "AcquisitionDatabase::HasEvent" << m_lastError;
    return false;
}

// As in HasEvent, false means a failed reading; m_lastError changes only in that case.
bool AcquisitionDatabase::CustodyNamedFiles(QList<TableChainOfCustody::NamedFile>* files)
{
    QString error;
    if (m_chainOfCustody.NamedFiles(m_database, files, &error))
        return true;
    m_lastError = error;
    qCCritical(acquisitionDbLog).noquote() << "AcquisitionDatabase::CustodyNamedFiles" << m_lastError;
    return false;
}

bool AcquisitionDatabase::EvidenceExist(EvidenceFile* evidenceFile)
{
    // Exist hands over an object that the caller must delete. Only its presence matters here, so
    // the unique_ptr frees it on return.
    std::unique_ptr<EvidenceFile> found(m_evidence.Exist(evidenceFile, m_database));
    return found != nullptr;
}

AcquisitionDatabase::StoredEvidence AcquisitionDatabase::FindStoredEvidence(const QString& relativePath)
{
    StoredEvidence stored;
    QString eventId;
    stored.found =
        m_evidence.StoredDigests(relativePath, m_database, &stored.md5, &stored.sha3_256, &stored.sha2_256, &eventId);
    // The evidence row supplies the event id and the chain of custody the time, hence the second
    // lookup. When nothing was found it is skipped and eventTime stays an invalid QDateTime.
    if (stored.found)
        stored.eventTime = GetEventTimeStamp(eventId);
    return stored;
}
