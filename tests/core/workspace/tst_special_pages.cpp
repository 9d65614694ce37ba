// Special pages against the stand-in: the names of the content service's
// document, their pages fetched over HTTPS from a loopback site (its request
// log), a held document, and a name with a file: address.

#include "core/records/SystemVars.h"
#include "core/services/ServiceSettings.h"
#include "core/workspace/SpecPage.h"
#include "core/workspace/TableSpecPages.h"
#include "core/workspace/WorkspaceDatabase.h"
#include "tests/core/workspace/WorkspaceTestSupport.h"
#include "tests/support/StandinServer.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

using namespace WorkspaceTestSupport;

namespace {

// Written to the services file as the download timeout and used again as the limit in the held
// document test, so both change together.
constexpr int DocumentBoundMs = 1500;

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Sorted, so the comparison does not depend on the order in which the pages are listed. Each item
// must be a SpecPage, because the cast result is used unchecked.
QStringList pageNames(const TableSpecPages* pages)
{
    QStringList names;
    for (const QVariant& item : pages->pages())
        names.append(qobject_cast<SpecPage*>(item.value<QObject*>())->name());
    names.sort();
    return names;
}

} // namespace

class TestSpecialPages : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    StandinServer standin;
    QString contentDir;
    QString requestLog;
    QString domain;
    QString completeAddress;
    int counter = 0;

    // Gives a path without extension, such as ws1 and then ws2, so each call stands for a new
    // database. The file on disk is this path plus ".FDB".
    QString newWorkspace() { return dir.filePath(QStringLiteral("ws%1").arg(++counter)); }

    // Reads the whole log anew on each call. A log that cannot be opened gives an empty string, so
    // a count of 1 expected from it fails instead of passing unnoticed.
    QString requests() const
    {
        QFile file(requestLog);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        const QString services = dir.filePath(QStringLiteral("services.json"));
        // The timeout is stored as a JSON string, "1500", not as a number.
        QVERIFY(writeFile(services, QJsonDocument(QJsonObject{{QLatin1String(ServiceSettings::ContentDownloadTimeoutMs),
                                                               QString::number(DocumentBoundMs)}})
                                        .toJson()));
        qputenv(ServiceSettings::EnvironmentVariable, QFile::encodeName(services));
        QVERIFY(useBuiltSeed());

        contentDir = dir.filePath(QStringLiteral("content"));
        requestLog = dir.filePath(QStringLiteral("requests.log"));
        QVERIFY(QDir().mkpath(contentDir));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("standin"))));
        QString error;
        QVERIFY2(standin.start(dir.filePath(QStringLiteral("standin")), &error, 30000,
                               {QStringLiteral("--content-dir"), contentDir, QStringLiteral("--https"),
                                QStringLiteral("--request-log"), requestLog}),
                 qPrintable(error));
        QVERIFY(standin.httpsPort() != 0);
        // The site's authority is trusted for the downloads of this test.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(QSslCertificate::fromPath(standin.tlsAuthorityFile()));
        QSslConfiguration::setDefaultConfiguration(tls);

        // The port belongs to the domain here, because names without a scheme are fetched over
        // HTTPS from this host.
        domain = QStringLiteral("127.0.0.1:%1").arg(standin.httpsPort());
        completeAddress = standin.httpsUrl(QStringLiteral("content/c.htm")).toString();
        for (const char* name : {"a.htm", "b.htm", "c.htm"})
            QVERIFY(writeFile(contentDir + QLatin1Char('/') + QLatin1String(name),
                              QByteArray("<p>page ") + name + QByteArray("</p>")));
        // Five entries with one repeated and one that is no web address: four names are stored and
        // three pages are fetched.
        const QJsonArray names{QStringLiteral("content/a.htm"), QStringLiteral("content/b.htm"),
                               QStringLiteral("content/a.htm"), completeAddress,
                               QStringLiteral("file:///etc/hostname")};
        QVERIFY(writeFile(contentDir + QStringLiteral("/desktop_osint_specialpages.json"),
                          QJsonDocument(QJsonObject{{QStringLiteral("special_sites"), names}}).toJson()));
        // Set before the first WorkspaceDatabase is constructed, since the names document is
        // fetched from this address. The port is known only after the server has started.
        SystemVars::GetInstance()->contentServer = standin.url(QStringLiteral("content/")).toString();
    }

    void cleanupTestCase() { standin.stop(); }

    void namesAreAddedOnceAndPagesFetched()
    {
        const QString path = newWorkspace();
        {
            // The inner block destroys the database before isqlRows opens the same file.
            WorkspaceDatabase database(path, nullptr, nullptr);
            TableSpecPages* pages = database.specPages();
            QVERIFY(pages->pages().isEmpty());
            QVERIFY(!pages->isLoading());

            // Has to be announced before load(). The test also fails if the warning does not
            // appear, so this proves that the file: address was refused.
            QTest::ignoreMessage(QtWarningMsg,
                                 "Special page not fetched: only http and https addresses are file:///etc/hostname");
            pages->load(domain, true);
            // Downloads finish through the event loop, which this wait keeps running.
            QTRY_VERIFY_WITH_TIMEOUT(!pages->isLoading(), 30000);
            QCOMPARE(pageNames(pages), QStringList({"content/a.htm", "content/b.htm", completeAddress}));
            pages->setCurrentPage(QStringLiteral("content/b.htm"));
            QCOMPARE(pages->currentContent(), QStringLiteral("<p>page b.htm</p>"));
            pages->setCurrentPage(QStringLiteral("absent"));
            // A name without a page gives empty content, not that of the page chosen before.
            QCOMPARE(pages->currentContent(), QString());

            // A refresh without download reads what is stored.
            pages->load(domain, false);
            // Checked without waiting: a load without download is complete when it returns. It
            // also leaves no page current.
            QCOMPARE(pages->pages().size(), 3);
            QCOMPARE(pages->currentPage(), QString());
        }
        const QString log = requests();
        // The log is read before the database is constructed a second time, so the single request
        // belongs to the first one. The page counts below show that the repeated a.htm was fetched
        // once and that the second load() fetched nothing.
        QCOMPARE(log.count(QStringLiteral("GET /content/desktop_osint_specialpages.json")), 1);
        for (const char* page : {"a.htm", "b.htm", "c.htm"})
            QCOMPARE(log.count(QStringLiteral("https GET /content/") + QLatin1String(page)), 1);
        const QString file = path + QStringLiteral(".FDB");
        // The refused address stays in the table of names and only lacks a page. Ordering by ID
        // shows that names keep the order of the document.
        QCOMPARE(isqlRows(file, QStringLiteral("SELECT \"UID\" FROM \"SpecPages\" ORDER BY \"ID\"")),
                 QStringList({"content/a.htm", "content/b.htm", completeAddress, "file:///etc/hostname"}));
        QCOMPARE(isqlRows(file, QStringLiteral("SELECT COUNT(*) FROM \"DomainSpecPages\"")), QStringList({"3"}));

        // Constructed again: no name added, the stored pages still there.
        {
            WorkspaceDatabase reopened(path, nullptr, nullptr);
            reopened.specPages()->load(domain);
            QCOMPARE(reopened.specPages()->pages().size(), 3);
        }
        QCOMPARE(isqlRows(file, QStringLiteral("SELECT COUNT(*) FROM \"SpecPages\"")), QStringList({"4"}));
    }

    void heldDocumentEndsWithinTheBound()
    {
        QVERIFY(writeFile(contentDir + QStringLiteral("/standin-behaviour.json"),
                          QByteArray(R"({"desktop_osint_specialpages.json": {"hold": true}})")));
        const QString path = newWorkspace();
        QElapsedTimer clock;
        // Started before the constructor, because that is where the held document is waited for.
        clock.start();
        {
            WorkspaceDatabase database(path, nullptr, nullptr);
            QVERIFY(database.isValid());
            // The limit is 1500 + 10000 = 11500 ms, which leaves room to create the database on
            // top of the timeout.
            QVERIFY(clock.elapsed() < DocumentBoundMs + 10000);
            // Without names a refresh ends at once.
            database.specPages()->load(domain, true);
            QVERIFY(!database.specPages()->isLoading());
            QVERIFY(database.specPages()->pages().isEmpty());
        }
        QFile::remove(contentDir + QStringLiteral("/standin-behaviour.json"));
        QCOMPARE(isqlRows(path + QStringLiteral(".FDB"), QStringLiteral("SELECT COUNT(*) FROM \"SpecPages\"")),
                 QStringList({"0"}));
    }

    // A name without a scheme counts as a path on the domain. With a scheme, only http and https
    // pass, in upper or lower case.
    void onlyWebAddressesAreFetchable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fetchable");
        QTest::newRow("path") << QStringLiteral("about/terms") << true;
        QTest::newRow("https") << QStringLiteral("https://example.org/a") << true;
        QTest::newRow("http upper case") << QStringLiteral("HTTP://example.org/a") << true;
        QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << false;
        QTest::newRow("file with host") << QStringLiteral("file://localhost/etc/passwd") << false;
        // The text holds no literal colon, so it is taken as a path and not as a file: address.
        // The next name does have the colon and is refused, however its slashes are written.
        QTest::newRow("file escaped") << QStringLiteral("file&colon;///etc/passwd") << true;
        QTest::newRow("entity-encoded file") << QStringLiteral("file:&#47;&#47;/etc/passwd") << false;
        QTest::newRow("ftp") << QStringLiteral("ftp://example.org/x") << false;
        QTest::newRow("data") << QStringLiteral("data:text/html,x") << false;
    }

    // The check is static and needs neither a database nor a download.
    void onlyWebAddressesAreFetchable()
    {
        QFETCH(QString, name);
        QFETCH(bool, fetchable);
        QCOMPARE(TableSpecPages::isFetchable(name), fetchable);
    }
};

QTEST_GUILESS_MAIN(TestSpecialPages)

#include "tst_special_pages.moc"
