// The yt-dlp updater: the program checks, the version query of a fake yt-dlp,
// the latest release from the stand-in's release API over HTTPS, the update
// through "-U" and the version read again after it, and the failures of each
// step as the status the settings window shows.

#include "forensics/tools/YtDlpRules.h"
#include "forensics/tools/YtDlpUpdater.h"

#include "core/records/FileSystemUtil.h"
#include "core/records/SystemVars.h"
#include "core/util/DisplayText.h"
#include "tests/forensics/tools/ToolRuntimeFixture.h"
#include "tests/support/StandinServer.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Answers "--version" with the content of "version" beside it; "-U" writes
// "updated" and, when "next" exists beside it, makes that the new "version". A
// file "fail<argument>" beside it makes that call fail with its text on standard
// error. Every call is logged to "calls".
const char FakeYtDlp[] = R"(#!/bin/sh
here=$(dirname "$0")
echo "$1" >> "$here/calls"
if [ -f "$here/fail$1" ]; then cat "$here/fail$1" >&2; exit 2; fi
case "$1" in
  --version) cat "$here/version" ;;
  -U) echo updated > "$here/updated"; [ -f "$here/next" ] && mv "$here/next" "$here/version"
      echo "Updated yt-dlp to stable@2099.01.01" ;;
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

class TestYtDlpUpdater : public QObject, protected ToolRuntimeFixture::StandinCase
{
    Q_OBJECT

    QString m_program;

    QString path(const QString& name) const { return m_dir.filePath(QStringLiteral("bin/") + name); }
    QString api() const { return m_standin.httpsUrl().toString().chopped(1); }

    void waitIdle(YtDlpUpdater& updater) { QTRY_VERIFY_WITH_TIMEOUT(!updater.busy(), 30000); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("bin"))));
        behave(R"({"held/repos/yt-dlp/yt-dlp/releases/latest": {"hold": true}})");
        // The tool runtime's releases are below the content service.
        const QString error =
            startStandin({{QStringLiteral("releaseApi"), QStringLiteral("HTTPS/content/api")},
                          {QStringLiteral("releaseDownloadSite"), QStringLiteral("HTTPS/content/site")}});
        QVERIFY2(error.isEmpty(), qPrintable(error));
        m_program = path(QStringLiteral("yt-dlp"));
        ytDlpWrite(m_program, FakeYtDlp,
                   QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    }

    void init()
    {
        for (const char* name : {"calls", "updated", "next", "fail--version", "fail-U", "yt-dlp.version"})
            QFile::remove(path(QLatin1String(name)));
        QFile::remove(m_standin.dataDir() + QStringLiteral("/ytdlp-release"));
        QFile::remove(requestLog());
        ytDlpWrite(path(QStringLiteral("version")), "stable@2024.08.06\n");
    }

    void normalizeVersion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("version");
        QTest::newRow("stable") << "stable@2024.08.06"
                                << "2024.08.06";
        QTest::newRow("nightly") << "nightly@2025.01.15"
                                 << "2025.01.15";
        QTest::newRow("program name") << " yt-dlp 2025.01.15 "
                                      << "2025.01.15";
        QTest::newRow("leading v") << "v2.1.0"
                                   << "2.1.0";
        QTest::newRow("blanks") << "   "
                                << "";
        QTest::newRow("upper-case V kept") << "V2.1.0"
                                           << "V2.1.0";
    }

    void normalizeVersion()
    {
        QFETCH(QString, text);
        QTEST(YtDlpUpdater::normalizeVersion(text), "version");
    }

    void extractVersionFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("version");
        QTest::newRow("plain") << "2024.08.06"
                               << "2024.08.06";
        QTest::newRow("last one wins") << "Current version: 2024.08.06\nUpdated yt-dlp to stable@2024.12.13"
                                       << "2024.12.13";
        QTest::newRow("nightly build number dropped") << "nightly@2025.01.15.232712"
                                                      << "2025.01.15";
        QTest::newRow("no date") << "yt-dlp is up to date"
                                 << "";
        QTest::newRow("short parts") << "2024.8.6"
                                     << "";
    }

    void extractVersionFromText()
    {
        QFETCH(QString, text);
        QTEST(YtDlpUpdater::extractVersionFromText(text), "version");
    }

    void compareVersions_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("older day") << "2024.08.06"
                                   << "2024.12.13" << -1;
        QTest::newRow("equal") << "2026.12.01"
                               << "2026.12.01" << 0;
        QTest::newRow("numbers, not text") << "2024.08.06"
                                           << "2024.8.6" << 0;
        QTest::newRow("extra part is newer") << "2024.08.06"
                                             << "2024.08.06.1" << -1;
        QTest::newRow("any separator") << "v2.10.0"
                                       << "2.9-1" << 1;
        QTest::newRow("oversized part counts as 0") << "99999999999.1"
                                                    << "0.1" << 0;
        QTest::newRow("empty") << ""
                               << "0" << 0;
    }

    void compareVersions()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QTEST(YtDlpUpdater::compareVersions(a, b), "order");
    }

    // A program that cannot run is named in the status; the newest release is
    // still looked up, and nothing is offered to update. Its path stands in a
    // left-to-right isolate (an Arabic window read "usr/bin/yt-dlp/").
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
        ytDlpWrite(m_standin.dataDir() + QStringLiteral("/ytdlp-release"), "2024.12.13\n");
        YtDlpUpdater updater(path(program), api());
        QCOMPARE(updater.statusText(), status.arg(DisplayText::leftToRight(path(program))));
        updater.checkForUpdate();
        waitIdle(updater);
        QCOMPARE(updater.latestVersion(), QStringLiteral("2024.12.13"));
        QCOMPARE(updater.currentVersion(), QString());
        QCOMPARE(updater.statusText(), status.arg(DisplayText::leftToRight(path(program))));
        QVERIFY(!updater.updateAvailable());
        QSignalSpy busy(&updater, &YtDlpUpdater::busyChanged);
        updater.update();
        QCOMPARE(busy.count(), 0);
        QCOMPARE(updater.statusText(), status.arg(DisplayText::leftToRight(path(program))));
    }

    // Check, then an update that changes nothing, then one that installs: the
    // installed version is what the program reports, never what "-U" printed.
    void checkThenUpdate()
    {
        ytDlpWrite(m_standin.dataDir() + QStringLiteral("/ytdlp-release"), "2024.12.13\n");
        YtDlpUpdater updater(m_program, api());
        QCOMPARE(updater.currentVersion(), QString());
        QVERIFY(!updater.updateAvailable());
        // Not known to be needed yet: nothing runs, not even a message.
        updater.update();
        QVERIFY(!updater.busy());
        QCOMPARE(updater.statusText(), QString());

        updater.checkForUpdate();
        QVERIFY(updater.busy());
        QVERIFY(!updater.updating());
        QCOMPARE(updater.statusText(), QStringLiteral("Checking yt-dlp..."));
        // A second check while busy does nothing.
        updater.checkForUpdate();
        waitIdle(updater);
        QCOMPARE(updater.currentVersion(), QStringLiteral("2024.08.06"));
        QCOMPARE(updater.latestVersion(), QStringLiteral("2024.12.13"));
        QVERIFY(updater.updateAvailable());
        QCOMPARE(updater.statusText(), QStringLiteral("Update available"));
        QCOMPARE(ytDlpRead(path(QStringLiteral("calls"))), QByteArray("--version\n"));
        QCOMPARE(ytDlpRead(path(QStringLiteral("yt-dlp.version"))), QByteArray("2024.08.06\n"));
        QCOMPARE(ytDlpRead(requestLog()), QByteArray("https GET /repos/yt-dlp/yt-dlp/releases/latest\n"));

        // The cached version is shown first by the next updater.
        QCOMPARE(YtDlpUpdater(m_program, QString()).currentVersion(), QStringLiteral("2024.08.06"));

        QSignalSpy updating(&updater, &YtDlpUpdater::updatingChanged);
        updater.update();
        QVERIFY(updater.busy());
        QVERIFY(updater.updating());
        QCOMPARE(updater.statusText(), QStringLiteral("Updating yt-dlp..."));
        waitIdle(updater);
        QVERIFY(!updater.updating());
        QCOMPARE(updating.count(), 2);
        QCOMPARE(updater.statusText(), QStringLiteral("Update finished"));
        QCOMPARE(updater.currentVersion(), QStringLiteral("2024.08.06"));
        QCOMPARE(updater.latestVersion(), QStringLiteral("2024.12.13"));
        QVERIFY(updater.updateAvailable());
        QCOMPARE(ytDlpRead(path(QStringLiteral("calls"))), QByteArray("--version\n-U\n--version\n"));
        QCOMPARE(ytDlpRead(path(QStringLiteral("yt-dlp.version"))), QByteArray("2024.08.06\n"));

        ytDlpWrite(path(QStringLiteral("next")), "stable@2024.12.13\n");
        updater.update();
        waitIdle(updater);
        QCOMPARE(updater.statusText(), QStringLiteral("Update finished"));
        QCOMPARE(updater.currentVersion(), QStringLiteral("2024.12.13"));
        QVERIFY(!updater.updateAvailable());
        QVERIFY(QFileInfo::exists(path(QStringLiteral("updated"))));
        QCOMPARE(ytDlpRead(path(QStringLiteral("yt-dlp.version"))), QByteArray("2024.12.13\n"));
    }

    void alreadyUpToDate()
    {
        ytDlpWrite(m_standin.dataDir() + QStringLiteral("/ytdlp-release"), "v2024.08.06\n");
        YtDlpUpdater updater(m_program, api());
        updater.checkForUpdate();
        waitIdle(updater);
        QCOMPARE(updater.statusText(), QStringLiteral("Already up to date"));
        QCOMPARE(updater.latestVersion(), QStringLiteral("2024.08.06"));
        QVERIFY(!updater.updateAvailable());
    }

    // Each failing step ends the check with its own status, never busy.
    void failures_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("status");
        QTest::newRow("version query fails") << "fail--version"
                                             << ""
                                             << "Failed to read current version: broken install";
        QTest::newRow("release not found") << ""
                                           << "content/none"
                                           << "Failed to fetch latest version: ";
        QTest::newRow("release API over HTTP") << ""
                                               << "http"
                                               << "Failed to fetch latest version: Downloads require HTTPS";
        QTest::newRow("release server never answers") << ""
                                                      << "content/held"
                                                      << "Failed to fetch latest version: ";
        QTest::newRow("update fails") << "fail-U"
                                      << ""
                                      << "Update failed: broken install";
    }

    void failures()
    {
        QFETCH(QString, failing);
        QFETCH(QString, api);
        QFETCH(QString, status);
        if (!failing.isEmpty())
            ytDlpWrite(path(failing), "broken install\n");
        const QString base = api.isEmpty()                  ? this->api()
                             : api == QLatin1String("http") ? m_standin.url().toString().chopped(1)
                                                            : this->api() + QLatin1Char('/') + api;
        YtDlpUpdater updater(m_program, base);
        updater.setReleaseTimeoutMs(1500);
        QElapsedTimer clock;
        clock.start();
        updater.checkForUpdate();
        waitIdle(updater);
        QVERIFY(clock.elapsed() < 15000);
        if (failing == QLatin1String("fail-U")) {
            updater.update();
            waitIdle(updater);
            QVERIFY(!updater.updating());
            QCOMPARE(updater.currentVersion(), QStringLiteral("2024.08.06"));
        }
        QVERIFY2(updater.statusText().startsWith(status), qPrintable(updater.statusText()));
        if (status.endsWith(QLatin1String(": ")))
            QVERIFY(updater.statusText().size() > status.size());
        if (api == QLatin1String("http"))
            QVERIFY(!QFileInfo::exists(requestLog()));
    }

    // A JSON reply without a tag leaves the latest version unknown; a reply
    // that is no JSON object is refused.
    void releaseReply_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("status");
        QTest::newRow("no tag") << QByteArray(R"({"name": "x"})") << "Already up to date";
        QTest::newRow("not JSON") << QByteArray("<html>rate limited</html>")
                                  << "Invalid response while fetching latest version";
        QTest::newRow("JSON array") << QByteArray(R"([{"tag_name": "2099.01.01"}])")
                                    << "Invalid response while fetching latest version";
    }

    void releaseReply()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, status);
        const QString folder = m_content + QStringLiteral("/reply/repos/yt-dlp/yt-dlp/releases");
        QVERIFY(QDir().mkpath(folder));
        ytDlpWrite(folder + QStringLiteral("/latest"), body);
        YtDlpUpdater updater(m_program, api() + QStringLiteral("/content/reply"));
        updater.checkForUpdate();
        waitIdle(updater);
        QCOMPARE(updater.statusText(), status);
        QCOMPARE(updater.latestVersion(), QString());
        QVERIFY(!updater.updateAvailable());
    }

    // The program that the downloads run is the one the settings name: one
    // outside the application's folder (here the one QUORVEX_YT_DLP names, as
    // Debian's /usr/bin/yt-dlp without it) is checked and named, but neither
    // offered for update nor given a version file beside it.
    void programOfTheDownloads()
    {
        const QString release = m_content + QStringLiteral("/api/repos/yt-dlp/yt-dlp/releases/latest");
        QVERIFY(QDir().mkpath(QFileInfo(release).path()));
        ytDlpWrite(release, R"({"tag_name": "2024.12.13"})");
        const auto restore = qScopeGuard([release] {
            qunsetenv("QUORVEX_YT_DLP");
            QFile::remove(release);
        });
        qputenv("QUORVEX_YT_DLP", m_program.toUtf8());
        YtDlpUpdater updater;
        QCOMPARE(updater.ytDlpPath(), m_program);
        QVERIFY(!updater.ownProgram());
        QCOMPARE(updater.statusText(), QString());
        updater.checkForUpdate();
        waitIdle(updater);
        QCOMPARE(updater.currentVersion(), QStringLiteral("2024.08.06"));
        QCOMPARE(updater.latestVersion(), QStringLiteral("2024.12.13"));
        QCOMPARE(updater.statusText(), QStringLiteral("Runs %1, which is updated where it was installed.\nA newer "
                                                      "release is out.")
                                           .arg(DisplayText::leftToRight(m_program)));
        QVERIFY(!updater.updateAvailable());
        updater.update();
        QVERIFY(!updater.busy());
        QCOMPARE(ytDlpRead(path(QStringLiteral("calls"))), QByteArray("--version\n"));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("yt-dlp.version"))));

        qunsetenv("QUORVEX_YT_DLP");
        QCOMPARE(YtDlpUpdater().ytDlpPath(), YtDlpRules::ytDlpPath());
    }

    // With the tool runtime enabled both operations are the runtime's refresh
    // of the video group, and the versions are its descriptions.
    void runtimeMode()
    {
        QCOMPARE(ToolRuntimeFixture::publishVideoRelease(m_content, m_dir.filePath(QStringLiteral("zip"))).size(), 2);
        SystemVars* vars = SystemVars::GetInstance();
        vars->domain = QStringLiteral("offline.quorvex.local");
        vars->appType = int(Enums::AppTypes::Kalvent);
        FileSystemUtil::AppDataDir = m_dir.filePath(QStringLiteral("appdata"));
        const auto restore = qScopeGuard([vars] {
            vars->domain.clear();
            vars->appType = int(Enums::AppTypes::Quorvex);
        });
        YtDlpUpdater updater;
        QCOMPARE(updater.ytDlpPath(), QCoreApplication::applicationDirPath() + QStringLiteral("/YT-DLP/yt-dlp"));
        QCOMPARE(updater.statusText(), QString());

        updater.checkForUpdate();
        QVERIFY(updater.busy());
        QCOMPARE(updater.statusText(), QStringLiteral("Checking yt-dlp and Deno..."));
        waitIdle(updater);
        QCOMPARE(updater.statusText(), QStringLiteral("Update available"));
        QCOMPARE(updater.currentVersion(), QString());
        QCOMPARE(updater.latestVersion(), QStringLiteral("yt-dlp 2025.01.15 / Deno 2.1.4"));
        QVERIFY(updater.updateAvailable());

        updater.update();
        QVERIFY(updater.updating());
        QCOMPARE(updater.statusText(), QStringLiteral("Updating yt-dlp and Deno..."));
        QTRY_VERIFY_WITH_TIMEOUT(!updater.busy(), 60000);
        QCOMPARE(updater.statusText(),
                 QStringLiteral("yt-dlp and Deno are ready. New downloads will use this version."));
        QCOMPARE(updater.currentVersion(), QStringLiteral("yt-dlp 2025.01.15 / Deno 2.1.4"));
        QVERIFY(!updater.updateAvailable());
        QVERIFY(!updater.updating());
        QVERIFY(updater.ytDlpPath().startsWith(FileSystemUtil::AppDataDir +
                                               QStringLiteral("/offline.quorvex.local/YT-DLP/runtime-")));

        // A failed look-up is shown and still ends the update.
        ytDlpWrite(m_content + QStringLiteral("/api/repos/denoland/deno/releases/latest"), R"({"tag_name": "2.1.4"})");
        updater.update();
        QTRY_VERIFY_WITH_TIMEOUT(!updater.busy(), 60000);
        QVERIFY(!updater.updating());
        QCOMPARE(updater.statusText(), QStringLiteral("Invalid stable release version"));
        QCOMPARE(updater.currentVersion(), QStringLiteral("yt-dlp 2025.01.15 / Deno 2.1.4"));
        QCOMPARE(updater.latestVersion(), QString());
    }
};

QTEST_GUILESS_MAIN(TestYtDlpUpdater)
#include "tst_yt_dlp_updater.moc"
