// Qt Quick Test cases of the review window's COOKIES and CERTIFICATES tabs
// (timelinereviews/tst_*.qml) on the real review models over timeline files
// made with sqlite3: 600 observations with hosts that differ in letter case,
// 251 cookie events, records with invalid JSON, an empty file, a missing one, a
// cookie file handed in as the TLS file and a page damaged with dd. The counts
// are checked against a Python filter over "sqlite3 -json", the stored record
// against jq.

#include "browser/review/CookieReviewModel.h"
#include "browser/review/TlsCertificateReviewModel.h"
#include "tests/browser/qml/ControllerStandIn.h"
#include "tests/browser/review/TimelineFixtures.h"
#include "tests/support/ClipboardHelper.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest/quicktest.h>

namespace {

// The matching rules of the review models, written again over the rows that
// sqlite3 prints as JSON.
const char* const PythonFilter = R"(
import json, subprocess, sys
path, kind, search, event, profile, key = sys.argv[1:7]
out = subprocess.run(['sqlite3', '-json', path, 'SELECT * FROM timeline_records'], capture_output=True, check=True).stdout
rows = json.loads(out) if out.strip() else []
search, event, profile, key = search.strip().lower(), event.strip().upper(), profile.strip().lower(), key.strip().lower()
def s(v):
    return '' if v is None else str(v)
cookie = ['sequence', 'observed_at_utc', 'profile_id', 'event_type', 'chromium_change_cause', 'cookie_domain',
          'cookie_path', 'cookie_name', 'cookie_name_base64', 'cookie_value', 'cookie_value_base64']
tls = ['sequence', 'observed_at_utc', 'profile_id', 'event_type', 'url', 'host', 'port', 'terminal_status',
       'tls_protocol', 'leaf_subject', 'leaf_issuer', 'leaf_sha256', 'verified_chain_sha256', 'received_chain_sha256']
n = 0
for r in rows:
    if kind == 'cookie':
        if r['record_type'] != 'SEMANTIC_COOKIE_EVENT':
            continue
        stored = s(r['event_type']).upper()
        if event == 'PRESENT_IN_STARTUP_SNAPSHOT':
            if 'SNAPSHOT' not in stored and 'EXISTING' not in stored:
                continue
        elif event and stored != event:
            continue
        if key and s(r['cookie_domain']).lower() != key:
            continue
        text = ' '.join(s(r[c]) for c in cookie)
    else:
        if r['record_type'] != 'TLS_CERTIFICATE_OBSERVATION':
            continue
        if event and s(r['event_type']).upper() != event:
            continue
        if key and s(r['host']).lower() != key:
            continue
        text = ' '.join(s(r[c]) if c != 'port' or r[c] is not None else '-1' for c in tls)
    if profile and s(r['profile_id']).lower() != profile:
        continue
    if search and search not in text.lower():
        continue
    n += 1
print(n)
)";

// Runs one external tool to its end and returns its standard output as UTF-8 text. The arguments
// go over as a list with no shell between, so a search such as "a%b" or one with blanks reaches
// the tool unchanged. Every failure comes back as the text "<failed>", which callers compare with
// or let fail in toInt.
QString runProgram(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    // Tools that read standard input, such as jq, wait for its end. Without this call they would
    // run until the timeout below; the bytes written above are still delivered first.
    process.closeWriteChannel();
    // waitForFinished is false both when the program could not be started and when it is still
    // running after 60000 ms. A crash and a non-zero exit code count as failures too, so partial
    // output is never returned as a result.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning().noquote() << program << process.readAllStandardError();
        return QStringLiteral("<failed>");
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A complete cookie evidence record of an addition, as the recorder writes it.
const char* const AddedRecord =
    R"({"cookie":{"creationTimeMicrosecondsSinceUnixEpoch":1797588000000000,"creationUtc":"2026-12-18T10:00:00.000Z",)"
    R"("domain":"full.test","domainCookie":false,"effectiveSecure":true,"equivalenceKeyBase64":"ZXE=",)"
    R"("expirationTimeMicrosecondsSinceUnixEpoch":0,"expiresUtc":"","hostCookie":true,"httpOnly":true,)"
    R"("lastAccessTimeMicrosecondsSinceUnixEpoch":1797588000000000,"lastAccessUtc":"2026-12-18T10:00:00.000Z",)"
    R"("lastUpdateTimeMicrosecondsSinceUnixEpoch":1797588000000000,"lastUpdateUtc":"2026-12-18T10:00:00.000Z",)"
    R"("metadataFidelity":"complete","name":"sid","partitionKey":{"fromScript":false,"hasNonce":false,)"
    R"("topLevelSite":"","siteDebugString":"https://top.test"},"partitioned":false,"path":"/","pathBase64":"Lw==",)"
    R"("persistent":false,"priority":"MEDIUM","sameSite":"LAX","secureAttribute":true,"sessionCookie":true,)"
    R"("sourcePort":443,"sourceScheme":"SECURE","sourceType":null,"strictUniqueKeyBase64":"c3Q=","value":"v1"},)"
    R"("derivation":"cookie-store-change","details":"first line\nsecond line","sourceSignalLayer":"engine"})";

} // namespace

// The fixture files and the models over them, for the cases.
class TimelineReviewFixtures : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString clipboardText READ clipboardText)

public:
    // Builds all timeline files once, before a case runs. Each step is joined to m_ready with
    // "&&", so the first failure skips the making of every later file and leaves m_ready false.
    TimelineReviewFixtures()
    {
        using namespace TimelineFixtures;
        // The remainders of i are not independent, which matters when a case combines filters. Row
        // 60 has sequence 120, time 09:01:00, profile split, type ADDED, name a%b and domain
        // Site.Test. Profile split needs i % 3 = 0 and therefore meets only ADDED and UNCHANGED,
        // while Site.Test needs an even i and never meets UPDATED. The CONTROL rows take the odd
        // sequences 3 and 5, between the even ones of the events.
        const QString cookies = path(QStringLiteral("cookies-251"));
        // 249 events of every type, profile and domain spelling, names with the
        // LIKE wildcards, non-semantic records beside them, an addition with
        // its complete record (the newest) and a record that is no JSON.
        const QString events = QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 249)"
            " INSERT INTO timeline_records (run_id, sequence, schema_version, record_type, observed_at_utc,"
            " profile_id, event_type, chromium_change_cause, cookie_name, cookie_name_base64, cookie_value,"
            " cookie_value_base64, cookie_domain, cookie_path, evidence_json)"
            " SELECT 'run', i * 2, 1, 'SEMANTIC_COOKIE_EVENT', printf('2026-12-18T09:%02d:%02d.000Z', i / 60, i % 60),"
            " CASE WHEN i % 3 = 0 THEN 'split' ELSE 'main' END,"
            " CASE i % 6 WHEN 0 THEN 'ADDED' WHEN 1 THEN 'UPDATED' WHEN 2 THEN 'REMOVED' WHEN 3 THEN 'UNCHANGED'"
            " WHEN 4 THEN 'PRESENT_IN_STARTUP_SNAPSHOT' ELSE 'EXISTING_AT_SESSION_START' END, 'INSERTED',"
            " CASE i % 5 WHEN 0 THEN 'a%b' WHEN 1 THEN 'a_b' WHEN 2 THEN 'axb' ELSE 'name' || i END, '',"
            " 'value' || i, '', CASE i % 4 WHEN 0 THEN 'Site.Test' WHEN 1 THEN 'site.test' WHEN 2 THEN 'other.test'"
            " ELSE '' END, '/p', json_object('cookie', json_object('name', 'name' || i), 'derivation', 'x')"
            " FROM n;"
            "INSERT INTO timeline_records (run_id, sequence, schema_version, record_type, observed_at_utc)"
            " SELECT 'run', i * 2 + 1, 1, 'CONTROL', '2026-12-18T09:00:00.000Z' FROM (SELECT 1 AS i UNION SELECT 2);"
            "INSERT INTO timeline_records (run_id, sequence, schema_version, record_type, observed_at_utc,"
            " profile_id, event_type, cookie_name, cookie_domain, cookie_path, evidence_json) VALUES"
            " ('run', 1000, 1, 'SEMANTIC_COOKIE_EVENT', '2026-12-18T11:00:00.000Z', 'main', 'ADDED', 'sid',"
            " 'full.test', '/', '@record@'),"
            " ('run', 999, 1, 'SEMANTIC_COOKIE_EVENT', '2026-12-18T10:59:00.000Z', 'main', 'UPDATED', 'broken',"
            " 'broken.test', '/', '{\"cookie\":');");
        // The record goes in by replacing a word and not with arg(), because arg() would take the
        // "%02" of the SQL printf formats for a place marker. The text lands inside a quoted SQL
        // literal, so AddedRecord must stay free of single quotes.
        m_ready = make(cookies, cookieSchema() + QString(events).replace(QStringLiteral("@record@"),
                                                                         QString::fromLatin1(AddedRecord)));
        // The schema alone gives a table without rows. sqlite3 then prints nothing at all, which
        // the Python filter counts as 0.
        m_ready = m_ready && make(path(QStringLiteral("cookies-empty")), cookieSchema());

        // Three spellings of one host fall on i % 5 = 0, 1 and 2, which makes 119 + 120 + 120 =
        // 359 rows of the 599 for the key host.test. Every seventh row has no port, and the filter
        // searches such a row with the text -1. The last record holds valid JSON that is an array
        // instead of an object, and it has no url.
        const QString observations = QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 599)"
            " INSERT INTO timeline_records (run_id, sequence, schema_version, record_type, observed_at_utc,"
            " profile_id, event_type, url, host, port, tls_protocol, leaf_subject, leaf_issuer, leaf_sha256,"
            " valid_from_utc, valid_to_utc, chain_length, certificate_status, certificate_has_error, record_json,"
            " terminal_status, verified_chain_sha256, received_chain_sha256)"
            " SELECT 'run', i, 1, 'TLS_CERTIFICATE_OBSERVATION',"
            " printf('2026-12-18T%02d:%02d:%02d.000Z', 8 + i / 3600, (i / 60) % 60, i % 60),"
            " CASE WHEN i % 4 = 0 THEN 'split' ELSE 'main' END,"
            " CASE i % 3 WHEN 0 THEN 'FIRST_OBSERVED' WHEN 1 THEN 'REOBSERVED' ELSE 'CHANGED' END,"
            " 'https://' || CASE i % 5 WHEN 0 THEN 'Host.Test' WHEN 1 THEN 'host.test' WHEN 2 THEN 'HOST.TEST'"
            " ELSE 'other.test' END || '/p' || i,"
            " CASE i % 5 WHEN 0 THEN 'Host.Test' WHEN 1 THEN 'host.test' WHEN 2 THEN 'HOST.TEST' ELSE 'other.test' END,"
            " CASE WHEN i % 7 = 0 THEN NULL ELSE 443 END, 'TLS 1.3',"
            " CASE i % 2 WHEN 0 THEN 'CN=a%b' ELSE 'CN=a_b' END, 'CN=issuer', printf('%064x', i),"
            " '2026-01-01T00:00:00.000Z', '2027-01-01T00:00:00.000Z', 2, i % 2, i % 2,"
            " json_object('schemaVersion', 1, 'sequence', i, 'host', 'h'), 'SUCCEEDED', 'v' || i, 'r' || i"
            " FROM n;"
            "INSERT INTO timeline_records (run_id, sequence, schema_version, record_type, observed_at_utc,"
            " profile_id, event_type, host, port, record_json) VALUES ('run', 1000, 1,"
            " 'TLS_CERTIFICATE_OBSERVATION', '2026-12-18T23:00:00.000Z', 'main', 'CHANGED', 'broken.test', 443,"
            " '[1, 2]');");
        m_ready = m_ready && make(path(QStringLiteral("tls-600")), certificateSchema() + observations);
        m_ready = m_ready && make(path(QStringLiteral("tls-empty")), certificateSchema());
        // One observation of each way a load ended, newest first: a refused
        // certificate (the load failed, the engine's status is 0), an accepted
        // one with a status, a stopped load and one without a load status.
        m_ready =
            m_ready &&
            make(path(QStringLiteral("tls-status")),
                 certificateSchema() +
                     QStringLiteral("INSERT INTO timeline_records (run_id, sequence, schema_version, record_type,"
                                    " observed_at_utc, profile_id, event_type, host, port, tls_protocol,"
                                    " certificate_status, certificate_has_error, terminal_status, record_json) VALUES"
                                    " ('run', 4, 1, 'TLS_CERTIFICATE_OBSERVATION', '2026-12-18T10:00:04.000Z', 'main',"
                                    " 'FIRST_OBSERVED', 'refused.test', 443, 'TLS 1.3', 0, 1, 'FAILED', '{}'),"
                                    " ('run', 3, 1, 'TLS_CERTIFICATE_OBSERVATION', '2026-12-18T10:00:03.000Z', 'main',"
                                    " 'FIRST_OBSERVED', 'status.test', 443, 'TLS 1.3', 4, 1, 'SUCCEEDED', '{}'),"
                                    " ('run', 2, 1, 'TLS_CERTIFICATE_OBSERVATION', '2026-12-18T10:00:02.000Z', 'main',"
                                    " 'FIRST_OBSERVED', 'stopped.test', 443, 'TLS 1.3', 0, 0, 'STOPPED', '{}'),"
                                    " ('run', 1, 1, 'TLS_CERTIFICATE_OBSERVATION', '2026-12-18T10:00:01.000Z', 'main',"
                                    " 'FIRST_OBSERVED', 'old.test', 443, 'TLS 1.3', 16, 1, NULL, '{}');"));

        // A page of the table zeroed in the middle of the file.
        const QString damaged = path(QStringLiteral("tls-damaged"));
        // The order matters: dd runs only after the copy succeeded, since it would otherwise
        // create a file of its own. With bs=4096 and seek=3 it overwrites bytes 12288 to 16383,
        // and conv=notrunc keeps what follows them. Working on a copy leaves tls-600 whole for the
        // other cases.
        m_ready = m_ready && QFile::copy(path(QStringLiteral("tls-600")), damaged) &&
                  runProgram(QStringLiteral("dd"), {QStringLiteral("if=/dev/zero"), QStringLiteral("of=") + damaged,
                                                    QStringLiteral("bs=4096"), QStringLiteral("seek=3"),
                                                    QStringLiteral("count=1"), QStringLiteral("conv=notrunc")}) !=
                      QStringLiteral("<failed>");
    }

    bool ready() const { return m_ready; }
    // The property has no notify signal, so a QML binding to it would not follow the clipboard. A
    // case has to read it again after each copy.
    QString clipboardText() const { return m_clipboard.clipboardText(); }

    // Only puts the name together and does not look at the disk. A name that the constructor never
    // made therefore stands for a missing file.
    Q_INVOKABLE QString path(const QString& name) const { return m_dir.filePath(name + QStringLiteral(".sqlite")); }

    // A fresh model over the named file ("tls-cookies" is the cookie file).
    Q_INVOKABLE QObject* cookies(const QString& name) { return keep(new CookieReviewModel(path(name), nullptr)); }
    Q_INVOKABLE QObject* certificates(const QString& name)
    {
        // The alias is resolved only here. The methods that call path() directly, such as
        // expectedCount, do not know it.
        const QString file = name == QLatin1String("tls-cookies") ? path(QStringLiteral("cookies-251")) : path(name);
        return keep(new TlsCertificateReviewModel(file, nullptr));
    }

    // The matching records by the independent filter; -1 when it failed.
    Q_INVOKABLE int expectedCount(const QString& name, const QString& kind, const QString& search, const QString& event,
                                  const QString& profile, const QString& key) const
    {
        // Stays false for "<failed>" and for any output that is no number, so a broken filter run
        // cannot pass for a count of 0.
        bool ok = false;
        // The order of the arguments must match the unpacking of sys.argv[1:7] in the script, and
        // an empty string switches that filter off. For cookies-251 the event
        // PRESENT_IN_STARTUP_SNAPSHOT also takes EXISTING_AT_SESSION_START and gives 41 + 41 = 82.
        const int count =
            runProgram(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(PythonFilter), path(name),
                                                   kind, search, event, profile, key})
                .trimmed()
                .toInt(&ok);
        return ok ? count : -1;
    }

    // The JSON text with sorted members, as jq prints it.
    Q_INVOKABLE QString sortedJson(const QString& json) const
    {
        // Text that jq cannot parse gives "<failed>". Sorting makes two records comparable
        // whatever the order of their members, as long as both sides go through this method.
        return runProgram(QStringLiteral("jq"), {QStringLiteral("-S"), QStringLiteral(".")}, json.toUtf8());
    }

    // Reads the record past the model, straight from the file. Sequence 1000 gives the complete
    // record and 999 the one that is no JSON.
    Q_INVOKABLE QString storedCookieRecord(int sequence) const
    {
        return SqliteProgram::run(path(QStringLiteral("cookies-251")),
                                  QStringLiteral("SELECT evidence_json FROM timeline_records WHERE sequence = %1 AND"
                                                 " record_type = 'SEMANTIC_COOKIE_EVENT';")
                                      .arg(sequence));
    }

    // "sha256sum" of every file of the fixture folder.
    Q_INVOKABLE QString folderDigests() const
    {
        // Hidden files are listed as well, so a file that opening a timeline leaves beside it
        // changes the result just as a changed byte does. Sorting by name keeps two calls
        // comparable.
        QStringList files = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        // entryList returns bare names, while sha256sum needs paths that do not depend on the
        // working directory.
        for (QString& file : files)
            file = m_dir.filePath(file);
        return runProgram(QStringLiteral("sha256sum"), files);
    }

    // Closes and drops every model made so far.
    Q_INVOKABLE void dropModels()
    {
        for (QObject* model : std::as_const(m_models)) {
            // The list holds plain QObject pointers to two model classes, so the method is called
            // by its name through the meta-object.
            QMetaObject::invokeMethod(model, "closeDatabase");
            delete model;
        }
        // The pointers are dangling after the loop. Clearing the list lets the method be called
        // again without deleting anything twice, but a case must not touch its earlier models any
        // more.
        m_models.clear();
    }

private:
    QObject* keep(QObject* model)
    {
        // An object without a parent that an invokable method returns to QML would otherwise
        // belong to the JavaScript engine. Its garbage collector could then delete a model that
        // m_models still points to.
        QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
        m_models.append(model);
        return model;
    }

    // Removes the folder with all timelines when it is destroyed. As the first member it goes
    // last.
    QTemporaryDir m_dir;
    ClipboardHelper m_clipboard;
    // Owns the models through plain pointers; only dropModels deletes them, not the destruction of
    // the list.
    QList<QObject*> m_models;
    bool m_ready = false;
};

// Qt Quick Test finds the slots of this class by name, so their names and signatures must stay as
// they are.
class TimelineReviewViewsSetup : public QObject
{
    Q_OBJECT

public slots:
    // Called once for each QML test file with that file's engine, before the file is loaded, so
    // every file starts with a new folder and newly built timelines.
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        m_fixtures = std::make_unique<TimelineReviewFixtures>();
        engine->rootContext()->setContextProperty(QStringLiteral("fixtures"), m_fixtures.get());
        // A plain bool taken at this moment, which is final because the constructor has finished
        // all files.
        engine->rootContext()->setContextProperty(QStringLiteral("fixturesReady"), m_fixtures->ready());
        // The engine does not take ownership of context objects, so the controller has to live as
        // long as this setup object.
        engine->rootContext()->setContextProperty(QStringLiteral("kalvent"), &m_controller);
    }

    // Runs after the last test, while the timeline folder still exists, so the models close their
    // databases before the files are removed.
    void cleanupTestCase() { m_fixtures->dropModels(); }

private:
    ControllerStandIn m_controller;
    std::unique_ptr<TimelineReviewFixtures> m_fixtures;
};

// Defines main(). The moc include after it supplies the meta-object code of the two Q_OBJECT
// classes, which are declared in a source file and not in a header.
QUICK_TEST_MAIN_WITH_SETUP(timeline_review_views, TimelineReviewViewsSetup)
#include "tst_timeline_review_views.moc"
