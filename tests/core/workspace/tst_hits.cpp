// Search hits of indicators in a page's texts, and the highlighter's formats
// on a real text document.

#include "core/workspace/Highlighter.h"
#include "core/workspace/Hit.h"
#include "core/workspace/Hits.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// Values copied out of a Hit, so the checks compare plain data instead of going through the
// collector's pointers each time.
struct Found
{
    QString hit;
    int start;
    QString surrounding;
};

// The collector hands out its hits as variants that hold Hit pointers. Each one must really hold a
// Hit, because the pointer is dereferenced without a check. The order of the collector is kept,
// since the tests compare by index.
QList<Found> found(const Hits& hits)
{
    QList<Found> list;
    for (const QVariant& value : hits.hits()) {
        const Hit* one = value.value<Hit*>();
        list.append({one->hit(), one->start(), one->surrounding()});
    }
    return list;
}

// The ranges of the block that carry the match format.
QList<QPair<int, int>> redRanges(const QTextDocument& document)
{
    QList<QPair<int, int>> ranges;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Highlighter formats live in the layout of each block, not in the character formats of
        // the document, and their start counts from the block. Adding the block position gives a
        // document position: in "one\ntwo" the second block begins at 4, so a range at 0 there is
        // reported as 4.
        for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
            if (range.format.foreground().color() == QColor(Qt::red) && range.format.fontWeight() == 700)
                ranges.append({block.position() + range.start, range.length});
        }
    }
    return ranges;
}

} // namespace

class TestHits : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the expected hits and their starts in parallel lists, in the order in which
    // the collector reports them.
    void collect_data()
    {
        QTest::addColumn<QStringList>("indicators");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("hits");
        QTest::addColumn<QList<int>>("starts");
        // The search goes on one character after a hit's start, not after its end, so "aaa" yields
        // "aa" at 0 and again at 1.
        QTest::newRow("overlapping") << QStringList{"aa"} << "aaa" << QStringList{"aa", "aa"} << QList<int>{0, 1};
        // Only the text is lower-cased, not the indicator, so "Foo" is compared with "foo foo" and
        // cannot match. Callers have to pass lower-case indicators.
        QTest::newRow("upper-case-indicator-never") << QStringList{"Foo"} << "foo FOO" << QStringList() << QList<int>();
        QTest::newRow("text-lower-cased") << QStringList{"foo"} << "a FOO" << QStringList{"foo"} << QList<int>{2};
        QTest::newRow("across-a-line-feed") << QStringList{"ab"} << "xa\nb" << QStringList{"ab"} << QList<int>{1};
        // Indicators are plain text: the full stop does not match the x of "axb", and only the
        // literal "a.b" at 4 counts.
        QTest::newRow("regex-characters-plain")
            << QStringList{"a.b"} << "axb a.b" << QStringList{"a.b"} << QList<int>{4};
        // An empty string would be found at every position, so it has to be left out of the
        // search.
        QTest::newRow("empty-indicator-skipped") << QStringList{"", "b"} << "abc" << QStringList{"b"} << QList<int>{1};
        // Hits are grouped by indicator in list order, not sorted by position: b at 1 comes before
        // a at 0.
        QTest::newRow("indicator-order") << QStringList{"b", "a"} << "ab" << QStringList{"b", "a"} << QList<int>{1, 0};
    }

    void collect()
    {
        QFETCH(QStringList, indicators);
        QFETCH(QString, text);
        QFETCH(QStringList, hits);
        QFETCH(QList<int>, starts);
        Hits collector;
        collector.setIndicators(indicators);
        collector.collectHits(text, Enums::Text);
        const QList<Found> list = found(collector);
        // A failed QCOMPARE leaves the function, so comparing the sizes first keeps the indexes of
        // the loop within both lists.
        QCOMPARE(list.size(), hits.size());
        for (qsizetype i = 0; i < list.size(); ++i) {
            QCOMPARE(list.at(i).hit, hits.at(i));
            QCOMPARE(list.at(i).start, starts.at(i));
        }
    }

    // The text is 224 characters long, with the needles at 10 and 216. The surrounding text begins
    // 25 characters before a hit and is the hit's length plus 50 long, cut at the ends of the
    // text.
    void surroundings()
    {
        Hits collector;
        collector.setIndicators({QStringLiteral("needle")});
        const QString text = QString(10, QLatin1Char('x')) + QStringLiteral("needle") + QString(200, QLatin1Char('y')) +
                             QStringLiteral("needle") + QStringLiteral("zz");
        collector.collectHits(text, Enums::HTML);
        const QList<Found> list = found(collector);
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).start, 10);
        // 25 characters before 10 would lie before the text, so the start is moved to 0 while the
        // length stays 6 + 50 = 56.
        QCOMPARE(list.at(0).surrounding, text.left(6 + 50));
        // Here the part begins at 216 - 25 = 191 and the text ends after 33 characters, short of
        // the full 56.
        QCOMPARE(list.at(1).surrounding, text.mid(list.at(1).start - 25));
        QVERIFY(list.at(1).surrounding.endsWith(QStringLiteral("needlezz")));
    }

    void signalsModelsAndCurrent()
    {
        Hits collector;
        QSignalSpy model(&collector, &Hits::htmlModelChanged);
        QSignalSpy html(&collector, &Hits::htmlChanged);
        QSignalSpy hitsChanged(&collector, &Hits::hitsChanged);
        QSignalSpy query(&collector, &Hits::hitsQueryChanged);
        QSignalSpy current(&collector, &Hits::currentChanged);
        collector.collectHits(QStringLiteral("<a><b>"), Enums::Meta); // no indicators yet
        // One collect call sends these four signals once each in sum, even when there is nothing
        // to search for.
        QCOMPARE(model.size() + html.size() + hitsChanged.size() + query.size(), 4);
        QVERIFY(collector.hits().isEmpty());
        collector.setIndicators({QStringLiteral("b"), QStringLiteral("x"), QStringLiteral("c")});
        QCOMPARE(collector.hitsQuery(), QStringLiteral("b OR x OR c"));
        collector.collectHits(QStringLiteral("<A>\n<B>c"), Enums::HTML);
        collector.collectHits(QStringLiteral("bb"), Enums::HTML);
        // The first text gives one b and one c, the second two b, and x is found nowhere. Hits add
        // up over calls, and the Meta text collected before the indicators were set is not
        // searched afterwards.
        QCOMPARE(collector.hits().size(), 1 + 1 + 2);
        Hit* first = collector.hits().first().value<Hit*>();
        QCOMPARE(first->type(), QStringLiteral("HTML"));
        // The line model exists only while a hit is current, so callers must expect null.
        QVERIFY(!collector.htmlModel());
        collector.setCurrent(first);
        QCOMPARE(current.size(), 1);
        // html() gives the HTML text that was collected last, here "bb".
        QCOMPARE(collector.html(), QStringLiteral("bb"));
        QStringListModel* lines = collector.htmlModel();
        QVERIFY(lines);
        QCOMPARE(lines->stringList(), QStringList{"bb"});
        collector.collectHits(QString(25000, QLatin1Char('q')) + QStringLiteral("><Z"), Enums::HTML);
        QCOMPARE(collector.htmlModel(), lines);
        // The same model object is refilled. The text is lower-cased and split between ">" and
        // "<", then cut into pieces of at most 10000 characters: 25001 characters become 10000,
        // 10000 and 5001.
        QCOMPARE(lines->stringList(),
                 QStringList({QString(10000, 'q'), QString(10000, 'q'), QString(5000, 'q') + '>', "<z"}));
        collector.setCurrent(nullptr);
        QVERIFY(!collector.htmlModel());
        QCOMPARE(collector.html(), QString());
        QCOMPARE(current.size(), 2);
        QPointer<Hit> gone(first);
        collector.clear();
        QVERIFY(collector.hits().isEmpty());
        // The wait lets the event loop run, so the hit may be deleted after clear() has returned.
        // The raw pointer must not be used from here on.
        QTRY_VERIFY(gone.isNull());
        QCOMPARE(Hit(Enums::ContentTypes(9), "a", "a", 0, nullptr).type(), QStringLiteral("Unknown"));
        QCOMPARE(Hit(Enums::Unknown, "a", "a", 0, nullptr).type(), QStringLiteral("Unknown"));
        QCOMPARE(Hit(Enums::RegexText, "a", "a", 0, nullptr).type(), QStringLiteral("RegexText"));
        Hits empty;
        empty.setIndicators({QString(), QStringLiteral("a")});
        QCOMPARE(empty.hitsQuery(), QStringLiteral("a"));
    }

    void highlighter_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("starts");
        QTest::newRow("two-words") << "alpha OR gamma"
                                   << "Alpha beta gamma alpha" << QList<int>{0, 11, 17};
        QTest::newRow("lower-case-or-splits-nothing") << "alpha or gamma"
                                                      << "alpha gamma" << QList<int>{};
        QTest::newRow("full-stop-any-character") << "a.c"
                                                 << "abc a.c" << QList<int>{0, 4};
        // "(x" is not a valid pattern and colours nothing, but the other part still works and
        // finds b at 3.
        QTest::newRow("invalid-part-matches-nothing") << "(x OR b"
                                                      << "(x b" << QList<int>{3};
        // Splitting an empty rule still gives one empty part, so one rule is expected although
        // nothing is coloured.
        QTest::newRow("empty-rule") << ""
                                    << "anything" << QList<int>{};
        QTest::newRow("second-line") << "two"
                                     << "one\ntwo" << QList<int>{4};
    }

    void highlighter()
    {
        QFETCH(QString, rule);
        QFETCH(QString, text);
        QFETCH(QList<int>, starts);
        QTextDocument document(text);
        auto* highlighter = new Highlighter(&document);
        highlighter->updateRule(rule);
        // The formats are read right after this call without a turn of the event loop, so they
        // have to be in place when it returns.
        highlighter->rehighlight();
        QList<int> found;
        for (const auto& range : redRanges(document))
            found << range.first;
        std::sort(found.begin(), found.end());
        QCOMPARE(found, starts);
        QCOMPARE(highlighter->rules().size(), rule.split(QStringLiteral(" OR ")).size());
    }
};

// Laying out text needs the fonts of a GUI application, which QTEST_GUILESS_MAIN would not create.
QTEST_MAIN(TestHits)

#include "tst_hits.moc"
