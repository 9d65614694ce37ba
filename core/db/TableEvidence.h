#pragma once

#include "velmo_lib_export.h"

#include <QSharedPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

class Acquisition;
class Event;
class Evidence;
class EvidenceFile;
class SessionInfo;
class Storage;
class TableChainOfCustody;
class VelmoQSqlDatabase;

// The table "Evidence": one row per evidence file, naming the chain-of-custody
// event that recorded it, with its digests and, for PNG files, the picture.
class VELMO_LIB_EXPORT TableEvidence
{
public:
    TableEvidence();

    // Creates the table and adds the columns that later versions introduced.
    bool Create(const TableChainOfCustody& chainOfCustody, QSqlDatabase& database) const;
    // Runs inside the caller's transaction; true when one row was added.
    bool InsertEvidence(Event* event, const QSharedPointer<SessionInfo>& session, QSqlDatabase& database,
                        QString* error = nullptr) const;
    // InsertEvidence in a transaction of its own; failures are logged. True when
    // the row was committed.
    bool AddEvidence(Event* event, const QSharedPointer<SessionInfo>& session, VelmoQSqlDatabase* database) const;
    // A new EvidenceFile (owned by the caller) with the stored digests, event and
    // evidence ids of the row with the same relative path; null when none.
    EvidenceFile* Exist(const EvidenceFile* evidenceFile, QSqlDatabase& database) const;
    // The stored digests and recording event id of the last row with that
    // relative path, without reading the file; false when there is none.
    bool StoredDigests(const QString& relativePath, QSqlDatabase& database, QString* md5, QString* sha3_256,
                       QString* sha2_256, QString* eventId) const;

    // Every file of the listed evidence types, sorted into the acquisition's six
    // lists; a row whose evidence id is not in the evidence id form is left out.
    // The package list holds one record per evidence: its sealed package
    // ("<evidence id>.zip", described by its own row) where one was recorded, else
    // its first archive row.
    void GetEvidences(QSqlDatabase& database, Acquisition* acquisition, const QSharedPointer<Storage>& storage) const;
    // The case manager's overview: one record per capture or mail evidence and the
    // package list as above. True when the three lists were replaced; false (also
    // for an evidence id not in the evidence id form) leaves the acquisition unchanged.
    bool TryGetEvidences4Manager(QSqlDatabase& database, Acquisition* acquisition,
                                 const QSharedPointer<Storage>& storage) const;
    void GetEvidences4Manager(QSqlDatabase& database, Acquisition* acquisition,
                              const QSharedPointer<Storage>& storage) const;

    // The columns added after the first layout, in the order they are added.
    QStringList laterColumns() const;
    // Every column in statement order.
    QStringList columns() const;

    const QString TableName;
    const QString Event_ID;
    const QString Evidence_ID;
    const QString Case_ID;
    const QString Acquisition_ID;
    const QString TimeStamp_UTC;
    const QString URL;
    const QString Type;
    const QString Parent_Type;
    const QString URL2;
    const QString UA;
    const QString UA2;
    const QString Page_Title;
    const QString Page_Title2;
    const QString Description;
    const QString FileName;
    const QString FilePath;
    const QString MD5;
    const QString SHA3_256;
    const QString SHA2_256;
    const QString Image;

private:
    // Null when the row's evidence id is not in the evidence id form.
    Evidence* evidenceFromRow(const QSqlQuery& query, QSqlDatabase& database, Acquisition* acquisition,
                              const QString& evidenceRoot) const;
};
