// The element capture on real pages, at the ratio of the window it runs in: a
// chat whose newest line is at the bottom, captured in smart mode, and an
// element that is already at its end.

#include "forensics/capture/Image.h"
#include "forensics/library/ForensicsLibrary.h"
#include "tests/forensics/capture/CaptureFixture.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQuickItemGrabResult>

using namespace CaptureFixture;

namespace {

constexpr quint32 ElementWorld = 42;

// Two scrollable 300 x 150 boxes of twelve lines: a chat laid out from the
// bottom up at (100, 300) and a plain box at (100, 100).
const char ElementBoxes[] = R"JS(
function box(id, top, style) {
    var d = document.createElement('div'); d.id = id; d.className = 'box ' + id;
    d.style.cssText = 'position:absolute;left:100px;width:300px;height:150px;overflow:auto;background:#fff;top:' +
        top + 'px;' + style;
    for (var i = 0; i < 12; ++i) {
        var p = document.createElement('p'); p.textContent = id + ' line ' + i;
        p.style.cssText = 'margin:0;flex:none;height:50px;background:hsl(' + (i * 30) + ',70%,60%)'; d.appendChild(p);
    }
    document.body.appendChild(d); return d;
}
box('plain', 100, '');
box('chat', 300, 'display:flex;flex-direction:column-reverse');
1)JS";

} // namespace

class TestForensicsElement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void chatInSmartModeScrollsUpwards();
    void elementAtItsEnd();
    void sidewaysOverflowWidensView();
    void growingContentEarnsRetries();
    void cancelKeepsImagesTaken();
    void expansionInsideElement();
    void captureStops_data();
    void captureStops();

private:
    // Scans the page and chooses the element with this id; false when the scan
    // does not offer it.
    bool choose(const QString& id)
    {
        const QVariantList found = m_harness.evaluate(m_harness.engine->getDivsScript(), ElementWorld).toList();
        for (const QVariant& entry : found) {
            const QVariantMap box = entry.toMap();
            if (box.value("className").toString() != QStringLiteral("box ") + id)
                continue;
            m_harness.engine->setDivScrollInfo(QVariant::fromValue<QObject*>(m_harness.view), QVariant(), QVariant(),
                                               QVariant::fromValue<QObject*>(m_harness.window), box.value("x").toInt(),
                                               box.value("y").toInt(), box.value("width").toInt(),
                                               box.value("height").toInt());
            m_index = box.value("index").toInt();
            return true;
        }
        return false;
    }

    // The whole view as a grab shows it, in device pixels.
    QImage grabView()
    {
        const QSize size = (m_harness.view->size() * m_harness.ratio()).toSize();
        QSharedPointer<QQuickItemGrabResult> grab = m_harness.view->grabToImage(size);
        if (!grab)
            return QImage();
        bool ready = false;
        QObject::connect(grab.data(), &QQuickItemGrabResult::ready, [&ready] { ready = true; });
        if (!TestSupport::waitUntil([&ready] { return ready; }, 10000))
            return QImage();
        return grab->image();
    }

    // Pixels that differ between the two images as ImageMagick's `compare`
    // counts them; -1 when it cannot tell.
    int differingPixels(const QImage& a, const QImage& b)
    {
        const QString first = m_harness.data.filePath(QStringLiteral("a.png"));
        const QString second = m_harness.data.filePath(QStringLiteral("b.png"));
        if (!a.save(first) || !b.save(second))
            return -1;
        QProcess compare;
        compare.start(QStringLiteral("compare"), {"-metric", "AE", first, second, "null:"});
        if (!compare.waitForFinished(60000))
            return -1;
        bool ok = false;
        const int count = QString::fromUtf8(compare.readAllStandardError()).trimmed().toInt(&ok);
        return ok ? count : -1;
    }

    // The caption band an element image of this number carries.
    QImage captionBand(int width, int number)
    {
        QImage blank(width, 10, QImage::Format_ARGB32);
        blank.fill(Qt::black);
        return Image::addImageMeta(blank, false, number, &m_harness.session, m_harness.view->url().toString())
            .copy(0, 0, width, 30)
            .convertToFormat(QImage::Format_ARGB32);
    }

    // The box's scroll position as the page has it.
    double scrollTopOf(const QString& id)
    {
        return m_harness.evaluate(QStringLiteral("document.getElementById('%1').scrollTop").arg(id)).toDouble();
    }

    Harness m_harness;
    int m_index = -1;
};

void TestForensicsElement::initTestCase()
{
    // The loopback host expands "View more comments" with the library's generic script.
    initializeForensicsLibrary();
    QFile generic(QStringLiteral(":/expand.txt"));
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
    m_harness.engine->capturePreparation = [](QQuickItem*, std::function<void(bool)> done) { done(true); };
}

void TestForensicsElement::init()
{
    recorded = Recorded();
    m_index = -1;
    m_harness.engine->resetCaptureContext();
    m_harness.engine->completeCaptureContext();
    m_harness.view->setSize(QSizeF(1000, 1000));
    QVERIFY(m_harness.load(m_harness.server.url(QStringLiteral("/page?h=2000"))));
    // The same address loaded again would come back where it was scrolled to.
    m_harness.evaluate(QString::fromLatin1(ElementBoxes) + QStringLiteral("; window.scrollTo(0, 0); 1"));
}

void TestForensicsElement::chatInSmartModeScrollsUpwards()
{
    Forensics& engine = *m_harness.engine;
    const double ratio = m_harness.ratio();
    // The chat's region of a grab of the whole view, taken as each image arrives.
    QList<QImage> expected;
    recorded.onShot = [&](const Recorded::Shot&) {
        const QImage view = grabView();
        QCOMPARE(view.size(), QSize(int(1000 * ratio), int(1000 * ratio)));
        expected.append(view.copy(QRectF(100 * ratio, 300 * ratio, 300 * ratio, 150 * ratio).toRect()));
    };
    engine.setAutoScrollParameters(true, true, false, true, false, 0);
    QVERIFY(choose(QStringLiteral("chat")));
    QCOMPARE(scrollTopOf(QStringLiteral("chat")), 0.0);
    engine.goScrollDiv(m_index, QStringLiteral("box chat"));
    QUORVEX_TRY_COMPARE_WITH_TIMEOUT(recorded.finalized.size(), 1, 120000);

    QCOMPARE(recorded.started, 1);
    QCOMPARE(engine.endStatus(), Forensics::CompletedScroll);
    // From the newest line at the bottom up to the oldest: 600 px of lines in a
    // 150 px box, 140 px a step, five positions.
    QCOMPARE(scrollTopOf(QStringLiteral("chat")), -450.0);
    QCOMPARE(recorded.shots.size(), 5);
    QCOMPARE(expected.size(), 5);
    for (int i = 0; i < recorded.shots.size(); ++i) {
        const Recorded::Shot& shot = recorded.shots.at(i);
        QCOMPARE(shot.type, int(Enums::EvidenceType::Pageshot));
        QCOMPARE(shot.index, i);
        QVERIFY(!shot.last);
        QCOMPARE(shot.image.copy(0, 0, shot.image.width(), 30).convertToFormat(QImage::Format_ARGB32),
                 captionBand(shot.image.width(), i));
        const QImage element = shot.image.copy(0, 30, shot.image.width(), shot.image.height() - 30);
        QCOMPARE(element.size(), expected.at(i).size());
        QCOMPARE(differingPixels(element, expected.at(i)), 0);
    }
    QVERIFY(recorded.finalized.first().contains(QLatin1String("chat line 11")));
    QCOMPARE(m_harness.view->width(), 1000.0);
}

void TestForensicsElement::elementAtItsEnd()
{
    Forensics& engine = *m_harness.engine;
    m_harness.evaluate(QStringLiteral("var p = document.getElementById('plain'); p.scrollTop = p.scrollHeight; 1"));
    QCOMPARE(scrollTopOf(QStringLiteral("plain")), 450.0);
    engine.setAutoScrollParameters(true, false, false, true, false, 1);
    QVERIFY(choose(QStringLiteral("plain")));
    engine.goScrollDiv(m_index, QStringLiteral("box plain"));
    QUORVEX_TRY_COMPARE_WITH_TIMEOUT(recorded.finalized.size(), 1, 120000);

    // Shot once where it stands; six reports without movement end it, and no
    // last image follows, since it did not move after the first.
    QCOMPARE(recorded.shots.size(), 1);
    QCOMPARE(recorded.shots.first().index, 0);
    QCOMPARE(engine.pageShotRetries(), 6);
    QCOMPARE(engine.endStatus(), Forensics::CompletedScroll);
    // Every step the capture had scheduled has run out; none finalized it again.
    QUORVEX_TRY_COMPARE_WITH_TIMEOUT(engine.pendingSteps(), 0, 30000);
    QCOMPARE(recorded.finalized.size(), 1);
    QCOMPARE(recorded.shots.size(), 1);
}

void TestForensicsElement::sidewaysOverflowWidensView()
{
    Forensics& engine = *m_harness.engine;
    // 200 px of lines wider than the box, which stands at its end.
    m_harness.evaluate(QStringLiteral("var p = document.getElementById('plain'); p.firstChild.style.width = '500px';"
                                      " p.scrollTop = p.scrollHeight; 1"));
    QList<double> widths;
    recorded.onShot = [&](const Recorded::Shot&) { widths.append(m_harness.view->width()); };
    engine.setAutoScrollParameters(true, false, false, true, false, 1);
    QVERIFY(choose(QStringLiteral("plain")));
    engine.goScrollDiv(m_index, QStringLiteral("box plain"));
    QUORVEX_TRY_COMPARE_WITH_TIMEOUT(recorded.finalized.size(), 1, 120000);
    QCOMPARE(widths, QList<double>{1200.0});
    QCOMPARE(m_harness.view->width(), 1000.0);
}

void TestForensicsElement::growingContentEarnsRetries()
{
    Forensics& engine = *m_harness.engine;
    // Three lines more whenever the end is in view, twice.
    m_harness.evaluate(QStringLiteral(
        "var p = document.getElementById('plain'); var grown = 0; p.addEventListener('scroll', function () {"
        " if (grown >= 2 || p.scrollTop + p.clientHeight < p.scrollHeight - 10) return; ++grown;"
        " for (var i = 0; i < 3; ++i) { var l = document.createElement('p');"
        " l.style.cssText = 'margin:0;height:50px;background:#abc'; l.textContent = 'more ' + grown + '.' + i;"
        " p.appendChild(l); } }); 1"));
    engine.setAutoScrollParameters(true, false, false, true, false, 1);
    QVERIFY(choose(QStringLiteral("plain")));
    engine.goScrollDiv(m_index, QStringLiteral("box plain"));
    QUORVEX_TRY_COMPARE_WITH_TIMEOUT(recorded.finalized.size(), 1, 180000);
    QCOMPARE(m_harness.evaluate(QStringLiteral("grown")).toInt(), 2);
    QCOMPARE(engine.pageShotRetriesMax(), 7);
    QCOMPARE(engine.pageShotRetries(), 8);
    QCOMPARE(engine.pageShotContentLength(), 900);
    QCOMPARE(scrollTopOf(QStringLiteral("plain")), 750.0);
    QVERIFY(recorded.finalized.first().contains(QLatin1String("more 2.2")));
}

void TestForensicsElement::cancelKeepsImagesTaken()
{
    Forensics& engine = *m_harness.engine;
    // The user stops once the second image is in.
    recorded.onShot = [&engine](const Recorded::Shot&) {
        if (recorded.shots.size() == 2)
            engine.setPageShotCancelled(true);
    };
    engine.setAutoScrollParameters(true, false, false, true, false, 1);
    QVERIFY(choose(QStringLiteral("plain")));
    engine.goScrollDiv(m_index, QStringLiteral("box plain"));
    QUORVEX_TRY_COMPARE_WITH_TIMEOUT(recorded.finalized.size(), 1, 60000);
    QCOMPARE(recorded.shots.size(), 2);
    QCOMPARE(engine.endStatus(), Forensics::UserCancellation);
    // Every step the capture had scheduled has run out; none finalized it again.
    QUORVEX_TRY_COMPARE_WITH_TIMEOUT(engine.pendingSteps(), 0, 30000);
    QCOMPARE(recorded.finalized.size(), 1);
    QCOMPARE(recorded.shots.size(), 2);
}

void TestForensicsElement::expansionInsideElement()
{
    Forensics& engine = *m_harness.engine;
    // Two threads at the end of the box; a click shows a reply, and the first
    // one in each a second link.
    m_harness.evaluate(QStringLiteral(
        "window.replies = 0; var box = document.getElementById('plain');"
        " function more(parent, level) { var s = document.createElement('span'); s.textContent = 'View more comments';"
        " s.onclick = function () { s.textContent = 'shown'; var p = document.createElement('p');"
        " p.textContent = 'reply ' + (++window.replies); parent.appendChild(p); if (level < 2) more(parent, level + 1);"
        " }; parent.appendChild(s); }"
        " for (var i = 0; i < 2; ++i) { var d = document.createElement('div'); box.appendChild(d); more(d, 1); }"
        " box.scrollTop = box.scrollHeight; 1"));
    engine.setAutoScrollParameters(false, true, true, true, false, 1);
    QVERIFY(choose(QStringLiteral("plain")));
    engine.goScrollDiv(m_index, QStringLiteral("box plain"));
    QUORVEX_TRY_COMPARE_WITH_TIMEOUT(recorded.finalized.size(), 1, 180000);
    QVERIFY(recorded.shots.isEmpty());
    for (int reply = 1; reply <= 4; ++reply)
        QVERIFY2(recorded.finalized.first().contains(QStringLiteral("reply %1").arg(reply)),
                 qPrintable(QString::number(reply)));
    QCOMPARE(engine.expanderRetries(), 0);
    QCOMPARE(engine.endStatus(), Forensics::CompletedScroll);
}

void TestForensicsElement::captureStops_data()
{
    QTest::addColumn<QString>("setup"); // run in the page before the capture starts
    QTest::addColumn<int>("index");     // -1: the plain box
    QTest::addColumn<QString>("reason");
    // The page moves on before the first image: the element has no region to shoot.
    QTest::newRow("out of view") << "window.scrollTo(0, 900)" << -1 << "selected-region-geometry-unavailable";
    QTest::newRow("no such element") << "" << 99 << "selected-region-detached";
    // It moves all the time: three grabs that disagree with their geometry.
    QTest::newRow("moving") << "var n = 0; setInterval(function () {"
                               " document.getElementById('plain').style.left = (100 + ++n / 4) + 'px'; }, 4)"
                            << -1 << "selected-region-geometry-unstable";
}

void TestForensicsElement::captureStops()
{
    QFETCH(QString, setup);
    QFETCH(int, index);
    QFETCH(QString, reason);
    Forensics& engine = *m_harness.engine;
    engine.setAutoScrollParameters(true, false, false, true, false, 1);
    QVERIFY(choose(QStringLiteral("plain")));
    m_harness.evaluate(setup + QStringLiteral("; 1"));
    engine.goScrollDiv(index < 0 ? m_index : index, QStringLiteral("box plain"));
    QUORVEX_TRY_COMPARE_WITH_TIMEOUT(recorded.finalized.size(), 1, 60000);
    QVERIFY(recorded.shots.isEmpty());
    QCOMPARE(engine.stopReason, reason);
    QCOMPARE(engine.endStatus(), Forensics::CaptureStopped);
    QCOMPARE(engine.url(), m_harness.view->url());
    // Every step the capture had scheduled has run out; none finalized it again.
    QUORVEX_TRY_COMPARE_WITH_TIMEOUT(engine.pendingSteps(), 0, 30000);
    QCOMPARE(recorded.finalized.size(), 1);
}

int main(int argc, char* argv[])
{
    prepareEngine();
    QGuiApplication app(argc, argv);
    TestForensicsElement test;
    const int result = QTest::qExec(&test, argc, argv);
    WebEngineLayer::shutdown();
    return result;
}

#include "tst_forensics_element.moc"
