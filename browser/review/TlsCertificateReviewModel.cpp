/*
 * Opens a TLS certificate evidence database for review and accepts it only after a chain of
 * checks. openDatabase drives the work: it clears the earlier state, validates the file, counts
 * the observations, lists their hosts, marks the model available, and then counts the filtered
 * rows and prepares the summary query. A step that fails returns false and leaves its message in
 * m_stepError, which openDatabase hands to failOpen. Validation has to come first, since the count
 * and host queries name a table and columns that it has just confirmed.
 */
#include "browser/review/TlsCertificateReviewModel.h"

#include "browser/review/ReviewSqlite.h"
#include "core/util/PropertyUpdate.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Shared by the total count and the host list, so both cover the same rows. It is pasted straight
// after WHERE and the host query appends AND terms, so an alternative added here with OR would
// need parentheses.
const QString tlsReviewObservations = QStringLiteral("record_type = 'TLS_CERTIFICATE_OBSERVATION'");

const QStringList tlsReviewTimelineColumns{QStringLiteral("run_id"),
                                           QStringLiteral("sequence"),
                                           QStringLiteral("schema_version"),
                                           QStringLiteral("record_type"),
                                           QStringLiteral("observed_at_utc"),
                                           QStringLiteral("profile_id"),
                                           QStringLiteral("event_type"),
                                           QStringLiteral("url"),
                                           QStringLiteral("host"),
                                           QStringLiteral("port"),
                                           QStringLiteral("tls_protocol"),
                                           QStringLiteral("leaf_subject"),
                                           QStringLiteral("leaf_issuer"),
                                           QStringLiteral("leaf_sha256"),
                                           QStringLiteral("valid_from_utc"),
                                           QStringLiteral("valid_to_utc"),
                                           QStringLiteral("chain_length"),
                                           QStringLiteral("certificate_status"),
                                           QStringLiteral("certificate_has_error"),
                                           QStringLiteral("terminal_status"),
                                           QStringLiteral("record_json")};

// Neither the total count nor the host query touches tls_certificates, so this list is what makes
// a database lacking these columns fail at opening.
const QStringList tlsReviewCertificateColumns{QStringLiteral("run_id"),          QStringLiteral("sequence"),
                                              QStringLiteral("chain_kind"),      QStringLiteral("chain_index"),
                                              QStringLiteral("sha256"),          QStringLiteral("der_base64"),
                                              QStringLiteral("certificate_json")};

// A subset test: extra columns and a different column order pass, and only the names are compared,
// not the declared types.
bool tlsReviewHasAll(const QSet<QString>& columns, const QStringList& required)
{
    for (const QString& column : required) {
        if (!columns.contains(column))
            return false;
    }
    return true;
}

} // namespace

TlsCertificateReviewModel::TlsCertificateReviewModel(QObject* parent) : ReviewPagedModel(parent) {}

// The result of opening is dropped, so a failed open still yields a constructed model.
TlsCertificateReviewModel::TlsCertificateReviewModel(const QString& sqlitePath, QObject* parent)
    : ReviewPagedModel(parent)
{
    openDatabase(sqlitePath);
}

TlsCertificateReviewModel::~TlsCertificateReviewModel() = default;

bool TlsCertificateReviewModel::openDatabase(const QString& databasePath)
{
    // Cleared before the new path is tried, so a failed open does not leave the hosts of the
    // former database on show.
    resetContent();
    setHosts({});
    setError(QString());
    // Made absolute so that a later change of working directory cannot redirect it: "a.sqlite"
    // opened from /cases/7 stays /cases/7/a.sqlite.
    setDatabasePath(QFileInfo(databasePath).absoluteFilePath());
    const QFileInfo file(m_databasePath);
    // A folder of that name exists but is no file, so it is refused like a missing database.
    setArtifactExists(file.exists() && file.isFile());
    if (!m_artifactExists)
        return failOpen(tr("TLS certificate evidence database '%1' does not exist").arg(m_databasePath));
    if (!ReviewSqlite::open(m_databasePath, QStringLiteral("TlsCertificateReview"), &m_database, &m_connectionName))
        return failOpen(tr("Cannot open TLS certificate evidence database '%1' read-only: %2")
                            .arg(m_databasePath, m_database.lastError().text()));
    // The chain stops at the first failure, so m_stepError belongs to the step that failed.
    if (!validateDatabase() || !readTotalCount() || !readHosts())
        return failOpen(m_stepError);
    setAvailable(true);
    if (!readFilteredTotalCount() || !prepareSummaryQuery())
        return failOpen(m_stepError);
    if (m_filteredTotalCount > 0)
        fetchMore(QModelIndex());
    // Read after fetchMore rather than returned as a plain true, so a first page that makes the
    // model unavailable counts as a failed open.
    return m_available;
}

bool TlsCertificateReviewModel::validateDatabase()
{
    // Comes before the other checks so that their statements already run in query-only mode. The
    // second message covers a setting that raised no error but did not take effect.
    if (!enterQueryOnly(tr("Cannot enable query-only mode for TLS certificate database '%1': %2"),
                        tr("TLS certificate database '%1' did not enter query-only mode")))
        return false;
    QString error;
    const std::optional<QStringList> check = ReviewSqlite::quickCheck(m_database, &error);
    // SQLite answers a sound database with the single row "ok" and otherwise with rows describing
    // problems, so both the row count and the text are tested.
    if (!check || check->size() != 1 || check->first() != QStringLiteral("ok")) {
        m_stepError = tr("TLS certificate database '%1' failed quick_check: %2").arg(m_databasePath, error);
        return false;
    }
    const std::optional<qint64> version = ReviewSqlite::userVersion(m_database, &error);
    if (!version) {
        m_stepError = tr("Cannot read TLS certificate schema version from '%1': %2").arg(m_databasePath, error);
        return false;
    }
    if (*version != 1) {
        // Version 0, SQLite's default when none was set, reads "unsupported schema version 0";
        // version 2 reads "unsupported future schema version 2".
        m_stepError = tr("TLS certificate database '%1' has %2 schema version %3; supported version is %4")
                          .arg(m_databasePath, *version <= 0 ? tr("unsupported") : tr("unsupported future"))
                          .arg(*version)
                          .arg(1);
        return false;
    }
    const std::optional<QHash<QString, QString>> metadata = ReviewSqlite::artifactMetadata(m_database, &error);
    if (!metadata) {
        m_stepError = tr("Cannot read TLS certificate metadata from '%1': %2").arg(m_databasePath, error);
        return false;
    }
    // The version must be 1 here as well as in user_version. A missing schema_version key gives a
    // null string and fails like a wrong value.
    if (metadata->value(QStringLiteral("artifact_format")) != QLatin1String(ArtifactFormat) ||
        metadata->value(QStringLiteral("schema_version")) != QStringLiteral("1")) {
        m_stepError = tr("TLS certificate database '%1' has invalid artifact metadata").arg(m_databasePath);
        return false;
    }
    std::optional<QSet<QString>> columns =
        ReviewSqlite::tableColumns(m_database, QStringLiteral("timeline_records"), &error);
    if (!columns) {
        m_stepError = tr("Cannot inspect TLS certificate schema in '%1': %2").arg(m_databasePath, error);
        return false;
    }
    if (!tlsReviewHasAll(*columns, tlsReviewTimelineColumns)) {
        m_stepError = tr("TLS certificate database '%1' lacks required timeline columns").arg(m_databasePath);
        return false;
    }
    columns = ReviewSqlite::tableColumns(m_database, QStringLiteral("tls_certificates"), &error);
    if (!columns) {
        m_stepError = tr("Cannot inspect TLS certificate child schema in '%1': %2").arg(m_databasePath, error);
        return false;
    }
    if (!tlsReviewHasAll(*columns, tlsReviewCertificateColumns)) {
        m_stepError = tr("TLS certificate database '%1' lacks required certificate columns").arg(m_databasePath);
        return false;
    }
    return true;
}

bool TlsCertificateReviewModel::readTotalCount()
{
    // The qualified name is needed: this class's function of the same name hides the base's
    // three-argument one.
    return ReviewPagedModel::readTotalCount(
        QStringLiteral("SELECT COUNT(*) FROM timeline_records WHERE ") + tlsReviewObservations,
        tr("Cannot count TLS certificate observations in '%1': %2"),
        tr("TLS certificate observation count in '%1' is outside the supported range"));
}

bool TlsCertificateReviewModel::readFilteredTotalCount()
{
    return readFilteredCount(tr("Cannot prepare filtered TLS certificate count for '%1': %2"),
                             tr("Cannot count filtered TLS certificate observations in '%1': %2"),
                             tr("Filtered TLS certificate count in '%1' is outside the supported range"));
}

bool TlsCertificateReviewModel::readHosts()
{
    // Hosts differing only in ASCII case form one group. For "Example.com" and "example.com", MIN
    // under SQLite's default binary comparison keeps "Example.com", as 'E' sorts before 'e'.
    const std::optional<QStringList> hosts =
        readColumnList(QStringLiteral("SELECT MIN(host) AS host FROM timeline_records WHERE ") + tlsReviewObservations +
                           QStringLiteral(" AND host IS NOT NULL AND host <> '' GROUP BY host COLLATE NOCASE "
                                          "ORDER BY host COLLATE NOCASE ASC, host COLLATE BINARY ASC"),
                       tr("Cannot read TLS certificate hosts from '%1': %2"),
                       tr("Cannot finish reading TLS certificate hosts from '%1': %2"));
    if (!hosts)
        return false;
    // Reached only with a complete list, so a failed read never publishes part of the hosts.
    setHosts(*hosts);
    return true;
}

void TlsCertificateReviewModel::closeDatabase()
{
    // The same three steps begin openDatabase; state added to one needs clearing in the other.
    resetContent();
    setHosts({});
    setError(QString());
}

void TlsCertificateReviewModel::setError(const QString& value)
{
    // Assigning m_error directly would bypass the errorChanged signal passed here.
    updateProperty(this, m_error, value, &TlsCertificateReviewModel::errorChanged);
}

void TlsCertificateReviewModel::setHosts(const QStringList& value)
{
    updateProperty(this, m_hosts, value, &TlsCertificateReviewModel::hostsChanged);
}
