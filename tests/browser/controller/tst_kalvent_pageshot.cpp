// Page shots of the controller in its real window, judged by what their images
// show: a page of plain coloured bands, wherever the view showed it when the
// shot began (at a fragment, scrolled by the wheel, the keyboard or its own
// script, on either side of the split view), is in the images from its top to
// its end, band after band, the tiles overlapping as they should and the last
// image ending with the page; afterwards the view shows what it showed before,
// and no wait of the shot ran into its deadline. The GPU variant runs the
// engine as the programs do, where the view reports no scroll position.

#include "browser/controller/Kalvent.h"
#include "browser/startup/Configuration.h"
#include "browser/webengine/WebEngineLayer.h"
#include "browser/webengine/WebEngineViewExtension.h"
#include "core/library/Catalogues.h"
#include "core/objects/Proxy.h"
#include "core/records/Event.h"
#include "core/records/InterfaceTranslators.h"
#include "core/records/RecordTexts.h"
#include "core/records/SessionEnvironment.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "forensics/capture/Forensics.h"
#include "tests/browser/KalventTestSession.h"
#include "tests/browser/controller/BrowserLanguage.h"
#include "tests/support/BandedPage.h"
#include "tests/support/CapturePace.h"
#include "tests/support/ClosedFolder.h"
#include "tests/support/CustodyRows.h"
#include "tests/support/EngineCompositing.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/LoopbackSite.h"
#include "tests/support/QuickViewLoad.h"
#include "tests/support/SealedEvidence.h"
#include "tests/support/SqliteProgram.h"
#include "tests/support/TestSupport.h"

#include "WebEngineTestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQuickWebEngineProfile>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QWheelEvent>

#include <memory>

using namespace BandedPage;

namespace {

QStringList g_deadlines;
QtMessageHandler g_previousHandler = nullptr;

void keepDeadlines(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("Scroller ")) && message.contains(QLatin1String("timeout")))
        g_deadlines.append(message);
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

class TestKalventPageshot : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    LoopbackSite m_site;
    QSharedPointer<SessionInfo> m_session;
    std::shared_ptr<Storage> m_storage;
    std::shared_ptr<Configuration> m_config;
    Proxy m_route{QStringLiteral("127.0.0.1"), QStringLiteral("9050")};
    std::unique_ptr<Kalvent> m_controller;
    QElapsedTimer m_clock; // of the input events' times

    QQuickWindow* window() const { return qobject_cast<QQuickWindow*>(m_controller->window()); }
    QQuickWebEngineView* view(const char* side = "mainBrowser") const
    {
        return KalventTest::currentWebView(window(), side);
    }
    static QVariant asVariant(QObject* object) { return QVariant::fromValue(object); }

    // A JavaScript function that keeps the values it is called with in "results".
    QJSValue recorder() const
    {
        return m_controller->engine()->evaluate(
            QStringLiteral("(function(){ var f = function(ok) { f.results.push(ok); }; f.results = []; "
                           "return f; })()"));
    }
    static QVariantList results(const QJSValue& function)
    {
        return function.property(QStringLiteral("results")).toVariant().toList();
    }

    bool idle() const
    {
        return !m_controller->isBusy() && !m_controller->isScreenshot() && m_controller->canNavigate();
    }

    // The page's own vertical scroll offset, -1 when it does not answer.
    static int pagePosition(QQuickWebEngineView* view)
    {
        QSignalSpy console(view, &QQuickWebEngineView::javaScriptConsoleMessage);
        view->runJavaScript(QStringLiteral("console.log('position ' + Math.round(window.scrollY))"));
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000) {
            for (const QList<QVariant>& message : std::as_const(console)) {
                const QString text = message.at(1).toString();
                if (text.startsWith(QLatin1String("position ")))
                    return text.mid(9).toInt();
            }
            console.wait(100);
        }
        return -1;
    }
    // Waits until the page has stood still for 400 ms; its position then.
    static int settledPosition(QQuickWebEngineView* view)
    {
        int last = pagePosition(view);
        for (int round = 0; round < 50; ++round) {
            TestSupport::runEventsFor(400);
            const int now = pagePosition(view);
            if (now == last)
                return now;
            last = now;
        }
        return -2;
    }

    void wheelDown(QQuickWebEngineView* view, int steps)
    {
        const QPointF at = view->mapToScene(QPointF(view->width() / 2, view->height() / 2));
        for (int step = 0; step < steps; ++step) {
            QWheelEvent event(at, window()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            event.setTimestamp(ulong(m_clock.elapsed()));
            QCoreApplication::sendEvent(window(), &event);
            TestSupport::runEventsFor(20);
        }
    }

    // The images of the evidence's page shot of one side ("-Pageshot-",
    // "-Pageshot-Left-", "-Pageshot-Right-"), in their order; from its package
    // once it is sealed.
    QList<QImage> shots(const QString& evidenceId, const QString& kind) const
    {
        QString root = m_storage->EvidenceRootDirectory();
        if (QFileInfo::exists(SealedEvidence::packagePath(root, evidenceId))) {
            const QString unpacked = m_home.filePath(QStringLiteral("sealed"));
            if (!QFileInfo::exists(unpacked + QLatin1Char('/') + evidenceId))
                SealedEvidence::unpackOrWarn(root, evidenceId, unpacked);
            root = unpacked;
        }
        return BandedPage::images(root, evidenceId, kind);
    }

    // Opens the address on the view and brings the page where the way says:
    // "fragment" (the address holds it), "wheel", "keyboard", "script" (the
    // page scrolls itself) or "top". Its position then.
    int openAndScroll(QQuickWebEngineView* view, const QString& address, const QString& way,
                      const QString& host = QStringLiteral("127.0.0.1"))
    {
        if (!QuickViewTest::loadAndWait(view, m_site.url(address, host), 300))
            return -1;
        if (way != QLatin1String("wheel") && way != QLatin1String("keyboard"))
            return settledPosition(view);
        // As a person does, a click into the page first: the page then takes the
        // keys. Input that comes before the page can take it is given again.
        const QPoint centre = view->mapToScene(QPointF(view->width() / 2, view->height() / 2)).toPoint();
        int position = 0;
        for (int attempt = 0; attempt < 10 && position == 0; ++attempt) {
            QTest::mouseClick(window(), Qt::LeftButton, {}, centre);
            TestSupport::runEventsFor(200);
            if (way == QLatin1String("wheel")) {
                wheelDown(view, 30);
            } else {
                for (int i = 0; i < 6; ++i)
                    QTest::keyClick(window(), Qt::Key_PageDown);
            }
            position = settledPosition(view);
        }
        return position;
    }

    // Opens 8 bands on the main view and 7 on the shown split view, both at
    // their tops; the split view in *right.
    void showSplitBands(QQuickWebEngineView** right)
    {
        *right = view("splitBrowser");
        QVERIFY(*right);
        QVERIFY(KalventTest::showAttachedWindow(window(), *right));
        QCOMPARE(openAndScroll(view(), bandsPage(8), QStringLiteral("top")), 0);
        QCOMPARE(openAndScroll(*right, bandsPage(7), QStringLiteral("top")), 0);
    }

private slots:
    void initTestCase()
    {
        g_previousHandler = qInstallMessageHandler(keepDeadlines);
        m_clock.start();
        const QString data = m_home.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(data));
        QVERIFY(KalventTest::prepareHome(m_home.path(), "{\"configuration\":{\"general\":{}}}"));
        QVERIFY(m_site.start(QStringLiteral("capture/capture-site.py")));
        m_session = KalventTest::acquisitionSession();
        m_storage = std::make_shared<Storage>(m_session.get(), data, true);
        m_config = std::make_shared<Configuration>(SessionEnvironment::readFrom(QProcessEnvironment()));
        m_controller = std::make_unique<Kalvent>(m_session, m_storage, m_config, nullptr, &m_route, qApp, nullptr,
                                                 WebEngineGlobalSettings::DnsMode{}, nullptr);
        // The page sources come through the capture layer once it observes the view.
        QVERIFY(KalventTest::startShownWebSession(*m_controller, this));
    }

    void cleanupTestCase()
    {
        m_controller.reset();
        m_site.stop();
        qInstallMessageHandler(g_previousHandler);
    }

    void pageshotShowsThePageFromItsTop_data()
    {
        QTest::addColumn<int>("bands");
        QTest::addColumn<QString>("more"); // of the address
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("away"); // the page stands below its top when the shot begins
        QTest::newRow("6000 px opened at a fragment 3500 px down") << 12 << "#band7"
                                                                   << "fragment" << true;
        QTest::newRow("6000 px scrolled by the wheel") << 12 << ""
                                                       << "wheel" << true;
        QTest::newRow("6000 px scrolled by the keyboard") << 12 << ""
                                                          << "keyboard" << true;
        QTest::newRow("8000 px scrolled by its own script") << 16 << "&scrollTo=4100"
                                                            << "script" << true;
        QTest::newRow("6000 px at its top") << 12 << ""
                                            << "top" << false;
        QTest::newRow("2000 px scrolled by its own script") << 4 << "&scrollTo=700"
                                                            << "script" << true;
    }

    void pageshotShowsThePageFromItsTop()
    {
        QFETCH(int, bands);
        QFETCH(QString, more);
        QFETCH(QString, way);
        QFETCH(bool, away);
        const int before = openAndScroll(view(), bandsPage(bands, more), way);
        QVERIFY2(away ? before > 0 : before == 0, qPrintable(QString::number(before)));
        qInfo() << "the page stands at" << before;
        g_deadlines.clear();
        m_controller->pageshot(asVariant(view()), QVariant::fromValue(0), asVariant(window()->contentItem()), 2, false);
        const QString evidenceId = m_session->evidenceId();
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(idle(), 120000);
        QCOMPARE(g_deadlines, QStringList());
        const QString wrong =
            judge(shots(evidenceId, QStringLiteral("-Pageshot-")), bands, window()->effectiveDevicePixelRatio());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QCOMPARE(pagePosition(view()), before);
    }

    // The autoscroll page shot of a page opened at a fragment: its first image
    // is the page's top, each next one 3000 pixels lower, down to the end.
    void autoscrollShotStartsAtThePageTop()
    {
        const int before = openAndScroll(view(), bandsPage(12, QStringLiteral("#band7")), QStringLiteral("fragment"));
        QCOMPARE(before, 3500);
        Forensics* engine = m_controller->forensics();
        const CapturePauses pauses = engine->pauses();
        engine->setPauses(CapturePace::quickPauses());
        const auto restore = qScopeGuard([engine, pauses] { engine->setPauses(pauses); });
        g_deadlines.clear();
        const QJSValue prepared = recorder();
        const QVariant content = asVariant(window()->contentItem());
        m_controller->prepareAutoscrollCapture(asVariant(view()), QVariant::fromValue(0), content, prepared);
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(results(prepared), QVariantList{true}, 60000);
        const QString evidenceId = m_session->evidenceId();
        engine->setAutoScrollParameters(true, false, false, false, false, 0);
        engine->fullPageshot(asVariant(view()), QVariant::fromValue(0), content);
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(idle(), 240000);
        QCOMPARE(g_deadlines, QStringList());
        const QList<QImage> images = shots(evidenceId, QStringLiteral("-Pageshot-"));
        QVERIFY2(images.size() >= 2, qPrintable(QString::number(images.size())));
        const QString wrong = judge(images, 12, window()->effectiveDevicePixelRatio(), Layout::Autoscroll);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // Each side of the split view, each scrolled its own way, is shot from its top.
    void splitSidesAreShotFromTheirTops()
    {
        m_controller->setIsDualShown(true);
        const auto hide = qScopeGuard([this] { m_controller->setIsDualShown(false); });
        QQuickWebEngineView* right = view("splitBrowser");
        QVERIFY(right);
        QVERIFY(KalventTest::showAttachedWindow(window(), right));
        const int leftAt = openAndScroll(view(), bandsPage(14, QStringLiteral("#band8")), QStringLiteral("fragment"));
        const int rightAt = openAndScroll(right, bandsPage(10, QStringLiteral("&scrollTo=2600")), "script");
        QVERIFY2(leftAt > 0 && rightAt > 0, qPrintable(QStringLiteral("%1 %2").arg(leftAt).arg(rightAt)));
        g_deadlines.clear();
        m_controller->pageshot(asVariant(view()), asVariant(right), asVariant(window()->contentItem()), 2, false);
        const QString evidenceId = m_session->evidenceId();
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(idle(), 120000);
        QCOMPARE(g_deadlines, QStringList());
        const double ratio = window()->effectiveDevicePixelRatio();
        QString wrong = judge(shots(evidenceId, QStringLiteral("-Pageshot-Left-")), 14, ratio);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("left: ") + wrong));
        wrong = judge(shots(evidenceId, QStringLiteral("-Pageshot-Right-")), 10, ratio);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("right: ") + wrong));
        QCOMPARE(pagePosition(view()), leftAt);
        QCOMPARE(pagePosition(right), rightAt);
    }

    // Whatever an earlier capture left when it failed (a screenshot or page
    // shot that could not be stored, a baseline failed by a navigation), a
    // page shot of the split view takes both sides: their images, judged by
    // their pixels, and both page sources, sealed.
    void splitPageshotAfterAFailedCapture_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("screenshot into a closed folder") << "screenshot";
        QTest::newRow("page shot into a closed folder") << "pageshot";
        QTest::newRow("screenshot whose page navigated") << "navigation";
    }

    void splitPageshotAfterAFailedCapture()
    {
        QFETCH(QString, failure);
        // What a failed capture leaves is the controller's and the engine's, not
        // the compositing's: the GPU variant judges the split page shot itself.
        if (EngineCompositing::gpu())
            QSKIP("covered by the variant without GPU compositing");
        m_controller->setIsDualShown(true);
        const auto hide = qScopeGuard([this] { m_controller->setIsDualShown(false); });
        QQuickWebEngineView* right = nullptr;
        showSplitBands(&right);
        if (QTest::currentTestFailed())
            return;
        const QVariant content = asVariant(window()->contentItem());
        if (failure == QLatin1String("navigation")) {
            QSignalSpy failed(view(), &QQuickWebEngineView::urlChanged);
            m_controller->screenshot(content, asVariant(view()), asVariant(right), -1);
            view()->setUrl(m_site.url(bandsPage(3)));
            QUORVEX_TRY_VERIFY_WITH_TIMEOUT(idle(), 60000);
            QVERIFY(!failed.isEmpty());
            QVERIFY(!QFileInfo::exists(
                SealedEvidence::packagePath(m_storage->EvidenceRootDirectory(), m_session->evidenceId())));
            QCOMPARE(openAndScroll(view(), bandsPage(8), QStringLiteral("top")), 0);
        } else {
            ClosedFolder closed(m_storage->EvidenceRootDirectory());
            if (!closed.unavailable().isEmpty())
                QSKIP(qPrintable(closed.unavailable()));
            if (failure == QLatin1String("screenshot"))
                m_controller->screenshot(content, asVariant(view()), asVariant(right), -1);
            else
                m_controller->pageshot(asVariant(view()), asVariant(right), content, 2, false);
            QUORVEX_TRY_VERIFY_WITH_TIMEOUT(idle(), 60000);
        }
        m_controller->pageshot(asVariant(view()), asVariant(right), content, 2, false);
        const QString evidenceId = m_session->evidenceId();
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(idle(), 120000);
        const double ratio = window()->effectiveDevicePixelRatio();
        QString wrong = judge(shots(evidenceId, QStringLiteral("-Pageshot-Left-")), 8, ratio);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("left: ") + wrong));
        wrong = judge(shots(evidenceId, QStringLiteral("-Pageshot-Right-")), 7, ratio);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("right: ") + wrong));
        for (const QString& side : {QStringLiteral("Left"), QStringLiteral("Right")}) {
            const QStringList sources =
                TestSupport::filesBelow(m_home.filePath(QStringLiteral("sealed/") + evidenceId),
                                        evidenceId + QStringLiteral("-PageSource-") + side + QStringLiteral("*.txt"));
            QVERIFY2(!sources.isEmpty(), qPrintable(side));
        }
    }

    // Each side of a split page shot of two different pages names its own page:
    // every chain-of-custody row of its files (in the database and in
    // User-Activity), every evidence row and every summary of them carries that
    // side's address, title and remote address; in English and in the mirrored
    // Arabic window, where the main view stands on the right. The site's robots
    // file and sitemap are asked for once per site, with the agent of the
    // page's own requests: two pages of one site have one row of each, naming
    // both pages; pages of two sites (another host name) each a row of its own.
    void splitSidesNameTheirOwnPages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("rightHost");
        QTest::newRow("English, one site") << "en"
                                           << "127.0.0.1";
        QTest::newRow("Arabic, one site") << "ar"
                                          << "127.0.0.1";
        QTest::newRow("English, two sites") << "en"
                                            << "localhost";
    }

    void splitSidesNameTheirOwnPages()
    {
        QFETCH(QString, language);
        QFETCH(QString, rightHost);
        const bool oneSite = rightHost == QLatin1String("127.0.0.1");
        // The records are the controller's, not the compositing's.
        if (EngineCompositing::gpu())
            QSKIP("covered by the variant without GPU compositing");
        const BrowserLanguage shown(language, BrowserLanguage::Direction::Language);
        QVERIFY(shown.ready());
        // As on a direct route, where the rows name the address their host resolves to.
        const Event::HostLookup lookup = Event::hostLookup();
        Event::setHostLookup(Event::HostLookup::DirectRoute);
        const auto restore = qScopeGuard([lookup] { Event::setHostLookup(lookup); });
        m_controller->setIsDualShown(true);
        const auto hide = qScopeGuard([this] { m_controller->setIsDualShown(false); });
        QQuickWebEngineView* right = view("splitBrowser");
        QVERIFY(right);
        QVERIFY(KalventTest::showAttachedWindow(window(), right));
        const qsizetype pageAgentsBefore =
            m_site.ask(QStringLiteral("/agents?path=/bands")).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size();
        const QString leftPage = bandsPage(3, QStringLiteral("&title=bands-") + language);
        const QString rightPage = bandsPage(2, QStringLiteral("&title=seven-") + language);
        QCOMPARE(openAndScroll(view(), leftPage, QStringLiteral("top")), 0);
        QCOMPARE(openAndScroll(right, rightPage, QStringLiteral("top"), rightHost), 0);
        // The person sees the main view on the left, mirrored on the right.
        const qreal mainAt = view()->mapToScene(QPointF()).x();
        const qreal splitAt = right->mapToScene(QPointF()).x();
        QVERIFY2(language == QLatin1String("ar") ? mainAt > splitAt : mainAt < splitAt,
                 qPrintable(QStringLiteral("%1 %2").arg(mainAt).arg(splitAt)));
        const QHash<QString, QStringList> pages{
            {QStringLiteral("Left"), {m_site.url(leftPage).toString(), QStringLiteral("bands-") + language}},
            {QStringLiteral("Right"),
             {m_site.url(rightPage, rightHost).toString(), QStringLiteral("seven-") + language}}};
        const auto asked = [this](const char* path) {
            return m_site.ask(QStringLiteral("/requests?path=") + QLatin1String(path)).toInt();
        };
        const auto agentsOf = [this](const char* path) {
            return m_site.ask(QStringLiteral("/agents?path=") + QLatin1String(path))
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        };
        const int robotsBefore = asked("/robots.txt");
        const int sitemapBefore = asked("/sitemap.xml");

        const QString database = m_storage->AcquisitionDbFile();
        const QString before =
            SqliteProgram::run(database, QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM ChainOfCustody;"));
        m_controller->pageshot(asVariant(view()), asVariant(right), asVariant(window()->contentItem()), 2, false);
        const QString evidenceId = m_session->evidenceId();
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(idle(), 120000);
        QVERIFY(QFileInfo::exists(SealedEvidence::packagePath(m_storage->EvidenceRootDirectory(), evidenceId)));

        // The side of a row: that of its file, else (a site's file that the site
        // does not have) the side whose pass recorded it.
        const auto sideOf = [&evidenceId](const QString& file) {
            for (const QString& side : {QStringLiteral("Left"), QStringLiteral("Right")})
                if (file.contains(evidenceId + QLatin1Char('-')) && file.contains(QLatin1Char('-') + side))
                    return side;
            return QString();
        };
        const QJsonArray rows =
            QJsonDocument::fromJson(
                SqliteProgram::run(database, QStringLiteral(".mode json\nSELECT * FROM ChainOfCustody "
                                                            "WHERE ID > %1 ORDER BY ID;")
                                                 .arg(before))
                    .toUtf8())
                .array();
        QVERIFY(!rows.isEmpty());
        QHash<QString, int> named;
        QStringList siteRows;
        QHash<QString, int> answeredNow;
        // The rows of the whole evidence name both pages, the main view's first,
        // as its own row does in two columns.
        const QString bothPages = pages.value(QStringLiteral("Left")).first() + QStringLiteral(", ") +
                                  pages.value(QStringLiteral("Right")).first();
        QStringList wholeRows;
        QStringList files;
        for (const QJsonValue& value : rows) {
            const QJsonObject row = value.toObject();
            const QString file = row.value(QLatin1String("Evidence_Filename")).toString();
            files << QFileInfo(file).fileName();
            const QString url = row.value(QLatin1String("URL")).toString();
            const QString description = row.value(QLatin1String("Event_Description")).toString();
            const QString what = description + QLatin1Char(' ') + file;
            const bool siteRow =
                description.startsWith(QLatin1String("Robots")) || description.startsWith(QLatin1String("SiteMap"));
            // A site's file that the site does not have names the page it was asked for.
            QString side = sideOf(file);
            for (const QString& page : {QStringLiteral("Left"), QStringLiteral("Right")})
                if (side.isEmpty() && siteRow && url == pages.value(page).first())
                    side = page;
            const QString remote = row.value(QLatin1String("Remote_IP")).toString();
            if (siteRow) {
                siteRows << (side.isEmpty() ? QStringLiteral("Both") : side) + QLatin1Char(' ') +
                                description.section(QLatin1Char(' '), 0, 0);
                // A row of an answer that came now, not one of an earlier evidence's.
                if (!description.contains(QLatin1String("answered at ")))
                    ++answeredNow[description.section(QLatin1Char(' '), 0, 0)];
            }
            if (side.isEmpty() && !url.isEmpty()) {
                QVERIFY2(url == bothPages, qPrintable(what + QStringLiteral(": ") + url));
                QVERIFY2(remote == QLatin1String("127.0.0.1, 127.0.0.1"),
                         qPrintable(what + QStringLiteral(": ") + remote));
                wholeRows << description;
                continue;
            }
            if (!url.isEmpty())
                QVERIFY2(remote == QLatin1String("127.0.0.1"), qPrintable(what));
            if (side.isEmpty())
                continue;
            QVERIFY2(url == pages.value(side).first(), qPrintable(what + QStringLiteral(": ") + url));
            ++named[side];
        }
        // Each side's page shot has its document of its own, named with its page
        // above: the other side's shot does not write over it.
        for (const QString& side : {QStringLiteral("Left"), QStringLiteral("Right")})
            QVERIFY2(files.contains(evidenceId + QStringLiteral("-Pageshots-%1-A4.pdf").arg(side)),
                     qPrintable(files.join(QLatin1Char(','))));
        // The picture of both views, the hash list and the package.
        for (const char* whole : {CustodyText::ScreenshotTaken, CustodyText::HashListSaved, CustodyText::PackageSaved})
            QVERIFY2(wholeRows.contains(QLatin1String(whole)), qPrintable(wholeRows.join(QLatin1Char(','))));
        // Images, their summaries, the page source and its summary at least.
        for (const QString& side : {QStringLiteral("Left"), QStringLiteral("Right")})
            QVERIFY2(named.value(side) >= 4, qPrintable(side));
        // One row of each site file per request.
        const QStringList siteFiles =
            oneSite ? QStringList{QStringLiteral("Both Robots"), QStringLiteral("Both SiteMap")}
                    : QStringList{QStringLiteral("Left Robots"), QStringLiteral("Left SiteMap"),
                                  QStringLiteral("Right Robots"), QStringLiteral("Right SiteMap")};
        QCOMPARE(siteRows, siteFiles);
        QCOMPARE(asked("/robots.txt") - robotsBefore, answeredNow.value(QStringLiteral("Robots")));
        QCOMPARE(asked("/sitemap.xml") - sitemapBefore, answeredNow.value(QStringLiteral("SiteMap")));
        // The site under its other name was never asked before.
        if (!oneSite)
            QVERIFY(answeredNow.value(QStringLiteral("Robots")) >= 1 &&
                    answeredNow.value(QStringLiteral("SiteMap")) >= 1);
        // With the agent of the pages' own requests.
        const QStringList pageAgents = agentsOf("/bands").mid(pageAgentsBefore);
        QVERIFY2(!pageAgents.isEmpty() && !pageAgents.contains(QStringLiteral("-")),
                 qPrintable(pageAgents.join(QLatin1Char('|'))));
        for (const QString& agent :
             agentsOf("/robots.txt").mid(robotsBefore) + agentsOf("/sitemap.xml").mid(sitemapBefore))
            QVERIFY2(pageAgents.contains(agent), qPrintable(agent + QStringLiteral(" | ") + pageAgents.join('|')));

        // The evidence rows of each side's files: its address and title alone.
        const QJsonArray evidence =
            QJsonDocument::fromJson(SqliteProgram::run(database, QStringLiteral(".mode json\nSELECT FileName, URL, "
                                                                                "URL2, Page_Title, Page_Title2 FROM "
                                                                                "Evidence WHERE Evidence_ID = '%1';")
                                                                     .arg(evidenceId))
                                        .toUtf8())
                .array();
        int sideFiles = 0;
        for (const QJsonValue& value : evidence) {
            const QJsonObject row = value.toObject();
            const QString file = row.value(QLatin1String("FileName")).toString();
            const QString side = sideOf(file);
            if (side.isEmpty())
                continue;
            ++sideFiles;
            const QStringList found{
                row.value(QLatin1String("URL")).toString(), row.value(QLatin1String("Page_Title")).toString(),
                row.value(QLatin1String("URL2")).toString(), row.value(QLatin1String("Page_Title2")).toString()};
            const QStringList expected = pages.value(side) + QStringList{QString(), QString()};
            QCOMPARE(found, expected);
        }
        QVERIFY(sideFiles >= 8);

        // User-Activity names each side's files with their page, the whole
        // evidence's with both.
        int logged = 0;
        int loggedWhole = 0;
        for (const QStringList& row : TestSupport::custodyTextRows(m_storage->ActivityTextFile())) {
            if (row.size() != 6 || !row.at(4).contains(evidenceId))
                continue;
            const QString side = sideOf(row.at(4));
            if (side.isEmpty()) {
                ++loggedWhole;
                QVERIFY2(row.at(3) == bothPages, qPrintable(row.join(QStringLiteral(" | "))));
                continue;
            }
            ++logged;
            QVERIFY2(row.at(3) == pages.value(side).first(), qPrintable(row.join(QStringLiteral(" | "))));
        }
        QVERIFY(logged >= 8);
        QVERIFY(loggedWhole >= 3);

        // The evidence's report names both pages, in the window's language.
        const QString report =
            m_storage->EvidenceRootDirectory() + QLatin1Char('/') + evidenceId + QStringLiteral("-Evidence-Report.pdf");
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {report, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(60000));
        const QString reportText = QString::fromUtf8(pdftotext.readAllStandardOutput());
        for (const QString& side : {QStringLiteral("Left"), QStringLiteral("Right")})
            QVERIFY2(reportText.contains(pages.value(side).first()), qPrintable(reportText));

        // Every summary of a side's file, sealed, says the side's page.
        const QString sealed = m_home.filePath(QStringLiteral("sealed"));
        QVERIFY(!SealedEvidence::unpackOrWarn(m_storage->EvidenceRootDirectory(), evidenceId, sealed).isEmpty());
        const QStringList summaries =
            TestSupport::filesBelow(sealed + QLatin1Char('/') + evidenceId, QStringLiteral("*-summary.json"));
        int sideSummaries = 0;
        for (const QString& path : summaries) {
            const QString side = sideOf(QFileInfo(path).fileName());
            if (side.isEmpty())
                continue;
            ++sideSummaries;
            const QJsonObject web = QJsonDocument::fromJson(TestSupport::readBytes(path))
                                        .object()
                                        .value(QLatin1String("Web Information"))
                                        .toObject();
            QVERIFY2(web.value(QLatin1String("URL")).toString() == pages.value(side).first() &&
                         web.value(QLatin1String("Domain")).toString() == QUrl(pages.value(side).first()).host(),
                     qPrintable(path));
        }
        QVERIFY2(sideSummaries >= 4, qPrintable(summaries.join(QLatin1Char(','))));
    }

    // The right side of a split page shot that cannot be stored (its evidence
    // folder closes once the left side is taken and the right one begins) is
    // named with its reason in the chain of custody and the window's notice,
    // and the evidence is neither sealed with the left side alone nor listed.
    void splitPageshotWithoutItsRightSideIsNotSealed()
    {
        // What a failed capture leaves is the controller's and the engine's, not
        // the compositing's: the GPU variant judges the split page shot itself.
        if (EngineCompositing::gpu())
            QSKIP("covered by the variant without GPU compositing");
        m_controller->setIsDualShown(true);
        const auto hide = qScopeGuard([this] { m_controller->setIsDualShown(false); });
        QQuickWebEngineView* right = nullptr;
        showSplitBands(&right);
        if (QTest::currentTestFailed())
            return;
        std::unique_ptr<ClosedFolder> closed;
        // The right side's page archive is asked for once its pass begins.
        const QMetaObject::Connection closing =
            connect(right->profile(), &QQuickWebEngineProfile::downloadRequested, this, [this, &closed] {
                if (!closed)
                    closed = std::make_unique<ClosedFolder>(m_storage->EvidenceDirectory());
            });
        const auto disconnected = qScopeGuard([closing] { disconnect(closing); });
        m_controller->pageshot(asVariant(view()), asVariant(right), asVariant(window()->contentItem()), 2, false);
        const QString evidenceId = m_session->evidenceId();
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(idle(), 120000);
        QVERIFY(closed);
        if (!closed->unavailable().isEmpty())
            QSKIP(qPrintable(closed->unavailable()));
        closed.reset();
        const QString custody = SqliteProgram::run(
            m_storage->AcquisitionDbFile(),
            QStringLiteral("SELECT Event_Description FROM ChainOfCustody WHERE Event_Description LIKE "
                           "'Capture Error:%%%1%';")
                .arg(evidenceId));
        QVERIFY2(custody.startsWith(QStringLiteral("Capture Error: the page shot (right side) of evidence %1 could not "
                                                   "be saved: cannot create ")
                                        .arg(evidenceId)) &&
                     custody.contains(QLatin1String("-PageSource-Right")) && !custody.contains(QLatin1Char('\n')),
                 qPrintable(custody));
        QObject* notice = nullptr;
        for (QObject* root : m_controller->engine()->rootObjects())
            notice = notice ? notice : root->findChild<QObject*>(QStringLiteral("captureProblemMessage"));
        QVERIFY(notice && notice->property("opened").toBool());
        QVERIFY(notice->property("message").toString().contains(evidenceId));
        QMetaObject::invokeMethod(notice, "close");
        QVERIFY(!QFileInfo::exists(SealedEvidence::packagePath(m_storage->EvidenceRootDirectory(), evidenceId)));
        QCOMPARE(SqliteProgram::run(
                     m_storage->AcquisitionDbFile(),
                     QStringLiteral("SELECT COUNT(*) FROM Evidence WHERE Evidence_ID = '%1';").arg(evidenceId)),
                 QStringLiteral("0"));
    }
};

int main(int argc, char* argv[])
{
    WebEngineTest::prepareEngine();
    QApplication app(argc, argv);
    WebEngineViewExtension::install();
    TestKalventPageshot test;
    const int result = QTest::qExec(&test, argc, argv);
    WebEngineLayer::shutdown();
    return result;
}

#include "tst_kalvent_pageshot.moc"
