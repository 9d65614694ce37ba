// Helpers of the text-document evidence report and the page header: safe names
// and references, canonical paths, section tables, browser side rows, header
// geometry and logo, and one page painted into a PDF read back with pdftotext.

#include "ReportTestSupport.h"
#include "core/reports/ReportLocalEvidence.h"
#include "core/reports/ReportPainting.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>
#include <QTextTable>

namespace {

// Returns the tables directly below the root frame in document order. Other frames are skipped by
// the cast, and a table nested inside another one is not found.
QList<QTextTable*> documentTables(QTextDocument& document)
{
    QList<QTextTable*> tables;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame))
            tables << table;
    }
    return tables;
}

// Gives a PNG of the wanted size in the Base64 form that a custom logo is stored in. The buffer
// must be open for writing before the image is saved into it.
QString pngBase64(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

} // namespace

class TestReportLocal : public QObject
{
    Q_OBJECT

private slots:
    void fileNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("windows path") << "C:\\Users\\a\\file.png"
                                      << "file.png";
        // The last part is looked at after splitting: "." and ".." are folder references, so they
        // give an empty name just as a trailing slash does.
        QTest::newRow("dot-dot") << "dir/.."
                                 << "";
        QTest::newRow("dot") << "dir/."
                             << "";
        // A colon makes the whole name invalid; the part behind it is not used in its place.
        QTest::newRow("colon") << "a:b.txt"
                               << "";
        QTest::newRow("bare name") << "report.pdf"
                                   << "report.pdf";
        QTest::newRow("folder") << "dir/"
                                << "";
    }

    void fileNames()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(localEvidenceFileName(path), name);
    }

    void references_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("result");
        // One leading slash is dropped. The id is compared without regard to case, but the result
        // keeps the spelling of the reference, "e-1", and not that of the id asked for.
        QTest::newRow("leading slash, id in other case") << "/Evidences/e-1/shot.png"
                                                         << "Evidences/e-1/shot.png";
        QTest::newRow("backslashes") << "Evidences\\E-1\\sub\\a.png"
                                     << "Evidences/E-1/sub/a.png";
        // A reference needs the folder, the id and at least one further part; the evidence folder
        // alone names no file.
        QTest::newRow("two parts") << "Evidences/E-1"
                                   << "";
        QTest::newRow("empty part") << "Evidences/E-1//x"
                                    << "";
        QTest::newRow("dot-dot") << "Evidences/E-1/../x"
                                 << "";
        QTest::newRow("dot") << "Evidences/E-1/./x"
                             << "";
        QTest::newRow("other evidence") << "Evidences/E-2/x"
                                        << "";
        // The first part must match exactly, although the id after it may differ in case.
        QTest::newRow("first part in other case") << "evidences/E-1/x"
                                                  << "";
        // Two leading slashes are not reduced to none, so a network path cannot pass as a relative
        // reference.
        QTest::newRow("network path") << "//server/Evidences/E-1/x"
                                      << "";
        QTest::newRow("drive") << "C:/Evidences/E-1/x"
                               << "";
    }

    void references()
    {
        QFETCH(QString, reference);
        QFETCH(QString, result);
        QCOMPARE(localEvidenceReference(reference, QStringLiteral("E-1")), result);
    }

    // A request whose report and data paths are one file is found also through a link.
    void canonicalPaths()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("real")));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("real")), dir.filePath(QStringLiteral("linked"))));
        QVERIFY(ReportTest::writeFile(dir.filePath(QStringLiteral("real/data.json")), "{}"));
        // The temporary folder may itself be reached through a link, so the expected paths are
        // built from its canonical form.
        const QString real = QFileInfo(dir.filePath(QStringLiteral("real"))).canonicalFilePath();
        QCOMPARE(canonicalReportPath(dir.filePath(QStringLiteral("linked/data.json"))), real + "/data.json");
        // Qt gives an empty canonical path for a file that does not exist. For a report still to
        // be written, the folder is therefore resolved and the file name added to it.
        QCOMPARE(canonicalReportPath(dir.filePath(QStringLiteral("linked/new.pdf"))), real + "/new.pdf");
        // Here the folder is absent too and nothing can be resolved, so the path is just cleaned:
        // "absent/../absent/x.pdf" becomes "absent/x.pdf".
        QCOMPARE(canonicalReportPath(dir.filePath(QStringLiteral("absent/../absent/x.pdf"))),
                 QDir::cleanPath(dir.filePath(QStringLiteral("absent/x.pdf"))));
    }

    // Table rows: title, note, one per row and one for the picture.
    void sectionTables()
    {
        LocalEvidenceDocument report;
        report.document.setPageSize(QSizeF(595, 842));
        report.appendSectionTable(QStringLiteral("Evidence"), {{"Hash", "abc"}, {"Name", "x.png"}},
                                  QStringLiteral("A note"), QImage(2000, 100, QImage::Format_RGB32));
        report.appendSectionTable(QStringLiteral("Only title"), {}, QString(), QImage());
        const QList<QTextTable*> tables = documentTables(report.document);
        QCOMPARE(tables.size(), 2);
        // Title, note, two data rows and the picture make 5. Without note, data and picture the
        // title row alone remains, so empty arguments add no blank rows.
        QCOMPARE(tables.at(0)->rows(), 5);
        QCOMPARE(tables.at(1)->rows(), 1);
        // Row 0 is the title and row 1 the note, so the data starts at row 2. The colon is added
        // to the label by the table and is not part of the data passed in.
        QCOMPARE(tables.at(0)->cellAt(2, 0).firstCursorPosition().block().text(), QStringLiteral("Hash:"));
        QCOMPARE(tables.at(0)->cellAt(2, 1).firstCursorPosition().block().text(), QStringLiteral("abc"));
        // The picture is registered in the document under a fixed resource name, through which the
        // text refers to it.
        QVERIFY(
            !report.document.resource(QTextDocument::ImageResource, QUrl(LocalEvidenceDocument::PreviewResourceName))
                 .isNull());
    }

    void browserSideRows()
    {
        LocalEvidenceDocument report;
        // The labels are given in the order title, address, user agent, and each is paired with
        // the member at that place.
        report.appendBrowserSideRows(QJsonObject{{"title", "T"}, {"url", "https://l"}, {"userAgent", "UA"}},
                                     {"Title Left Browser", "URL Left Browser", "User Agent\nLeft Browser"});
        // A title that is not text and an empty user agent give no row. The address still gets its
        // own label, "Device ID", so a skipped member does not shift the others. The row is added
        // after the three from the first call.
        report.appendBrowserSideRows(QJsonObject{{"title", 5}, {"url", "serial"}, {"userAgent", ""}},
                                     {"Title", "Device ID", "User Agent"});
        const LocalEvidenceDocument::Rows expected{{"Title Left Browser", "T"},
                                                   {"URL Left Browser", "https://l"},
                                                   {"User Agent\nLeft Browser", "UA"},
                                                   {"Device ID", "serial"}};
        QCOMPARE(report.rows, expected);
    }

    void headerGeometry_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("logoWidth");
        QTest::addColumn<double>("textX");
        QTest::addColumn<double>("textWidth");
        // The rows fit a left part of 33 percent of the width and a logo of 40 percent of that, at
        // most 54. For 500: 165, then 66 cut to 54, text from 60 and 165 - 60 - 6 = 99 wide. For
        // 300: 99, then 39.6 without a cut, text from 45.6 and 47.4 wide.
        QTest::newRow("500 points") << 500.0 << 165.0 << 54.0 << 60.0 << 99.0;
        QTest::newRow("300 points") << 300.0 << 99.0 << 39.6 << 45.6 << 47.4;
    }

    void headerGeometry()
    {
        QFETCH(double, width);
        QFETCH(double, left);
        QFETCH(double, logoWidth);
        QFETCH(double, textX);
        QFETCH(double, textWidth);
        const ReportHeaderGeometry geometry = reportHeaderGeometry(width, 70);
        // QCOMPARE allows for rounding in doubles, so computed values such as 39.6 need not match
        // to the last bit.
        QCOMPARE(geometry.left, left);
        QCOMPARE(geometry.logoWidth, logoWidth);
        QCOMPARE(geometry.textX, textX);
        QCOMPARE(geometry.textWidth, textWidth);
        QCOMPARE(geometry.logoHeight, 54.0);
    }

    // Logos wider or taller than 150 pixels are scaled down with their shape; an
    // undecodable or disabled custom logo gives the default one.
    void headerLogo()
    {
        // At 120 by 120 the default logo is below the limit and keeps its size, which also tells
        // it apart from the custom logos. Sizes alone are compared, so its pixels need no filling.
        const QImage fallback(120, 120, QImage::Format_RGB32);
        QCOMPARE(reportHeaderLogo({true, pngBase64(300, 100), {}, {}}, fallback).size(), QSize(150, 50));
        QCOMPARE(reportHeaderLogo({true, QStringLiteral("not an image"), {}, {}}, fallback).size(), QSize(120, 120));
        QCOMPARE(reportHeaderLogo({false, pngBase64(30, 10), {}, {}}, fallback).size(), QSize(120, 120));
        // Without a custom or a default logo the result is a null image, which the caller has to
        // expect.
        QVERIFY(reportHeaderLogo({false, {}, {}, {}}, QImage()).isNull());
    }

    // One page: the header over its reserved frame, a section and the footer.
    void paintedPage()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("evidence.pdf"));
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&writer);
        LocalEvidenceDocument report;
        // The layout must know the PDF writer before text is added, so that fonts are measured in
        // the writer's resolution and match the page size, which is given in the same units.
        report.document.documentLayout()->setPaintDevice(&writer);
        // The document page ends 400 units above the bottom. The footer is painted from 300 to 100
        // units above it, so body text cannot run into the footer.
        report.document.setPageSize(QSizeF(writer.width(), writer.height() - 400));
        report.customization = {true, QString(), QStringLiteral("Custom Title"), QStringLiteral("Custom Subtitle")};
        // The header goes in first because its frame reserves the space at the top; the section
        // then flows below it.
        report.insertHeader();
        report.appendSectionTable(QStringLiteral("EVIDENCE DETAILS"), {{"Evidence ID", "E-1"}}, QString(), QImage());
        // Pages are counted from 0 here, while the footer and pageText() count from 1.
        report.paintLocalEvidencePage(painter, 0);
        paintEvidenceFooter(painter, QRectF(200, writer.height() - 300, writer.width() - 400, 200),
                            QStringLiteral("A-20240501-093000125UTC"), 1, 1);
        // The PDF is completed when the painter ends, so the file must not be read before this.
        QVERIFY(painter.end());
        // Line breaks and runs of spaces become single spaces, so a label and its value from two
        // table cells can be found as "Evidence ID: E-1".
        const QString text = ReportTest::pageText(path, 1).simplified();
        for (const char* expected : {"Custom Title", "Custom Subtitle", "Evidence Report", "v.2.0", "EVIDENCE DETAILS",
                                     "Evidence ID: E-1", "Page 1 of 1", "A-20240501-093000125UTC"})
            QVERIFY2(text.contains(QLatin1String(expected)), expected);
    }

    // The report's font draws Latin letters one by one (no "fi" ligature in a
    // hash or name) and still joins Arabic letters, in their order.
    void fontKeepsLettersAndJoinsArabic()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("font.pdf"));
        QPdfWriter writer(path);
        QPainter painter(&writer);
        painter.setFont(reportFontWithoutLigatures(QFont(QStringLiteral("DejaVu Sans"), 14)));
        // Both the word and the hash contain "ffi", the letters a font would merge into one glyph,
        // which could then be lost when text is searched or copied.
        painter.drawText(QRectF(100, 100, 8000, 1000), QStringLiteral("office 3fa0ffi"));
        painter.drawText(QRectF(100, 1200, 8000, 1000), QStringLiteral("\u0633\u0644\u0633\u0644\u0629"));
        QVERIFY(painter.end());
        const QString text = ReportTest::pageText(path, 1);
        QVERIFY2(text.contains(QLatin1String("office 3fa0ffi")), qPrintable(text));
        // Joined letters read back as their contextual forms (Arabic Presentation Forms-B);
        // unshaped ones as the plain letters.
        QString contextual;
        for (const QChar c : text) {
            if (c.unicode() >= 0xFE70 && c.unicode() <= 0xFEFF)
                contextual += c;
        }
        // The five letters must come back as initial, medial, medial, medial and final forms.
        // Plain letters lie outside the range collected above, so unjoined text would leave this
        // string empty.
        QCOMPARE(contextual, QStringLiteral("\uFEB3\uFEE0\uFEB4\uFEE0\uFE94"));
    }
};

// Fonts and text layout need a QGuiApplication, so this test cannot use the GUI-less main of the
// other two.
QTEST_MAIN(TestReportLocal)
#include "tst_report_local.moc"
