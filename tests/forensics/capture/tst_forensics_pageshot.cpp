// The full page shot on a real view: tiles, remainder, captions and the A4 PDF,
// at the ratio of the window it runs in; afterwards the page is where it was.

#include "tests/forensics/capture/CaptureFixture.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>

#include <cmath>

using namespace CaptureFixture;

class TestForensicsPageshot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_harness.open()); }
    void init() { recorded = Recorded(); }
    void fullPageShot_data();
    void fullPageShot();

private:
    // The PDF's page count and page size line, as pdfinfo prints them.
    static bool pdfInfo(const QString& path, int* pages, QString* size)
    {
        QProcess pdfinfo;
        pdfinfo.start(QStringLiteral("pdfinfo"), {path});
        if (!pdfinfo.waitForFinished(60000) || pdfinfo.exitCode() != 0)
            return false;
        for (const QString& line : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("Pages:")))
                *pages = line.mid(6).trimmed().toInt();
            if (line.startsWith(QLatin1String("Page size:")))
                *size = line.mid(10).trimmed();
        }
        return true;
    }

    Harness m_harness;
};

void TestForensicsPageshot::fullPageShot_data()
{
    QTest::addColumn<int>("pageHeight");
    QTest::addColumn<QList<int>>("cssHeights"); // of each image, below its caption
    QTest::addColumn<int>("leftAt");            // where the page was scrolled to before the shot
    QTest::newRow("800: one view") << 800 << QList<int>{1000} << 0;
    QTest::newRow("2500: view grown") << 2500 << QList<int>{2500} << 700;
    QTest::newRow("3000: tile and 100 remainder") << 3000 << QList<int>{3000, 100} << 1500;
    QTest::newRow("5950: two tiles and 100 remainder") << 5950 << QList<int>{3000, 3000, 100} << 2400;
    // Beyond where the 3000 px view of the tiles can scroll.
    QTest::newRow("9000: three tiles and 200 remainder") << 9000 << QList<int>{3000, 3000, 3000, 200} << 7500;
}

void TestForensicsPageshot::fullPageShot()
{
    QFETCH(int, pageHeight);
    QFETCH(QList<int>, cssHeights);
    QFETCH(int, leftAt);
    Forensics& engine = *m_harness.engine;
    const QString evidenceId = QStringLiteral("E-shot-%1").arg(pageHeight);
    m_harness.session.setEvidenceId(evidenceId);
    QVERIFY(QDir().mkpath(m_harness.storage->EvidenceDirectory()));
    QVERIFY(m_harness.load(m_harness.server.url(QStringLiteral("/page?h=%1").arg(pageHeight))));
    engine.resetCaptureContext();
    m_harness.view->setHeight(1000);
    // The page's own position: the view reports none under GPU compositing.
    const auto scrolledTo = [&] { return qRound(m_harness.evaluate(QStringLiteral("window.scrollY")).toDouble()); };
    m_harness.evaluate(QStringLiteral("window.scrollTo(0, %1); window.scrollY").arg(leftAt));
    QUORVEX_TRY_COMPARE_WITH_TIMEOUT(scrolledTo(), leftAt, 10000);

    const double ratio = m_harness.ratio();
    QElapsedTimer elapsed;
    elapsed.start();
    engine.pageshot_v2(m_harness.storage.get(), nullptr, nullptr, ratio, false, false);
    qInfo() << "shot of" << pageHeight << "px at ratio" << ratio << "took" << elapsed.elapsed() << "ms";
    QVERIFY(elapsed.elapsed() < 30000);
    QCOMPARE(m_harness.view->height(), 1000.0);
    // Shot from its top, the page is back where the person left it.
    QCOMPARE(scrolledTo(), leftAt);

    QCOMPARE(recorded.shots.size(), cssHeights.size());
    int rows = 0;
    for (int i = 0; i < recorded.shots.size(); ++i) {
        const Recorded::Shot& shot = recorded.shots.at(i);
        QCOMPARE(shot.index, i);
        QCOMPARE(shot.last, i == recorded.shots.size() - 1);
        QCOMPARE(shot.type, int(Enums::EvidenceType::Pageshot));
        QCOMPARE(shot.image.height(), 30 + int(cssHeights.at(i) * ratio));
        QCOMPARE(shot.image.width(), int(std::lround(1000 * ratio)));
        rows += shot.image.height();
        if (qEnvironmentVariableIsSet("QUORVEX_KEEP_SHOTS"))
            shot.image.save(
                QStringLiteral("%1/%2-%3.png").arg(qEnvironmentVariable("QUORVEX_KEEP_SHOTS")).arg(pageHeight).arg(i));
    }
    // Consecutive tiles repeat 50 px, pixel for pixel.
    const int overlap = int(50 * ratio);
    for (int i = 0; i + 1 < cssHeights.size() && cssHeights.at(i + 1) == 3000; ++i) {
        const QImage& upper = recorded.shots.at(i).image;
        const QImage& lower = recorded.shots.at(i + 1).image;
        QCOMPARE(upper.copy(0, upper.height() - overlap, upper.width(), overlap),
                 lower.copy(0, 30, lower.width(), overlap));
    }

    // The MHTML of the page was saved before the shot, and the PDF of its side
    // (the fixture shoots the main view) holds every image at page width.
    QVERIFY(!m_harness.mhtmlFiles.isEmpty());
    const QString pdf = m_harness.storage->EvidenceDirectory() + QStringLiteral("/PDF/") + evidenceId +
                        QStringLiteral("-Pageshots-Left-A4.pdf");
    int pages = 0;
    QString size;
    QVERIFY2(pdfInfo(pdf, &pages, &size), qPrintable(pdf));
    QVERIFY2(size.contains(QLatin1String("(A4)")) && size.startsWith(QLatin1String("595")), qPrintable(size));
    const double pageRows = recorded.shots.first().image.width() * 297.0 / 210.0;
    QCOMPARE(pages, int(std::ceil(rows / pageRows - 1e-6)));
}

int main(int argc, char* argv[])
{
    prepareEngine();
    QGuiApplication app(argc, argv);
    TestForensicsPageshot test;
    const int result = QTest::qExec(&test, argc, argv);
    WebEngineLayer::shutdown();
    return result;
}

#include "tst_forensics_pageshot.moc"
