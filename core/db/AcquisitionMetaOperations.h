#pragma once

#include "velmo_lib_export.h"

#include <QDateTime>
#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QtGlobal>

class Acquisition;
class AcquisitionDatabase;
class Case;
class KnownDigests;
class SessionInfo;
class Storage;

// What moves an acquisition's facts between its record and the table
// "AcquisitionMeta" of its opened acquisition database. Every operation runs on
// the thread that opened the database.
namespace AcquisitionMetaOperations {

// Texts the meta holds where a fact was not collected: stored in English
// whatever the interface language, shown translated (shownText).
inline constexpr char VideoDisabledText[] = QT_TRANSLATE_NOOP("AcquisitionMeta", "Video Recording was disabled");
inline constexpr char TrafficDisabledText[] = QT_TRANSLATE_NOOP("AcquisitionMeta", "Network traffic was disabled");
inline constexpr char UnknownVersionText[] = QT_TRANSLATE_NOOP("AcquisitionMeta", "Unknown");

// A stored meta value as the interface shows it: one of the texts above in the
// interface language, any other value as it is.
VELMO_LIB_EXPORT QString shownText(const QString& stored);

// Adds one acquisition per row of the table to the case, each holding a strong
// reference to the database; one record marked corrupted (named after the file)
// when the database is not ready, its query fails or it has no row.
VELMO_LIB_EXPORT void GetAcquisitions(AcquisitionDatabase* database, Case* target,
                                      const QSharedPointer<Storage>& storage, bool forManager,
                                      bool loadEvidence = true);

// Fills the acquisition's Meta map with the facts of the ended acquisition (the
// storage is that of its own session) and stores it in its row. The number of
// rows changed: 0 means the row is missing or storing failed, and the
// acquisition is to be marked corrupted.
VELMO_LIB_EXPORT int CollectMeta(AcquisitionDatabase* database, const QSharedPointer<SessionInfo>& session,
                                 const QSharedPointer<Storage>& storage, Acquisition* acquisition,
                                 const QString& captureFile, const QString& captureTool, const QString& proxyText);
// The same with the entries that the files and the capture program give taken
// before (FileMeta): only stores, on the database's thread.
VELMO_LIB_EXPORT int CollectMeta(AcquisitionDatabase* database, const QSharedPointer<SessionInfo>& session,
                                 const QSharedPointer<Storage>& storage, Acquisition* acquisition,
                                 const QMap<QString, QString>& fileMeta, const QString& proxyText);
// The meta entries of the ended acquisition that its files and the capture
// program give: the names, sizes and SHA-256 of the packet capture, the TLS key
// log, the HAR and the Chromium net log, the capture program's version and its
// SHA-256. Reads the files (through the known digests when given) and runs the
// program: for a worker thread; the acquisition is only read.
VELMO_LIB_EXPORT QMap<QString, QString> FileMeta(const Acquisition& acquisition, const Storage& storage,
                                                 const QString& captureFile, const QString& captureTool,
                                                 KnownDigests* known);

// Marks the acquisition corrupted under the given name, inserting its row when
// there is none.
VELMO_LIB_EXPORT bool AddCorrupted(AcquisitionDatabase* database, const QString& acquisitionId, const QString& name);

// Stores the recorded video duration in the row of the session's acquisition.
VELMO_LIB_EXPORT bool AddVideoDuration(AcquisitionDatabase* database, const QSharedPointer<SessionInfo>& session,
                                       quint32 duration);

// Stores when and why the traffic store stopped writing in the row of the
// session's acquisition; CollectMeta takes them into the meta map.
VELMO_LIB_EXPORT bool AddTrafficStoreStop(AcquisitionDatabase* database, const QSharedPointer<SessionInfo>& session,
                                          const QDateTime& time, const QString& reason);

// Stores how many responses the close of the browser cut in the row of the
// session's acquisition; CollectMeta takes it into the meta map.
VELMO_LIB_EXPORT bool AddHarResponsesCutAtClose(AcquisitionDatabase* database,
                                                const QSharedPointer<SessionInfo>& session, int count);

// Adds a tab whose traffic is not captured (when, its address, why) to the row
// of the session's acquisition; CollectMeta takes them into the meta map.
VELMO_LIB_EXPORT bool AddTabNotCaptured(AcquisitionDatabase* database, const QSharedPointer<SessionInfo>& session,
                                        const QDateTime& time, const QString& address, const QString& reason);

// Stores (or replaces) the comment of an evidence.
VELMO_LIB_EXPORT bool AddEvidenceMeta(AcquisitionDatabase* database, const QString& evidenceId, const QString& comment);

} // namespace AcquisitionMetaOperations
