// The review timeline on a large acquisition: `open` of the timeline model on an
// acquisition database of 10,000 evidence rows, a cookie timeline of 1,000,000
// events and a TLS timeline of 100,000, beside the sqlite3 program running the
// same quick_checks and row SELECTs on the same files; then `artifactVideo` of a
// 2 GiB video with its stored SHA-256, beside sha256sum of it. Prints the two
// ratios (ours / the tools') in that order.

#include "bench/support/RandomFile.h"
#include "bench/support/TimedProcess.h"
#include "browser/review/AcquisitionTimelineModel.h"
#include "tests/browser/review/TimelineFixtures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// The counts also fix ids: evidence and custody rows take 1 to EvidenceRows, and the next two
// numbers go to the recording's custody rows. The event total that main expects is built from
// these constants.
constexpr int EvidenceRows = 10000;
constexpr int CookieEvents = 1000000;
constexpr int CertificateEvents = 100000;
// Widened before the shift: 2 << 30 is 2,147,483,648, one more than a 32-bit int can hold.
constexpr qint64 VideoBytes = qint64(2) << 30;
constexpr qint64 Start = 1797501600000; // 2026-12-17T10:00:00.000Z

// Rows 1..count of a recursive counter, for INSERT ... SELECT.
QString counter(int count)
{
    // For a count of 3 the counter gives 1, 2 and 3: it starts at 1 and stops adding once i
    // reaches the count, so a count of 0 would still give row 1. The trailing space separates it
    // from the INSERT that follows.
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<%1) ").arg(count);
}

// An ISO 8601 UTC text of row i (i milliseconds after the start) in SQL.
QString observedSql()
{
    // Both divisions are integer divisions, and Start is a whole second, so i % 1000 alone is the
    // millisecond part. Row 1234 gives 1797501600 + 1 seconds and .234, hence
    // 2026-12-17T10:00:01.234Z.
    return QStringLiteral("strftime('%Y-%m-%dT%H:%M:%S', %1/1000 + i/1000, 'unixepoch') || "
                          "printf('.%03dZ', i % 1000)")
        .arg(Start);
}

// Evidence row i points at custody row i and shares its time, so the join on Event_ID finds
// exactly one custody row for each. The two recording rows have no evidence beside them.
bool makeAcquisition(const QString& path)
{
    using namespace TimelineFixtures;
    // A quarter of the rows gets each type. The expected total counts every evidence row, so all
    // four must be in the model's EvidenceTypes, compared in upper case.
    const QString types = QStringLiteral("CASE i % 4 WHEN 0 THEN 'Screenshot' WHEN 1 THEN 'PageSource' "
                                         "WHEN 2 THEN 'FileDownload' ELSE 'Pageshot' END");
    // SHA2_256 is added as the last column and the INSERT is positional, so its SELECT must end
    // with the NULL for it. One arg call fills all markers together, which lets %1 and %5 both
    // take a counter and %2 be used several times.
    return make(path,
                acquisitionSchema() +
                    QStringLiteral("ALTER TABLE Evidence ADD COLUMN SHA2_256 TEXT;"
                                   "BEGIN;"
                                   "%1INSERT INTO ChainOfCustody SELECT i, %2 + i * 10, 'Evidence ' || i FROM n;"
                                   "INSERT INTO ChainOfCustody VALUES (%3, %2, 'Recording Started'),"
                                   " (%4, %2 + 200000, 'Recording Ended');"
                                   "%5INSERT INTO Evidence SELECT i, i, 'E-' || i, %2 + i * 10, %6, 'Evidence ' || i,"
                                   " 'file-' || i || '.png', '/Evidences/E-' || i || '/file-' || i || '.png',"
                                   " 'https://site-' || (i % 97) || '.test/page/' || i, NULL FROM n;"
                                   "INSERT INTO AcquisitionMeta VALUES ('A-1', %2, %2 + 1000000, 200000);"
                                   "COMMIT;")
                        .arg(counter(EvidenceRows), QString::number(Start), QString::number(EvidenceRows + 1),
                             QString::number(EvidenceRows + 2), counter(EvidenceRows), types));
}

// Rows lie one millisecond apart, so the million events span 1,000 seconds. Names repeat every
// 5,000 rows and domains every 97, so the same pair comes back after 485,000 rows. The random
// value makes each JSON text different.
bool makeCookies(const QString& path)
{
    using namespace TimelineFixtures;
    // Modulo signs keep a space before their number, because QString::arg would read %97 as a
    // place marker. The counter and the time expression go in with one arg call, so the percent
    // signs inside observedSql are not searched for markers.
    return make(path,
                cookieSchema() +
                    QStringLiteral("BEGIN;"
                                   "%1INSERT INTO timeline_records (run_id, sequence, schema_version, record_type,"
                                   " observed_at_utc, profile_id, event_type, chromium_change_cause, cookie_name,"
                                   " cookie_domain, cookie_path, evidence_json)"
                                   " SELECT 'run-1', i, 1, 'SEMANTIC_COOKIE_EVENT', %2, 'main',"
                                   " CASE i % 3 WHEN 0 THEN 'ADDED' WHEN 1 THEN 'UPDATED' ELSE 'REMOVED' END,"
                                   " 'INSERTED', 'cookie-' || (i % 5000), 'site-' || (i % 97) || '.test', '/',"
                                   " '{\"recordType\":\"SEMANTIC_COOKIE_EVENT\",\"sequence\":' || i ||"
                                   " ',\"cookie\":{\"name\":\"cookie-' || (i % 5000) || '\",\"value\":\"' ||"
                                   " hex(randomblob(24)) || '\"}}' FROM n;"
                                   "COMMIT;")
                        .arg(counter(CookieEvents), observedSql()));
}

// Every 50th row carries a certificate error, 2,000 of the 100,000. The leaf digest is 32 random
// bytes in hex, 64 characters, so it differs from row to row.
bool makeCertificates(const QString& path)
{
    using namespace TimelineFixtures;
    return make(path, certificateSchema() +
                          QStringLiteral("BEGIN;"
                                         "%1INSERT INTO timeline_records (run_id, sequence, schema_version,"
                                         " record_type, observed_at_utc, profile_id, event_type, url, host, port,"
                                         " tls_protocol, leaf_subject, leaf_issuer, leaf_sha256,"
                                         " certificate_has_error, record_json)"
                                         " SELECT 'run-1', i, 1, 'TLS_CERTIFICATE_OBSERVATION', %2, 'main',"
                                         " 'OBSERVED', 'https://site-' || (i % 97) || '.test/', '', 443, 'TLS 1.3',"
                                         " 'CN=site-' || (i % 97) || '.test', 'CN=Bench CA', hex(randomblob(32)),"
                                         " i % 50 = 0, '{\"recordType\":\"TLS_CERTIFICATE_OBSERVATION\"}' FROM n;"
                                         "COMMIT;")
                              .arg(counter(CertificateEvents), observedSql()));
}

// sqlite3 running, read-only, what `open` asks of one file.
double sqliteSeconds(const QString& path, const QString& sql, const QString& outputFile)
{
    // The script's name comes from the output file's, and each call overwrites it. Two calls with
    // the same output file must therefore not overlap.
    const QString script = outputFile + QStringLiteral(".sql");
    QFile file(script);
    if (!file.open(QIODevice::WriteOnly) || file.write(sql.toUtf8()) < 0)
        return -1;
    // Closing flushes the buffered text; sqlite3 could otherwise read an incomplete script.
    file.close();
    return timedProcessSeconds(
        QStringLiteral("sqlite3"),
        {QStringLiteral("-readonly"), QStringLiteral("-batch"), path, QStringLiteral(".read ") + script}, outputFile);
}

// Qt's SQL layer running the same statements and reading every column as the
// model does (a QVariant each): the floor of any reader built on it.
double qtSqlSeconds(const QString& path, const QString& sql)
{
    // Each call needs a connection name of its own, as addDatabase replaces an existing connection
    // of the same name. Three runs over three files use floor-1 to floor-9.
    static int connections = 0;
    const QString name = QStringLiteral("floor-%1").arg(++connections);
    QElapsedTimer timer;
    timer.start();
    bool ok = false;
    // Counting nulls puts every value read to use. The count cannot be negative, so the test in
    // the return leaves the result as it is.
    qint64 nulls = 0;
    {
        // The inner block destroys the database handle and its queries before removeDatabase,
        // which must not find the connection still in use.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        ok = database.open();
        // The SQLite driver executes one statement per call, so the script is cut at each
        // semicolon with its line end. The evidence script gives three statements; the empty rest
        // after the last one is skipped. When the file did not open, the first pass ends the loop.
        for (const QString& statement : sql.split(QStringLiteral(";\n"), Qt::SkipEmptyParts)) {
            QSqlQuery query(database);
            // Set before exec, so that the result does not cache the rows already passed.
            query.setForwardOnly(true);
            if (!ok || !query.exec(statement)) {
                ok = false;
                break;
            }
            const int columns = query.record().count();
            while (query.next()) {
                for (int column = 0; column < columns; ++column)
                    nulls += query.value(column).isNull();
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok && nulls >= 0 ? timer.nsecsElapsed() / 1e9 : -1;
}

// Best of three runs of a measure, or a negative value when one failed.
template <typename Measure> double bestOfThree(Measure measure)
{
    // A negative best means that no run has finished yet. Times of 1.2, 0.9 and 1.0 give 0.9,
    // while a single failed run discards the others.
    double best = -1;
    for (int run = 0; run < 3; ++run) {
        const double seconds = measure();
        if (seconds < 0)
            return -1;
        best = best < 0 ? seconds : qMin(best, seconds);
    }
    return best;
}

} // namespace

// The order matters: the video row is added only after the timeline has been timed and counted,
// because it would raise the event total. Any failed step prints its reason and returns 1.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    // Removes the databases, the outputs and the video when main returns, early returns included.
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("A-1"));
    const QString database = folder + QStringLiteral("/A-1-DB.sqlite");
    const QString cookies = folder + QStringLiteral("/A-1-Cookies.sqlite");
    const QString certificates = folder + QStringLiteral("/A-1-Certificates.sqlite");
    // mkpath also creates the acquisition folder above Evidences, which must exist before SQLite
    // can create the databases in it.
    if (!dir.isValid() || !QDir().mkpath(folder + QStringLiteral("/Evidences/E-V")) || !makeAcquisition(database) ||
        !makeCookies(cookies) || !makeCertificates(certificates)) {
        out << "cannot write the timeline files in " << dir.path() << Qt::endl;
        return 1;
    }

    // The same checks and row SELECTs as `open`, each file by its own sqlite3.
    const QString quick = QStringLiteral("PRAGMA quick_check;\n");
    // Joining with quote, comma, quote inside the outer quotes turns the types A and B into IN
    // ('A','B').
    const QString evidenceSql =
        quick + QStringLiteral("SELECT e.ID, COALESCE(e.Event_ID,0), e.TimeStamp_UTC, COALESCE(e.Type,''),"
                               " COALESCE(e.Description,''), COALESCE(e.FileName,''), COALESCE(e.FilePath,''),"
                               " COALESCE(e.URL,''), COALESCE(c.Event_Description,''), COALESCE(e.Evidence_ID,'')"
                               " FROM Evidence e LEFT JOIN ChainOfCustody c ON c.ID=e.Event_ID"
                               " WHERE UPPER(COALESCE(e.Type,'')) IN ('%1');\n"
                               "SELECT ID, TimeStamp_UTC, COALESCE(Event_Description,'') FROM ChainOfCustody"
                               " ORDER BY TimeStamp_UTC, ID;\n")
                    .arg(AcquisitionTimelineModel::EvidenceTypes.join(QStringLiteral("','")));
    const QString cookieSql =
        quick + QStringLiteral("SELECT run_id, sequence, observed_at_utc, COALESCE(event_type,''),"
                               " COALESCE(cookie_name,''), COALESCE(cookie_domain,''),"
                               " COALESCE(cookie_path,''), COALESCE(profile_id,''),"
                               " COALESCE(chromium_change_cause,'') FROM timeline_records"
                               " WHERE record_type='SEMANTIC_COOKIE_EVENT';\n");
    const QString certificateSql =
        quick + QStringLiteral("SELECT run_id, sequence, observed_at_utc, COALESCE(event_type,''),"
                               " COALESCE(profile_id,''), COALESCE(url,''), COALESCE(host,''), COALESCE(port,-1),"
                               " COALESCE(tls_protocol,''), COALESCE(leaf_subject,''), COALESCE(leaf_issuer,''),"
                               " COALESCE(leaf_sha256,''), COALESCE(certificate_has_error,0) FROM timeline_records"
                               " WHERE record_type='TLS_CERTIFICATE_OBSERVATION';\n");
    const QString sink = dir.filePath(QStringLiteral("sqlite-output.txt"));
    // A first pass of each so that both sides read the files from the page cache.
    sqliteSeconds(cookies, cookieSql, sink);
    // The best is taken over whole rounds of the three files, not per file. Each part is tested by
    // itself, since -1 + 3.0 + 0.1 would pass for a time of 2.1 seconds.
    const double tools = bestOfThree([&] {
        const double a = sqliteSeconds(database, evidenceSql, sink);
        const double b = sqliteSeconds(cookies, cookieSql, sink);
        const double c = sqliteSeconds(certificates, certificateSql, sink);
        return a < 0 || b < 0 || c < 0 ? -1 : a + b + c;
    });
    const double floor = bestOfThree([&] {
        const double a = qtSqlSeconds(database, evidenceSql);
        const double b = qtSqlSeconds(cookies, cookieSql);
        const double c = qtSqlSeconds(certificates, certificateSql);
        return a < 0 || b < 0 || c < 0 ? -1 : a + b + c;
    });
    int events = 0;
    QString error;
    // Each run opens a new model, so nothing loaded by an earlier run shortens it. The clock is
    // read before the count and the error texts are fetched.
    const double ours = bestOfThree([&] {
        AcquisitionTimelineModel model;
        QElapsedTimer timer;
        timer.start();
        const bool opened = model.open(database, cookies, certificates);
        const double seconds = timer.nsecsElapsed() / 1e9;
        events = model.count();
        // The cookie and certificate errors are kept apart from the model's own, so a run counts
        // only when all three are empty.
        error = model.error() + model.cookieError() + model.certificateError();
        return opened && error.isEmpty() ? seconds : -1.0;
    });
    // The total is 10,000 + 1,000,000 + 100,000 + 2 = 1,110,002. The last two are the recording's
    // custody rows; those that belong to evidence must not count as events of their own. A zero
    // tool time is refused because it is a divisor below.
    if (tools <= 0 || floor < 0 || ours < 0 || events != EvidenceRows + CookieEvents + CertificateEvents + 2) {
        out << "the timeline could not be opened (" << events << " events): " << error << Qt::endl;
        return 1;
    }
    out << QString("%1: %2 s").arg("sqlite3 checks and SELECTs", -30).arg(tools, 0, 'f', 3) << Qt::endl;
    out << QString("%1: %2 s").arg("Qt SQL, same SELECTs (floor)", -30).arg(floor, 0, 'f', 3) << Qt::endl;
    out << QString("%1: %2 s").arg("AcquisitionTimelineModel::open", -30).arg(ours, 0, 'f', 3) << Qt::endl;
    out << QString("floor ratio (Qt SQL / sqlite3): %1").arg(floor / tools, 0, 'f', 2) << Qt::endl;
    // Kept until the end, so that the two ratio lines are printed together, this one first.
    const double openRatio = ours / tools;

    // A 2 GiB video evidence with its digest as sha256sum gives it.
    const QString video = folder + QStringLiteral("/Evidences/E-V/recording.mp4");
    if (!writeRandomFile(video, VideoBytes, 7)) {
        out << "cannot write the 2 GiB video" << Qt::endl;
        return 1;
    }
    QString digest;
    const double sha256sum = bestOfThree([&] {
        QElapsedTimer timer;
        timer.start();
        QProcess process;
        process.start(QStringLiteral("sha256sum"), {video});
        // No time limit, as hashing 2 GiB may outlast the default 30 seconds. Written as -1.0
        // because all returns of the lambda must have the same type.
        if (!process.waitForFinished(-1) || process.exitCode() != 0)
            return -1.0;
        const double seconds = timer.nsecsElapsed() / 1e9;
        // sha256sum prints the digest, then spaces and the file name; the text before the first
        // space is the digest.
        digest = QString::fromLatin1(process.readAllStandardOutput()).section(QLatin1Char(' '), 0, 0);
        return seconds;
    });
    bool stored = false;
    // Id 10001 is still free in Evidence, and Event_ID 0 matches no custody row, as those begin at
    // 1. The digest fills the SHA2_256 column.
    SqliteProgram::run(database,
                       QStringLiteral("INSERT INTO Evidence VALUES (%1, 0, 'E-V', %2, 'Video', 'Recording',"
                                      " 'recording.mp4', '/Evidences/E-V/recording.mp4', '', '%3');")
                           .arg(EvidenceRows + 1)
                           .arg(Start + 5)
                           .arg(digest),
                       &stored);
    AcquisitionTimelineModel model;
    if (sha256sum <= 0 || !stored || !model.open(database, QString(), QString())) {
        out << "the video evidence could not be stored" << Qt::endl;
        return 1;
    }
    const QString stableId = QStringLiteral("evidence:%1").arg(EvidenceRows + 1);
    QString integrity;
    const double check = bestOfThree([&] {
        QElapsedTimer timer;
        timer.start();
        const QVariantMap result = model.artifactVideo(stableId);
        const double seconds = timer.nsecsElapsed() / 1e9;
        // Joined with the error text, so that after trimming only "verified" with an empty error
        // passes the test below.
        integrity = result.value(QStringLiteral("integrity")).toString() + QLatin1Char(' ') +
                    result.value(QStringLiteral("error")).toString();
        return result.value(QStringLiteral("available")).toBool() ? seconds : -1.0;
    });
    if (check < 0 || integrity.trimmed() != QLatin1String("verified")) {
        out << "artifactVideo did not verify the video: " << integrity << Qt::endl;
        return 1;
    }
    QFile::remove(video);
    out << QString("%1: %2 s").arg("sha256sum (2 GiB)", -30).arg(sha256sum, 0, 'f', 3) << Qt::endl;
    out << QString("%1: %2 s").arg("artifactVideo (2 GiB)", -30).arg(check, 0, 'f', 3) << Qt::endl;
    out << QString("ratio: %1").arg(openRatio, 0, 'f', 2) << Qt::endl;
    // Above 1 the model is slower than the tool: 4.5 s against 3.0 s prints 1.50.
    out << QString("ratio: %1").arg(check / sha256sum, 0, 'f', 2) << Qt::endl;
    return 0;
}
