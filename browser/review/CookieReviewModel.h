#pragma once

#include "browser/review/ReviewPagedModel.h"

// The cookie timeline of a reviewed web acquisition, opened read-only and
// query-only, and refused unless it passes its integrity, version, schema and
// metadata checks. Interface thread; nothing is thrown, failures are
// `errorString`. Reading, paging and details are ReviewPagedModel's, shared with
// the TLS review; declared here is what the cookie view names on its own: the
// error and domain properties, the roles and the row.
class CookieReviewModel : public ReviewPagedModel
{
    Q_OBJECT
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorStringChanged)
    Q_PROPERTY(QStringList domains READ domains NOTIFY domainsChanged)

public:
    static constexpr const char* CookieArtifactFormat = "quorvex-cookie-timeline-sqlite";

    struct SummaryRow
    {
        QString runId;
        qint64 sequence = 0;
        QString observedAtUtc;
        QString domain;
        QString name;
        QString eventType;
        QString profileId;
        QString changeCause;
        QString path;
    };

    enum Role {
        RunIdRole = Qt::UserRole + 1,
        SequenceRole,
        SequenceTextRole,
        ObservedAtUtcRole,
        DomainRole,
        NameRole,
        EventTypeRole,
        ProfileIdRole,
        ChangeCauseRole,
        PathRole
    };
    Q_ENUM(Role)

    explicit CookieReviewModel(QObject* parent = nullptr);
    CookieReviewModel(const QString& sqlitePath, QObject* parent);
    ~CookieReviewModel() override;

    bool openDatabase(const QString& databasePath) override;
    QVariantMap get(int row) override;
    Q_INVOKABLE void setFilters(const QString& searchText, const QString& eventType, const QString& profileId);
    Q_INVOKABLE void setFilters(const QString& searchText, const QString& eventType, const QString& profileId,
                                const QString& domain);
    void closeDatabase() override;

    QVariant data(const QModelIndex& index, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    QHash<int, QByteArray> roleNames() const override;

    QString errorString() const { return m_error; }
    int count() const override { return int(m_rows.size()); }
    QStringList domains() const { return m_domains; }

signals:
    void errorStringChanged();
    void domainsChanged();

private:
    bool validateDatabase();
    bool readTotalCount();
    bool readFilteredTotalCount() override;
    bool readDomains();
    bool validateQuickCheck();
    bool validateSchemaVersion();
    bool validateSchemaColumns();
    bool validateMetadata();
    bool prepareSummaryQuery() override;
    QString filterWhereClause() const override;
    void bindFilters(QSqlQuery& query) const override;
    QVariantMap summaryMap(int row) const;
    void clearRows() override;
    void setErrorText(const QString& message) override { setErrorString(message); }
    void setErrorString(const QString& value);
    void setDomains(const QStringList& value);

    QList<SummaryRow> m_rows;
    QString m_error;
    QString m_domainFilter;
    QStringList m_domains;
};
