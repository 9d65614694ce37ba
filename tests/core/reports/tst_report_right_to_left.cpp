// The acquisition and evidence reports in Arabic, read back with poppler-utils:
// the page header, the footer and the columns mirrored, values in their own
// direction, and a text layer in which a search finds every word; and the
// rewrite of the PDF's text layer on its own.

#include "ReportTestSupport.h"
#include "RightToLeftTexts.h"
#include "core/db/TableAcquisitionMeta.h"
#include "core/library/Catalogues.h"
#include "core/records/InterfaceTranslators.h"
#include "core/records/RecordTextTable.h"
#include "core/records/RecordTexts.h"
#include "core/records/SystemVars.h"
#include "core/reports/ReportPainting.h"
#include "core/reports/ReportTextLayer.h"
#include "core/reports/ReportTextRuns.h"
#include "core/util/DisplayText.h"
#include "core/util/StoredReasons.h"

#include <QBuffer>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTextLayout>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace ReportTest;

namespace {

// A user agent long enough to wrap in the value column, with brackets where its lines end.
const QString ArabicReportAgent =
    QStringLiteral("Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) QtWebEngine/6.4.2 "
                   "Chrome/102.0.5005.177 Safari/537.36 (Quorvex acquisition browser; fixture build)");

struct Word
{
    QString text;
    double xMin = 0;
    double xMax = 0;
    double y = 0;
};

// The words of a page as pdftotext -bbox places them, without the direction
// marks the text layer sets at the ends of a line's runs.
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
        QString text = match.captured(4);
        text.remove(QChar(0x200E)).remove(QChar(0x200F));
        found.append({text, match.captured(1).toDouble(), match.captured(3).toDouble(), match.captured(2).toDouble()});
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

// The Arabic words of a text: runs of Arabic letters with their marks.
QSet<QString> arabicWords(const QString& text)
{
    QSet<QString> words;
    QString word;
    for (const QChar c : text + QLatin1Char(' ')) {
        if ((c.script() == QChar::Script_Arabic && c.isLetter()) || (c.isMark() && !word.isEmpty())) {
            word += c;
        } else {
            if (!word.isEmpty())
                words.insert(word);
            word.clear();
        }
    }
    return words;
}

// Where each character of one line of text is drawn right to left in the
// report's font: the horizontal extent of its glyphs, empty for one that draws none.
QList<QPair<double, double>> drawnExtents(const QString& text)
{
    QFont font(QStringLiteral("Calibri"));
    font.setPixelSize(132);
    QTextLayout layout(text, reportFontWithoutLigatures(font));
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    QList<QPair<double, double>> extents;
    for (int i = 0; i < text.size(); ++i) {
        double left = 1e9;
        double right = -1e9;
        for (const QGlyphRun& run : layout.glyphRuns(i, 1)) {
            const QRectF box = run.boundingRect();
            if (box.width() > 0) {
                left = std::min(left, box.left());
                right = std::max(right, box.right());
            }
        }
        extents.append({left, right});
    }
    return extents;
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

    // Every word of the report's Arabic texts reads back from the text layer as
    // written: lam-alef ligatures, letters with marks and the header's bold
    // font included. Each text is drawn as the report draws it, right to left.
    // Each Arabic title, label, sentence and footer with brackets or a colon is
    // drawn in reading order: its words from right to left (a run of Latin
    // words left to right), an opening bracket right of what it encloses, a
    // closing bracket and a colon left of it; values in their isolates.
    void bracketsAndColonsDrawnInOrder()
    {
        QStringList texts;
        for (const QString& text : arabicReportTexts()) {
            if (!text.contains(QRegularExpression(QStringLiteral("[():]"))))
                continue;
            QString filled = text;
            filled.replace(QRegularExpression(QStringLiteral("%[0-9n]")),
                           DisplayText::firstStrong(QStringLiteral("12")));
            texts.append(filled.split(QLatin1Char('\n')));
        }
        QVERIFY(texts.size() > 50);
        texts.append(Report::tr("Page %1 of %2").arg(4).arg(15));
        const auto arabic = [](const QString& text) {
            return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.script() == QChar::Script_Arabic; });
        };
        QStringList faults;
        for (const QString& text : std::as_const(texts)) {
            const QList<QPair<double, double>> extents = drawnExtents(text);
            // Words: runs of characters between blanks, with their extents.
            struct Token
            {
                QString text;
                int start = 0;
                double left = 1e9;
                double right = -1e9;
            };
            QList<Token> tokens;
            for (int i = 0; i < text.size(); ++i) {
                if (text.at(i).isSpace()) {
                    continue;
                }
                if (i == 0 || text.at(i - 1).isSpace())
                    tokens.append({QString(), i});
                Token& token = tokens.last();
                token.text += text.at(i);
                token.left = std::min(token.left, extents.at(i).first);
                token.right = std::max(token.right, extents.at(i).second);
            }
            for (int i = 0; i + 1 < tokens.size(); ++i) {
                const Token& a = tokens.at(i);
                const Token& b = tokens.at(i + 1);
                if ((arabic(a.text) || arabic(b.text)) && a.left + a.right <= b.left + b.right)
                    faults.append(QStringLiteral("%1: \"%2\" not right of \"%3\"").arg(text, a.text, b.text));
            }
            for (int t = 0; t < tokens.size(); ++t) {
                const Token& token = tokens.at(t);
                // A Latin word beside another one is part of a left-to-right run, its brackets included.
                const bool alone = (t == 0 || arabic(tokens.at(t - 1).text)) &&
                                   (t + 1 == tokens.size() || arabic(tokens.at(t + 1).text));
                if (!arabic(token.text) && !alone)
                    continue;
                // The letters and digits of the word, and its brackets and colons around them.
                double left = 1e9;
                double right = -1e9;
                for (int i = token.start; i < token.start + token.text.size(); ++i) {
                    if (text.at(i).isLetterOrNumber()) {
                        left = std::min(left, extents.at(i).first);
                        right = std::max(right, extents.at(i).second);
                    }
                }
                if (left > right)
                    continue;
                const QString inner = token.text.trimmed();
                const int first =
                    int(std::find_if(inner.cbegin(), inner.cend(), [](QChar c) { return c.isLetterOrNumber(); }) -
                        inner.cbegin());
                for (int i = token.start; i < token.start + first; ++i) {
                    if (text.at(i) == QLatin1Char('(') && extents.at(i).first + extents.at(i).second <= left + right)
                        faults.append(QStringLiteral("%1: \"(\" not right of %2").arg(text, token.text));
                }
                // A bracket opened inside the word closes inside it.
                const bool closesInside = inner.indexOf(QLatin1Char('('), first) > first;
                int last = token.start + int(token.text.size()) - 1;
                while (last >= token.start && !text.at(last).isLetterOrNumber()) {
                    const QChar c = text.at(last);
                    if (((c == QLatin1Char(')') && !closesInside) || c == QLatin1Char(':')) &&
                        extents.at(last).first + extents.at(last).second >= left + right)
                        faults.append(QStringLiteral("%1: \"%2\" not left of %3").arg(text, c, token.text));
                    --last;
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void arabicWordsReadBack()
    {
        const QStringList texts = arabicReportTexts();
        QVERIFY(texts.size() > 100);
        QByteArray pdf;
        {
            RightToLeftPdf page;
            QPdfWriter& writer = page.writer;
            QPainter& painter = page.painter;
            QFont regular(QStringLiteral("Calibri"));
            regular.setPixelSize(132);
            QFont bold = regular;
            bold.setWeight(QFont::Bold);
            QFont header(QStringLiteral("Arial"));
            header.setPixelSize(300);
            header.setWeight(QFont::Bold);
            const double width = writer.width() - 1000;
            double y = 500;
            for (const QString& text : texts) {
                for (const QFont& font : {regular, bold, header}) {
                    painter.setFont(reportFontWithoutLigatures(font));
                    const double height =
                        painter.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
                    if (y + height > writer.height() - 500) {
                        QVERIFY(writer.newPage());
                        y = 500;
                    }
                    painter.drawText(QRectF(500, y, width, height), Qt::TextWordWrap, text);
                    y += height + 60;
                }
            }
            QVERIFY(painter.end());
            pdf = page.bytes;
        }
        QString error;
        QVERIFY2(ReportTextLayer::rewrite(pdf, &error), qPrintable(error));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("words.pdf"));
        QVERIFY(writeFile(path, pdf));
        bool ok = false;
        tool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}, &ok);
        QVERIFY(ok);

        const QSet<QString> found = arabicWords(allText(path));
        QStringList missing;
        for (const QString& text : texts) {
            for (const QString& word : arabicWords(text)) {
                if (!found.contains(word) && !missing.contains(word))
                    missing.append(word);
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 words do not read back: %2")
                                                   .arg(missing.size())
                                                   .arg(missing.join(QLatin1Char(' ')))));
    }

    // The invisible text of a content stream: each base glyph's letters and
    // marks in logical order, a mark on a lam-alef after its lam; a content the
    // rewrite does not read is refused whole.
    void layeredContent_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("letters"); // "refused": not read
        const QByteArray word =
            "BT\n/F1 10 Tf 1 0 0 -1 0 0 Tm\n100 0 Td <0001> Tj\n-6 0 Td <0002> Tj\n1 3 Td <0003> Tj\n";
        QTest::newRow("letter, lam-alef and its mark") << word + "ET\n" << QStringLiteral("\u0628\u0644\u064B\u0627");
        QTest::newRow("Latin only") << QByteArray("BT\n/F2 10 Tf 0 0 Td <0001> Tj\nET\n") << QString();
        QTest::newRow("inside a span with its own text") << "/Span << /ActualText <FEFF> >> BDC\n" + word + "ET\nEMC\n"
                                                         << QString();
        QTest::newRow("inline image") << "BI /W 1 /H 1 ID x EI\n" + word + "ET\n" << QStringLiteral("refused");
        QTest::newRow("array of glyphs") << QByteArray("BT\n/F1 10 Tf 0 0 Td [<0001> 5 <0002>] TJ\nET\n")
                                         << QStringLiteral("refused");
        QTest::newRow("two glyphs in one string")
            << QByteArray("BT\n/F1 10 Tf 0 0 Td <00010002> Tj\nET\n") << QStringLiteral("refused");
        QTest::newRow("line moved by leading")
            << QByteArray("BT\n/F1 10 Tf T* <0001> Tj\nET\n") << QStringLiteral("refused");
        QTest::newRow("unended string") << QByteArray("BT\n/F1 10 Tf 0 0 Td (\\) Tj\nET\n")
                                        << QStringLiteral("refused");
        QTest::newRow("unended hex string") << word + "<00" << QStringLiteral("refused");
    }

    void layeredContent()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, letters);
        ReportTextRuns::Font font;
        font.letters = {
            {1, QStringLiteral("\u0628")}, {2, QStringLiteral("\u0644\u0627")}, {3, QStringLiteral("\u064B")}};
        font.widths = {{1, 500}, {2, 600}, {3, 0}};
        font.invisible = {{0x0628, 10}, {0x0644, 11}, {0x0627, 12}, {0x064B, 13}};
        const std::optional<QByteArray> layered = ReportTextRuns::layered(content, {{"/F1", &font}});
        if (letters == QLatin1String("refused")) {
            QVERIFY(!layered);
            return;
        }
        QVERIFY(layered);
        QCOMPARE(invisibleLetters(*layered, font), letters);
        // The drawn glyphs stay as they were, the invisible ones between them.
        QString drawn = QString::fromLatin1(*layered);
        drawn.remove(QRegularExpression(QStringLiteral("\\n3 Tr[^\\n]* Tr\\n")));
        QCOMPARE(drawn.toLatin1(), content);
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
                                            QStringLiteral("https://site.test/path/"), ArabicReportAgent, QImage()};
        const QString pdf = fixture.dir.filePath(QStringLiteral("local.pdf"));
        Report report(fixture.storage, &fixture.session);
        QVERIFY(report.CreateLocalEvidenceReport(pdf, fixture.dir.filePath(QStringLiteral("local.json")),
                                                 Enums::EvidenceType::FileDownload, {}, &package, false, {}, QString(),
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

        // The summary's type, owner and description in the interface language;
        // the report data keep their stored words.
        const QString sentence = simplifiedText(text);
        const QString description = Report::evidenceDescription(Enums::EvidenceType::FileDownload, nullptr, true);
        for (const QString& shown : {Report::tr("Redacted"), DisplayText::evidenceType(QStringLiteral("FileDownload"))})
            QVERIFY2(sentence.contains(shown), qPrintable(shown + QLatin1Char('\n') + sentence));
        const QSet<QString> found = arabicWords(sentence);
        for (const QString& word : arabicWords(description))
            QVERIFY2(found.contains(word), qPrintable(word));
        for (const char* english : {"Redacted", "FileDownload", "The evidence contains"})
            QVERIFY2(!text.contains(QLatin1String(english)), english);
        QFile json(fixture.dir.filePath(QStringLiteral("local.json")));
        QVERIFY(json.open(QIODevice::ReadOnly));
        const QJsonObject summary =
            QJsonDocument::fromJson(json.readAll()).object().value("evidenceSummary").toObject();
        QCOMPARE(summary.value("type").toString(), QStringLiteral("FileDownload"));
        QCOMPARE(summary.value("owner").toString(), QStringLiteral("Redacted"));
        QCOMPARE(summary.value("description").toString(),
                 Report::evidenceDescription(Enums::EvidenceType::FileDownload, nullptr, false));

        // The user agent wraps in its own order: its words line by line, left
        // to right, give it as written; no label leaves its colon on a line alone.
        const QStringList agentWords = ArabicReportAgent.split(QLatin1Char(' '));
        QMap<int, QList<Word>> agentLines;
        for (const Word& word : first) {
            if (agentWords.contains(word.text))
                agentLines[qRound(word.y)].append(word);
        }
        QStringList agentShown;
        for (QList<Word>& line : agentLines) {
            std::sort(line.begin(), line.end(), [](const Word& a, const Word& b) { return a.xMin < b.xMin; });
            for (const Word& word : std::as_const(line))
                agentShown.append(word.text);
        }
        QVERIFY2(agentLines.size() > 1, "the user agent does not wrap");
        QCOMPARE(agentShown.join(QLatin1Char(' ')), ArabicReportAgent);
        for (const QString& line : text.split(QLatin1Char('\n')))
            QVERIFY2(line.trimmed() != QLatin1String(":"), qPrintable(text));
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
        // A split page shot: the mirrored window showed the main view on the right.
        Evidence* split =
            fixture.addEntry(evidenceId(2), QStringLiteral("Pageshot"), QStringLiteral("https://main.test/"));
        split->setURL2(QStringLiteral("https://split.test/"));
        split->setPageTitle2(QStringLiteral("Title of https://split.test/"));
        // A capture that failed with tshark's reason, long enough to wrap; the
        // meta's English texts where no video and no tshark version were recorded.
        const QString reason = QStringLiteral("tshark: Couldn't run /usr/bin/dumpcap in child process: Permission "
                                              "denied (tshark ended with exit code 1)");
        fixture.acquisition.setDoNetworkTraffic(true);
        fixture.acquisition.Meta.insert(QStringLiteral("PCAPFailureTime"), QStringLiteral("1798594140783"));
        fixture.acquisition.Meta.insert(QStringLiteral("PCAPFailureReason"), reason);
        fixture.acquisition.Meta.insert(QStringLiteral("VideoFolder"), QStringLiteral("Video Recording was disabled"));
        fixture.acquisition.Meta.insert(QStringLiteral("TsharkVersion"), QStringLiteral("Unknown"));
        // What the session noted: the program's words of a failure, shown in
        // Arabic, and an outside program's line.
        const QString noted = QStringLiteral("PCAP Error: the system network traffic was not captured; the capture "
                                             "failed at 2026-12-31 23:29:00.783 UTC: ") +
                              reason + QLatin1Char('.');
        const QString outside = QStringLiteral("yt-dlp: ERROR: Unsupported URL: https://video.test/watch");
        QVERIFY(writeFile(fixture.storage->AcquisitionErrorsFile(), (noted + '\n' + outside + '\n').toUtf8()));
        QVERIFY(fixture.report());
        const QString pdf = fixture.reportPath();
        const QString text = allText(pdf);

        // Ordinary letters in logical order, whole words: the title and the
        // section titles with a lam-alef are found as written.
        QCOMPARE(presentationForms(text), QString());
        const QString sentence = simplifiedText(text);
        for (const char* source : {"PARENTS DETAILS", "Acquisition Report", "ACQUISITION SUMMARY",
                                   "ACQUISITION OPTIONS", "ACQUISITION SESSION VIDEO RECORDING:"}) {
            const QString heading = Report::tr(source);
            QVERIFY(heading != QLatin1String(source));
            QVERIFY2(sentence.contains(heading), qPrintable(heading + QLatin1Char('\n') + text));
        }
        // The failure's time whole, tshark's reason after it and not split by
        // it: its letters and digits in their order (the reader places the
        // punctuation at a change of direction and at a line's end on its own).
        const QString time = fixture.acquisition.captureFailureTime();
        QVERIFY(!time.isEmpty());
        const qsizetype timeAt = sentence.indexOf(time);
        QVERIFY2(timeAt >= 0, qPrintable(sentence));
        const auto latin = [](const QString& text) {
            QString kept;
            for (const QChar c : text) {
                if (c.isDigit() || (c.isLetter() && c.script() == QChar::Script_Latin))
                    kept += c;
            }
            return kept;
        };
        QVERIFY2(latin(sentence.mid(timeAt + time.size())).contains(latin(reason)), qPrintable(sentence));
        // The noted failures in the report's words, their values in their order.
        const QString warnings = Report::tr("ACQUISITION WARNINGS");
        QVERIFY(warnings != QLatin1String("ACQUISITION WARNINGS"));
        const qsizetype listAt = sentence.indexOf(warnings);
        QVERIFY2(listAt >= 0, qPrintable(sentence));
        const QString shownNote = RecordTexts::shown(noted);
        QVERIFY(shownNote != noted);
        QVERIFY2(!sentence.mid(listAt).contains(QLatin1String("PCAP Error: the system")), qPrintable(sentence));
        QVERIFY2(latin(sentence.mid(listAt)).contains(latin(shownNote)), qPrintable(sentence.mid(listAt)));
        QVERIFY2(text.contains(QLatin1String("https://video.test/watch")) &&
                     latin(sentence.mid(listAt)).contains(latin(outside)),
                 qPrintable(sentence.mid(listAt)));
        for (const char* english : {"Video Recording was disabled", "Unknown"}) {
            const QString shown = QCoreApplication::translate("AcquisitionMeta", english);
            QVERIFY(shown != QLatin1String(english));
            QVERIFY2(!text.contains(QLatin1String(english)) && sentence.contains(shown), english);
        }
        for (const char* source : {"System Network Traffic Dump (PCAP):", "Integrity Hash (SHA2_256)"}) {
            const QString title = Report::tr(source);
            QVERIFY(title != QLatin1String(source));
            QVERIFY2(sentence.contains(title), qPrintable(title + QLatin1Char('\n') + sentence));
        }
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
        // Each side named as the investigator saw it: the main view right, the split view left.
        for (const QString& line : listText.split(QLatin1Char('\n'))) {
            if (line.contains(QLatin1String("main.test")))
                QVERIFY2(line.contains(QStringLiteral("الأيمن")) && !line.contains(QStringLiteral("الأيسر")),
                         qPrintable(line));
            if (line.contains(QLatin1String("split.test")))
                QVERIFY2(line.contains(QStringLiteral("الأيسر")) && !line.contains(QStringLiteral("الأيمن")),
                         qPrintable(line));
        }
        QVERIFY2(listText.count(QLatin1String("main.test")) == 2 && listText.count(QLatin1String("split.test")) == 2,
                 qPrintable(listText));
        const QList<Word> list = words(pdf, pageCount(pdf));
        const std::optional<Word> file = firstWord(list, evidenceId(1) + QStringLiteral("-archive.zip"));
        QVERIFY(file);
        const std::optional<Word> number = firstWord(list, QStringLiteral("1"), file);
        QVERIFY(number);
        QVERIFY(number->xMin > file->xMax);

        // The footer keeps the page's margins on every page: the page number
        // at the left one, the acquisition id ending at the right one; both
        // read back as written, as do the titles with a bracket or a colon.
        const double margin = 500 * 72.0 / 1200;
        for (int page = 1; page <= pageCount(pdf); ++page) {
            const QStringList pageLines =
                tool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                   QString::number(page), pdf, QStringLiteral("-")})
                    .split(QLatin1Char('\n'));
            const QString footer = Report::tr("Page %1 of %2").arg(page).arg(pageCount(pdf));
            QVERIFY2(std::any_of(pageLines.cbegin(), pageLines.cend(),
                                 [&footer](const QString& line) { return simplifiedText(line) == footer; }),
                     qPrintable(footer + QLatin1Char('\n') + pageLines.join(QLatin1Char('\n'))));
            double left = 1e9;
            double right = 0;
            for (const Word& word : words(pdf, page)) {
                if (word.y > 842 - margin) {
                    left = std::min(left, word.xMin);
                    right = std::max(right, word.xMax);
                }
            }
            QVERIFY2(left >= margin - 1 && right <= 595 - margin + 1 && left < right,
                     qPrintable(QStringLiteral("page %1: %2 to %3").arg(page).arg(left).arg(right)));
        }
    }

    // A warning whose paths are wider than the page, in a right-to-left, a
    // translated and the English report: each path stands whole on a line of
    // its own with the colon that follows it, the sentence before it on the
    // line above and the rest below, so that it reads in order (a right-to-left
    // line that broke a path set its pieces at the ends of three lines, the
    // sentence's end beside its last; the English report broke it after its
    // folders; the colon began the next line).
    void warningPathsStayWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Arabic") << "ar";
        QTest::newRow("German") << "de";
        QTest::newRow("English") << "en";
    }

    void warningPathsStayWhole()
    {
        QFETCH(QString, language);
        const InterfaceTranslators translators(language, {QLatin1String(Catalogues::Library)});
        QVERIFY(translators.missing().isEmpty());
        QGuiApplication::setLayoutDirection(InterfaceTranslators::layoutDirection(language));
        const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        Acquired fixture(0);
        const QString evidence = QStringLiteral("E-20270103-082818671UTC");
        const QString folder = QStringLiteral("/home/investigator/offline-profile/home/offline.quorvex.local/"
                                              "90fee3d3/C-20270103-081000440UTC/A-20270103-082704578UTC/"
                                              "Evidences/") +
                               evidence;
        const QString file = folder + QLatin1Char('/') + evidence + QStringLiteral("-Screenshot-A4.png");
        const QString reason = QString::fromLatin1(StoredReason::CannotCreate)
                                   .arg(file, QString::fromLatin1(StoredReason::CannotCreateFolder)
                                                  .arg(folder, QStringLiteral("No space left on device")));
        const QString line =
            QString::fromLatin1(CustodyText::CaptureNotSaved)
                .arg(QString::fromLatin1(CustodyText::ScreenshotCapture), evidence, reason + QLatin1Char('.'));
        QVERIFY(writeFile(fixture.storage->AcquisitionErrorsFile(), (line + QLatin1Char('\n')).toUtf8()));
        QVERIFY(fixture.report());
        const QString pdf = fixture.reportPath();
        int page = 0;
        QStringList lines;
        for (int n = 1; n <= pageCount(pdf) && page == 0; ++n) {
            lines = tool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"),
                                                       QString::number(n), pdf, QStringLiteral("-")})
                        .split(QLatin1Char('\n'));
            if (std::any_of(lines.cbegin(), lines.cend(),
                            [](const QString& text) { return text.contains(QLatin1String("No space left")); }))
                page = n;
        }
        QVERIFY2(page > 0, "no page names the warning");
        // Each path alone on its line but for the colon that the sentence puts
        // after it, the text before it above and after it below.
        const bool colons = QCoreApplication::translate(StoredReason::Context, StoredReason::CannotCreate)
                                .contains(QLatin1String("%1:"));
        const auto lineOf = [&lines, colons](const QString& text, bool alone) {
            for (int i = 0; i < lines.size(); ++i) {
                const QString read = simplifiedText(lines.at(i));
                if (alone ? read == text + (colons ? QStringLiteral(":") : QString()) : read.contains(text))
                    return i;
            }
            return -1;
        };
        const int fileLine = lineOf(file, true);
        const int folderLine = lineOf(folder, true);
        const int spaceLine = lineOf(QStringLiteral("No space left on device."), false);
        QVERIFY2(fileLine > 0 && folderLine > fileLine && spaceLine > folderLine,
                 qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY2(simplifiedText(lines.at(fileLine - 1)).contains(evidence), qPrintable(lines.join(QLatin1Char('\n'))));
        // Drawn where the line's direction starts it, inside the page's margins.
        const QList<Word> drawn = words(pdf, page);
        std::optional<Word> path = firstWord(drawn, file);
        if (!path)
            path = firstWord(drawn, file + QLatin1Char(':'));
        QVERIFY(path);
        const double margin = 500 * 72.0 / 1200;
        QVERIFY2(path->xMin >= margin && path->xMax <= 595 - margin, qPrintable(QString::number(path->xMax)));
        if (language == QLatin1String("ar"))
            QVERIFY2(path->xMax > 595 - margin - 20, qPrintable(QString::number(path->xMax)));
        else
            QVERIFY2(path->xMin < margin + 20, qPrintable(QString::number(path->xMin)));
    }
};

QTEST_MAIN(TestReportRightToLeft)
#include "tst_report_right_to_left.moc"
