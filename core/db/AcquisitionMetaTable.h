#pragma once

#include "core/db/TableAcquisitionMeta.h"
#include "core/db/TableEvidenceMeta.h"
#include "velmo_lib_export.h"

#include <QDateTime>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

class VelmoQSqlDatabase;

// The writers and readers of the table "AcquisitionMeta", over the names of
// TableAcquisitionMeta.
class VELMO_LIB_EXPORT AcquisitionMetaTable : public TableAcquisitionMeta
{
public:
    // Updates the row of meta["AcquisitionID"] from the map; inserts no row. The
    // number of rows the main statement changed; 0 when there is no such row or
    // anything failed (then nothing is changed). The mail password is never
    // written: its column is kept empty.
    int AddMetaToDb(const QMap<QString, QString>& meta, VelmoQSqlDatabase* database) const;
    // Name and Corrupted = 1 in the acquisition's row, inserting the row when
    // there is none.
    bool AddCorrupted(const QString& acquisitionId, const QString& name, VelmoQSqlDatabase* database) const;
    // Stores the duration in the acquisition's row, inserting the row when there
    // is none, so that an acquisition has one row.
    bool AddVideoDuration(const QString& acquisitionId, quint32 duration, VelmoQSqlDatabase* database) const;
    // The stored duration; 0 when there is none.
    quint32 GetVideoDuration(const QString& acquisitionId, const QSqlDatabase& database) const;
    // When and why the traffic store stopped writing, in the acquisition's row,
    // inserting the row when there is none.
    bool AddTrafficStoreStop(const QString& acquisitionId, const QDateTime& time, const QString& reason,
                             VelmoQSqlDatabase* database) const;
    // How many responses the close cut, in the acquisition's row, inserting the
    // row when there is none.
    bool AddHarResponsesCutAtClose(const QString& acquisitionId, int count, VelmoQSqlDatabase* database) const;
    // Adds a line to the tabs whose traffic is not captured, in the
    // acquisition's row, inserting the row when there is none.
    bool AddTabNotCaptured(const QString& acquisitionId, const QString& line, VelmoQSqlDatabase* database) const;
    // The text of a column of the acquisition's row; empty when the table lacks
    // the column, the row or the value.
    QString getText(const QString& acquisitionId, const QString& column, const QSqlDatabase& database) const;

private:
    bool setValue(const QString& acquisitionId, const QString& column, const QVariant& value,
                  VelmoQSqlDatabase* database) const;
};

// The writer and reader of the table "EvidenceMeta".
class VELMO_LIB_EXPORT EvidenceMetaTable : public TableEvidenceMeta
{
public:
    // Inserts or replaces the comment of the evidence.
    bool Add(const QString& evidenceId, const QString& comment, VelmoQSqlDatabase* database) const;
    // The comment, or empty text when there is none or the read failed.
    QString GetComment(const QString& evidenceId, const QSqlDatabase& database) const;
};
