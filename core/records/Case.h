#pragma once

#include "velmo_lib_export.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class Acquisition;
class CaseDatabase;
class FileInfo;
class SessionInfo;
class Storage;

// One case: the unit under which an investigator keeps acquisitions. It stores
// itself through the case database it holds a shared reference to.
class VELMO_LIB_EXPORT Case : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("core/records/FileInfo.h")
    Q_PROPERTY(FileInfo* summary READ summary WRITE setSummary NOTIFY summaryChanged)
    Q_PROPERTY(FileInfo* archive READ archive WRITE setArchive NOTIFY archiveChanged)
    Q_PROPERTY(QString internalId READ internalId WRITE setInternalId NOTIFY internalIdChanged)
    Q_PROPERTY(QString externalId READ externalId WRITE setExternalId NOTIFY externalIdChanged)
    Q_PROPERTY(QString internalName READ internalName WRITE setInternalName NOTIFY internalNameChanged)
    Q_PROPERTY(QString externalName READ externalName WRITE setExternalName NOTIFY externalNameChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QString owner READ owner WRITE setOwner NOTIFY ownerChanged)
    Q_PROPERTY(QString creationDateString READ creationDateString WRITE ignoreText NOTIFY creationDateChanged)
    Q_PROPERTY(QString state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(bool doOnlineReports READ doOnlineReports WRITE setDoOnlineReports NOTIFY doOnlineReportsChanged)
    Q_PROPERTY(bool batch READ batch WRITE setBatch NOTIFY batchChanged)
    Q_PROPERTY(bool dumpImages READ dumpImages WRITE setDumpImages NOTIFY dumpImagesChanged)
    Q_PROPERTY(bool dumpVideo READ dumpVideo WRITE setDumpVideo NOTIFY dumpVideoChanged)
    Q_PROPERTY(bool canContinueBatch READ canContinueBatch WRITE setCanContinueBatch NOTIFY canContinueBatchChanged)
    Q_PROPERTY(QString batchUrls READ batchUrls WRITE setBatchUrls NOTIFY batchUrlsChanged)
    Q_PROPERTY(QString lastEditString READ lastEditString WRITE ignoreText NOTIFY lastEditChanged)
    Q_PROPERTY(QString tillDate READ tillDate WRITE ignoreText NOTIFY tillDateChanged)

public:
    static const QString Prefix; // "C-"

    explicit Case(QObject* parent = nullptr);
    ~Case() override;

    FileInfo* summary() const { return m_summary; }
    FileInfo* archive() const { return m_archive; }
    QString internalId() const { return m_internalId; }
    QString externalId() const { return m_externalId; }
    QString internalName() const { return m_internalName; }
    QString externalName() const { return m_externalName; }
    QString description() const { return m_description; }
    QString owner() const { return m_owner; }
    QString state() const { return m_state; }
    bool doOnlineReports() const { return m_doOnlineReports; }
    bool batch() const { return m_batch; }
    bool dumpImages() const { return m_dumpImages; }
    bool dumpVideo() const { return m_dumpVideo; }
    bool canContinueBatch() const { return m_canContinueBatch; }
    QString batchUrls() const { return m_batchUrls; }
    QString creationDateString() const;
    QString lastEditString() const;
    // Three calendar months after the birth of the case archive, in UTC; empty
    // without an archive.
    QString tillDate() const;

    // Archive and summary are set without comparison and always signal.
    void setSummary(FileInfo* value);
    void setArchive(FileInfo* value);
    void setInternalId(const QString& value);
    void setExternalId(const QString& value);
    void setInternalName(const QString& value);
    void setExternalName(const QString& value);
    void setDescription(const QString& value);
    void setOwner(const QString& value);
    void setState(const QString& value);
    void setDoOnlineReports(bool value);
    void setBatch(bool value);
    void setDumpImages(bool value);
    void setDumpVideo(bool value);
    void setCanContinueBatch(bool value);
    // Also derives canContinueBatch: true when a line is not marked with "+".
    void setBatchUrls(const QString& value);

    QDateTime creationDate() const { return m_creationDate; }
    void setCreationDate(const QDateTime& value);
    QDateTime closureDate() const { return m_closureDate; }
    void setClosureDate(const QDateTime& value) { m_closureDate = value; }
    QDateTime lastEdit() const { return m_lastEdit; }
    void setLastEdit(const QDateTime& value);

    // The live list; the case does not own the acquisitions.
    QList<QObject*>& acquisitions() { return m_acquisitions; }
    QList<QObject*> acquisitions() const { return m_acquisitions; }
    void setAcquisitions(const QList<QObject*>& list);
    // Moves the parentless acquisition to the case's thread and appends it.
    void AddAcquisition(Acquisition* acquisition);

    // --- The case database ---
    QSharedPointer<CaseDatabase> database() const { return m_database; }
    void setDatabase(const QSharedPointer<CaseDatabase>& database) { m_database = database; }
    void CreateDatabase(const QSharedPointer<Storage>& storage);
    void addToDb(const SessionInfo* session);
    void updateInDb();

    // --- Acquisitions of the case ---
    // Full paths of the acquisition folders beside the case database file.
    QStringList acquisitionDirectories() const;
    // Loads every acquisition of the case into the list. The scan works on a
    // private copy of the session, so the given session is never changed.
    void getAcquisitions(const QSharedPointer<SessionInfo>& session, const QSharedPointer<Storage>& storage,
                         bool forManager, bool loadEvidence = true);

signals:
    void summaryChanged();
    void archiveChanged();
    void internalIdChanged();
    void externalIdChanged();
    void internalNameChanged();
    void externalNameChanged();
    void descriptionChanged();
    void ownerChanged();
    void creationDateChanged();
    void stateChanged();
    void doOnlineReportsChanged();
    void batchChanged();
    void dumpImagesChanged();
    void dumpVideoChanged();
    void canContinueBatchChanged();
    void batchUrlsChanged();
    void lastEditChanged();
    void tillDateChanged();
    void acquisitionsChanged();

private:
    // Writes to the derived texts are accepted and change nothing.
    void ignoreText(const QString&) {}

    FileInfo* m_summary = nullptr;
    FileInfo* m_archive = nullptr;
    QString m_internalId;
    QString m_externalId;
    QString m_internalName;
    QString m_externalName;
    QString m_description;
    QString m_owner;
    QString m_state;
    bool m_doOnlineReports = false;
    bool m_batch = false;
    bool m_dumpImages = false;
    bool m_dumpVideo = false;
    bool m_canContinueBatch = false;
    QString m_batchUrls;
    QDateTime m_creationDate;
    QDateTime m_closureDate;
    QDateTime m_lastEdit;
    QList<QObject*> m_acquisitions;
    QSharedPointer<CaseDatabase> m_database;
};
