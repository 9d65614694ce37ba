/*
 * Opens a cookie review database for paged reading and refuses it unless every check passes.
 * Opening clears the old state, resolves the path, connects, validates the file, reads counts and
 * domains, prepares the summary query and then fetches the first page. The steps run in a
 * short-circuit chain, and the ones here leave their reason in m_stepError for the common failure
 * exit. Paging, counting and the connection's state are shared with the base class
 * ReviewPagedModel.
 */
#include "browser/review/CookieReviewModel.h"

#include "browser/review/ReviewSqlite.h"
#include "core/util/PropertyUpdate.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// Shared by the total count and the domain list, so both look at the same kind of record. It is a
// bare condition: callers put WHERE before it and may add further terms with AND.
const QString cookieReviewEvents = QStringLiteral("record_type = 'SEMANTIC_COOKIE_EVENT'");

// Only the presence of these names is checked, not their types or order, and additional columns do
// no harm.
const QStringList& cookieReviewRequiredColumns()
{
    static const QStringList columns{QStringLiteral("run_id"),          QStringLiteral("sequence"),
                                     QStringLiteral("schema_version"),  QStringLiteral("record_type"),
                                     QStringLiteral("observed_at_utc"), QStringLiteral("profile_id"),
                                     QStringLiteral("event_type"),      QStringLiteral("chromium_change_cause"),
                                     QStringLiteral("cookie_name"),     QStringLiteral("cookie_name_base64"),
                                     QStringLiteral("cookie_value"),    QStringLiteral("cookie_value_base64"),
                                     QStringLiteral("cookie_domain"),   QStringLiteral("cookie_path"),
                                     QStringLiteral("evidence_json")};
    return columns;
}

} // namespace

CookieReviewModel::CookieReviewModel(QObject* parent) : ReviewPagedModel(parent) {}

// A constructor cannot return the result of opening, so the caller has to look at the model's
// state afterwards. Signals sent during this call come before anyone outside could connect to
// them.
CookieReviewModel::CookieReviewModel(const QString& sqlitePath, QObject* parent) : ReviewPagedModel(parent)
{
    openDatabase(sqlitePath);
}

CookieReviewModel::~CookieReviewModel() = default;

bool CookieReviewModel::openDatabase(const QString& databasePath)
{
    // Everything from the previous database goes first, including the domain filter, so that a
    // failed open cannot show old domains and an old filter cannot narrow the new file.
    resetContent();
    setDomains({});
    m_domainFilter.clear();
    setErrorString(QString());
    const QString trimmed = databasePath.trimmed();
    // A relative path is fixed against the working folder now, so a later change of that folder
    // does not alter which file the model names. Blank input stays empty and gets its own message
    // below.
    setDatabasePath(trimmed.isEmpty() ? QString() : QDir::current().absoluteFilePath(trimmed));
    const QFileInfo file(m_databasePath);
    // A folder with the given name does not count as an artifact. The state is set before the
    // early exits, so it is right for failed opens too.
    setArtifactExists(!m_databasePath.isEmpty() && file.exists() && file.isFile());
    if (m_databasePath.isEmpty())
        return failOpen(tr("Cookie review database path is empty"));
    if (!m_artifactExists)
        return failOpen(tr("Cookie review database does not exist: '%1'").arg(m_databasePath));
    if (!ReviewSqlite::open(m_databasePath, QStringLiteral("CookieReview"), &m_database, &m_connectionName))
        return failOpen(tr("Cannot open cookie review database '%1' read-only: %2")
                            .arg(m_databasePath, ReviewSqlite::errorText(m_database)));
    // The order matters: the checks come first because the queries after them rely on the table
    // and columns being there. The first failure stops the chain, so m_stepError belongs to that
    // step.
    if (!validateDatabase() || !readTotalCount() || !readDomains() || !readFilteredTotalCount() ||
        !prepareSummaryQuery()) {
        // readDomains may have filled the list before a later step failed, so it is emptied again
        // before the failure is reported.
        setDomains({});
        return failOpen(m_stepError);
    }
    setAvailable(true);
    // The first page is loaded at once, but only when the filtered count says there are rows.
    if (m_filteredTotalCount > 0)
        fetchMore(QModelIndex());
    // Returns the state as it stands after the first fetch, not a fixed true.
    return m_available;
}

bool CookieReviewModel::validateDatabase()
{
    // Query-only mode is entered before anything is read, and the damage check runs before the
    // schema and metadata are relied on.
    return enterQueryOnly(tr("Cannot enable query-only mode for cookie review database '%1': %2"),
                          tr("Cookie review database '%1' did not enter query-only mode")) &&
           validateQuickCheck() && validateSchemaVersion() && validateSchemaColumns() && validateMetadata();
}

// Two failures are kept apart: no value means that the check could not run, while rows other than
// a single "ok" are its findings.
bool CookieReviewModel::validateQuickCheck()
{
    QString error;
    const std::optional<QStringList> rows = ReviewSqlite::quickCheck(m_database, &error);
    if (!rows) {
        m_stepError = tr("Cannot validate cookie review database '%1': %2").arg(m_databasePath, error);
        return false;
    }
    if (rows->size() != 1 || rows->first() != QStringLiteral("ok")) {
        // An empty result has nothing to join, so the message says "no result" instead of ending
        // after the colon.
        m_stepError = tr("Cookie review database '%1' failed quick_check: %2")
                          .arg(m_databasePath, rows->isEmpty() ? tr("no result") : rows->join(QStringLiteral("; ")));
        return false;
    }
    return true;
}

bool CookieReviewModel::validateSchemaVersion()
{
    QString error;
    const std::optional<qint64> version = ReviewSqlite::userVersion(m_database, &error);
    if (!version) {
        m_stepError = tr("Cannot read cookie review schema version from '%1': %2").arg(m_databasePath, error);
        return false;
    }
    if (*version != 1) {
        // The wording depends on the side of the supported version: 0, SQLite's default when no
        // version was set, is "unsupported", while 3 is "unsupported future".
        m_stepError = tr("Cookie review database '%1' has %2 schema version %3; supported version is %4")
                          .arg(m_databasePath, *version < 1 ? tr("unsupported") : tr("unsupported future"))
                          .arg(*version)
                          .arg(1);
        return false;
    }
    return true;
}

bool CookieReviewModel::validateSchemaColumns()
{
    QString error;
    const std::optional<QSet<QString>> columns =
        ReviewSqlite::tableColumns(m_database, QStringLiteral("timeline_records"), &error);
    if (!columns) {
        m_stepError = tr("Cannot inspect cookie review schema in '%1': %2").arg(m_databasePath, error);
        return false;
    }
    QStringList missing;
    for (const QString& column : cookieReviewRequiredColumns()) {
        if (!columns->contains(column))
            missing.append(column);
    }
    if (!missing.isEmpty()) {
        // Sorting makes the message independent of the order in the required list.
        std::sort(missing.begin(), missing.end());
        m_stepError = tr("Cookie review database '%1' lacks required timeline_records columns: %2")
                          .arg(m_databasePath, missing.join(QStringLiteral(", ")));
        return false;
    }
    return true;
}

// The version stands in the metadata as text and is compared with "1" exactly, so "01" or "1.0" is
// refused. This is a second check beside the number in the file header.
bool CookieReviewModel::validateMetadata()
{
    QString error;
    const std::optional<QHash<QString, QString>> metadata = ReviewSqlite::artifactMetadata(m_database, &error);
    if (!metadata) {
        m_stepError = tr("Cannot read cookie review metadata from '%1': %2").arg(m_databasePath, error);
        return false;
    }
    // Used for messages only: it lets the reader tell an absent key from one stored with an empty
    // value.
    const auto stored = [&metadata](const QString& key) {
        return metadata->contains(key) ? metadata->value(key) : QStringLiteral("<missing>");
    };
    if (metadata->value(QStringLiteral("artifact_format"), QStringLiteral("<missing>")) !=
        QLatin1String(CookieArtifactFormat)) {
        m_stepError = tr("Cookie review database '%1' has an invalid artifact format '%2'")
                          .arg(m_databasePath, stored(QStringLiteral("artifact_format")));
        return false;
    }
    if (!metadata->contains(QStringLiteral("schema_version")) ||
        metadata->value(QStringLiteral("schema_version")) != QStringLiteral("1")) {
        m_stepError = tr("Cookie review database '%1' has invalid metadata schema version '%2'")
                          .arg(m_databasePath, stored(QStringLiteral("schema_version")));
        return false;
    }
    return true;
}

bool CookieReviewModel::readTotalCount()
{
    // The class name is needed because this method hides the base method of the same name; an
    // unqualified call with three arguments would not compile.
    return ReviewPagedModel::readTotalCount(
        QStringLiteral("SELECT COUNT(*) FROM timeline_records WHERE ") + cookieReviewEvents,
        tr("Cannot count cookie events in '%1': %2"), tr("Cookie event count in '%1' is outside the supported range"));
}

bool CookieReviewModel::readFilteredTotalCount()
{
    return readFilteredCount(tr("Cannot prepare filtered cookie event count for '%1': %2"),
                             tr("Cannot count filtered cookie events in '%1': %2"),
                             tr("Filtered cookie event count in '%1' is outside the supported range"));
}

// Domains that differ only in ASCII case form one entry. For "Example.com" and "example.com", MIN
// under binary collation keeps "Example.com", as capitals sort first. Events with a NULL or empty
// domain add no entry, though the total count still includes them.
bool CookieReviewModel::readDomains()
{
    const std::optional<QStringList> domains = readColumnList(
        QStringLiteral("SELECT MIN(cookie_domain) AS domain FROM timeline_records WHERE ") + cookieReviewEvents +
            QStringLiteral(" AND cookie_domain IS NOT NULL AND cookie_domain <> '' "
                           "GROUP BY cookie_domain COLLATE NOCASE "
                           "ORDER BY domain COLLATE NOCASE ASC, domain COLLATE BINARY ASC"),
        tr("Cannot read cookie domains from '%1': %2"), tr("Cannot finish reading cookie domains from '%1': %2"));
    // No value means the query failed. An empty list is a valid result for a database without
    // named domains.
    if (!domains)
        return false;
    setDomains(*domains);
    return true;
}

// Clears the same state as the start of openDatabase, including the error text, so closing after a
// failed open leaves no old message behind.
void CookieReviewModel::closeDatabase()
{
    resetContent();
    setDomains({});
    m_domainFilter.clear();
    setErrorString(QString());
}

void CookieReviewModel::setErrorString(const QString& value)
{
    updateProperty(this, m_error, value, &CookieReviewModel::errorStringChanged);
}

// Domain changes in this class go through here rather than straight to m_domains, so that
// domainsChanged is tied to each of them.
void CookieReviewModel::setDomains(const QStringList& value)
{
    updateProperty(this, m_domains, value, &CookieReviewModel::domainsChanged);
}
