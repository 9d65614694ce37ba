// The capture engine without a page: its settings files, look-ups, end status,
// option properties, capture context, caption band, waits and library resources.

#include "core/records/SessionInfo.h"
#include "forensics/capture/DomainSettings.h"
#include "forensics/capture/Forensics.h"
#include "forensics/capture/Image.h"
#include "forensics/capture/JsWaiter.h"
#include "forensics/library/ForensicsLibrary.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QGuiApplication>
#include <QJSEngine>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The engine reports through free functions that have no access to the test object, so what they
// receive is kept at file scope for the tests to read.
struct EngineCalls
{
    QStringList finalized;
    // Stays null until the first finalize call, then holds the context of the latest one, so a
    // test can tell that the engine handed back the object it was built with.
    QObject* finalizeContext = nullptr;
};
EngineCalls engineCalls;

// Appends rather than sets a flag, so a capture that is finalized twice shows up as a size of 2.
void engineFinalize(const QString& pageSource, QObject* context)
{
    engineCalls.finalized.append(pageSource);
    engineCalls.finalizeContext = context;
}
// The remaining callbacks are needed to construct an engine, but no test here looks at what they
// receive.
void engineSaveSource(const QString&, const bool&, const bool&, const bool&, QObject*) {}
void engineAddScreenshot(QImage&, const Enums::EvidenceType&, const int&, const bool&, QObject*) {}
void engineStart(QObject*) {}
void engineScrap(const QString&, QObject*) {}

// Messages of critical level or above, while a test collects them.
QStringList engineCriticalMessages;
// Filled with the return value of qInstallMessageHandler, and used both to pass messages on and to
// put the old handler back.
QtMessageHandler enginePreviousHandler = nullptr;

// Forwards every message whatever its level, so collecting does not hide output from the handler
// that was installed before.
void collectEngineCriticalMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        engineCriticalMessages.append(message);
    enginePreviousHandler(type, context, message);
}

// The hosts, patterns and web apps expected below come from the files in this folder, so changing
// those files means changing the expected values with them.
QString settingsFolder()
{
    return TestSupport::fixture(QStringLiteral("forensics/settings"));
}

} // namespace

class TestForensicsEngine : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row, so finalize counts start from
    // zero every time.
    void init() { engineCalls = EngineCalls(); }

    void settingsMergeBothFiles();
    void expanderOfEachHost_data();
    void expanderOfEachHost();
    void filledExpanderScriptParses();
    void webAppLookups();
    void noSettingsFiles();
    void endStatusTexts_data();
    void endStatusTexts();
    void optionProperties();
    void pausesOfADivisor_data();
    void pausesOfADivisor();
    void guardWithoutViewStopsOnce();
    void resetDropsPendingStop();
    void screenshotAcceptance();
    void captionBand();
    void waiterCountsConsecutiveFailures();
    void libraryResources();

private:
    // Every test builds its own engine, so no settings or stop state carries over. The engine is
    // given the addresses of two members of this class, which outlive the engines local to a test
    // function.
    std::unique_ptr<Forensics> makeEngine(const QString& folder)
    {
        return std::make_unique<Forensics>(folder, engineFinalize, engineSaveSource, engineAddScreenshot, engineStart,
                                           engineScrap, &m_session, &m_context);
    }
    // Null covers two cases, a host without settings and settings without an expander. Tests that
    // need an expander therefore check the result before using it.
    ExpanderSettings* expanderOf(Forensics& engine, const QString& url)
    {
        auto* settings = qobject_cast<DomainSettings*>(engine.getDomainSettings(url));
        return settings ? settings->expander : nullptr;
    }

    // Shared by all tests and not reset in init(): the evidence id that captionBand sets stays for
    // whatever runs after it.
    SessionInfo m_session{QStringLiteral("1.0"), QStringLiteral("2026-12-17")};
    QObject m_context;
};

void TestForensicsEngine::settingsMergeBothFiles()
{
    auto engine = makeEngine(settingsFolder());
    // The list comparison covers order as well as content.
    QCOMPARE(engine->fullUserAgentHosts, QStringList({"accounts.example.test", "mail.example.test"}));

    // The later element of the domain file wins; the user's entry only adds patterns.
    auto* both = qobject_cast<DomainSettings*>(engine->getDomainSettings("https://both.example.test/a?b=1"));
    // A failed QVERIFY returns from the test, which keeps the lines below from using a null
    // pointer.
    QVERIFY(both);
    QVERIFY(both->downloadEnabled);
    QCOMPARE(both->isPageLoadingScript, QStringLiteral("function isLoading() { return 0; }"));
    QCOMPARE(both->beforePageShotScript, QStringLiteral("window.before = 1;"));
    QVERIFY(engine->canDownload("https://both.example.test/"));

    // Keys are filed lower case and looked up exactly.
    QVERIFY(engine->getDomainSettings("https://OFF.example.test/x"));
    QVERIFY(!engine->getDomainSettings("https://www.both.example.test/"));

    // Unknown hosts and values of the wrong type read as off.
    QVERIFY(!engine->canDownload("https://unknown.example.test/"));
    QVERIFY(!engine->canDownload("https://plain.example.test/"));
    auto* plain = qobject_cast<DomainSettings*>(engine->getDomainSettings("https://plain.example.test/"));
    // This host does have an entry, so the refusals around it come from its values and not from a
    // missing host. Without an expander, canExpandComment must answer false.
    QVERIFY(plain && plain->jsDisabled && !plain->expander);
    QVERIFY(!engine->canExpandComment("https://plain.example.test/"));
}

// Each row gives the complete expander expected for one host. The regex columns hold JavaScript
// literals with delimiters and flags, since they are pasted into a script as they stand.
void TestForensicsEngine::expanderOfEachHost_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("genericOn");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<bool>("preload");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("selectors");
    QTest::addColumn<QString>("regex");
    QTest::addColumn<QString>("preBegin");

    QTest::newRow("both files: user tag and patterns added")
        << "https://both.example.test/" << true << false << false << "button"
        << R"(["button"])"
        << R"(/(more replies|see more|https?:\/\/)/gi)"
        << "/()/gi";
    // With no begin pattern the literal is /()/gi, whose empty group matches anywhere. Two slashes
    // with nothing between them would start a JavaScript comment and break the script.
    QTest::newRow("user only: tag and one pattern") << "https://user.example.test/p" << true << false << false << "a"
                                                    << R"(["a"])"
                                                    << "/(view all)/gi"
                                                    << "/()/gi";
    // Tag and selectors are still filled in for a disabled expander while the regexes are not, so
    // a filled tag does not mean that expansion is on.
    QTest::newRow("enabled false stays off") << "https://off.example.test/" << false << false << false << "div"
                                             << R"(["div"])" << QString() << QString();
    QTest::newRow("custom") << "https://custom.example.test/" << false << true << false << QString() << QString()
                            << QString() << QString();
    // The pattern a/b becomes a\/b, and a line break becomes the two characters \n, because a raw
    // line break inside a regex literal is a syntax error.
    QTest::newRow("slashes and line breaks escaped") << "https://slash.example.test/" << true << false << false << "a"
                                                     << R"(["a"])"
                                                     << R"(/(https?:\/\/|a\/b|two\nlines)/gi)"
                                                     << "/()/gi";
}

void TestForensicsEngine::expanderOfEachHost()
{
    QFETCH(QString, url);
    auto engine = makeEngine(settingsFolder());
    ExpanderSettings* expander = expanderOf(*engine, url);
    QVERIFY(expander);
    QTEST(expander->isGenericOn, "genericOn");
    QTEST(expander->isCustom, "custom");
    QTEST(expander->doPreload, "preload");
    QTEST(expander->tag, "tag");
    QTEST(expander->selectors, "selectors");
    QTEST(expander->regex, "regex");
    QTEST(expander->preBeginRegex, "preBegin");
    // Either kind of expander is enough: the custom host has isGenericOn false and must still be
    // expandable, while the disabled host has both false and must not be.
    QCOMPARE(engine->canExpandComment(url), expander->isGenericOn || expander->isCustom);
}

// Complements expanderOfEachHost, which compares the literals as text: here a JavaScript engine
// has to accept them inside the real template.
void TestForensicsEngine::filledExpanderScriptParses()
{
    // The generic script filled as the engine fills it must stay one valid
    // script, with the user's pattern matching what it says.
    QFile file(settingsFolder() + QStringLiteral("/domains_settings.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Taken straight from the settings file, so the template still holds its numbered
    // placeholders.
    const QString script = QJsonDocument::fromJson(file.readAll())
                               .object()
                               .value("generic.expander")
                               .toObject()
                               .value("script")
                               .toString();
    auto engine = makeEngine(settingsFolder());
    for (const QString url : {"https://slash.example.test/", "https://both.example.test/"}) {
        ExpanderSettings* e = expanderOf(*engine, url);
        QVERIFY(e);
        // A new engine for each host, so declarations and regex state left by one filled script
        // cannot influence the next.
        QJSEngine js;
        // The arguments must follow the order of the placeholders. Passing them in one arg() call
        // replaces them in a single pass, so a percent sign followed by a digit in a pattern is
        // not taken for a placeholder.
        const QJSValue result =
            js.evaluate(script.arg(QStringLiteral("false"), e->preBeginRegex, e->preEndRegex, e->regex, e->tag));
        // evaluate() does not throw; a syntax error comes back as an error value, and the message
        // names the host that caused it.
        QVERIFY2(!result.isError(), qPrintable(url + QLatin1Char(' ') + result.toString()));
        QCOMPARE(js.evaluate("typeof expandElements").toString(), QStringLiteral("function"));
        QVERIFY(js.evaluate("regexComments.test('see https://example.test/x')").toBool());
    }
}

void TestForensicsEngine::webAppLookups()
{
    auto engine = makeEngine(settingsFolder());
    QCOMPARE(engine->webApps(), QStringList({"app.example.test", "zapp.example.test"}));
    QCOMPARE(engine->getWebAppUAByDomain("app.example.test"), QStringLiteral("AppAgent/1"));
    // This look-up is case sensitive, whereas getDomainSettings finds OFF.example.test.
    QCOMPARE(engine->getWebAppUAByDomain("APP.example.test"), QString());
    QCOMPARE(engine->getWebAppUrlByIndex(1, "https://fallback.test/"), QStringLiteral("https://zapp.example.test/"));
    // With two web apps the valid indexes are 0 and 1, so 2 is the first that must give the
    // fallback.
    QCOMPARE(engine->getWebAppUrlByIndex(2, "https://fallback.test/"), QStringLiteral("https://fallback.test/"));
}

void TestForensicsEngine::noSettingsFiles()
{
    QTemporaryDir empty;
    // The user's rules file is optional: its absence is no critical event.
    engineCriticalMessages.clear();
    enginePreviousHandler = qInstallMessageHandler(collectEngineCriticalMessages);
    auto engine = makeEngine(empty.path());
    // Restored before the first check, because a failing QVERIFY returns at once and would leave
    // the collecting handler installed for later tests.
    qInstallMessageHandler(enginePreviousHandler);
    // Filtered by file name, so critical messages about other things do not fail the test, though
    // all of them are printed if it does.
    QVERIFY2(engineCriticalMessages.filter(QStringLiteral("osint.user.json")).isEmpty(),
             qPrintable(engineCriticalMessages.join(QLatin1Char('\n'))));
    QVERIFY(!engine->getDomainSettings("https://both.example.test/"));
    QVERIFY(engine->webApps().isEmpty());
    QVERIFY(!engine->canExpandComment("https://both.example.test/"));
    QVERIFY(!engine->canDownload("https://both.example.test/"));
    QCOMPARE(engine->getWebAppUrlByIndex(0, "https://fallback.test/"), QStringLiteral("https://fallback.test/"));
    QVERIFY(engine->fullUserAgentHosts.isEmpty());
}

void TestForensicsEngine::endStatusTexts_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::newRow("completed") << 0 << "Completed Scroll: "
                               << "to the end of the page.";
    QTest::newRow("unresponsive") << 1 << "JavaScript Unresponsive: "
                                  << "leading to termination.";
    QTest::newRow("renderer") << 2 << "Renderer Crash: "
                              << "and crashed.";
    QTest::newRow("user") << 3 << "User Cancellation: "
                          << "collection process.";
    QTest::newRow("space") << 4 << "Lack of space: "
                           << "limited disk space available";
    // The brackets hold the stop reason, empty here since nothing stopped the capture;
    // guardWithoutViewStopsOnce checks the filled form.
    QTest::newRow("stopped, no reason") << 5 << "Capture stopped: "
                                        << "Only previously captured data was preserved. []";
    // 6 and -1 lie just outside the known statuses 0 to 5 and must give a fixed text.
    QTest::newRow("beyond") << 6 << "UNKNOWN"
                            << "UNKNOWN";
    QTest::newRow("negative") << -1 << "UNKNOWN"
                              << "UNKNOWN";
}

void TestForensicsEngine::endStatusTexts()
{
    QFETCH(int, status);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QTemporaryDir empty;
    auto engine = makeEngine(empty.path());
    // The cast lets the rows pass numbers that no enumerator has.
    engine->setEndStatus(Forensics::EndStatus(status));
    const QString text = engine->endStatusAsString();
    QVERIFY2(text.startsWith(start) && text.endsWith(end), qPrintable(text));
}

void TestForensicsEngine::pausesOfADivisor_data()
{
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("autoscrollStepMs");
    QTest::addColumn<int>("elementReportMs");
    QTest::addColumn<int>("pageShotSettleMs");
    QTest::newRow("product") << "1" << true << 3000 << 1000 << 3000;
    QTest::newRow("halved") << "2" << true << 1500 << 500 << 1500;
    // Surrounding spaces are accepted. A tenth of the 1000 ms report pause would be 100 ms, but it
    // is held at 200.
    QTest::newRow("tenth, the report still after the relay") << " 10 " << true << 300 << 200 << 300;
    // The upper bound itself is valid: 3000 / 100 gives 30, while the report pause stays at 200
    // instead of falling to 10.
    QTest::newRow("largest") << "100" << true << 30 << 200 << 30;
    QTest::newRow("zero") << "0" << false << 3000 << 1000 << 3000;
    QTest::newRow("negative") << "-10" << false << 3000 << 1000 << 3000;
    QTest::newRow("beyond") << "101" << false << 3000 << 1000 << 3000;
    QTest::newRow("fraction") << "2.5" << false << 3000 << 1000 << 3000;
    QTest::newRow("text") << "fast" << false << 3000 << 1000 << 3000;
    QTest::newRow("empty") << "" << false << 3000 << 1000 << 3000;
    // Too large for an integer, so it must be refused rather than wrap round into some accepted
    // number.
    QTest::newRow("overflow") << "99999999999999999999" << false << 3000 << 1000 << 3000;
}

// A divisor setting lowers every pause alike; anything but a whole number from
// 1 to 100 keeps the product's pauses.
void TestForensicsEngine::pausesOfADivisor()
{
    QFETCH(QString, divisor);
    QFETCH(bool, valid);
    QFETCH(int, autoscrollStepMs);
    QFETCH(int, elementReportMs);
    QFETCH(int, pageShotSettleMs);
    // Starts as the opposite of the expected answer, so a call that never writes the flag fails
    // the comparison.
    bool accepted = !valid;
    const CapturePauses pauses = CapturePauses::forDivisor(divisor, &accepted);
    QCOMPARE(accepted, valid);
    QCOMPARE(pauses.autoscrollStepMs, autoscrollStepMs);
    QCOMPARE(pauses.elementReportMs, elementReportMs);
    QCOMPARE(pauses.pageShotSettleMs, pageShotSettleMs);
    // Scaled from the step pause of the row: for divisor 2 this is 30000 * 1500 / 3000 = 15000.
    QCOMPARE(pauses.mhtmlWaitMs, 30000 * autoscrollStepMs / 3000);
    // Has no lower limit like the report pause: divisor 100 gives 100 * 30 / 3000 = 1 ms.
    QCOMPARE(pauses.answerRelayMs, 100 * autoscrollStepMs / 3000);
}

void TestForensicsEngine::optionProperties()
{
    QTemporaryDir empty;
    auto engine = makeEngine(empty.path());
    QSignalSpy justScroll(engine.get(), &Forensics::justScrollChanged);
    QSignalSpy doSource(engine.get(), &Forensics::doSourceChanged);
    // Any nonzero number counts as on. This setter signals on every call, even with an unchanged
    // value, whereas setDoSource signals on a change.
    engine->setJustScroll(5);
    engine->setJustScroll(5);
    QVERIFY(engine->justScroll());
    QCOMPARE(justScroll.count(), 2);
    engine->setDoSource(true);
    engine->setDoSource(true);
    QCOMPARE(doSource.count(), 1);

    const quint64 before = engine->generation();
    engine->setAutoScrollParameters(false, false, true, false, false, 0);
    QVERIFY(engine->noEvidence());
    // Each new set of parameters starts a new generation, by which screenshots of an earlier run
    // are told apart.
    QCOMPARE(engine->generation(), before + 1);
    engine->setAutoScrollParameters(true, false, false, false, false, 0);
    QVERIFY(!engine->noEvidence());
    engine->setAutoScrollParameters(false, true, false, false, false, 0);
    QVERIFY(!engine->noEvidence());
    // The second argument alone asks for the page source without images, which still counts as
    // evidence.
    QVERIFY(engine->autoScrollIsOnlyPageSource());

    // No views: addresses and titles are empty on either side.
    engine->CurrentSide = Enums::SideTypes::Left;
    QVERIFY(engine->url().isEmpty());
    QVERIFY(engine->pageTitleLeft().isEmpty());
}

void TestForensicsEngine::guardWithoutViewStopsOnce()
{
    QTemporaryDir empty;
    auto engine = makeEngine(empty.path());
    QVERIFY(!engine->beginCaptureGuard(false));
    QCOMPARE(engine->stopReason, QStringLiteral("view-unavailable"));
    QCOMPARE(engine->endStatus(), Forensics::CaptureStopped);
    // Stopping also raises the cancel flag, so code that checks just for cancellation ends as
    // well.
    QVERIFY(engine->pageShotCancelled());
    QVERIFY(!engine->captureContextValid());
    QVERIFY(engine->endStatusAsString().endsWith(" [view-unavailable]"));

    // Only the first reason counts, and the finalize call comes once, later.
    engine->stopChangedCapture(QStringLiteral("renderer-terminated"));
    QCOMPARE(engine->stopReason, QStringLiteral("view-unavailable"));
    // The stop has already happened, but finalizing waits for the event loop, which has not run
    // yet at this point.
    QVERIFY(engineCalls.finalized.isEmpty());
    QTRY_COMPARE(engineCalls.finalized.size(), 1);
    QCOMPARE(engineCalls.finalizeContext, &m_context);
    engine->stopChangedCapture(QStringLiteral("target-url-changed"));
    // Gives the event loop time to deliver a second finalize call; without the wait the next check
    // would pass before one could arrive.
    QTest::qWait(50);
    QCOMPARE(engineCalls.finalized.size(), 1);

    // Clears reason, cancel flag and validity together, so the same engine can capture again.
    engine->resetCaptureContext();
    QVERIFY(engine->stopReason.isEmpty());
    QVERIFY(!engine->pageShotCancelled());
    QVERIFY(engine->captureContextValid());
}

void TestForensicsEngine::resetDropsPendingStop()
{
    QTemporaryDir empty;
    auto engine = makeEngine(empty.path());
    engine->stopChangedCapture(QStringLiteral("target-url-changed"));
    // Runs before the event loop does, while the finalize call is still pending. If that call
    // survived, it would end the next capture with the stop of the previous one.
    engine->resetCaptureContext();
    QTest::qWait(50);
    QVERIFY(engineCalls.finalized.isEmpty());
}

void TestForensicsEngine::screenshotAcceptance()
{
    QTemporaryDir empty;
    auto engine = makeEngine(empty.path());
    engine->resetCaptureContext();
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    const unsigned long long now = engine->generation();
    QVERIFY(engine->acceptScreenshot(image, now));
    QVERIFY(!engine->acceptScreenshot(QImage(), now));
    // An image from the previous generation arrives too late and must not enter the current run.
    QVERIFY(!engine->acceptScreenshot(image, now - 1));

    // Offered while cancelled: refused, and the capture ends with one finalize call.
    engine->setPageShotCancelled(true);
    QVERIFY(!engine->acceptScreenshot(image, now));
    // Checked without waiting: here the finalize call is made inside acceptScreenshot, not later
    // as with stopChangedCapture.
    QCOMPARE(engineCalls.finalized.size(), 1);
    QVERIFY(!engine->acceptScreenshot(image, now));
    QCOMPARE(engineCalls.finalized.size(), 1);

    // A stopped capture of a new run accepts nothing more.
    engine->setAutoScrollParameters(true, false, false, false, false, 0);
    engine->resetCaptureContext();
    // Asks for the generation again, since setAutoScrollParameters raised it and the value in now
    // is out of date.
    QVERIFY(engine->acceptScreenshot(image, engine->generation()));
    engine->stopChangedCapture(QStringLiteral("target-url-changed"));
    QVERIFY(!engine->acceptScreenshot(image, engine->generation()));
}

void TestForensicsEngine::captionBand()
{
    m_session.setEvidenceId(QStringLiteral("E-1"));
    QImage page(1280, 3000, QImage::Format_ARGB32_Premultiplied);
    // The marks set next, in every 97th column, encode their row: row 700 gives red 188 and green
    // 2, as 2 * 256 + 188 = 700. A page shifted by a single row would therefore be noticed.
    page.fill(Qt::darkCyan);
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); x += 97)
            page.setPixel(x, y, qRgb(y % 256, (y / 256) % 256, x % 256));
    // QImage shares its pixels until one copy is written to, so this keeps the old content if the
    // call below were to paint on its input.
    const QImage before = page;
    QImage captioned = Image::addImageMeta(page, true, 4, &m_session, QStringLiteral("https://example.test/"));
    QCOMPARE(page, before);
    QCOMPARE(captioned.size(), QSize(1280, 3030));
    // The page must follow unchanged below the 30 px band. Converting first makes the comparison
    // one of pixels, not of formats.
    QCOMPARE(captioned.copy(0, 30, 1280, 3000), page.convertToFormat(captioned.format()));

    // Black text on a white band; an empty caption keeps the band.
    const QImage band = captioned.copy(0, 0, 1280, 30);
    // Counts pixels darker than middle grey instead of comparing with a stored picture, so the
    // result does not depend on the exact font.
    int dark = 0;
    for (int y = 0; y < band.height(); ++y)
        for (int x = 0; x < band.width(); ++x)
            dark += qGray(band.pixel(x, y)) < 128;
    QVERIFY(dark > 0);
    QCOMPARE(band.pixel(1279, 29), qRgb(255, 255, 255));
    QCOMPARE(Image::addImageMeta(page, false, 0, &m_session, QString()).height(), 3030);
}

void TestForensicsEngine::waiterCountsConsecutiveFailures()
{
    JsWaiter waiter;
    QSignalSpy done(&waiter, &JsWaiter::done);
    waiter.endWait(); // nothing armed
    QCOMPARE(done.count(), 0);
    QCOMPARE(waiter.consecutiveFailures(), 0);
    for (int i = 1; i <= 3; ++i) {
        // Nothing calls endWait here, so each wait runs out after 10 ms and reports done with ok
        // false.
        waiter.startWait(10);
        QTRY_COMPARE(done.count(), i);
        QVERIFY(!waiter.ok);
    }
    QCOMPARE(waiter.consecutiveFailures(), 3);
    // Far longer than the test takes, so it is endWait that finishes this wait and not the
    // timeout. One success sets the failure count back to 0.
    waiter.startWait(60000);
    waiter.endWait();
    QVERIFY(waiter.ok);
    QCOMPARE(waiter.consecutiveFailures(), 0);
    // Three timeouts and one answered wait; done is emitted during endWait, so no waiting is
    // needed.
    QCOMPARE(done.count(), 4);
}

void TestForensicsEngine::libraryResources()
{
    QCOMPARE(initializeForensicsLibrary(), 1);
    // A repeated call must be harmless and give the same result.
    QCOMPARE(initializeForensicsLibrary(), 1);
    // Paths starting with :/ belong to Qt's resource system, so opening them shows that the
    // library's files are built into the program.
    for (const QString name : {":/divs.txt", ":/expand.txt", ":/facebook-modal-context.js",
                               ":/scrollable-div-filter.js", ":/yt-dlp/quorvex_facebook.py"}) {
        QFile file(name);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
        QVERIFY2(file.size() > 0, qPrintable(name));
    }
}

// Supplies main() with an application object, which the waits on the event loop and the text
// drawing in captionBand depend on.
QTEST_MAIN(TestForensicsEngine)
#include "tst_forensics_engine.moc"
