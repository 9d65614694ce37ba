// The autoscroll page shot on real pages: a feed that grows while it is
// scrolled, pages that never grow (shorter than the capture view, and longer:
// moved between its retries), and the expander that opens collapsed replies
// before the source is taken.

#include "forensics/capture/Image.h"
#include "forensics/library/ForensicsLibrary.h"
#include "tests/forensics/capture/CaptureFixture.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace CaptureFixture;

namespace {

QStringList autoscrollLogLines;
QtMessageHandler autoscrollPreviousHandler = nullptr;
void autoscrollCollectLog(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    autoscrollLogLines.append(message);
    if (autoscrollPreviousHandler)
        autoscrollPreviousHandler(type, context, message);
}

// The click counts the page reported, pass by pass.
QList<int> reportedClickCounts()
{
    QList<int> counts;
    for (const QString& line : std::as_const(autoscrollLogLines)) {
        if (line.startsWith(QLatin1String("expander dispatched click count")))
            counts.append(line.section(QLatin1Char(' '), -1).toInt());
    }
    return counts;
}

} // namespace

class TestForensicsAutoscroll : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { qInstallMessageHandler(autoscrollPreviousHandler); }
    void growingFeed();
    void pageThatNeverGrows_data();
    void pageThatNeverGrows();
    void expansionOpensReplies();

private:
    // The caption band an image of this number would carry.
    QImage captionBand(const QImage& shot, int number, bool last)
    {
        const int width = shot.width();
        QImage blank(width, 10, shot.format());
        blank.fill(Qt::black);
        return Image::addImageMeta(blank, last, number, &m_harness.session, m_harness.view->url().toString())
            .copy(0, 0, width, 30)
            .convertToFormat(QImage::Format_ARGB32);
    }
    static QImage bandOf(const QImage& image)
    {
        return image.copy(0, 0, image.width(), 30).convertToFormat(QImage::Format_ARGB32);
    }

    Harness m_harness;
};

void TestForensicsAutoscroll::initTestCase()
{
    // The loopback host expands "View more comments" with the library's generic script.
    QFile generic(QStringLiteral(":/expand.txt"));
    initializeForensicsLibrary();
    QVERIFY(generic.open(QIODevice::ReadOnly));
    const QJsonObject expander{
        {"generic", QJsonObject{{"enabled", true}, {"tag", "span"}, {"regex", QJsonArray{"View more comments"}}}}};
    QFile settings(m_harness.data.filePath(QStringLiteral("domains_settings.json")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(
        QJsonDocument(
            QJsonObject{{"generic.expander", QJsonObject{{"script", QString::fromUtf8(generic.readAll())}}},
                        {"domains", QJsonArray{QJsonObject{{"127.0.0.1", QJsonObject{{"expander", expander}}}}}}})
            .toJson());
    settings.close();
    QVERIFY(m_harness.open());
    // The controller's preparation: the capture may start.
    m_harness.engine->capturePreparation = [](QQuickItem*, std::function<void(bool)> done) { done(true); };
}

void TestForensicsAutoscroll::init()
{
    recorded = Recorded();
    autoscrollLogLines.clear();
    autoscrollPreviousHandler = qInstallMessageHandler(autoscrollCollectLog);
    m_harness.engine->resetCaptureContext();
    m_harness.engine->completeCaptureContext();
    m_harness.view->setSize(QSizeF(1000, 1000));
}

void TestForensicsAutoscroll::growingFeed()
{
    Forensics& engine = *m_harness.engine;
    QVERIFY(m_harness.load(m_harness.server.url(QStringLiteral("/page?h=2000"))));
    // 1000 px more whenever the end of the feed is in view (at most every 500 ms
    // at the product's pace), up to 7000 px.
    m_harness.evaluate(
        QStringLiteral(
            "window.items = 0; setInterval(function () { var c = document.getElementById('c');"
            " var h = c.offsetHeight; if (h >= 7000 ||"
            " window.scrollY + window.innerHeight < document.documentElement.scrollHeight - 300) return;"
            " c.style.height = (h + 1000) + 'px'; var d = document.createElement('div'); d.className = 'm';"
            " d.style.top = (h + 500) + 'px'; d.textContent = 'item ' + (++window.items); c.appendChild(d); }, %1); 1")
            .arg(500 / Pace));
    engine.setAutoScrollParameters(true, true, false, false, false, 0);
    engine.fullPageshot(QVariant::fromValue<QObject*>(m_harness.view), QVariant(), QVariant());
    QUORVEX_TRY_COMPARE_WITH_TIMEOUT(recorded.finalized.size(), 1, 280000);

    QCOMPARE(recorded.started, 1);
    QCOMPARE(recorded.shots.size(), 3);
    const double ratio = m_harness.ratio();
    for (int i = 0; i < 3; ++i) {
        const Recorded::Shot& shot = recorded.shots.at(i);
        QCOMPARE(shot.index, i);
        QVERIFY(!shot.last);
        QCOMPARE(shot.image.height(), 30 + int(3200 * ratio));
        QCOMPARE(bandOf(shot.image), captionBand(shot.image, i, i == 2));
    }
    QVERIFY(recorded.finalized.first().contains(QLatin1String("item 5")));
    QCOMPARE(engine.endStatus(), Forensics::CompletedScroll);
    QCOMPARE(m_harness.view->height(), 1000.0);
    // Every step the capture had scheduled has run out; none finalized it again.
    QUORVEX_TRY_COMPARE_WITH_TIMEOUT(engine.pendingSteps(), 0, 30000);
    QCOMPARE(recorded.finalized.size(), 1);
}

void TestForensicsAutoscroll::pageThatNeverGrows_data()
{
    QTest::addColumn<int>("pageHeight");
    QTest::addColumn<QList<int>>("bandHeights"); // CSS pixels of each image below its caption
    QTest::addColumn<int>("bottom");             // the page's bottom scroll position in the 3200 px view
    QTest::newRow("2500: shorter than the view") << 2500 << QList<int>{2500} << 0;
    QTest::newRow("5900: two bands") << 5900 << QList<int>{3200, 3200} << 2700;
}

void TestForensicsAutoscroll::pageThatNeverGrows()
{
    QFETCH(int, pageHeight);
    QFETCH(QList<int>, bandHeights);
    QFETCH(int, bottom);
    Forensics& engine = *m_harness.engine;
    QVERIFY(m_harness.load(m_harness.server.url(QStringLiteral("/page?h=%1").arg(pageHeight))));
    // Where the page was moved to, in CSS pixels.
    QList<int> positions;
    QObject scope;
    connect(m_harness.view, &QQuickWebEngineView::scrollPositionChanged, &scope,
            [&](const QPointF& position) { positions.append(qRound(position.y() / m_harness.ratio())); });
    engine.setAutoScrollParameters(true, true, false, false, false, 0);
    engine.fullPageshot(QVariant::fromValue<QObject*>(m_harness.view), QVariant(), QVariant());
    QUORVEX_TRY_COMPARE_WITH_TIMEOUT(recorded.finalized.size(), 1, 200000);
    QCOMPARE(engine.pageShotRetries(), 16);
    QCOMPARE(recorded.shots.size(), bandHeights.size());
    // The count that the progress shows is the number of images handed over.
    QCOMPARE(engine.imagesTaken(), bandHeights.size());
    for (int i = 0; i < bandHeights.size(); ++i) {
        const Recorded::Shot& shot = recorded.shots.at(i);
        QCOMPARE(shot.index, i);
        QVERIFY(!shot.last);
        // The view is 3200 px high meanwhile; a band is at most that high.
        QCOMPARE(shot.image.height(), 30 + int(bandHeights.at(i) * m_harness.ratio()));
        // Only the band taken once the page stopped growing reads as the last.
        QCOMPARE(bandOf(shot.image), captionBand(shot.image, i, i == bandHeights.size() - 1));
    }
    QVERIFY(recorded.finalized.first().contains(QLatin1String("changed after load")));
    QCOMPARE(m_harness.view->height(), 1000.0);
    // A page that can scroll goes to its bottom and, on every other retry, to
    // 100 px above it: it is seen to move while it is given time to grow. The
    // moves there alternate, one up and one down per two retries.
    if (bottom > 0) {
        const int up = int(positions.count(bottom - 100));
        QVERIFY2(up >= 7, qPrintable(QStringLiteral("moves above the bottom: %1").arg(up)));
        QVERIFY(positions.count(bottom) >= up);
    } else {
        QVERIFY2(positions.isEmpty() || positions == QList<int>(positions.size(), 0),
                 qPrintable(QStringLiteral("%1").arg(positions.size())));
    }
}

void TestForensicsAutoscroll::expansionOpensReplies()
{
    Forensics& engine = *m_harness.engine;
    QVERIFY(m_harness.load(m_harness.server.url(QStringLiteral("/page?h=800"))));
    // Two threads; a click shows a reply, and the first one in each a second link.
    const QString threads = QStringLiteral(
        "window.replies = 0; function more(parent, level) { var s = document.createElement('span');"
        " s.textContent = 'View more comments'; s.onclick = function () { s.textContent = 'shown';"
        " var p = document.createElement('p'); p.textContent = 'reply ' + (++window.replies); parent.appendChild(p);"
        " if (level < 2) more(parent, level + 1); }; parent.appendChild(s); }"
        " for (var i = 0; i < 2; ++i) { var d = document.createElement('div'); document.body.appendChild(d);"
        " more(d, 1); } 1");
    m_harness.evaluate(threads);
    engine.setAutoScrollParameters(false, true, true, false, false, 0);
    engine.addWebChannel();
    engine.addScripts();
    engine.finalizeScrollAndShot();
    QUORVEX_TRY_COMPARE_WITH_TIMEOUT(recorded.finalized.size(), 1, 120000);
    for (int reply = 1; reply <= 4; ++reply)
        QVERIFY2(recorded.finalized.first().contains(QStringLiteral("reply %1").arg(reply)),
                 qPrintable(QString::number(reply)));
    // The second pass repeats the first one's count: it counts as unproductive
    // like the two empty ones, and the third of them ends the run.
    QCOMPARE(reportedClickCounts(), QList<int>({2, 2, 0, 0}));
    QCOMPARE(engine.expanderRetries(), 0);

    // A cancel while a pass runs ends the capture once.
    recorded = Recorded();
    autoscrollLogLines.clear();
    QVERIFY(m_harness.load(m_harness.server.url(QStringLiteral("/page?h=800"))));
    m_harness.evaluate(threads);
    engine.setAutoScrollParameters(false, true, true, false, false, 0);
    engine.addWebChannel();
    engine.addScripts();
    QTimer::singleShot(200 / Pace, &engine, [&engine] { engine.setPageShotCancelled(true); });
    engine.finalizeScrollAndShot();
    QUORVEX_TRY_COMPARE_WITH_TIMEOUT(recorded.finalized.size(), 1, 30000);
    // Every step the pass had scheduled has run out; none finalized it again.
    QUORVEX_TRY_COMPARE_WITH_TIMEOUT(engine.pendingSteps(), 0, 30000);
    QCOMPARE(recorded.finalized.size(), 1);
    QCOMPARE(engine.endStatus(), Forensics::UserCancellation);

    // A host without expander settings goes straight on to the end.
    engine.resetCaptureContext();
    recorded = Recorded();
    autoscrollLogLines.clear();
    QUrl other = m_harness.server.url(QStringLiteral("/page?h=800"));
    other.setHost(QStringLiteral("localhost"));
    QVERIFY(m_harness.load(other));
    m_harness.evaluate(threads);
    engine.setAutoScrollParameters(false, true, true, false, false, 0);
    engine.setWebViews(QVariant::fromValue<QObject*>(m_harness.view), QVariant());
    engine.addWebChannel();
    engine.addScripts();
    engine.finalizeScrollAndShot();
    QUORVEX_TRY_COMPARE_WITH_TIMEOUT(recorded.finalized.size(), 1, 30000);
    QVERIFY(reportedClickCounts().isEmpty());
    QVERIFY(!recorded.finalized.first().contains(QLatin1String("reply 1")));
}

int main(int argc, char* argv[])
{
    prepareEngine();
    QGuiApplication app(argc, argv);
    TestForensicsAutoscroll test;
    const int result = QTest::qExec(&test, argc, argv);
    WebEngineLayer::shutdown();
    return result;
}

#include "tst_forensics_autoscroll.moc"
