#pragma once

#include "browser/review/ReviewPagedModel.h"

// The TLS certificate timeline of a reviewed web acquisition, opened read-only
// and query-only, and refused unless it passes its integrity, version, metadata
// and schema checks. Interface thread; nothing is thrown, failures are `error`.
// Reading, paging and details are ReviewPagedModel's, shared with the cookie
// review; declared here is what the certificate view names on its own: the
// error and host properties, the roles and the row.
class TlsCertificateReviewModel : public ReviewPagedModel
{
    Q_OBJECT
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(QStringList hosts READ hosts NOTIFY hostsChanged)

public:
    static constexpr const char* ArtifactFormat = "quorvex-tls-certificate-timeline-sqlite";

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
        QString terminalStatus;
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
        EvidenceRecordJsonRole,
        // How the page load ended, as recorded.
        TerminalStatusRole,
        // The status as the views show it (TlsCertificateDescription::statusText).
        StatusTextRole
    };
    Q_ENUM(Role)

    explicit TlsCertificateReviewModel(QObject* parent = nullptr);
    TlsCertificateReviewModel(const QString& sqlitePath, QObject* parent);
    ~TlsCertificateReviewModel() override;

    bool openDatabase(const QString& databasePath) override;
    QVariantMap get(int row) override;
    Q_INVOKABLE void setFilters(const QString& searchText, const QString& eventType, const QString& profileId,
                                const QString& host);
    void closeDatabase() override;

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    QString error() const { return m_error; }
    int count() const override { return int(m_rows.size()); }
    QStringList hosts() const { return m_hosts; }

signals:
    void errorChanged();
    void hostsChanged();

private:
    bool validateDatabase();
    bool readTotalCount();
    bool readFilteredTotalCount() override;
    bool readHosts();
    bool prepareSummaryQuery() override;
    QString filterWhereClause() const override;
    void bindFilters(QSqlQuery& query) const override;
    QVariantMap summaryMap(int row) const;
    void clearRows() override;
    void setErrorText(const QString& message) override { setError(message); }
    void setError(const QString& value);
    void setHosts(const QStringList& value);

    QList<SummaryRow> m_rows;
    QString m_error;
    QString m_hostFilter;
    QStringList m_hosts;
};
