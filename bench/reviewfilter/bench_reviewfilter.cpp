// The filters of the review tabs on a cookie timeline of 1,000,000 events and a
// TLS certificate timeline of 1,000,000 observations: each setFilters of a
// table of settings (the count and the first page of 250) through the review
// models, and the sqlite3 program running the same two statements on the same
// files, with the values as bound parameters; prints the ratio of our time to
// the tool's time.

#include "bench/support/TimedProcess.h"

#include "browser/review/CookieReviewModel.h"
#include "browser/review/TlsCertificateReviewModel.h"
#include "tests/browser/review/TimelineFixtures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

constexpr int Records = 1000000;

struct Setting
{
    const char* search;
    const char* event;
    const char* profile;
    const char* key;
};

const Setting CookieSettings[] = {{"", "ADDED", "", ""},
                                  {"name12", "", "", ""},
                                  {"", "PRESENT_IN_STARTUP_SNAPSHOT", "split", ""},
                                  {"", "", "", "site.test"},
                                  {"value9", "UPDATED", "main", "other.test"},
                                  {"", "", "", ""}};
const Setting CertificateSettings[] = {{"", "CHANGED", "", ""},
                                       {"host.test", "", "", ""},
                                       {"", "FIRST_OBSERVED", "main", ""},
                                       {"", "", "", "other.test"},
                                       {"p77", "REOBSERVED", "split", "host.test"},
                                       {"", "", "", ""}};

QString cookieRows()
{
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ") +
           QString::number(Records) +
           QStringLiteral(
               ")"
               " INSERT INTO timeline_records (run_id, sequence, schema_version, record_type, observed_at_utc,"
               " profile_id, event_type, chromium_change_cause, cookie_name, cookie_value, cookie_domain, cookie_path,"
               " evidence_json) SELECT 'run', i, 1, 'SEMANTIC_COOKIE_EVENT',"
               " strftime('%Y-%m-%dT%H:%M:%f', 1797580000 + i / 10, 'unixepoch') || 'Z',"
               " CASE WHEN i % 3 = 0 THEN 'split' ELSE 'main' END,"
               " CASE i % 5 WHEN 0 THEN 'ADDED' WHEN 1 THEN 'UPDATED' WHEN 2 THEN 'REMOVED' WHEN 3 THEN 'UNCHANGED'"
               " ELSE 'PRESENT_IN_STARTUP_SNAPSHOT' END, 'INSERTED', 'name' || (i % 1000), 'value' || i,"
               " CASE i % 4 WHEN 0 THEN 'Site.Test' WHEN 1 THEN 'site.test' ELSE 'other.test' END, '/', '{}' FROM n;");
}

QString certificateRows()
{
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ") +
           QString::number(Records) +
           QStringLiteral(
               ")"
               " INSERT INTO timeline_records (run_id, sequence, schema_version, record_type, observed_at_utc,"
               " profile_id, event_type, url, host, port, tls_protocol, leaf_subject, leaf_issuer, leaf_sha256,"
               " certificate_status, certificate_has_error, record_json, terminal_status)"
               " SELECT 'run', i, 1, 'TLS_CERTIFICATE_OBSERVATION',"
               " strftime('%Y-%m-%dT%H:%M:%f', 1797580000 + i / 10, 'unixepoch') || 'Z',"
               " CASE WHEN i % 4 = 0 THEN 'split' ELSE 'main' END,"
               " CASE i % 3 WHEN 0 THEN 'FIRST_OBSERVED' WHEN 1 THEN 'REOBSERVED' ELSE 'CHANGED' END,"
               " 'https://host.test/p' || (i % 1000), CASE i % 2 WHEN 0 THEN 'host.test' ELSE 'other.test' END, 443,"
               " 'TLS 1.3', 'CN=site', 'CN=issuer', printf('%064x', i), 0, 0, '{}', 'SUCCEEDED' FROM n;");
}

QString quoted(const char* value)
{
    return QLatin1Char('\'') + QString::fromUtf8(value).replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
}

// The two statements of one setting for the sqlite3 program, the values bound
// as parameters, as the models bind them (trimmed, event upper-cased, profile
// and host lower-cased).
QString cookieStatements(const Setting& s)
{
    QStringList conditions{QStringLiteral("record_type = 'SEMANTIC_COOKIE_EVENT'")};
    QString parameters = QStringLiteral(".parameter clear\n");
    if (QByteArray(s.event) == "PRESENT_IN_STARTUP_SNAPSHOT")
        conditions.append(QStringLiteral("(INSTR(UPPER(COALESCE(event_type, '')), 'SNAPSHOT') > 0 OR "
                                         "INSTR(UPPER(COALESCE(event_type, '')), 'EXISTING') > 0)"));
    else if (*s.event) {
        conditions.append(QStringLiteral("UPPER(COALESCE(event_type, '')) = :event_filter"));
        parameters += QStringLiteral(".parameter set :event_filter \"%1\"\n").arg(quoted(s.event));
    }
    if (*s.profile) {
        conditions.append(QStringLiteral("LOWER(COALESCE(profile_id, '')) = :profile_filter"));
        parameters += QStringLiteral(".parameter set :profile_filter \"%1\"\n").arg(quoted(s.profile));
    }
    if (*s.key) {
        conditions.append(QStringLiteral("COALESCE(cookie_domain, '') COLLATE NOCASE = :domain_filter"));
        parameters += QStringLiteral(".parameter set :domain_filter \"%1\"\n").arg(quoted(s.key));
    }
    if (*s.search) {
        conditions.append(
            QStringLiteral("INSTR(LOWER(CAST(sequence AS TEXT) || ' ' || COALESCE(observed_at_utc, '') || ' ' || "
                           "COALESCE(profile_id, '') || ' ' || COALESCE(event_type, '') || ' ' || "
                           "COALESCE(chromium_change_cause, '') || ' ' || COALESCE(cookie_domain, '') || ' ' || "
                           "COALESCE(cookie_path, '') || ' ' || COALESCE(cookie_name, '') || ' ' || "
                           "COALESCE(cookie_name_base64, '') || ' ' || COALESCE(cookie_value, '') || ' ' || "
                           "COALESCE(cookie_value_base64, '')), LOWER(:search_filter)) > 0"));
        parameters += QStringLiteral(".parameter set :search_filter \"%1\"\n").arg(quoted(s.search));
    }
    const QString where = conditions.join(QStringLiteral(" AND "));
    return parameters + QStringLiteral("SELECT COUNT(*) FROM timeline_records WHERE ") + where +
           QStringLiteral(";\nSELECT run_id, sequence, observed_at_utc, COALESCE(cookie_domain, ''), "
                          "CASE WHEN cookie_name IS NOT NULL THEN cookie_name WHEN cookie_name_base64 IS NOT NULL "
                          "THEN 'base64:' || cookie_name_base64 ELSE '' END, COALESCE(event_type, ''), "
                          "COALESCE(profile_id, ''), COALESCE(chromium_change_cause, ''), COALESCE(cookie_path, '') "
                          "FROM timeline_records WHERE ") +
           where +
           QStringLiteral(" ORDER BY observed_at_utc DESC, run_id COLLATE BINARY ASC, sequence DESC LIMIT 250;\n");
}

QString certificateStatements(const Setting& s)
{
    QStringList conditions{QStringLiteral("record_type = 'TLS_CERTIFICATE_OBSERVATION'")};
    QString parameters = QStringLiteral(".parameter clear\n");
    const auto add = [&](const char* value, const char* condition, const char* name) {
        if (!*value)
            return;
        conditions.append(QString::fromLatin1(condition));
        parameters += QStringLiteral(".parameter set %1 \"%2\"\n").arg(QLatin1String(name), quoted(value));
    };
    add(s.event, "UPPER(COALESCE(event_type, '')) = :event_filter", ":event_filter");
    add(s.profile, "LOWER(COALESCE(profile_id, '')) = :profile_filter", ":profile_filter");
    add(s.key, "LOWER(COALESCE(host, '')) = :host_filter", ":host_filter");
    add(s.search,
        "INSTR(LOWER(COALESCE(CAST(sequence AS TEXT), '') || ' ' || COALESCE(observed_at_utc, '') || ' ' || "
        "COALESCE(profile_id, '') || ' ' || COALESCE(event_type, '') || ' ' || COALESCE(url, '') || ' ' || "
        "COALESCE(host, '') || ' ' || CAST(COALESCE(port, -1) AS TEXT) || ' ' || COALESCE(terminal_status, '') "
        "|| ' ' || COALESCE(tls_protocol, '') || ' ' || COALESCE(leaf_subject, '') || ' ' || "
        "COALESCE(leaf_issuer, '') || ' ' || COALESCE(leaf_sha256, '') || ' ' || "
        "COALESCE(verified_chain_sha256, '') || ' ' || COALESCE(received_chain_sha256, '')), "
        "LOWER(:search_filter)) > 0",
        ":search_filter");
    const QString where = conditions.join(QStringLiteral(" AND "));
    return parameters + QStringLiteral("SELECT COUNT(*) FROM timeline_records WHERE ") + where +
           QStringLiteral(";\nSELECT run_id, sequence, COALESCE(event_type, ''), COALESCE(profile_id, ''), "
                          "observed_at_utc, COALESCE(url, ''), COALESCE(host, ''), COALESCE(port, -1), "
                          "COALESCE(tls_protocol, ''), COALESCE(leaf_subject, ''), COALESCE(leaf_issuer, ''), "
                          "COALESCE(leaf_sha256, ''), COALESCE(valid_from_utc, ''), COALESCE(valid_to_utc, ''), "
                          "COALESCE(chain_length, 0), COALESCE(certificate_status, 0), "
                          "COALESCE(certificate_has_error, 0) FROM timeline_records WHERE ") +
           where +
           QStringLiteral(" ORDER BY observed_at_utc DESC, run_id COLLATE BINARY ASC, sequence DESC LIMIT 250;\n");
}

// Every setting in turn through the model; seconds, or -1 when one failed.
template <typename Model, size_t N> double modelSeconds(Model& model, const Setting (&settings)[N])
{
    QElapsedTimer timer;
    timer.start();
    for (const Setting& s : settings) {
        model.setFilters(QString::fromUtf8(s.search), QString::fromLatin1(s.event), QString::fromLatin1(s.profile),
                         QString::fromLatin1(s.key));
        if (!model.available() || model.count() != std::min(250, model.filteredTotalCount()))
            return -1;
    }
    return timer.elapsed() / 1000.0;
}

double toolSeconds(const QString& database, const QString& script)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("statements.sql"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(script.toUtf8()) < 0)
        return -1;
    out.close();
    return timedProcessSeconds(
        QStringLiteral("sqlite3"),
        {QStringLiteral("-readonly"), QStringLiteral("-init"), file, database, QStringLiteral(".quit")},
        QStringLiteral("/dev/null"));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString cookies = dir.filePath(QStringLiteral("A-1-Cookies.sqlite"));
    const QString certificates = dir.filePath(QStringLiteral("A-1-Certificates.sqlite"));
    if (!TimelineFixtures::make(cookies, TimelineFixtures::cookieSchema() + cookieRows()) ||
        !TimelineFixtures::make(certificates, TimelineFixtures::certificateSchema() + certificateRows())) {
        out << "cannot make the timelines" << Qt::endl;
        return 1;
    }
    CookieReviewModel cookieModel(cookies, nullptr);
    TlsCertificateReviewModel certificateModel(certificates, nullptr);
    if (!cookieModel.available() || !certificateModel.available()) {
        out << "the models refused the timelines" << Qt::endl;
        return 1;
    }
    const double ours = modelSeconds(cookieModel, CookieSettings) + modelSeconds(certificateModel, CertificateSettings);
    QString cookieScript;
    for (const Setting& s : CookieSettings)
        cookieScript += cookieStatements(s);
    QString certificateScript;
    for (const Setting& s : CertificateSettings)
        certificateScript += certificateStatements(s);
    const double tools = toolSeconds(cookies, cookieScript) + toolSeconds(certificates, certificateScript);
    if (ours <= 0 || tools <= 0) {
        out << "a run failed" << Qt::endl;
        return 1;
    }
    out << QString("review models: %1 s, sqlite3: %2 s").arg(ours, 0, 'f', 3).arg(tools, 0, 'f', 3) << Qt::endl;
    out << QString("ratio: %1").arg(ours / tools, 0, 'f', 2) << Qt::endl;
    return 0;
}
