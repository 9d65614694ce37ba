// The access log's remote sink against python3-socketio on loopback: a log
// server whose certificate comes from a test authority trusted through the
// "loopbackCaFile" setting, and a second site whose self-signed certificate
// must be refused.

#include "AccessLogFixtures.h"

#include "core/logging/AccessLog.h"
#include "core/logging/LoggerSIO.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SystemVars.h"
#include "tests/support/TestSupport.h"

#include <QJsonArray>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QUrlQuery>

using AccessLogFixtures::exchange;

namespace {

// Runs a socket server in a child process and checks what the log sinks deliver to it. The server
// prints one JSON object a line on its standard output; read() collects them in m_lines, and
// connections() and events() derive their answers from that list. The list grows from test to
// test, so a test takes a count first and then waits for the difference. Waiting runs the event
// loop, without which no output would be read. Messages logged by this process are kept in a list
// under a mutex, for outcomes the server cannot report.
QMutex messagesMutex;
QStringList messages;
QtMessageHandler previousHandler = nullptr;

// Stores the text, then passes the message on, so the test's normal output stays complete. A
// handler can be called from any thread that logs, hence the mutex.
void keepMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    {
        // The inner block releases the lock before the previous handler runs. The mutex is not
        // recursive, so a message logged from within that handler would otherwise block here for
        // good.
        QMutexLocker locker(&messagesMutex);
        messages << text;
    }
    previousHandler(type, context, text);
}

// Searches everything kept since the list was last cleared, so a text left by an earlier test also
// counts. A test that needs a fresh message must clear the list first.
bool messageSeen(const QString& part)
{
    QMutexLocker locker(&messagesMutex);
    for (const QString& text : messages) {
        if (text.contains(part))
            return true;
    }
    return false;
}

bool openssl(const QStringList& arguments)
{
    QByteArray error;
    const int code = TestSupport::runProgram(QStringLiteral("/usr/bin/openssl"), arguments,
                                             QProcessEnvironment::systemEnvironment(), 60000, &error);
    // The arguments and the program's error output are logged here because the callers' QVERIFY
    // would show no more than a false result.
    if (code != 0)
        qWarning() << "openssl" << arguments << error;
    return code == 0;
}

// The 39 member names a web-traffic event must carry, whatever the record held. The conversion
// test also checks the number 39 itself, so a name added here needs that number changed too.
const QStringList WebTrafficMembers{
    "event_uqid",       "event_time_epoch", "event_time",       "log_source_type", "log_type",
    "event_status",     "conn_protocol",    "conn_dst_ip",      "conn_dst_port",   "conn_dst_ip_reputation",
    "conn_src_ip",      "conn_src_port",    "conn_bytes_in",    "conn_bytes_out",  "http_method",
    "http_status_code", "http_version",     "parent_resource",  "res_url_full",    "res_url_hostname",
    "url_query",        "url_path",         "res_url_category", "res_mime_type",   "res_size",
    "res_uqid",         "res_parent_uqid",  "res_referrer_url", "res_cache_info",  "res_TLD",
    "res_domain",       "file_name",        "file_md5",         "file_sha1",       "file_sha256",
    "file_reputation",  "host_username",    "host_name",        "host_serial"};
// The members sent as JSON numbers; the other names in the list above are sent as strings.
// http_status_code belongs to the strings.
const QStringList NumberMembers{"event_time_epoch", "conn_dst_port",  "conn_src_port",
                                "conn_bytes_in",    "conn_bytes_out", "res_size"};

} // namespace

class TestLoggerSio : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    QProcess m_server;
    // Holds output after the last line break until the rest of that line arrives.
    QByteArray m_buffer;
    QList<QJsonObject> m_lines;
    int m_trustedPort = 0;
    int m_untrustedPort = 0;
    // Shared by the rows of webTrafficConversion, so they need one connection between them.
    // cleanupTestCase releases it while the server still runs.
    std::unique_ptr<AccessLog::LoggerSIO> m_conversionSink;

    // Output arrives in chunks that need not end at a line. From {"a":1}, a line break and {"b"
    // the loop appends one object and leaves {"b" in the buffer. A line that is not JSON is
    // appended as an empty object.
    void read()
    {
        m_buffer += m_server.readAllStandardOutput();
        int end;
        while ((end = m_buffer.indexOf('\n')) >= 0) {
            m_lines << QJsonDocument::fromJson(m_buffer.left(end)).object();
            m_buffer.remove(0, end + 1);
        }
    }

    // Takes the first argument of each "event-logs" line, in order of arrival. The list is built
    // anew at each call, so an index stays valid as long as m_lines is not shortened.
    QList<QJsonObject> events() const
    {
        QList<QJsonObject> payloads;
        for (const QJsonObject& line : m_lines) {
            if (line.value("event") == QLatin1String("event-logs"))
                payloads << line.value("args").toArray().first().toObject();
        }
        return payloads;
    }

    QString address(int port) const { return QStringLiteral("https://127.0.0.1:%1").arg(port); }

    // A sink whose connection the server has seen, with the query it carried.
    std::unique_ptr<AccessLog::LoggerSIO> connectedSink(const QString& userId, QString* query = nullptr)
    {
        // Counted before the sink exists; counted later, the new connection could already be
        // included and the wait would run out.
        const qsizetype before = connections();
        auto sink = std::make_unique<AccessLog::LoggerSIO>(userId, address(m_trustedPort));
        // The macro contains a plain return, which a function returning a pointer cannot hold, so
        // it sits in a lambda. After a timeout the failure is recorded but this function goes on
        // and still returns the sink.
        [&] { QTRY_COMPARE_WITH_TIMEOUT(connections(), before + 1, 20000); }();
        // Searched from the end, because earlier tests left connect lines of their own and the
        // newest one belongs to this sink.
        for (auto it = m_lines.crbegin(); it != m_lines.crend(); ++it) {
            if (it->contains("connect") && query) {
                *query = it->value("query").toString();
                break;
            }
        }
        return sink;
    }

    // Counts the connections ever made, not those now open: a sink that goes away does not lower
    // the number.
    qsizetype connections() const
    {
        return std::count_if(m_lines.begin(), m_lines.end(),
                             [](const QJsonObject& line) { return line.contains("connect"); });
    }

private slots:
    void initTestCase()
    {
        previousHandler = qInstallMessageHandler(keepMessage);
        QVERIFY(m_folder.isValid());
        const auto file = [&](const char* name) { return m_folder.filePath(QLatin1String(name)); };
        // Creates the authority that signs the server's certificate. It has to be marked as an
        // authority and allowed to sign certificates, or a chain ending in it would be rejected.
        QVERIFY(
            openssl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days",
                     "2", "-subj", "/CN=Log Server Test Authority", "-keyout", file("ca.key"), "-out", file("ca.pem"),
                     "-addext", "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign"}));
        QVERIFY(openssl({"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-subj",
                         "/CN=127.0.0.1", "-keyout", file("server.key"), "-out", file("server.csr")}));
        QVERIFY(TestSupport::writeBytes(file("server.ext"), "subjectAltName=IP:127.0.0.1,DNS:localhost\n"));
        QVERIFY(openssl({"x509", "-req", "-in", file("server.csr"), "-CA", file("ca.pem"), "-CAkey", file("ca.key"),
                         "-CAcreateserial", "-days", "2", "-extfile", file("server.ext"), "-out", file("server.pem")}));
        // Names the right address but is signed by itself, so missing trust is what sets it apart,
        // not a wrong host name.
        QVERIFY(openssl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days",
                         "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                         file("other.key"), "-out", file("other.pem")}));
        QVERIFY(TestSupport::writeBytes(file("services.json"),
                                        QJsonDocument(QJsonObject{{"loopbackCaFile", file("ca.pem")}}).toJson()));
        // Set before the first sink is created, so the setting is in place whenever a sink looks
        // for it.
        qputenv("QUORVEX_SERVICES_FILE", file("services.json").toUtf8());

        connect(&m_server, &QProcess::readyReadStandardOutput, this, &TestLoggerSio::read);
        // Errors of the script go straight to the test's own error output and cannot mix with the
        // JSON lines on standard output.
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(QStringLiteral("/usr/bin/python3"),
                       {TestSupport::fixture(QStringLiteral("socketio/log_server.py")), file("server.pem"),
                        file("server.key"), file("other.pem"), file("other.key")});
        // The server's first line tells its ports. It is taken out of the list, so what remains
        // describes connections and events.
        QTRY_VERIFY_WITH_TIMEOUT(!m_lines.isEmpty(), 30000);
        const QJsonArray ports = m_lines.takeFirst().value("ports").toArray();
        m_trustedPort = ports.at(0).toInt();
        m_untrustedPort = ports.at(1).toInt();
        QVERIFY(m_trustedPort > 0 && m_untrustedPort > 0);
    }

    // Records from the access log, with their digests, also without a file.
    void recordsFromTheAccessLog()
    {
        QTemporaryDir home;
        FileSystemUtil::UserDataDir = home.path();
        SystemVars::GetInstance()->domain = QStringLiteral("zolt");
        // File logging is off just while the logger is constructed and on again at once. The check
        // further down that no file exists therefore covers a logger built in the off state, even
        // though the switch is on when it logs.
        AccessLog::Logger::setFileLoggingEnabled(false);
        AccessLog::Logger logger;
        AccessLog::Logger::setFileLoggingEnabled(true);
        QString query;
        auto sink = connectedSink(QStringLiteral("investigator \"7\""), &query);
        // The quotes in the user id must be escaped in the JSON and the JSON then encoded for the
        // query; decoding the query once has to give back exactly this text.
        QCOMPARE(QUrlQuery(query).queryItemValue("auth", QUrl::FullyDecoded),
                 QStringLiteral("{\"userId\":\"investigator \\\"7\\\"\"}"));
        QCOMPARE(QUrlQuery(query).queryItemValue("EIO"), QStringLiteral("4"));
        QCOMPARE(QUrlQuery(query).queryItemValue("transport"), QStringLiteral("websocket"));
        logger.setLoggerSIO(sink.get());
        const qsizetype before = events().size();
        std::vector<std::unique_ptr<RequestResponse>> exchanges;
        for (int i = 0; i < 5; ++i)
            exchanges.push_back(exchange(QUrl(QStringLiteral("https://site.test/%1").arg(i)), QByteArray(i, 'a')));
        for (const auto& one : exchanges)
            logger.log(one.get());
        QTRY_COMPARE_WITH_TIMEOUT(events().size(), before + 5, 20000);
        QThreadPool::globalInstance()->waitForDone();
        for (const QJsonObject& event : events().mid(before)) {
            // QJsonObject returns its keys sorted, so the expected names are sorted before
            // comparing. Equal lists mean no member is missing and none is extra.
            QCOMPARE(QStringList(event.keys()), [] {
                QStringList sorted = WebTrafficMembers;
                sorted.sort();
                return sorted;
            }());
            for (const QString& name : WebTrafficMembers)
                QCOMPARE(event.value(name).type(),
                         NumberMembers.contains(name) ? QJsonValue::Double : QJsonValue::String);
            const int length = event.value("res_url_full").toString().section('/', -1).toInt();
            QCOMPARE(event.value("file_sha256").toString(),
                     QString::fromLatin1(
                         QCryptographicHash::hash(QByteArray(length, 'a'), QCryptographicHash::Sha256).toHex()));
            QCOMPARE(event.value("conn_dst_port").toInt(), 8443);
        }
        QVERIFY(!QFile::exists(AccessLog::Logger::filePath()));
        // A record queued for a sink that is gone by then is dropped.
        auto late = exchange(QUrl(QStringLiteral("https://site.test/late")), "z");
        logger.log(late.get());
        // The sink goes before the event loop runs again. Waiting for the pool and then delivering
        // posted events makes anything still queued for it come due here; the test passes by
        // getting through this.
        sink.reset();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        FileSystemUtil::UserDataDir.clear();
    }

    // "expected" names the members a row is about; webTrafficConversion fills in the default for
    // the others.
    void webTrafficConversion_data()
    {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QJsonObject>("expected");
        QTest::newRow("empty-record") << QJsonObject() << QJsonObject();
        QTest::newRow("negative-port") << QJsonObject{{"conn_dst_port", -1}} << QJsonObject{{"conn_dst_port", -1}};
        // More than 32 bits hold, and kept for res_size, whereas a port that large becomes 0 in
        // the row "beyond-32-bits".
        QTest::newRow("five-gigabytes") << QJsonObject{{"res_size", qint64(5000000000)}}
                                        << QJsonObject{{"res_size", qint64(5000000000)}};
        QTest::newRow("port-as-text") << QJsonObject{{"conn_dst_port", "443"}} << QJsonObject{{"conn_dst_port", 0}};
        QTest::newRow("status-as-number")
            << QJsonObject{{"http_status_code", 200}} << QJsonObject{{"http_status_code", ""}};
        QTest::newRow("fraction") << QJsonObject{{"conn_bytes_in", 2.5}} << QJsonObject{{"conn_bytes_in", 0}};
        // 1 shifted by 31 is 2147483648, one more than the largest signed 32-bit number,
        // 2147483647.
        QTest::newRow("beyond-32-bits") << QJsonObject{{"conn_src_port", qint64(1) << 31}}
                                        << QJsonObject{{"conn_src_port", 0}};
        QTest::newRow("extra-keys-dropped")
            << QJsonObject{{"comments", "x"}, {"parent_application", "dravobrowser"}, {"event_uqid", "{u}"}}
            << QJsonObject{{"event_uqid", "{u}"}};
        QTest::newRow("text-with-quotes") << QJsonObject{{"res_url_full", "https://a.test/\"\u00e9\n"}}
                                          << QJsonObject{{"res_url_full", "https://a.test/\"\u00e9\n"}};
    }

    void webTrafficConversion()
    {
        QFETCH(QJsonObject, record);
        QFETCH(QJsonObject, expected);
        if (!m_conversionSink)
            m_conversionSink = connectedSink(QStringLiteral("u"));
        AccessLog::LoggerSIO* sink = m_conversionSink.get();
        const qsizetype before = events().size();
        sink->log(record);
        QTRY_COMPARE_WITH_TIMEOUT(events().size(), before + 1, 20000);
        const QJsonObject event = events().last();
        QCOMPARE(event.size(), 39);
        for (const QString& name : WebTrafficMembers) {
            // A member the row does not name must be present with its default, 0 for a number and
            // an empty string for text. A missing member would read as undefined and fail the
            // comparison.
            const QJsonValue value = expected.contains(name)
                                         ? expected.value(name)
                                         : (NumberMembers.contains(name) ? QJsonValue(0) : QJsonValue(QString()));
            QCOMPARE(event.value(name), value);
        }
    }

    void dnsRecords()
    {
        auto sink = connectedSink(QStringLiteral("u"));
        // The id and the log type given here must not get through: the checks below expect a fresh
        // id in braces and "dns-traffic".
        const QJsonObject record{{"event_uqid", "{mine}"},
                                 {"log_type", "web-traffic"},
                                 {"event_time_epoch", qint64(1700000000123)},
                                 {"event_time", "2023-11-14 22:13:20.123"},
                                 {"event_status_string", "NOERROR"},
                                 {"dns_domain_TTL", 300},
                                 {"dns_query", "site.test"},
                                 {"dns_query_type", "A"},
                                 {"event_status", 0},
                                 {"dns_response", QJsonArray{"10.0.0.1", 5, true, QJsonValue(), 2.5}}};
        const qsizetype before = events().size();
        sink->logDns(record);
        // Values of the wrong kind: a status as text and a fractional TTL both arrive as 0, and
        // the absent members are filled in, so this event has ten members too.
        sink->logDns(QJsonObject{{"event_status", "3"}, {"dns_domain_TTL", 1.5}});
        QTRY_COMPARE_WITH_TIMEOUT(events().size(), before + 2, 20000);
        const QJsonObject first = events().at(before);
        const QJsonObject second = events().at(before + 1);
        QCOMPARE(first.size(), 10);
        QCOMPARE(second.size(), 10);
        const QRegularExpression braced(
            QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"));
        QVERIFY(braced.match(first.value("event_uqid").toString()).hasMatch());
        QVERIFY(braced.match(second.value("event_uqid").toString()).hasMatch());
        QVERIFY(first.value("event_uqid") != second.value("event_uqid"));
        QCOMPARE(first.value("log_type").toString(), QStringLiteral("dns-traffic"));
        QCOMPARE(first.value("event_time_epoch").toInteger(), 1700000000123);
        QCOMPARE(first.value("dns_domain_TTL").toInteger(), 300);
        QCOMPARE(first.value("event_status").toInteger(), 0);
        QCOMPARE(first.value("dns_query_type").toString(), QStringLiteral("A"));
        // Every element becomes text, null an empty string, and the order stays.
        QCOMPARE(first.value("dns_response").toArray(), (QJsonArray{"10.0.0.1", "5", "true", "", "2.5"}));
        QCOMPARE(second.value("dns_response").toArray(), QJsonArray());
        QCOMPARE(second.value("event_status"), QJsonValue(0));
        QCOMPARE(second.value("dns_domain_TTL"), QJsonValue(0));
        QCOMPARE(second.value("dns_query"), QJsonValue(QString()));
    }

    // A "user-policy-rule" event is only noted, with or without a request for
    // an acknowledgement (answered with nothing).
    void userPolicyRuleIsOnlyNoted()
    {
        auto sink = connectedSink(QStringLiteral("u"));
        {
            // Cleared so that the wait below cannot be met by a message from an earlier test.
            QMutexLocker locker(&messagesMutex);
            messages.clear();
        }
        // The server takes commands on its standard input, one a line; the line break ends the
        // command.
        m_server.write("emit {\"rules\":[1,2]}\n");
        QTRY_VERIFY_WITH_TIMEOUT(messageSeen(QStringLiteral("onUserPolicyRules")), 20000);
        m_server.write("emit-ack [\"x\"]\n");
        QTRY_VERIFY_WITH_TIMEOUT(
            std::any_of(m_lines.begin(), m_lines.end(), [](const QJsonObject& line) { return line.contains("ack"); }),
            20000);
        const auto ack =
            std::find_if(m_lines.begin(), m_lines.end(), [](const QJsonObject& line) { return line.contains("ack"); });
        QCOMPARE(ack->value("ack").toArray(), QJsonArray());
        // The connection stays usable.
        const qsizetype before = events().size();
        sink->log(QJsonObject{{"event_uqid", "{after}"}});
        QTRY_COMPARE_WITH_TIMEOUT(events().size(), before + 1, 20000);
    }

    // Events emitted before the connection is open go out once it is.
    void eventsWaitForTheConnection()
    {
        const qsizetype before = events().size();
        // Created directly and not through connectedSink, which would wait for the connection and
        // defeat the test.
        AccessLog::LoggerSIO sink(QStringLiteral("u"), address(m_trustedPort));
        for (int i = 0; i < 3; ++i)
            sink.log(QJsonObject{{"event_uqid", QString::number(i)}});
        QTRY_COMPARE_WITH_TIMEOUT(events().size(), before + 3, 20000);
        // The first and the last of the three are compared, so the order of the calls must survive
        // the wait.
        QCOMPARE(events().at(before).value("event_uqid").toString(), QStringLiteral("0"));
        QCOMPARE(events().at(before + 2).value("event_uqid").toString(), QStringLiteral("2"));
    }

    void untrustedServerReceivesNothing()
    {
        const qsizetype connectionsBefore = connections();
        const qsizetype before = events().size();
        {
            // The sink lives until its failure is logged; leaving the block earlier could end the
            // attempt before the certificate was judged.
            AccessLog::LoggerSIO sink(QStringLiteral("u"), address(m_untrustedPort));
            sink.log(QJsonObject{{"event_uqid", "{secret}"}});
            QTRY_VERIFY_WITH_TIMEOUT(messageSeen(QStringLiteral("Socket.IO connection failed")), 20000);
        }
        // Plain WebSocket addresses are refused before any connection.
        AccessLog::LoggerSIO plain(QStringLiteral("u"), QStringLiteral("http://127.0.0.1:%1").arg(m_trustedPort));
        // Checked without waiting, so the refusal has to be logged while the sink is being
        // constructed.
        QVERIFY(messageSeen(QStringLiteral("Socket.IO server address refused")));
        // A round trip on the trusted site shows everything before it arrived.
        auto trusted = connectedSink(QStringLiteral("u"));
        trusted->log(QJsonObject{{"event_uqid", "{marker}"}});
        // The count may rise by one only: had "{secret}" been delivered as well, it would be two.
        QTRY_COMPARE_WITH_TIMEOUT(events().size(), before + 1, 20000);
        QCOMPARE(events().last().value("event_uqid").toString(), QStringLiteral("{marker}"));
        QCOMPARE(connections(), connectionsBefore + 1);
        // A line without a port reads as 0, which differs from the port since initTestCase
        // requires that to be above 0.
        for (const QJsonObject& line : m_lines)
            QVERIFY(line.value("port").toInt() != m_untrustedPort);
    }

    // The sink is released before its server stops, and the message handler is put back last, so
    // messages logged during the shutdown still pass through keepMessage.
    void cleanupTestCase()
    {
        m_conversionSink.reset();
        TestSupport::stopProcess(m_server);
        qInstallMessageHandler(previousHandler);
    }
};

QTEST_GUILESS_MAIN(TestLoggerSio)

#include "tst_logger_sio.moc"
