// The rows of the cookie review: filters, pages of semantic cookie events
// (newest first) and the full evidence record of one row, read on demand.

#include "browser/review/CookieReviewModel.h"

#include "browser/review/ReviewSqlite.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

// Turns the four filter texts into one SQL condition, runs one ordered query with it and reads
// that query forward page by page. setFilters stores the normalized filters and asks for a reload;
// the condition and its bound values are then built by two separate methods from the same members,
// so the two must change together. fetchMore moves the cursor on and appends to m_rows, which
// data, summaryMap and get address by row number. The filtered total says how many rows to expect,
// so a cursor that ends before it counts as a failure. get runs its own query for the evidence
// JSON and leaves the paging cursor where it is.
QHash<int, QByteArray> CookieReviewModel::roleNames() const
{
    return {{RunIdRole, "runId"},
            {SequenceRole, "sequence"},
            {SequenceTextRole, "sequenceText"},
            {ObservedAtUtcRole, "observedAtUtc"},
            {DomainRole, "domain"},
            {NameRole, "cookieName"},
            {EventTypeRole, "eventType"},
            {ProfileIdRole, "profileId"},
            {ChangeCauseRole, "changeCause"},
            {PathRole, "cookiePath"}};
}

QVariant CookieReviewModel::data(const QModelIndex& index, int role) const
{
    // m_rows holds only the pages fetched so far, so a row that matches the filter but is not
    // loaded yet gets an empty QVariant too.
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const SummaryRow& row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        // The three-argument arg() replaces all markers in one pass, so a cookie name that itself
        // contains "%3" is shown as it is.
        return QStringLiteral("%1 \u00B7 %2 \u00B7 %3").arg(row.domain, row.name, row.eventType);
    case RunIdRole:
        return row.runId;
    case SequenceRole:
        return row.sequence;
    // As text the 64-bit number keeps every digit; a script that reads SequenceRole as a
    // JavaScript number is exact only up to 2^53.
    case SequenceTextRole:
        return QString::number(row.sequence);
    case ObservedAtUtcRole:
        return row.observedAtUtc;
    case DomainRole:
        return row.domain;
    case NameRole:
        return row.name;
    case EventTypeRole:
        return row.eventType;
    case ProfileIdRole:
        return row.profileId;
    case ChangeCauseRole:
        return row.changeCause;
    case PathRole:
        return row.path;
    default:
        return {};
    }
}

// The record type condition is always there, so the list is never empty and WHERE always has
// something to test. The filter texts never enter the SQL, only named placeholders do. With a
// profile and a search set, the result is the record type test AND the :profile_filter test AND
// the :search_filter test.
QString CookieReviewModel::filterWhereClause() const
{
    QStringList conditions{QStringLiteral("record_type = 'SEMANTIC_COOKIE_EVENT'")};
    // This one value is not compared with the column. It selects each event type that contains
    // SNAPSHOT or EXISTING in any letter case, and needs no placeholder.
    if (m_eventFilter == QLatin1String("PRESENT_IN_STARTUP_SNAPSHOT"))
        conditions.append(QStringLiteral("(INSTR(UPPER(COALESCE(event_type, '')), 'SNAPSHOT') > 0 OR "
                                         "INSTR(UPPER(COALESCE(event_type, '')), 'EXISTING') > 0)"));
    else if (!m_eventFilter.isEmpty())
        conditions.append(QStringLiteral("UPPER(COALESCE(event_type, '')) = :event_filter"));
    if (!m_profileFilter.isEmpty())
        conditions.append(QStringLiteral("LOWER(COALESCE(profile_id, '')) = :profile_filter"));
    if (!m_domainFilter.isEmpty())
        conditions.append(QStringLiteral("COALESCE(cookie_domain, '') COLLATE NOCASE = :domain_filter"));
    // In SQL a NULL joined with || makes the whole text NULL, so without the COALESCE calls a row
    // with one empty column could never match. INSTR looks for a plain substring, so "%" and "_"
    // are ordinary characters here. Neighbouring columns are joined by a blank, so the search "/
    // sid" finds a cookie with path "/" and name "sid".
    if (!m_searchFilter.isEmpty())
        conditions.append(
            QStringLiteral("INSTR(LOWER(CAST(sequence AS TEXT) || ' ' || COALESCE(observed_at_utc, '') || ' ' || "
                           "COALESCE(profile_id, '') || ' ' || COALESCE(event_type, '') || ' ' || "
                           "COALESCE(chromium_change_cause, '') || ' ' || COALESCE(cookie_domain, '') || ' ' || "
                           "COALESCE(cookie_path, '') || ' ' || COALESCE(cookie_name, '') || ' ' || "
                           "COALESCE(cookie_name_base64, '') || ' ' || COALESCE(cookie_value, '') || ' ' || "
                           "COALESCE(cookie_value_base64, '')), LOWER(:search_filter)) > 0"));
    return conditions.join(QStringLiteral(" AND "));
}

void CookieReviewModel::bindFilters(QSqlQuery& query) const
{
    // The snapshot value wrote no :event_filter into the condition, so there is nothing to bind
    // for it. The other tests here likewise repeat those of filterWhereClause.
    if (!m_eventFilter.isEmpty() && m_eventFilter != QLatin1String("PRESENT_IN_STARTUP_SNAPSHOT"))
        query.bindValue(QStringLiteral(":event_filter"), m_eventFilter);
    if (!m_profileFilter.isEmpty())
        query.bindValue(QStringLiteral(":profile_filter"), m_profileFilter);
    if (!m_domainFilter.isEmpty())
        query.bindValue(QStringLiteral(":domain_filter"), m_domainFilter);
    if (!m_searchFilter.isEmpty())
        query.bindValue(QStringLiteral(":search_filter"), m_searchFilter);
}

bool CookieReviewModel::prepareSummaryQuery()
{
    // fetchMore reads these columns by position, 0 to 8, straight into the fields of SummaryRow,
    // so the order here and there must stay the same. A name that is NULL as text is shown as
    // "base64:" and its encoded form; an empty text name stays empty. Run and sequence settle the
    // order of events with the same time.
    const QString statement =
        QStringLiteral("SELECT run_id, sequence, observed_at_utc, COALESCE(cookie_domain, ''), "
                       "CASE WHEN cookie_name IS NOT NULL THEN cookie_name WHEN cookie_name_base64 IS NOT NULL "
                       "THEN 'base64:' || cookie_name_base64 ELSE '' END, COALESCE(event_type, ''), "
                       "COALESCE(profile_id, ''), COALESCE(chromium_change_cause, ''), COALESCE(cookie_path, '') "
                       "FROM timeline_records WHERE %1 "
                       "ORDER BY observed_at_utc DESC, run_id COLLATE BINARY ASC, sequence DESC")
            .arg(filterWhereClause());
    return runSummaryQuery(statement, tr("Cannot prepare cookie review summary query for '%1': %2"),
                           tr("Cannot read cookie review summaries from '%1': %2"));
}

bool CookieReviewModel::canFetchMore(const QModelIndex& parent) const
{
    // The list is flat, so a valid parent has no rows to fetch. During a reload the answer is no,
    // as the count and the rows need not fit each other then.
    return !parent.isValid() && m_available && !m_reloading && m_filteredTotalCount > m_rows.size();
}

// The TLS review pages through the same cursor, but a cookie page that ends
// early is told apart from one that comes short, with messages of its own.
void CookieReviewModel::fetchMore(const QModelIndex& parent)
{
    // The conditions of canFetchMore are tested again because fetchMore can be called without
    // asking it first.
    if (parent.isValid() || !m_available || m_reloading || !m_database.isOpen() ||
        m_filteredTotalCount - m_rows.size() <= 0)
        return;
    if (!m_summaryQuery || !m_summaryQuery->isActive()) {
        failRead(tr("Cookie review summary cursor for '%1' is not available").arg(m_databasePath));
        return;
    }
    // The rest is above zero here, so an empty page below can only mean trouble. With 250 matches,
    // 200 rows loaded and a page size of 100, this page is 50 rows.
    const qsizetype pageSize = std::min<qsizetype>(m_filteredTotalCount - m_rows.size(), PageSize);
    QList<SummaryRow> page;
    page.reserve(pageSize);
    // The size is tested before next(): the other way round, a full page would already have moved
    // the cursor onto the first row of the next page, and that row would be lost.
    while (page.size() < pageSize && m_summaryQuery->next()) {
        const QSqlQuery& query = *m_summaryQuery;
        page.append({query.value(0).toString(), query.value(1).toLongLong(), query.value(2).toString(),
                     query.value(3).toString(), query.value(4).toString(), query.value(5).toString(),
                     query.value(6).toString(), query.value(7).toString(), query.value(8).toString()});
    }
    // next() returns false at the end of the rows and on an error alike; only this text tells the
    // two apart.
    const QString cursorError = m_summaryQuery->lastError().text().trimmed();
    if (page.isEmpty()) {
        failRead(!cursorError.isEmpty()
                     ? tr("Cannot continue reading cookie summaries from '%1': %2").arg(m_databasePath, cursorError)
                     : tr("Cookie review database '%1' ended after %2 of %3 expected events")
                           .arg(m_databasePath)
                           .arg(m_rows.size())
                           .arg(m_filteredTotalCount));
        return;
    }
    // The rows that did arrive are appended before the shortfall is reported. If 30 of the 50
    // requested rows came, m_rows grows from 200 to 230, still below 250, and the failure names 30
    // of 50.
    appendRows(m_rows, page);
    if (page.size() < pageSize && m_rows.size() < m_filteredTotalCount)
        failRead(!cursorError.isEmpty()
                     ? tr("Cannot continue reading cookie summaries from '%1': %2").arg(m_databasePath, cursorError)
                     : tr("Cookie review database '%1' returned %2 of %3 requested events")
                           .arg(m_databasePath)
                           .arg(page.size())
                           .arg(pageSize));
}

void CookieReviewModel::setFilters(const QString& searchText, const QString& eventType, const QString& profileId)
{
    // The empty domain removes a domain filter set earlier; this form does not keep it.
    setFilters(searchText, eventType, profileId, QString());
}

void CookieReviewModel::setFilters(const QString& searchText, const QString& eventType, const QString& profileId,
                                   const QString& domain)
{
    // Blank text becomes empty and so means no filter. Event type and profile take the letter case
    // that the SQL compares in, so " inserted " becomes "INSERTED"; search and domain keep theirs,
    // since the SQL itself ignores it.
    const QString search = searchText.trimmed();
    const QString event = eventType.trimmed().toUpper();
    const QString profile = profileId.trimmed().toLower();
    const QString domainFilter = domain.trimmed();
    if (search == m_searchFilter && event == m_eventFilter && profile == m_profileFilter &&
        domainFilter == m_domainFilter)
        return;
    // All four are stored before the reload, because the condition and its values are read from
    // these members.
    m_searchFilter = search;
    m_eventFilter = event;
    m_profileFilter = profile;
    m_domainFilter = domainFilter;
    reloadFilteredRows();
}

// The roles' values, and the name and path under their short keys as well.
QVariantMap CookieReviewModel::summaryMap(int row) const
{
    // The caller must have checked the row, as get does: at() accepts only a valid index.
    QVariantMap map = roleValues(row);
    map.insert(QStringLiteral("name"), m_rows.at(row).name);
    map.insert(QStringLiteral("path"), m_rows.at(row).path);
    return map;
}

QVariantMap CookieReviewModel::get(int row)
{
    const auto fail = [this](QVariantMap map, const QString& message) { return failDetail(map, message); };
    if (row < 0 || row >= m_rows.size())
        return fail({}, tr("Cookie review row %1 is outside the loaded range").arg(row));
    const SummaryRow& summary = m_rows.at(row);
    // Built before the database is touched, so that the failures below can still hand over the
    // summary of the row.
    QVariantMap map = summaryMap(row);
    // The error already held is passed on in the map and m_error stays as it is, so the first
    // cause remains visible.
    if (!m_available || !m_database.isOpen()) {
        map.insert(QStringLiteral("detailAvailable"), false);
        map.insert(QStringLiteral("detailError"),
                   m_error.isEmpty() ? tr("Cookie review database is not available") : m_error);
        return map;
    }
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    // Two rows are enough to notice a duplicate identity without reading all of them.
    if (!query.prepare(QStringLiteral("SELECT evidence_json FROM timeline_records WHERE record_type = "
                                      "'SEMANTIC_COOKIE_EVENT' AND run_id = ? AND sequence = ? LIMIT 2")))
        return fail(
            map,
            tr("Cannot prepare cookie detail query for '%1': %2").arg(m_databasePath, ReviewSqlite::errorText(query)));
    query.addBindValue(summary.runId);
    query.addBindValue(summary.sequence);
    if (!query.exec())
        return fail(map,
                    tr("Cannot read cookie details from '%1': %2").arg(m_databasePath, ReviewSqlite::errorText(query)));
    if (!query.next())
        return fail(map, tr("Cookie event run '%1' sequence %2 is missing from '%3'")
                             .arg(summary.runId)
                             .arg(summary.sequence)
                             .arg(m_databasePath));
    // Copied out first, because the next() below moves the query off this row.
    const QString raw = query.value(0).toString();
    if (query.next())
        return fail(map, tr("Cookie event identity run '%1' sequence %2 is not unique in '%3'")
                             .arg(summary.runId)
                             .arg(summary.sequence)
                             .arg(m_databasePath));
    // Returns the reason why the JSON was refused, or an empty string when it was accepted.
    const QString invalid =
        insertRecordDetail(map, raw, {"evidenceJson", "evidenceRecordJson"},
                           {"prettyEvidenceJson", "evidenceRecordJsonPretty", "formattedEvidenceJson"},
                           QStringLiteral("root is not an object"));
    if (!invalid.isEmpty())
        return fail(map, tr("Cookie event run '%1' sequence %2 has invalid evidence JSON in '%3': %4")
                             .arg(summary.runId)
                             .arg(summary.sequence)
                             .arg(m_databasePath, invalid));
    // Only a detail read in full clears an error left by an earlier call; every failure above
    // returns before this.
    setErrorString(QString());
    return map;
}

void CookieReviewModel::clearRows()
{
    clearRowList(m_rows);
}
