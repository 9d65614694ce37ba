// How the values that the display helpers give are laid out on the screen in a
// right-to-left sentence: a signed number keeps its sign in front, a value of
// one piece (a time, a file name, an address, a path) is never parted by a
// wrapped line and reads in its order, a path too wide for its line is cut in
// the middle, and a line cut at its end keeps the start of the value it cuts.
// Laid out by Qt as the windows lay out their texts, in each set of the test
// fonts.

#include "core/util/DisplayText.h"
#include "shared/interfacetext/FittedText.h"
#include "tests/support/DrawnText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTest>
#include <QTextLayout>

namespace {

constexpr QChar Ellipsis(0x2026);

// Whether a line of the text wrapped at the width starts inside the characters
// from `start` to `end`.
bool partedInside(const QString& text, qsizetype start, qsizetype end, qreal width, QTextOption::WrapMode wrap,
                  const QFont& font)
{
    for (const int at : DrawnText::lineStarts(text, width, wrap, font)) {
        if (at > start && at < end)
            return true;
    }
    return false;
}

// The widest line of the text wrapped at the width at word boundaries only.
qreal widestWordWrappedLine(const QString& text, qreal width, const QFont& font)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return widest;
}

} // namespace

class TestDisplayLayout : public QObject
{
    Q_OBJECT

private slots:
    // A number in its isolate reads with its sign first, from the left, after
    // an Arabic label; without the isolate the line's direction puts the sign
    // behind the digits ("1-").
    void signedNumbersKeepTheirSign_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("isolated");
        QTest::addColumn<QString>("drawnFirst");
        QTest::newRow("source port") << "منفذ المصدر: "
                                     << "-1" << true << "-1";
        QTest::newRow("network error") << "رمز خطأ الشبكة: "
                                       << "-202" << true << "-202";
        QTest::newRow("fraction") << "القيمة: "
                                  << "-0.5" << true << "-0.5";
        QTest::newRow("plus sign") << "الإزاحة: "
                                   << "+3" << true << "+3";
        QTest::newRow("two numbers") << "المدى: "
                                     << "-1 / -202" << true << "-1 / -202";
        QTest::newRow("without isolate") << "منفذ المصدر: "
                                         << "-1" << false << "1-";
    }

    void signedNumbersKeepTheirSign()
    {
        QFETCH(QString, label);
        QFETCH(QString, value);
        QFETCH(bool, isolated);
        QFETCH(QString, drawnFirst);
        const QString line = label + (isolated ? DisplayText::leftToRight(value) : value);
        // The font that the records' views ask for, which falls back to another.
        const QString drawn = DrawnText::leftToRight(line, QFont(QStringLiteral("Consolas")));
        QVERIFY2(drawn.startsWith(drawnFirst), qPrintable(drawn));
    }

    // A wrapped line starts before the value or after it, never inside, at every
    // width on which the value fits; without the helper it is parted.
    void unbrokenValuesStayWhole_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("wrap");
        // The failure notice's time, wrapped at words or anywhere.
        QTest::newRow("time") << "انتهى التقاط حركة الشبكة (PCAP) مبكرًا، في "
                              << "2026-12-30 16:54:23.647 UTC"
                              << ": tshark was ended by signal 9 (SIGKILL)"
                              << int(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // The saved archive's file name after its folder, wrapped at words.
        QTest::newRow("file name") << "/work/cases/offline.quorvex.local/90fee3d3/C-20261230-164854557UTC/"
                                   << "A-20261230-164911532UTC-archive.zip"
                                   << "" << int(QTextOption::WordWrap);
        QTest::newRow("file name with spaces") << "الأرشيف المحفوظ: /tmp/"
                                               << "case 7 - A-1-archive.zip"
                                               << "" << int(QTextOption::WordWrap);
    }

    void unbrokenValuesStayWhole()
    {
        QFETCH(QString, before);
        QFETCH(QString, value);
        QFETCH(QString, after);
        QFETCH(int, wrap);
        const QFont font;
        const auto partedAt = [&](const QString& shown, qreal width) {
            const qsizetype start = before.size() + 1;
            return partedInside(before + DisplayText::leftToRight(shown) + after, start, start + shown.size(), width,
                                QTextOption::WrapMode(wrap), font);
        };
        const QString whole = DisplayText::unbroken(value);
        // Wide enough for the value and what clings to it, measured in the
        // sentence: its digits take the widths of the sentence's script.
        const QString clinging = DisplayText::leftToRight(whole) + after.section(QLatin1Char(' '), 0, 0);
        const qreal least =
            DrawnText::naturalWidth(before + clinging, font) - DrawnText::naturalWidth(before, font) + 2;
        bool plainParted = false;
        for (qreal width = least; width < least * 3; width += 3) {
            QVERIFY2(!partedAt(whole, width), qPrintable(QStringLiteral("parted at the width %1").arg(width)));
            plainParted = plainParted || partedAt(value, width);
        }
        QVERIFY2(plainParted, "the plain value was never parted: the case shows nothing");
        QCOMPARE(DisplayText::withoutIsolates(whole).replace(QChar(0x00A0), QLatin1Char(' ')), value);
    }

    // A cut row's tool tip wraps its sentence between words, never inside an
    // address or a path that stands in it as a value: the opener of a tab's
    // opening never reads "http://" on one line and the rest on the next.
    void toolTipValuesStayWhole_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("after");
        const QString opener = QStringLiteral("http://127.0.0.1:41873/tabs.html");
        QTest::newRow("tab's opening") << "فُتحت علامة تبويب عبر رابط؛ الصفحة الفاتحة: " << opener << "";
        QTest::newRow("tab's opening in English") << "Tab opened by a link; opener: " << opener << "";
        QTest::newRow("address inside a sentence") << "تعذّر التقاط الصفحة " << opener << " (انتهت المهلة)";
    }

    void toolTipValuesStayWhole()
    {
        QFETCH(QString, before);
        QFETCH(QString, value);
        QFETCH(QString, after);
        const QFont font;
        const QString plain = before + DisplayText::firstStrong(value) + after;
        const QString shown = DisplayText::unbrokenValues(plain);
        const qsizetype start = before.size() + 1;
        const qsizetype end = shown.size() - after.size() - 1;
        const qreal least = DrawnText::naturalWidth(DisplayText::unbroken(value), font) + 2;
        bool plainParted = false;
        for (qreal width = least; width < least * 3; width += 3) {
            QVERIFY2(!partedInside(shown, start, end, width, QTextOption::WrapAtWordBoundaryOrAnywhere, font),
                     qPrintable(QStringLiteral("parted at the width %1").arg(width)));
            plainParted = plainParted || partedInside(plain, start, start + value.size(), width,
                                                      QTextOption::WrapAtWordBoundaryOrAnywhere, font);
        }
        QVERIFY2(plainParted, "the plain address was never parted: the case shows nothing");
        QCOMPARE(DisplayText::withoutIsolates(shown), DisplayText::withoutIsolates(plain));
        // A value with white space keeps its breaks.
        const QString spaced = DisplayText::firstStrong(QStringLiteral("tshark was ended by signal 9"));
        QCOMPARE(DisplayText::unbrokenValues(spaced), spaced);
    }

    // A path in a sentence of either direction is one left-to-right run: whole
    // on its line at every width it fits, its leading "/" first; on a narrower
    // line cut in the middle, still one run of its start and end, the whole
    // path the cut's tool tip and copy. Without its isolate, right to left, its
    // leading "/" stands at its far end.
    void pathsStayOneRun_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("path");
        const QString archive = QStringLiteral("/work/cases/offline.quorvex.local/90fee3d3/C-20261231-005611191UTC/"
                                               "A-20261231-010721841UTC-archive.zip");
        QTest::newRow("integrity details") << "عدم تطابق التجزئة (المسجَّلة / الفعلية): " << archive;
        QTest::newRow("password missing") << "يلزم إدخال كلمة مرور صالحة للأرشيف: " << archive;
        QTest::newRow("path with spaces") << "نسخة مختلفة: " << QStringLiteral("/cases/C-1/A-1/Chain of Custody/log");
        QTest::newRow("English") << "Hash mismatch (recorded / actual): " << archive;
    }

    void pathsStayOneRun()
    {
        QFETCH(QString, before);
        QFETCH(QString, path);
        const QFont font;
        const QString text = before + DisplayText::leftToRight(path);
        const bool rightToLeft = text.isRightToLeft();
        const qreal least = DrawnText::naturalWidth(path, font) + 4;
        bool plainParted = false;
        for (qreal width = least; width < least * 2; width += 5) {
            const QList<FittedText::Piece> pieces = FittedText::fitValues(text, font, width);
            QCOMPARE(pieces.size(), 2);
            QVERIFY(pieces.at(1).value && !pieces.at(1).cut);
            const QString shown = FittedText::shown(pieces);
            QVERIFY2(!partedInside(shown, before.size() + 1, shown.size() - 1, width,
                                   QTextOption::WrapAtWordBoundaryOrAnywhere, font),
                     qPrintable(QStringLiteral("parted at the width %1").arg(width)));
            plainParted = plainParted || partedInside(text, before.size() + 1, text.size() - 1, width,
                                                      QTextOption::WrapAtWordBoundaryOrAnywhere, font);
            QCOMPARE(FittedText::copied(pieces, 0, shown.size()), DisplayText::withoutIsolates(text));
        }
        QVERIFY2(plainParted, "the plain path was never parted: the case shows nothing");
        // Drawn with the no-break spaces that keep it whole.
        const auto drawn = [&](const QString& shown) {
            return DrawnText::leftToRight(shown, font).replace(QChar(0x00A0), u' ');
        };
        QVERIFY2(drawn(FittedText::shown(FittedText::fitValues(text, font, least))).contains(path),
                 "the path does not read in its order");
        if (rightToLeft) {
            QVERIFY2(!DrawnText::leftToRight(before + path, font).contains(path),
                     "the path without its isolate read in its order: the case shows nothing");
        }

        for (const qreal width : {least / 2, least / 3}) {
            const QList<FittedText::Piece> pieces = FittedText::fitValues(text, font, width);
            QVERIFY(pieces.at(1).cut);
            const QString shown = FittedText::shown(pieces);
            const QString cut = DisplayText::withoutIsolates(pieces.at(1).shown).replace(QChar(0x00A0), u' ');
            QVERIFY2(cut.size() < path.size() && cut.contains(Ellipsis) && cut.startsWith(path.left(2)) &&
                         cut.endsWith(path.right(2)),
                     qPrintable(cut));
            QVERIFY2(DrawnText::naturalWidth(pieces.at(1).shown, font) <= width, qPrintable(cut));
            QVERIFY2(!partedInside(shown, before.size() + 1, shown.size() - 1, width,
                                   QTextOption::WrapAtWordBoundaryOrAnywhere, font),
                     qPrintable(QStringLiteral("cut path parted at the width %1").arg(width)));
            QVERIFY2(drawn(shown).contains(cut), "the cut path does not read in its order");
            QCOMPARE(FittedText::cutValueAt(pieces, shown.size() - 3), path);
            QCOMPARE(FittedText::cutValueAt(pieces, 1), QString());
            QCOMPARE(FittedText::copied(pieces, 0, shown.size()), DisplayText::withoutIsolates(text));
            // A copy of the words alone has no part of the path.
            QCOMPARE(FittedText::copied(pieces, 0, before.size()), before);
        }
        // A value shown with no-break spaces (a time) is copied with spaces.
        const QString time = QStringLiteral("2026-12-31 01:39:15.710 UTC");
        const QList<FittedText::Piece> timed =
            FittedText::fitValues(before + DisplayText::leftToRight(DisplayText::unbroken(time)), font, least);
        QCOMPARE(FittedText::copied(timed, 0, FittedText::shown(timed).size()), before + time);
        // So is a name kept unbroken in its own direction (a certificate's subject).
        const QString subject = QStringLiteral("CN=Quorvex Stand-in TSA,O=Quorvex Stand-in");
        const QList<FittedText::Piece> named =
            FittedText::fitValues(before + DisplayText::firstStrong(DisplayText::unbroken(subject)), font, least);
        QCOMPARE(FittedText::copied(named, 0, FittedText::shown(named).size()), before + subject);
    }

    // The digits at a value's start take the script of the words before them,
    // and with it their font: after Arabic words an Arabic font's, wider than
    // the value's own. Fitted to the room it has as it is drawn there, the value
    // is whole on its line at every width, cut in the middle where it is wider.
    void valuesAfterWordsOfAnotherScriptStayWhole_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("value");
        QTest::newRow("digest led by digits") << "\u200Fتجزئة SHA2_256 للملف المختوم: "
                                              << "7395bf3af76a652833119104d1e5b2c4a9f08e7d5dee5770267e3ba90b18174e";
        QTest::newRow("name led by digits") << "\u200Fالنسخة في مجلد القضية تختلف عن الملف المختوم: "
                                            << "20270102-081200000UTC-1234567890-summary.json";
    }

    void valuesAfterWordsOfAnotherScriptStayWhole()
    {
        QFETCH(QString, before);
        QFETCH(QString, value);
        const QFont font;
        const QString text = before + DisplayText::leftToRight(value);
        const qreal alone = DrawnText::naturalWidth(value, font);
        for (qreal width = alone / 2; width < alone * 1.2; width += 1) {
            const QList<FittedText::Piece> pieces = FittedText::fitValues(text, font, width);
            QCOMPARE(pieces.size(), 2);
            const QString shown = FittedText::shown(pieces);
            QVERIFY2(!partedInside(shown, before.size() + 1, shown.size() - 1, width,
                                   QTextOption::WrapAtWordBoundaryOrAnywhere, font),
                     qPrintable(QStringLiteral("parted at the width %1: %2").arg(width).arg(shown)));
            const QString elided = FittedText::elidedValueInMiddle(text, font, width + DrawnText::naturalWidth(before));
            QVERIFY2(DrawnText::naturalWidth(elided, font) <= width + DrawnText::naturalWidth(before),
                     qPrintable(QStringLiteral("wider than the width %1: %2").arg(width).arg(elided)));
        }
    }

    // Words of the other direction than their sentence (the system's message
    // after a path in an Arabic sentence) stand whole on a line that holds
    // them: a line once ended on "No" at the left of the path and the next
    // began with "space left on device."; words of the sentence's own
    // direction, and words wider than a line, break as words.
    void wordsOfTheOtherDirectionStayWhole_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("words");
        QTest::addColumn<bool>("whole");
        const QString path = DisplayText::leftToRight(QStringLiteral("/tmp/case/Evidences/E-1/cut-plain.bin"));
        QTest::newRow("English words in an Arabic sentence")
            << QStringLiteral("تعذّرت الكتابة في ") + path + QStringLiteral(": ") << "No space left on device" << true;
        QTest::newRow("Arabic words in an English sentence")
            << "cannot write " + path + ": " << QStringLiteral("لا توجد مساحة كافية على الجهاز") << true;
        QTest::newRow("English words in an English sentence") << "cannot write " + path + ": "
                                                              << "No space left on device" << false;
    }

    void wordsOfTheOtherDirectionStayWhole()
    {
        QFETCH(QString, before);
        QFETCH(QString, words);
        QFETCH(bool, whole);
        const QFont font;
        const QString text = before + DisplayText::firstStrong(words) + QLatin1Char('.');
        const qreal wordsWidth = DrawnText::naturalWidth(words, font);
        const qreal pathWidth = DrawnText::naturalWidth(QStringLiteral("/tmp/case/Evidences/E-1/cut-plain.bin"), font);
        int parted = 0;
        for (qreal width = std::max(wordsWidth, pathWidth) + 10; width < wordsWidth * 3; width += 5) {
            const QList<FittedText::Piece> pieces = FittedText::fitValues(text, font, width);
            const QString shown = FittedText::shown(pieces);
            const qsizetype start = shown.lastIndexOf(DisplayText::FirstStrongIsolate) + 1;
            const qsizetype end = shown.lastIndexOf(DisplayText::PopDirectionalIsolate);
            const bool inside = partedInside(shown, start, end, width, QTextOption::WrapAtWordBoundaryOrAnywhere, font);
            if (whole)
                QVERIFY2(!inside, qPrintable(QStringLiteral("parted at the width %1: %2").arg(width).arg(shown)));
            parted += inside ? 1 : 0;
            QCOMPARE(FittedText::copied(pieces, 0, shown.size()), DisplayText::withoutIsolates(text));
        }
        if (!whole)
            QVERIFY2(parted > 0, "no width parted the words of the sentence's own direction");
        // Narrower than the words: they break as words, the text unchanged.
        const QList<FittedText::Piece> narrow = FittedText::fitValues(text, font, wordsWidth / 2);
        QVERIFY(FittedText::shown(narrow).contains(DisplayText::firstStrong(words)));
    }

    // A box that keeps digests whole never cuts one: a reader compares it
    // character by character (the import's warning cut its SHA-256 in the
    // middle where the box was a pixel narrower than the digest measured in
    // its line). Narrower than the digest, the line wraps it; a path of the
    // same width is still cut, and elsewhere a digest is cut as any value.
    void digestsStayWholeWhereAsked()
    {
        const QFont font;
        const QString digest = QStringLiteral("0319c84972073efa1f982bb476e4809629730d16fd8fb71f85aaa3eb6ad09be5");
        const QString path = QStringLiteral("/tmp/case/Evidences/E-1/0319c84972073efa1f982bb476e4809629730d16fd.zip");
        const qreal full = DrawnText::naturalWidth(digest, font);
        for (qreal width = full / 3; width < full * 1.5; width += 5) {
            for (const QString& label : {QStringLiteral("SHA2_256 actual: "), QStringLiteral("MD5: ")}) {
                const QList<FittedText::Piece> pieces = FittedText::fitValues(label + DisplayText::leftToRight(digest),
                                                                              font, width, FittedText::Digests::Whole);
                QCOMPARE(pieces.size(), 2);
                QVERIFY2(!pieces.at(1).cut, qPrintable(QStringLiteral("cut at the width %1").arg(width)));
                QVERIFY(FittedText::shown(pieces).contains(digest));
            }
        }
        QVERIFY(FittedText::fitValues(QStringLiteral("Path: ") + DisplayText::leftToRight(path), font, full / 2,
                                      FittedText::Digests::Whole)
                    .at(1)
                    .cut);
        QVERIFY(FittedText::fitValues(QStringLiteral("MD5: ") + DisplayText::leftToRight(digest), font, full / 2)
                    .at(1)
                    .cut);
    }

    // What stands against a value without a space (a quote, a bracket, a full
    // stop) shares its line: a value cut to the whole line would still be
    // parted there, at a hyphen or anywhere ("…-" | "hashlist.txt").
    void clingingValuesStayWhole_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("after");
        const QString name = QStringLiteral("A-20261231-010721841UTC-E-20261231-010731000UTC-hashlist.txt");
        QTest::newRow("quoted, asked") << "Permanently delete the case copy of \"" << name
                                       << "\"? The original source file is not affected.";
        QTest::newRow("in brackets") << "RFC 3161 time stamp missing: the case summary (" << name << ")";
        QTest::newRow("ending a right-to-left sentence")
            << "للوثوق بهذه الجهة، أضف شهادة CA الخاصة بها إلى "
            << QStringLiteral("/work/build/offline-profile/home/offline.quorvex.local/ts/cacert.pem") << ".";
    }

    void clingingValuesStayWhole()
    {
        QFETCH(QString, before);
        QFETCH(QString, value);
        QFETCH(QString, after);
        const QFont font;
        const QString text = before + DisplayText::leftToRight(value) + after;
        const qreal full = DrawnText::naturalWidth(value, font);
        int cuts = 0;
        for (qreal width = full / 3; width < full * 1.5; width += 7) {
            const QList<FittedText::Piece> pieces = FittedText::fitValues(text, font, width);
            QCOMPARE(pieces.size(), 3);
            const QString shown = FittedText::shown(pieces);
            const qsizetype start = pieces.at(0).shown.size() + 1;
            const qsizetype end = start + pieces.at(1).shown.size() - 2;
            QVERIFY2(!partedInside(shown, start, end, width, QTextOption::WrapAtWordBoundaryOrAnywhere, font),
                     qPrintable(QStringLiteral("parted at the width %1: %2").arg(width).arg(shown)));
            cuts += pieces.at(1).cut ? 1 : 0;
            QCOMPARE(FittedText::copied(pieces, 0, shown.size()), DisplayText::withoutIsolates(text));
        }
        QVERIFY2(cuts > 3, "no width cut the value");
    }

    // A line cut at its end keeps the start of the value it cuts, and the
    // ellipsis stands at the end of the line: right to left at its left, before
    // the value's start, never between the value and the words before it
    // ("ينتهي …:23 2026-12-30").
    void cutValuesKeepTheirStart_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");
        const QString expiry = QStringLiteral("2026-12-30 22:30:23 UTC");
        QTest::newRow("cookie expiry") << "المصدر=غير مُعيَّن  ·  ينتهي " << expiry;
        QTest::newRow("certificate digest")
            << "المُصدِر: CA  ·  SHA-256 " << QStringLiteral("3f2a9c0d1e4b5a6978c0ffee1234abcd");
        QTest::newRow("English expiry") << "Source=UNSET  ·  Expires " << expiry;
    }

    void cutValuesKeepTheirStart()
    {
        QFETCH(QString, label);
        QFETCH(QString, value);
        const QFont font;
        const QString text = label + DisplayText::leftToRight(value);
        const bool rightToLeft = text.isRightToLeft();
        const qreal full = DrawnText::naturalWidth(text, font);
        int cuts = 0;
        bool plainBetween = false;
        for (qreal width = DrawnText::naturalWidth(label, font); width < full - 1; width += 2) {
            const QString elided = FittedText::elidedAtEnd(text, font, width);
            const QString plain = DisplayText::withoutIsolates(elided);
            QVERIFY2(plain.endsWith(Ellipsis), qPrintable(plain));
            if (!plain.startsWith(label))
                continue;
            QString kept = plain.mid(label.size());
            kept.chop(1);
            if (kept.isEmpty())
                continue;
            ++cuts;
            QVERIFY2(value.startsWith(kept), qPrintable(kept));
            const QString drawn = DrawnText::leftToRight(elided, font);
            if (rightToLeft)
                QVERIFY2(drawn.startsWith(Ellipsis + kept), qPrintable(drawn));
            else
                QVERIFY2(drawn.endsWith(kept + Ellipsis), qPrintable(drawn));
            const QString qtOwn =
                DrawnText::leftToRight(QFontMetricsF(font).elidedText(text, Qt::ElideRight, width), font);
            plainBetween = plainBetween || !qtOwn.startsWith(Ellipsis);
        }
        QVERIFY2(cuts > 5, "no width cut the value");
        QCOMPARE(FittedText::elidedAtEnd(text, font, full + 1), text);
        if (rightToLeft)
            QVERIFY2(plainBetween, "Qt's own cut put its ellipsis at the line's end: the case shows nothing");
    }

    // A path in a long wrapped text (the integrity log) starts a line only
    // after one of its separators, never inside a name ("...UTC-summary-json-" |
    // "timestamp.json"), at every width that holds its longest name; its copy
    // is the path as it was.
    void pathsBreakAtTheirSeparators_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("path");
        QTest::newRow("receipt") << "[Verified] A-20270101-023310250UTC / "
                                 << "Evidences/E-20270101-023402554UTC-summary-json-timestamp.json";
        QTest::newRow("absolute, a name after a separator starting with digits")
            << "[Altered] "
            << "/work/build/offline-profile/home/offline.quorvex.local/90fee3d3/C-20270101-060256303UTC/"
               "A-20270101-060312806UTC/Evidences/E-20270101-060421715UTC-Evidence-Report-Redacted.json";
        QTest::newRow("right to left") << "[تم التحقق] A-1 / "
                                       << "Evidences/E-20270101-023402554UTC-summary-json-timestamp.json";
    }

    void pathsBreakAtTheirSeparators()
    {
        QFETCH(QString, before);
        QFETCH(QString, path);
        const QFont font;
        const QString shown = DisplayText::leftToRight(DisplayText::unbrokenBetweenSeparators(path));
        QCOMPARE(DisplayText::withoutIsolates(shown), path);
        const QString text = before + shown + QStringLiteral(" | SHA2_256 / SHA3_256 / MD5");
        qreal longestName = 0;
        for (const QString& name : path.split(QLatin1Char('/')))
            longestName = std::max(longestName, DrawnText::naturalWidth(name + QLatin1Char('/'), font));
        const qsizetype start = before.size();
        bool plainParted = false;
        for (qreal width = longestName + 4; width < DrawnText::naturalWidth(text, font); width += 7) {
            for (const int at : DrawnText::lineStarts(text, width, QTextOption::WrapAtWordBoundaryOrAnywhere, font)) {
                if (at <= start || at >= start + shown.size())
                    continue;
                // After a separator, or after the break that follows one.
                const QChar previous = text.at(at - 1) == QChar(0x200B) ? text.at(at - 2) : text.at(at - 1);
                QVERIFY2(previous == QLatin1Char('/'),
                         qPrintable(QStringLiteral("a line starts at \"%1\" at the width %2")
                                        .arg(DisplayText::withoutIsolates(text.mid(at, 12)))
                                        .arg(width)));
            }
            const QString plain = before + path + QStringLiteral(" | SHA2_256 / SHA3_256 / MD5");
            for (const int at : DrawnText::lineStarts(plain, width, QTextOption::WrapAtWordBoundaryOrAnywhere, font))
                plainParted = plainParted || (at > start && at < start + path.size() && plain.at(at - 1) != '/');
        }
        QVERIFY2(plainParted, "the plain path was never parted inside a name: the case shows nothing");
    }

    // A stored text's value of one piece (a path in its first-strong isolate,
    // as the completion box and the review prompt show the errors file's
    // lines) is cut in the middle of its folders where the line is narrower
    // than it, its file's own name kept whole: no line runs past the edge (it
    // was cut there, the name lost), and the copy and the tool tip hold it whole.
    void storedValuesFitTheirLine_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("left to right") << "Capture Error: the screenshot could not be saved: cannot create "
                                       << ": No space left on device.";
        QTest::newRow("right to left") << "خطأ في الالتقاط: تعذّر حفظ لقطة الشاشة: تعذّر إنشاء "
                                       << ": No space left on device.";
        QTest::newRow("right to left, words after the value") << "خطأ في الالتقاط: تعذّر حفظ لقطة الشاشة: تعذّر إنشاء "
                                                              << ": تعذّر إنشاء المجلد";
    }

    void storedValuesFitTheirLine()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        const QString name = QStringLiteral("/E-20270103-082818671UTC-Screenshot-A4.png");
        const QString path = QStringLiteral("/home/investigator/offline-profile/home/offline.quorvex.local/90fee3d3/"
                                            "C-20270103-081000440UTC/A-20270103-082704578UTC/Evidences/"
                                            "E-20270103-082818671UTC") +
                             name;
        const QFont font;
        const QString text = DisplayText::unbrokenValues(before + DisplayText::firstStrong(path) + after);
        int cuts = 0;
        for (qreal width = DrawnText::naturalWidth(name, font) * 1.5; width < DrawnText::naturalWidth(path, font) * 1.2;
             width += 13) {
            const QList<FittedText::Piece> pieces = FittedText::fitValues(text, font, width);
            const QString shown = FittedText::shown(pieces);
            QVERIFY2(widestWordWrappedLine(shown, width, font) <= width,
                     qPrintable(QStringLiteral("wider than %1: %2").arg(width).arg(shown)));
            const auto value = std::find_if(pieces.cbegin(), pieces.cend(),
                                            [](const FittedText::Piece& piece) { return piece.value; });
            QVERIFY(value != pieces.cend());
            QCOMPARE(value->whole, path);
            if (value->cut) {
                ++cuts;
                const QString drawn = DisplayText::withoutIsolates(value->shown);
                QVERIFY2(drawn.endsWith(Ellipsis + name) || drawn.endsWith(name), qPrintable(drawn));
                QVERIFY2(drawn.contains(Ellipsis), qPrintable(drawn));
                const qsizetype at = shown.indexOf(value->shown);
                QCOMPARE(FittedText::cutValueAt(pieces, at + 1), path);
            }
            QCOMPARE(FittedText::copied(pieces, 0, shown.size()),
                     DisplayText::withoutIsolates(text).replace(QChar(0x00A0), QLatin1Char(' ')));
        }
        QVERIFY2(cuts > 3, "no width cut the value");
    }

    // A line that ends in a digest, too narrow for it, keeps the words before
    // it and cuts the digest in its middle: its start and its end, in their
    // order in either direction, the line as wide as it may be.
    void digestsCutInTheirMiddle_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("left to right") << " · SHA-256 ";
        QTest::newRow("right to left") << "المُصدِر: CA  ·  SHA-256 ";
    }

    void digestsCutInTheirMiddle()
    {
        QFETCH(QString, label);
        const QString digest = QStringLiteral("3f2a9c0d1e4b5a6978c0ffee1234abcd3f2a9c0d1e4b5a6978c0ffee12345678");
        const QFont font;
        const QString text = label + DisplayText::leftToRight(digest);
        const qreal full = DrawnText::naturalWidth(text, font);
        int cuts = 0;
        for (qreal width = DrawnText::naturalWidth(label + QStringLiteral("0123…4567"), font) + 4; width < full - 1;
             width += 3) {
            const QString elided = FittedText::elidedValueInMiddle(text, font, width);
            QVERIFY2(DrawnText::naturalWidth(elided, font) <= width, qPrintable(elided));
            const QString plain = DisplayText::withoutIsolates(elided);
            QVERIFY2(plain.startsWith(label), qPrintable(plain));
            const QStringList halves = plain.mid(label.size()).split(Ellipsis);
            QCOMPARE(halves.size(), 2);
            QVERIFY2(halves.first().size() >= 4 && halves.last().size() >= 4, qPrintable(plain));
            QVERIFY(digest.startsWith(halves.first()));
            QVERIFY(digest.endsWith(halves.last()));
            QVERIFY2(DrawnText::leftToRight(elided, font).contains(halves.first() + Ellipsis + halves.last()),
                     qPrintable(DrawnText::leftToRight(elided, font)));
            ++cuts;
        }
        QVERIFY(cuts > 5);
        QCOMPARE(FittedText::elidedValueInMiddle(text, font, full + 3), text);
    }
};

QTEST_MAIN(TestDisplayLayout)
#include "tst_display_layout.moc"
