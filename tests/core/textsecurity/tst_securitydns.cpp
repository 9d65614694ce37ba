// DNS result building from raw answers, and the asynchronous look-ups of the
// security tools against a private name service: this process runs in a
// network and mount namespace of its own where dnsmasq on 127.0.0.1 serves
// fixed records, fails AAAA queries of one zone and drops the queries of
// another; dig asks the same server as the oracle. Nothing leaves the
// namespace.

#include "core/textsecurity/SecurityDnsLookup.h"
#include "core/textsecurity/SecurityRecordQuery.h"
#include "core/textsecurity/SecurityTools.h"

#include "tests/support/DnsNamespace.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

#include <unistd.h>

using TestSupport::DnsFixture;
namespace Records = TestSupport::DnsRecords;

namespace {

using MailExchanges = QList<SecurityDnsLookup::MailExchange>;

// Brings a list to a form in which two sources compare as sets: lower case, one final dot removed,
// repeats dropped, sorted. "NS1.example." and "ns1.example" end up as a single entry, so a caller
// that cares about repeats has to check the list size as well.
QStringList sortedLower(QStringList values)
{
    for (QString& value : values) {
        value = value.toLower();
        if (value.endsWith(QLatin1Char('.')))
            value.chop(1);
    }
    // Has to follow the loop: names that differ in case or in a final dot become equal there.
    values.removeDuplicates();
    std::sort(values.begin(), values.end());
    return values;
}

// Keeps the order of the records, unlike sortedLower, so a comparison of these lines also checks
// how the look-up sorted them. A record with preference 10 and exchange "a.records.test" becomes
// "10 a.records.test".
QStringList mxLines(const QVariantList& records)
{
    QStringList lines;
    for (const QVariant& record : records) {
        const QVariantMap map = record.toMap();
        lines << QStringLiteral("%1 %2").arg(map.value("preference").toInt()).arg(map.value("exchange").toString());
    }
    return lines;
}

// dig's MX answers without final dots and repeats, by preference and name.
QStringList expectedMx(const QStringList& digLines)
{
    QList<QPair<int, QString>> records;
    QStringList seen;
    for (const QString& line : digLines) {
        const QStringList parts = line.split(QLatin1Char(' '));
        // value() gives an empty string when a line has no second part, where an index would be
        // out of range.
        QString exchange = parts.value(1);
        if (exchange.endsWith(QLatin1Char('.')))
            exchange.chop(1);
        // The preference is part of the key, so one exchanger listed under two preferences stays
        // twice. The name is lowered in the key alone: the record keeps the spelling that came
        // first.
        const QString key = parts.value(0) + QLatin1Char(':') + exchange.toLower();
        if (seen.contains(key))
            continue;
        seen << key;
        records.append({parts.value(0).toInt(), exchange});
    }
    // The preference is compared as a number, since as text "10" would sort before "5". Names
    // break a tie without regard to case, the order the look-up's own list is held to.
    std::sort(records.begin(), records.end(), [](const auto& left, const auto& right) {
        return left.first != right.first ? left.first < right.first
                                         : QString::compare(left.second, right.second, Qt::CaseInsensitive) < 0;
    });
    QStringList lines;
    for (const auto& record : records)
        lines << QStringLiteral("%1 %2").arg(record.first).arg(record.second);
    return lines;
}

} // namespace

// The tests that look names up need the private server and skip themselves when the namespace
// could not be entered; forwardResult works on literal data and runs in either case.
class TestSecurityDns : public QObject
{
    Q_OBJECT

public:
    explicit TestSecurityDns(const QString& namespaceError) : m_namespaceError(namespaceError) {}

private:
    // Empty when the process did enter its namespace, otherwise the reason it could not. It is set
    // once, from main, and the tests read it to decide whether to skip.
    QString m_namespaceError;
    DnsFixture m_fixture;
    bool m_serving = false;

    // The one result of a request, waited for with a bound.
    static QVariantMap resultOf(QSignalSpy& spy, int requestId)
    {
        QElapsedTimer clock;
        clock.start();
        // Looks before it waits, so a result that is already recorded is found at once. The
        // results of other requests wake the wait too; the list is then searched again with what
        // is left of the 30 seconds: after 12 seconds, 18 remain.
        do {
            for (const QList<QVariant>& emission : std::as_const(spy)) {
                if (emission.value(0).toInt() == requestId)
                    return emission.value(1).toMap();
            }
        } while (clock.elapsed() < 30000 && spy.wait(int(30000 - clock.elapsed())));
        // Reached on a time-out. "valid" reads as false in an empty map, so a caller that expects
        // a valid result fails at its next check.
        return {};
    }

    static QVariantMap lookup(SecurityTools& tools, const QString& text, bool reverse)
    {
        // The spy has to exist before the request starts, or an early result would go unrecorded.
        // The returned number then picks this request's result out of whatever the spy collects.
        QSignalSpy spy(&tools, &SecurityTools::securityDnsLookupFinished);
        return resultOf(spy, tools.securityDnsLookup(text, reverse));
    }

private slots:
    // A failure here keeps Qt Test from running the test functions at all, which is right for
    // root: there, skipped tests would hide a broken set-up. Without root the function returns
    // with the server not started, and the tests that need it skip themselves.
    void initTestCase()
    {
        // Only a test run without root may go without the name service.
        if (!m_namespaceError.isEmpty() && ::geteuid() == 0)
            QFAIL(qPrintable(QStringLiteral("no private network namespace as root: ") + m_namespaceError));
        if (!m_namespaceError.isEmpty())
            return;
        QString error;
        m_serving = m_fixture.start(&error);
        QVERIFY2(m_serving, qPrintable(error));
    }

    // Raw answers in, the result map out.
    void forwardResult_data()
    {
        QTest::addColumn<QStringList>("a");
        QTest::addColumn<QStringList>("aaaa");
        QTest::addColumn<MailExchanges>("mx");
        QTest::addColumn<QStringList>("ns");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("partial");
        QTest::addColumn<QString>("text"); // the report or the error

        // No records and no warnings give the plain "not found" text, which tells this case from a
        // failed look-up.
        QTest::newRow("nothing") << QStringList() << QStringList() << MailExchanges() << QStringList() << QStringList()
                                 << false << false << "No A, AAAA, MX, or NS records were found for q.example.";
        // With warnings but no records the result is an error, and not a partial one. The repeated
        // "A: Server failure" shows up once, so three warnings become two, in the order they first
        // came.
        QTest::newRow("only warnings") << QStringList() << QStringList() << MailExchanges() << QStringList()
                                       << QStringList{"A: Server failure", "NS: Timeout", "A: Server failure"} << false
                                       << false << "DNS lookup failed: A: Server failure; NS: Timeout";
        // One record of one type is enough for a valid result. The other sections still appear,
        // each with "No records found.", and "mx.example." loses its final dot.
        QTest::newRow("only mx") << QStringList() << QStringList() << MailExchanges{{10, "mx.example."}}
                                 << QStringList() << QStringList() << true << false
                                 << "Hostname: q.example\n\nA records:\nNo records found.\n\nAAAA records:\nNo "
                                    "records found.\n\nMX records:\n10 mx.example\n\nNS records:\nNo records found.";
        // Addresses are trimmed, blank ones dropped and exact repeats merged, but two spellings of
        // an IPv6 address both stay. Names merge without regard to case and keep the first
        // spelling: "A.example." and "a.EXAMPLE" at 10 give "10 A.example". The blank exchanger at
        // 5 goes, while the root "." stays. Exchangers are sorted, name servers keep their order,
        // and a warning next to records makes the result partial.
        QTest::newRow("duplicates and order")
            << QStringList{"192.0.2.1", " 192.0.2.1 ", "192.0.2.2", ""} << QStringList{"2001:DB8::1", "2001:db8::1"}
            << MailExchanges{{20, "z.example"}, {10, "b.example"}, {10, "A.example."}, {10, "a.EXAMPLE"},
                             {20, "a.example"}, {65535, "."},      {5, "  "}}
            << QStringList{"NS1.example.", "ns1.example", "ns2.example", "."} << QStringList{"AAAA: Server failure"}
            << true << true
            << "Hostname: q.example\n\nA records:\n192.0.2.1\n192.0.2.2\n\nAAAA records:\n2001:DB8::1\n2001:db8::1"
               "\n\nMX records:\n10 A.example\n10 b.example\n20 a.example\n20 z.example\n65535 .\n\nNS records:\n"
               "NS1.example\nns2.example\n.\n\nLookup warnings:\nAAAA: Server failure";
        // One final dot is removed, not all of them: "ns.example.." becomes "ns.example.".
        QTest::newRow("two final dots") << QStringList() << QStringList() << MailExchanges()
                                        << QStringList{"ns.example.."} << QStringList() << true << false
                                        << "Hostname: q.example\n\nA records:\nNo records found.\n\nAAAA records:\nNo "
                                           "records found.\n\nMX records:\nNo records found.\n\nNS records:\n"
                                           "ns.example.";
        // Taking the dot off "mx.example\t." leaves a name that ends in a tab; the expected text
        // shows that this blank has to go as well.
        QTest::newRow("blank before the root dot")
            << QStringList() << QStringList() << MailExchanges{{10, "mx.example\t."}} << QStringList{"ns.example ."}
            << QStringList() << true << false
            << "Hostname: q.example\n\nA records:\nNo records found.\n\nAAAA records:\nNo records found.\n\nMX "
               "records:\n10 mx.example\n\nNS records:\nns.example";
    }

    void forwardResult()
    {
        QFETCH(QStringList, a);
        QFETCH(QStringList, aaaa);
        QFETCH(MailExchanges, mx);
        QFETCH(QStringList, ns);
        QFETCH(QStringList, warnings);
        QFETCH(bool, valid);
        QFETCH(bool, partial);
        QFETCH(QString, text);
        const SecurityResultMap map =
            SecurityDnsLookup::buildForwardResult(QStringLiteral("q.example"), a, aaaa, mx, ns, warnings);
        QCOMPARE(map.value("valid").toBool(), valid);
        QCOMPARE(map.value("partial").toBool(), partial);
        // "valid" selects the key that carries the text: the report is under "result", the failure
        // under "error".
        QCOMPARE(map.value(valid ? "result" : "error").toString(), text);
        // The other key has to be empty. A missing key reads as an empty string too, so this line
        // does not tell the two apart.
        QCOMPARE(map.value(valid ? "error" : "result").toString(), QString());
        QCOMPARE(map.value("addresses").toStringList(),
                 map.value("aRecords").toStringList() + map.value("aaaaRecords").toStringList());
        QCOMPARE(map.value("source").toString(), QStringLiteral("System DNS resolver"));
        QCOMPARE(map.value("reverse").toBool(), false);
        // These keys must be absent, not merely empty. "hostName" belongs to reverse results, and
        // missingNameAndReverse checks it there.
        QVERIFY(!map.contains("errorCode"));
        QVERIFY(!map.contains("hostName"));
    }

    // The records equal dig's answers from the same server, mail exchangers
    // ordered and name servers without repeats.
    void forwardLookupMatchesDig()
    {
        if (!m_namespaceError.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no private network namespace: ") + m_namespaceError));
        SecurityTools tools;
        // A whole URL goes in, with its scheme in capitals and a slash at the end; the "query"
        // check below expects the bare host name to come out.
        const QVariantMap result =
            lookup(tools, QStringLiteral("HTTP://") + Records::Host + QStringLiteral("/"), false);
        QVERIFY2(result.value("valid").toBool(), qPrintable(result.value("error").toString()));
        QCOMPARE(result.value("partial").toBool(), false);
        QCOMPARE(result.value("query").toString(), Records::Host);

        const QStringList digA = DnsFixture::dig(Records::Host, QStringLiteral("A"));
        const QStringList digAaaa = DnsFixture::dig(Records::Host, QStringLiteral("AAAA"));
        const QStringList digMx = DnsFixture::dig(Records::Host, QStringLiteral("MX"));
        const QStringList digNs = DnsFixture::dig(Records::Host, QStringLiteral("NS"));
        // Fixed sizes keep the comparisons below from passing on nothing: if dig and the look-up
        // both came back empty, the lists would be equal too.
        QCOMPARE(digA.size(), 2);
        QCOMPARE(digNs.size(), 3);
        // Both sides are sorted because a name server may hand out addresses in any order.
        QCOMPARE(sortedLower(result.value("aRecords").toStringList()), sortedLower(digA));
        QCOMPARE(sortedLower(result.value("aaaaRecords").toStringList()), sortedLower(digAaaa));
        // Not sorted here: the order of the exchangers is part of what is tested.
        QCOMPARE(mxLines(result.value("mxRecords").toList()), expectedMx(digMx));
        // A literal value, independent of the sorting in expectedMx, so that a mistake made in
        // both places would still show.
        QCOMPARE(mxLines(result.value("mxRecords").toList()).first(), QStringLiteral("10 a.records.test"));
        const QStringList ns = result.value("nsRecords").toStringList();
        // dig lists three name servers of which two differ. sortedLower drops repeats on both
        // sides, so this size is what proves that the look-up itself removed the third.
        QCOMPARE(ns.size(), 2);
        QCOMPARE(sortedLower(ns), sortedLower(digNs));
        QVERIFY(result.value("result").toString().startsWith(QStringLiteral("Hostname: ") + Records::Host));
    }

    // A name that is an alias: the addresses behind it, the alias record
    // itself skipped.
    void aliasAndReplies()
    {
        if (!m_namespaceError.isEmpty())
            QSKIP("no private network namespace");
        SecurityTools tools;
        const QVariantMap result = lookup(tools, Records::Alias, false);
        QVERIFY(result.value("valid").toBool());
        // The expected addresses are those of the real host. If the alias record were taken for an
        // address, the list would have an entry too many.
        QCOMPARE(sortedLower(result.value("aRecords").toStringList()),
                 sortedLower(DnsFixture::dig(Records::Host, QStringLiteral("A"))));

        // A reply cut short, or one whose header carries a failure.
        QByteArray reply = QByteArray::fromHex("123481800001000100000000047465737400000100010c000001000100");
        // readReply works on the bytes alone, without a query. A damaged reply has to give an
        // error of its own; taken for an empty answer, it would look like a name without records.
        QCOMPARE(SecurityRecordQuery::readReply(reply, QDnsLookup::A).error, QDnsLookup::InvalidReplyError);
        reply = QByteArray::fromHex("12348182000100000000000004746573740000010001");
        QCOMPARE(SecurityRecordQuery::readReply(reply, QDnsLookup::A).error, QDnsLookup::ServerFailureError);
        reply = QByteArray::fromHex("12348183000100000000000004746573740000010001");
        QCOMPARE(SecurityRecordQuery::readReply(reply, QDnsLookup::A).error, QDnsLookup::NotFoundError);
    }

    void partialWhenAaaaFails()
    {
        if (!m_namespaceError.isEmpty())
            QSKIP("no private network namespace");
        // dig first shows that the server answers A queries for this name, so the partial result
        // below comes from the AAAA failure and not from a dead server.
        QCOMPARE(DnsFixture::dig(Records::PartialHost, QStringLiteral("A")), QStringList{Records::PartialAddress});
        SecurityTools tools;
        const QVariantMap result = lookup(tools, Records::PartialHost, false);
        QVERIFY(result.value("valid").toBool());
        QVERIFY(result.value("partial").toBool());
        QCOMPARE(result.value("aRecords").toStringList(), QStringList{Records::PartialAddress});
        const QStringList warnings = result.value("warnings").toStringList();
        // Exactly one warning: the MX and NS queries of this name must not add any, even if they
        // find no records.
        QVERIFY2(warnings.size() == 1, qPrintable(warnings.join(" | ")));
        // The record type in front is fixed; the wording after it is left open.
        QVERIFY2(warnings.first().startsWith(QStringLiteral("AAAA: ")), qPrintable(warnings.first()));
        QVERIFY(result.value("result").toString().endsWith(QStringLiteral("Lookup warnings:\n") + warnings.first()));
    }

    void missingNameAndReverse()
    {
        if (!m_namespaceError.isEmpty())
            QSKIP("no private network namespace");
        SecurityTools tools;
        const QVariantMap missing = lookup(tools, Records::Missing, false);
        QCOMPARE(missing.value("valid").toBool(), false);
        // A missing name gets the plain text, not the "DNS lookup failed" text that
        // buildForwardResult gives when it has warnings but no records.
        QCOMPARE(missing.value("error").toString(),
                 QStringLiteral("No A, AAAA, MX, or NS records were found for %1.").arg(Records::Missing));

        // dig writes the name with its final dot; the look-up below is expected to return it
        // without.
        QCOMPARE(DnsFixture::digReverse(Records::HostAddress), QStringList{Records::Host + '.'});
        // The blank in front of the address must be trimmed: the result text below contains the
        // bare address.
        const QVariantMap named = lookup(tools, QStringLiteral(" ") + Records::HostAddress, true);
        QVERIFY2(named.value("valid").toBool(), qPrintable(named.value("error").toString()));
        QCOMPARE(named.value("hostName").toString(), Records::Host);
        QCOMPARE(named.value("result").toString(),
                 QStringLiteral("IP address: %1\n\nHost name: %2").arg(Records::HostAddress, Records::Host));
        QCOMPARE(named.value("reverse").toBool(), true);
        QVERIFY(!named.contains("source"));

        const QVariantMap unnamed = lookup(tools, Records::AddressWithoutName, true);
        QCOMPARE(unnamed.value("valid").toBool(), false);
        QCOMPARE(unnamed.value("error").toString(),
                 QStringLiteral("No reverse DNS name was found for %1.").arg(Records::AddressWithoutName));
        QVERIFY(!unnamed.contains("hostName"));
    }

    // Numbers: forward requests count up from 1000000000, refused ones down
    // from -1; every result comes after the call that started it returned.
    void requestNumbers()
    {
        if (!m_namespaceError.isEmpty())
            QSKIP("no private network namespace");
        SecurityTools tools;
        bool returned = false;
        bool early = false;
        // The slot runs inside the emission, so a result sent while one of the four calls below is
        // still running finds "returned" false and sets "early".
        connect(&tools, &SecurityTools::securityDnsLookupFinished, this, [&] { early = early || !returned; });
        QSignalSpy spy(&tools, &SecurityTools::securityDnsLookupFinished);
        const int first = tools.securityDnsLookup(Records::Host, false);
        const int second = tools.securityDnsLookup(Records::Host, false);
        // An address in a forward request and a non-address in a reverse one are both refused.
        // Refused requests still get a number and a result, which is why four results are awaited
        // below.
        const int refused = tools.securityDnsLookup(QStringLiteral("8.8.8.8"), false);
        const int refusedAgain = tools.securityDnsLookup(QStringLiteral("not an address"), true);
        returned = true;
        QCOMPARE(first, SecurityTools::FirstForwardDnsRequestId);
        QCOMPARE(second, SecurityTools::FirstForwardDnsRequestId + 1);
        QCOMPARE(refused, -1);
        QCOMPARE(refusedAgain, -2);
        QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 4, 30000);
        QVERIFY(!early);
        QMap<int, QVariantMap> results;
        for (const QList<QVariant>& emission : std::as_const(spy))
            results.insert(emission.value(0).toInt(), emission.value(1).toMap());
        // A QMap lists its keys in ascending order, so the refused numbers come first. Four
        // different keys from four emissions also prove that each request was answered once.
        QCOMPARE(results.keys(), (QList<int>{-2, -1, first, second}));
        QCOMPARE(results.value(-1).value("error").toString(),
                 QStringLiteral("Enter a hostname; use Reverse DNS for an IP address."));
        QCOMPARE(results.value(-1).value("requestId").toInt(), -1);
        QCOMPARE(results.value(-1).value("reverse").toBool(), false);
        // A refused request keeps its direction: -2 was asked as a reverse look-up.
        QCOMPARE(results.value(-2).value("reverse").toBool(), true);
        QCOMPARE(results.value(second).value("requestId").toInt(), second);
        // A third request after both finished takes the next number.
        QCOMPARE(tools.securityDnsLookup(Records::Host, false), SecurityTools::FirstForwardDnsRequestId + 2);
    }

    // A cancelled request never emits and its look-ups go; a later request
    // of the same name is answered.
    void cancelledRequestNeverEmits()
    {
        if (!m_namespaceError.isEmpty())
            QSKIP("no private network namespace");
        SecurityTools tools;
        QSignalSpy spy(&tools, &SecurityTools::securityDnsLookupFinished);
        // The server drops the queries for this name, so the request is certain to be pending when
        // it is cancelled.
        const int silent = tools.securityDnsLookup(Records::SilentHost, false);
        const int cancelled = tools.securityDnsLookup(Records::Host, false);
        // Two requests with four queries each: A, AAAA, MX and NS. The queries are children of the
        // tools as soon as the calls return.
        QCOMPARE(tools.findChildren<SecurityRecordQuery*>().size(), 8);
        tools.cancelSecurityDnsLookup(cancelled);
        tools.cancelSecurityDnsLookup(silent);
        tools.cancelSecurityDnsLookup(-7); // refused numbers cancel nothing
        const int answered = tools.securityDnsLookup(Records::Host, false);
        // Waiting for the later request runs the event loop, which gives the cancelled ones their
        // chance to emit by mistake.
        QVERIFY(resultOf(spy, answered).value("valid").toBool());
        // Polled, since the query objects may go some time after the cancelling call or the
        // answer. The ten seconds bound that wait.
        QTRY_COMPARE_WITH_TIMEOUT(tools.findChildren<SecurityRecordQuery*>().size(), 0, 10000);
        // One emission in all, the answered request's; the two cancelled ones added none.
        QCOMPARE(spy.size(), 1);

        // A pending reverse look-up is withdrawn through the host-name resolver.
        const int reverse = tools.securityDnsLookup(Records::HostAddress, true);
        // Refused requests have negative numbers, so this shows that the reverse look-up was
        // accepted and that there is something to cancel.
        QVERIFY(reverse >= 0);
        tools.cancelSecurityDnsLookup(reverse);
        const int forward = tools.securityDnsLookup(Records::Host, false);
        QVERIFY(resultOf(spy, forward).value("valid").toBool());
        QCOMPARE(spy.size(), 2);
    }

    // Destroyed with requests pending: their answers, which come before those
    // of a later request, reach nothing that was freed.
    void destructionCancels()
    {
        if (!m_namespaceError.isEmpty())
            QSKIP("no private network namespace");
        {
            // One request of each kind is left pending: forward, reverse and refused. The block
            // ends before the event loop runs again, so none of their results can have been
            // delivered when the object goes.
            SecurityTools tools;
            tools.securityDnsLookup(Records::Host, false);
            tools.securityDnsLookup(Records::HostAddress, true);
            tools.securityDnsLookup(QStringLiteral("8.8.8.8"), false);
        }
        SecurityTools witness;
        QSignalSpy spy(&witness, &SecurityTools::securityDnsLookupFinished);
        const int after = witness.securityDnsLookup(Records::Host, false);
        // The wait for the witness runs the event loop in which late answers to the destroyed
        // object would arrive. The test holds if the process survives this.
        QVERIFY(resultOf(spy, after).value("valid").toBool());
        QCOMPARE(spy.size(), 1);
    }

    // Qt Test calls this even after skipped tests, so stop() is also reached when start() was not
    // called.
    void cleanupTestCase() { m_fixture.stop(); }
};

// Written out in place of a Qt Test main macro, because the namespace has to be entered before the
// application object is made and the error text has to reach the test's constructor.
int main(int argc, char** argv)
{
    // Before any thread exists.
    const QString namespaceError = TestSupport::enterPrivateDnsNamespace();
    QCoreApplication application(argc, argv);
    TestSecurityDns test(namespaceError);
    // The exit code counts failures. Skipped tests do not add to it, so a run without root can
    // still succeed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_securitydns.moc"
