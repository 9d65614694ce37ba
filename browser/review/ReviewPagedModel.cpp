/*
 * Runs the count, filter and read steps that a concrete timeline model combines. A database step
 * that fails leaves its text in `m_stepError` and answers false or no value; `reloadFilteredRows`
 * then hands that text to `failRead`, which makes it the visible error. A reload empties counts,
 * cursor and rows, counts the matches, starts one forward-only cursor and asks `fetchMore` for the
 * first page. The cursor depends on the connection, so it is dropped before the connection closes.
 */
#include "browser/review/ReviewPagedModel.h"

#include "browser/review/ReviewSqlite.h"
#include "core/util/PropertyUpdate.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

ReviewPagedModel::ReviewPagedModel(QObject* parent) : QAbstractListModel(parent) {}

ReviewPagedModel::~ReviewPagedModel()
{
    closeConnection();
}

int ReviewPagedModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : count();
}

void ReviewPagedModel::failRead(const QString& message)
{
    setAvailable(false);
    setErrorText(message);
}

void ReviewPagedModel::clearError()
{
    setErrorText(QString());
}

bool ReviewPagedModel::failOpen(const QString& message)
{
    closeConnection();
    setAvailable(false);
    setErrorText(message);
    return false;
}

bool ReviewPagedModel::enterQueryOnly(const QString& setFailure, const QString& unconfirmedFailure)
{
    QString error;
    switch (ReviewSqlite::enableQueryOnly(m_database, &error)) {
    case ReviewSqlite::QueryOnly::SetFailed:
        // Path and error go into one `arg` call, which fills both places in a single pass; with
        // chained calls a "%2" inside the path would be taken for a placeholder.
        m_stepError = setFailure.arg(m_databasePath, error);
        return false;
    case ReviewSqlite::QueryOnly::NotConfirmed:
        m_stepError = unconfirmedFailure.arg(m_databasePath);
        return false;
    case ReviewSqlite::QueryOnly::Enabled:
        break;
    }
    return true;
}

bool ReviewPagedModel::readTotalCount(const QString& statement, const QString& failure, const QString& rangeFailure)
{
    QString error;
    const std::optional<qint64> total = ReviewSqlite::count(m_database, statement, &error);
    if (!total) {
        m_stepError = failure.arg(m_databasePath, error);
        return false;
    }
    // `ReviewSqlite::count` answers -1 for a number outside the int range, so the cast below loses
    // nothing.
    if (*total < 0) {
        m_stepError = rangeFailure.arg(m_databasePath);
        return false;
    }
    setTotalCount(int(*total));
    return true;
}

bool ReviewPagedModel::readFilteredCount(const QString& prepareFailure, const QString& countFailure,
                                         const QString& rangeFailure)
{
    QSqlQuery query(m_database);
    if (!query.prepare(QStringLiteral("SELECT COUNT(*) FROM timeline_records WHERE ") + filterWhereClause())) {
        m_stepError = prepareFailure.arg(m_databasePath, ReviewSqlite::errorText(query));
        return false;
    }
    // The bound values must match the placeholders of `filterWhereClause`, in number and order; a
    // subclass that changes one of the two has to change the other.
    bindFilters(query);
    if (!query.exec() || !query.next()) {
        m_stepError = countFailure.arg(m_databasePath, ReviewSqlite::errorText(query));
        return false;
    }
    bool converted = false;
    const qint64 total = query.value(0).toLongLong(&converted);
    // The total is kept as an int, so 2147483647 passes and 2147483648 ends in the range message.
    if (!converted || total < 0 || total > 2147483647) {
        m_stepError = rangeFailure.arg(m_databasePath);
        return false;
    }
    setFilteredTotalCount(int(total));
    return true;
}

std::optional<QStringList> ReviewPagedModel::readColumnList(const QString& statement, const QString& execFailure,
                                                            const QString& finishFailure)
{
    QSqlQuery query(m_database);
    if (!query.exec(statement)) {
        m_stepError = execFailure.arg(m_databasePath, ReviewSqlite::errorText(query));
        return std::nullopt;
    }
    QStringList values;
    while (query.next())
        values.append(query.value(0).toString());
    // `next` answers false at the end of the rows and also on an error, so the error is checked
    // here; otherwise a list cut short would pass for a complete one.
    if (query.lastError().isValid()) {
        m_stepError = finishFailure.arg(m_databasePath, ReviewSqlite::errorText(query));
        return std::nullopt;
    }
    return values;
}

QVariantMap ReviewPagedModel::failDetail(QVariantMap map, const QString& message)
{
    map.insert(QStringLiteral("detailAvailable"), false);
    map.insert(QStringLiteral("detailError"), message);
    setErrorText(message);
    return map;
}

// The map is written only after both checks have passed, so on failure it is still as the caller
// gave it and can go on to `failDetail`. An array such as "[1]" parses without error but answers
// `notObject`.
QString ReviewPagedModel::insertRecordDetail(QVariantMap& map, const QString& raw,
                                             std::initializer_list<const char*> rawKeys,
                                             std::initializer_list<const char*> prettyKeys, const QString& notObject)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(raw.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return parseError.errorString();
    if (!document.isObject())
        return notObject;
    const QString pretty = QString::fromUtf8(document.toJson(QJsonDocument::Indented));
    map.insert(QStringLiteral("detailAvailable"), true);
    map.insert(QStringLiteral("detailError"), QString());
    for (const char* key : rawKeys)
        map.insert(QLatin1String(key), raw);
    for (const char* key : prettyKeys)
        map.insert(QLatin1String(key), pretty);
    map.insert(QStringLiteral("record"), document.object().toVariantMap());
    return QString();
}

bool ReviewPagedModel::runSummaryQuery(const QString& statement, const QString& prepareFailure,
                                       const QString& readFailure)
{
    m_summaryQuery = std::make_unique<QSqlQuery>(m_database);
    // Has to be set before the statement is prepared. The driver then need not keep rows already
    // passed, which matters for a cursor read page by page through a long timeline.
    m_summaryQuery->setForwardOnly(true);
    if (!m_summaryQuery->prepare(statement)) {
        m_stepError = prepareFailure.arg(m_databasePath, ReviewSqlite::errorText(*m_summaryQuery));
        // A failed query is not kept, so a non-null `m_summaryQuery` means a cursor that was
        // executed.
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
    // The earlier value is put back on each way out instead of false, so a caller that had already
    // raised the flag still finds it raised.
    const bool reloading = m_reloading;
    m_reloading = true;
    setFilteredTotalCount(0);
    // The old cursor belongs to the previous filters and must not supply rows to the list emptied
    // next.
    m_summaryQuery.reset();
    clearRows();
    if (!m_available || !m_database.isOpen()) {
        m_reloading = reloading;
        return;
    }
    clearError();
    // The count comes first; if it fails the cursor is not started, and `m_stepError` still holds
    // the text of the step that failed.
    if (readFilteredTotalCount() && prepareSummaryQuery()) {
        // Restored before `fetchMore`, so the first page is read outside the reloading state; with
        // no matches nothing is fetched and the model stays available.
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
    // Qt requires that no query is left on a connection when it is removed, so the cursor goes
    // first.
    m_summaryQuery.reset();
    ReviewSqlite::close(&m_database, &m_connectionName);
}

// Leaves the path, the error text and `artifactExists` as they are; a caller that wants those
// reset does it itself.
void ReviewPagedModel::resetContent()
{
    closeConnection();
    clearRows();
    setAvailable(false);
    setTotalCount(0);
    setFilteredTotalCount(0);
}

QVariantMap ReviewPagedModel::roleValues(int row, std::initializer_list<int> skipped) const
{
    QVariantMap map;
    // `row` must be a loaded row; the index is built once and then read for each role that is not
    // skipped.
    const QModelIndex at = index(row, 0);
    const QHash<int, QByteArray> names = roleNames();
    for (auto role = names.cbegin(); role != names.cend(); ++role) {
        if (std::find(skipped.begin(), skipped.end(), role.key()) == skipped.end())
            map.insert(QString::fromLatin1(role.value()), data(at, role.key()));
    }
    return map;
}

void ReviewPagedModel::setArtifactExists(bool value)
{
    updateProperty(this, m_artifactExists, value, &ReviewPagedModel::artifactExistsChanged);
}

void ReviewPagedModel::setAvailable(bool value)
{
    updateProperty(this, m_available, value, &ReviewPagedModel::availableChanged);
}

void ReviewPagedModel::setTotalCount(int value)
{
    updateProperty(this, m_totalCount, value, &ReviewPagedModel::totalCountChanged);
}

void ReviewPagedModel::setFilteredTotalCount(int value)
{
    updateProperty(this, m_filteredTotalCount, value, &ReviewPagedModel::filteredTotalCountChanged);
}

void ReviewPagedModel::setDatabasePath(const QString& value)
{
    updateProperty(this, m_databasePath, value, &ReviewPagedModel::databasePathChanged);
}
