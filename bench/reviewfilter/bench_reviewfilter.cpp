// The filters of the review tabs on a cookie timeline of 1,000,000 events and a
// TLS certificate timeline of 1,000,000 observations: each setFilters of a
// table of settings (the count and the first page of 250) through the review
// models, and the sqlite3 program running the same two statements on the same
// files, as SQLite traced them with their values; prints the ratio of our time
// to the tool's time.

#include "bench/support/TimedProcess.h"

#include "browser/review/CookieReviewModel.h"
#include "browser/review/TlsCertificateReviewModel.h"
#include "tests/browser/review/TimelineFixtures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <QTextStream>

#include <sqlite3.h>

namespace {

// Fills two SQLite files with generated rows, drives a review model over each through its table of
// settings, and replays the captured SQL in the sqlite3 program. The trace callback links the two
// sides: it appends expanded statements to a global list, from which toolScript writes the tool's
// script. The order in main matters: files before models, models before tracing, which looks for
// the connections they opened, and the list emptied between the two models. A count of script
// lines then confirms that both sides cover the same number of statements.
constexpr int Records = 1000000;

// The arguments of one setFilters call, in the order modelSeconds passes them. An empty string
// leaves that argument empty.
struct Setting
{
    const char* search;
    const char* event;
    const char* profile;
    const char* key;
};

// The values have to fit what cookieRows generates. Record 91 carries all four of the fifth
// setting: value91, UPDATED (91 % 5 = 1), main (91 % 3 = 1) and other.test (91 % 4 = 3). As a
// substring, name12 occurs in 11 of the 1,000 names: name12 itself and name120 to name129.
const Setting CookieSettings[] = {{"", "ADDED", "", ""},
                                  {"name12", "", "", ""},
                                  {"", "PRESENT_IN_STARTUP_SNAPSHOT", "split", ""},
                                  {"", "", "", "site.test"},
                                  {"value9", "UPDATED", "main", "other.test"},
                                  {"", "", "", ""}};
// Has to fit certificateRows in the same way. Record 772 carries all four values of the fifth
// setting: path p772, REOBSERVED (772 % 3 = 1), split (772 % 4 = 0) and host.test, as 772 is even.
const Setting CertificateSettings[] = {{"", "CHANGED", "", ""},
                                       {"host.test", "", "", ""},
                                       {"", "FIRST_OBSERVED", "main", ""},
                                       {"", "", "", "other.test"},
                                       {"p77", "REOBSERVED", "split", "host.test"},
                                       {"", "", "", ""}};

// The recursion counts i from 1 to Records, and each column follows from i, so every build holds
// the same rows. Integer division puts ten events into one second; sequence still tells them
// apart. Half of the rows have the domain site.test, in two spellings that differ only in case.
// The number is joined in with + because the text has percent signs of its own, which QString::arg
// might take for markers.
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

// Profile and host are not independent here: split needs i % 4 = 0, so each split row is even and
// has host.test, and split with other.test would match nothing. The url names host.test in every
// row, even where the host column says other.test. The printf pads i to 64 hexadecimal digits,
// which gives each row its own leaf_sha256.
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

// The statements the models run, as SQLite expands them with their bound
// values: every connection of the review models is traced.
QStringList traced;

// For this event the third argument is the prepared statement. The expanded text is allocated by
// SQLite and belongs to the caller, so it is copied into the list and then released with
// sqlite3_free.
int traceStatement(unsigned type, void*, void* statement, void*)
{
    if (type != SQLITE_TRACE_STMT)
        return 0;
    char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
    if (sql) {
        traced.append(QString::fromUtf8(sql));
        sqlite3_free(sql);
    }
    return 0;
}

bool traceReviewConnections()
{
    int connections = 0;
    for (const QString& name : QSqlDatabase::connectionNames()) {
        // The false keeps QSqlDatabase from opening a connection that is closed, as this loop is
        // only meant to look at those in use.
        const QVariant handle = QSqlDatabase::database(name, false).driver()->handle();
        if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
            continue;
        // The variant holds the pointer itself, so data() is the address of a sqlite3* and has to
        // be dereferenced once. The type name is checked first, since the cast would accept any
        // content.
        sqlite3* database = *static_cast<sqlite3* const*>(handle.data());
        if (database && sqlite3_trace_v2(database, SQLITE_TRACE_STMT, traceStatement, nullptr) == SQLITE_OK)
            ++connections;
    }
    // One connection for each of the two models. Any other number means that a model went untraced
    // or that a foreign connection would mix its statements into the list.
    return connections == 2;
}

// The count and the summary statement of each setting as the tool runs them;
// the tool reads the first page, as the model does.
QString toolScript(const QStringList& statements)
{
    QString script;
    for (const QString& statement : statements) {
        // Picks statements by how their text begins and drops the rest, so a change to the models'
        // SQL has to be followed here. Each one taken adds one line to the script, which main
        // counts.
        if (statement.startsWith(QLatin1String("SELECT COUNT(*) FROM timeline_records WHERE")))
            script += statement + QStringLiteral(";\n");
        else if (statement.startsWith(QLatin1String("SELECT run_id")))
            script += statement + QStringLiteral(" LIMIT 250;\n");
    }
    return script;
}

// Every setting in turn through the model; seconds, or -1 when one failed.
template <typename Model, size_t N> double modelSeconds(Model& model, const Setting (&settings)[N])
{
    QElapsedTimer timer;
    timer.start();
    for (const Setting& s : settings) {
        model.setFilters(QString::fromUtf8(s.search), QString::fromLatin1(s.event), QString::fromLatin1(s.profile),
                         QString::fromLatin1(s.key));
        // A page is full at 250 rows or holds all matches if there are fewer: 40 matches need a
        // count of 40, and no matches need 0.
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
    // Closing writes out what is still buffered, so the tool finds the complete script.
    out.close();
    // The -init option makes sqlite3 run the script first; the .quit argument then ends it, so it
    // does not wait for input.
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
    if (!traceReviewConnections()) {
        out << "cannot trace the models' connections" << Qt::endl;
        return 1;
    }
    const double cookieSeconds = modelSeconds(cookieModel, CookieSettings);
    const QString cookieScript = toolScript(traced);
    // Without this the certificate script would also contain the cookie statements, 24 lines where
    // 12 are expected.
    traced.clear();
    const double certificateSeconds = modelSeconds(certificateModel, CertificateSettings);
    const QString certificateScript = toolScript(traced);
    const double ours = cookieSeconds + certificateSeconds;
    // Six settings with a count and a page each make 12 lines per script. A statement that is
    // missing, repeated or worded differently changes the number, and the two times would no
    // longer be for the same work.
    if (cookieScript.count(QLatin1Char('\n')) != 2 * int(std::size(CookieSettings)) ||
        certificateScript.count(QLatin1Char('\n')) != 2 * int(std::size(CertificateSettings))) {
        out << "the models ran other statements than expected" << Qt::endl;
        return 1;
    }
    const double tools = toolSeconds(cookies, cookieScript) + toolSeconds(certificates, certificateScript);
    if (ours <= 0 || tools <= 0) {
        out << "a run failed" << Qt::endl;
        return 1;
    }
    out << QString("review models: %1 s, sqlite3: %2 s").arg(ours, 0, 'f', 3).arg(tools, 0, 'f', 3) << Qt::endl;
    out << QString("ratio: %1").arg(ours / tools, 0, 'f', 2) << Qt::endl;
    return 0;
}
