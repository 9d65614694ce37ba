#pragma once

#include <QAbstractListModel>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class QSqlQuery;

// The TLS certificate timeline of a reviewed web acquisition, opened read-only
// and query-only, and refused unless it passes its integrity, version, metadata
// and schema checks. Interface thread; nothing is thrown, failures are `error`.
class TlsCertificateReviewModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool artifactExists READ artifactExists NOTIFY artifactExistsChanged)
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY totalCountChanged)
    Q_PROPERTY(int filteredTotalCount READ filteredTotalCount NOTIFY filteredTotalCountChanged)
    Q_PROPERTY(QStringList hosts READ hosts NOTIFY hostsChanged)
    Q_PROPERTY(QString databasePath READ databasePath NOTIFY databasePathChanged)

public:
    static constexpr const char* ArtifactFormat = "quorvex-tls-certificate-timeline-sqlite";
    static constexpr int PageSize = 250;

    struct SummaryRow
    {
        QString runId;
        qint64 sequence = 0;
        QString eventType;
        QString profileId;
        QString observedAtUtc;
        QString url;
        QString host;
        int port = -1;
        QString tlsProtocol;
        QString leafSubject;
        QString leafIssuer;
        QString leafSha256;
        QString validFromUtc;
        QString validToUtc;
        int chainLength = 0;
        uint certificateStatus = 0;
        bool certificateHasError = false;
    };

    enum Role {
        SequenceRole = Qt::UserRole + 1,
        EventTypeRole,
        ProfileIdRole,
        ObservedAtUtcRole,
        UrlRole,
        HostRole,
        PortRole,
        TlsProtocolRole,
        LeafSubjectRole,
        LeafIssuerRole,
        LeafSha256Role,
        ValidFromUtcRole,
        ValidToUtcRole,
        ChainLengthRole,
        CertificateStatusRole,
        CertificateHasErrorRole,
        EvidenceRecordJsonRole
    };
    Q_ENUM(Role)

    explicit TlsCertificateReviewModel(QObject* parent = nullptr);
    TlsCertificateReviewModel(const QString& sqlitePath, QObject* parent);
    ~TlsCertificateReviewModel() override;

    Q_INVOKABLE bool openDatabase(const QString& databasePath);
    // The summary and the full record of one loaded row.
    Q_INVOKABLE QVariantMap get(int row);
    Q_INVOKABLE void setFilters(const QString& searchText, const QString& eventType, const QString& profileId,
                                const QString& host);
    Q_INVOKABLE void closeDatabase();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    bool artifactExists() const { return m_artifactExists; }
    bool available() const { return m_available; }
    QString error() const { return m_error; }
    int count() const { return int(m_rows.size()); }
    int totalCount() const { return m_totalCount; }
    int filteredTotalCount() const { return m_filteredTotalCount; }
    QStringList hosts() const { return m_hosts; }
    QString databasePath() const { return m_databasePath; }

signals:
    void artifactExistsChanged();
    void availableChanged();
    void errorChanged();
    void countChanged();
    void totalCountChanged();
    void filteredTotalCountChanged();
    void hostsChanged();
    void databasePathChanged();

private:
    bool validateDatabase();
    bool readTotalCount();
    bool readFilteredTotalCount();
    bool readHosts();
    bool prepareSummaryQuery();
    QString filterWhereClause() const;
    void bindFilters(QSqlQuery& query) const;
    QVariantMap summaryMap(const SummaryRow& row) const;
    void clearRows();
    void failRead(const QString& message);
    void closeConnection();
    bool failOpen(const QString& message);
    void setArtifactExists(bool value);
    void setAvailable(bool value);
    void setError(const QString& value);
    void setTotalCount(int value);
    void setFilteredTotalCount(int value);
    void setHosts(const QStringList& value);
    void setDatabasePath(const QString& value);

    QList<SummaryRow> m_rows;
    std::unique_ptr<QSqlQuery> m_summaryQuery;
    QSqlDatabase m_database;
    QString m_connectionName;
    QString m_databasePath;
    QString m_error;
    QString m_stepError;
    QString m_searchFilter;
    QString m_eventFilter;
    QString m_profileFilter;
    QString m_hostFilter;
    QStringList m_hosts;
    int m_totalCount = 0;
    int m_filteredTotalCount = 0;
    bool m_artifactExists = false;
    bool m_available = false;
    bool m_applyingFilters = false;
};
