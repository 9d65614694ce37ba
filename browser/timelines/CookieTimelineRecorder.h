#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QStringList>

#include <memory>

class CookieSource;
class QQuickWebEngineProfile;

// The cookie timeline of one browser session: every change to the cookies of the
// attached web profiles and the cookies each profile holds when it is attached,
// written record by record into an SQLite evidence file on a writer thread of its
// own, and the newest events as a list for the live cookie panel.
class CookieTimelineRecorder : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(qulonglong totalEventCount READ totalEventCount NOTIFY countsChanged)
    Q_PROPERTY(qulonglong addedCount READ addedCount NOTIFY countsChanged)
    Q_PROPERTY(qulonglong updatedCount READ updatedCount NOTIFY countsChanged)
    Q_PROPERTY(qulonglong removedCount READ removedCount NOTIFY countsChanged)
    Q_PROPERTY(qulonglong unchangedCount READ unchangedCount NOTIFY countsChanged)
    Q_PROPERTY(qulonglong existingCount READ existingCount NOTIFY countsChanged)
    Q_PROPERTY(QStringList domains READ domains NOTIFY domainsChanged)
    Q_PROPERTY(QString sqliteOutputPath READ sqliteOutputPath CONSTANT)
    Q_PROPERTY(QString captureFidelity READ captureFidelity CONSTANT)
    Q_PROPERTY(QString snapshotStatus READ snapshotStatus NOTIFY snapshotStatusChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)

public:
    enum Role {
        SequenceRole = Qt::UserRole + 1,
        EventTypeRole,
        ProfileIdRole,
        ObservedAtUtcRole,
        NameRole,
        ValueRole,
        DomainRole,
        PathRole,
        ExpiresUtcRole,
        SessionCookieRole,
        SecureRole,
        HttpOnlyRole,
        SameSiteRole,
        PreviousValueRole,
        DetailsRole,
        ChangeCauseRole,
        PriorityRole,
        SourceSchemeRole,
        SourcePortRole,
        SourceTypeRole,
        PartitionedRole,
        PartitionKeyRole,
        PartitionKeyOpaqueRole,
        PartitionKeyCrossSiteAncestorRole,
        PartitionKeyNonceRole,
        PartitionKeyFromScriptRole,
        CreationUtcRole,
        LastAccessUtcRole,
        LastUpdateUtcRole,
        EquivalenceKeyRole,
        StrictUniqueKeyRole,
        EffectiveSecureRole,
        PersistentRole,
        DomainCookieRole,
        HostCookieRole,
        CreationTimeMicrosecondsRole,
        ExpirationTimeMicrosecondsRole,
        LastAccessTimeMicrosecondsRole,
        LastUpdateTimeMicrosecondsRole,
        PartitionKeyTopLevelSiteRole,
        PartitionKeySiteDebugStringRole,
        PartitionKeyHasNonceRole,
        PartitionKeySerializableRole,
        PartitionKeyForbidsUnpartitionedAccessRole,
        MetadataFidelityRole,
        PathBase64Role,
        EvidenceRecordJsonRole,
    };
    Q_ENUM(Role)

    // Opens (or continues) the file at `sqliteOutputPath` on the writer thread
    // before it returns; the live list keeps at most `rowCapacity` rows.
    explicit CookieTimelineRecorder(const QString& sqliteOutputPath, QObject* parent = nullptr, int rowCapacity = 2000);
    ~CookieTimelineRecorder() override;

    // Records the changes of a web profile under "main" or "split" and asks for
    // its complete cookie list.
    bool attachProfile(QQuickWebEngineProfile* profile, const QString& profileId);
    // The same for any cookie source; the source's destruction counts as the
    // profile's.
    bool attachCookieSource(CookieSource* source, const QString& profileId, const QString& persistentStoragePath,
                            bool offTheRecord);

    // Ends recording: true when the writer reported no failure. Any thread; a
    // second call returns the first result.
    bool finalize();
    bool sqliteFinalizedSuccessfully() const;
    QString sqliteLastError() const;

    qulonglong totalEventCount() const;
    qulonglong addedCount() const;
    qulonglong updatedCount() const;
    qulonglong removedCount() const;
    qulonglong unchangedCount() const;
    qulonglong existingCount() const;
    QStringList domains() const;
    QString sqliteOutputPath() const;
    QString captureFidelity() const;
    QString snapshotStatus() const;
    QString status() const;
    QString lastError() const;

    Q_INVOKABLE void clearView();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Reports an error: last error, status "error", writeError.
    void handleWriterError(const QString& message);

    class Private;

signals:
    void countsChanged();
    void domainsChanged();
    void snapshotStatusChanged();
    void statusChanged();
    void lastErrorChanged();
    void writeError(const QString& message);

private:
    bool attach(QObject* profile, CookieSource* source, const QString& profileId, const QString& persistentStoragePath,
                bool offTheRecord);
    void handleProfileDestroyed(const QString& profileId);

    std::unique_ptr<Private> d;
};
