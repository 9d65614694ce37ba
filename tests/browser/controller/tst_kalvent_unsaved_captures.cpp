// Captures whose files cannot be stored, by the controller in its real window
// on a loopback page: a screenshot, a page shot, a region shot, a page source
// and the page's video (through yt-dlp) into an evidence folder that takes no
// file, into a full file system, a page shot whose file system fills once its
// first picture is stored, and a video whose file system fills before yt-dlp
// stores it.
// Each failure shows the window's notice naming what was not saved and why in
// the system's words, is an Exception row of the chain of custody and a line
// of the errors file in the same words, leaves no evidence listed or sealed,
// and the window goes back to idle; once the folder takes files again, the
// same capture is sealed.

#include "browser/controller/Kalvent.h"
#include "browser/custody/EventModel.h"
#include "browser/startup/Configuration.h"
#include "browser/webengine/WebEngineLayer.h"
#include "browser/webengine/WebEngineViewExtension.h"
#include "core/objects/Proxy.h"
#include "core/records/Event.h"
#include "core/records/RecordTexts.h"
#include "core/records/SessionEnvironment.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "tests/browser/KalventTestSession.h"
#include "tests/support/BandedPage.h"
#include "tests/support/FullFileSystem.h"
#include "tests/support/LoopbackSite.h"
#include "tests/support/QuickViewLoad.h"
#include "tests/support/RefusingFolder.h"
#include "tests/support/SealedEvidence.h"
#include "tests/support/SqliteProgram.h"
#include "tests/support/TestSupport.h"

#include "WebEngineTestSupport.h"

#include <QApplication>
#include <QProcess>
#include <QQuickWebEngineProfile>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <memory>

class TestKalventUnsavedCaptures : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    LoopbackSite m_site;
    QSharedPointer<SessionInfo> m_session;
    std::shared_ptr<Storage> m_storage;
    std::shared_ptr<Configuration> m_config;
    Proxy m_route{QStringLiteral("127.0.0.1"), QStringLiteral("9050")};
    std::unique_ptr<Kalvent> m_controller;

    QQuickWindow* window() const { return qobject_cast<QQuickWindow*>(m_controller->window()); }
    QQuickWebEngineView* view() const { return KalventTest::currentWebView(window()); }
    static QVariant asVariant(QObject* object) { return QVariant::fromValue(object); }

    bool idle() const
    {
        return !m_controller->isBusy() && !m_controller->isScreenshot() && m_controller->canNavigate() &&
               m_controller->videoEvidenceId().isEmpty();
    }

    // The window's notice of capture problems.
    QObject* notice() const
    {
        for (QObject* root : m_controller->engine()->rootObjects()) {
            if (QObject* found = root->findChild<QObject*>(QStringLiteral("captureProblemMessage")))
                return found;
        }
        return window() ? window()->findChild<QObject*>(QStringLiteral("captureProblemMessage")) : nullptr;
    }

    QString sql(const QString& statement) const
    {
        return SqliteProgram::run(m_storage->AcquisitionDbFile(), statement);
    }

    QString errorsFile() const
    {
        QFile file(m_storage->AcquisitionErrorsFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Starts the capture of the kind on the page of the main view; its evidence id.
    QString capture(const QString& kind)
    {
        const QVariant content = asVariant(window()->contentItem());
        if (kind == QLatin1String("screenshot")) {
            m_controller->screenshot(content, asVariant(view()), QVariant::fromValue(0), -1);
        } else if (kind == QLatin1String("page shot")) {
            m_controller->pageshot(asVariant(view()), QVariant::fromValue(0), content, 2, false);
        } else if (kind == QLatin1String("video")) {
            // The clip comes in pieces a tenth of a second apart: yt-dlp is
            // seen at work before it has stored the clip.
            if (!QuickViewTest::loadAndWait(view(), m_site.url(QStringLiteral("/video.html?pause=100")), 300))
                return QString();
            m_controller->downloadVideo(content, asVariant(view()), QVariant::fromValue(0));
        } else if (kind == QLatin1String("region shot")) {
            const QPointF corner = view()->mapToScene(QPointF(0, 0));
            m_controller->manualScreenshotWeb(QVariant(), asVariant(view()), int(corner.x()) + 10, int(corner.y()) + 10,
                                              120, 40);
        } else {
            m_controller->source(content, asVariant(view()), QVariant::fromValue(0), QString());
        }
        return m_session->evidenceId();
    }

    bool sealed(const QString& evidenceId) const
    {
        return QFileInfo::exists(SealedEvidence::packagePath(m_storage->EvidenceRootDirectory(), evidenceId));
    }

private slots:
    void initTestCase()
    {
        const QString data = m_home.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(data));
        QVERIFY(KalventTest::prepareHome(m_home.path(), "{\"configuration\":{\"general\":{}}}"));
        // The clip of the page's video, which yt-dlp downloads.
        const QString clip = m_home.filePath(QStringLiteral("clip.mp4"));
        QProcess encoder;
        encoder.setProcessChannelMode(QProcess::MergedChannels);
        encoder.start(QStringLiteral("ffmpeg"),
                      {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"),
                       QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc=size=320x240:rate=25"),
                       QStringLiteral("-t"), QStringLiteral("3"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                       QStringLiteral("-g"), QStringLiteral("1"), clip});
        QVERIFY(encoder.waitForFinished(60000));
        QVERIFY2(encoder.exitStatus() == QProcess::NormalExit && encoder.exitCode() == 0,
                 encoder.readAll().constData());
        QVERIFY(m_site.start(QStringLiteral("capture/capture-site.py"), {clip}));
        m_session = KalventTest::acquisitionSession();
        m_storage = std::make_shared<Storage>(m_session.get(), data, true);
        m_config = std::make_shared<Configuration>(SessionEnvironment::readFrom(QProcessEnvironment()));
        m_controller = std::make_unique<Kalvent>(m_session, m_storage, m_config, nullptr, &m_route, qApp, nullptr,
                                                 WebEngineGlobalSettings::DnsMode{}, nullptr);
        QVERIFY(KalventTest::startShownWebSession(*m_controller, this));
        QVERIFY(QuickViewTest::loadAndWait(view(), m_site.url(BandedPage::bandsPage(4)), 300));
        QVERIFY(notice());
    }

    void cleanupTestCase()
    {
        m_controller.reset();
        m_site.stop();
    }

    void toldInEveryFormAndNotSealed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("what"); // as the chain of custody names it
        for (const char* kind : {"screenshot", "page shot", "region shot", "page source"})
            QTest::addRow("%s into a folder that takes no file", kind) << kind << "closed" << kind;
        QTest::newRow("screenshot into a full file system") << "screenshot"
                                                            << "full"
                                                            << "screenshot";
        QTest::newRow("page source into a full file system") << "page source"
                                                             << "full"
                                                             << "page source";
        QTest::newRow("page shot whose file system fills after its first picture") << "page shot"
                                                                                   << "fills"
                                                                                   << "page shot";
        QTest::newRow("page shot whose file system fills before it is sealed") << "page shot"
                                                                               << "fills at sealing"
                                                                               << "page shot";
        // The video last: it leaves its page in the view.
        QTest::newRow("video into a folder that takes no file") << "video"
                                                                << "closed"
                                                                << "video";
        QTest::newRow("video whose file system fills before yt-dlp stores it") << "video"
                                                                               << "fills at the download"
                                                                               << "video";
    }

    void toldInEveryFormAndNotSealed()
    {
        QFETCH(QString, kind);
        QFETCH(QString, cause);
        QFETCH(QString, what);
        const QString root = m_storage->EvidenceRootDirectory();
        TestSupport::RefusingFolder refusing(root, cause == QLatin1String("closed"));
        if (!refusing.unavailable().isEmpty())
            QSKIP(qPrintable(refusing.unavailable()));
        const QString reason = refusing.reason();
        QMetaObject::Connection filling;
        QTimer watch;
        if (TestSupport::FullFileSystem* full = refusing.fileSystem()) {
            if (cause == QLatin1String("full")) {
                QVERIFY(full->fill());
            } else if (cause == QLatin1String("fills at the download")) {
                // Once yt-dlp has begun its partial file: the page's picture,
                // archive and source are stored by then, and most of the clip
                // is still to come.
                TestSupport::FullFileSystem* system = full;
                watch.setInterval(20);
                filling = connect(&watch, &QTimer::timeout, this, [this, system, &watch] {
                    if (QDir(m_storage->VideoDirectory()).entryList({QStringLiteral("*.part")}, QDir::Files).isEmpty())
                        return;
                    system->fill();
                    watch.stop();
                });
                watch.start();
            } else if (cause == QLatin1String("fills at sealing")) {
                // Its hash list is the last file written before its archive.
                TestSupport::FullFileSystem* system = full;
                EventModel* model = m_controller->eventModel();
                filling = connect(model, &QAbstractItemModel::rowsInserted, this,
                                  [system, model](const QModelIndex&, int first) {
                                      if (model->eventAt(first) && model->eventAt(first)->description ==
                                                                       QLatin1String(CustodyText::HashListSaved))
                                          system->fill();
                                  });
            } else {
                // The page archive is asked for once the first picture is stored.
                TestSupport::FullFileSystem* system = full;
                filling = connect(view()->profile(), &QQuickWebEngineProfile::downloadRequested, this,
                                  [system] { system->fill(); });
            }
        }
        const int before = sql(QStringLiteral("SELECT COUNT(*) FROM ChainOfCustody;")).toInt();
        const QString evidenceId = capture(kind);
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(idle(), 60000);
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(notice()->property("opened").toBool(), 10000);
        disconnect(filling);

        // One text: the chain of custody's Exception row, the errors file's
        // line and the notice's first paragraph (English here).
        const QString rows = sql(QStringLiteral("SELECT Event_Type || '|' || Event_Description FROM ChainOfCustody "
                                                "WHERE ID > %1 AND Event_Description LIKE 'Capture Error:%';")
                                     .arg(before));
        const QStringList lines = rows.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(lines.size() == 1, qPrintable(rows));
        const QString note = lines.first().section(QLatin1Char('|'), 1);
        QVERIFY2(lines.first().startsWith(QStringLiteral("%1|").arg(int(Enums::EventType::Exception))) ||
                     lines.first().startsWith(QLatin1String("Exception|")),
                 qPrintable(rows));
        QVERIFY2(note.startsWith(
                     QStringLiteral("Capture Error: the %1 of evidence %2 could not be saved: ").arg(what, evidenceId)),
                 qPrintable(note));
        QVERIFY2(note.contains(root) && note.contains(reason) && note.endsWith(QLatin1Char('.')), qPrintable(note));
        // What yt-dlp could not store: the video's folder.
        if (cause == QLatin1String("fills at the download"))
            QVERIFY2(note.contains(QStringLiteral("/video: ")), qPrintable(note));
        QVERIFY2(errorsFile().split(QLatin1Char('\n')).contains(note), qPrintable(errorsFile()));
        const QString told = notice()->property("message").toString();
        QVERIFY2(told.contains(evidenceId) && told.contains(reason), qPrintable(told));
        QMetaObject::invokeMethod(notice(), "close");
        QTRY_VERIFY(!notice()->property("opened").toBool());

        // Not listed as evidence, not sealed; the session goes on.
        QCOMPARE(sql(QStringLiteral("SELECT COUNT(*) FROM Evidence WHERE Evidence_ID = '%1';").arg(evidenceId)),
                 QStringLiteral("0"));
        QVERIFY(!sealed(evidenceId));

        refusing.reopen();
        const QString again = capture(kind);
        QVERIFY(again != evidenceId);
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(idle(), 120000);
        QVERIFY2(sealed(again), qPrintable(again));
        QVERIFY(!notice()->property("opened").toBool());
        QCOMPARE(sql(QStringLiteral("SELECT COUNT(*) FROM ChainOfCustody WHERE Event_Description LIKE "
                                    "'Capture Error:%%%1%';")
                         .arg(again)),
                 QStringLiteral("0"));
    }

    // The screenshot of an automatic test that cannot be stored does not hold
    // the run up: the run goes on to its next step, as after a stored one
    // (here, with no further address, the end of the test run).
    void automaticTestGoesOnAfterAnUnsavedScreenshot()
    {
        QObject* tab = view();
        while (tab && !tab->property("test_index").isValid())
            tab = tab->parent();
        QVERIFY(tab);
        QSignalSpy stepped(tab, SIGNAL(test_indexChanged()));
        {
            ClosedFolder closed(m_storage->EvidenceRootDirectory());
            if (!closed.unavailable().isEmpty())
                QSKIP(qPrintable(closed.unavailable()));
            m_controller->screenshot(asVariant(window()->contentItem()), asVariant(view()), QVariant::fromValue(0), 0);
            QUORVEX_TRY_VERIFY_WITH_TIMEOUT(notice()->property("opened").toBool(), 60000);
            QUORVEX_TRY_VERIFY_WITH_TIMEOUT(!stepped.isEmpty(), 10000);
        }
        QCOMPARE(tab->property("test_index").toInt(), -1);
        QMetaObject::invokeMethod(notice(), "close");
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(idle(), 60000);
    }
};

int main(int argc, char* argv[])
{
    WebEngineTest::prepareEngine();
    QApplication app(argc, argv);
    WebEngineViewExtension::install();
    TestKalventUnsavedCaptures test;
    const int result = QTest::qExec(&test, argc, argv);
    WebEngineLayer::shutdown();
    return result;
}

#include "tst_kalvent_unsaved_captures.moc"
