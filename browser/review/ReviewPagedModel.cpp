#include "browser/review/ReviewPagedModel.h"

#include "browser/review/ReviewSqlite.h"

#include <QSqlQuery>

ReviewPagedModel::ReviewPagedModel(QObject* parent) : QAbstractListModel(parent) {}

ReviewPagedModel::~ReviewPagedModel()
{
    closeConnection();
}

bool ReviewPagedModel::runSummaryQuery(const QString& statement, const QString& prepareFailure,
                                       const QString& readFailure)
{
    m_summaryQuery = std::make_unique<QSqlQuery>(m_database);
    m_summaryQuery->setForwardOnly(true);
    if (!m_summaryQuery->prepare(statement)) {
        m_stepError = prepareFailure.arg(m_databasePath, ReviewSqlite::errorText(*m_summaryQuery));
        m_summaryQuery.reset();
        return false;
    }
    bindFilters(*m_summaryQuery);
    if (!m_summaryQuery->exec()) {
        m_stepError = readFailure.arg(m_databasePath, ReviewSqlite::errorText(*m_summaryQuery));
        m_summaryQuery.reset();
        return false;
    }
    return true;
}

void ReviewPagedModel::reloadFilteredRows()
{
    const bool reloading = m_reloading;
    m_reloading = true;
    setFilteredTotalCount(0);
    m_summaryQuery.reset();
    clearRows();
    if (!m_available || !m_database.isOpen()) {
        m_reloading = reloading;
        return;
    }
    clearError();
    if (readFilteredTotalCount() && prepareSummaryQuery()) {
        m_reloading = reloading;
        if (m_filteredTotalCount > 0)
            fetchMore(QModelIndex());
        return;
    }
    failRead(m_stepError);
    m_reloading = reloading;
}

void ReviewPagedModel::closeConnection()
{
    m_summaryQuery.reset();
    ReviewSqlite::close(&m_database, &m_connectionName);
}

void ReviewPagedModel::setArtifactExists(bool value)
{
    if (m_artifactExists != value) {
        m_artifactExists = value;
        emit artifactExistsChanged();
    }
}

void ReviewPagedModel::setAvailable(bool value)
{
    if (m_available != value) {
        m_available = value;
        emit availableChanged();
    }
}

void ReviewPagedModel::setTotalCount(int value)
{
    if (m_totalCount != value) {
        m_totalCount = value;
        emit totalCountChanged();
    }
}

void ReviewPagedModel::setFilteredTotalCount(int value)
{
    if (m_filteredTotalCount != value) {
        m_filteredTotalCount = value;
        emit filteredTotalCountChanged();
    }
}

void ReviewPagedModel::setDatabasePath(const QString& value)
{
    if (m_databasePath != value) {
        m_databasePath = value;
        emit databasePathChanged();
    }
}
