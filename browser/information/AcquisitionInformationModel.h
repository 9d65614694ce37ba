/*
 * Declares a list model whose work splits in two. Static scan functions take the ids and paths
 * they need as parameters and return plain result structs. Private apply methods take those
 * structs back into the members that the properties and rows read. The full scan carries rows,
 * storage metrics and an error together, while a lighter scan covers the storage metrics alone, so
 * the latter can be repeated without reading the evidence again.
 */
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QTimer>

// The running acquisition at a glance: its evidence items with a type label and
// the bytes their files take, the size of the acquisition folder and the free
// space of its volume. The database and the folders are read on workers of the
// global pool, through a read-only connection of each scan's own; the model,
// its properties and its timer live on the interface thread.
class AcquisitionInformationModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString acquisitionId READ acquisitionId CONSTANT)
    Q_PROPERTY(qint64 totalBytes READ totalBytes NOTIFY totalBytesChanged)
    Q_PROPERTY(QString totalSize READ totalSize NOTIFY totalBytesChanged)
    Q_PROPERTY(qint64 diskSpaceLeftBytes READ diskSpaceLeftBytes NOTIFY diskSpaceLeftChanged)
    Q_PROPERTY(QString diskSpaceLeft READ diskSpaceLeft NOTIFY diskSpaceLeftChanged)
    Q_PROPERTY(bool storageMetricsReady READ storageMetricsReady NOTIFY storageMetricsReadyChanged)
    Q_PROPERTY(int evidenceCount READ evidenceCount NOTIFY evidenceCountChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)

public:
    // Holds plain values and no pointer to the model or the database, so a finished list can pass
    // from a worker to the interface thread.
    struct EvidenceRow
    {
        QString evidenceId;
        QString evidenceType;
        qint64 sizeBytes = 0;
        int typeRank = 0;
    };

    struct StorageMetrics
    {
        qint64 totalBytes = 0;
        qint64 diskSpaceLeftBytes = 0;
        // Starts false, so a default-constructed result is not taken for a measurement of 0 bytes.
        bool valid = false;
    };

    struct ScanResult
    {
        QList<EvidenceRow> rows;
        StorageMetrics metrics;
        QString error;
    };

    // Qt::UserRole is 256, so the roles run from 257 to 260, clear of Qt's own roles.
    enum Role { EvidenceIdRole = Qt::UserRole + 1, EvidenceTypeRole, SizeBytesRole, SizeDisplayRole };
    Q_ENUM(Role)

    static constexpr int StorageMetricsIntervalMs = 3000;

    AcquisitionInformationModel(const QString& acquisitionId, const QString& acquisitionFolder,
                                const QString& evidenceFolder, const QString& databasePath, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void refreshStorageMetrics();
    Q_INVOKABLE void beginStorageMonitoring();
    Q_INVOKABLE void endStorageMonitoring();

    // Being static, it cannot reach the members; whatever a worker needs has to come in as a
    // parameter.
    static ScanResult scan(const QString& acquisitionId, const QString& acquisitionFolder,
                           const QString& evidenceFolder, const QString& databasePath);
    static StorageMetrics scanStorageMetrics(const QString& folder);
    static QString formatBytes(qint64 bytes);

    QString acquisitionId() const { return m_acquisitionId; }
    qint64 totalBytes() const { return m_totalBytes; }
    // Formatted at each read from the byte count, so text and number cannot disagree and share one
    // change signal.
    QString totalSize() const { return formatBytes(m_totalBytes); }
    qint64 diskSpaceLeftBytes() const { return m_diskSpaceLeftBytes; }
    QString diskSpaceLeft() const { return formatBytes(m_diskSpaceLeftBytes); }
    bool storageMetricsReady() const { return m_storageMetricsReady; }
    int evidenceCount() const { return int(m_rows.size()); }
    bool loading() const { return m_loading; }
    QString lastError() const { return m_lastError; }

signals:
    void totalBytesChanged();
    void diskSpaceLeftChanged();
    void storageMetricsReadyChanged();
    void evidenceCountChanged();
    void loadingChanged();
    void lastErrorChanged();

private:
    void applyResult(ScanResult result);
    void applyStorageMetrics(const StorageMetrics& metrics);
    void scheduleStorageMetricsRefresh();
    void setLoading(bool loading);
    void setLastError(const QString& error);

    // Fixed at construction, which is what lets acquisitionId be a CONSTANT property without a
    // change signal.
    const QString m_acquisitionId;
    const QString m_acquisitionFolder;
    const QString m_evidenceFolder;
    const QString m_databasePath;
    QList<EvidenceRow> m_rows;
    qint64 m_totalBytes = 0;
    qint64 m_diskSpaceLeftBytes = 0;
    // Starts false beside the zero byte counts, which by themselves would look like an empty
    // folder on a full volume.
    bool m_storageMetricsReady = false;
    QString m_lastError;
    bool m_loading = false;
    bool m_refreshPending = false;
    bool m_metricsRunning = false;
    int m_monitoringCount = 0;
    // A member by value, so destroying the model also stops the timer.
    QTimer m_metricsTimer;
};
