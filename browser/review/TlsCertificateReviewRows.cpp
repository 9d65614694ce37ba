// The rows of the TLS certificate review: filters, pages of observations
// (newest first) and the full record of one row, read on demand.

#include "browser/review/TlsCertificateReviewModel.h"

#include "browser/review/ReviewSqlite.h"
#include "browser/timelines/TlsCertificateRowData.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {

const char* const tlsRowsRecordQuery = "SELECT record_json FROM timeline_records WHERE run_id=? AND sequence=?";

} // namespace

QHash<int, QByteArray> TlsCertificateReviewModel::roleNames() const
{
    return {{SequenceRole, "sequence"},
            {EventTypeRole, "eventType"},
            {ProfileIdRole, "profileId"},
            {ObservedAtUtcRole, "observedAtUtc"},
            {UrlRole, "url"},
            {HostRole, "host"},
            {PortRole, "port"},
            {TlsProtocolRole, "tlsProtocol"},
            {LeafSubjectRole, "leafSubject"},
            {LeafIssuerRole, "leafIssuer"},
            {LeafSha256Role, "leafSha256"},
            {ValidFromUtcRole, "validFromUtc"},
            {ValidToUtcRole, "validToUtc"},
            {ChainLengthRole, "chainLength"},
            {CertificateStatusRole, "certificateStatus"},
            {CertificateHasErrorRole, "certificateHasError"},
            {EvidenceRecordJsonRole, "evidenceRecordJson"},
            {TerminalStatusRole, "terminalStatus"},
            {StatusTextRole, "statusText"}};
}

QVariant TlsCertificateReviewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const SummaryRow& row = m_rows.at(index.row());
    if (role == EvidenceRecordJsonRole) {
        QSqlQuery query(m_database);
        if (!m_database.isOpen() || !query.prepare(QLatin1String(tlsRowsRecordQuery)))
            return {};
        query.addBindValue(row.runId);
        query.addBindValue(row.sequence);
        if (!query.exec() || !query.next())
            return {};
        return query.value(0);
    }
    return tlsCertificateRowData<TlsCertificateReviewModel>(row, role);
}

QString TlsCertificateReviewModel::filterWhereClause() const
{
    QStringList conditions{QStringLiteral("record_type = 'TLS_CERTIFICATE_OBSERVATION'")};
    if (!m_eventFilter.isEmpty())
        conditions.append(QStringLiteral("UPPER(COALESCE(event_type, '')) = :event_filter"));
    if (!m_profileFilter.isEmpty())
        conditions.append(QStringLiteral("LOWER(COALESCE(profile_id, '')) = :profile_filter"));
    if (!m_hostFilter.isEmpty())
        conditions.append(QStringLiteral("LOWER(COALESCE(host, '')) = :host_filter"));
    if (!m_searchFilter.isEmpty())
        conditions.append(QStringLiteral(
            "INSTR(LOWER(COALESCE(CAST(sequence AS TEXT), '') || ' ' || COALESCE(observed_at_utc, '') || ' ' || "
            "COALESCE(profile_id, '') || ' ' || COALESCE(event_type, '') || ' ' || COALESCE(url, '') || ' ' || "
            "COALESCE(host, '') || ' ' || CAST(COALESCE(port, -1) AS TEXT) || ' ' || COALESCE(terminal_status, '') "
            "|| ' ' || COALESCE(tls_protocol, '') || ' ' || COALESCE(leaf_subject, '') || ' ' || "
            "COALESCE(leaf_issuer, '') || ' ' || COALESCE(leaf_sha256, '') || ' ' || "
            "COALESCE(verified_chain_sha256, '') || ' ' || COALESCE(received_chain_sha256, '')), "
            "LOWER(:search_filter)) > 0"));
    return conditions.join(QStringLiteral(" AND "));
}

void TlsCertificateReviewModel::bindFilters(QSqlQuery& query) const
{
    if (!m_eventFilter.isEmpty())
        query.bindValue(QStringLiteral(":event_filter"), m_eventFilter);
    if (!m_profileFilter.isEmpty())
        query.bindValue(QStringLiteral(":profile_filter"), m_profileFilter);
    if (!m_hostFilter.isEmpty())
        query.bindValue(QStringLiteral(":host_filter"), m_hostFilter);
    if (!m_searchFilter.isEmpty())
        query.bindValue(QStringLiteral(":search_filter"), m_searchFilter);
}

bool TlsCertificateReviewModel::prepareSummaryQuery()
{
    const QString statement =
        QStringLiteral(
            "SELECT run_id, sequence, COALESCE(event_type, ''), COALESCE(profile_id, ''), observed_at_utc, "
            "COALESCE(url, ''), COALESCE(host, ''), COALESCE(port, -1), COALESCE(tls_protocol, ''), "
            "COALESCE(leaf_subject, ''), COALESCE(leaf_issuer, ''), COALESCE(leaf_sha256, ''), "
            "COALESCE(valid_from_utc, ''), COALESCE(valid_to_utc, ''), COALESCE(chain_length, 0), "
            "COALESCE(certificate_status, 0), COALESCE(certificate_has_error, 0), COALESCE(terminal_status, '') "
            "FROM timeline_records WHERE %1 "
            "ORDER BY observed_at_utc DESC, run_id COLLATE BINARY ASC, sequence DESC")
            .arg(filterWhereClause());
    return runSummaryQuery(statement, tr("Cannot prepare TLS certificate summaries for '%1': %2"),
                           tr("Cannot read TLS certificate summaries from '%1': %2"));
}

bool TlsCertificateReviewModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && !m_reloading && m_available && m_summaryQuery && m_filteredTotalCount > m_rows.size();
}

// Unlike the cookie review, a cursor error fails the page before any row of it
// is shown, and a count that no longer matches is reported as such.
void TlsCertificateReviewModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || !canFetchMore(parent))
        return;
    QList<SummaryRow> batch;
    batch.reserve(std::min<qsizetype>(PageSize, m_filteredTotalCount - m_rows.size()));
    while (batch.size() < PageSize && m_summaryQuery->next()) {
        const QSqlQuery& query = *m_summaryQuery;
        SummaryRow row;
        row.runId = query.value(0).toString();
        row.sequence = query.value(1).toLongLong();
        row.eventType = query.value(2).toString();
        row.profileId = query.value(3).toString();
        row.observedAtUtc = query.value(4).toString();
        row.url = query.value(5).toString();
        row.host = query.value(6).toString();
        row.port = query.value(7).toInt();
        row.tlsProtocol = query.value(8).toString();
        row.leafSubject = query.value(9).toString();
        row.leafIssuer = query.value(10).toString();
        row.leafSha256 = query.value(11).toString();
        row.validFromUtc = query.value(12).toString();
        row.validToUtc = query.value(13).toString();
        row.chainLength = query.value(14).toInt();
        row.certificateStatus = query.value(15).toUInt();
        row.certificateHasError = query.value(16).toLongLong() != 0;
        row.terminalStatus = query.value(17).toString();
        batch.append(row);
    }
    if (m_summaryQuery->lastError().isValid()) {
        failRead(tr("Cannot read TLS certificate summaries from '%1': %2")
                     .arg(m_databasePath, ReviewSqlite::errorText(*m_summaryQuery)));
        return;
    }
    if (!batch.isEmpty()) {
        appendRows(m_rows, batch);
    } else if (m_filteredTotalCount != m_rows.size()) {
        failRead(tr("TLS certificate summary count changed while reading '%1'").arg(m_databasePath));
    }
}

void TlsCertificateReviewModel::setFilters(const QString& searchText, const QString& eventType,
                                           const QString& profileId, const QString& host)
{
    const QString search = searchText.trimmed();
    const QString event = eventType.trimmed().toUpper();
    const QString profile = profileId.trimmed().toLower();
    const QString hostFilter = host.trimmed().toLower();
    if (search == m_searchFilter && event == m_eventFilter && profile == m_profileFilter && hostFilter == m_hostFilter)
        return;
    m_searchFilter = search;
    m_eventFilter = event;
    m_profileFilter = profile;
    m_hostFilter = hostFilter;
    reloadFilteredRows();
}

// The roles' values but the record (read on its own in `get`), and the run.
QVariantMap TlsCertificateReviewModel::summaryMap(int row) const
{
    QVariantMap map = roleValues(row, {EvidenceRecordJsonRole});
    map.insert(QStringLiteral("runId"), m_rows.at(row).runId);
    return map;
}

QVariantMap TlsCertificateReviewModel::get(int row)
{
    const auto fail = [this](QVariantMap map, const QString& message) { return failDetail(map, message); };
    if (row < 0 || row >= m_rows.size())
        return fail({}, tr("TLS certificate review row %1 is outside the loaded range").arg(row));
    const SummaryRow& summary = m_rows.at(row);
    QVariantMap map = summaryMap(row);
    if (!m_available || !m_database.isOpen())
        return fail(map, tr("TLS certificate evidence database is unavailable"));
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    if (!query.prepare(QLatin1String(tlsRowsRecordQuery)))
        return fail(map, tr("Cannot read TLS certificate record run '%1' sequence %2 from '%3': %4")
                             .arg(summary.runId)
                             .arg(summary.sequence)
                             .arg(m_databasePath, ReviewSqlite::errorText(query)));
    query.addBindValue(summary.runId);
    query.addBindValue(summary.sequence);
    if (!query.exec() || !query.next())
        return fail(map, tr("Cannot read TLS certificate record run '%1' sequence %2 from '%3': %4")
                             .arg(summary.runId)
                             .arg(summary.sequence)
                             .arg(m_databasePath, ReviewSqlite::errorText(query)));
    const QString raw = query.value(0).toString();
    if (query.next())
        return fail(map, tr("TLS certificate record identity is not unique in '%1'").arg(m_databasePath));
    const QString invalid = insertRecordDetail(
        map, raw, {"recordJson", "evidenceRecordJson"},
        {"formattedRecordJson", "evidenceRecordJsonPretty", "formattedEvidenceJson"}, tr("root is not an object"));
    if (!invalid.isEmpty())
        return fail(map, tr("TLS certificate record contains invalid JSON in '%1': %2").arg(m_databasePath, invalid));
    setError(QString());
    return map;
}

void TlsCertificateReviewModel::clearRows()
{
    clearRowList(m_rows);
}
