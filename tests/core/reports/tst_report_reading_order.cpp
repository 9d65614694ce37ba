// The Arabic report texts with brackets or a colon, and values typed with
// letters of both directions, read back by pdftotext as written, and the
// right-to-left lines of a content stream laid out in the order that poppler
// reads back.

#include "ReportTestSupport.h"
#include "RightToLeftTexts.h"
#include "core/library/Catalogues.h"
#include "core/records/InterfaceTranslators.h"
#include "core/records/RecordTextTable.h"
#include "core/records/RecordTexts.h"
#include "core/reports/Report.h"
#include "core/reports/ReportPainting.h"
#include "core/reports/ReportTextLayer.h"
#include "core/reports/ReportTextLines.h"
#include "core/util/DisplayText.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>

using namespace ReportTest;

namespace {

// The Arabic catalogue's report texts with a bracket or a colon, line by line,
// their placeholders filled with values in their isolates as the report sets them.
QStringList arabicBracketTexts()
{
    QStringList texts;
    for (const QString& text : arabicReportTexts()) {
        if (!text.contains(QRegularExpression(QStringLiteral("[():]"))))
            continue;
        QString filled = text;
        filled.replace(QRegularExpression(QStringLiteral("%[0-9n]")), DisplayText::firstStrong(QStringLiteral("12")));
        for (const QString& line : filled.split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty())
                texts.append(line);
        }
    }
    return texts;
}

// A page of report rows: the texts as sentences across the page, then the
// one-line labels with a value beside them, as the acquisition report draws
// them right to left; the evidence report's footer at the bottom.
struct RowsPage
{
    QStringList sentences;
    QStringList labels;
    QString value;
};

QByteArray rowsPdf(const QList<RowsPage>& pages)
{
    RightToLeftPdf pdf;
    QPdfWriter& writer = pdf.writer;
    QPainter& painter = pdf.painter;
    QFont font(QStringLiteral("Calibri"));
    font.setPixelSize(132);
    painter.setFont(reportFontWithoutLigatures(font));
    const double margin = 500;
    const double width = writer.width() - 2 * margin;
    const double labelWidth = width / 4;
    for (int page = 0; page < pages.size(); ++page) {
        if (page > 0)
            writer.newPage();
        double y = margin;
        const auto row = [&](const QRectF& rect, int flags, const QString& text) {
            const QRectF shown = painter.boundingRect(rect, flags, text);
            painter.drawText(rect, flags, text);
            return shown.height();
        };
        for (const QString& text : pages.at(page).sentences)
            y += row(QRectF(margin, y, width, 2000), Qt::TextWordWrap, text) + 50;
        for (const QString& label : pages.at(page).labels) {
            const double height =
                row(QRectF(margin + width - labelWidth, y, labelWidth, 600), Qt::TextWordWrap | Qt::AlignRight, label);
            row(QRectF(margin, y, width - labelWidth - 200, 600), Qt::TextWrapAnywhere,
                DisplayText::firstStrong(pages.at(page).value));
            y += height + 50;
        }
        paintEvidenceFooter(painter, QRectF(margin, writer.height() - 400, width, 300),
                            QStringLiteral("E-20240501-120322123UTC (A-20240501-093000125UTC)"), page + 1,
                            int(pages.size()));
    }
    painter.end();
    return pdf.bytes;
}

// The pages with their text layer, read page by page in the direction they
// were made for (right to left every line opens with an embedding, left to
// right a line that starts with a Latin letter does not), into `lines`
// without their bidirectional controls; the PDF stays valid and the pages look
// as drawn.
void readBack(const QList<RowsPage>& pages, bool leftToRight, QStringList* lines)
{
    const QByteArray drawn = rowsPdf(pages);
    QByteArray pdf = drawn;
    QString error;
    QVERIFY2(ReportTextLayer::rewrite(pdf, &error, Qt::RightToLeft), qPrintable(error));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rows.pdf"));
    const QString drawnPath = dir.filePath(QStringLiteral("drawn.pdf"));
    QVERIFY(writeFile(path, pdf) && writeFile(drawnPath, drawn));
    bool ok = false;
    tool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}, &ok);
    QVERIFY(ok);
    QCOMPARE(pageCount(path), int(pages.size()));
    for (int page = 1; page <= pages.size(); ++page) {
        const QString text =
            tool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                               QString::number(page), path, QStringLiteral("-")});
        bool embedded = true;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            if (line.trimmed().isEmpty())
                continue;
            embedded = embedded && line.trimmed().startsWith(QChar(0x202B));
            lines->append(simplifiedText(line));
        }
        QVERIFY2(embedded != leftToRight, qPrintable(QStringLiteral("page %1:\n%2").arg(page).arg(text)));
    }
    for (const QString& file : {path, drawnPath}) {
        tool(QStringLiteral("pdftoppm"),
             {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"), file, file}, &ok);
        QVERIFY(ok);
    }
    for (int page = 1; page <= pages.size(); ++page) {
        const QString suffix = QStringLiteral("-%1.png").arg(page, pages.size() >= 10 ? 2 : 1, 10, QLatin1Char('0'));
        const QImage after(path + suffix);
        QVERIFY(!after.isNull());
        QCOMPARE(after, QImage(drawnPath + suffix));
    }
}

// Whether the text is a line of its own, lines that follow each other where it
// wraps, or a whole part of a line it shares with a value.
bool readAsWritten(const QStringList& lines, const QString& written)
{
    const QString text = simplifiedText(written);
    for (qsizetype first = 0; first < lines.size(); ++first) {
        const QString& line = lines.at(first);
        const qsizetype at = line.indexOf(text);
        if (at >= 0 && (at == 0 || line.at(at - 1) == QLatin1Char(' ')) &&
            (at + text.size() == line.size() || line.at(at + text.size()) == QLatin1Char(' ')))
            return true;
        QString joined = line;
        for (qsizetype next = first + 1; next < lines.size() && joined.size() < text.size(); ++next) {
            joined += QLatin1Char(' ') + lines.at(next);
            if (joined == text)
                return true;
        }
    }
    return false;
}

} // namespace

class TestReportReadingOrder : public QObject
{
    Q_OBJECT

private slots:
    // Every Arabic title, label and sentence of the reports with a bracket or
    // a colon, and the footer, read back by pdftotext as written, on pages that
    // poppler reads right to left (mostly Arabic) and left to right (mostly
    // Latin); the labels also with a value on their line. The PDF stays valid
    // and is drawn as it was.
    void bracketColonTextsReadBack_data()
    {
        QTest::addColumn<bool>("leftToRight");
        QTest::newRow("page read right to left") << false;
        QTest::newRow("page read left to right") << true;
    }

    void bracketColonTextsReadBack()
    {
        QFETCH(bool, leftToRight);
        const InterfaceTranslators translators(QStringLiteral("ar"), {QLatin1String(Catalogues::Library)});
        QVERIFY(translators.missing().isEmpty());
        const QStringList texts = arabicBracketTexts();
        QVERIFY(texts.size() > 50);
        // Left to right, each page has more Latin letters than Arabic ones.
        const QString latin = QStringLiteral("Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) "
                                             "QtWebEngine/6.4.2 Chrome/102.0.5005.177 Safari/537.36");
        QFont font(QStringLiteral("Calibri"));
        font.setPixelSize(132);
        QImage measure(10, 10, QImage::Format_RGB32);
        const QFontMetricsF metrics(reportFontWithoutLigatures(font), &measure);
        QList<RowsPage> pages;
        QStringList expected;
        for (qsizetype i = 0; i < texts.size(); i += 8) {
            RowsPage page;
            page.value = leftToRight ? QStringLiteral("0eb3e36bfb24dcd9bb1d1bece1531216")
                                     : QStringLiteral("\u0645\u0641\u0639\u0651\u0644");
            page.sentences = texts.mid(i, 8);
            for (const QString& text : texts.mid(i, 8)) {
                if (metrics.horizontalAdvance(text) < 1800)
                    page.labels.append(text);
            }
            // Left to right, Latin lines enough to outweigh the page's Arabic
            // letters and the right-to-left marks its lines need: one more.
            int balance = -int(latin.size());
            for (const QString& text : page.sentences + page.labels + QStringList(page.labels.size(), page.value)) {
                for (const QChar c : text)
                    balance += c.direction() == QChar::DirL ? 1 : c.direction() == QChar::DirAL ? -1 : 0;
            }
            while (leftToRight && balance <= 0) {
                page.sentences.append(latin);
                balance += int(std::count_if(latin.cbegin(), latin.cend(), [](QChar c) { return c.isLetter(); }));
            }
            for (const QString& text : page.sentences)
                expected.append(DisplayText::withoutIsolates(text));
            if (!page.labels.isEmpty())
                expected.append(page.value);
            expected.append(Report::tr("Page %1 of %2").arg(pages.size() + 1).arg((texts.size() + 7) / 8));
            pages.append(page);
        }
        QStringList lines;
        readBack(pages, leftToRight, &lines);
        if (QTest::currentTestFailed())
            return;
        QStringList missing;
        for (const QString& text : std::as_const(expected)) {
            if (!readAsWritten(lines, text))
                missing.append(text);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 of %2 not read back as written:\n%3")
                                                   .arg(missing.size())
                                                   .arg(expected.size())
                                                   .arg(missing.join(QLatin1Char('\n')))));
    }

    // The capture's failure as the Arabic report says it, tshark's signal by
    // its number and by its name in brackets within the report's sentences,
    // read back by pdftotext as written: a bracket around a left-to-right
    // value stays at its place in the sentence.
    void storedValuesReadBack_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("stored");
        const QString failed = QStringLiteral("The network traffic of the acquisition session was not captured: the "
                                              "capture failed at %1 (%2), and the Network PCAP File holds no traffic.");
        const QString early = QStringLiteral(
            "The network traffic capture of the acquisition session ended early, at %1 (%2): the resulting Network "
            "PCAP File holds only the traffic until then and was saved with the following specifications.");
        const QString killed =
            QString::fromLatin1(CaptureFailureText::SignalSilent).arg(QStringLiteral("9"), QStringLiteral("SIGKILL"));
        const QString said =
            QString::fromLatin1(CaptureFailureText::SignalSaid)
                .arg(QStringLiteral("15"), QStringLiteral("SIGTERM"), QStringLiteral("Capture ended (interrupted)"));
        QTest::newRow("killed, not captured") << failed << killed;
        QTest::newRow("killed, ended early") << early << killed;
        QTest::newRow("ended with tshark's words, not captured") << failed << said;
        QTest::newRow("ended with tshark's words, ended early") << early << said;
    }

    void storedValuesReadBack()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, stored);
        const InterfaceTranslators translators(QStringLiteral("ar"), {QLatin1String(Catalogues::Library)});
        QVERIFY(translators.missing().isEmpty());
        const QString reason = RecordTexts::shown(stored);
        QVERIFY2(reason != stored, qPrintable(reason));
        RowsPage page;
        page.sentences = {Report::tr(qPrintable(sentence))
                              .arg(ReportTextLayer::isolatedValue(QStringLiteral("2026-12-30 22:10:03.125 UTC")),
                                   ReportTextLayer::isolatedValue(reason))};
        QVERIFY(page.sentences.constFirst() != sentence);
        QStringList lines;
        readBack({page}, false, &lines);
        if (QTest::currentTestFailed())
            return;
        const QString written = DisplayText::withoutIsolates(page.sentences.constFirst());
        QVERIFY2(readAsWritten(lines, written),
                 qPrintable(QStringLiteral("written:\n%1\nread:\n%2").arg(simplifiedText(written), lines.join(u'\n'))));
    }

    // Values typed with letters of both directions, as the acquisition report
    // shows them (the name, the comment and the operator beside their labels,
    // an evidence's title after its label on one line), read back by pdftotext
    // as typed, in logical order, from a report made in Arabic, English and
    // German, and from the evidence report with the comment; each package hash
    // of the evidence list whole on its line.
    void mixedValuesReadBack_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Arabic") << QStringLiteral("ar");
        QTest::newRow("English") << QStringLiteral("en");
        QTest::newRow("German") << QStringLiteral("de");
    }

    void mixedValuesReadBack()
    {
        QFETCH(QString, language);
        const InterfaceTranslators translators(language, {QLatin1String(Catalogues::Library)});
        QVERIFY(translators.missing().isEmpty());
        QGuiApplication::setLayoutDirection(InterfaceTranslators::layoutDirection(language));
        const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        // Arabic first with more Latin letters than Arabic ones, which the
        // glyphs alone would read either way; Latin first; German around Arabic
        // in brackets; Arabic first around a Latin word in brackets.
        const QString comment = QStringLiteral("وصف الاستحواذ: every option on");
        const QString name = QStringLiteral("every option on: وصف الاستحواذ");
        const QString title = QStringLiteral("Übersicht der Sitzung (وصف الاستحواذ): alle Optionen an");
        const QString operatorName = QStringLiteral("فريق التحقيق (Köln)");
        Acquired fixture(0);
        fixture.acquisition.setComment(comment);
        fixture.acquisition.setName(name);
        fixture.acquisition.Meta.insert(QStringLiteral("Operator"), operatorName);
        fixture.addEntry(evidenceId(1), QStringLiteral("Screenshot"), QStringLiteral("https://site.test/path/"))
            ->setPageTitle(title);
        fixture.addEntry(evidenceId(2), QStringLiteral("Screenshot"), QStringLiteral("https://site.test/other/"));
        QVERIFY(fixture.report());
        // The evidence report of the first evidence, with the comment as the investigator's.
        QVERIFY(fixture.evidenceReport(title, comment));
        const QString evidencePdf = fixture.evidenceReportPath();

        const QList<QPair<QString, QStringList>> reports{
            {fixture.reportPath(), {comment, name, title, operatorName, hashOf(evidenceId(1)), hashOf(evidenceId(2))}},
            {evidencePdf, {comment, title}}};
        for (const auto& [pdf, values] : reports) {
            QStringList lines;
            for (int page = 1; page <= pageCount(pdf); ++page) {
                const QString text = tool(QStringLiteral("pdftotext"),
                                          {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                           QString::number(page), pdf, QStringLiteral("-")});
                for (const QString& line : text.split(QLatin1Char('\n'))) {
                    if (!line.trimmed().isEmpty())
                        lines.append(simplifiedText(line));
                }
            }
            QStringList missing;
            for (const QString& value : values) {
                if (!readAsWritten(lines, value))
                    missing.append(value);
            }
            QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1: not read back whole, as typed:\n%2\nread:\n%3")
                                                       .arg(QFileInfo(pdf).fileName(), missing.join(QLatin1Char('\n')),
                                                            lines.join(QLatin1Char('\n')))));
        }
    }

    // A content's right-to-left line: its drawn glyphs in empty /ActualText
    // spans, its text in invisible glyphs in the order poppler reads back
    // (here a page read right to left: the colon left, a run of its own,
    // with a mark after it only where a value stands close beside it, which
    // poppler would join to the colon's run); cells apart are lines of their
    // own; a content not read is refused.
    void linesContent_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("text"); // "refused": not read; empty: unchanged
        // ":" then the word drawn right to left, its first letter rightmost.
        const QByteArray colon = "BT\n/F1 10 Tf 1 0 0 -1 0 0 Tm\n100 -50 Td <0003> Tj\nET\n";
        const QByteArray word = "BT\n/F1 10 Tf 1 0 0 -1 0 0 Tm\n108 -50 Td <0001> Tj\n-5 0 Td <0002> Tj\nET\n";
        QTest::newRow("label with its colon") << colon + word << QStringLiteral(":\u062A\u0628");
        QTest::newRow("label beside a value")
            << QByteArray("BT\n/F1 10 Tf 1 0 0 -1 0 0 Tm\n90 -50 Td <0004> Tj\nET\n") + colon + word
            << QStringLiteral("\u200F:\u062A\u0628");
        QTest::newRow("cells apart") << QByteArray("BT\n/F1 10 Tf 1 0 0 -1 0 0 Tm\n10 -50 Td <0003> Tj\nET\n") + word
                                     << QStringLiteral("\u062A\u0628");
        QTest::newRow("Latin only") << QByteArray("BT\n/F1 10 Tf 1 0 0 -1 0 0 Tm\n10 -50 Td <0004> Tj\nET\n")
                                    << QString();
        QTest::newRow("inline image") << "BI /W 1 /H 1 ID x EI\n" + word << QStringLiteral("refused");
    }

    void linesContent()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        ReportTextRuns::Font font;
        font.text = {{1, QStringLiteral("\u0628")},
                     {2, QStringLiteral("\u062A")},
                     {3, QStringLiteral(":")},
                     {4, QStringLiteral("a")}};
        font.widths = {{1, 500}, {2, 500}, {3, 300}, {4, 500}};
        font.invisible = {{0x0628, 10}, {0x062A, 11}, {u':', 12}, {u'a', 13}, {0x200E, 14}, {0x200F, 15}};
        const std::optional<QByteArray> layered = ReportTextLines::layered(content, {{"/F1", &font}});
        if (text == QLatin1String("refused")) {
            QVERIFY(!layered);
            return;
        }
        QVERIFY(layered);
        if (text.isEmpty()) {
            QCOMPARE(*layered, content);
            return;
        }
        QCOMPARE(invisibleLetters(*layered, font), text);
        // The drawn glyphs as they were, inside their spans.
        QString drawn = QString::fromLatin1(*layered);
        drawn.remove(QRegularExpression(QStringLiteral("\\nq BT\\n[^\\n]*3 Tr[^\\n]*\\nET Q\\n")));
        const qsizetype spans = drawn.count(QLatin1String("/Span << /ActualText <FEFF> >> BDC"));
        QCOMPARE(spans, drawn.count(QLatin1String("EMC\n")));
        QVERIFY(spans >= 1);
        drawn.remove(QStringLiteral("\n/Span << /ActualText <FEFF> >> BDC")).remove(QStringLiteral("EMC\n"));
        QCOMPARE(drawn.toLatin1(), content);
    }
};

QTEST_MAIN(TestReportReadingOrder)
#include "tst_report_reading_order.moc"
