#pragma once

#include "shared/tables/TableModel.h"

#include <QSharedPointer>

#include <functional>

class Acquisition;
class Case;
class SessionInfo;
class Storage;

// The investigator's cases, and the loaders that read cases and their
// acquisitions from the data folder.
class CaseTableModel : public TableModel
{
public:
    CaseTableModel(QObject* parent, QSharedPointer<SessionInfo> session, QSharedPointer<Storage> storage);

    QString GetData(const int& column, QObject* row) const override;
    // The integrity mark ends the state.
    QString GetMark(const int& column, QObject* row) const override;

    // What the last integrity verification (or the import) found of a case, an
    // acquisition or an evidence, after its state, name or type: " (Altered)",
    // " (Content altered)" for a case of which something is altered, " (No time
    // stamp)" for one sealed without the time stamp of its summary, " (Untrusted
    // authority)" for one whose stamps are of an authority that this machine does
    // not trust, else nothing.
    static QString integrityMark(const QObject* record);

    // Every case of the user folder, read from the database of each "C-" folder
    // (a folder without one is logged and skipped). The records belong to the
    // thread of threadOwner. The session is not changed: the scan has its own.
    // Progress is reported in percent after each case.
    static QList<QObject*> GetCases(const QObject* threadOwner, const QSharedPointer<Storage>& storage,
                                    const QSharedPointer<SessionInfo>& session,
                                    const std::function<void(int)>& progress);
    // Reads the case's acquisitions once; false when they cannot be read.
    static bool LoadAcquisitions(Case* record, const QSharedPointer<Storage>& storage,
                                 const QSharedPointer<SessionInfo>& session);
    // Reads the acquisition's evidence once; false (logged) when it cannot be read.
    static bool LoadEvidence(Acquisition* acquisition, const QSharedPointer<Storage>& storage,
                             const QSharedPointer<SessionInfo>& session);
    // The case's acquisitions and the evidence of each; false at the first failure.
    static bool LoadCaseEvidence(Case* record, const QSharedPointer<Storage>& storage,
                                 const QSharedPointer<SessionInfo>& session);

private:
    QObject* m_parent = nullptr;
    QSharedPointer<SessionInfo> m_session;
    QSharedPointer<Storage> m_storage;
};
