// The end of a browser run in the case manager, against a stub browser that
// writes a fixture acquisition and ends as told: packaging, the runs that
// create nothing, the user agent recorded, recovery of an acquisition without
// database, batches with and without every stored proxy (and one in the real
// browser, of a page and of one refused for its certificate), stray recorders ended
// after a run, and the review of a packaged acquisition in the real browser,
// asked for from the review prompt, with its busy pop-up and its clean-up.

#include "manager/control/KalventController.h"

#include "core/archive/Bit7zWrapper.h"
#include "core/db/AcquisitionDatabase.h"
#include "core/db/AcquisitionMetaOperations.h"
#include "core/records/AcquisitionErrorNotes.h"
#include "core/records/Event.h"
#include "core/records/FileDigests.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/RecordTextTable.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "core/records/TimeStamp.h"
#include "core/sealing/AcquisitionHashList.h"
#include "core/sealing/Telemetry.h"
#include "core/util/DisplayText.h"
#include "core/util/StoredReasons.h"
#include "manager/launch/AcquisitionRunRecord.h"
#include "manager/settings/Configuration.h"
#include "shared/startupchannel/AcquisitionStartupProtocol.h"
#include "shared/useractivity/Logger.h"
#include "tests/browser/review/TimelineFixtures.h"
#include "tests/core/sealing/SealingTestSupport.h"
#include "tests/manager/common/ManagerTestHost.h"
#include "tests/support/BandedPage.h"
#include "tests/support/CustodyRows.h"
#include "tests/support/LoopbackSite.h"
#include "tests/support/SealedRecords.h"
#include "tests/support/SqliteProgram.h"
#include "tests/support/StandinServer.h"
#include "tests/support/TestSupport.h"
#include "tests/support/X11TestSupport.h"

#include "WebEngineTestSupport.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <functional>
#include <memory>

namespace {

const QString Domain = QStringLiteral("completion.test");
const QString Email = QStringLiteral("investigator@example.test");
const QString CaseId = QStringLiteral("C-20261201-080000000UTC");
const QString Placeholder = QStringLiteral("A-20000101-000000000UTC");
// tshark as it refuses a user without capture rights, and the reason the case
// manager reads from it.
const QByteArray RefusingTshark("echo \"Capturing on 'any'\" >&2\n"
                                "echo 'tshark: You do not have permission to capture on device \"any\".' >&2\n"
                                "echo '(socket: Operation not permitted)' >&2\nexit 2\n");
const QString Refusal = QStringLiteral("tshark ended with exit code 2: You do not have permission to capture on "
                                       "device \"any\". (socket: Operation not permitted)");

void touch(const QString& path, const QByteArray& bytes = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

using ManagerTestHost::listing;

QStringList archiveEntries(const QString& archive)
{
    Bit7zWrapper archives;
    QStringList names;
    for (const auto& entry : archives.getFileList(archive))
        names.append(QDir::fromNativeSeparators(entry.first));
    names.sort();
    return names;
}

// What the controller's acquisitionBrowserShown read at each of its changes
// while this lives: the main window rests while it is true.
class ShownChanges
{
public:
    explicit ShownChanges(KalventController* controller)
        : m_connection(QObject::connect(controller, &KalventController::acquisitionBrowserShownChanged,
                                        [this, controller] { m_values.append(controller->acquisitionBrowserShown()); }))
    {}
    ~ShownChanges() { QObject::disconnect(m_connection); }
    ShownChanges(const ShownChanges&) = delete;
    ShownChanges& operator=(const ShownChanges&) = delete;
    QList<bool> values() const { return m_values; }

private:
    QList<bool> m_values;
    QMetaObject::Connection m_connection;
};

// Every file read for its digests while this lives: its path, and whether the
// interface thread read it.
class DigestReads
{
public:
    struct Read
    {
        QString path;
        bool onInterfaceThread = false;
    };

    DigestReads() { FileDigests::setReadObserver(&DigestReads::note); }
    ~DigestReads()
    {
        FileDigests::setReadObserver(nullptr);
        const QMutexLocker locker(&s_mutex);
        s_reads.clear();
    }
    DigestReads(const DigestReads&) = delete;
    DigestReads& operator=(const DigestReads&) = delete;

    QList<Read> taken() const
    {
        const QMutexLocker locker(&s_mutex);
        return s_reads;
    }

private:
    static void note(const QString& path)
    {
        const bool interfaceThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        const QMutexLocker locker(&s_mutex);
        s_reads.append({QFileInfo(path).absoluteFilePath(), interfaceThread});
    }

    static inline QMutex s_mutex;
    static inline QList<Read> s_reads;
};

} // namespace

class TestAcquisitionCompletion : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    StandinServer m_standin;
    ManagerTestHost::Controller m_host;
    QString m_userFolder;
    QString m_fixture;
    QString m_networkFolder; // relative to an acquisition folder
    int m_serial = 0;

    QString appData() const { return m_home.filePath(Domain); }
    QString caseFolder() const { return m_userFolder + QLatin1Char('/') + CaseId; }
    QString runsFile() const { return m_home.filePath(QStringLiteral("runs.jsonl")); }
    QProcess* browser() const { return m_host->browserProcess(); }
    // The window's open pop-up of that object name ("confirmation" for messages,
    // "acquisitionWarnings", "confirmation2" for the review offer, "batch",
    // "spinner"), or null: the
    // window makes its pop-ups when it shows them.
    QObject* shown(const char* name) const
    {
        for (QObject* child : m_host->mainWindowObject()->findChildren<QObject*>(QLatin1String(name)))
            if (child->property("visible").toBool())
                return child;
        return nullptr;
    }

    // The text property of the open pop-up of that name as a person reads it:
    // without the marks that keep its values whole and in their order.
    QString shownText(const char* name, const char* property) const
    {
        QObject* popup = shown(name);
        return popup ? DisplayText::withoutIsolates(popup->property(property).toString()) : QString();
    }
    static QString moment(const QDateTime& time)
    {
        return DisplayText::withoutIsolates(RecordTexts::shownMoment(time));
    }

    Acquisition* newAcquisition()
    {
        auto* acquisition = new Acquisition(m_host.controller.get());
        acquisition->setUid(QStringLiteral("A-20261201-1000%1").arg(++m_serial, 2, 10, QLatin1Char('0')) +
                            QStringLiteral("000UTC"));
        acquisition->setName(QStringLiteral("Run %1").arg(m_serial));
        acquisition->setDoNetworkTraffic(false);
        acquisition->setDoVideoRecording(false);
        return acquisition;
    }

    // How the stub ends: variables of the next runs.
    static void stubEnds(const QByteArray& exitCode, const QByteArray& signal = {}, bool beforeReady = false,
                         bool withoutDatabase = false)
    {
        qputenv("QUORVEX_TEST_STUB_EXIT", exitCode);
        signal.isEmpty() ? qunsetenv("QUORVEX_TEST_STUB_SIGNAL") : qputenv("QUORVEX_TEST_STUB_SIGNAL", signal);
        beforeReady ? qputenv("QUORVEX_TEST_STUB_BEFORE_READY", "1") : qunsetenv("QUORVEX_TEST_STUB_BEFORE_READY");
        withoutDatabase ? qputenv("QUORVEX_TEST_STUB_NO_DATABASE", "1") : qunsetenv("QUORVEX_TEST_STUB_NO_DATABASE");
    }

    // Closes every pop-up and drops a review offer that waits for them.
    void closeDialogs()
    {
        QObject* window = m_host->mainWindowObject();
        window->setProperty("pendingReviewPrompt", false);
        for (const char* name : {"confirmation", "acquisitionWarnings", "confirmation2", "batch", "spinner"})
            while (QObject* popup = shown(name)) {
                QMetaObject::invokeMethod(popup, "close");
                QCoreApplication::processEvents();
            }
        QCoreApplication::processEvents();
    }

    // Waits until the browser ended and its end was handled.
    bool waitForEnd()
    {
        if (!QTest::qWaitFor([this] { return browser()->state() != QProcess::NotRunning; }, 10000))
            return false;
        if (!QTest::qWaitFor([this] { return browser()->state() == QProcess::NotRunning; }, 60000))
            return false;
        QTest::qWait(200);
        return true;
    }

    // Runs the acquisition's browser to its end; true once the case lists it.
    bool runUntilListed(Acquisition* acquisition)
    {
        m_host->startBrowser(QVariant::fromValue(acquisition), false);
        return waitForEnd() &&
               QTest::qWaitFor([&] { return m_host->selectedCase()->acquisitions().contains(acquisition); }, 60000);
    }

    // Runs an acquisition with the network traffic option, captured by a
    // stand-in for tshark of that shell script, and with the video option when
    // asked; null unless the case lists it.
    Acquisition* runWithTshark(const QString& name, const QByteArray& script, bool video = false)
    {
        if (!captureWith(name, script))
            return nullptr;
        const auto captureOff = qScopeGuard([this] { captureWith({}, {}); });
        stubEnds("0");
        Acquisition* acquisition = newAcquisition();
        acquisition->setDoNetworkTraffic(true);
        acquisition->setDoVideoRecording(video);
        return runUntilListed(acquisition) ? acquisition : nullptr;
    }

    // The network traffic option captured by a stand-in for tshark of that
    // shell script; an empty name turns it off again.
    bool captureWith(const QString& name, const QByteArray& script)
    {
        m_host.configuration->networkCaptureEnabled = !name.isEmpty();
        m_host.configuration->tsharkPath.clear();
        if (name.isEmpty())
            return true;
        const QString tshark = m_home.filePath(name);
        // It answers the acquisition meta's version query at once, as tshark
        // does: the query waits up to 30 s for a program that never ends.
        if (!TestSupport::writeBytes(
                tshark, "#!/bin/sh\n[ \"$1\" = -v ] && { echo 'TShark (Wireshark) 4.0'; exit 0; }\n" + script) ||
            !QFile(tshark).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return false;
        m_host.configuration->tsharkPath = tshark;
        return true;
    }

    // The sealed archive of an acquisition in the case folder.
    QString archiveOf(const QString& uid) const
    {
        return caseFolder() + QLatin1Char('/') + uid + QStringLiteral("-archive.zip");
    }

    // A stub run that ends with 0 and is packaged, its prompts closed; null when
    // it did not end so.
    Acquisition* packagedAcquisition()
    {
        stubEnds("0");
        Acquisition* acquisition = newAcquisition();
        m_host->startBrowser(QVariant::fromValue(acquisition), false);
        if (!waitForEnd() || !QTest::qWaitFor([this] { return shown("confirmation2") != nullptr; }, 60000))
            return nullptr;
        closeDialogs();
        return acquisition;
    }

    // The program folder's browser: the stub, or a link to the real program.
    static bool installBrowser(bool real)
    {
        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/quorvex-browser");
        QFile::remove(program);
        if (real)
            return QFile::link(TestSupport::binDir() + QStringLiteral("/quorvex-browser"), program);
        return QFile::copy(qEnvironmentVariable("QUORVEX_TEST_STUB_BROWSER"), program) &&
               QFile(program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    static QString xdotool(const QStringList& arguments)
    {
        QProcess process;
        process.start(QStringLiteral("xdotool"), arguments);
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    // The process of the window that the window manager made active.
    static qint64 activeWindowProcess()
    {
        return xdotool({QStringLiteral("getactivewindow"), QStringLiteral("getwindowpid")}).toLongLong();
    }

    // Makes a folder's entries impossible to remove, also for root; false where
    // the file system cannot.
    static bool setImmutable(const QString& folder, bool on)
    {
        QProcess chattr;
        chattr.start(QStringLiteral("chattr"), {on ? QStringLiteral("+i") : QStringLiteral("-i"), folder});
        return chattr.waitForFinished(10000) && chattr.exitStatus() == QProcess::NormalExit && chattr.exitCode() == 0;
    }

    // A click at the middle of the item, delivered as the user's is: its
    // handlers run inside event delivery, as they do for the user.
    static bool clickItem(QWindow* window, QQuickItem* item)
    {
        if (!window || !item)
            return false;
        const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, middle.toPoint());
        return true;
    }

    // Opens the review of the acquisition, checks what it shows, and closes it
    // over the close channel.
    void reviewAndClose(const QString& uid, const std::function<void()>& whileOpen = {})
    {
        const ShownChanges running(m_host.controller.get());
        m_host->openAcquisitionById(CaseId, uid);
        QTRY_VERIFY_WITH_TIMEOUT(browser()->state() == QProcess::Running, 20000);
        QTRY_VERIFY(qobject_cast<ReviewWindowControl*>(m_host->reviewWindowControl())->property("active").toBool());
        if (whileOpen)
            whileOpen();
        QMetaObject::invokeMethod(m_host->reviewWindowControl(), "requestClose");
        QVERIFY(QTest::qWaitFor([this] { return browser()->state() == QProcess::NotRunning; }, 20000));
        QCOMPARE(running.values(), QList<bool>());
        QTRY_VERIFY_WITH_TIMEOUT(!m_host->reviewCleanupInProgress(), 20000);
    }

    QList<QJsonObject> runs() const
    {
        QList<QJsonObject> lines;
        QFile file(runsFile());
        if (!file.open(QIODevice::ReadOnly))
            return lines;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (!line.trimmed().isEmpty())
                lines.append(QJsonDocument::fromJson(line).object());
        }
        return lines;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QString error;
        QVERIFY2(SealingTest::startServices(m_home.path(), m_standin, &error), qPrintable(error));
        QVERIFY(installBrowser(false));

        ManagerTestHost::Setup setup;
        setup.programFolder = false;
        setup.startupPages = false;
        setup.settings = R"({"update.from.cloud": false, "configuration": {}})";
        QVERIFY(ManagerTestHost::prepare(m_home.path(), Domain, setup));
        SystemVars::GetInstance()->appTitle = QStringLiteral("Quorvex");
        const QString settings = ManagerTestHost::settingsPath();

        m_host.session = ManagerTestHost::newSession(Email);
        m_host.session->setUserName(QStringLiteral("Ada"));
        m_host.session->setUserSurname(QStringLiteral("Lovelace"));
        {
            m_userFolder = ManagerTestHost::createCase(appData(), CaseId);
            QVERIFY(!m_userFolder.isEmpty());
            QSharedPointer<SessionInfo> caseSession = ManagerTestHost::newSession(Email);
            caseSession->setCaseId(CaseId);

            // The acquisition a browser leaves behind, under a placeholder id: its
            // database with its row and the chain of custody's first and last
            // events, also in both user-activity logs, both timelines, a page,
            // the domain cache and the TLS key log.
            caseSession->setAcquisitionId(Placeholder);
            Storage fixture(caseSession.data(), m_home.filePath(QStringLiteral("fixture-data")), false);
            fixture.CreateAcquisitionFolders();
            m_fixture = fixture.AcquisitionDirecotry();
            m_networkFolder = QDir(m_fixture).relativeFilePath(fixture.ArtifactsNetworkDirecotry());
            {
                auto database = AcquisitionDatabase::create(fixture.AcquisitionDbFile(), Placeholder, 0, false);
                QVERIFY2(database->isReady(), qPrintable(database->lastError()));
                QVERIFY(AcquisitionMetaOperations::AddVideoDuration(database.data(), caseSession, 0));
                LoggerText text(fixture.ActivityTextFile());
                LoggerHtml page(fixture.ActivityHtmlFile());
                for (const auto& [type, description] : {std::pair{Enums::EventType::Browser, "Browser started"},
                                                        std::pair{Enums::EventType::System, "Session Closed"}}) {
                    Event event(type, QString::fromLatin1(description), Enums::EvidenceType::Log);
                    QVERIFY(database->AddChainOfCustody(&event, QStringLiteral("127.0.0.1")));
                    text.Log(event);
                    page.Log(event);
                }
            }
            QVERIFY(TimelineFixtures::make(m_fixture + '/' + Placeholder + QStringLiteral("-Cookies.sqlite"),
                                           TimelineFixtures::cookieSchema()));
            QVERIFY(TimelineFixtures::make(m_fixture + '/' + Placeholder + QStringLiteral("-Certificates.sqlite"),
                                           TimelineFixtures::certificateSchema()));
            touch(m_fixture + QStringLiteral("/page.txt"), "captured page");
            touch(m_fixture + QStringLiteral("/temp/domain/site.test/whois.txt"), "whois");
            touch(fixture.ArtifactsBrowserSSLLog(), "CLIENT_RANDOM aa bb\n");
        }
        qputenv("QUORVEX_TEST_STUB_USER_FOLDER", QFile::encodeName(m_userFolder));
        qputenv("QUORVEX_TEST_STUB_FIXTURE", QFile::encodeName(m_fixture));
        qputenv("QUORVEX_TEST_STUB_RUNS", QFile::encodeName(runsFile()));
        qputenv("QUORVEX_TEST_STUB_CONFIG", QFile::encodeName(settings));

        QVERIFY(m_host.build(ManagerTestHost::Controller::Splash::None, QStringLiteral("telemetry-session")));
        m_host->updateStorage();
        m_host->caseChanged(0);
        QVERIFY(m_host->selectedCase());
    }

    void cleanupTestCase()
    {
        if (browser()->state() != QProcess::NotRunning)
            browser()->kill();
        browser()->waitForFinished(10000);
        m_host.reset();
    }

    void cleanup()
    {
        if (browser()->state() != QProcess::NotRunning) {
            browser()->kill();
            browser()->waitForFinished(10000);
        }
        // The real browser's review logs below the home folder too.
        TestSupport::failOnViewWarnings(m_home.path());
        QVERIFY(installBrowser(false));
        closeDialogs();
        QFile::remove(runsFile());
    }

    // A run that ends before its start-up was accepted, or a browser that
    // cannot start at all, creates nothing.
    void endedBeforeReadyCreatesNothing_data()
    {
        QTest::addColumn<bool>("starts");
        QTest::newRow("exit 78 before READY") << true;
        QTest::newRow("program cannot start") << false;
    }

    void endedBeforeReadyCreatesNothing()
    {
        QFETCH(bool, starts);
        const QStringList before = listing(m_userFolder);
        const qsizetype listed = m_host->selectedCase()->acquisitions().size();
        stubEnds("78", {}, true);
        if (!starts)
            QVERIFY(QFile(QCoreApplication::applicationDirPath() + QStringLiteral("/quorvex-browser"))
                        .setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        m_host->setStatus(QStringLiteral("Taking Acquisition"));
        const ShownChanges running(m_host.controller.get());
        m_host->startBrowser(QVariant::fromValue(newAcquisition()), false);
        if (starts)
            QVERIFY(waitForEnd());
        QTRY_COMPARE(m_host->status(), QStringLiteral("Acquisition cancelled"));
        QTRY_COMPARE(browser()->state(), QProcess::NotRunning);
        // The main window rested while the browser ran, and rests no more: a
        // browser that never started never made it rest.
        QCOMPARE(running.values(), starts ? QList<bool>({true, false}) : QList<bool>());
        QCOMPARE(listing(m_userFolder), before);
        QCOMPARE(m_host->selectedCase()->acquisitions().size(), listed);
        QVERIFY(!shown("confirmation2"));
    }

    // The browser lets its session connection go as its windows go, before
    // it ends: the case manager's window, uncovered then, wakes and its first
    // frame shows the time of its drawing, not the time at which it began to
    // rest; its clock ticks again while the browser still ends. A window that
    // another client destroyed uncovers the case manager's before the browser
    // can tell it, and nothing draws then (no expose: the X server keeps what
    // the window drew): until the window wakes, the screen shows its last
    // frame, which shows no time rather than the second it began to rest in.
    void clockIsCurrentInTheFirstFrameSeenAgain_data()
    {
        QTest::addColumn<bool>("uncoveredFirst");
        QTest::newRow("connection closed, then uncovered") << false;
        QTest::newRow("uncovered, then connection closed") << true;
    }

    void clockIsCurrentInTheFirstFrameSeenAgain()
    {
        QFETCH(bool, uncoveredFirst);
        auto* window = qobject_cast<QQuickWindow*>(m_host->mainWindowObject());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QQuickItem* clock = window->findChild<QQuickItem*>(QStringLiteral("systemTimeText"));
        QObject* clockTimer = window->findChild<QObject*>(QStringLiteral("clockTimer"));
        QVERIFY(clock && clockTimer);
        QTRY_VERIFY(!clock->property("text").toString().isEmpty());
        const QString hold = m_home.filePath(QStringLiteral("hold"));
        QFile::remove(hold);
        QFile::remove(hold + QStringLiteral("-end"));
        qputenv("QUORVEX_TEST_STUB_HOLD", hold.toUtf8());
        const auto released = qScopeGuard([&hold] {
            TestSupport::writeBytes(hold, "close");
            TestSupport::writeBytes(hold + QStringLiteral("-end"), "end");
            qunsetenv("QUORVEX_TEST_STUB_HOLD");
        });

        // Each frame drawn from the browser's start: the time its clock shows
        // (none when the clock is not drawn), when it was drawn and whether
        // the window rested then.
        struct Frame
        {
            QString clock;
            QDateTime drawnAt;
            bool resting = false;
        };
        QList<Frame> frames;
        const QMetaObject::Connection drawn = connect(
            window, &QQuickWindow::afterSynchronizing, this,
            [&] {
                const bool clockDrawn = clock->isVisible() && clock->opacity() > 0;
                frames.append({clockDrawn ? clock->property("text").toString() : QString(),
                               QDateTime::currentDateTime(), m_host->acquisitionBrowserShown()});
            },
            Qt::DirectConnection);
        QDateTime seenAt;
        const auto beginSeen = [&] {
            if (seenAt.isNull())
                seenAt = QDateTime::currentDateTime();
        };
        const QMetaObject::Connection waking = connect(
            m_host.controller.get(), &KalventController::acquisitionBrowserShownChanged, this,
            [&] {
                if (!m_host->acquisitionBrowserShown())
                    beginSeen();
            },
            Qt::DirectConnection);
        const auto disconnected = qScopeGuard([&] {
            disconnect(drawn);
            disconnect(waking);
        });

        stubEnds("0");
        const ShownChanges changes(m_host.controller.get());
        Acquisition* acquisition = newAcquisition();
        m_host->startBrowser(QVariant::fromValue(acquisition), false);
        QTRY_VERIFY_WITH_TIMEOUT(m_host->acquisitionBrowserShown(), 20000);

        // The browser's window over the case manager's until the clock is behind.
        QWindow cover;
        cover.setFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        cover.setGeometry(window->screen()->geometry());
        cover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cover));
        const auto now = [this] { return m_host.configuration->formatDisplayTime(QDateTime::currentDateTime()); };
        // The window rests once the window system has taken it away, which on a
        // loaded machine comes a moment after the browser is shown.
        QTRY_VERIFY(!clockTimer->property("running").toBool());
        const QString rested = clock->property("text").toString();
        QTRY_VERIFY_WITH_TIMEOUT(now() != rested, 5000);
        QCOMPARE(clock->property("text").toString(), rested);
        QVERIFY(!clockTimer->property("running").toBool());
        // What the screen shows of the window once it is uncovered, until it
        // draws again: the frame it drew as it began to rest, which a loaded
        // machine draws a moment after the clock stopped.
        QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty() && frames.last().resting, 10000);
        const Frame kept = frames.last();
        QVERIFY2(kept.resting && kept.clock.isEmpty(), qPrintable(kept.clock + " kept, now " + now()));
        const qsizetype keptFrames = frames.size();

        if (uncoveredFirst) {
            beginSeen();
            cover.hide();
        }
        QVERIFY(TestSupport::writeBytes(hold, "close"));
        // The first frame drawn once the window woke shows a second between the
        // window's being seen and its drawing; a frame drawn before, while it
        // still rested, shows no time.
        const auto firstAwake = [&]() -> std::optional<Frame> {
            for (qsizetype i = keptFrames; i < frames.size(); ++i)
                if (!frames.at(i).resting)
                    return frames.at(i);
            return std::nullopt;
        };
        QTRY_VERIFY_WITH_TIMEOUT(firstAwake().has_value(), 20000);
        if (!uncoveredFirst)
            cover.hide();
        for (qsizetype i = keptFrames; i < frames.size() && frames.at(i).resting; ++i)
            QVERIFY2(frames.at(i).clock.isEmpty(), qPrintable(frames.at(i).clock));
        QStringList current;
        const Frame first = *firstAwake();
        for (QDateTime second = seenAt.addMSecs(-seenAt.time().msec()); second <= first.drawnAt;
             second = second.addSecs(1))
            current << m_host.configuration->formatDisplayTime(second);
        QVERIFY2(current.contains(first.clock),
                 qPrintable(first.clock + " drawn, rested " + rested + ", current " + current.join(", ")));
        QCOMPARE(browser()->state(), QProcess::Running);
        QVERIFY(clockTimer->property("running").toBool());
        QCOMPARE(changes.values(), QList<bool>({true, false}));

        QVERIFY(TestSupport::writeBytes(hold + QStringLiteral("-end"), "end"));
        QVERIFY(waitForEnd());
        QTRY_VERIFY_WITH_TIMEOUT(m_host->selectedCase()->acquisitions().contains(acquisition), 60000);
        QCOMPARE(changes.values(), QList<bool>({true, false}));
        QTRY_VERIFY_WITH_TIMEOUT(shown("confirmation2") != nullptr, 60000);
        closeDialogs();
    }

    void endsAfterReadyArePackaged_data()
    {
        QTest::addColumn<QByteArray>("exitCode");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QString>("incomplete");
        QTest::newRow("exit 0") << QByteArray("0") << QByteArray() << "0";
        QTest::newRow("killed") << QByteArray("0") << QByteArray::number(SIGKILL) << "1";
        QTest::newRow("exit 78 after READY") << QByteArray("78") << QByteArray() << "1";
        QTest::newRow("exit 3") << QByteArray("3") << QByteArray() << "1";
    }

    void endsAfterReadyArePackaged()
    {
        QFETCH(QByteArray, exitCode);
        QFETCH(QByteArray, signal);
        QFETCH(QString, incomplete);
        stubEnds(exitCode, signal);
        Acquisition* acquisition = newAcquisition();
        const QString uid = acquisition->uid();
        const ShownChanges running(m_host.controller.get());
        QVERIFY(runUntilListed(acquisition));
        // The main window rested from the browser's start to its end, however it ended.
        QCOMPARE(running.values(), QList<bool>({true, false}));

        QVERIFY(!acquisition->corrupted());
        const QString archive = archiveOf(uid);
        Bit7zWrapper archives;
        QVERIFY(archives.testArchive(archive, QString()));
        const QStringList entries = archiveEntries(archive);
        QVERIFY(entries.contains(QStringLiteral("page.txt")));
        QVERIFY(entries.contains(uid + QStringLiteral("-hashlist.txt")));
        // The domain cache went before the archive was made.
        for (const QString& entry : entries)
            QVERIFY2(!entry.startsWith(QLatin1String("temp")), qPrintable(entry));
        QVERIFY(!entries.contains(QStringLiteral("acquisition-packaging-errors.json")));
        const QString database = caseFolder() + QLatin1Char('/') + uid + QLatin1Char('/') + uid + "-DB.sqlite";
        QCOMPARE(SqliteProgram::run(database, QStringLiteral("SELECT ChromiumNetLogIncomplete FROM AcquisitionMeta;")),
                 incomplete);
        QVERIFY(QFileInfo::exists(caseFolder() + QLatin1Char('/') + uid + QStringLiteral("-report.pdf")));
        // No warnings; the review is offered.
        QVERIFY(!shown("confirmation"));
        QTRY_VERIFY(shown("confirmation2"));
        QCOMPARE(shown("confirmation2")->property("confirmationTitle").toString(),
                 QStringLiteral("Review required before use"));
        // Nothing was noted: the prompt asks as it does of every acquisition.
        QVERIFY(shown("confirmation2")
                    ->property("confirmationText")
                    .toString()
                    .startsWith(QLatin1String("This acquisition may contain unexpected issues")));
        QCOMPARE(m_host->selectedCase()->internalId(), CaseId);
    }

    // A network artefact has its summary sealed beside it when it is there,
    // and none when it is not: a mail session writes no TLS key log.
    void summariesOnlyOfFilesThatAreThere_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("keyLog");
        QTest::newRow("web acquisition with its key log") << 0 << true;
        QTest::newRow("mail acquisition without one") << 2 << false;
    }

    void summariesOnlyOfFilesThatAreThere()
    {
        QFETCH(int, type);
        QFETCH(bool, keyLog);
        const QString fixtureLog =
            m_fixture + QLatin1Char('/') + m_networkFolder + QLatin1Char('/') + Placeholder + ".PCAPNG-TLSKeys.log";
        QVERIFY(QFileInfo::exists(fixtureLog));
        const QByteArray logBytes = TestSupport::readBytes(fixtureLog);
        if (!keyLog)
            QVERIFY(QFile::remove(fixtureLog));
        const auto restore = qScopeGuard([&] {
            if (!QFileInfo::exists(fixtureLog))
                touch(fixtureLog, logBytes);
        });
        stubEnds("0");
        Acquisition* acquisition = newAcquisition();
        acquisition->setType(type);
        const QString uid = acquisition->uid();
        QVERIFY(runUntilListed(acquisition));
        const QStringList entries = archiveEntries(archiveOf(uid));
        const QString summary = m_networkFolder + QLatin1Char('/') + uid + ".PCAPNG-TLSKeys.log-summary.json";
        QCOMPARE(entries.contains(summary), keyLog);
        QCOMPARE(entries.contains(m_networkFolder + QLatin1Char('/') + uid + ".PCAPNG-TLSKeys.log"), keyLog);
        for (const QString& entry : entries)
            QVERIFY2(keyLog || !entry.contains(QLatin1String("TLSKeys")), qPrintable(entry));
        QVERIFY(entries.contains(uid + QStringLiteral("-hashlist.txt")));
    }

    // The user agent the session was started with is recorded, in the meta and
    // in the report, whatever the configuration holds when the session ends.
    void sessionAgentIsRecorded()
    {
        const QString agent = QStringLiteral("FormAgent/1.0");
        m_host.configuration->setDefaultAgent(agent);
        const auto restore = qScopeGuard([this] { m_host.configuration->setDefaultAgent(QString()); });
        stubEnds("0");
        Acquisition* acquisition = newAcquisition();
        const QString uid = acquisition->uid();
        m_host->startBrowser(QVariant::fromValue(acquisition), false);
        m_host.configuration->setDefaultAgent(QStringLiteral("Later/2.0"));
        QVERIFY(waitForEnd());
        QTRY_VERIFY_WITH_TIMEOUT(m_host->selectedCase()->acquisitions().contains(acquisition), 60000);
        QCOMPARE(acquisition->userAgent(), agent);
        const QString database = caseFolder() + QLatin1Char('/') + uid + QLatin1Char('/') + uid + "-DB.sqlite";
        QCOMPARE(SqliteProgram::run(database, QStringLiteral("SELECT UserAgent FROM AcquisitionMeta;")), agent);
        const QByteArray report =
            TestSupport::runWithInput(QStringLiteral("pdftotext"),
                                      {caseFolder() + QLatin1Char('/') + uid + QStringLiteral("-report.pdf"), "-"}, {});
        QVERIFY2(report.contains("User Agent:") && report.contains(agent.toUtf8()), report.constData());
    }

    // A capture that did not report its start in time: the run goes on, and the
    // sealed chain of custody names the late start as the errors file does. The
    // engine's key log of a session without secure connections is empty: it is
    // sealed with its row all the same.
    void lateCaptureStartIsInTheChainOfCustody()
    {
        const QString fixtureKeyLog =
            m_fixture + '/' + m_networkFolder + '/' + Placeholder + QStringLiteral(".PCAPNG-TLSKeys.log");
        const QByteArray keys = TestSupport::readBytes(fixtureKeyLog);
        QVERIFY(TestSupport::writeBytes(fixtureKeyLog, QByteArray()));
        const auto keysBack = qScopeGuard([&] { TestSupport::writeBytes(fixtureKeyLog, keys); });
        Acquisition* acquisition = runWithTshark(QStringLiteral("silent-tshark"), "exec sleep 600\n");
        QVERIFY(acquisition);
        const QString uid = acquisition->uid();
        QVERIFY(!acquisition->corrupted());
        const QString archive = archiveOf(uid);
        const QString keyLog = m_networkFolder + QLatin1Char('/') + uid + QStringLiteral(".PCAPNG-TLSKeys.log");
        const QStringList entries = archiveEntries(archive);
        QVERIFY(entries.contains(uid + QStringLiteral(".errors.txt")));
        QVERIFY2(entries.contains(keyLog), qPrintable(entries.join('\n')));
        const QString database =
            caseFolder() + QLatin1Char('/') + uid + QLatin1Char('/') + uid + QStringLiteral("-DB.sqlite");
        const QString custody = SqliteProgram::run(
            database, QStringLiteral("SELECT Event_Type || ' ' || Event_Description FROM "
                                     "ChainOfCustody WHERE Event_Description LIKE 'PCAP Warning:%';"));
        QVERIFY2(custody.startsWith(
                     QStringLiteral("Exception PCAP Warning: tshark did not report within 6000 ms that it captures;")),
                 qPrintable(custody));
        QVERIFY2(!custody.contains(QLatin1Char('\n')), qPrintable(custody));
        QCOMPARE(SqliteProgram::run(database,
                                    QStringLiteral("SELECT Evidence_Filename || ' ' || Evidence_Hash_SHA2_256 FROM "
                                                   "ChainOfCustody WHERE Event_Description LIKE "
                                                   "'Browser TLS key log finalized:%';"))
                     .trimmed(),
                 '/' + keyLog + QStringLiteral(" e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
        QTRY_VERIFY(shown("acquisitionWarnings"));
        closeDialogs();
    }

    // The files that only the case manager can name, after the browser's last
    // row: a capture that ran to the session's end (late to say that it
    // captures, which is noted too), the engine's TLS key log and the session's
    // video. Every sealed form
    // of the chain of custody, read from the archive (the database, the
    // "User-Activity" table and its page), holds the same rows in the same
    // order, the case manager's last and in their order in time, each file
    // named with the SHA-256 of its sealed bytes; the hash list vouches for the
    // logs as sealed, the database beside the package holds the same rows, and
    // the review's chain-of-custody tab gets the sealed page.
    void everyFormOfTheCustodyNamesTheFinishedFiles()
    {
        const QString recorded = m_fixture + QLatin1Char('/') + Placeholder + QStringLiteral("-Video001.mp4");
        touch(recorded, "recorded video");
        const auto noVideo = qScopeGuard([&recorded] { QFile::remove(recorded); });
        Acquisition* acquisition = runWithTshark(QStringLiteral("late-capturing-tshark"),
                                                 "printf 'captured traffic' > \"$6\"\nexec sleep 600\n", true);
        QVERIFY(acquisition);
        QVERIFY(!acquisition->corrupted());
        const QString uid = acquisition->uid();
        const QString capture = m_networkFolder + QStringLiteral("/Local-TShark/") + uid + QStringLiteral(".PCAPNG");
        const QString video = uid + QStringLiteral("-Video001.mp4");
        const QString keyLog = m_networkFolder + QLatin1Char('/') + uid + QStringLiteral(".PCAPNG-TLSKeys.log");
        const QString text = QStringLiteral("Chain of Custody/User-Activity");
        const QString page = QStringLiteral("Chain of Custody/User-Activity.html");
        const QString database = uid + QStringLiteral("-DB.sqlite");
        const QString hashList = uid + QStringLiteral("-hashlist.txt");
        QTemporaryDir sealed;
        Bit7zWrapper archives;
        for (const QString& entry : {database, hashList, capture, keyLog, video, text, page})
            QVERIFY2(archives.extractFile(archiveOf(uid), entry, sealed.path(), QString(), {}), qPrintable(entry));
        const auto sha256 = [&sealed](const QString& entry) {
            return QString::fromLatin1(
                QCryptographicHash::hash(TestSupport::readBytes(sealed.filePath(entry)), QCryptographicHash::Sha256)
                    .toHex());
        };
        QCOMPARE(TestSupport::readBytes(sealed.filePath(capture)), QByteArray("captured traffic"));

        const QList<QStringList> rows = TestSupport::custodyDatabaseRows(sealed.filePath(database));
        QCOMPARE(TestSupport::custodyTextRows(sealed.filePath(text)), rows);
        QCOMPARE(TestSupport::custodyPageRows(sealed.filePath(page)), rows);
        QCOMPARE(TestSupport::custodyDatabaseRows(caseFolder() + QLatin1Char('/') + uid + QLatin1Char('/') + database),
                 rows);
        QCOMPARE(rows.size(), 6);
        QCOMPARE(rows.at(1).at(2), QStringLiteral("Session Closed"));
        QCOMPARE(rows.at(2).mid(1),
                 (QStringList{"System", "System network traffic dump finalized (PCAPNG): " + uid + ".PCAPNG", "",
                              '/' + capture, sha256(capture)}));
        QCOMPARE(rows.at(3).mid(1),
                 (QStringList{"System", "Browser TLS key log finalized: " + uid + ".PCAPNG-TLSKeys.log", "",
                              '/' + keyLog, sha256(keyLog)}));
        QCOMPARE(rows.at(4).at(1), QStringLiteral("Exception"));
        QVERIFY2(rows.at(4).at(2).startsWith(QLatin1String("PCAP Warning: tshark did not report within 6000 ms")),
                 qPrintable(rows.at(4).at(2)));
        QCOMPARE(rows.at(5).mid(1), (QStringList{"System", "Session video recording finalized: " + video, "",
                                                 '/' + video, sha256(video)}));
        for (qsizetype row = 1; row < rows.size(); ++row)
            QVERIFY2(rows.at(row - 1).at(0) <= rows.at(row).at(0), qPrintable(rows.at(row).join(" | ")));

        QList<AcquisitionHashList::Line> listed;
        QVERIFY(AcquisitionHashList::parse(TestSupport::readBytes(sealed.filePath(hashList)), &listed));
        for (const QString& log : {text, page}) {
            const auto line =
                std::find_if(listed.cbegin(), listed.cend(),
                             [&log](const AcquisitionHashList::Line& entry) { return entry.name == '/' + log; });
            QVERIFY2(line != listed.cend(), qPrintable(log));
            QCOMPARE(line->sha256, sha256(log));
        }

        QTRY_VERIFY(shown("acquisitionWarnings"));
        closeDialogs();
        reviewAndClose(uid, [&] {
            QCOMPARE(TestSupport::readBytes(caseFolder() + QLatin1Char('/') + uid + QLatin1Char('/') + page),
                     TestSupport::readBytes(sealed.filePath(page)));
        });
    }

    // The end of an acquisition reads each of its files once for its digests
    // (the summaries of the capture and the key log, the chain of custody's
    // rows, the meta data and the hash list take what was read), and never on
    // the interface thread: a capture of several GiB held the window still for
    // seconds, read there twice.
    void everyFileIsReadOnceOffTheInterfaceThread()
    {
        const QString recorded = m_fixture + QLatin1Char('/') + Placeholder + QStringLiteral("-Video001.mp4");
        touch(recorded, "recorded video");
        const auto noVideo = qScopeGuard([&recorded] { QFile::remove(recorded); });
        // What was read until the case lists the sealed acquisition: the window
        // then reads again what it shows of it.
        QList<DigestReads::Read> reads;
        bool sealed = false;
        Acquisition* acquisition = nullptr;
        {
            const DigestReads observed;
            Case* listing = m_host->selectedCase();
            const qsizetype before = listing->acquisitions().size();
            const QMetaObject::Connection listed = connect(
                listing, &Case::acquisitionsChanged, this,
                [&] {
                    if (!sealed && listing->acquisitions().size() > before) {
                        reads = observed.taken();
                        sealed = true;
                    }
                },
                Qt::DirectConnection);
            acquisition = runWithTshark(QStringLiteral("reporting-tshark"),
                                        "printf 'captured traffic' > \"$6\"\necho \"Capturing on 'any'\" >&2\n"
                                        "exec sleep 600\n",
                                        true);
            disconnect(listed);
        }
        QVERIFY(acquisition);
        QVERIFY(sealed);
        QVERIFY(!acquisition->corrupted());
        const QString uid = acquisition->uid();
        // The acquisition's folder and the files beside it (its archive and summary).
        const QString prefix = caseFolder() + QLatin1Char('/') + uid;
        QHash<QString, int> readsOf;
        for (const DigestReads::Read& read : std::as_const(reads)) {
            if (!read.path.startsWith(prefix))
                continue;
            QVERIFY2(!read.onInterfaceThread, qPrintable(read.path));
            ++readsOf[read.path];
        }
        for (auto it = readsOf.cbegin(); it != readsOf.cend(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(QStringLiteral("%1 read %2 times").arg(it.key()).arg(it.value())));
        const QString folder = prefix + QLatin1Char('/');
        for (const QString& file :
             {folder + m_networkFolder + QStringLiteral("/Local-TShark/") + uid + QStringLiteral(".PCAPNG"),
              folder + uid + QStringLiteral("-Video001.mp4"), folder + uid + QStringLiteral("-DB.sqlite"),
              folder + QStringLiteral("Chain of Custody/User-Activity.html"), prefix + QStringLiteral("-archive.zip"),
              prefix + QStringLiteral("-summary.json")})
            QVERIFY2(readsOf.contains(file), qPrintable(file + QStringLiteral(" was not read")));
        closeDialogs();
    }

    // A browser that ended before it wrote its page (killed): the case
    // manager's rows still go to the database and the text table, the page
    // stays as the browser left it (a page of those rows alone would read as
    // the whole custody), and the warnings say so.
    void pageLeftUnwrittenIsAWarning()
    {
        const QString fixturePage = m_fixture + QStringLiteral("/Chain of Custody/User-Activity.html");
        const QByteArray written = TestSupport::readBytes(fixturePage);
        QVERIFY(TestSupport::writeBytes(fixturePage, {}));
        const auto restore = qScopeGuard([&] { TestSupport::writeBytes(fixturePage, written); });
        Acquisition* acquisition = runWithTshark(
            QStringLiteral("capturing-tshark"),
            "printf 'captured traffic' > \"$6\"\n"
            "echo ' ** (tshark:4711) 10:00:00.000000 [Main MESSAGE] -- Capture started.' >&2\nexec sleep 600\n");
        QVERIFY(acquisition);
        const QString uid = acquisition->uid();
        QTRY_VERIFY(shown("acquisitionWarnings"));
        const QString warnings = shown("acquisitionWarnings")->property("warningText").toString();
        QVERIFY2(warnings.contains(QLatin1String("could not be continued")) &&
                     warnings.contains(QLatin1String("User-Activity.html holds no page")),
                 qPrintable(warnings));
        QTemporaryDir sealed;
        Bit7zWrapper archives;
        for (const QString& entry :
             {uid + QStringLiteral("-DB.sqlite"), QStringLiteral("Chain of Custody/User-Activity"),
              QStringLiteral("Chain of Custody/User-Activity.html")})
            QVERIFY2(archives.extractFile(archiveOf(uid), entry, sealed.path(), QString(), {}), qPrintable(entry));
        const QList<QStringList> rows = TestSupport::custodyDatabaseRows(sealed.filePath(uid + "-DB.sqlite"));
        // The browser's two, the capture's and the key log's.
        QCOMPARE(rows.size(), 4);
        QCOMPARE(TestSupport::custodyTextRows(sealed.filePath(QStringLiteral("Chain of Custody/User-Activity"))), rows);
        QCOMPARE(TestSupport::readBytes(sealed.filePath(QStringLiteral("Chain of Custody/User-Activity.html"))),
                 QByteArray());
        closeDialogs();
    }

    // A capture that fails, at the start or during the session: the browser is
    // told at once over the start-up connection and records it; the sealed
    // chain of custody holds one Exception record with the time and the cause,
    // the browser's, or the case manager's when the browser did not record it;
    // the meta and the report say it failed, never that the traffic was saved.
    void failedCaptureIsNamedEverywhere_data()
    {
        QTest::addColumn<QByteArray>("standin");
        QTest::addColumn<bool>("browserRecords");
        QTest::addColumn<bool>("captured");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("reported");
        const QByteArray refused = RefusingTshark;
        const QString refusal = Refusal;
        const QString notCaptured =
            QStringLiteral("The network traffic of the acquisition session was not captured: the capture failed at");
        QTest::newRow("refused at start, recorded by the browser")
            << refused << true << false << refusal << notCaptured;
        QTest::newRow("refused at start, the browser gone") << refused << false << false << refusal << notCaptured;
        QTest::newRow("ends during the session")
            << QByteArray("printf captured > \"$6\"\n"
                          "echo ' ** (tshark:4711) 10:00:00.000000 [Main MESSAGE] -- Capture started.' >&2\n"
                          "sleep 1\necho 'tshark: The network adapter went away.' >&2\nexit 1\n")
            << true << true << QStringLiteral("tshark ended with exit code 1: The network adapter went away")
            << QStringLiteral("The network traffic capture of the acquisition session ended early, at");
    }

    void failedCaptureIsNamedEverywhere()
    {
        QFETCH(QByteArray, standin);
        QFETCH(bool, browserRecords);
        QFETCH(bool, captured);
        QFETCH(QString, reason);
        QFETCH(QString, reported);
        const QString notices = m_home.filePath(QStringLiteral("notices-%1").arg(m_serial + 1));
        qputenv("QUORVEX_TEST_STUB_NOTICES", notices.toUtf8());
        browserRecords ? qputenv("QUORVEX_TEST_STUB_RECORD_FAILURE", "1")
                       : qunsetenv("QUORVEX_TEST_STUB_RECORD_FAILURE");
        const auto noticesOff = qScopeGuard([] {
            qunsetenv("QUORVEX_TEST_STUB_NOTICES");
            qunsetenv("QUORVEX_TEST_STUB_RECORD_FAILURE");
        });
        Acquisition* acquisition = runWithTshark(QStringLiteral("failing-tshark-%1").arg(m_serial + 1), standin);
        QVERIFY(acquisition);
        const QString uid = acquisition->uid();

        AcquisitionStartupProtocol::CaptureFailure told;
        const QByteArray line = TestSupport::readBytes(notices);
        QVERIFY2(AcquisitionStartupProtocol::parseCaptureFailedMessage(line, &told), line.constData());
        QCOMPARE(told.reason, reason);
        QCOMPARE(told.captured, captured);

        // One record: the browser's when it recorded it, else the case manager's.
        const QString database = caseFolder() + QLatin1Char('/') + uid + QLatin1Char('/') + uid + "-DB.sqlite";
        const QString custody = SqliteProgram::run(
            database, QStringLiteral("SELECT Event_Type || ' ' || Source_IP || ' ' || Event_Description FROM "
                                     "ChainOfCustody WHERE Event_Description LIKE 'PCAP Error:%';"));
        const QString when = TimeStamp::ForCustody(told.time);
        const QString sentence = reason.endsWith(QLatin1Char('.')) ? reason : reason + QLatin1Char('.');
        QCOMPARE(custody,
                 QStringLiteral("Exception %1 ")
                         .arg(browserRecords ? QStringLiteral("stub-browser") : QStringLiteral("127.0.0.1")) +
                     (captured ? QStringLiteral("PCAP Error: the system network traffic capture ended early, at "
                                                "%1: %2 The network traffic dump holds only the traffic until then.")
                                     .arg(when, sentence)
                               : QStringLiteral("PCAP Error: the system network traffic was not captured; the "
                                                "capture failed at %1: %2")
                                     .arg(when, sentence)));
        // The sealed file is named as finished with the digest of what it holds:
        // the first part of the traffic, or nothing.
        const QByteArray held = captured ? QByteArray("captured") : QByteArray();
        QCOMPARE(SqliteProgram::run(database, QStringLiteral("SELECT Evidence_Hash_SHA2_256 FROM ChainOfCustody WHERE "
                                                             "Event_Description LIKE 'System network traffic dump%';"))
                     .trimmed(),
                 QString::fromLatin1(QCryptographicHash::hash(held, QCryptographicHash::Sha256).toHex()));
        QCOMPARE(SqliteProgram::run(database, QStringLiteral("SELECT PCAPFailureTime || ' ' || PCAPFailureReason "
                                                             "FROM AcquisitionMeta;")),
                 QString::number(told.time.toMSecsSinceEpoch()) + QLatin1Char(' ') + reason);
        // The details of the listed acquisition say so beside the option.
        QTRY_COMPARE(m_host->selectedAcquisition(), acquisition);
        QObject* detail =
            m_host->mainWindowObject()->findChild<QObject*>(QStringLiteral("acquisitionNetworkTrafficValue"));
        QVERIFY(detail);
        QTRY_VERIFY2(detail->property("text").toString().contains(reason),
                     qPrintable(detail->property("text").toString()));
        QVERIFY(detail->property("text").toString().contains(captured ? QLatin1String("ended early")
                                                                      : QLatin1String("holds nothing")));
        const QString report = QString::fromUtf8(TestSupport::runWithInput(
                                                     QStringLiteral("pdftotext"),
                                                     {caseFolder() + QLatin1Char('/') + uid + "-report.pdf", "-"}, {}))
                                   .simplified();
        QVERIFY2(report.contains(reported) && report.contains(reason), qPrintable(report));
        QVERIFY2(!report.contains(QLatin1String("has been saved")), qPrintable(report));
        QTRY_VERIFY(shown("acquisitionWarnings"));
        // The warnings write the failure's time as the notice beside them does.
        const QString warnings = shownText("acquisitionWarnings", "warningText");
        QVERIFY2(warnings.contains(moment(told.time)) && !warnings.contains(when), qPrintable(warnings));
        // The review prompt that follows them says why it asks: what was noted.
        QMetaObject::invokeMethod(shown("acquisitionWarnings"), "close");
        QTRY_VERIFY(shown("confirmation2"));
        const QString prompt = shownText("confirmation2", "confirmationText");
        QVERIFY2(prompt.startsWith(QLatin1String("This acquisition was completed with these issues:\n")) &&
                     prompt.contains(reason) && prompt.contains(moment(told.time)),
                 qPrintable(prompt));
        closeDialogs();
    }

    // An acquisition that a killed case manager left, its packet capture
    // refused at the start, as its browser left it and with what the case
    // manager had written before it ended (the failure in its run record, the
    // failure's note in its errors file): the next start says all of it, as a
    // normal sealing does, in the chain of custody, the details, the
    // completion's warnings, the review prompt and the report.
    void interruptedSealingSaysWhatTheCaseManagerKnew()
    {
        Acquisition running;
        running.setUid(QStringLiteral("A-20261201-1000%1").arg(++m_serial, 2, 10, QLatin1Char('0')) +
                       QStringLiteral("000UTC"));
        running.setName(QStringLiteral("Killed during its run"));
        running.setDoNetworkTraffic(true);
        const QString uid = running.uid();
        QProcess stub;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUORVEX_TEST_STUB_FIXTURE_ONLY"), QStringLiteral("1"));
        environment.insert(QStringLiteral("VELMO_ACQID"), uid);
        environment.insert(QStringLiteral("VELMO_CASEID"), CaseId);
        stub.setProcessEnvironment(environment);
        stub.start(QStringLiteral("python3"), {qEnvironmentVariable("QUORVEX_TEST_STUB_BROWSER")});
        QVERIFY(stub.waitForFinished(60000));
        QCOMPARE(stub.exitCode(), 0);
        const QString folder = caseFolder() + QLatin1Char('/') + uid;
        touch(folder + QLatin1Char('/') + m_networkFolder + QStringLiteral("/Local-TShark/") + uid + ".PCAPNG", {});
        const AcquisitionStartupProtocol::CaptureFailure failure{
            QDateTime::currentDateTimeUtc().addSecs(-60).addMSecs(-123), Refusal, false};
        const QString note = AcquisitionStartupProtocol::captureFailureNote(failure);
        QVERIFY(AcquisitionErrorNotes::append(folder + QLatin1Char('/') + uid + QStringLiteral(".errors.txt"), note));
        AcquisitionRunRecord::Entry entry = AcquisitionRunRecord::describe(
            running, CaseId, AcquisitionRunRecord::Stage::Running, 0, 0, QStringLiteral("127.0.0.1"));
        entry.captureFailure = failure;
        const QString record = AcquisitionRunRecord::path(caseFolder(), uid);
        QString error;
        QVERIFY2(AcquisitionRunRecord::write(record, entry, &error), qPrintable(error));

        m_host->sealInterruptedAcquisitions();
        QVERIFY(!QFileInfo::exists(record));
        // The browser did not record the failure: the case manager does, once.
        const QString database = folder + QLatin1Char('/') + uid + "-DB.sqlite";
        QCOMPARE(SqliteProgram::run(database, QStringLiteral("SELECT Event_Type || ' ' || Event_Description FROM "
                                                             "ChainOfCustody WHERE Event_Description LIKE 'PCAP%';")),
                 QStringLiteral("Exception ") + note);
        QCOMPARE(SqliteProgram::run(database, QStringLiteral("SELECT PCAPFailureTime || ' ' || PCAPFailureReason "
                                                             "FROM AcquisitionMeta;")),
                 QString::number(failure.time.toMSecsSinceEpoch()) + QLatin1Char(' ') + Refusal);
        QTRY_COMPARE(m_host->selectedAcquisition() ? m_host->selectedAcquisition()->uid() : QString(), uid);
        QObject* detail =
            m_host->mainWindowObject()->findChild<QObject*>(QStringLiteral("acquisitionNetworkTrafficValue"));
        QVERIFY(detail);
        QTRY_VERIFY2(detail->property("text").toString().contains(Refusal) &&
                         detail->property("text").toString().contains(QLatin1String("holds nothing")),
                     qPrintable(detail->property("text").toString()));
        const QString report =
            QString::fromUtf8(TestSupport::runWithInput(
                                  QStringLiteral("pdftotext"),
                                  {caseFolder() + QLatin1Char('/') + uid + QStringLiteral("-report.pdf"), "-"}, {}))
                .simplified();
        // Its section of the packet capture, and the warnings that name it again
        // beside the interruption.
        QVERIFY2(report.contains(QLatin1String("was not captured: the capture failed at")) &&
                     report.contains(QLatin1String("ACQUISITION WARNINGS")) &&
                     report.contains(QLatin1String("PCAP Error: the system network traffic was not captured; the "
                                                   "capture failed at")) &&
                     report.count(Refusal) == 2,
                 qPrintable(report));
        QTRY_VERIFY(shown("acquisitionWarnings"));
        const QString warnings = shownText("acquisitionWarnings", "warningText");
        QVERIFY2(warnings.contains(Refusal) && warnings.contains(moment(failure.time)) &&
                     warnings.contains(QLatin1String("Interrupted Acquisition:")),
                 qPrintable(warnings));
        QMetaObject::invokeMethod(shown("acquisitionWarnings"), "close");
        QTRY_VERIFY(shown("confirmation2"));
        const QString prompt = shownText("confirmation2", "confirmationText");
        QVERIFY2(prompt.contains(Refusal) && prompt.contains(moment(failure.time)), qPrintable(prompt));
        closeDialogs();
    }

    // An acquisition sealed with warnings as its case manager ended: nobody
    // saw them, and its record, kept, has the next start show its completion
    // and its review prompt; then the record goes.
    void warningsNobodySawAreShownAtTheNextStart()
    {
        Acquisition* acquisition = packagedAcquisition();
        QVERIFY(acquisition);
        const QString uid = acquisition->uid();
        const QString note = AcquisitionStartupProtocol::captureFailureNote(
            {QDateTime::currentDateTimeUtc().addSecs(-30), Refusal, false});
        AcquisitionRunRecord::Entry entry =
            AcquisitionRunRecord::describe(*acquisition, CaseId, AcquisitionRunRecord::Stage::Sealed, 0, 0, QString());
        entry.completion = {archiveOf(uid), uid + QStringLiteral(".errors.txt"), false, note + QLatin1Char('\n')};
        const QString record = AcquisitionRunRecord::path(caseFolder(), uid);
        QString error;
        QVERIFY2(AcquisitionRunRecord::write(record, entry, &error), qPrintable(error));

        m_host->sealInterruptedAcquisitions();
        QVERIFY(!QFileInfo::exists(record));
        QTRY_VERIFY(shown("acquisitionWarnings"));
        const QString warnings = shownText("acquisitionWarnings", "warningText");
        QVERIFY2(warnings.contains(uid + QStringLiteral("-archive.zip")) &&
                     warnings.contains(uid + QStringLiteral(".errors.txt")) && warnings.contains(Refusal),
                 qPrintable(warnings));
        QVERIFY(!shown("confirmation2"));
        QMetaObject::invokeMethod(shown("acquisitionWarnings"), "close");
        QTRY_VERIFY(shown("confirmation2"));
        QVERIFY(shownText("confirmation2", "confirmationText").contains(Refusal));
        closeDialogs();
    }

    // A warning that names an address and a path, in English and in Arabic:
    // the completion box lays each of them out on one line of its own order,
    // never parted at a "-" or "/" by a wrapped line, and the review prompt
    // keeps them whole too. A path wider than the box's line (that of a
    // capture that could not be saved, and the address of a program's line
    // that no stored text matches) is cut in the middle of its folders, its
    // file's name kept: it ran past the box's edge, where it was cut.
    void warningValuesStayWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        QTest::newRow("Arabic") << QStringLiteral("ar");
    }

    void warningValuesStayWhole()
    {
        QFETCH(QString, language);
        std::unique_ptr<ManagerTestHost::InterfaceLanguage> translated;
        const auto leftToRight = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        if (!language.isEmpty()) {
            translated = std::make_unique<ManagerTestHost::InterfaceLanguage>(m_host.engine.get(), language);
            QVERIFY(translated->loaded());
            QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        }
        Acquisition* acquisition = packagedAcquisition();
        QVERIFY(acquisition);
        const QString uid = acquisition->uid();
        closeDialogs();
        const QString address = QStringLiteral("https://files-server.example-site.test/downloads/"
                                               "quarterly-report-2026-final.pdf");
        const QString path = QStringLiteral("/home/investigator/offline-profile/Evidences/E-20270102-225730286UTC/"
                                            "20270102-225730286UTC.tsv");
        const QString note = QString::fromLatin1(CustodyText::CaptureNotSaved)
                                 .arg(QString::fromLatin1(CustodyText::DownloadedFileCapture)
                                          .arg(QStringLiteral("quarterly-report-2026-final.pdf"), address),
                                      QStringLiteral("E-20270102-225730286UTC"),
                                      QString::fromLatin1(StoredReason::CannotCreate)
                                              .arg(path, QStringLiteral("No space left on device")) +
                                          QLatin1Char('.'));
        const QString name = QStringLiteral("E-20270103-090531051UTC-Screenshot-A4.png");
        const QString folder = QStringLiteral("/work/wt-ui/build/offline-profile/home/offline.quorvex.local/90fee3d3/"
                                              "C-20270103-081000440UTC/A-20270103-090431408UTC/Evidences/"
                                              "E-20270103-090531051UTC");
        const QString longPath = folder + QLatin1Char('/') + name;
        const QString longNote =
            QString::fromLatin1(CustodyText::CaptureNotSaved)
                .arg(QLatin1String(CustodyText::ScreenshotCapture), QStringLiteral("E-20270103-090531051UTC"),
                     QString::fromLatin1(StoredReason::CannotCreate)
                             .arg(longPath, QString::fromLatin1(StoredReason::CannotCreateFolder)
                                                .arg(folder, QStringLiteral("Operation not permitted"))) +
                         QLatin1Char('.'));
        const QString longAddress = QStringLiteral("https://video.test/watch/") + QString(90, QLatin1Char('v')) +
                                    QStringLiteral("/clip-of-the-day.mp4");
        const QString outside = QStringLiteral("yt-dlp: ERROR: Unsupported URL: ") + longAddress;
        AcquisitionRunRecord::Entry entry =
            AcquisitionRunRecord::describe(*acquisition, CaseId, AcquisitionRunRecord::Stage::Sealed, 0, 0, QString());
        entry.completion = {archiveOf(uid), uid + QStringLiteral(".errors.txt"), false,
                            note + QLatin1Char('\n') + longNote + QLatin1Char('\n') + outside + QLatin1Char('\n')};
        QString error;
        QVERIFY2(AcquisitionRunRecord::write(AcquisitionRunRecord::path(caseFolder(), uid), entry, &error),
                 qPrintable(error));
        m_host->sealInterruptedAcquisitions();

        QTRY_VERIFY(shown("acquisitionWarnings"));
        QQuickItem* area = ManagerTestHost::findItem(shown("acquisitionWarnings"), QStringLiteral("warningsText"));
        QVERIFY(area);
        // Within the box's width, every value on one line, the long ones cut
        // before their file's name.
        const auto fitted = [&](QQuickItem* text) {
            const QString laidOut = text->property("text").toString();
            return !ManagerTestHost::runsPastItsEdge(text) && ManagerTestHost::partedValues(text).isEmpty() &&
                   laidOut.contains(DisplayText::unbroken(QLatin1Char('/') + name)) &&
                   laidOut.contains(DisplayText::unbroken(QStringLiteral("/clip-of-the-day.mp4"))) &&
                   !laidOut.contains(DisplayText::unbroken(longPath)) &&
                   !laidOut.contains(DisplayText::unbroken(longAddress));
        };
        QTRY_VERIFY2(fitted(area), qPrintable(area->property("text").toString()));
        if (!language.isEmpty())
            QVERIFY2(!shownText("acquisitionWarnings", "warningText").contains(QLatin1String("Capture Error")),
                     "the stored sentence in the window's language");
        for (const QString& value : {address, path}) {
            const QString whole = DisplayText::unbroken(value);
            QTRY_VERIFY2(area->property("text").toString().contains(whole), qPrintable(value));
            const int first = int(area->property("text").toString().indexOf(whole));
            const int last = first + int(whole.size()) - 1;
            QRectF start;
            QRectF end;
            QMetaObject::invokeMethod(area, "positionToRectangle", Q_RETURN_ARG(QRectF, start), Q_ARG(int, first));
            QMetaObject::invokeMethod(area, "positionToRectangle", Q_RETURN_ARG(QRectF, end), Q_ARG(int, last));
            QVERIFY2(
                start.height() > 0 && qAbs(start.y() - end.y()) < 1,
                qPrintable(QStringLiteral("%1 parted: lines at %2 and %3").arg(value).arg(start.y()).arg(end.y())));
        }
        QMetaObject::invokeMethod(shown("acquisitionWarnings"), "close");
        QTRY_VERIFY(shown("confirmation2"));
        const QString prompt = shown("confirmation2")->property("confirmationText").toString();
        for (const QString& value : {address, path})
            QVERIFY2(prompt.contains(DisplayText::unbroken(value)), qPrintable(prompt));
        QQuickItem* question = ManagerTestHost::findItem(shown("confirmation2"), QStringLiteral("confirmation2Text"));
        QVERIFY(question);
        QTRY_VERIFY2(fitted(question), qPrintable(question->property("text").toString()));
        closeDialogs();
    }

    // A batch acquisition whose capture failed: its warnings, then its review
    // prompt as a single one's, then the batch's prompt of the next address,
    // one box at a time (the batch's counts down to the next run).
    void batchAcquisitionWithWarningsOffersItsReview()
    {
        QVERIFY(captureWith(QStringLiteral("refusing-batch-tshark"), RefusingTshark));
        const auto captureOff = qScopeGuard([this] { captureWith({}, {}); });
        stubEnds("0");
        Case* selected = m_host->selectedCase();
        const QString lines = QStringLiteral("http://a.test\nhttp://b.test");
        QCOMPARE(m_host->setBatch(lines), lines);
        selected->setBatchUrls(lines);
        Acquisition* acquisition = newAcquisition();
        acquisition->setDoNetworkTraffic(true);
        m_host->continueBatch(QVariant::fromValue(acquisition));
        QVERIFY(waitForEnd());
        QTRY_VERIFY_WITH_TIMEOUT(shown("acquisitionWarnings"), 60000);
        QVERIFY(shownText("acquisitionWarnings", "warningText").contains(Refusal));
        QTest::qWait(300);
        QVERIFY(!shown("batch"));
        QVERIFY(!shown("confirmation2"));
        QMetaObject::invokeMethod(shown("acquisitionWarnings"), "close");
        QTRY_VERIFY(shown("confirmation2"));
        QVERIFY(shownText("confirmation2", "confirmationText").contains(Refusal));
        QVERIFY(!shown("batch"));
        QMetaObject::invokeMethod(
            ManagerTestHost::findItem(shown("confirmation2"), QStringLiteral("confirmation2Cancel")), "clicked");
        QTRY_VERIFY(shown("batch"));
        QCOMPARE(shown("batch")->property("confirmationText").toString(),
                 QStringLiteral("PROCESSED 1 of 2 next url: http://b.test"));
        QMetaObject::invokeMethod(ManagerTestHost::findItem(shown("batch"), QStringLiteral("batchCancel")), "clicked");
        QTRY_VERIFY(!shown("batch"));
        QCOMPARE(runs().size(), 1);
        QCOMPARE(selected->batchUrls(), QStringLiteral("+http://a.test\nhttp://b.test"));
    }

    // A batch of a page that loads and of one whose certificate nobody trusts,
    // in the real browser. Read back from its sealed archive, the refused
    // address's acquisition holds no evidence (its Evidence table names
    // nothing of it) and its capture is told as not taken: one row of its
    // chain of custody (naming the address and its remote address), the
    // errors file's line, its completion box, its review prompt and its
    // report's warnings page; its refused load is one row, none after the
    // session's end. The page's acquisition holds the page shot of the page.
    void batchSealsNoEvidenceOfARefusedPage()
    {
        LoopbackSite site;
        QVERIFY(site.start(QStringLiteral("capture/capture-site.py")));
        WebEngineTest::FixtureSite refusing;
        QString error;
        QVERIFY2(refusing.start(&error), qPrintable(error));
        const QString loaded = site.url(BandedPage::bandsPage(3)).toString();
        const QString refused = refusing.url(QStringLiteral("/page.html")).toString();
        // The real browser, with the test's home, takes its start-up document
        // and connectivity check from the stand-in (the case manager of this
        // process read its services before).
        QVERIFY(installBrowser(true));
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(m_home.path()));
        const QString services = m_home.filePath(QStringLiteral("services.json"));
        const QByteArray servicesBefore = TestSupport::readBytes(services);
        const auto back = qScopeGuard([&] {
            qputenv("HOME", home);
            TestSupport::writeBytes(services, servicesBefore);
        });
        QVERIFY(SealingTest::addManagerServices(m_home.path(), m_standin, Domain));
        Case* selected = m_host->selectedCase();
        const qsizetype listed = selected->acquisitions().size();
        const QString lines = loaded + QLatin1Char('\n') + refused;
        QCOMPARE(m_host->setBatch(lines), lines);
        selected->setBatchUrls(lines);
        m_host->continueBatch(QVariant::fromValue(newAcquisition()));
        const QString told = QStringLiteral("Capture Error: the page shot of %1 could not be taken: the page did not "
                                            "load: net::ERR_CERT_AUTHORITY_INVALID (-202).")
                                 .arg(refused);
        // Each box a person closes: the completions and the review prompts in turn.
        QStringList completions;
        QStringList prompts;
        QVERIFY(QTest::qWaitFor(
            [&] {
                if (QObject* box = shown("acquisitionWarnings")) {
                    completions << shownText("acquisitionWarnings", "warningText");
                    QMetaObject::invokeMethod(box, "close");
                }
                if (QObject* prompt = shown("confirmation2")) {
                    prompts << shownText("confirmation2", "confirmationText");
                    QMetaObject::invokeMethod(ManagerTestHost::findItem(prompt, QStringLiteral("confirmation2Cancel")),
                                              "clicked");
                }
                return prompts.join(QLatin1Char('\n')).contains(told);
            },
            240000));
        QTRY_COMPARE(selected->batchUrls(), QStringLiteral("+%1\n+%2").arg(loaded, refused));
        QCOMPARE(selected->acquisitions().size(), listed + 2);
        QCOMPARE(browser()->state(), QProcess::NotRunning);
        QCOMPARE(completions.filter(told).size(), 1);
        QCOMPARE(prompts.filter(told).size(), 1);
        const auto* page = qobject_cast<const Acquisition*>(selected->acquisitions().at(listed));
        const auto* refusal = qobject_cast<const Acquisition*>(selected->acquisitions().at(listed + 1));
        QVERIFY(page && refusal);
        QVERIFY2(completions.last().contains(refusal->uid()), qPrintable(completions.last()));

        const auto unpacked = [this](const Acquisition* acquisition) {
            const QString folder = m_home.filePath(QStringLiteral("sealed-") + acquisition->uid());
            int code = -1;
            TestSupport::runMerged(QStringLiteral("7zz"),
                                   {QStringLiteral("x"), QStringLiteral("-o") + folder, archiveOf(acquisition->uid())},
                                   &code);
            return code == 0 ? folder : QString();
        };
        const QString pageFolder = unpacked(page);
        const QString refusalFolder = unpacked(refusal);
        QVERIFY(!pageFolder.isEmpty() && !refusalFolder.isEmpty());
        for (const Acquisition* acquisition : {page, refusal}) {
            const QStringList disagree = SealedRecords::disagreements(
                archiveOf(acquisition->uid()), m_home.filePath(QStringLiteral("records-") + acquisition->uid()));
            QVERIFY2(disagree.isEmpty(), qPrintable(disagree.join(QLatin1Char('\n'))));
        }
        const QString pageDatabase = pageFolder + QLatin1Char('/') + page->uid() + QStringLiteral("-DB.sqlite");
        const QString database = refusalFolder + QLatin1Char('/') + refusal->uid() + QStringLiteral("-DB.sqlite");
        QCOMPARE(SqliteProgram::run(pageDatabase, QStringLiteral("SELECT DISTINCT URL FROM Evidence WHERE Parent_Type "
                                                                 "= 'Pageshot';")),
                 loaded);
        QCOMPARE(SqliteProgram::run(database, QStringLiteral("SELECT COUNT(*) FROM Evidence WHERE Evidence_ID LIKE "
                                                             "'E-%' OR URL = '%1';")
                                                  .arg(refused)),
                 QStringLiteral("0"));
        QCOMPARE(SqliteProgram::run(database, QStringLiteral("SELECT Event_Type || '|' || Event_Description || '|' || "
                                                             "URL || '|' || Remote_IP FROM ChainOfCustody WHERE "
                                                             "Event_Description LIKE 'Capture Error:%';")),
                 QStringLiteral("Exception|%1|%2|127.0.0.1").arg(told, refused));
        const QString end = SqliteProgram::run(
            database, QStringLiteral("SELECT min(id) FROM ChainOfCustody WHERE Event_Description LIKE 'Auto-Close%';"));
        QCOMPARE(SqliteProgram::run(database, QStringLiteral("SELECT Event_Description || '|' || (id < %1) FROM "
                                                             "ChainOfCustody WHERE Event_Description LIKE 'Page load "
                                                             "%' AND URL = '%2';")
                                                  .arg(end, refused)),
                 QStringLiteral("Page load refused for its certificate: net::ERR_CERT_AUTHORITY_INVALID (-202)|1"));
        QCOMPARE(QString::fromUtf8(TestSupport::readBytes(refusalFolder + QLatin1Char('/') + refusal->uid() +
                                                          QStringLiteral(".errors.txt")))
                     .count(told),
                 1);
        // The report's lines wrap where they meet the margin.
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        const QString report =
            TestSupport::runMerged(
                QStringLiteral("pdftotext"),
                {caseFolder() + QLatin1Char('/') + refusal->uid() + QStringLiteral("-report.pdf"), QStringLiteral("-")})
                .remove(blanks);
        const qsizetype warnings = report.indexOf(QLatin1String("ACQUISITIONWARNINGS"));
        QVERIFY2(warnings >= 0 && report.indexOf(QString(told).remove(blanks), warnings) > warnings,
                 qPrintable(report));
    }

    void missingDatabaseIsListedAsCorrupted()
    {
        stubEnds("0", {}, false, true);
        Acquisition* acquisition = newAcquisition();
        const QString folder = caseFolder() + QLatin1Char('/') + acquisition->uid();
        m_host->startBrowser(QVariant::fromValue(acquisition), false);
        QVERIFY(waitForEnd());
        QTRY_VERIFY(shown("confirmation"));
        QCOMPARE(shown("confirmation")->property("errorTitle").toString(),
                 QStringLiteral("ACQUISITION RECOVERY REQUIRED"));
        QVERIFY(m_host->selectedCase()->acquisitions().contains(acquisition));
        QVERIFY(acquisition->corrupted());
        QCOMPARE(acquisition->name(), QStringLiteral("Corrupted Run %1").arg(m_serial));
        QVERIFY(!shown("confirmation2"));
        // Every source file stays; nothing is packaged.
        QStringList expected = listing(m_fixture);
        expected.removeAll(Placeholder + "-DB.sqlite");
        expected.replaceInStrings(Placeholder, acquisition->uid());
        QCOMPARE(listing(folder), expected);
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("-archive.zip")));
    }

    // What the browser left decides how the run ends: a recorded evidence
    // without its package is archived with a packaging report (checked once
    // though listed twice); a refused time stamp is a warning, never passed
    // over in silence; meta that cannot be stored lists the packaged
    // acquisition as corrupted; an archive that cannot be made, or a report
    // that cannot be published at finalisation, keeps every source and lists the
    // acquisition as corrupted. Only a sound acquisition is offered for review.
    void packagingEndings_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("packaged");
        QTest::addColumn<bool>("corrupted");
        const QString missing = QStringLiteral("INSERT INTO Evidence (Evidence_ID, Type, TimeStamp_UTC) VALUES "
                                               "('E-20261201-110000000UTC', 'Screenshot', 1796119200000), "
                                               "('E-20261201-110000000UTC', 'Archive', 1796119200000);");
        const QString completed = QStringLiteral("ACQUISITION COMPLETED WITH WARNINGS");
        QTest::newRow("evidence package missing")
            << missing << QString() << completed
            << QStringLiteral(
                   "Packaging error report inside the archive:\n\u2066acquisition-packaging-errors.json\u2069")
            << true << false;
        QTest::newRow("time stamp refused")
            << QString() << "tsa" << completed
            << "The RFC 3161 time stamp of the summary could not be obtained or verified." << true << false;
        QTest::newRow("meta not stored") << "DROP TABLE AcquisitionMeta;" << QString() << QString() << QString() << true
                                         << true;
        QTest::newRow("archive path taken") << QString() << "archive"
                                            << "ACQUISITION PACKAGING FAILED" << QString() << false << true;
        QTest::newRow("report path taken") << QString() << "report"
                                           << "ACQUISITION FINALIZATION FAILED" << QString() << true << true;
    }

    void packagingEndings()
    {
        QFETCH(QString, sql);
        QFETCH(QString, fault);
        QFETCH(QString, title);
        QFETCH(QString, warning);
        QFETCH(bool, packaged);
        QFETCH(bool, corrupted);
        stubEnds("0");
        qputenv("QUORVEX_TEST_STUB_SQL", sql.toUtf8());
        const auto unset = qScopeGuard([] { qunsetenv("QUORVEX_TEST_STUB_SQL"); });
        Acquisition* acquisition = newAcquisition();
        const QString uid = acquisition->uid();
        const QString folder = caseFolder() + QLatin1Char('/') + uid;
        const QString archive = folder + QStringLiteral("-archive.zip");
        if (fault == QLatin1String("archive"))
            QVERIFY(QDir().mkpath(archive));
        if (fault == QLatin1String("report"))
            QVERIFY(QDir().mkpath(folder + QStringLiteral("-report.pdf")));
        // The authority answers with a time stamp of another hash.
        const QString refusing = m_standin.dataDir() + QStringLiteral("/tsa-other-hash");
        if (fault == QLatin1String("tsa"))
            touch(refusing, {});
        const auto answer = qScopeGuard([refusing] { QFile::remove(refusing); });

        QVERIFY(runUntilListed(acquisition));
        QTRY_VERIFY_WITH_TIMEOUT(!shown("spinner"), 20000);
        QCOMPARE(acquisition->corrupted(), corrupted);
        QCOMPARE(acquisition->name().startsWith(QLatin1String("Corrupted Run ")), corrupted);
        QCOMPARE(QFileInfo(archive).isFile(), packaged);
        if (title.startsWith(QLatin1String("ACQUISITION COMPLETED"))) {
            QTRY_VERIFY(shown("acquisitionWarnings"));
            QCOMPARE(shown("acquisitionWarnings")->property("warningTitle").toString(), title);
            const QString text = shown("acquisitionWarnings")->property("warningText").toString();
            QVERIFY2(text.contains(warning), qPrintable(text));
            // The archive's path is one value that keeps its order in a
            // right-to-left window (the dialog keeps it whole on its line).
            const QString native = QDir::toNativeSeparators(archive);
            QVERIFY2(text.contains(QStringLiteral("Saved archive:\n\u2066") + native + QStringLiteral("\u2069")),
                     qPrintable(text));
            QVERIFY(DisplayText::withoutIsolates(text).contains(QStringLiteral("Saved archive:\n") + native + u'\n'));
            QStringList stages;
            if (archiveEntries(archive).contains(QStringLiteral("acquisition-packaging-errors.json"))) {
                QTemporaryDir out;
                Bit7zWrapper archives;
                QVERIFY(archives.extractFile(archive, QStringLiteral("acquisition-packaging-errors.json"), out.path(),
                                             QString(), {}));
                QFile report(out.filePath(QStringLiteral("acquisition-packaging-errors.json")));
                QVERIFY(report.open(QIODevice::ReadOnly));
                for (const QJsonValue& issue :
                     QJsonDocument::fromJson(report.readAll()).object().value("issues").toArray())
                    stages.append(issue.toObject().value("stage").toString());
            }
            // The package listed twice is checked once.
            QCOMPARE(stages, fault.isEmpty() ? QStringList{"expected-evidence-package"} : QStringList());
            // The review offer waits for the warnings to be closed.
            QMetaObject::invokeMethod(shown("acquisitionWarnings"), "close");
        } else if (!title.isEmpty()) {
            QTRY_VERIFY(shown("confirmation"));
            QCOMPARE(shown("confirmation")->property("errorTitle").toString(), title);
        } else {
            QVERIFY(!shown("confirmation"));
        }
        if (corrupted && !title.isEmpty()) {
            // Every source stays; the domain cache alone was removed.
            for (QString entry : listing(m_fixture)) {
                entry.replace(Placeholder, uid);
                if (!entry.startsWith(QLatin1String("temp")))
                    QVERIFY2(QFileInfo::exists(folder + QLatin1Char('/') + entry), qPrintable(entry));
            }
        }
        if (corrupted) {
            QTest::qWait(500);
            QVERIFY(!shown("confirmation2"));
        } else {
            QTRY_VERIFY(shown("confirmation2"));
        }
    }

    void retainedDomainCacheIsReportedAndKeptByItsReview()
    {
        // A link inside the cache: the cache stays, the archive carries the report.
        const QString link = m_fixture + QStringLiteral("/temp/domain/site.test/link");
        QVERIFY(QFile::link(m_home.path(), link));
        stubEnds("0");
        Acquisition* acquisition = newAcquisition();
        const QString uid = acquisition->uid();
        m_host->startBrowser(QVariant::fromValue(acquisition), false);
        QVERIFY(waitForEnd());
        QFile::remove(link);
        QTRY_VERIFY_WITH_TIMEOUT(m_host->selectedCase()->acquisitions().contains(acquisition), 60000);
        QTRY_VERIFY(shown("acquisitionWarnings"));
        QCOMPARE(shown("acquisitionWarnings")->property("warningTitle").toString(),
                 QStringLiteral("ACQUISITION COMPLETED WITH WARNINGS"));
        const QString text = shown("acquisitionWarnings")->property("warningText").toString();
        // Each warning line stands in its own direction: the tools' English stays whole in Arabic.
        QVERIFY2(text.contains(QStringLiteral("\n\u2068Temporary domain data could not be removed")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("acquisition-packaging-errors.json")), qPrintable(text));
        const QString archive = archiveOf(uid);
        QVERIFY(archiveEntries(archive).contains(QStringLiteral("acquisition-packaging-errors.json")));

        // Its review says it may be incomplete, and removes nothing at all.
        closeDialogs();
        m_host->openAcquisitionById(CaseId, uid);
        QTRY_VERIFY_WITH_TIMEOUT(browser()->state() == QProcess::Running, 20000);
        QTRY_VERIFY(shown("confirmation"));
        QCOMPARE(shown("confirmation")->property("errorTitle").toString(),
                 QStringLiteral("INCOMPLETE ACQUISITION REVIEW"));
        // No package failed to unpack: the first paragraph alone.
        QCOMPARE(shown("confirmation")->property("errorDescription").toString(),
                 QStringLiteral("This acquisition was packaged with warnings. Only available evidence and retained "
                                "files can be shown; the review may be incomplete. Original source files and packages "
                                "have been preserved. See acquisition-packaging-errors.json inside the acquisition ZIP "
                                "for packaging details."));
        const QString folder = caseFolder() + QLatin1Char('/') + uid;
        const QStringList unpacked = listing(folder);
        QVERIFY(unpacked.contains(QStringLiteral("page.txt")));
        QTRY_VERIFY(qobject_cast<ReviewWindowControl*>(m_host->reviewWindowControl())->property("active").toBool());
        QMetaObject::invokeMethod(m_host->reviewWindowControl(), "requestClose");
        QVERIFY(QTest::qWaitFor([this] { return browser()->state() == QProcess::NotRunning; }, 20000));
        QTRY_VERIFY_WITH_TIMEOUT(!m_host->reviewCleanupInProgress(), 20000);
        QCOMPARE(listing(folder), unpacked);
    }

    void batchMarksEveryLineDone()
    {
        stubEnds("0");
        Case* selected = m_host->selectedCase();
        const QString remaining =
            m_host->setBatch(QStringLiteral("  +http://done.test/\nb.test/one\n\n  https://c.test/two  \n"));
        QCOMPARE(remaining, QStringLiteral("http://b.test/one\nhttps://c.test/two"));
        selected->setBatchUrls(QStringLiteral("+http://done.test/\nhttp://b.test/one\nhttps://c.test/two"));
        m_host->continueBatch(QVariant::fromValue(newAcquisition()));
        QVERIFY(waitForEnd());
        QTRY_VERIFY_WITH_TIMEOUT(shown("batch"), 60000);
        QCOMPARE(shown("batch")->property("confirmationText").toString(),
                 QStringLiteral("PROCESSED 2 of 3 next url: https://c.test/two"));
        // The dialog's countdown starts the next run.
        QTRY_COMPARE_WITH_TIMEOUT(runs().size(), 2, 20000);
        QVERIFY(QTest::qWaitFor([this] { return browser()->state() == QProcess::NotRunning; }, 60000));
        QTRY_COMPARE_WITH_TIMEOUT(selected->batchUrls(),
                                  QStringLiteral("+http://done.test/\n+http://b.test/one\n+https://c.test/two"), 60000);
        QVERIFY(!selected->canContinueBatch());
        QTRY_VERIFY(!shown("spinner"));
        QVERIFY(!shown("batch"));
        QVERIFY(!shown("confirmation2"));
        const QList<QJsonObject> seen = runs();
        QCOMPARE(seen.at(0).value("VELMO_BATCH_URL").toString(), QStringLiteral("http://b.test/one"));
        QCOMPARE(seen.at(1).value("VELMO_BATCH_URL").toString(), QStringLiteral("https://c.test/two"));
        // Stored with the case.
        QCOMPARE(SqliteProgram::run(caseFolder() + QLatin1Char('/') + CaseId + QStringLiteral("-DB.sqlite"),
                                    QStringLiteral("SELECT BatchURLs FROM Cases;"))
                     .split(QLatin1Char('\n'))
                     .last(),
                 QStringLiteral("+https://c.test/two"));
    }

    // A run listed as corrupted for want of its database still moves the batch
    // on; a run whose archive cannot be made leaves the batch where it is.
    void batchAfterAnUnpackagedRun_data()
    {
        QTest::addColumn<bool>("withoutDatabase");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("movesOn");
        QTest::newRow("database missing") << true << "ACQUISITION RECOVERY REQUIRED" << true;
        QTest::newRow("archive cannot be made") << false << "ACQUISITION PACKAGING FAILED" << false;
    }

    void batchAfterAnUnpackagedRun()
    {
        QFETCH(bool, withoutDatabase);
        QFETCH(QString, title);
        QFETCH(bool, movesOn);
        stubEnds("0", {}, false, withoutDatabase);
        Case* selected = m_host->selectedCase();
        const QString lines = QStringLiteral("http://a.test\nhttp://b.test");
        QCOMPARE(m_host->setBatch(lines), lines);
        selected->setBatchUrls(lines);
        Acquisition* acquisition = newAcquisition();
        if (!withoutDatabase)
            QVERIFY(
                QDir().mkpath(caseFolder() + QLatin1Char('/') + acquisition->uid() + QStringLiteral("-archive.zip")));
        m_host->continueBatch(QVariant::fromValue(acquisition));
        QVERIFY(waitForEnd());
        QTRY_VERIFY_WITH_TIMEOUT(shown("confirmation"), 60000);
        QCOMPARE(shown("confirmation")->property("errorTitle").toString(), title);
        QVERIFY(acquisition->corrupted());
        if (movesOn) {
            // One box at a time: the batch's prompt, whose countdown starts the
            // next run, waits for the message.
            QTest::qWait(300);
            QVERIFY(!shown("batch"));
            QMetaObject::invokeMethod(shown("confirmation"), "close");
            QTRY_VERIFY(shown("batch"));
            QCOMPARE(shown("batch")->property("confirmationText").toString(),
                     QStringLiteral("PROCESSED 1 of 2 next url: http://b.test"));
            // Cancelled as a person does, before its countdown starts the next run.
            QMetaObject::invokeMethod(ManagerTestHost::findItem(shown("batch"), QStringLiteral("batchCancel")),
                                      "clicked");
            QCOMPARE(selected->batchUrls(), QStringLiteral("+http://a.test\nhttp://b.test"));
        } else {
            QCOMPARE(selected->batchUrls(), lines);
            m_host->clearBatch();
        }
        // No further run follows: the prompt, whose countdown alone starts the
        // next run, is closed with its countdown stopped.
        QTRY_VERIFY(!shown("batch"));
        QCOMPARE(runs().size(), 1);
        QCOMPARE(browser()->state(), QProcess::NotRunning);
    }

    void everyStoredProxyGetsARun()
    {
        stubEnds("0");
        m_host->addProxy(QStringLiteral("first"), QStringLiteral("10.0.0.1"), QStringLiteral("3128"), QString(),
                         QString(), QStringLiteral("HTTP"), QString(), QString());
        m_host->addProxy(QStringLiteral("second"), QStringLiteral("10.0.0.2"), QStringLiteral("1080"), QString(),
                         QString(), QStringLiteral("SOCKS"), QString(), QString());
        m_host->setUseAllProxies(true);
        QCOMPARE(m_host->setBatch(QStringLiteral("a.test\nb.test")), QStringLiteral("http://a.test\nhttp://b.test"));
        m_host->continueBatch(QVariant::fromValue(newAcquisition()));
        QTRY_COMPARE_WITH_TIMEOUT(runs().size(), 4, 120000);
        QVERIFY(QTest::qWaitFor([this] { return browser()->state() == QProcess::NotRunning; }, 60000));
        QTRY_VERIFY_WITH_TIMEOUT(!shown("spinner"), 60000);
        QStringList seen;
        for (const QJsonObject& run : runs())
            seen.append(run.value("VELMO_BATCH_URL").toString() + QLatin1Char(' ') +
                        run.value("proxy").toObject().value("ip").toString());
        QCOMPARE(seen, QStringList({"http://a.test 10.0.0.1", "http://a.test 10.0.0.2", "http://b.test 10.0.0.1",
                                    "http://b.test 10.0.0.2"}));
        m_host->setUseAllProxies(false);
        m_host.configuration->proxy->setEnabled(false);
    }

    // After a run, what its browser started and left running ends, by process
    // id: asked first, killed when deaf, before the run is packaged. A process
    // that started a session of its own (as an adb server does) and a recorder
    // of another run go on.
    void runProcessesEndWithTheRun()
    {
        const QString recorder = QCoreApplication::applicationDirPath() + QStringLiteral("/quorvex-recorder");
        QFile::remove(recorder);
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), recorder));
        QVERIFY(QFile(recorder).setPermissions(QFile::ReadOwner | QFile::ExeOwner));
        QProcess outsider;
        outsider.start(recorder, {QStringLiteral("300")});
        QVERIFY(outsider.waitForStarted());
        const QString started = m_home.filePath(QStringLiteral("children.json"));
        qputenv("QUORVEX_TEST_STUB_CHILDREN", started.toLocal8Bit());
        const auto cleanUp = qScopeGuard([&] {
            qunsetenv("QUORVEX_TEST_STUB_CHILDREN");
            outsider.kill();
            outsider.waitForFinished();
            QFile::remove(recorder);
        });

        stubEnds("0");
        Acquisition* acquisition = newAcquisition();
        m_host->startBrowser(QVariant::fromValue(acquisition), false);
        QVERIFY(waitForEnd());
        const QJsonObject pids = QJsonDocument::fromJson(TestSupport::readBytes(started)).object();
        QCOMPARE(pids.size(), 3);
        const auto running = [](const QJsonValue& pid) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid.toInteger()));
            if (!stat.open(QIODevice::ReadOnly))
                return false;
            const QByteArray text = stat.readAll();
            return text.mid(text.lastIndexOf(')') + 2, 1) != "Z";
        };
        const auto daemon = qScopeGuard([&] { ::kill(pid_t(pids["daemon"].toInteger()), SIGKILL); });
        QTRY_VERIFY_WITH_TIMEOUT(!running(pids["child"]) && !running(pids["stubborn"]),
                                 SessionProcesses::GraceMs + 20000);
        QVERIFY(running(pids["daemon"]));
        QCOMPARE(outsider.state(), QProcess::Running);
        QTRY_VERIFY_WITH_TIMEOUT(m_host->selectedCase()->acquisitions().contains(acquisition), 60000);
    }

    void reviewOpensAndCleansUp()
    {
        // The window manager manages the main window and then the review's.
        auto* main = qobject_cast<QWindow*>(m_host->mainWindowObject());
        QVERIFY(main);
        TestSupport::WindowManager windowManager;
        QVERIFY(windowManager.start());
        const auto stopWindowManager = qScopeGuard([&windowManager] { windowManager.stop(); });
        main->show();
        Acquisition* acquisition = packagedAcquisition();
        QVERIFY(acquisition);
        const QString uid = acquisition->uid();
        const QString folder = caseFolder() + QLatin1Char('/') + uid;

        // What a review killed before left in Temp: its copies, in its run's folder.
        const QString temp = m_host->storage()->TempDirectory();
        touch(temp + QStringLiteral("/review-0123456789ab/copy.txt"));
        // The review runs the real browser program, with the test's home.
        QVERIFY(installBrowser(true));
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(m_home.path()));
        // The review's window stands beside the main window, whose busy pop-up
        // closes it: the main window never rests for a review. It starts from
        // the prompt that follows an acquisition.
        const ShownChanges running(m_host.controller.get());
        QVERIFY(QMetaObject::invokeMethod(main, "showReview", Q_ARG(QVariant, CaseId), Q_ARG(QVariant, uid),
                                          Q_ARG(QVariant, QString())));
        QObject* prompt = shown("confirmation2");
        QVERIFY(prompt);
        QVERIFY(clickItem(main, ManagerTestHost::findItem(prompt, QStringLiteral("confirmation2Ok"))));
        qputenv("HOME", home);
        QTRY_VERIFY_WITH_TIMEOUT(browser()->state() == QProcess::Running, 20000);
        QCOMPARE(m_host->selectedAcquisition(), acquisition);
        const QString process = QStringLiteral("/proc/%1").arg(browser()->processId());
        QCOMPARE(QFileInfo(process + QStringLiteral("/exe")).canonicalFilePath(),
                 QFileInfo(TestSupport::binDir() + QStringLiteral("/quorvex-browser")).canonicalFilePath());
        QFile environ(process + QStringLiteral("/environ"));
        QVERIFY(environ.open(QIODevice::ReadOnly));
        QVERIFY(environ.readAll().split('\0').contains("VELMO_ISREVIEW=1"));
        // The unpacked copy is there while the review runs; a planted link too.
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/page.txt")));
        const QString target = m_home.filePath(QStringLiteral("planted-target.txt"));
        touch(target);
        QVERIFY(QFile::link(target, folder + QStringLiteral("/planted-link")));
        QTRY_VERIFY_WITH_TIMEOUT(
            qobject_cast<ReviewWindowControl*>(m_host->reviewWindowControl())->property("active").toBool(), 120000);
        // Activating the main window raises the review's window, which stays
        // out of full screen.
        // A plain bounded wait: Qt Test's retry once gave up on this check well
        // within its bound.
        QString reviewWindow;
        QVERIFY(QTest::qWaitFor(
            [&] {
                reviewWindow = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--pid"), QString::number(browser()->processId())});
                return !reviewWindow.isEmpty();
            },
            180000));
        reviewWindow = reviewWindow.section(QLatin1Char('\n'), 0, 0);
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(main->winId())});
        QTRY_COMPARE(activeWindowProcess(), QCoreApplication::applicationPid());
        m_host->activateBrowserWindowIfAcquisitionRunning();
        QTRY_COMPARE(activeWindowProcess(), browser()->processId());
        QProcess state;
        state.start(QStringLiteral("xprop"), {QStringLiteral("-id"), reviewWindow, QStringLiteral("_NET_WM_STATE")});
        QVERIFY(state.waitForFinished(10000));
        QVERIFY(!state.readAllStandardOutput().contains("FULLSCREEN"));

        // While the review runs its busy pop-up says so and offers to close it;
        // it closes with the review.
        QObject* spinner = shown("spinner");
        QVERIFY(spinner);
        QCOMPARE(main->property("modalPopupCount").toInt(), 1);
        QCOMPARE(ManagerTestHost::findItem(spinner, QStringLiteral("spinnerStatus"))->property("text").toString(),
                 QStringLiteral("Browsing Acquisition"));
        QQuickItem* closeReview = ManagerTestHost::findItem(spinner, QStringLiteral("closeReviewButton"));
        QVERIFY(closeReview->isVisible() && closeReview->isEnabled());
        QVERIFY(clickItem(main, closeReview));
        QVERIFY(QTest::qWaitFor([this] { return browser()->state() == QProcess::NotRunning; }, 20000));
        QTRY_VERIFY(!shown("spinner"));
        QCOMPARE(main->property("modalPopupCount").toInt(), 0);
        QCOMPARE(running.values(), QList<bool>());
        QCOMPARE(browser()->exitStatus(), QProcess::NormalExit);
        QCOMPARE(browser()->exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!m_host->reviewCleanupInProgress(), 20000);
        // Only the database, the summaries, the time-stamp file and both
        // timelines stay.
        QStringList files;
        for (const QString& entry : listing(folder)) {
            if (QFileInfo(folder + QLatin1Char('/') + entry).isFile())
                files.append(entry);
        }
        QStringList expected{uid + "-DB.sqlite", uid + "-summary.json", uid + "-Cookies.sqlite",
                             uid + "-Certificates.sqlite"};
        if (QFileInfo::exists(caseFolder() + QLatin1Char('/') + uid + "-summary-json-timestamp.json"))
            expected.append(uid + "-summary-json-timestamp.json");
        expected.sort();
        QCOMPARE(files, expected);
        QVERIFY(!QFileInfo(folder + QStringLiteral("/planted-link")).isSymLink());
        QVERIFY(QFileInfo::exists(target));
        // No copy of a review outlives it: neither this one's nor the killed one's.
        QCOMPARE(QDir(temp).entryList({QStringLiteral("review-*")},
                                      QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 QStringList());
    }

    // An open asked for while the previous review's clean-up runs waits for it
    // and then goes ahead, unless it was cancelled meanwhile.
    void openWaitsForTheRunningCleanup_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("goes ahead") << false;
        QTest::newRow("cancelled while waiting") << true;
    }

    void openWaitsForTheRunningCleanup()
    {
        QFETCH(bool, cancelled);
        Acquisition* acquisition = packagedAcquisition();
        QVERIFY(acquisition);
        const QString uid = acquisition->uid();

        m_host->openAcquisitionById(CaseId, uid);
        QTRY_VERIFY_WITH_TIMEOUT(browser()->state() == QProcess::Running, 20000);
        // Enough unpacked files that their removal takes a while.
        const QString bulk = caseFolder() + QLatin1Char('/') + uid + QStringLiteral("/Evidences/bulk");
        QVERIFY(QDir().mkpath(bulk));
        for (int index = 0; index < 40000; ++index) {
            QFile file(bulk + QStringLiteral("/%1").arg(index));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QTRY_VERIFY(qobject_cast<ReviewWindowControl*>(m_host->reviewWindowControl())->property("active").toBool());
        QMetaObject::invokeMethod(m_host->reviewWindowControl(), "requestClose");
        QVERIFY(QTest::qWaitFor([this] { return browser()->state() == QProcess::NotRunning; }, 20000));
        QVERIFY(m_host->reviewCleanupInProgress());
        const qsizetype reviews = runs().size();

        m_host->openAcquisitionById(CaseId, uid);
        QCOMPARE(m_host->status(), QStringLiteral("Cleaning Up Previous Acquisition Review"));
        QCOMPARE(browser()->state(), QProcess::NotRunning);
        if (cancelled) {
            m_host->cancelOpenAcquisition();
            QCOMPARE(m_host->status(), QStringLiteral("Cancelling Acquisition Review"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!m_host->reviewCleanupInProgress(), 60000);
        QVERIFY(!QFileInfo::exists(bulk));
        if (cancelled) {
            // That no browser starts after the cancel: longer than a start takes to show.
            QTest::qWait(1000);
            QCOMPARE(browser()->state(), QProcess::NotRunning);
            QCOMPARE(runs().size(), reviews);
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(browser()->state() == QProcess::Running, 20000);
        QTRY_VERIFY(qobject_cast<ReviewWindowControl*>(m_host->reviewWindowControl())->property("active").toBool());
        QMetaObject::invokeMethod(m_host->reviewWindowControl(), "requestClose");
        QVERIFY(QTest::qWaitFor([this] { return browser()->state() == QProcess::NotRunning; }, 20000));
        QTRY_VERIFY_WITH_TIMEOUT(!m_host->reviewCleanupInProgress(), 60000);
        QCOMPARE(runs().size(), reviews + 1);
    }

    // A clean-up that cannot remove a file says so, keeps its job, and runs it
    // again before the next review opens, which then goes ahead.
    void failedCleanupIsRetriedBeforeTheNextReview()
    {
        Acquisition* acquisition = packagedAcquisition();
        QVERIFY(acquisition);
        const QString uid = acquisition->uid();
        const QString network = caseFolder() + QLatin1Char('/') + uid + QLatin1Char('/') + m_networkFolder;

        m_host->openAcquisitionById(CaseId, uid);
        QTRY_VERIFY_WITH_TIMEOUT(browser()->state() == QProcess::Running, 20000);
        QVERIFY(!QDir(network).isEmpty());
        if (!setImmutable(network, true))
            QSKIP("the file system cannot keep a file from being removed");
        const auto restore = qScopeGuard([&] { setImmutable(network, false); });
        QTRY_VERIFY(qobject_cast<ReviewWindowControl*>(m_host->reviewWindowControl())->property("active").toBool());
        QMetaObject::invokeMethod(m_host->reviewWindowControl(), "requestClose");
        QVERIFY(QTest::qWaitFor([this] { return browser()->state() == QProcess::NotRunning; }, 20000));
        QTRY_VERIFY(shown("confirmation"));
        QCOMPARE(shown("confirmation")->property("errorTitle").toString(), QStringLiteral("CLEANUP ERROR"));
        QCOMPARE(m_host->status(), QStringLiteral("Acquisition Review Cleanup Failed"));
        QVERIFY(!QDir(network).isEmpty());
        closeDialogs();

        QVERIFY(setImmutable(network, false));
        QTest::ignoreMessage(QtInfoMsg, "Retrying previous acquisition review cleanup");
        const qsizetype reviews = runs().size();
        reviewAndClose(uid);
        QCOMPARE(runs().size(), reviews + 1);
        QVERIFY(!shown("confirmation"));
        QVERIFY(QDir(network).isEmpty() || !QFileInfo::exists(network));
    }

    // A sealed acquisition that brings a name the import refuses is refused by
    // its review too, and the window says why: no password is asked for, no
    // browser starts and nothing of the package is unpacked.
    void hostileArchiveIsRefusedInTheWindow()
    {
        Acquisition* acquisition = packagedAcquisition();
        QVERIFY(acquisition);
        const QString uid = acquisition->uid();
        const QString archive = archiveOf(uid);
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import sys, zipfile\n"
                                     "with zipfile.ZipFile(sys.argv[1], 'a') as z:\n"
                                     "    z.writestr('Evidences/line\\nbreak.png', b'png')"),
                      archive});
        QVERIFY(python.waitForFinished(30000) && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0);
        const QString folder = caseFolder() + QLatin1Char('/') + uid;
        const QStringList before = listing(folder);
        const qsizetype reviews = runs().size();

        m_host->openAcquisitionById(CaseId, uid);
        QTRY_VERIFY_WITH_TIMEOUT(shown("confirmation"), 20000);
        QCOMPARE(shown("confirmation")->property("errorTitle").toString(), QStringLiteral("REVIEW REFUSED"));
        QCOMPARE(shown("confirmation")->property("errorDescription").toString(),
                 QStringLiteral("The package %1-archive.zip was refused and nothing of it was unpacked: unsafe entry: "
                                "Evidences/line\\nbreak.png")
                     .arg(uid));
        QVERIFY(!shown("caseImportForm"));
        QCOMPARE(browser()->state(), QProcess::NotRunning);
        QCOMPARE(runs().size(), reviews);
        QCOMPARE(listing(folder), before);
    }
};

// The case manager's windows are drawn by the scene graph's software renderer:
// through OpenGL on the virtual display (llvmpipe) their redraws took more than
// half of the test's processor time. Only this process: the real browser of the
// review draws as it always does.
static void drawInSoftware()
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
Q_CONSTRUCTOR_FUNCTION(drawInSoftware)

QTEST_MAIN(TestAcquisitionCompletion)
#include "tst_acquisition_completion.moc"
