// The real browser program refuses a session whose case or acquisition id could
// name no folder of its own: it ends with its named exit code before it creates
// anything, not even its log file, in the acquisition and in the review role.

#include "BrowserHarness.h"

#include "browser/app/BrowserStartup.h"

class TestBrowserIdentifiers : public QObject
{
    Q_OBJECT

private slots:
    void malformedIdsCreateNothing_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value"); // null: unset
        QTest::addColumn<bool>("review");
        QTest::newRow("acquisition id unset") << "VELMO_ACQID" << QString() << false;
        QTest::newRow("acquisition id empty") << "VELMO_ACQID" << QString("") << false;
        QTest::newRow("acquisition id as a path") << "VELMO_ACQID" << QString("../x") << false;
        QTest::newRow("acquisition id cut short") << "VELMO_ACQID" << QString("A-2026") << false;
        QTest::newRow("review, acquisition id as a path") << "VELMO_ACQID" << QString("../x") << true;
        QTest::newRow("case id unset") << "VELMO_CASEID" << QString() << false;
        QTest::newRow("review, case id as a path") << "VELMO_CASEID" << QString("../../..") << true;
    }

    void malformedIdsCreateNothing()
    {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QFETCH(bool, review);
        BrowserHarness browser;
        browser.writeConfiguration({});
        QVERIFY(browser.listen());
        if (value.isNull())
            browser.environment.remove(variable);
        else
            browser.environment.insert(variable, value);
        if (review)
            browser.environment.insert(QStringLiteral("VELMO_ISREVIEW"), QStringLiteral("1"));
        const QString data = browser.home.path();
        const QStringList before = BrowserHarness::listing(data);

        browser.start();
        QCOMPARE(browser.waitForExit(60000), int(BrowserStartup::InvalidSessionIdentifiers));
        const QByteArray output = browser.process.readAll();
        QVERIFY2(output.contains(variable == QLatin1String("VELMO_ACQID") ? "The acquisition id" : "The case id"),
                 output.constData());
        QVERIFY(!browser.server.hasPendingConnections());
        QCOMPARE(BrowserHarness::listing(data), before);
    }

    // The harness's own ids are in the form: the same start goes on to the handshake.
    void wellFormedIdsStart()
    {
        BrowserHarness browser;
        browser.writeConfiguration({});
        QVERIFY(browser.startServices());
        QVERIFY(browser.listen());
        browser.start();
        QVERIFY(browser.server.waitForNewConnection(60000));
    }
};

QTEST_GUILESS_MAIN(TestBrowserIdentifiers)
#include "tst_browser_identifiers.moc"
