// The access log against the standard tools: every line one JSON object of 43
// members (jq), the body digests equal to md5sum, sha1sum and sha256sum of the
// served bodies, one line per exchange, and spdlog's rotation past 10 MiB.

#include "AccessLogFixtures.h"

#include "core/logging/AccessLog.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SystemVars.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>

using AccessLogFixtures::exchange;
using AccessLogFixtures::jsonLines;

// One logger, opened in initTestCase(), serves the whole class, and its tests append to the same
// file below a temporary user data folder. Qt Test runs them in the order of declaration, and that
// order counts: hundredExchanges() expects exactly its own 100 lines in the file, later tests
// compare with a count taken at their start, and the rotation test comes last because it moves
// earlier lines out of the current file.
class TestAccessLog : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // A pointer, because the logger may be created only after the user data folder and the domain
    // are set, and has to go before the folder is cleared again.
    std::unique_ptr<AccessLog::Logger> m_logger;

    QList<QJsonObject> written() const
    {
        // Lets the global thread pool finish first, so that a line whose writing was handed to it
        // is not missed. This does not run the event loop: calls posted to this thread stay
        // pending, which fromAWorkerThread() relies on.
        QThreadPool::globalInstance()->waitForDone();
        return jsonLines(TestSupport::readBytes(AccessLog::Logger::filePath()));
    }

    // The digests a tool prints for each file, by file name.
    static QMap<QString, QString> digests(const QString& tool, const QString& folder)
    {
        QDir dir(folder);
        QStringList files = dir.entryList({QStringLiteral("body-*")}, QDir::Files);
        QMap<QString, QString> byName;
        int exitCode = 0;
        // The names are passed without their folder, so the tool finds them only if the caller has
        // made that folder the current one, as hundredExchanges() does. The "--" ends the options.
        const QByteArray out = TestSupport::runWithInput(QStringLiteral("/usr/bin/") + tool,
                                                         QStringList{QStringLiteral("--")} + files, {}, &exitCode);
        Q_UNUSED(dir)
        for (const QByteArray& line : out.split('\n')) {
            // A line is the digest, two blanks and the name. For md5sum the blanks start at 32, so
            // the name starts at 34. The empty piece after the last newline gives -1 and is
            // dropped.
            const int blank = line.indexOf("  ");
            if (blank > 0)
                byName.insert(QString::fromUtf8(line.mid(blank + 2)), QString::fromLatin1(line.left(blank)));
        }
        return byName;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // These two settings decide what filePath() returns, here zolt/access.log below the
        // temporary folder. They must be set before the first call of it, or the test would write
        // elsewhere.
        FileSystemUtil::UserDataDir = m_home.path();
        SystemVars::GetInstance()->domain = QStringLiteral("zolt");
        // A line from an earlier run becomes the older file when the log opens.
        QVERIFY(QDir().mkpath(m_home.filePath(QStringLiteral("zolt"))));
        QVERIFY(TestSupport::writeBytes(AccessLog::Logger::filePath(), "{\"earlier\":1}\n"));
        m_logger = std::make_unique<AccessLog::Logger>();
        QCOMPARE(TestSupport::readBytes(m_home.filePath(QStringLiteral("zolt/access.1.log"))),
                 QByteArray("{\"earlier\":1}\n"));
    }

    void hundredExchanges()
    {
        QTemporaryDir bodies;
        // digests() passes bare file names to the tools, which look for them in the current
        // folder.
        QDir::setCurrent(bodies.path());
        std::vector<std::unique_ptr<RequestResponse>> exchanges;
        QMap<QString, QString> fileOfUrl;
        for (int i = 0; i < 100; ++i) {
            // The sizes run from 0 to 99 * 131 = 12969 bytes, so the empty body is covered too.
            // Random bytes include zeros and newlines, which would show up a digest taken over
            // text instead of the raw body.
            QByteArray body(i * 131, Qt::Uninitialized);
            for (char& c : body)
                c = char(QRandomGenerator::global()->bounded(256));
            const QString name = QStringLiteral("body-%1").arg(i);
            QVERIFY(TestSupport::writeBytes(bodies.filePath(name), body));
            // arg() replaces both places of %1, so exchange 7 gets page/7.html?x=7. The addresses
            // are distinct and can serve as keys that lead from a log line back to its body file.
            const QUrl url(QStringLiteral("https://site.test/page/%1.html?x=%1").arg(i));
            fileOfUrl.insert(url.toString(), name);
            exchanges.push_back(exchange(url, body));
        }
        for (const auto& one : exchanges)
            m_logger->log(one.get());
        for (const auto& one : exchanges)
            m_logger->log(one.get()); // logged once only
        // A null exchange is accepted and adds no line; the count of 100 below covers this and the
        // repeated calls.
        m_logger->log(nullptr);
        const QList<QJsonObject> lines = written();
        QCOMPARE(lines.size(), 100);

        int exitCode = -1;
        // jq reads the log independently of Qt and prints the number of members of each object.
        // Text that is not JSON makes it exit with an error, and exitCode starts at -1 so that 0
        // must really have been reported.
        const QByteArray lengths =
            TestSupport::runWithInput(QStringLiteral("/usr/bin/jq"), {QStringLiteral("-c"), QStringLiteral("length")},
                                      TestSupport::readBytes(AccessLog::Logger::filePath()), &exitCode);
        QCOMPARE(exitCode, 0);
        QCOMPARE(lengths, QByteArray("43\n").repeated(100));

        const QMap<QString, QString> md5 = digests(QStringLiteral("md5sum"), bodies.path());
        const QMap<QString, QString> sha1 = digests(QStringLiteral("sha1sum"), bodies.path());
        const QMap<QString, QString> sha256 = digests(QStringLiteral("sha256sum"), bodies.path());
        // Makes sure that the output of the tool was parsed for each file before it is used as the
        // expected value.
        QCOMPARE(md5.size(), 100);
        QSet<QString> ids;
        for (const QJsonObject& line : lines) {
            const QString file = fileOfUrl.value(line.value("res_url_full").toString());
            // Without this, an address that was logged differently would lead to an empty name and
            // to a misleading mismatch of digests.
            QVERIFY2(!file.isEmpty(), qPrintable(line.value("res_url_full").toString()));
            QCOMPARE(line.value("file_md5").toString(), md5.value(file));
            QCOMPARE(line.value("file_sha1").toString(), sha1.value(file));
            QCOMPARE(line.value("file_sha256").toString(), sha256.value(file));
            QCOMPARE(line.value("res_uqid"), line.value("event_uqid"));
            ids.insert(line.value("event_uqid").toString());
        }
        // A set drops duplicates, so 100 entries mean that no two exchanges share an id.
        QCOMPARE(ids.size(), 100);
        // The folder of the bodies is deleted on return, so the process leaves it first.
        QDir::setCurrent(QDir::tempPath());
    }

    void recordMembers_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("remote");
        QTest::addColumn<QString>("hostname");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("tld");
        QTest::addColumn<int>("port");
        // The host name member is the host, a slash and the path with its own slash, hence the two
        // slashes in site.test//a/b.html. The port is the one of the remote address, 8443, as the
        // URL has none.
        QTest::newRow("path-and-query") << "https://site.test/a/b.html?x=1"
                                        << "https://127.0.0.1:8443"
                                        << "site.test//a/b.html"
                                        << "b.html"
                                        << "x=1"
                                        << "test" << 8443;
        // With an empty path only the joining slash remains, and a remote address without a port
        // gives -1, not the default port of the scheme.
        QTest::newRow("no-path") << "https://site.test"
                                 << "https://127.0.0.1"
                                 << "site.test/"
                                 << ""
                                 << ""
                                 << "test" << -1;
        QTest::newRow("dotless-host") << "http://intranet/x"
                                      << "http://10.0.0.1:80"
                                      << "intranet//x"
                                      << "x"
                                      << ""
                                      << "intranet" << 80;
        QTest::newRow("ipv4-host") << "http://10.1.2.3/"
                                   << ""
                                   << "10.1.2.3//"
                                   << ""
                                   << ""
                                   << "3" << -1;
        // Path and file name are expected decoded: %20 becomes a blank and the two bytes %C3%A9
        // one character. The port is also found behind an IPv6 address in brackets.
        QTest::newRow("encoded-path") << "https://site.test/a%20b/c%C3%A9.txt"
                                      << "https://[::1]:9"
                                      << "site.test//a b/c\u00e9.txt"
                                      << "c\u00e9.txt"
                                      << ""
                                      << "test" << 9;
        // Without a host the joining slash and the path remain: "/" + "/tmp/x.json".
        QTest::newRow("no-host") << "file:///tmp/x.json"
                                 << ""
                                 << "//tmp/x.json"
                                 << "x.json"
                                 << ""
                                 << "" << -1;
    }

    void recordMembers()
    {
        QFETCH(QString, url);
        QFETCH(QString, remote);
        auto one = exchange(QUrl(url), QByteArray());
        one->setRemoteAddress(QUrl(remote));
        const QJsonObject record = m_logger->record(one.get());
        QCOMPARE(record.size(), 43);
        // QTEST compares with the column of that name in the current row, so these columns need no
        // QFETCH.
        QTEST(record.value("res_url_hostname").toString(), "hostname");
        QTEST(record.value("file_name").toString(), "fileName");
        QTEST(record.value("url_query").toString(), "query");
        QTEST(record.value("res_TLD").toString(), "tld");
        QTEST(record.value("conn_dst_port").toInt(), "port");
        // toInt() alone would give 0 for a member that is text; the type has to be a number in the
        // rows with -1 as well.
        QCOMPARE(record.value("conn_dst_port").type(), QJsonValue::Double);
        QCOMPARE(record.value("http_version").toString(), QStringLiteral("http/1.1"));
        QCOMPARE(record.value("http_status_code").toString(), QStringLiteral("200"));
        QCOMPARE(record.value("res_referrer_url").toString(), QStringLiteral(": https://ref.test/"));
        QCOMPARE(record.value("parent_application").toString(), QStringLiteral("dravobrowser"));
        QCOMPARE(record.value("security_rule_impacted").toString(), QStringLiteral("passed"));
        QCOMPARE(record.value("res_parent_uqid").toString(), QString());
        // The default of -1 tells a real 0 from a member that is missing or not a number, which
        // toInt() would otherwise also report as 0.
        QCOMPARE(record.value("conn_src_port").toInt(-1), 0);
        QCOMPARE(record.value("host_serial").toString(), QString::fromUtf8(QSysInfo::machineUniqueId()));
    }

    // The parent's address and id while it lives; the rule's verdict.
    void parentAndVerdict()
    {
        auto parent = exchange(QUrl(QStringLiteral("https://site.test/start?a=%C3%A9")), {});
        auto child = exchange(QUrl(QStringLiteral("https://site.test/next")), "abc");
        child->setParent(parent.get());
        child->setBlocked(true);
        child->setBlockedReason(QStringLiteral("request"));
        QJsonObject record = m_logger->record(child.get());
        QCOMPARE(record.value("parent_resource").toString(), parent->requestUrl().toString());
        QCOMPARE(record.value("res_parent_uqid").toString(), parent->exchangeKey);
        QCOMPARE(record.value("security_rule_impacted").toString(), QStringLiteral("blocked by request"));
        // The parent is destroyed while the child still refers to it. The next record must notice
        // this and leave both members empty instead of reading the dead object.
        parent.reset();
        record = m_logger->record(child.get());
        QCOMPARE(record.value("parent_resource").toString(), QString());
        QCOMPARE(record.value("res_parent_uqid").toString(), QString());
    }

    // From a worker the call waits for the exchange's own thread; an empty
    // body has the digests of empty input.
    void fromAWorkerThread()
    {
        const qsizetype before = written().size();
        auto one = exchange(QUrl(QStringLiteral("https://site.test/worker")), QByteArray());
        AccessLog::Logger* logger = m_logger.get();
        RequestResponse* target = one.get();
        std::unique_ptr<QThread> worker(QThread::create([logger, target] { logger->log(target); }));
        worker->start();
        // wait() blocks this thread without running its event loop. The call posted by the worker
        // therefore cannot have run yet, and the next line still finds the old count.
        QVERIFY(worker->wait(10000));
        QCOMPARE(written().size(), before);
        // The waiting macro processes events between its attempts, which is what delivers the
        // posted call and gets the line written.
        QTRY_COMPARE_WITH_TIMEOUT(written().size(), before + 1, 10000);
        const QJsonObject line = written().last();
        QCOMPARE(line.value("res_url_full").toString(), QStringLiteral("https://site.test/worker"));
        QCOMPARE(line.value("file_md5").toString(), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
        QCOMPARE(line.value("file_sha1").toString(), QStringLiteral("da39a3ee5e6b4b0d3255bfef95601890afd80709"));
        QCOMPARE(line.value("file_sha256").toString(),
                 QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
        // Posted for an exchange that is gone by then: nothing.
        auto gone = exchange(QUrl(QStringLiteral("https://site.test/gone")), QByteArray());
        target = gone.get();
        // The first worker may be replaced because wait() has returned true; destroying a QThread
        // that still runs would abort the process.
        worker.reset(QThread::create([logger, target] { logger->log(target); }));
        worker->start();
        QVERIFY(worker->wait(10000));
        // Destroyed while the call is still pending; the next line then delivers what is posted.
        // The count stays at before + 1, the line of the first exchange.
        gone.reset();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(written().size(), before + 1);
    }

    void twoLoggersShareOneFile()
    {
        const qsizetype before = written().size();
        // Opened while the other logger is in use. Opening the first one moved older lines to
        // access.1.log; before + 2 below shows that this one leaves the current lines in place.
        AccessLog::Logger second;
        auto one = exchange(QUrl(QStringLiteral("https://site.test/second")), "x");
        auto two = exchange(QUrl(QStringLiteral("https://site.test/first")), "y");
        second.log(one.get());
        m_logger->log(two.get());
        QCOMPARE(written().size(), before + 2);
    }

    // Past 10 MiB the file rotates, and one older file is kept.
    void rotatesPastTenMebibytes()
    {
        const QString folder = m_home.filePath(QStringLiteral("zolt"));
        // Going by recordMembers(), a line carries this path in the full address, the host name
        // member and the file name. At 100000 characters each, 80 lines come to about 24,000,000
        // bytes, more than two files of 10 MiB (10,485,760 bytes) hold.
        const QString longPath = QString(100000, QLatin1Char('p'));
        std::vector<std::unique_ptr<RequestResponse>> exchanges;
        for (int i = 0; i < 80; ++i)
            exchanges.push_back(exchange(QUrl(QStringLiteral("https://site.test/%1/%2").arg(i).arg(longPath)), "b"));
        for (const auto& one : exchanges)
            m_logger->log(one.get());
        QThreadPool::globalInstance()->waitForDone();
        // Hidden files are listed too, so no further older file or temporary file may remain.
        // Sorted by name, "access.1.log" comes first because '1' sorts before 'l'.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 QStringList({QStringLiteral("access.1.log"), QStringLiteral("access.log")}));
        for (const QString& name : {QStringLiteral("access.log"), QStringLiteral("access.1.log")}) {
            const QString path = folder + QLatin1Char('/') + name;
            // The limit itself is allowed: the file has to rotate before a line that would exceed
            // it, not after.
            QVERIFY2(QFileInfo(path).size() <= AccessLog::Logger::RotationBytes, qPrintable(name));
            const QList<QJsonObject> lines = jsonLines(TestSupport::readBytes(path));
            QVERIFY(!lines.isEmpty());
            // A line cut in two by the rotation would not parse and would count as an object of 0
            // members.
            for (const QJsonObject& line : lines)
                QCOMPARE(line.size(), 43);
        }
        const qint64 total = QFileInfo(folder + "/access.log").size() + QFileInfo(folder + "/access.1.log").size();
        // Together the files hold more than one file may, so the older lines were kept and not
        // simply cut off.
        QVERIFY(total > AccessLog::Logger::RotationBytes);
    }

    void cleanupTestCase()
    {
        // The logger goes first, while the folder setting it was opened with is still valid.
        m_logger.reset();
        FileSystemUtil::UserDataDir.clear();
    }
};

QTEST_GUILESS_MAIN(TestAccessLog)

#include "tst_access_log.moc"
