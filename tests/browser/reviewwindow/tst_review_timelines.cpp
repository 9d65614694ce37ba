// The COOKIES and CERTIFICATES tabs of the real review window with the real
// controller in this process, under an X server with openbox, driven with
// xdotool: timeline files written by the cookie and TLS recorders (certificates
// made by openssl), the TLS file grown to 600 observations with sqlite3. The
// copied reports are read back with xclip and checked against openssl and jq;
// both files must come out of the review unchanged. Pictures go to
// SCREENSHOT_FOLDER.

#include "ReviewFixtures.h"
#include "ReviewSession.h"

#include "browser/timelines/CookieTimelineRecorder.h"
#include "browser/timelines/TlsCertificateTimelineRecorder.h"
#include "core/records/FileSystemUtil.h"
#include "tests/browser/timelines/TestCertificates.h"
#include "tests/browser/timelines/TimelineTestSupport.h"
#include "tests/support/X11TestSupport.h"
#include "tests/support/XInputTestSupport.h"

#include <QApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>

using XInput::findNamed;

namespace {

const QString AcquisitionId = QStringLiteral("A-20261219-100000000UTC");
constexpr int CookieEvents = 251;

QString sha256(const QString& path)
{
    return ReviewFixtures::run(QStringLiteral("sha256sum"), {path}).section(QLatin1Char(' '), 0, 0);
}

// The value after "label: " in the report's first line that starts with it.
QString reportValue(const QString& report, const QString& label)
{
    for (const QString& line : report.split(QLatin1Char('\n'))) {
        if (line.startsWith(label + QStringLiteral(": ")))
            return line.mid(label.size() + 2);
    }
    return {};
}

} // namespace

class TestReviewTimelines : public QObject
{
    Q_OBJECT

    TestSupport::WindowManager m_windowManager;
    QTemporaryDir m_home;
    TestCertificates m_certificateFiles;
    std::unique_ptr<ReviewSession> m_review;
    QQuickWindow* m_window = nullptr;
    QString m_cookieDigest;
    QString m_certificateDigest;

    QQuickItem* itemIn(QObject* root, const QString& name) const
    {
        return qobject_cast<QQuickItem*>(findNamed(root, name));
    }
    QObject* view(const char* name) const { return findNamed(m_window, QString::fromLatin1(name)); }

    void showTab(const QString& button)
    {
        QQuickItem* tab = itemIn(m_window, button);
        QVERIFY(tab);
        QVERIFY(tab->isVisible());
        QVERIFY(XInput::clickAt(XInput::global(tab, QPointF(tab->width() / 2, 15)), 1));
        QTRY_VERIFY(tab->property("checked").toBool());
    }

    QString caption(QObject* tab) const
    {
        return findNamed(tab, QStringLiteral("listCaption"))->property("text").toString();
    }

    // A click at the bottom of the list's scroll bar, until the caption reads the text.
    void scrollToEnd(QObject* tab, const QString& text)
    {
        QQuickItem* bar = itemIn(tab, QStringLiteral("listScrollBar"));
        QVERIFY(bar);
        QTRY_VERIFY(bar->isVisible());
        for (int attempt = 0; attempt < 10 && caption(tab) != text; ++attempt) {
            QVERIFY(XInput::clickAt(XInput::global(bar, QPointF(bar->width() / 2, bar->height() - 3)), 1));
            (void)QTest::qWaitFor([&] { return caption(tab) == text; }, 1500);
        }
        QCOMPARE(caption(tab), text);
    }

    void screenshot(const QString& name)
    {
        const QString target = QStringLiteral(SCREENSHOT_FOLDER);
        QDir().mkpath(target);
        QTest::qWait(0);
        m_window->grabWindow().save(target + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    // Clicks COPY ALL as a person does and gives what xclip reads.
    static QString withoutIsolates(QString text) { return text.remove(QChar(0x2066)).remove(QChar(0x2069)); }

    QString copyAll(QObject* tab)
    {
        QQuickItem* button = itemIn(tab, QStringLiteral("copyAllButton"));
        if (!button || !button->isEnabled())
            return QStringLiteral("<no enabled COPY ALL>");
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        // The message of the copy stays until the test has read the clipboard.
        tab->setProperty("actionMessageDuration", 600000);
        if (!XInput::clickAt(XInput::globalCentre(button), 1))
            return QStringLiteral("<click failed>");
        (void)QTest::qWaitFor(
            [&] {
                return !tab->property("copyingAll").toBool() && !tab->property("actionMessage").toString().isEmpty();
            },
            20000);
        return XInput::clipboardFromXclip();
    }

    // The number of records that the tab's list holds under its filters.
    static int listed(QObject* tab)
    {
        const auto* model = tab->property("reviewModel").value<QObject*>();
        return model ? model->property("filteredTotalCount").toInt() : -1;
    }

    bool recordCertificates();
    bool recordCookies();

private slots:
    void initTestCase();
    void cleanupTestCase();

    void certificatesPageByPage();
    void certificateReportCopied();
    void cookiesPageByPage();
    void cookieReportCopied();
};

// Three observations of the openssl leaf, then 597 copies of them further back
// in time, so that the real ones come first.
bool TestReviewTimelines::recordCertificates()
{
    const QString file = m_review->certificatesFile();
    {
        TlsCertificateTimelineRecorder recorder(file, nullptr, 10);
        if (recorder.status() != QLatin1String("recording"))
            return false;
        const QStringList urls{"https://alpha.test/", "https://beta.test:8443/login", "https://alpha.test/next"};
        for (int i = 0; i < urls.size(); ++i) {
            TlsCertificateObservation o;
            o.profileId = i == 1 ? QStringLiteral("split") : QStringLiteral("main");
            o.url = QUrl(urls.at(i));
            o.terminalStatus = QStringLiteral("SUCCEEDED");
            o.observedAt = QDateTime::currentDateTimeUtc().addSecs(i);
            o.verifiedChain = {m_certificateFiles.certificate(QStringLiteral("leaf.pem")),
                               m_certificateFiles.certificate(QStringLiteral("intermediate-a.pem"))};
            o.receivedChain = o.verifiedChain;
            o.tlsProtocol = QStringLiteral("TLS 1.3");
            if (!recorder.recordObservation(o))
                return false;
        }
        if (!recorder.finalize())
            return false;
    }
    QString sql = QStringLiteral("CREATE TEMP TABLE base AS SELECT * FROM timeline_records"
                                 " WHERE record_type = 'TLS_CERTIFICATE_OBSERVATION';"
                                 "UPDATE base SET observed_at_utc = '2026-01-01T00:00:00.000Z';");
    for (int i = 0; i < 199; ++i)
        sql += QStringLiteral("UPDATE base SET sequence = sequence + 1000;"
                              "INSERT INTO timeline_records SELECT * FROM base;");
    bool ok = false;
    SqliteProgram::run(file, sql, &ok);
    return ok && TimelineTest::value(file, QStringLiteral("SELECT COUNT(*) FROM timeline_records WHERE record_type ="
                                                          " 'TLS_CERTIFICATE_OBSERVATION';")) == QLatin1String("600");
}

// 251 cookies added in the main profile after an empty start-up snapshot.
bool TestReviewTimelines::recordCookies()
{
    TimelineTest::ScriptedCookieSource main;
    TimelineTest::ScriptedCookieSource split;
    CookieTimelineRecorder recorder(m_review->cookiesFile(), nullptr, 2000);
    if (!recorder.attachCookieSource(&main, QStringLiteral("main"), QStringLiteral("/profiles/main"), false) ||
        !recorder.attachCookieSource(&split, QStringLiteral("split"), QStringLiteral("/profiles/split"), false))
        return false;
    main.answer({});
    split.answer({});
    for (int i = 0; i < CookieEvents; ++i)
        main.change(TimelineTest::cookie(QStringLiteral("name%1").arg(i).toUtf8(), "value", QStringLiteral("site.test"),
                                         QStringLiteral("/p%1").arg(i)),
                    0);
    if (!QTest::qWaitFor([&] { return recorder.rowCount() == CookieEvents; }, 20000))
        return false;
    return recorder.finalize();
}

void TestReviewTimelines::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    QVERIFY(m_windowManager.start());
    QVERIFY(m_certificateFiles.make());
    FileSystemUtil::AppDataDir = m_home.path();
    FileSystemUtil::UserDataDir = m_home.path();
    m_review = std::make_unique<ReviewSession>(m_home.filePath(QStringLiteral("data")), AcquisitionId);
    QVERIFY(ReviewFixtures::database(m_review->databaseFile(), AcquisitionId, ReviewFixtures::Meta{0, true, true}));
    QVERIFY(recordCertificates());
    QVERIFY(recordCookies());
    QCOMPARE(TimelineTest::value(m_review->cookiesFile(), QStringLiteral("SELECT COUNT(*) FROM timeline_records WHERE"
                                                                         " record_type = 'SEMANTIC_COOKIE_EVENT';")),
             QString::number(CookieEvents));
    m_cookieDigest = sha256(m_review->cookiesFile());
    m_certificateDigest = sha256(m_review->certificatesFile());
    m_window = m_review->start();
    QVERIFY(m_window);
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

// Closing the review leaves both files as they were and nothing beside them.
void TestReviewTimelines::cleanupTestCase()
{
    const QString cookies = m_review ? m_review->cookiesFile() : QString();
    const QString certificates = m_review ? m_review->certificatesFile() : QString();
    m_review.reset();
    m_windowManager.stop();
    if (m_cookieDigest.isEmpty())
        return;
    QCOMPARE(sha256(cookies), m_cookieDigest);
    QCOMPARE(sha256(certificates), m_certificateDigest);
    QCOMPARE(TimelineTest::sidecarsOf(cookies), QStringList());
    QCOMPARE(TimelineTest::sidecarsOf(certificates), QStringList());
}

void TestReviewTimelines::certificatesPageByPage()
{
    QObject* tab = view("tlsCertificateReview");
    QVERIFY(tab);
    showTab(QStringLiteral("certificatesTabButton"));
    QTRY_COMPARE(caption(tab), QStringLiteral("250 of 600 records loaded"));
    QTRY_VERIFY(tab->property("hasSelection").toBool());
    screenshot(QStringLiteral("certificates"));
    scrollToEnd(tab, QStringLiteral("500 of 600 records loaded"));
    scrollToEnd(tab, QStringLiteral("600 of 600 records loaded"));

    // Three keys typed quickly reach the model as one change of filters.
    QObject* model = m_review->controller()->property("tlsCertificateReviewModel").value<QObject*>();
    QVERIFY(model);
    QSignalSpy resets(model, SIGNAL(modelReset()));
    QQuickItem* search = itemIn(tab, QStringLiteral("searchField"));
    QVERIFY(XInput::clickAt(XInput::globalCentre(search), 1));
    QTRY_VERIFY(search->hasActiveFocus());
    QVERIFY(!XInput::runTool(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"),
                                                         QStringLiteral("60"), QStringLiteral("bet")})
                 .isNull());
    QTRY_COMPARE(resets.count(), 1);
    QTest::qWait(400); // no second application follows
    QCOMPARE(resets.count(), 1);
    QTRY_COMPARE(caption(tab), QStringLiteral("200 of 200 matching records loaded"));
    screenshot(QStringLiteral("certificates-search"));
    QVERIFY(XInput::pressKey(QStringLiteral("Escape")));
    QTRY_COMPARE(caption(tab), QStringLiteral("250 of 600 records loaded"));
}

// COPY ALL copies every observation of the list, the selected one's report
// whole among them, which names the openssl leaf.
void TestReviewTimelines::certificateReportCopied()
{
    QObject* tab = view("tlsCertificateReview");
    QTRY_VERIFY(tab->property("hasSelection").toBool());
    QQuickItem* list = itemIn(tab, QStringLiteral("certificateList"));
    QVERIFY(list);
    // The second row, clicked.
    QVERIFY(XInput::clickAt(XInput::global(list, QPointF(100, 68 + 30)), 1));
    QTRY_COMPARE(list->property("currentIndex").toInt(), 1);
    QTRY_COMPARE(findNamed(tab, QStringLiteral("detailTitle"))->property("text").toString(),
                 QStringLiteral("beta.test"));
    const QString copied = copyAll(tab);
    // The shown record keeps its values in isolates; the copy is the stored text.
    const QString report = withoutIsolates(tab->property("selectedDetailText").toString());
    QVERIFY2(copied.contains(report), qPrintable(copied.left(2000)));
    QCOMPARE(copied.count(QStringLiteral("\nSequence: ")), listed(tab));
    QCOMPARE(findNamed(tab, QStringLiteral("detailStatus"))->property("text").toString(),
             QStringLiteral("%1 complete TLS certificate evidence records copied to clipboard.").arg(listed(tab)));
    const QString leaf = m_certificateFiles.openssl(QStringLiteral("leaf.pem"), QStringLiteral("sha256"));
    QVERIFY(!leaf.isEmpty());
    QCOMPARE(reportValue(report, QStringLiteral("Leaf SHA-256")), leaf);
    // The first certificate's DER as the report gives it is the leaf's.
    const QString derLabel = QStringLiteral("Certificate DER (Base64):\n");
    const qsizetype der = report.indexOf(derLabel);
    QVERIFY(der > 0);
    const QString base64 = report.mid(der + derLabel.size()).section(QLatin1Char('\n'), 0, 0);
    QTemporaryDir scratch;
    QVERIFY(ReviewFixtures::writeFile(scratch.filePath(QStringLiteral("leaf.der")),
                                      QByteArray::fromBase64(base64.toLatin1())));
    const QString fingerprint =
        ReviewFixtures::run(QStringLiteral("openssl"), {"x509", "-inform", "der", "-in", scratch.filePath("leaf.der"),
                                                        "-noout", "-fingerprint", "-sha256"})
            .trimmed();
    QCOMPARE(fingerprint.mid(fingerprint.indexOf(QLatin1Char('=')) + 1).remove(QLatin1Char(':')).toLower(), leaf);
    screenshot(QStringLiteral("certificates-copied"));
}

void TestReviewTimelines::cookiesPageByPage()
{
    QObject* tab = view("cookieReview");
    QVERIFY(tab);
    showTab(QStringLiteral("cookiesTabButton"));
    QTRY_COMPARE(caption(tab), QStringLiteral("250 of 251 records loaded"));
    QTRY_VERIFY(tab->property("hasSelection").toBool());
    screenshot(QStringLiteral("cookies"));
    scrollToEnd(tab, QStringLiteral("251 of 251 records loaded"));
}

// COPY ALL copies every event of the list, the selected one's record whole
// among them: its last section is the stored evidence record.
void TestReviewTimelines::cookieReportCopied()
{
    QObject* tab = view("cookieReview");
    QTRY_VERIFY(tab->property("hasSelection").toBool());
    QQuickItem* text = itemIn(tab, QStringLiteral("detailsTextEdit"));
    QMetaObject::invokeMethod(text, "select", Q_ARG(int, 5), Q_ARG(int, 40));
    const QString copied = copyAll(tab);
    // The shown record keeps its values in isolates; the copy is the stored text.
    const QString report = withoutIsolates(tab->property("selectedDetailText").toString());
    QVERIFY2(copied.startsWith(report + QStringLiteral("\n\n")), qPrintable(copied.left(2000)));
    QCOMPARE(copied.count(QStringLiteral("EVENT IDENTITY\n")), listed(tab));
    QCOMPARE(text->property("selectedText").toString(), QString());
    QCOMPARE(findNamed(tab, QStringLiteral("detailStatus"))->property("text").toString(),
             QStringLiteral("%1 complete cookie evidence records copied to clipboard.").arg(listed(tab)));
    QVERIFY(report.contains(QStringLiteral("Event type: ADDED\n")));
    QVERIFY(report.contains(QStringLiteral("Previous value (full):\n<unavailable>\n")));
    const QString heading =
        QStringLiteral("EVIDENCE RECORD JSON (FORMATTED)\n") + QString(32, QLatin1Char('=')) + QLatin1Char('\n');
    const QString json = report.mid(report.indexOf(heading) + heading.size());
    const QString sequence = tab->property("selectedRecord").toMap().value(QStringLiteral("sequenceText")).toString();
    const QString stored = TimelineTest::value(
        m_review->cookiesFile(),
        QStringLiteral("SELECT evidence_json FROM timeline_records WHERE sequence = %1;").arg(sequence));
    const QString jq = QStringLiteral("jq");
    QCOMPARE(ReviewFixtures::run(jq, {"-S", "."}, json.toUtf8()),
             ReviewFixtures::run(jq, {"-S", "."}, stored.toUtf8()));
    screenshot(QStringLiteral("cookies-copied"));
}

int main(int argc, char* argv[])
{
    return reviewTestMain<TestReviewTimelines>(argc, argv);
}

#include "tst_review_timelines.moc"
