// The acquisition and evidence reports in Arabic, read back with poppler-utils:
// the page header and the columns mirrored, values in their own direction, and a
// text layer of ordinary letters that a search finds; and the rewrite of the
// PDF's ToUnicode maps on its own.

#include "ReportTestSupport.h"
#include "core/db/TableAcquisitionMeta.h"
#include "core/library/Catalogues.h"
#include "core/records/InterfaceTranslators.h"
#include "core/records/SystemVars.h"
#include "core/reports/ReportPainting.h"
#include "core/reports/ReportTextLayer.h"
#include "core/util/DisplayText.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace ReportTest;

namespace {

struct Word
{
    QString text;
    double xMin = 0;
    double xMax = 0;
    double y = 0;
};

// The words of a page as pdftotext -bbox places them.
QList<Word> words(const QString& pdf, int page)
{
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    QList<Word> found;
    const QString html =
        tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                           QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        found.append({match.captured(4), match.captured(1).toDouble(), match.captured(3).toDouble(),
                      match.captured(2).toDouble()});
    }
    return found;
}

// The first word of the text, on the line of the other word when one is given.
std::optional<Word> firstWord(const QList<Word>& all, const QString& text, const std::optional<Word>& line = {})
{
    for (const Word& word : all) {
        if (word.text == text && (!line || std::abs(word.y - line->y) < 4))
            return word;
    }
    return std::nullopt;
}

// The horizontal extent, in page pixels, of the pure red pixels of the page
// rendered at 36 dpi; an empty pair when there are none.
QPair<int, int> redColumns(const QString& pdf, QTemporaryDir& dir)
{
    const QString prefix = dir.filePath(QStringLiteral("page"));
    bool ok = false;
    tool(QStringLiteral("pdftoppm"),
         {QStringLiteral("-r"), QStringLiteral("36"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
          prefix},
         &ok);
    const QImage page(prefix + QStringLiteral(".png"));
    int first = -1;
    int last = -1;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) {
                first = first < 0 ? x : std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

QString presentationForms(const QString& text)
{
    QString forms;
    for (const QChar c : text) {
        if ((c.unicode() >= 0xFB00 && c.unicode() <= 0xFDFF) || (c.unicode() >= 0xFE70 && c.unicode() <= 0xFEFE))
            forms += c;
    }
    return forms;
}

} // namespace

class TestReportRightToLeft : public QObject
{
    Q_OBJECT

private slots:
    void plainCMap_data()
    {
        QTest::addColumn<QByteArray>("cmap");
        QTest::addColumn<QByteArray>("plain");
        QTest::newRow("array of joined forms")
            << QByteArray("1 beginbfrange\n<0001> <0003> [<FEB3> <FEE0> <FE94> ]\nendbfrange\n")
            << QByteArray("1 beginbfrange\n<0001> <0003> [<0633> <0644> <0629> ]\nendbfrange\n");
        QTest::newRow("lam alef and a Latin ligature name their letters")
            << QByteArray("2 beginbfchar\n<0004> <FEFB>\n<0005> <FB03>\nendbfchar\n")
            << QByteArray("2 beginbfchar\n<0004> <06440627>\n<0005> <006600660069>\nendbfchar\n");
        QTest::newRow("consecutive range written as an array")
            << QByteArray("1 beginbfrange\n<0010> <0011> <FEE3>\nendbfrange\n")
            << QByteArray("1 beginbfrange\n<0010> <0011> [<0645> <0645> ]\nendbfrange\n");
        const QByteArray latin("2 beginbfrange\n<0000> <0000> <0000>\n<0001> <0003> [<006F> <0066> <0009> ]\n"
                               "endbfrange\n<FEB3> outside the sections\n");
        QTest::newRow("ordinary letters unchanged") << latin << latin;
    }

    void plainCMap()
    {
        QFETCH(QByteArray, cmap);
        QFETCH(QByteArray, plain);
        QCOMPARE(ReportTextLayer::plainCMap(cmap), plain);
    }

    // A PDF of Qt's writer keeps a valid cross reference table through the
    // rewrite, and its Arabic reads back as ordinary letters; a text that is
    // no PDF of that layout is left as it was.
    void rewritesQtPdf()
    {
        QTemporaryDir dir;
        QByteArray pdf;
        {
            QBuffer buffer(&pdf);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter writer(&buffer);
            QPainter painter(&writer);
            painter.setLayoutDirection(Qt::RightToLeft);
            painter.setFont(reportFontWithoutLigatures(QFont(QStringLiteral("DejaVu Sans"), 14)));
            painter.drawText(QRectF(100, 100, 8000, 1000),
                             QStringLiteral("\u0633\u0644\u0633\u0644\u0629 \u0644\u0627"));
            painter.setFont(reportFontWithoutLigatures(QFont(QStringLiteral("Carlito"), 14)));
            painter.drawText(QRectF(100, 1200, 8000, 1000), QStringLiteral("office 3fa0ffi"));
            QVERIFY(painter.end());
        }
        const QString before = dir.filePath(QStringLiteral("before.pdf"));
        QVERIFY(writeFile(before, pdf));
        QVERIFY(!presentationForms(tool(QStringLiteral("pdftotext"), {before, QStringLiteral("-")})).isEmpty());

        QString error;
        QVERIFY2(ReportTextLayer::rewrite(pdf, &error), qPrintable(error));
        const QString after = dir.filePath(QStringLiteral("after.pdf"));
        QVERIFY(writeFile(after, pdf));
        bool ok = false;
        tool(QStringLiteral("qpdf"), {QStringLiteral("--check"), after}, &ok);
        QVERIFY(ok);
        const QString text = tool(QStringLiteral("pdftotext"), {after, QStringLiteral("-")});
        QVERIFY2(text.contains(QStringLiteral("\u0633\u0644\u0633\u0644\u0629")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("office 3fa0ffi")), qPrintable(text));
        QCOMPARE(presentationForms(text), QString());

        for (const QByteArray& other :
             {QByteArray(), QByteArray("%PDF-1.4\nstartxref\n99\n%%EOF\n"), pdf.left(pdf.size() / 2)}) {
            QByteArray copy = other;
            QVERIFY(!ReportTextLayer::rewrite(copy));
            QCOMPARE(copy, other);
        }
    }

    // The page header of both reports: logo and title column at the leading
    // side, the report title in the middle.
    void headerMirrored_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }

    void headerMirrored()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("header.pdf"));
        QImage logo(100, 100, QImage::Format_RGB32);
        logo.fill(Qt::red);
        double pageWidth = 0;
        {
            QPdfWriter writer(pdf);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter painter(&writer);
            painter.setLayoutDirection(direction);
            pageWidth = writer.width();
            const double top = writer.logicalDpiY(); // an inch below the page's edge
            paintReportHeader(painter, QRectF(0, top, writer.width(), writer.logicalDpiY() * 70.0 / 72.0),
                              ReportCustomization(), logo, QStringLiteral("Quorvex"), QStringLiteral("Middle"),
                              QStringLiteral("v.2.0"));
            QVERIFY(painter.end());
        }
        const QList<Word> found = words(pdf, 1);
        const std::optional<Word> title = firstWord(found, QStringLiteral("Quorvex"));
        const std::optional<Word> middle = firstWord(found, QStringLiteral("Middle"));
        QVERIFY(title && middle);
        const double points = 595.0; // A4 width in points, as pdftotext places words
        const bool rightToLeft = direction == Qt::RightToLeft;
        QVERIFY2(rightToLeft ? title->xMin > points * 0.67 : title->xMax < points * 0.33,
                 qPrintable(QString::number(title->xMin)));
        QVERIFY(std::abs((middle->xMin + middle->xMax) / 2 - points / 2) < 20);
        const QPair<int, int> red = redColumns(pdf, dir);
        const int renderedWidth = qRound(pageWidth / 1200.0 * 36); // QPdfWriter draws at 1200 dpi
        QVERIFY(red.first >= 0);
        QVERIFY2(rightToLeft ? red.first > renderedWidth * 0.85 : red.second < renderedWidth * 0.15,
                 qPrintable(QStringLiteral("%1-%2 of %3").arg(red.first).arg(red.second).arg(renderedWidth)));
        QVERIFY(rightToLeft ? red.first > title->xMax * 36 / 72 : red.second < title->xMin * 36 / 72);
    }

    // The evidence report written on this machine in Arabic: mirrored, its text
    // layer in ordinary letters, its values whole and in their own order.
    void arabicEvidenceReport()
    {
        const InterfaceTranslators translators(QStringLiteral("ar"), {QLatin1String(Catalogues::Library)});
        QVERIFY(translators.missing().isEmpty());
        QGuiApplication::setLayoutDirection(InterfaceTranslators::layoutDirection(QStringLiteral("ar")));
        const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        SystemVars::GetInstance()->appTitle = QStringLiteral("Quorvex");

        const QString evidence = QStringLiteral("E-20240501-120322123UTC");
        Acquired fixture(0);
        fixture.session.setEvidenceId(evidence);
        const QString archive = fixture.dir.filePath(QStringLiteral("E-archive.zip"));
        QVERIFY(writeFile(archive, "the evidence package"));
        FileInfo package(QFileInfo(archive), nullptr);
        const EvidenceReportContext context{evidence, QStringLiteral("Fixture page"),
                                            QStringLiteral("https://site.test/path/"), QStringLiteral("Agent/1.0"),
                                            QImage()};
        const QString pdf = fixture.dir.filePath(QStringLiteral("local.pdf"));
        Report report(fixture.storage, &fixture.session);
        QVERIFY(report.CreateLocalEvidenceReport(pdf, fixture.dir.filePath(QStringLiteral("local.json")),
                                                 Enums::EvidenceType::Screenshot, {}, &package, false, {}, QString(),
                                                 ReportCustomization(), std::nullopt, context));

        const QString text = allText(pdf);
        QCOMPARE(presentationForms(text), QString());
        const QString heading = Report::tr("EVIDENCE SUMMARY");
        QVERIFY(heading != QLatin1String("EVIDENCE SUMMARY"));
        QVERIFY2(text.contains(heading), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("https://site.test/path/")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String(".zip")) && !text.contains(QLatin1String("zip.")), qPrintable(text));

        // The label right of its value, the header's title on the right.
        const QList<Word> first = words(pdf, 1);
        const std::optional<Word> value = firstWord(first, evidence);
        QVERIFY(value);
        double labelStart = 1e9;
        for (const Word& word : first) {
            if (std::abs(word.y - value->y) < 4 && word.text.at(0).script() == QChar::Script_Arabic)
                labelStart = std::min(labelStart, word.xMin);
        }
        QVERIFY2(labelStart < 1e9 && labelStart > value->xMax, qPrintable(QString::number(labelStart)));
        const std::optional<Word> title = firstWord(first, QStringLiteral("Quorvex"));
        QVERIFY(title);
        QVERIFY2(title->xMin > 595.0 * 0.6, qPrintable(QString::number(title->xMin)));
    }

    void arabicReport()
    {
        const InterfaceTranslators translators(QStringLiteral("ar"), {QLatin1String(Catalogues::Library)});
        QVERIFY(translators.missing().isEmpty());
        QGuiApplication::setLayoutDirection(InterfaceTranslators::layoutDirection(QStringLiteral("ar")));
        const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });

        Acquired fixture(0);
        fixture.acquisition.Meta.insert(TableAcquisitionMeta::ProxyRoute, QStringLiteral("socks5://127.0.0.1:9050"));
        fixture.addEntry(evidenceId(1), QStringLiteral("Screenshot"), QStringLiteral("https://site.test/path/"));
        QVERIFY(fixture.report());
        const QString pdf = fixture.reportPath();
        const QString text = allText(pdf);

        // Ordinary letters in logical order, whole words.
        QCOMPARE(presentationForms(text), QString());
        const QString heading = Report::tr("PARENTS DETAILS");
        QVERIFY(heading != QLatin1String("PARENTS DETAILS"));
        QVERIFY2(text.contains(heading), qPrintable(text));
        // Values keep their order inside right-to-left lines.
        QVERIFY2(text.contains(QLatin1String("https://site.test/path/")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String(".zip")) && !text.contains(QLatin1String("zip.")), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String("Proxy")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("socks5://127.0.0.1:9050")), qPrintable(text));

        // Mirrored: a label right of its value, the list's number right of its
        // type, the number column's title whole. pdftotext places right-to-left
        // letters one by one: the label is where the letters of its line are.
        const QStringList lines = text.split(QLatin1Char('\n'));
        const auto header = std::find_if(lines.cbegin(), lines.cend(), [](const QString& line) {
            return line.contains(Report::tr("Evidence Type"));
        });
        QVERIFY(header != lines.cend());
        QVERIFY2(header->contains(Report::tr("N.")), qPrintable(*header));
        const QList<Word> first = words(pdf, 1);
        const std::optional<Word> value = firstWord(first, QStringLiteral("Fixture"));
        QVERIFY(value);
        double labelStart = 1e9;
        for (const Word& word : first) {
            if (std::abs(word.y - value->y) < 4 && word.text.at(0).script() == QChar::Script_Arabic)
                labelStart = std::min(labelStart, word.xMin);
        }
        QVERIFY2(labelStart < 1e9 && labelStart > value->xMax, qPrintable(QString::number(labelStart)));
        // The list shows the type in the interface language, its stored name nowhere.
        const QString shownType = DisplayText::evidenceType(QStringLiteral("Screenshot"));
        QVERIFY(shownType != QLatin1String("Screenshot"));
        const QString listText =
            tool(QStringLiteral("pdftotext"),
                 {QStringLiteral("-f"), QString::number(pageCount(pdf)), pdf, QStringLiteral("-")});
        QVERIFY2(listText.contains(shownType) && !listText.contains(QLatin1String("Screenshot")), qPrintable(listText));
        const QList<Word> list = words(pdf, pageCount(pdf));
        const std::optional<Word> file = firstWord(list, evidenceId(1) + QStringLiteral("-archive.zip"));
        QVERIFY(file);
        const std::optional<Word> number = firstWord(list, QStringLiteral("1"), file);
        QVERIFY(number);
        QVERIFY(number->xMin > file->xMax);
    }
};

QTEST_MAIN(TestReportRightToLeft)
#include "tst_report_right_to_left.moc"
