// Typed values read back from a report's text layer as typed, with no
// direction mark of the layer where poppler's reading needs none, and the
// marks the layer sets beside a line's own reading: at a row's label, and
// those that keep a page's reading direction in a line that is not a value.

#include "ReportTestSupport.h"
#include "core/library/Catalogues.h"
#include "core/records/InterfaceTranslators.h"
#include "core/reports/Report.h"
#include "core/reports/ReportTextMarks.h"

#include <QGuiApplication>
#include <QTest>

#include <algorithm>
#include <optional>

using namespace ReportTest;

namespace {

// A line of pdftotext's reading, and whether its page was read right to left
// (every line of such a page opens with an embedding).
struct ReadLine
{
    QString text;
    bool rightToLeftPage = false;
};

// The line without the embeddings pdftotext adds to its reading: on a page
// read right to left the line within U+202B…U+202C and each section of the
// other direction within U+202A…U+202C, on a page read left to right each
// section of the other direction within U+202B…U+202C. Empty where an
// embedding stands anywhere else, or a section of either kind holds a letter
// of the other direction: then the text layer carries it.
std::optional<QString> withoutReaderEmbeddings(QString line, bool rightToLeftPage)
{
    const QChar leftToRight(0x202A);
    const QChar rightToLeft(0x202B);
    const QChar pop(0x202C);
    line = line.trimmed();
    if (rightToLeftPage) {
        if (!line.startsWith(rightToLeft) || !line.endsWith(pop))
            return std::nullopt;
        line = line.mid(1, line.size() - 2);
    }
    const auto letter = [](QChar c, bool rightToLeftLetter) {
        return rightToLeftLetter ? c.direction() == QChar::DirR || c.direction() == QChar::DirAL
                                 : c.direction() == QChar::DirL;
    };
    QString text;
    bool other = false; // inside a section of the other direction
    for (const QChar c : std::as_const(line)) {
        if (!other && c == (rightToLeftPage ? leftToRight : rightToLeft))
            other = true;
        else if (other && c == pop)
            other = false;
        else if (c == leftToRight || c == rightToLeft || c == pop || letter(c, rightToLeftPage == other))
            return std::nullopt;
        else
            text += c;
    }
    if (other)
        return std::nullopt;
    return text;
}

// The lines of each page as pdftotext reads them; a line with an embedding
// that pdftotext does not add fails the test.
QList<ReadLine> readLines(const QString& pdf)
{
    QList<ReadLine> lines;
    for (int page = 1; page <= pageCount(pdf); ++page) {
        const QString text =
            tool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                               QString::number(page), pdf, QStringLiteral("-")});
        QStringList pageLines;
        bool embedded = true;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            if (line.trimmed().isEmpty())
                continue;
            embedded = embedded && line.trimmed().startsWith(QChar(0x202B));
            pageLines.append(line);
        }
        for (const QString& line : std::as_const(pageLines)) {
            const std::optional<QString> read = withoutReaderEmbeddings(line, embedded);
            if (!read) {
                QTest::qFail(
                    qPrintable(QStringLiteral("page %1: an embedding pdftotext does not add: %2").arg(page).arg(line)),
                    __FILE__, __LINE__);
                return {};
            }
            lines.append({*read, embedded});
        }
    }
    return lines;
}

// The format controls in the text: the direction marks U+200E and U+200F,
// and any embedding or isolate left.
qsizetype marksIn(const QString& text)
{
    return std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c.category() == QChar::Other_Format; });
}

// A fixture acquisition whose comment and evidence title hold a value, its
// reports made in a language: the language's catalogue and direction while it lives.
struct ValueInLanguage
{
    InterfaceTranslators translators;
    Acquired fixture{0};

    explicit ValueInLanguage(const QString& language) : translators(language, {QLatin1String(Catalogues::Library)})
    {
        QGuiApplication::setLayoutDirection(InterfaceTranslators::layoutDirection(language));
    }
    ~ValueInLanguage() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }
    ValueInLanguage(const ValueInLanguage&) = delete;
    ValueInLanguage& operator=(const ValueInLanguage&) = delete;

    bool hold(const QString& value)
    {
        if (!translators.missing().isEmpty() || !fixture.openDatabase())
            return false;
        fixture.acquisition.setComment(value);
        fixture.addEntry(evidenceId(1), QStringLiteral("Screenshot"), QStringLiteral("https://site.test/path/"))
            ->setPageTitle(value);
        return true;
    }
};

} // namespace

class TestReportTypedValues : public QObject
{
    Q_OBJECT

private slots:
    // A typed value reads back from the text layer exactly as typed,
    // pdftotext's own embeddings (U+202A to U+202C) aside, wherever the reports
    // show it: the acquisition's comment beside its label, an evidence's title
    // and comment in the evidence list and in the evidence report, in reports
    // made in Arabic, English and German; the value whole at the end of its
    // line, after its label. Only where poppler's reading cannot keep a blank
    // or bracket between a Latin and an Arabic run in place without one (a
    // Latin run, then a blank, then an Arabic one, on a page read right to
    // left) does the value hold a mark, as many as the reading needs.
    void typedValuesReadAsTyped_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("rightToLeftMarks"); // on a page read right to left
        QTest::addColumn<int>("leftToRightMarks");
        const struct
        {
            const char* name;
            QString value;
            int rightToLeftMarks;
            int leftToRightMarks;
        } values[] = {
            {"Arabic first", QStringLiteral("وصف الاستحواذ: every option on"), 0, 0},
            {"Latin first", QStringLiteral("every option on: وصف الاستحواذ"), 1, 0},
            {"Arabic", QStringLiteral("وصف الاستحواذ كامل"), 0, 0},
            {"Latin", QStringLiteral("Übersicht der Sitzung, alle Optionen an"), 0, 0},
            {"digits first", QStringLiteral("2027: وصف الاستحواذ"), 1, 0},
            {"digits last", QStringLiteral("وصف الاستحواذ 2027"), 0, 1},
            {"digits inside", QStringLiteral("الجلسة 12 من 15"), 1, 2},
            {"brackets and a stop", QStringLiteral("(وصف الاستحواذ)."), 0, 1},
            {"Latin in brackets last", QStringLiteral("فريق التحقيق (Köln)"), 1, 1},
        };
        for (const char* language : {"ar", "en", "de"}) {
            for (const auto& row : values)
                QTest::addRow("%s, %s", language, row.name)
                    << QString::fromLatin1(language) << row.value << row.rightToLeftMarks << row.leftToRightMarks;
        }
    }

    void typedValuesReadAsTyped()
    {
        QFETCH(QString, language);
        QFETCH(QString, value);
        QFETCH(int, rightToLeftMarks);
        QFETCH(int, leftToRightMarks);
        ValueInLanguage shown(language);
        QVERIFY(shown.hold(value));
        Acquired& fixture = shown.fixture;
        bool ok = false;
        tool(QStringLiteral("sqlite3"),
             {fixture.databasePath(),
              QStringLiteral("INSERT INTO EvidenceMeta VALUES ('%1', '%2')").arg(evidenceId(1), value)},
             &ok);
        QVERIFY(ok);
        QVERIFY(fixture.report());
        QVERIFY(fixture.evidenceReport(value, value));
        const QString evidencePdf = fixture.evidenceReportPath();

        // The acquisition's comment, the evidence's title and comment in the
        // list; the title and the comment in the evidence report.
        const QList<QPair<QString, int>> reports{{fixture.reportPath(), 3}, {evidencePdf, 2}};
        for (const auto& [pdf, places] : reports) {
            const QList<ReadLine> lines = readLines(pdf);
            if (QTest::currentTestFailed())
                return;
            QStringList found;
            QStringList wrong;
            for (const ReadLine& line : lines) {
                // The line without marks ends with the value; the marks from
                // the value's start on are those the reading needs.
                QString plain;
                QList<qsizetype> at; // each plain character's place in the line
                for (qsizetype k = 0; k < line.text.size(); ++k) {
                    if (marksIn(line.text.at(k)) == 0) {
                        plain += line.text.at(k);
                        at.append(k);
                    }
                }
                const QString trimmed = plain.trimmed();
                if (!trimmed.endsWith(value))
                    continue;
                const qsizetype start = plain.lastIndexOf(value);
                const QString label = plain.left(start).trimmed();
                const QString read = line.text.mid(at.at(start)).trimmed();
                const int needed = line.rightToLeftPage ? rightToLeftMarks : leftToRightMarks;
                found.append(read);
                if (marksIn(read) != needed || (!label.isEmpty() && !label.endsWith(QLatin1Char(':'))))
                    wrong.append(QStringLiteral("%1 (page read %2, %3 marks needed)")
                                     .arg(line.text, line.rightToLeftPage ? u"right to left" : u"left to right")
                                     .arg(needed));
            }
            QVERIFY2(
                wrong.isEmpty(),
                qPrintable(
                    QStringLiteral("%1: not read as typed:\n%2").arg(QFileInfo(pdf).fileName(), wrong.join(u'\n'))));
            QVERIFY2(found.size() == places, qPrintable(QStringLiteral("%1: %2 places, not %3:\n%4")
                                                            .arg(QFileInfo(pdf).fileName())
                                                            .arg(found.size())
                                                            .arg(places)
                                                            .arg(found.join(u'\n'))));
        }
    }

    // The text layer of scripts whose glyphs do not each name one letter (a
    // Devanagari conjunct, a vowel sign drawn before its consonant, a Tamil
    // vowel sign in two parts): it read "अ ध हण रपोट" for "अधिग्रहण रिपोर्ट",
    // and a word whose vowel sign stands over its letter in two ("के स").
    // The report's own texts in its language and a typed value read back as
    // drawn, in the acquisition and the evidence report, also beside the
    // right-to-left lines of an Arabic report.
    void scriptsReadAsDrawn_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("value");
        QTest::newRow("Hindi report, Hindi value")
            << QStringLiteral("hi") << QStringLiteral("क्षेत्रीय जाँच की टिप्पणी, केस पैकेज श्रृंखला द्वितीय");
        QTest::newRow("Hindi report, Latin value") << QStringLiteral("hi") << QStringLiteral("Übersicht (Köln)");
        QTest::newRow("English report, Hindi value") << QStringLiteral("en") << QStringLiteral("अधिग्रहण रिपोर्ट");
        QTest::newRow("Arabic report, Hindi value") << QStringLiteral("ar") << QStringLiteral("अधिग्रहण रिपोर्ट");
        QTest::newRow("German report, Tamil value") << QStringLiteral("de") << QStringLiteral("விசாரணை அறிக்கை");
    }

    void scriptsReadAsDrawn()
    {
        QFETCH(QString, language);
        QFETCH(QString, value);
        ValueInLanguage shown(language);
        QVERIFY(shown.hold(value));
        Acquired& fixture = shown.fixture;
        QVERIFY(fixture.report());
        QVERIFY(fixture.evidenceReport(value, value));

        const auto simplified = [](const QString& pdf) {
            QString text = allText(pdf);
            text.replace(QLatin1Char('\f'), QLatin1Char('\n'));
            return text.simplified();
        };
        const QString report = simplified(fixture.reportPath());
        const QString evidence = simplified(fixture.evidenceReportPath());
        QStringList own{Report::tr("Acquisition Report")};
        const QStringList evidenceOwn{Report::tr("EVIDENCE SUMMARY")};
        if (language == QLatin1String("hi")) {
            QVERIFY(own.first() != QLatin1String("Acquisition Report"));
            own << QStringLiteral("अधिग्रहण रिपोर्ट") << QStringLiteral("संस्करण");
        }
        for (const QString& text : std::as_const(own) + QStringList{value})
            QVERIFY2(report.contains(text), qPrintable(text + QLatin1Char('\n') + report));
        for (const QString& text : std::as_const(evidenceOwn) + QStringList{value})
            QVERIFY2(evidence.contains(text), qPrintable(text + QLatin1Char('\n') + evidence));
    }

    // The marks beyond a line's own reading: a row's label read first ends
    // its run with a mark where a neighbour on its baseline would join it,
    // the value beside it gets none, a line on another baseline none; where
    // the marks a value needs would turn the page's reading, the marks that
    // keep it go to the start of a line that is not a value.
    void marksBesideValues()
    {
        const auto logical = [](const QString& text) {
            QList<ReportTextOrder::Piece> pieces;
            for (const QChar c : text)
                pieces.append({c, 1, c.direction() == QChar::DirAL});
            return pieces;
        };
        const auto segment = [](double left, double baseline) {
            ReportTextMarks::Segment segment;
            segment.left = left;
            segment.right = left + 90;
            segment.baseline = baseline;
            segment.size = 10;
            return segment;
        };
        const QString label = QStringLiteral("التعليق:");
        const QChar leftToRight(ReportTextOrder::LeftToRightMark);
        const QChar rightToLeft(ReportTextOrder::RightToLeftMark);
        const auto marks = [](const QList<ReportTextOrder::Piece>& pieces) {
            QString text;
            for (const ReportTextOrder::Piece& piece : pieces)
                text += piece.c;
            return text;
        };

        // Right to left: the label at the right, its colon at its left end.
        for (const double baseline : {0.0, 30.0}) {
            QList<ReportTextMarks::Segment> row{segment(100, 0), segment(0, baseline)};
            row[0].logical = logical(label);
            row[1].drawn = QStringLiteral("every option on");
            row[1].value = true;
            QVERIFY(!ReportTextMarks::arrange(row, -20));
            QCOMPARE(marks(row[0].leftMarks), baseline == 0 ? QString(rightToLeft) : QString());
            QCOMPARE(marks(row[0].rightMarks + row[1].leftMarks + row[1].rightMarks), QString());
        }

        // Left to right, the Arabic value read first before a neighbour.
        QList<ReportTextMarks::Segment> cells{segment(0, 0), segment(100, 0)};
        cells[0].logical = logical(QStringLiteral("وصف"));
        cells[0].value = true;
        cells[1].drawn = QStringLiteral("x");
        QVERIFY(ReportTextMarks::arrange(cells, 20));
        QCOMPARE(marks(cells[0].rightMarks), QString(leftToRight));
        QCOMPARE(marks(cells[0].placed), QStringLiteral("فصو"));

        // A page of as many letters each way, read left to right: the value's
        // own mark (its closing bracket after the Arabic run) would turn it, so
        // the label, not the value, takes one that keeps it.
        QList<ReportTextMarks::Segment> page{segment(0, 0), segment(0, 30)};
        page[0].logical = logical(QStringLiteral("(وصف)"));
        page[0].value = true;
        page[1].logical = logical(label);
        QVERIFY(ReportTextMarks::arrange(page, 0));
        QCOMPARE(marks(page[0].placed), QStringLiteral("(") + rightToLeft + QStringLiteral(")فصو"));
        QCOMPARE(marks(page[0].leftMarks + page[0].rightMarks), QString());
        QCOMPARE(marks(page[1].leftMarks), QString(leftToRight));
    }
};

QTEST_MAIN(TestReportTypedValues)
#include "tst_report_typed_values.moc"
