// The rule-package updaters against the stand-in's HTTPS content service: a
// newer package is fetched, checked and installed; every misbehaving answer ends
// in its status with the local package kept; unsafe addresses send nothing.

#include "manager/settings/CookieConsentUpdater.h"
#include "manager/settings/SocialMetadataUpdater.h"
#include "tests/manager/settings/RulePackageFixture.h"
#include "tests/support/StandinServer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace RulePackageFixture;

namespace {

// The warnings of the updaters' category, while a run is watched.
QStringList startupWarnings;
QStringList startupLines; // of every level
QtMessageHandler previousHandler = nullptr;

// Watches the log while it is installed as the Qt message handler. It sorts by the category's text
// and passes each message on to the earlier handler, so the test log still shows everything. A
// message may come without a category, hence the null check.
void watchStartup(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && QByteArray(context.category) == "quorvex.startup") {
        startupLines.append(message);
        if (type == QtWarningMsg)
            startupWarnings.append(message);
    }
    previousHandler(type, context, message);
}

} // namespace

class TestRulePackageUpdater : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first, while the folder it serves from still
    // exists.
    StandinServer m_standin;
    QString m_content;
    // Seed and cache are only paths until a test writes to them, so a test that writes nothing
    // runs without any local package.
    QString m_seed;
    QString m_cache;

    // The online package's folder. What is written here is requested as /content/cookie-consent/
    // and the file name.
    QString remote() const { return m_content + "/cookie-consent"; }
    // Reads the log afresh on each call, one entry for each request in order of arrival. Skipping
    // empty parts keeps the final line break from counting as a request, so an empty log gives an
    // empty list.
    QStringList requests() const
    {
        return QString::fromUtf8(packageBytes(m_dir.filePath("requests.log"))).split('\n', Qt::SkipEmptyParts);
    }
    void behave(const QByteArray& table) { packageWrite(m_content + "/standin-behaviour.json", table); }

    // One run of the cookie-consent updater to its status.
    QString run(const QUrl& base, int timeoutMs = 15000)
    {
        ConsentRulePackage::Directories folders{m_cache, m_seed, ConsentRulePackage::runtimeLibrary(m_dir.path())};
        CookieConsentUpdater updater(folders, base, nullptr, nullptr, timeoutMs);
        // The spy has to listen before start(), or an early status would be lost.
        QSignalSpy finished(&updater, &RulePackageUpdater::finished);
        updater.start();
        // The second call is deliberate: starting an updater that already runs must neither repeat
        // the requests nor give a second status.
        updater.start();
        // wait() counts only signals that arrive while it waits, so start() must not emit the
        // status before it returns, not even for a refused address. The 60 seconds lie well above
        // the longest updater timeout of 15 seconds.
        if (!finished.wait(60000))
            return "<no status>";
        // Keeps the event loop turning a little longer, so that a second status has time to arrive
        // and be counted below.
        QTest::qWait(100);
        return finished.size() == 1 ? finished.first().first().toString() : "<several statuses>";
    }

private slots:
    void initTestCase()
    {
        m_content = m_dir.filePath("content");
        QString error;
        QVERIFY2(
            m_standin.start(m_dir.filePath("standin"), &error, 60000,
                            {"--https", "--content-dir", m_content, "--request-log", m_dir.filePath("requests.log")}),
            qPrintable(error));
        QVERIFY(m_standin.httpsPort() != 0);
        // The stand-in's authority is trusted for the loopback host only.
        packageWrite(m_dir.filePath("services.json"),
                     QJsonDocument(QJsonObject{{"loopbackCaFile", m_standin.tlsAuthorityFile()}}).toJson());
        // Set for the whole process before the first updater is built, so it holds for all tests.
        qputenv("QUORVEX_SERVICES_FILE", m_dir.filePath("services.json").toUtf8());
    }

    void init()
    {
        // Qt Test calls init() before every data row, so the row's name has to be part of the
        // path. The row "index 301" gives "seed-failuresKeepLocalPackage-index_301" once the
        // spaces are replaced; a test without rows ends in a bare hyphen.
        m_seed = m_dir.filePath(QString("seed-%1-%2").arg(QTest::currentTestFunction(), QTest::currentDataTag()));
        m_cache = m_dir.filePath(QString("cache-%1-%2").arg(QTest::currentTestFunction(), QTest::currentDataTag()));
        m_seed.replace(' ', '_');
        m_cache.replace(' ', '_');
        // The remote folder is the same for all tests. Left in place, a package of the previous
        // row would be found by a row that expects nothing online.
        QDir(remote()).removeRecursively();
        behave("{}");
        // Each test compares the complete list of requests, so the log has to start empty.
        QFile::remove(m_dir.filePath("requests.log"));
    }

    void newerRemoteInstalled()
    {
        makeConsentPackage(m_seed, "1.0.0.0");
        makeConsentPackage(remote(), "2.0.0.0");
        // The expected digest comes from the index the fixture wrote, not from the updater, so the
        // status is checked against an independent value.
        const QString sha = QJsonDocument::fromJson(packageBytes(remote() + "/latest.json"))
                                .object()
                                .value("archive")
                                .toObject()
                                .value("sha256")
                                .toString();
        QCOMPARE(run(m_standin.httpsUrl("content/")), "Installed external consent package 2.0.0.0 SHA256=" + sha);
        QCOMPARE(indexVersion(m_cache), "2.0.0.0");
        // The exact list shows the order, index before archive, and also that the doubled start()
        // in run() fetched nothing twice.
        QCOMPARE(requests(), QStringList({"https GET /content/cookie-consent/latest.json",
                                          "https GET /content/cookie-consent/cookie-consent-2.0.0.0.zip"}));

        // The installed archive is checked with system tools as well, so a mistake in the
        // updater's own hashing or writing cannot confirm itself. A missing tool fails the test,
        // because waitForFinished() then returns false.
        const QString archive = m_cache + "/cookie-consent-2.0.0.0.zip";
        QProcess unzip;
        unzip.start("/usr/bin/unzip", {"-t", archive});
        QVERIFY(unzip.waitForFinished(30000));
        QCOMPARE(unzip.exitCode(), 0);
        QProcess sum;
        sum.start("/usr/bin/sha256sum", {archive});
        QVERIFY(sum.waitForFinished(30000));
        // sha256sum prints 64 hexadecimal digits and then the file name; only the digits are
        // compared.
        QCOMPARE(QString::fromLatin1(sum.readAllStandardOutput().left(64)), sha);
        QCOMPARE(packageBytes(archive), packageBytes(remote() + "/cookie-consent-2.0.0.0.zip"));
    }

    void noLocalPackage()
    {
        makeConsentPackage(remote(), "1.0.0.0");
        QVERIFY(run(m_standin.httpsUrl("content/")).startsWith("Installed external consent package 1.0.0.0 "));
        QCOMPARE(indexVersion(m_cache), "1.0.0.0");
    }

    // A first start (nothing in the cache yet) that takes the seed, or that
    // finds nothing local and installs the online package, is normal: no
    // warning, and no line that says a package is missing. A start that ends
    // without a package, or whose cache was there and unusable, or that cannot
    // install what it selected, warns.
    void firstStartWarnsOnlyOfFaults_data()
    {
        QTest::addColumn<QString>("seed");
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("cache");
        // The expected warnings in order, each given as the beginning of its text. "Cookie
        // consent: " therefore stands for any failure of the online step, whatever reason follows.
        QTest::addColumn<QStringList>("warnings");
        const QString none = "No valid external cookie-consent package; restore the consent seed or update online";
        const QString selected = "Cache unavailable/invalid; external seed selected";
        QTest::newRow("nothing local, installed online") << "" << true << "" << QStringList();
        QTest::newRow("seed taken") << "1.0.0.0" << true << "" << QStringList();
        QTest::newRow("seed taken, offline") << "1.0.0.0" << false << "" << QStringList{"Cookie consent: "};
        // Two warnings are due: first the local selection finds nothing, then the online request
        // fails too.
        QTest::newRow("nothing local, nothing online") << "" << false << "" << QStringList{none, "Cookie consent: "};
        QTest::newRow("damaged cache") << "1.0.0.0" << true << "damaged" << QStringList{selected};
        // A plain file lies where the cache folder should be, so the folder cannot be created.
        // Both remarks arrive in a single warning, joined by a space.
        QTest::newRow("no cache can be made")
            << "1.0.0.0" << true << "file" << QStringList{selected + " Cannot create safe consent cache"};
    }

    void firstStartWarnsOnlyOfFaults()
    {
        QFETCH(QString, seed);
        QFETCH(bool, online);
        QFETCH(QString, cache);
        QFETCH(QStringList, warnings);
        if (!seed.isEmpty())
            makeConsentPackage(m_seed, seed);
        if (online)
            makeConsentPackage(remote(), "1.0.0.0");
        // An index without any members makes a cache that exists but is invalid, which must warn,
        // unlike a cache that was never made.
        if (cache == "damaged")
            packageWrite(m_cache + "/latest.json", "{}");
        if (cache == "file")
            packageWrite(m_cache, "not a folder");
        // Both lists are global and would still hold the lines of the previous row.
        startupWarnings.clear();
        startupLines.clear();
        previousHandler = qInstallMessageHandler(watchStartup);
        const QString status = run(m_standin.httpsUrl("content/"));
        // The handler is put back before the first check, because a failing check leaves the
        // function at once and would otherwise leave the watcher installed for later tests.
        qInstallMessageHandler(previousHandler);
        // Comparing the sizes first also keeps the index in the loop below within range, as a
        // mismatch ends the test here.
        QCOMPARE(startupWarnings.size(), warnings.size());
        for (qsizetype at = 0; at < warnings.size(); ++at)
            QVERIFY2(startupWarnings.at(at).startsWith(warnings.at(at)), qPrintable(startupWarnings.join('\n')));
        if (online && cache != "file")
            QVERIFY2(status.startsWith("Installed external consent package 1.0.0.0 ") ||
                         status == "External consent package is current; archive download skipped",
                     qPrintable(status));
        if (warnings.isEmpty())
            QVERIFY2(startupLines.filter("No valid external").isEmpty(), qPrintable(startupLines.join('\n')));
    }

    // The remote package is not newer: no archive request.
    void remoteNotNewer_data()
    {
        QTest::addColumn<QString>("remoteVersion");
        QTest::addColumn<QByteArray>("rule");
        QTest::addColumn<QString>("status");
        QTest::newRow("same") << "2.0.0.0" << QByteArray("{\"rules\": []}")
                              << "External consent package is current; archive download skipped";
        // The leading part decides, 1 against 2, so the nines after it do not make this version
        // newer.
        QTest::newRow("older") << "1.9.9.9" << QByteArray("{\"rules\": []}")
                               << "External consent package is current; archive download skipped";
        // Other rules give the archive another digest under the same version number. The local
        // package wins, and the conflict is reported instead of "current".
        QTest::newRow("same version, other digest")
            << "2.0.0.0" << QByteArray("{\"rules\": [1]}") << "Same-version remote hash conflict; no replacement";
    }

    void remoteNotNewer()
    {
        QFETCH(QString, remoteVersion);
        QFETCH(QByteArray, rule);
        QFETCH(QString, status);
        makeConsentPackage(m_seed, "2.0.0.0");
        makeConsentPackage(remote(), remoteVersion, rule);
        QCOMPARE(run(m_standin.httpsUrl("content/")), status);
        // The index alone settles the matter, in the conflict row too.
        QCOMPARE(requests(), QStringList{"https GET /content/cookie-consent/latest.json"});
        // The start-up selection put the seed into the cache.
        QCOMPARE(indexVersion(m_cache), "2.0.0.0");
    }

    // Every failure keeps the local package.
    void failuresKeepLocalPackage_data()
    {
        QTest::addColumn<QByteArray>("behaviour");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("timeoutMs");

        // Keys of the behaviour table. A row that names the archive leaves the index intact, so
        // the run gets as far as the second request.
        const QByteArray index = "cookie-consent/latest.json";
        const QByteArray archive = "cookie-consent/cookie-consent-2.0.0.0.zip";
        // A redirect counts as a failure and is not followed; the status names the 301 itself.
        QTest::newRow("index 301") << "{\"" + index + "\": {\"status\": 301, \"location\": \"https://127.0.0.1:1/x\"}}"
                                   << "Consent update request failed (HTTP 301): " << 15000;
        // An answer of the success class that carries no content is refused like an error.
        QTest::newRow("index 204") << "{\"" + index + "\": {\"status\": 204}}"
                                   << "Consent update request failed (HTTP 204): " << 15000;
        // The announced length is enough to end the request. 65537 is one byte more than 64 KiB.
        QTest::newRow("index announced over limit") << "{\"" + index + "\": {\"announce\": 65537}}"
                                                    << "Consent update response exceeds size limit" << 15000;
        // The archive is measured against the size its index gives, which the small test package
        // keeps far below 999999.
        QTest::newRow("archive announced over size") << "{\"" + archive + "\": {\"announce\": 999999}}"
                                                     << "Consent update response exceeds size limit" << 15000;
        // Without an announced length the check of the row above has nothing to go by, so the
        // bytes have to be counted as they arrive. One byte too many is enough, and the status
        // says "body" instead of "response".
        QTest::newRow("archive body over size without length")
            << "{\"" + archive + "\": {\"noLength\": true, \"extraBytes\": 1}}"
            << "Consent update body exceeds size limit" << 15000;
        // Data keeps arriving, only slowly, so the limit has to cover the whole request and not
        // just the silence between two pieces.
        QTest::newRow("archive trickle") << "{\"" + archive + "\": {\"trickle\": 0.5}}"
                                         << "Consent update request timed out" << 15000;
        QTest::newRow("empty index") << "{\"" + index + "\": {\"emptyBody\": true}}"
                                     << "Invalid or unsupported cookie-consent index" << 15000;
        // A changed byte leaves the size as it was, so only the digest can reveal it.
        QTest::newRow("archive digest differs") << "{\"" + archive + "\": {\"flipByte\": true}}"
                                                << "Cookie-consent archive size/hash mismatch" << 15000;
    }

    void failuresKeepLocalPackage()
    {
        QFETCH(QByteArray, behaviour);
        QFETCH(QString, status);
        QFETCH(int, timeoutMs);
        makeConsentPackage(m_seed, "1.0.0.0");
        makeConsentPackage(remote(), "2.0.0.0");
        behave(behaviour);
        QElapsedTimer timer;
        timer.start();
        const QString result = run(m_standin.httpsUrl("content/"), timeoutMs);
        // The text between the two ends, such as the network's own error message, is left open.
        QVERIFY2(result.startsWith(status) && result.endsWith("; retaining local package"), qPrintable(result));
        // The seed's version is in the cache because the start-up selection put it there before
        // the download failed.
        QCOMPARE(indexVersion(m_cache), "1.0.0.0");
        QVERIFY(!QFile::exists(m_cache + "/cookie-consent-2.0.0.0.zip"));
        // The lower bound shows that the run lasted until the time limit and did not break off
        // early. The missing second is slack: a coarse Qt timer of 15000 ms may fire five percent
        // early, at 14250 ms.
        if (status.contains("timed out"))
            QVERIFY(timer.elapsed() >= 14000);
    }

    // A newer package from another upstream project is refused whole: the cache
    // stays as it was, byte for byte.
    void otherUpstreamRefused()
    {
        // Seed and cache hold the same version, so the start-up selection has no reason to write
        // to the cache and the comparison below sees only what the download did.
        makeConsentPackage(m_seed, "1.0.0.0");
        makeConsentPackage(m_cache, "1.0.0.0");
        // The version is newer and the package otherwise well formed; only the name of the
        // upstream repository differs, so nothing else can be the ground for refusal.
        makeConsentPackage(remote(), "2.0.0.0", "{\"rules\": []}",
                           QString(ConsentRulePackage::UpstreamRepository) + "-fork");
        const QMap<QString, QByteArray> before = folderContent(m_cache);
        const QString result = run(m_standin.httpsUrl("content/"));
        QVERIFY2(result.contains("Invalid cookie-consent provenance"), qPrintable(result));
        QCOMPARE(folderContent(m_cache), before);
    }

    // An unsafe base address ends the run without any request.
    void unsafeBaseSendsNothing_data()
    {
        QTest::addColumn<QUrl>("base");
        QTest::newRow("query") << m_standin.httpsUrl("content/").resolved(QUrl("?x=1"));
        QTest::newRow("plain http") << m_standin.url("content/");
        QTest::newRow("empty") << QUrl();
    }

    void unsafeBaseSendsNothing()
    {
        QFETCH(QUrl, base);
        makeConsentPackage(m_seed, "1.0.0.0");
        makeConsentPackage(remote(), "2.0.0.0");
        QCOMPARE(run(base), "HTTPS ContentUrl is invalid; retaining external local package");
        QCOMPARE(requests(), QStringList());
        // The refusal concerns only the online step; the seed has still been taken into the cache.
        QCOMPARE(indexVersion(m_cache), "1.0.0.0");
    }

    // A base without a trailing slash loses its last segment.
    void baseWithoutSlash()
    {
        // The package's path is resolved as a relative address: "content/packages" and
        // "cookie-consent/latest.json" give "content/cookie-consent/latest.json". A base that
        // names a folder therefore needs its trailing slash.
        makeConsentPackage(remote(), "1.0.0.0");
        QVERIFY(run(m_standin.httpsUrl("content/packages")).startsWith("Installed external consent package 1.0.0.0 "));
        // value(0) gives an empty string when nothing was requested, so the comparison fails
        // instead of reading past the end.
        QCOMPARE(requests().value(0), "https GET /content/cookie-consent/latest.json");
    }

    // Both updaters report through the signal of their common base class. This test checks that
    // the request failure names the social metadata, while the words for a refused address are the
    // same as for cookie consent.
    void socialMetadataWords()
    {
        SocialMetadataPackage::Directories folders{m_cache, m_seed, SocialMetadataPackage::runtimeLibrary(m_seed)};
        behave("{\"social-metadata/latest.json\": {\"status\": 204}}");
        packageWrite(m_content + "/social-metadata/latest.json", "{}");
        SocialMetadataUpdater updater(folders, m_standin.httpsUrl("content/"));
        QSignalSpy finished(&updater, &RulePackageUpdater::finished);
        updater.start();
        QVERIFY(finished.wait(60000));
        const QString status = finished.first().first().toString();
        QVERIFY2(status.startsWith("Social metadata update request failed (HTTP 204): "), qPrintable(status));

        // A user name in the address is enough for refusal.
        SocialMetadataUpdater unsafe(folders, QUrl("https://user@127.0.0.1/content/"));
        QSignalSpy refused(&unsafe, &RulePackageUpdater::finished);
        unsafe.start();
        QVERIFY(refused.wait(60000));
        QCOMPARE(refused.first().first().toString(), "HTTPS ContentUrl is invalid; retaining external local package");
    }

    void destroyedDuringDownloadEmitsNothing()
    {
        makeConsentPackage(remote(), "1.0.0.0");
        behave("{\"cookie-consent/latest.json\": {\"hold\": true}}");
        ConsentRulePackage::Directories folders{m_cache, m_seed, QString()};
        // Made on the heap so that it can be destroyed in the middle of a request.
        auto* updater = new CookieConsentUpdater(folders, m_standin.httpsUrl("content/"));
        QSignalSpy finished(updater, &RulePackageUpdater::finished);
        updater->start();
        // Waiting for the logged request makes sure that the deletion hits a download under way
        // and not one that has yet to begin.
        QTRY_VERIFY_WITH_TIMEOUT(requests().size() == 1, 30000);
        delete updater;
        // Gives late network events time to arrive; none of them may reach the deleted updater or
        // produce a status.
        QTest::qWait(500);
        QCOMPARE(finished.size(), 0);
    }

    // The timeout is held between 1 and 15000 ms: 0 and -5 become 1, 20000 becomes 15000, and the
    // upper bound itself is kept.
    void timeoutKeptInRange_data()
    {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("kept");
        QTest::newRow("zero") << 0 << 1;
        QTest::newRow("negative") << -5 << 1;
        QTest::newRow("maximum") << 15000 << 15000;
        QTest::newRow("above") << 20000 << 15000;
    }

    void timeoutKeptInRange()
    {
        QFETCH(int, given);
        QFETCH(int, kept);
        // Never started, so neither the empty folders nor the address are put to use.
        CookieConsentUpdater updater({}, QUrl("https://127.0.0.1/"), nullptr, nullptr, given);
        QCOMPARE(updater.timeoutMs(), kept);
    }

    void safeHttpsRule_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << "https://content.example/packages/" << true;
        QTest::newRow("port") << "https://content.example:8443/p/latest.json" << true;
        QTest::newRow("http") << "http://content.example/" << false;
        QTest::newRow("user") << "https://user@content.example/" << false;
        // QUrl tells an empty query from an absent one, so the bare question mark already counts
        // as a query; the bare "#" in the next row works alike.
        QTest::newRow("empty query") << "https://content.example/?" << false;
        QTest::newRow("fragment") << "https://content.example/#" << false;
        QTest::newRow("dot segment") << "https://content.example/a/./b" << false;
        QTest::newRow("dot-dot segment") << "https://content.example/a/../b" << false;
        // Percent-encoding must not hide a step to the parent folder: %2e%2e stands for two dots.
        QTest::newRow("encoded dots") << "https://content.example/a/%2e%2e/b" << false;
        QTest::newRow("backslash") << "https://content.example/a%5Cb" << false;
        // %25 is the percent sign itself. Decoded twice, a text such as %252e would turn into a
        // dot, so the sign is refused wherever it is encoded.
        QTest::newRow("encoded percent") << "https://content.example/a%25b" << false;
        QTest::newRow("no host") << "https:///path" << false;
    }

    void safeHttpsRule()
    {
        QFETCH(QString, url);
        QFETCH(bool, safe);
        QCOMPARE(safeHttps(QUrl(url)), safe);
    }
};

// Runs on a QCoreApplication: the event loop that network and timers need is there, but no display
// is required.
QTEST_GUILESS_MAIN(TestRulePackageUpdater)
#include "tst_rule_package_updater.moc"
