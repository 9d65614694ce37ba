#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <initializer_list>
#include <memory>
#include <optional>

class QSqlQuery;

// The state a read-only, filtered review of one SQLite timeline shares: the
// connection, the forward-only summary cursor its pages are read from, the
// counts, the filters common to every timeline and the steps of reading that
// differ between timelines only in their statements and messages. Interface
// thread.
class ReviewPagedModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool artifactExists READ artifactExists NOTIFY artifactExistsChanged)
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY totalCountChanged)
    Q_PROPERTY(int filteredTotalCount READ filteredTotalCount NOTIFY filteredTotalCountChanged)
    Q_PROPERTY(QString databasePath READ databasePath NOTIFY databasePathChanged)

public:
    // The rows read from the summary cursor at a time.
    static constexpr int PageSize = 250;

    ~ReviewPagedModel() override;

    // Closes whatever was open, then opens, validates and reads the first page
    // of the file; true when the model ends available.
    Q_INVOKABLE virtual bool openDatabase(const QString& databasePath) = 0;
    // The summary and the full stored record of one loaded row.
    Q_INVOKABLE virtual QVariantMap get(int row) = 0;
    Q_INVOKABLE virtual void closeDatabase() = 0;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    virtual int count() const = 0;
    bool artifactExists() const { return m_artifactExists; }
    bool available() const { return m_available; }
    int totalCount() const { return m_totalCount; }
    int filteredTotalCount() const { return m_filteredTotalCount; }
    QString databasePath() const { return m_databasePath; }

signals:
    void artifactExistsChanged();
    void availableChanged();
    void totalCountChanged();
    void filteredTotalCountChanged();
    void databasePathChanged();
    void countChanged();

protected:
    explicit ReviewPagedModel(QObject* parent);

    virtual void bindFilters(QSqlQuery& query) const = 0;
    virtual bool readFilteredTotalCount() = 0;
    virtual bool prepareSummaryQuery() = 0;
    virtual void clearRows() = 0;
    virtual QString filterWhereClause() const = 0;
    // Stores the model's message and emits the change signal its view reads.
    virtual void setErrorText(const QString& message) = 0;
    // Leaves the connection open, the model unavailable and `message` as its
    // error.
    void failRead(const QString& message);
    void clearError();
    // Closes the connection, leaves the model unavailable with `message` as
    // its error and answers false.
    bool failOpen(const QString& message);
    // Switches the connection to query-only; on failure `m_stepError` is the
    // matching text, given the path as %1 and the SQLite error as %2.
    bool enterQueryOnly(const QString& setFailure, const QString& unconfirmedFailure);
    // `statement` answers one count: stored as `totalCount`, or `m_stepError`
    // set from `failure` (%1 path, %2 error) or from `rangeFailure` (%1 path).
    bool readTotalCount(const QString& statement, const QString& failure, const QString& rangeFailure);
    // The count of the rows under the current filters, as `filteredTotalCount`.
    bool readFilteredCount(const QString& prepareFailure, const QString& countFailure, const QString& rangeFailure);
    // The first column of every row of `statement`, in result order.
    std::optional<QStringList> readColumnList(const QString& statement, const QString& execFailure,
                                              const QString& finishFailure);
    // A detail map that reports `message`, which also becomes the error.
    QVariantMap failDetail(QVariantMap map, const QString& message);
    // Parses `raw` as a JSON object; on success fills the detail map with the
    // stored text under `rawKeys`, the indented text under `prettyKeys` and
    // the parsed "record", and answers an empty text; otherwise answers the
    // parser's text or `notObject`.
    QString insertRecordDetail(QVariantMap& map, const QString& raw, std::initializer_list<const char*> rawKeys,
                               std::initializer_list<const char*> prettyKeys, const QString& notObject);
    template <typename Row> void appendRows(QList<Row>& rows, const QList<Row>& page)
    {
        beginInsertRows(QModelIndex(), int(rows.size()), int(rows.size() + page.size() - 1));
        rows.append(page);
        endInsertRows();
        emit countChanged();
    }
    template <typename Row> void clearRowList(QList<Row>& rows)
    {
        if (rows.isEmpty())
            return;
        beginResetModel();
        rows.clear();
        endResetModel();
        emit countChanged();
    }
    // Drops the loaded rows and reads the first page under the filters just
    // set; a failure leaves the model unavailable with the error.
    void reloadFilteredRows();
    // Prepares and runs `statement` with the filters bound as the summary
    // cursor; on failure `m_stepError` is the matching text, given the path and
    // the SQLite error as %1 and %2.
    bool runSummaryQuery(const QString& statement, const QString& prepareFailure, const QString& readFailure);
    void closeConnection();
    // Closes the connection and empties the rows and the counts.
    void resetContent();
    // The loaded row's values under the names of its roles, but for `skipped`.
    QVariantMap roleValues(int row, std::initializer_list<int> skipped = {}) const;
    void setArtifactExists(bool value);
    void setAvailable(bool value);
    void setTotalCount(int value);
    void setFilteredTotalCount(int value);
    void setDatabasePath(const QString& value);

    std::unique_ptr<QSqlQuery> m_summaryQuery;
    QSqlDatabase m_database;
    QString m_connectionName;
    QString m_databasePath;
    QString m_stepError;
    QString m_searchFilter;
    QString m_eventFilter;
    QString m_profileFilter;
    int m_totalCount = 0;
    int m_filteredTotalCount = 0;
    bool m_artifactExists = false;
    bool m_available = false;
    bool m_reloading = false;
};
