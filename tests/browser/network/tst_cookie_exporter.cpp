// The cookie file for yt-dlp: the engine's cookie database overlaid with the
// cookies the profile's store reported during the session, and the failures
// that leave no file.

#include "browser/webengine/WebEngineLayer.h"
#include "forensics/tools/CookieExporter.h"
#include "tests/support/SqliteProgram.h"
#include "tests/support/WebEngineTestSupport.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineCookieStore>
#include <QWebEnginePage>
#include <QWebEngineProfile>

namespace {

const QByteArray Header = "# Netscape HTTP Cookie File\n# This is a generated file for yt-dlp\n\n";

QNetworkCookie cookie(const QByteArray& name, const QByteArray& value, const QString& domain,
                      const QDateTime& expires = {})
{
    QNetworkCookie made(name, value);
    made.setDomain(domain);
    made.setPath(QStringLiteral("/"));
    if (expires.isValid())
        made.setExpirationDate(expires);
    return made;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A cookie database of the engine's layout with three rows; expiry in
// microseconds since 1601.
bool writeDatabase(const QString& folder)
{
    bool ok = false;
    SqliteProgram::run(
        folder + QStringLiteral("/Cookies"),
        QStringLiteral(
            "CREATE TABLE cookies (host_key TEXT, name TEXT, value TEXT, path TEXT, expires_utc INTEGER, is_secure "
            "INTEGER);"
            "INSERT INTO cookies VALUES ('.site.test', 'kept', 'from-db', '/', 13379000000000000, 1);"
            "INSERT INTO cookies VALUES ('site.test', 'gone', 'stale', '/', 0, 0);"
            "INSERT INTO cookies VALUES ('Site.test', 'changed', 'old', '/', 0, 0);"),
        &ok);
    return ok;
}

} // namespace

class TestCookieExporter : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Removed cookies go even when the database holds them; added ones come
    // from memory, and win over the database; a removal then an addition
    // exports the cookie. Domains compare without regard to case.
    void databaseOverlaidWithTheSession()
    {
        const QString folder = m_dir.filePath(QStringLiteral("profile"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeDatabase(folder));
        CookieExporter exporter(folder, nullptr);
        QCOMPARE(exporter.getCookieDBDirecotry(), folder);
        const QDateTime expiry = QDateTime::fromSecsSinceEpoch(1900000000, Qt::UTC);
        exporter.recordCookieRemoved(cookie("gone", "stale", QStringLiteral("site.test")));
        exporter.recordCookieAdded(cookie("changed", "new", QStringLiteral("site.TEST"), expiry));
        exporter.recordCookieAdded(cookie("again", "1", QStringLiteral("other.test")));
        exporter.recordCookieRemoved(cookie("again", "1", QStringLiteral("other.test")));
        exporter.recordCookieAdded(cookie("again", "2", QStringLiteral("other.test")));

        const QString output = m_dir.filePath(QStringLiteral("ck"));
        QString error = QStringLiteral("stale error");
        QVERIFY(exporter.tryGenerateCookiesTxtFromDb(output, &error));
        QCOMPARE(error, QString());
        // 13379000000 s since 1601 is 1734526400 s since 1970.
        QCOMPARE(readAll(output), Header + ".site.test\tTRUE\t/\tTRUE\t1734526400\tkept\tfrom-db\n"
                                           "other.test\tFALSE\t/\tFALSE\t0\tagain\t2\n"
                                           "site.TEST\tFALSE\t/\tFALSE\t1900000000\tchanged\tnew\n");

        exporter.setPath(folder);
        QVERIFY(exporter.generateCookiesTxtFromDb(output));
        QVERIFY(readAll(output).contains("gone\tstale"));
    }

    // Without a readable database only a session record makes a file; without
    // one the export fails and an older file is gone.
    void missingDatabase()
    {
        const QString folder = m_dir.filePath(QStringLiteral("empty-profile"));
        QVERIFY(QDir().mkpath(folder));
        CookieExporter exporter(folder, nullptr);
        const QString output = m_dir.filePath(QStringLiteral("cks"));
        QFile old(output);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old cookies");
        old.close();
        QString error;
        QVERIFY(!exporter.tryGenerateCookiesTxtFromDb(output, &error));
        QCOMPARE(error, QStringLiteral("Browser cookie database is unavailable: %1")
                            .arg(QDir::toNativeSeparators(folder + QStringLiteral("/Cookies"))));
        QVERIFY(!QFile::exists(output));

        exporter.recordCookieAdded(cookie("live", "v", QStringLiteral(".site.test")));
        QVERIFY(exporter.tryGenerateCookiesTxtFromDb(output, &error));
        QCOMPARE(readAll(output), Header + ".site.test\tTRUE\t/\tFALSE\t0\tlive\tv\n");

        QVERIFY(!exporter.tryGenerateCookiesTxtFromDb(m_dir.filePath(QStringLiteral("missing/ck")), &error));
        QVERIFY(error.startsWith(QStringLiteral("Unable to create yt-dlp cookie file: ")));
    }

    // A cookie set in the profile's store reaches the file; attaching twice
    // records it once.
    void followsTheProfileStore()
    {
        const QString folder = m_dir.filePath(QStringLiteral("engine-profile"));
        QWebEngineProfile profile(QStringLiteral("cookie-export"));
        profile.setPersistentStoragePath(folder);
        // The store reports changes once a page of the profile has loaded.
        QWebEnginePage page(&profile);
        QSignalSpy loaded(&page, &QWebEnginePage::loadFinished);
        page.setHtml(QStringLiteral("<p>cookies</p>"), QUrl(QStringLiteral("https://store.test/")));
        QVERIFY(loaded.wait(20000));
        CookieExporter exporter(profile.persistentStoragePath(), nullptr);
        exporter.attachCookieStore(nullptr);
        exporter.attachCookieStore(profile.cookieStore());
        exporter.attachCookieStore(profile.cookieStore());
        QNetworkCookie set("engine", "seen");
        set.setPath(QStringLiteral("/"));
        profile.cookieStore()->setCookie(set, QUrl(QStringLiteral("https://store.test/")));
        const QString output = m_dir.filePath(QStringLiteral("engine-ck"));
        QTRY_VERIFY_WITH_TIMEOUT(
            exporter.tryGenerateCookiesTxtFromDb(output) && readAll(output).contains("\tengine\tseen\n"), 20000);
        QCOMPARE(readAll(output).count("\tengine\tseen\n"), 1);
        profile.cookieStore()->deleteCookie(set, QUrl(QStringLiteral("https://store.test/")));
        QTRY_VERIFY_WITH_TIMEOUT(
            exporter.tryGenerateCookiesTxtFromDb(output) && !readAll(output).contains("\tengine\t"), 20000);
    }
};

int main(int argc, char* argv[])
{
    WebEngineTest::prepareEngine();
    QGuiApplication app(argc, argv);
    TestCookieExporter test;
    const int result = QTest::qExec(&test, argc, argv);
    WebEngineLayer::shutdown();
    return result;
}

#include "tst_cookie_exporter.moc"
