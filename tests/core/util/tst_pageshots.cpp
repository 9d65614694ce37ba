// Page-shot splitting into A4 PDFs and the page flow.

#include "core/util/PageshotPdfFlow.h"
#include "core/util/Util.h"

#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Images are named shot-000-Pageshot.png, shot-001-Pageshot.png and so on; the zero padding keeps
// name order equal to number order. A count of 0 still creates the folder. QVERIFY returns from
// the function it stands in, so this helper must return void, and a failed save marks the test as
// failed while the calling test runs on.
void writeImages(const QString& folder, int count, int width = 40, int height = 4)
{
    QDir().mkpath(folder);
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    for (int i = 0; i < count; ++i)
        QVERIFY(picture.save(QStringLiteral("%1/shot-%2-Pageshot.png").arg(folder).arg(i, 3, 10, QLatin1Char('0'))));
}

// Page count and page sizes of a PDF, from pdfinfo.
QString pdfInfo(const QString& path, const QStringList& extra = {})
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), extra + QStringList{path});
    // The wait also fails when pdfinfo could not be started, so a machine without the tool gives
    // an empty text, which pageCount() turns into 0 pages.
    if (!pdfinfo.waitForFinished(30000))
        return {};
    return QString::fromUtf8(pdfinfo.readAllStandardOutput());
}

int pageCount(const QString& path)
{
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(pdfInfo(path)).captured(1).toInt();
}

// A writer with the page set-up of the split documents.
void setUpA4(QPdfWriter& writer)
{
    writer.setPageSize(QPageSize(QPageSize::A4));
    // Zero margins let the writer's width() and height() span the whole sheet; flow() derives its
    // image sizes from them.
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
}

} // namespace

class TestPageshots : public QObject
{
    Q_OBJECT

private slots:
    // The rows lie on both sides of the 50 images one document takes. A suffix holds the index of
    // the first image and the index after the last, so 107 images end in -100-107, a document of
    // 7.
    void split_data()
    {
        QTest::addColumn<int>("images");
        QTest::addColumn<QStringList>("suffixes");
        QTest::newRow("0") << 0 << QStringList();
        QTest::newRow("50") << 50 << QStringList{"-0-50.pdf"};
        QTest::newRow("51") << 51 << QStringList{"-0-50.pdf", "-50-51.pdf"};
        QTest::newRow("107") << 107 << QStringList{"-0-50.pdf", "-50-100.pdf", "-100-107.pdf"};
    }

    void split()
    {
        QFETCH(int, images);
        QFETCH(QStringList, suffixes);
        QTemporaryDir dir;
        const QString evidence = dir.filePath(QStringLiteral("evidences/E1"));
        // Split over two sub-folders so the walk has to recurse.
        writeImages(evidence + QStringLiteral("/a"), images / 2);
        writeImages(evidence + QStringLiteral("/b"), images - images / 2);
        const QString prefix = evidence + QStringLiteral("/PDF/E1-Pageshots-A4");

        // The list starts with an entry to show that the split appends its documents and leaves
        // what is there alone.
        QStringList documents{QStringLiteral("earlier")};
        QVERIFY(!Util::hasSplitPageshots(prefix));
        QVERIFY(Util::splitPageshots(evidence, prefix, documents));
        QStringList expected{QStringLiteral("earlier")};
        for (const QString& suffix : suffixes)
            expected.append(prefix + suffix);
        QCOMPARE(documents, expected);
        // Without images the split still succeeds, but creates neither a folder nor a document.
        QCOMPARE(QFileInfo::exists(evidence + QStringLiteral("/PDF")), images > 0);
        QCOMPARE(Util::hasSplitPageshots(prefix), images > 0);

        // Fifty images take 50 * 59.5 = 2975 pt, or 3.53 pages, hence 4. The 51st opens a document
        // of its own with 1 page, and 107 images give 4 + 4 + 1.
        int pages = 0;
        for (const QString& document : documents.mid(1)) {
            const int count = pageCount(document);
            QVERIFY(count >= 1);
            pages += count;
            // Given a page range, pdfinfo prints a size line for each page, so the matches must
            // add up to the page count.
            const QString info = pdfInfo(
                document, {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QString::number(count)});
            const int a4Pages = int(info.count(
                QRegularExpression(QStringLiteral("size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))));
            QCOMPARE(a4Pages, count);
        }
        // 40x4 images scaled to the page width are 59.5 pt tall each, stacked
        // without gaps on 842 pt pages.
        QCOMPARE(pages, images == 0 ? 0 : (images == 50 ? 4 : images == 51 ? 5 : 9));
    }

    void matchingAndOrder()
    {
        QTemporaryDir dir;
        QImage picture(10, 10, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QVERIFY(picture.save(dir.filePath(QStringLiteral("x-pageshot-1.PNG")), "PNG"));
        QVERIFY(picture.save(dir.filePath(QStringLiteral("x-Pageshot-2.jpg")), "JPG"));
        QVERIFY(picture.save(dir.filePath(QStringLiteral("x-screen-3.png")), "PNG"));
        QVERIFY(picture.save(dir.filePath(QStringLiteral(".hidden-Pageshot.png")), "PNG"));
        QStringList documents;
        // The end index 1 in the expected name means that just one of the four pictures was taken
        // up. The output folder does not exist beforehand.
        QVERIFY(Util::splitPageshots(dir.path(), dir.filePath(QStringLiteral("out/doc")), documents));
        QCOMPARE(documents, QStringList{dir.filePath(QStringLiteral("out/doc-0-1.pdf"))});
    }

    void unreadableImageFails()
    {
        QTemporaryDir dir;
        writeImages(dir.filePath(QStringLiteral("e")), 3);
        QFile broken(dir.filePath(QStringLiteral("e/zz-Pageshot.png")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a png");
        broken.close();
        QStringList documents;
        // The warning has to be announced before the call that causes it; QTest fails the test if
        // it does not come.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("Cannot append pageshot to PDF:.*zz-Pageshot.png")));
        QVERIFY(!Util::splitPageshots(dir.filePath(QStringLiteral("e")), dir.filePath(QStringLiteral("e/PDF/x")),
                                      documents));
        // One unreadable picture fails the whole split: no document is listed, although three
        // other images are good.
        QVERIFY(documents.isEmpty());
    }

    void flow()
    {
        QTemporaryDir dir;
        QPdfWriter writer(dir.filePath(QStringLiteral("flow.pdf")));
        setUpA4(writer);
        QPainter painter;
        PageshotPdfFlow flow{&writer, &painter, 0};
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::black);
        QVERIFY(!flow.append(image)); // painter not active
        QVERIFY(painter.begin(&writer));
        QVERIFY(!flow.append(QImage()));
        QCOMPARE(flow.offsetY, 0.0);

        const double width = writer.width();
        const double height = writer.height();
        // An image exactly one page tall after scaling fills the page.
        QImage pageTall(int(width), int(height), QImage::Format_RGB32);
        pageTall.fill(Qt::blue);
        QVERIFY(flow.append(pageTall));
        // A full page leaves the offset at the page height, not at 0; the page break comes with
        // the next image.
        QCOMPARE(flow.offsetY, height);
        // Three and a half pages: starts on a new page, ends half-way down the fourth.
        QImage tall(200, 10, QImage::Format_RGB32);
        tall = QImage(200, int(qRound(200 * height / width * 3.5)), QImage::Format_RGB32);
        tall.fill(Qt::green);
        QVERIFY(flow.append(tall));
        // The height was rounded to whole pixels, so the expected offset is worked out from the
        // real height, not from 3.5. On a 595 by 842 page the image is 991 pixels tall and scales
        // to 2948.2; less 3 * 842 that leaves 422.2, about half a page.
        const double scaled = tall.height() * width / 200;
        QVERIFY(qAbs(flow.offsetY - (scaled - 3 * height)) < 1e-6);
        // The PDF is complete only after end(), so the pages are counted afterwards: one for the
        // page-tall image and four for the tall one.
        QVERIFY(painter.end());
        QCOMPARE(pageCount(dir.filePath(QStringLiteral("flow.pdf"))), 5);
    }
};

QTEST_MAIN(TestPageshots)
#include "tst_pageshots.moc"
