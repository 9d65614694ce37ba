// The controller in this process, over a real acquisition database and the
// session's web view: its property signals, the evidence comment, the records
// of user actions and navigations, capture ownership, the review file tree, the
// renderer crash notice and the models of the web start.

#include "browser/controller/Kalvent.h"
#include "browser/custody/EventModel.h"
#include "browser/evidence/AcquisitionEvidence.h"
#include "browser/evidence/EvidenceBaseline.h"
#include "browser/information/AcquisitionInformationModel.h"
#include "browser/information/WebArchiveModel.h"
#include "browser/social/SocialInfoModel.h"
#include "browser/startup/Configuration.h"
#include "browser/webengine/WebEngineLayer.h"
#include "core/objects/Proxy.h"
#include "core/records/Event.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SessionEnvironment.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "shared/uiaudit/UiActionAudit.h"
#include "tests/browser/KalventTestSession.h"
#include "tests/support/PseudoTranslation.h"
#include "tests/support/SqliteProgram.h"
#include "tests/support/TestSupport.h"

#include "WebEngineTestSupport.h"

#include <QtWebEngineQuick/private/qquickwebengineview_p.h>

#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Takes the file URLs the controller hands to the desktop.
class DesktopUrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Holds the URLs in the order they came, so a comparison with a whole list also shows a file
    // that was opened twice or should not have been opened.
    QList<QUrl> opened;

public slots:
    // QDesktopServices finds this slot by the name given to setUrlHandler, so it has to stay a
    // slot called "open" that takes one QUrl. The compiler would not notice a rename.
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace

// One controller, session and database serve the whole run, and Qt Test calls the slots in the
// order they are declared. A case therefore puts back the evidence ID, the comment and the busy
// flags it changed, or the next case starts from the wrong state. Moving a case can change what it
// finds in the view and the database.
class TestKalvent : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // Shared with the controller: an evidence ID set here is at once the current evidence for the
    // controller's own checks and records.
    QSharedPointer<SessionInfo> m_session;
    // Built on a raw pointer to the session, so it is declared after m_session and is destroyed
    // before it.
    std::shared_ptr<Storage> m_storage;
    std::shared_ptr<Configuration> m_config;
    // The controller gets the address of this object, so it has to outlive m_controller. A change
    // made here later, such as the country and public address of an exit node, is what the
    // controller then reports.
    Proxy m_route{QStringLiteral("127.0.0.1"), QStringLiteral("9050")};
    // Declared last so that it is destroyed before the objects it was built on. cleanupTestCase
    // normally releases it earlier, while the application object still exists.
    std::unique_ptr<Kalvent> m_controller;

    // The cases query this file through SqliteProgram, so what they check is what reached the
    // database and not what the controller holds in memory.
    QString database() const { return m_storage->AcquisitionDbFile(); }

    // Looks the view up at each call instead of keeping a pointer, so the answer depends on the
    // window the controller has at that moment.
    QQuickWebEngineView* view() const { return KalventTest::currentWebView(m_controller->window()); }

    // Row 0 of the model is the newest event, so this has to be read directly after the action
    // under test. The pointer is only borrowed from the model. Equal pointers from two calls mean
    // that no newer event has come in front.
    Event* latestEvent() const { return m_controller->eventModel()->eventAt(0); }

private slots:
    void initTestCase()
    {
        // Comes before the controller is built, so that texts it translates during construction
        // are covered too.
        PseudoTranslation::installWhenAsked();
        // The home folder and its settings have to be in place before the storage and the
        // configuration are created over them. QVERIFY leaves this method on failure, and Qt Test
        // then runs none of the cases.
        QVERIFY(KalventTest::prepareHome(
            m_home.path(), "{\"configuration\":{\"general\":{},\"browser.general\":{\"defaultagent\":\"Agent/1\"}}}"));

        m_session = KalventTest::acquisitionSession();
        m_storage = std::make_shared<Storage>(m_session.get(), m_home.filePath(QStringLiteral("data")), true);
        m_config = std::make_shared<Configuration>(SessionEnvironment::readFrom(QProcessEnvironment()));
        // The two agents differ so that an event shows which one was recorded: "Main/1" for the
        // main view, "Split/2" for a navigation in the split view.
        m_config->setLastDefaultAgent(QStringLiteral("Main/1"));
        m_config->setLastSplitAgent(QStringLiteral("Split/2"));
        m_controller = std::make_unique<Kalvent>(m_session, m_storage, m_config, nullptr, &m_route, qGuiApp, nullptr,
                                                 WebEngineGlobalSettings::DnsMode{}, nullptr);
        m_controller->newSession(false);
        QVERIFY(view());
        // The tab opens its blank page once the capture layer has the view: the
        // cases below take their baselines from a settled view.
        QTRY_VERIFY_WITH_TIMEOUT(view()->url() == QUrl(QStringLiteral("about:blank")) && !view()->isLoading(), 30000);
    }

    // Under a pseudo translation nothing that the session wrote holds a translated text.
    void cleanupTestCase()
    {
        // The controller goes first, so the search below reads the files after anything it still
        // writes while it is destroyed. It also has to be gone before main() shuts the engine
        // layer down.
        m_controller.reset();
        if (PseudoTranslation::asked())
            QCOMPARE(PseudoTranslation::markedFiles(m_home.filePath(QStringLiteral("data"))), QStringList());
    }

    // The value column serves twice: it is the value the property must already have and the value
    // then written. Writing true over true on canNavigate gives 0 signals, while writing false
    // over false on isScreenshot gives 1.
    void propertyWritesSignal_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("signalsForSameValue");
        QTest::newRow("canNavigate only on a change") << QByteArray("canNavigate") << QVariant(true) << 0;
        QTest::newRow("isURLShown every time") << QByteArray("isURLShown") << QVariant(false) << 1;
        QTest::newRow("isScreenshot every time") << QByteArray("isScreenshot") << QVariant(false) << 1;
        QTest::newRow("busyText every time") << QByteArray("busyText") << QVariant(QString()) << 1;
    }

    // Works through the meta-object, as a QML binding would, so the property's name, its write
    // access and its notify signal are checked together.
    void propertyWritesSignal()
    {
        QFETCH(QByteArray, name);
        QFETCH(QVariant, value);
        QFETCH(int, signalsForSameValue);
        // An unknown name gives index -1 and with it an invalid property, which the next check
        // reports before anything is read or written.
        const QMetaProperty property =
            m_controller->metaObject()->property(m_controller->metaObject()->indexOfProperty(name.constData()));
        QVERIFY(property.isValid());
        // Proves that the write below repeats the current value. Without it a signal could come
        // from a real change, and the count would say nothing.
        QCOMPARE(property.read(m_controller.get()), value);
        QSignalSpy spy(m_controller.get(), property.notifySignal());
        QVERIFY(property.write(m_controller.get(), value));
        QCOMPARE(spy.count(), signalsForSameValue);
    }

    // The input has 100 + 2 + 148 = 250 characters. The carriage return and the line feed each
    // become one blank, and the result is cut at 200, which leaves 100 "a", two blanks and 98 "b".
    void evidenceCommentIsOneBoundedLine()
    {
        QSignalSpy changed(m_controller.get(), &Kalvent::evidenceCommentChanged);
        const QString text = QString(100, QLatin1Char('a')) + QStringLiteral("\r\n") + QString(148, QLatin1Char('b'));
        m_controller->setEvidenceComment(text);
        // The second write gives the same bounded text as the first, so it must not signal. A
        // comparison of the raw 250 characters with the stored 200 would find a difference here
        // and signal again.
        m_controller->setEvidenceComment(text);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_controller->evidenceComment().size(), 200);
        QCOMPARE(m_controller->evidenceComment(),
                 QString(100, QLatin1Char('a')) + QStringLiteral("  ") + QString(98, QLatin1Char('b')));
        // The comment would otherwise wait for the next evidence and be stored with it by a later
        // case.
        m_controller->setEvidenceComment(QString());
    }

    // The rows cover a comment that is trimmed, one of which nothing is left after trimming, and
    // one written while no evidence is current.
    void evidenceCommentStoredWithItsEvidence_data()
    {
        QTest::addColumn<QString>("evidenceId");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("stored");
        QTest::newRow("comment of the current evidence") << "E-20261217-100000001UTC"
                                                         << "  seen at noon "
                                                         << "seen at noon";
        QTest::newRow("blanks only") << "E-20261217-100000002UTC"
                                     << "   "
                                     << "";
        QTest::newRow("no current evidence") << ""
                                             << "orphan"
                                             << "";
    }

    void evidenceCommentStoredWithItsEvidence()
    {
        QFETCH(QString, evidenceId);
        QFETCH(QString, comment);
        QFETCH(QString, stored);
        // The current evidence decides where the comment goes, so it is set before
        // addEvidenceMetaIfNeeded reads it. The empty ID of the last row stands for no evidence.
        m_session->setEvidenceId(evidenceId);
        m_controller->setEvidenceComment(comment);
        m_controller->addEvidenceMetaIfNeeded();
        // The pending comment is used up in the three rows alike, even where nothing was stored,
        // so it cannot slip into the next evidence.
        QCOMPARE(m_controller->evidenceComment(), QString());
        // group_concat joins the comments of several rows with commas, so a comment stored twice
        // would show as a longer text. Without a matching row it yields NULL, which is compared as
        // an empty text.
        QCOMPARE(SqliteProgram::run(database(), QStringLiteral("SELECT group_concat(Comment) FROM EvidenceMeta WHERE "
                                                               "Evidence_ID = '%1';")
                                                    .arg(evidenceId)),
                 stored);
        // Looks through the whole table, since a comment without evidence could have been filed
        // under some other ID that the query above does not ask for.
        QCOMPARE(SqliteProgram::run(database(),
                                    QStringLiteral("SELECT count(*) FROM EvidenceMeta WHERE Comment = 'orphan';")),
                 QStringLiteral("0"));
        m_session->setEvidenceId(QString());
    }

    // What a user action records of the views, or of the source of a mail or
    // mobile acquisition when there is no view.
    void userActionRecordsViewsOrSource()
    {
        // Counts the History rows before and after the actions: a user action belongs in the chain
        // of custody and must not appear as a page visit.
        const auto history = [this] {
            return SqliteProgram::run(database(), QStringLiteral("SELECT count(*) FROM History;"));
        };
        const QString historyBefore = history();

        // The line break in the action's name becomes one blank in the description. With no view
        // in either position the address, agent and title fields stay empty.
        m_controller->userAction(QStringLiteral("Take\nScreenshot"), QVariant(), QVariant());
        Event* event = latestEvent();
        QCOMPARE(event->description, QStringLiteral("Take Screenshot"));
        QCOMPARE(event->type, Enums::EventType::User);
        QVERIFY(event->url.isEmpty() && event->ua.isEmpty() && event->pageTitle.isEmpty() && event->url2.isEmpty());

        QQuickWebEngineView* web = view();
        // The views arrive as QObject pointers in a QVariant, the form in which QML passes them.
        // The same view is given for both positions, so both halves of the event can be compared
        // with one source.
        const QVariant main = QVariant::fromValue(static_cast<QObject*>(web));
        m_controller->userAction(QStringLiteral("Reload"), main, main);
        event = latestEvent();
        QCOMPARE(event->url, web->url().toString());
        QCOMPARE(event->ua, QStringLiteral("Main/1"));
        // A blank page keeps the title of the capture layer's marker page, which
        // is recorded as the blank page it is.
        QCOMPARE(event->pageTitle, WebEngineLayer::withoutMarker(web->title()));
        QCOMPARE(event->url2, web->url().toString());
        // The split position shows the main view, which runs on the main profile.
        QCOMPARE(event->ua2, QStringLiteral("Main/1"));

        // With a mail account configured, an action without a view takes its address from the
        // configuration: scheme, escaped user, server and port 993 form one URL.
        m_config->setMail(QStringLiteral("IMAP"), QStringLiteral("mail.example.test"), 993,
                          QStringLiteral("box@example.test"), QString());
        // A mail window's action names the account's address: its user (an
        // address itself, its "@" escaped) at the server.
        m_controller->userAction(QStringLiteral("Open mail"), QVariant(), QVariant());
        QCOMPARE(latestEvent()->url, QStringLiteral("imaps://box%40example.test@mail.example.test:993"));
        m_config->setMobile(QStringLiteral("SERIAL-1"));
        // The 42 is a valid variant but no view. It is treated like an empty one, so the event
        // falls back to the serial of the configured device.
        m_controller->userAction(QStringLiteral("Open device"), QVariant::fromValue(42), QVariant());
        QCOMPARE(latestEvent()->url, QStringLiteral("SERIAL-1"));

        // None of the four actions above, with or without a view, may have added a History row.
        QCOMPARE(history(), historyBefore);
        // The event model was checked above. This confirms that the same address was also written
        // to the database.
        QCOMPARE(
            SqliteProgram::run(database(), QStringLiteral("SELECT URL FROM ChainOfCustody WHERE Event_Description = "
                                                          "'Open mail';")),
            QStringLiteral("imaps://box%40example.test@mail.example.test:993"));
    }

    // Directions 0, 1 and -1 have names. Another number is recorded with its value, as 2 becomes
    // "Unknown (2)", so the record does not hide an unexpected choice.
    void autoscrollOptionsText_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("text");
        QTest::newRow("smart") << 0 << "Smart";
        QTest::newRow("down") << 1 << "Down";
        QTest::newRow("up") << -1 << "Up";
        QTest::newRow("other") << 2 << "Unknown (2)";
    }

    void autoscrollOptionsText()
    {
        QFETCH(int, direction);
        QFETCH(QString, text);
        // The six flags alternate between true and false, so exchanging two neighbours would give
        // a different text. The options are recorded without any view, and only the description is
        // checked.
        m_controller->recordAutoscrollOptions(QVariant(), QVariant(), true, false, true, false, true, false, direction);
        QCOMPARE(latestEvent()->description,
                 QStringLiteral("Autoscroll options selected: Mode: Element; Scroll only: No; Page shots: Yes; Source "
                                "code: No; Expand comments/replies: Yes; Download documents: No; Scroll direction: "
                                "%1; Close acquisition when done: No")
                     .arg(text));
    }

    // In the "page load" row the user column has no effect, because loadSucceeded takes no such
    // flag. A load is recorded as an event of the browser.
    void navigationsAndLoadsEnterHistory_data()
    {
        QTest::addColumn<bool>("load");
        QTest::addColumn<bool>("split");
        QTest::addColumn<bool>("user");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("agent");
        QTest::addColumn<Enums::EventType>("type");
        QTest::newRow("typed address") << false << false << true << "User navigated to page"
                                       << "Main/1" << Enums::EventType::User;
        QTest::newRow("split view navigation") << false << true << false << "Browser Navigation Requested"
                                               << "Split/2" << Enums::EventType::Browser;
        QTest::newRow("page load") << true << false << false << "Page load succeeded"
                                   << "Main/1" << Enums::EventType::Browser;
    }

    void navigationsAndLoadsEnterHistory()
    {
        QFETCH(bool, load);
        QFETCH(bool, split);
        QFETCH(bool, user);
        QFETCH(QString, description);
        QFETCH(QString, agent);
        QFETCH(Enums::EventType, type);
        // Static, so it goes on counting from row to row: page-1, page-2, page-3. The History
        // count at the end then finds only the visit of its own row, although the rows share one
        // database.
        static int counter = 0;
        const QString url = QStringLiteral("https://example.test/page-%1").arg(++counter);
        if (load)
            m_controller->loadSucceeded(url, split, QStringLiteral("Title"));
        else
            m_controller->navigationChanged(url, split, QStringLiteral("Title"), user);
        Event* event = latestEvent();
        QCOMPARE(event->description, description);
        QCOMPARE(event->type, type);
        QCOMPARE(event->url, url);
        QCOMPARE(event->ua, agent);
        QCOMPARE(event->pageTitle, QStringLiteral("Title"));
        // The split view's navigation is recorded in the first set of fields with its own agent,
        // not in the second set. The second set is for an event that covers two views at once.
        QVERIFY(event->url2.isEmpty() && event->ua2.isEmpty() && event->pageTitle2.isEmpty());
        QCOMPARE(
            SqliteProgram::run(database(),
                               QStringLiteral("SELECT count(*) FROM History WHERE User_Request_Url = '%1';").arg(url)),
            QStringLiteral("1"));
    }

    void exitNodeRecordedOnlyOnSuccess()
    {
        m_route.setCountry(QStringLiteral("DE"));
        m_route.setPublicIP(QStringLiteral("203.0.113.7"));
        // Kept as a pointer: if it is still the newest event after the failed call, nothing was
        // recorded.
        Event* before = latestEvent();
        m_controller->exitNodeAcquired(false);
        QCOMPARE(latestEvent(), before);
        m_controller->exitNodeAcquired(true);
        QCOMPARE(latestEvent()->description, QStringLiteral("Exit Country: DE: 203.0.113.7"));
        QCOMPARE(latestEvent()->type, Enums::EventType::System);
    }

    // A capture is owned by an evidence ID and a generation number together. Work that finishes
    // late asks with the pair it started with and can tell whether a newer capture has taken over.
    void captureOwnership()
    {
        m_session->setEvidenceId(QStringLiteral("E-20261217-100000009UTC"));
        const quint64 generation = m_controller->nextCaptureGeneration();
        QVERIFY(m_controller->baselineOwns(QStringLiteral("E-20261217-100000009UTC"), generation));
        // The ID is compared with regard to case, so the same letters in lower case do not own the
        // capture.
        QVERIFY(!m_controller->baselineOwns(QStringLiteral("e-20261217-100000009utc"), generation));
        QVERIFY(!m_controller->baselineOwns(QStringLiteral("E-20261217-100000009UTC"), generation - 1));
        // Starting another generation is enough to end the ownership, even though the evidence ID
        // has stayed the same.
        m_controller->nextCaptureGeneration();
        QVERIFY(!m_controller->baselineOwns(QStringLiteral("E-20261217-100000009UTC"), generation));
        // No baseline was retained for it: its views cannot be vouched for.
        QVERIFY(!m_controller->baselineViewsUnchanged(QStringLiteral("E-20261217-100000009UTC"),
                                                      m_controller->captureGeneration()));
        m_session->setEvidenceId(QString());
    }

    void reviewTreeShowsTheAcquisition()
    {
        // This folder's own name is the anchor for the checks below: paths in it and names that
        // begin with it belong to the tree, and a neighbouring acquisition does not.
        const QString folder = m_storage->AcquisitionDirecotry();
        const QString parent = QFileInfo(folder).path();
        // The path is given in upper case and is still accepted, so this comparison ignores case,
        // unlike the one for capture ownership.
        QVERIFY(m_controller->isTreeNodeVisible(folder.toUpper() + QStringLiteral("/Evidences")));
        QVERIFY(m_controller->isTreeNodeVisible(folder + QStringLiteral("-report.pdf")));
        QVERIFY(!m_controller->isTreeNodeVisible(parent + QStringLiteral("/A-20261217-200000000UTC")));
        // The parent has to open as well, since the acquisition's folder would otherwise stay out
        // of sight below it.
        QVERIFY(m_controller->needExpandTree(parent));
        QVERIFY(m_controller->needExpandTree(folder));
        QVERIFY(!m_controller->needExpandTree(parent + QStringLiteral("/A-20261217-200000000UTC")));
        // Builds the expected address the way Qt encodes a local file, so that the comparison also
        // holds where the temporary folder's path has characters that need escaping.
        const auto fileUrl = [&folder](const QString& relative) {
            return QUrl::fromLocalFile(folder + relative).toString(QUrl::FullyEncoded);
        };
        // A mail's HTML rendering only where it has one.
        QCOMPARE(m_controller->mailForWebEngine(QStringLiteral("/Mails/1.eml"), true), QString());
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/Mails")));
        QFile html(folder + QStringLiteral("/Mails/1.html"));
        QVERIFY(html.open(QIODevice::WriteOnly) && html.write("<p>mail</p>") > 0);
        // Closing writes the buffered bytes out before the controller looks for the file.
        html.close();
        QCOMPARE(m_controller->mailForWebEngine(QStringLiteral("/Mails/1.eml"), true),
                 fileUrl(QStringLiteral("/Mails/1.html")));
        QCOMPARE(m_controller->mailForWebEngine(QStringLiteral("/Mails/1.eml"), false),
                 fileUrl(QStringLiteral("/Mails/1.eml")));
        // Characters that a URL reads as its own parts stay in the path.
        const QString odd = m_controller->mailForWebEngine(QStringLiteral("\\Mails\\a #1 %41?.eml"), false);
        QCOMPARE(QUrl(odd).toLocalFile(), folder + QStringLiteral("/Mails/a #1 %41?.eml"));
        // The two ".." steps lead from Mails past the acquisition's folder to a neighbour called
        // "other". A path that leaves the folder gives an empty address, as does an empty path.
        QCOMPARE(m_controller->mailForWebEngine(QStringLiteral("/Mails/../../other/1.eml"), false), QString());
        QCOMPARE(m_controller->mailForWebEngine(QString(), false), QString());
        // A local path becomes a file URL with its blank escaped. An address that already has a
        // web scheme is not a review file and gives an empty text.
        QCOMPARE(m_controller->reviewFileUrl(QStringLiteral("/tmp/a b.mp4")), QStringLiteral("file:///tmp/a%20b.mp4"));
        QCOMPARE(m_controller->reviewFileUrl(QStringLiteral("https://example.test/a.mp4")), QString());
    }

    // Only a file named ".pdf" in lower case is handed to the desktop.
    void onlyPdfFilesOpened()
    {
        DesktopUrlCatcher catcher;
        // From here on file URLs go to the catcher, so no desktop program is started by the test.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        // The catcher is a local object and QCOMPARE returns early when it fails. The guard
        // removes the handler on that path too, so that it does not outlive its receiver.
        const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });
        // The case creates none of the three files, so the choice is seen to depend on the name.
        // Only the first reaches the catcher.
        m_controller->openFile(m_home.filePath(QStringLiteral("report.pdf")));
        m_controller->openFile(m_home.filePath(QStringLiteral("REPORT.PDF")));
        m_controller->openFile(m_home.filePath(QStringLiteral("notes.txt")));
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(m_home.filePath(QStringLiteral("report.pdf")))});
    }

    // A web acquisition offers social information, its information panel's model
    // over the running acquisition and the web archive model; no review model.
    void webStartPublishesItsModels()
    {
        // qobject_cast gives null for a model of another class as well as for a missing one, so
        // one check covers both.
        auto* social = qobject_cast<SocialInfoModel*>(m_controller->socialInfoModel());
        QVERIFY(social && social->available());
        QVERIFY(m_controller->engine()->rootContext()->contextProperty("webArchiveModel").value<WebArchiveModel*>());
        auto* information = qobject_cast<AcquisitionInformationModel*>(m_controller->acquisitionInformationModel());
        QVERIFY(information);
        QCOMPARE(information->acquisitionId(), m_session->acquisitionId());
        // The refresh works in the background. The sizes and the error text are read only once
        // loading has ended, for which the wait below allows 20 seconds.
        information->refresh();
        QVERIFY(QTest::qWaitFor([information] { return !information->loading(); }, 20000));
        QVERIFY2(information->lastError().isEmpty(), qPrintable(information->lastError()));
        QVERIFY(information->storageMetricsReady());
        QVERIFY(information->totalBytes() > 0);
        // The review models must be absent here, not just empty: the accessors return null for a
        // web acquisition.
        QVERIFY(!m_controller->evidenceReviewModel() && !m_controller->acquisitionTimelineModel());
        QVERIFY(!m_controller->cookieReviewModel() && !m_controller->tlsCertificateReviewModel());
        QVERIFY(m_controller->summaryTextPreviewModel());
    }

    // What a web archive answered to the panel's search follows the search's
    // row: the captures listed as a row of the system, a failure as an
    // exception that the errors file holds too.
    void webArchiveAnswersRecorded()
    {
        auto* archives =
            m_controller->engine()->rootContext()->contextProperty("webArchiveModel").value<WebArchiveModel*>();
        QVERIFY(archives);
        const QString page = QStringLiteral("https://site.test/p");
        // The model's own signal is emitted in place of a real search, so the case needs no
        // network and decides the answer itself: four captures first, then a failure.
        emit archives->searchAnswered(QStringLiteral("Wayback Machine"), page, 4, QString());
        const QString failure = QStringLiteral("Wayback Machine returned HTTP 300.");
        // Has to be announced before the signal that causes the warning. Qt Test also fails the
        // case if the expected warning never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Web archive search failed")));
        emit archives->searchAnswered(QStringLiteral("Wayback Machine"), page, 0, failure);
        // Ordering by ID keeps the rows in the order they were written, so the answered search
        // comes first. Type, description and address are joined by "|" to compare each row as one
        // line.
        const QString rows =
            SqliteProgram::run(database(), QStringLiteral("SELECT Event_Type || '|' || Event_Description || '|' || URL "
                                                          "FROM ChainOfCustody WHERE Event_Description LIKE 'Web "
                                                          "archive search %' ORDER BY ID;"));
        const QString failed =
            QStringLiteral("Web archive search failed | Provider: Wayback Machine | Original URL: %1 | Reason: %2")
                .arg(page, failure);
        // The page's address appears twice per row, once inside the description and once in the
        // URL column. The failure text is put in whole from the same string that is looked up in
        // the errors file below.
        QCOMPARE(rows, QStringLiteral("System|Web archive search answered | Provider: Wayback Machine | Original URL: "
                                      "%1 | Captures listed: 4|%1\nException|%2|%1")
                           .arg(page, failed));
        // Splitting at line breaks demands a complete line equal to the description. A line with
        // more text around it would not match.
        QVERIFY(TestSupport::readBytes(m_storage->AcquisitionErrorsFile()).split('\n').contains(failed.toUtf8()));
    }

    // The crawler owns the busy state while it crawls; failed social collection
    // is listed once per evidence.
    void captureObjectsWired()
    {
        // The busy and screenshot flags are set before the crawl starts, and the crawl must keep
        // them. Only its end may release them, together with the navigation.
        m_controller->setIsBusy(true);
        m_controller->setIsScreenshot(true);
        m_controller->crawler()->setIsCrawling(true);
        QVERIFY(m_controller->isBusy() && m_controller->isScreenshot());
        // Nothing left to visit: it ends.
        m_controller->crawler()->next();
        QVERIFY(!m_controller->isBusy() && !m_controller->isScreenshot());
        QVERIFY(m_controller->canNavigate());

        // The first evidence is reported twice and the second once, and the list holds E-1 and E-2
        // in the order they first appeared.
        emit m_controller->scrapper()->metadataUnavailable(QStringLiteral("E-1"), QStringLiteral("no_rules"));
        emit m_controller->scrapper()->metadataUnavailable(QStringLiteral("E-1"), QStringLiteral("no_rules"));
        emit m_controller->scrapper()->metadataUnavailable(QStringLiteral("E-2"), QStringLiteral("no_rules"));
        QCOMPARE(m_controller->socialDiagnostics().failedEvidenceIds(),
                 QStringList({QStringLiteral("E-1"), QStringLiteral("E-2")}));
    }

    // An automatic consent click is a browser event with the page, the agent
    // that clicked and a history row; markers in the rule texts stay as typed.
    void cookieConsentClickRecorded()
    {
        const QString url = QStringLiteral("https://consent.example.test/start");
        // The rule and the control contain "%2" and "%1" themselves. Filling the description in by
        // one replacement after another could take them for places to fill and damage the record,
        // so the expected text holds them unchanged.
        m_controller->cookieConsentClicked(url, QStringLiteral("cmp-%2"), QStringLiteral("reject"),
                                           QStringLiteral("button[data-x='%1']"), QStringLiteral("Consent/3"));
        const QString description = QStringLiteral(
            "Automatic cookie consent click; requested action: reject; rule: cmp-%2; control: button[data-x='%1']");
        Event* event = latestEvent();
        QCOMPARE(event->description, description);
        QCOMPARE(event->type, Enums::EventType::Browser);
        // The click is recorded without being tied to evidence of any kind.
        QCOMPARE(event->evidenceType, Enums::EvidenceType::Unknown);
        QCOMPARE(event->url, url);
        QCOMPARE(event->ua, QStringLiteral("Consent/3"));
        QVERIFY(event->url2.isEmpty() && event->ua2.isEmpty() && event->pageTitle.isEmpty() &&
                event->pageTitle2.isEmpty());
        // The control text has single quotes, which would end the SQL literal too early, so each
        // is doubled. The description goes in with a single arg() call, which does not look again
        // at the "%1" it brings along.
        QCOMPARE(SqliteProgram::run(database(),
                                    QStringLiteral("SELECT URL FROM ChainOfCustody WHERE Event_Description = '%1';")
                                        .arg(QString(description).replace(QLatin1Char('\''), QStringLiteral("''")))),
                 url);
        QCOMPARE(
            SqliteProgram::run(database(),
                               QStringLiteral("SELECT count(*) FROM History WHERE User_Request_Url = '%1';").arg(url)),
            QStringLiteral("1"));
    }

    // The crawler's next address opens in the view.
    void crawlerNextOpensInTheView()
    {
        // The first page has opened.
        QTRY_VERIFY_WITH_TIMEOUT(view()->url() == QUrl(QStringLiteral("about:blank")) && !view()->isLoading(), 30000);
        // A data URL carries its page within itself, so the load needs no server.
        const QString next = QStringLiteral("data:text/html,crawled");
        // Emitted by hand as the crawler does when it moves on. The case covers only the way from
        // this signal to the view's address.
        emit m_controller->crawler()->onNext(next);
        QTRY_COMPARE_WITH_TIMEOUT(view()->url().toString(), next, 10000);
        // The view is left settled, so that the next case does not take this load for its own.
        QTRY_VERIFY_WITH_TIMEOUT(!view()->isLoading(), 30000);
    }

    // A crawl whose page cannot be captured (still loading, from a server that
    // never answers) ends, and its end row says so and why, in the chain of
    // custody and the errors file.
    void crawlEndsOnAPageItCannotCapture()
    {
        // The server accepts connections at the socket level, but nothing here reads the request
        // or replies, so the page stays in loading for as long as the case needs it.
        QTcpServer silent;
        // No port is named, so the system picks a free one, which is then read back for the
        // address.
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        const QString url = QStringLiteral("http://127.0.0.1:%1/held").arg(silent.serverPort());
        QQuickWindow* window = qobject_cast<QQuickWindow*>(m_controller->window());
        QVERIFY(window);
        Crawler* crawler = m_controller->crawler();
        // Also runs when a check fails half way. It is declared after the server and so runs
        // before the server is destroyed: the held load is stopped first, and then the blank page
        // is opened again.
        const auto restore = qScopeGuard([this, crawler] {
            crawler->setIsCanceled(false);
            crawler->setIsCrawling(false);
            view()->stop();
            view()->setUrl(QUrl(QStringLiteral("about:blank")));
            m_session->setEvidenceId(QString());
        });
        view()->setUrl(QUrl(url));
        // The capture has to begin while the page is loading. Without this wait it could start
        // before the navigation does and find the earlier page, which can be captured.
        QTRY_VERIFY_WITH_TIMEOUT(view()->isLoading(), 10000);
        // Both the crawling flag and the current address are set before the page shot, because the
        // end row names the mode and the page that stopped the crawl.
        crawler->setIsCrawling(true);
        crawler->setCurrentUrl(url);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("failed \"document_unavailable\"")));
        m_controller->pageshot(QVariant::fromValue(static_cast<QObject*>(view())), QVariant(),
                               QVariant::fromValue(static_cast<QObject*>(window->contentItem())), 2, false);
        const QString ended = QStringLiteral("Web crawl ended: mode: Crawler; pages captured: 0; it ended early: the "
                                             "page %1 could not be captured (document_unavailable); the pages after "
                                             "it were not visited.")
                                  .arg(url);
        // Asks for the type of the one row with exactly this description. While the row is missing
        // the answer is empty, so the wait below covers both its arrival and its type.
        const QString stopped =
            QStringLiteral("SELECT Event_Type FROM ChainOfCustody WHERE Event_Description = '%1';").arg(ended);
        QTRY_COMPARE_WITH_TIMEOUT(SqliteProgram::run(database(), stopped), QStringLiteral("Exception"), 10000);
        QVERIFY(!crawler->isCrawling());
        QVERIFY(TestSupport::readBytes(m_storage->AcquisitionErrorsFile()).split('\n').contains(ended.toUtf8()));
        QVERIFY(!m_controller->isBusy() && m_controller->canNavigate());
    }

    // The engine's cancel flag stops the baseline still being prepared (no
    // image is taken for the evidence), the pending download is cancelled, and
    // the window is released; clearing the flag again cancels nothing.
    void engineCancelStopsThePreparation()
    {
        QQuickWindow* window = qobject_cast<QQuickWindow*>(m_controller->window());
        QVERIFY(window);
        // The database already holds events of earlier cases, so the number of images is compared
        // with a count taken before the capture and not with zero.
        const QString images =
            QStringLiteral("SELECT count(*) FROM ChainOfCustody WHERE Event_Description LIKE 'ScreenShot taken%';");
        const QString before = SqliteProgram::run(database(), images);
        const auto restore = qScopeGuard([this] {
            m_controller->forensics()->setPageShotCancelled(false);
            m_controller->setPendingSecureDownloadCancel({});
            m_session->setEvidenceId(QString());
        });
        // A test run's screenshot waits three seconds before its image.
        m_controller->screenshot(QVariant::fromValue(static_cast<QObject*>(window->contentItem())),
                                 QVariant::fromValue(static_cast<QObject*>(view())), QVariant(), 1);
        // The capture gives itself an evidence ID, so the ID is read after the start. It is needed
        // for the expected warning, the baseline and the folder.
        const QString evidenceId = m_session->evidenceId();
        // The preparation must still be running at this point. If it had already finished, the
        // cancel below would test a different stage.
        QVERIFY(m_controller->baselinePreparation());
        int downloadCancels = 0;
        QStringList told;
        // Stands in for a running download and keeps count of the cancels and the reasons given.
        // An empty reason means there is nothing to tell the user.
        m_controller->setPendingSecureDownloadCancel([&](const QString& why) {
            ++downloadCancels;
            told.append(why);
        });
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(
                              QStringLiteral("Evidence baseline \"%1\" failed \"capture_cancelled\"").arg(evidenceId)));
        m_controller->forensics()->setPageShotCancelled(true);
        // The failed preparation cancels the engine once more, which asks again.
        const int cancels = downloadCancels;
        QVERIFY(cancels >= 1);
        // A cancel is no failure to be told.
        QCOMPARE(told.filter(QRegularExpression(QStringLiteral("."))), QStringList());
        QTRY_VERIFY(!m_controller->baselinePreparation());
        QVERIFY(!m_controller->isBusy() && !m_controller->isScreenshot() && m_controller->canNavigate());
        QVERIFY(!m_controller->evidence()->baseline(evidenceId));
        m_controller->forensics()->setPageShotCancelled(false);
        // Compares with the count taken after the cancel: resetting the flag must not reach the
        // download's callback again.
        QCOMPARE(downloadCancels, cancels);
        // The preparation is gone with its completion, and no step of the engine
        // is left to run: nothing stores an image later.
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->forensics()->pendingSteps(), 0, 30000);
        QCOMPARE(SqliteProgram::run(database(), images), before);
        QVERIFY(!QFileInfo::exists(m_storage->EvidenceDirectory() + QLatin1Char('/') + evidenceId));
    }

    // A second window replaces the first and keeps the one audit filter.
    void windowHelpers()
    {
        // A QPointer turns null if the window is destroyed, so the last comparison would show it
        // if replacing the window had deleted the first one.
        QPointer<QWindow> window = m_controller->window();
        QVERIFY(window);
        QCOMPARE(m_controller->findChildren<UiActionAudit*>().size(), 1);
        QWindow other;
        // The replacement is a local window, so the first one is put back before this method ends.
        // The controller would otherwise be left with a window that no longer exists.
        m_controller->setWindow(QVariant::fromValue(static_cast<QObject*>(&other)));
        QCOMPARE(m_controller->window(), &other);
        m_controller->setWindow(QVariant::fromValue(static_cast<QObject*>(window.data())));
        QCOMPARE(m_controller->findChildren<UiActionAudit*>().size(), 1);
        QCOMPARE(m_controller->window(), window.data());
        // Without a window the ratio is 1.0, so a caller can scale by it without checking for null
        // first.
        QCOMPARE(Kalvent::devicePixelRatioForWindow(nullptr), 1.0);

        const QString working = QDir::currentPath();
        // The loader's address is built from the current directory, so the directory is moved to
        // the test's home for these checks and put back afterwards.
        QVERIFY(QDir::setCurrent(m_home.path()));
        QCOMPARE(m_controller->loader(), QUrl::fromLocalFile(m_home.filePath(QStringLiteral("loader.gif"))).toString());
        QVERIFY(m_controller->loader().startsWith(QLatin1String("file:///")));
        QDir::setCurrent(working);
    }

    // A baseline of the current evidence, retained as its preparation does.
    QSharedPointer<const EvidenceBaseline> retainBaseline(const QString& evidenceId)
    {
        // The current evidence and the generation taken below together make this baseline the
        // owner of the capture. The caller clears the evidence ID again when it is done.
        m_session->setEvidenceId(evidenceId);
        auto baseline = QSharedPointer<EvidenceBaseline>::create();
        baseline->evidenceId = evidenceId;
        // Taking a new generation ends the ownership of any earlier baseline, even one with the
        // same evidence ID.
        baseline->sequence = m_controller->nextCaptureGeneration();
        baseline->imageCaptured = true;
        QQuickWebEngineView* web = view();
        // Records the view as it is at this moment. Later checks for unchanged views have this
        // entry to compare with, so the view should not be loading when the baseline is taken.
        baseline->pages.append({QStringLiteral("left"), web->url(), web->title(), QStringLiteral("Main/1"), web});
        m_controller->evidence()->retainBaseline(baseline);
        return baseline;
    }

    // Puts the controller in the state of a running capture: navigation blocked, screenshot and
    // busy flags set. What is still set afterwards shows whether a continuation has released the
    // capture.
    void claim()
    {
        m_controller->setCanNavigate(false);
        m_controller->setIsScreenshot(true);
        m_controller->setIsBusy(true);
    }

    // A region shot whose view crashed during the capture: a newer capture makes
    // the old continuation stop without touching anything; the owner finalises
    // (which this pipeline refuses), keeps the comment for the next evidence,
    // releases the window, and the notice says that finalisation failed.
    void regionShotFinishesOnlyWhileOwned()
    {
        const QString evidenceId = QStringLiteral("E-20261217-100000020UTC");
        m_session->setEvidenceType(Enums::EvidenceType::Regionshot);
        retainBaseline(evidenceId);
        claim();
        QSignalSpy notices(m_controller.get(), &Kalvent::rendererCrashMessageRequested);
        emit view()->renderProcessTerminated(QQuickWebEngineView::CrashedTerminationStatus, 11);
        // A crash during the capture sets the outcome to 2. The superseded continuation below has
        // to leave it there, because the notice is still owed.
        QCOMPARE(m_controller->rendererCrashOutcome(), 2);
        m_controller->setEvidenceComment(QStringLiteral("region note"));

        // Only the generation moves on, without a new baseline, so the continuation that follows
        // no longer owns the capture although its evidence ID is still current.
        m_controller->nextCaptureGeneration();
        m_controller->manualScreenshotContinuation(true);
        QVERIFY(m_controller->isBusy() && m_controller->isScreenshot());
        QCOMPARE(m_controller->rendererCrashOutcome(), 2);

        // A new baseline for the same evidence takes the newest generation, so the same call now
        // comes from the owner and runs to its end.
        retainBaseline(evidenceId);
        m_controller->manualScreenshotContinuation(true);
        QVERIFY(!m_controller->isBusy() && !m_controller->isScreenshot());
        // The busy and screenshot flags are released but navigation stays blocked after the failed
        // finalisation, which is why the case allows it again itself at the end.
        QVERIFY(!m_controller->canNavigate());
        QCOMPARE(m_controller->evidenceComment(), QStringLiteral("region note"));
        QCOMPARE(SqliteProgram::run(
                     database(),
                     QStringLiteral("SELECT count(*) FROM EvidenceMeta WHERE Evidence_ID = '%1';").arg(evidenceId)),
                 QStringLiteral("0"));
        // The notice is not sent within the continuation itself, so the count is waited for. It
        // has to be the single notice for this crash.
        QTRY_COMPARE(notices.count(), 1);
        QCOMPARE(notices.first().first().toString(),
                 QCoreApplication::translate("RendererCrashNotice",
                                             "The page renderer crashed. Evidence finalization failed. Existing files "
                                             "were retained, but the evidence package may be incomplete. Review the "
                                             "evidence before reloading the affected page."));
        m_controller->setEvidenceComment(QString());
        m_controller->setCanNavigate(true);
        m_session->setEvidenceId(QString());
    }

    // An autoscroll whose capture zoom failed is abandoned even with its views unchanged.
    void autoscrollCheckAbandonsWithoutZoom_data()
    {
        QTest::addColumn<bool>("zoomReady");
        QTest::newRow("zoom ready, views unchanged") << true;
        QTest::newRow("zoom failed") << false;
    }

    void autoscrollCheckAbandonsWithoutZoom()
    {
        QFETCH(bool, zoomReady);
        // Views unchanged means settled: an earlier case may have left a load running.
        QTRY_VERIFY_WITH_TIMEOUT(!view()->isLoading(), 30000);
        const QString evidenceId = QStringLiteral("E-20261217-100000030UTC");
        const QSharedPointer<const EvidenceBaseline> baseline = retainBaseline(evidenceId);
        claim();
        QList<bool> answers;
        // The third argument takes the answer. It is compared directly after the call, so the
        // check has to answer before it returns, and exactly once.
        m_controller->autoscrollCaptureCheck(zoomReady, baseline, [&answers](bool ok) { answers.append(ok); });
        QCOMPARE(answers, QList<bool>{zoomReady});
        // With the zoom ready the capture goes on: baseline armed and kept, window busy,
        // navigation blocked. With the zoom failed each of these is reversed and the engine's
        // cancel flag is set.
        QCOMPARE(m_controller->autoscrollBaselineArmed(), zoomReady);
        QCOMPARE(m_controller->forensics()->pageShotCancelled(), !zoomReady);
        QCOMPARE(bool(m_controller->evidence()->baseline(evidenceId)), zoomReady);
        QCOMPARE(m_controller->isBusy(), zoomReady);
        QCOMPARE(m_controller->canNavigate(), !zoomReady);

        // A check that lost its capture answers nothing.
        m_controller->nextCaptureGeneration();
        m_controller->autoscrollCaptureCheck(true, baseline, [&answers](bool ok) { answers.append(ok); });
        QCOMPARE(answers.size(), 1);

        // Undoes both outcomes, since the rows leave different flags set: the cancel flag after a
        // failed zoom, and the armed and retained baseline after a good one.
        m_controller->forensics()->setPageShotCancelled(false);
        m_controller->setAutoscrollBaselineArmed(false);
        m_controller->evidence()->retireBaseline(evidenceId);
        m_controller->setCanNavigate(true);
        m_controller->setIsScreenshot(false);
        m_controller->setIsBusy(false);
        m_session->setEvidenceId(QString());
        // Lets the event loop run, so that work posted by this row is done before the next one
        // looks at the controller.
        QTest::qWait(20);
    }

    // The notice waits until the controller is idle and comes once however
    // many renderers crashed; a normal end gives none.
    void rendererCrashNoticeOncePerIdle()
    {
        QQuickWebEngineView* web = view();
        QSignalSpy notices(m_controller.get(), &Kalvent::rendererCrashMessageRequested);
        emit web->renderProcessTerminated(QQuickWebEngineView::NormalTerminationStatus, 0);
        // A notice would come later and not within the signal, so the count of 0 means something
        // only after the event loop has had time to deliver one.
        QTest::qWait(50);
        QCOMPARE(notices.count(), 0);

        // The controller is made busy before the crashes, so both are held back together and must
        // end in one notice.
        m_controller->setIsBusy(true);
        emit web->renderProcessTerminated(QQuickWebEngineView::CrashedTerminationStatus, 11);
        emit web->renderProcessTerminated(QQuickWebEngineView::KilledTerminationStatus, 9);
        QTest::qWait(50);
        QCOMPARE(notices.count(), 0);
        m_controller->setIsBusy(false);
        // The repeated write is deliberate: becoming idle a second time must not send the notice
        // again.
        m_controller->setIsBusy(false);
        QTRY_COMPARE(notices.count(), 1);
        QTest::qWait(50);
        QCOMPARE(notices.count(), 1);
        // No evidence was being captured, so the text only asks for a reload and does not mention
        // an evidence package.
        QCOMPARE(notices.first().first().toString(),
                 QCoreApplication::translate("RendererCrashNotice",
                                             "The page renderer crashed. Reload the affected page to continue."));
        // Once the notice has been given the outcome reads 0, so a later crash is not reported
        // with the result of this one.
        QCOMPARE(m_controller->rendererCrashOutcome(), 0);
    }
};

int main(int argc, char* argv[])
{
    // Qt WebEngine has to be set up before the application object exists, so this line cannot move
    // below the next one.
    WebEngineTest::prepareEngine();
    QGuiApplication app(argc, argv);
    // Created after the application, so it is destroyed before it, along with whatever windows and
    // views it may still hold.
    TestKalvent test;
    const int result = QTest::qExec(&test, argc, argv);
    // Runs after qExec, when cleanupTestCase has already destroyed the controller and its views.
    // The result is kept in a variable so that the process still exits with the outcome of the
    // tests.
    WebEngineLayer::shutdown();
    return result;
}

#include "tst_kalvent.moc"
