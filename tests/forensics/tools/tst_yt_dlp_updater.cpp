// The yt-dlp updater: the program checks, the version query of a fake yt-dlp,
// the latest release from the stand-in's feed, the update through "-U", and the
// failures of each step as the status the settings window shows.

#include "forensics/tools/YtDlpUpdater.h"

#include "tests/support/StandinServer.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Answers "--version" with the first word of "version" beside it and "-U" by
// writing "updated"; a file "fail<argument>" beside it makes that call fail with
// its text on standard error. Every call is logged to "calls".
const char FakeYtDlp[] = R"(#!/bin/sh
here=$(dirname "$0")
echo "$1" >> "$here/calls"
if [ -f "$here/fail$1" ]; then cat "$here/fail$1" >&2; exit 2; fi
case "$1" in
  --version) cat "$here/version" ;;
  -U) echo updated > "$here/updated"; echo "Updated yt-dlp" ;;
  *) exit 3 ;;
esac
)";

void ytDlpWrite(const QString& path, const QByteArray& bytes, QFile::Permissions permissions = {})
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    if (permissions)
        QVERIFY(file.setPermissions(permissions));
}

QByteArray ytDlpRead(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestYtDlpUpdater : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    StandinServer m_standin;
    QString m_program;

    QString path(const QString& name) const { return m_dir.filePath(QStringLiteral("bin/") + name); }

    void waitIdle(YtDlpUpdater& updater) { QTRY_VERIFY_WITH_TIMEOUT(!updater.busy(), 30000); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("bin"))));
        QString error;
        QVERIFY2(m_standin.start(m_dir.filePath(QStringLiteral("standin")), &error), qPrintable(error));
        m_program = path(QStringLiteral("yt-dlp"));
        ytDlpWrite(m_program, FakeYtDlp,
                   QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    }

    void init()
    {
        for (const char* name : {"calls", "updated", "fail--version", "fail-U", "yt-dlp.version"})
            QFile::remove(path(QLatin1String(name)));
        QFile::remove(m_standin.dataDir() + QStringLiteral("/ytdlp-release"));
        ytDlpWrite(path(QStringLiteral("version")), "2026.11.01\n");
    }

    void compareVersions_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("older day") << "2026.11.01"
                                   << "2026.12.01" << -1;
        QTest::newRow("equal") << "2026.12.01"
                               << "2026.12.01" << 0;
        QTest::newRow("numbers, not text") << "2026.10.09"
                                           << "2026.9.30" << 1;
        QTest::newRow("extra part is newer") << "2026.12.01.1"
                                             << "2026.12.01" << 1;
        QTest::newRow("leading v ignored") << "v2026.12.01"
                                           << "2026.12.01" << 0;
    }

    void compareVersions()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        const int result = YtDlpUpdater::compareVersions(a, b);
        QCOMPARE(result < 0 ? -1 : result > 0 ? 1 : 0, order);
    }

    // A program that cannot run is named in the status; no check starts.
    void unusableProgram_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("status");
        QTest::newRow("missing") << "missing/yt-dlp"
                                 << "yt-dlp not found: %1";
        QTest::newRow("folder") << "folder"
                                << "yt-dlp path is not a file: %1";
        QTest::newRow("not executable") << "plain"
                                        << "yt-dlp is not executable: %1";
    }

    void unusableProgram()
    {
        QFETCH(QString, program);
        QFETCH(QString, status);
        QVERIFY(QDir().mkpath(path(QStringLiteral("folder"))));
        ytDlpWrite(path(QStringLiteral("plain")), FakeYtDlp, QFile::ReadOwner | QFile::WriteOwner);
        YtDlpUpdater updater(path(program), m_standin.url(QStringLiteral("ytdlp/releases/latest")).toString());
        QSignalSpy busy(&updater, &YtDlpUpdater::busyChanged);
        updater.checkForUpdate();
        QCOMPARE(updater.statusText(), status.arg(path(program)));
        QVERIFY(!updater.busy());
        QCOMPARE(busy.count(), 0);
        updater.update();
        QCOMPARE(busy.count(), 0);
    }

    // Check, then update: versions, cache, status and the program's calls.
    void checkThenUpdate()
    {
        YtDlpUpdater updater(m_program, m_standin.url(QStringLiteral("ytdlp/releases/latest")).toString());
        QCOMPARE(updater.currentVersion(), QString());
        QVERIFY(!updater.updateAvailable());
        // Not known to be needed yet: nothing runs.
        updater.update();
        QVERIFY(!updater.busy());

        updater.checkForUpdate();
        QVERIFY(updater.busy());
        QVERIFY(!updater.updating());
        QCOMPARE(updater.statusText(), QStringLiteral("Checking yt-dlp..."));
        // A second check while busy does nothing.
        updater.checkForUpdate();
        waitIdle(updater);
        QCOMPARE(updater.currentVersion(), QStringLiteral("2026.11.01"));
        QCOMPARE(updater.latestVersion(), QStringLiteral("2026.12.01"));
        QVERIFY(updater.updateAvailable());
        QCOMPARE(updater.statusText(), QStringLiteral("Update available"));
        QCOMPARE(ytDlpRead(path(QStringLiteral("calls"))), QByteArray("--version\n"));
        QCOMPARE(ytDlpRead(path(QStringLiteral("yt-dlp.version"))).trimmed(), QByteArray("2026.11.01"));

        // The cached version is shown first by the next updater.
        QCOMPARE(YtDlpUpdater(m_program, QString()).currentVersion(), QStringLiteral("2026.11.01"));

        QSignalSpy updating(&updater, &YtDlpUpdater::updatingChanged);
        updater.update();
        QVERIFY(updater.busy());
        QVERIFY(updater.updating());
        QCOMPARE(updater.statusText(), QStringLiteral("Updating yt-dlp..."));
        waitIdle(updater);
        QVERIFY(!updater.updating());
        QCOMPARE(updating.count(), 2);
        QCOMPARE(updater.statusText(), QStringLiteral("Update finished"));
        QCOMPARE(updater.currentVersion(), QStringLiteral("2026.12.01"));
        QVERIFY(!updater.updateAvailable());
        QVERIFY(QFileInfo::exists(path(QStringLiteral("updated"))));
        QCOMPARE(ytDlpRead(path(QStringLiteral("yt-dlp.version"))).trimmed(), QByteArray("2026.12.01"));
    }

    void alreadyUpToDate()
    {
        ytDlpWrite(m_standin.dataDir() + QStringLiteral("/ytdlp-release"), "2026.11.01\n");
        YtDlpUpdater updater(m_program, m_standin.url(QStringLiteral("ytdlp/releases/latest")).toString());
        updater.checkForUpdate();
        waitIdle(updater);
        QCOMPARE(updater.statusText(), QStringLiteral("Already up to date"));
        QVERIFY(!updater.updateAvailable());
    }

    // Each failing step ends the check with its own status, never busy.
    void failures_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("feed");
        QTest::addColumn<QString>("status");
        QTest::newRow("version query fails") << "fail--version"
                                             << "ytdlp/releases/latest"
                                             << "Failed to read current version: broken install";
        QTest::newRow("feed without a tag") << ""
                                            << "ip"
                                            << "Invalid response while fetching latest version";
        QTest::newRow("feed not found") << ""
                                        << "ytdlp/none"
                                        << "Failed to fetch latest version: ";
        QTest::newRow("update fails") << "fail-U"
                                      << "ytdlp/releases/latest"
                                      << "Update failed: broken install";
    }

    void failures()
    {
        QFETCH(QString, failing);
        QFETCH(QString, feed);
        QFETCH(QString, status);
        if (!failing.isEmpty())
            ytDlpWrite(path(failing), "broken install\n");
        YtDlpUpdater updater(m_program, m_standin.url(feed).toString());
        updater.checkForUpdate();
        waitIdle(updater);
        if (failing == QLatin1String("fail-U")) {
            updater.update();
            waitIdle(updater);
            QVERIFY(!updater.updating());
            QCOMPARE(updater.currentVersion(), QStringLiteral("2026.11.01"));
        }
        QVERIFY2(updater.statusText().startsWith(status), qPrintable(updater.statusText()));
        if (status.endsWith(QLatin1String(": ")))
            QVERIFY(updater.statusText().size() > status.size());
    }
};

QTEST_GUILESS_MAIN(TestYtDlpUpdater)
#include "tst_yt_dlp_updater.moc"
