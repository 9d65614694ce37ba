#pragma once

#include <QAbstractListModel>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class QSqlQuery;

// The cookie timeline of a reviewed web acquisition, opened read-only and
// query-only, and refused unless it passes its integrity, version, schema and
// metadata checks. Interface thread; nothing is thrown, failures are
// `errorString`.
class CookieReviewModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool artifactExists READ artifactExists NOTIFY artifactExistsChanged)
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorStringChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY totalCountChanged)
    Q_PROPERTY(int filteredTotalCount READ filteredTotalCount NOTIFY filteredTotalCountChanged)
    Q_PROPERTY(QStringList domains READ domains NOTIFY domainsChanged)
    Q_PROPERTY(QString databasePath READ databasePath NOTIFY databasePathChanged)

public:
    static constexpr const char* CookieArtifactFormat = "quorvex-cookie-timeline-sqlite";
    static constexpr int PageSize = 250;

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

    Q_INVOKABLE bool openDatabase(const QString& databasePath);
    // The summary and the full evidence record of one loaded row.
    Q_INVOKABLE QVariantMap get(int row);
    Q_INVOKABLE void setFilters(const QString& searchText, const QString& eventType, const QString& profileId);
    Q_INVOKABLE void setFilters(const QString& searchText, const QString& eventType, const QString& profileId,
                                const QString& domain);
    Q_INVOKABLE void closeDatabase();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    QHash<int, QByteArray> roleNames() const override;

    bool artifactExists() const { return m_artifactExists; }
    bool available() const { return m_available; }
    QString errorString() const { return m_error; }
    int count() const { return int(m_rows.size()); }
    int totalCount() const { return m_totalCount; }
    int filteredTotalCount() const { return m_filteredTotalCount; }
    QStringList domains() const { return m_domains; }
    QString databasePath() const { return m_databasePath; }

signals:
    void artifactExistsChanged();
    void availableChanged();
    void errorStringChanged();
    void countChanged();
    void totalCountChanged();
    void filteredTotalCountChanged();
    void domainsChanged();
    void databasePathChanged();

private:
    bool validateDatabase();
    bool readTotalCount();
    bool readFilteredTotalCount();
    bool readDomains();
    bool validateQuickCheck();
    bool validateSchemaVersion();
    bool validateSchemaColumns();
    bool validateMetadata();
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
    void setErrorString(const QString& value);
    void setTotalCount(int value);
    void setFilteredTotalCount(int value);
    void setDomains(const QStringList& value);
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
    QString m_domainFilter;
    QStringList m_domains;
    int m_totalCount = 0;
    int m_filteredTotalCount = 0;
    bool m_artifactExists = false;
    bool m_available = false;
    bool m_reloading = false;
};
