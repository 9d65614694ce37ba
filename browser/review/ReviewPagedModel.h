#pragma once

#include <QAbstractListModel>
#include <QSqlDatabase>
#include <QString>

#include <memory>

class QSqlQuery;

// The state a read-only, filtered review of one SQLite timeline shares: the
// connection, the forward-only summary cursor its pages are read from, the
// counts and the filters common to every timeline. Interface thread.
class ReviewPagedModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool artifactExists READ artifactExists NOTIFY artifactExistsChanged)
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY totalCountChanged)
    Q_PROPERTY(int filteredTotalCount READ filteredTotalCount NOTIFY filteredTotalCountChanged)
    Q_PROPERTY(QString databasePath READ databasePath NOTIFY databasePathChanged)

public:
    ~ReviewPagedModel() override;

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

protected:
    explicit ReviewPagedModel(QObject* parent);

    virtual void bindFilters(QSqlQuery& query) const = 0;
    virtual bool readFilteredTotalCount() = 0;
    virtual bool prepareSummaryQuery() = 0;
    virtual void clearRows() = 0;
    virtual void failRead(const QString& message) = 0;
    virtual void clearError() = 0;
    // Drops the loaded rows and reads the first page under the filters just
    // set; a failure leaves the model unavailable with the error.
    void reloadFilteredRows();
    // Prepares and runs `statement` with the filters bound as the summary
    // cursor; on failure `m_stepError` is the matching text, given the path and
    // the SQLite error as %1 and %2.
    bool runSummaryQuery(const QString& statement, const QString& prepareFailure, const QString& readFailure);
    void closeConnection();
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
