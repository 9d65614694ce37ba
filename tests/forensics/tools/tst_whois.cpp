// The WHOIS look-up against the stand-in: the registrable domain by the
// public-suffix list, the bearer token, and an empty record whenever the
// service fails or does not answer.

#include "forensics/tools/WhoIs.h"

#include "core/records/SystemVars.h"
#include "tests/support/StandinServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

void whoIsWrite(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

class TestWhoIs : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    StandinServer m_standin;

    QString requestLog() const { return m_dir.filePath(QStringLiteral("requests.log")); }

    QStringList requests() const
    {
        QFile file(requestLog());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QString marker(const char* name) const { return m_standin.dataDir() + QLatin1Char('/') + QLatin1String(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString content = m_dir.filePath(QStringLiteral("content"));
        QVERIFY(QDir().mkpath(content));
        whoIsWrite(content + QStringLiteral("/standin-behaviour.json"), R"({"held": {"hold": true}})");
        QString error;
        QVERIFY2(
            m_standin.start(m_dir.filePath(QStringLiteral("standin")), &error, 30000,
                            {QStringLiteral("--content-dir"), content, QStringLiteral("--request-log"), requestLog()}),
            qPrintable(error));
        whoIsWrite(marker("whois-token"), "session-token-1\n");
    }

    void init()
    {
        QFile::remove(requestLog());
        QFile::remove(marker("failing-services"));
        SystemVars::GetInstance()->whoisPage = m_standin.url(QStringLiteral("whois/")).toString();
    }

    void registrableDomain_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("domain");
        QTest::newRow("two-label public suffix") << "news.example.co.uk"
                                                 << "example.co.uk";
        QTest::newRow("www host") << "www.example.com"
                                  << "example.com";
        QTest::newRow("deep sub-domain") << "a.b.c.example.org"
                                         << "example.org";
        QTest::newRow("private suffix") << "someone.blogspot.com"
                                        << "someone.blogspot.com";
        QTest::newRow("registered www") << "www.com"
                                        << "www.com";
        QTest::newRow("upper case, final dot") << "News.Example.COM."
                                               << "example.com";
        QTest::newRow("single label") << "intranet"
                                      << "intranet";
        QTest::newRow("public suffix itself") << "co.uk"
                                              << "co.uk";
        QTest::newRow("IPv4 address") << "127.0.0.1"
                                      << "127.0.0.1";
        QTest::newRow("IPv6 address") << "::1"
                                      << "::1";
        QTest::newRow("empty") << ""
                               << "";
    }

    void registrableDomain()
    {
        QFETCH(QString, host);
        QTEST(WhoIs::registrableDomain(host), "domain");
    }

    // The service gets the registrable domain with the token, and its record is returned.
    void record()
    {
        const QString text = WhoIs::doWhoIs(QStringLiteral("news.example.co.uk"), QStringLiteral("session-token-1"));
        QVERIFY2(text.startsWith(QStringLiteral("Domain Name: EXAMPLE.CO.UK\\nRegistrar:")), qPrintable(text));
        QCOMPARE(requests(), QStringList{QStringLiteral("http GET /whois/?domain=example.co.uk")});
    }

    // Refused, failing and silent services all give an empty record, never the
    // error body; a silent one within the bound.
    void failures_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("failing");
        QTest::newRow("wrong token") << "whois/"
                                     << "other-token" << false;
        QTest::newRow("empty token") << "whois/"
                                     << "" << false;
        QTest::newRow("503") << "whois/"
                             << "session-token-1" << true;
        QTest::newRow("no such service") << "none/"
                                         << "session-token-1" << false;
        QTest::newRow("never answers") << "content/held"
                                       << "session-token-1" << false;
    }

    void failures()
    {
        QFETCH(QString, page);
        QFETCH(QString, token);
        QFETCH(bool, failing);
        if (failing)
            whoIsWrite(marker("failing-services"), "");
        SystemVars::GetInstance()->whoisPage = m_standin.url(page).toString();
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(WhoIs::doWhoIs(QStringLiteral("www.example.com"), token, 2000), QString());
        QVERIFY(clock.elapsed() < 15000);
        QCOMPARE(requests().size(), 1);
        QVERIFY(requests().constFirst().endsWith(QStringLiteral("?domain=example.com")));
    }

    void notConfigured()
    {
        SystemVars::GetInstance()->whoisPage.clear();
        QCOMPARE(WhoIs::doWhoIs(QStringLiteral("example.com"), QStringLiteral("session-token-1")), QString());
        QVERIFY(requests().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestWhoIs)
#include "tst_whois.moc"
