// How the values that the display helpers give are laid out on the screen in a
// right-to-left sentence: a signed number keeps its sign in front, and a value
// of one piece (a time, a file name) is never parted by a wrapped line. Laid
// out by Qt as the windows lay out their texts, in each set of the test fonts.

#include "core/util/DisplayText.h"
#include "tests/support/DrawnText.h"

#include <QFont>
#include <QGuiApplication>
#include <QTest>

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
            const QString text = before + DisplayText::leftToRight(shown) + after;
            const qsizetype start = before.size() + 1;
            for (const int at : DrawnText::lineStarts(text, width, QTextOption::WrapMode(wrap), font)) {
                if (at > start && at < start + shown.size())
                    return true;
            }
            return false;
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
};

QTEST_MAIN(TestDisplayLayout)
#include "tst_display_layout.moc"
