// The piecewise plain text preview of the review and the timeline, offscreen:
// where its pieces start in the text and in their lines' tab-separated
// fields, that those columns line up in every piece (one that goes on with a
// long line too) within the scrolled width, comma-separated fields isolated
// on left-to-right lines, a selection dragged across pieces and copied whole,
// and the keys that scroll it.

#include "browser/app/BrowserQmlTypes.h"
#include "browser/review/SummaryTextPreviewModel.h"
#include "tests/browser/qml/ControllerStandIn.h"
#include "tests/support/TestSupport.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>

namespace {

constexpr qreal Gap = 16;

QVariantMap mapOf(const QVariant& value)
{
    return value.canConvert<QJSValue>() ? value.value<QJSValue>().toVariant().toMap() : value.toMap();
}

// The preview's font, as the layout takes it (with its fallbacks).
QFontMetricsF previewMetrics()
{
    QFont font(QStringLiteral("Consolas"));
    font.setPixelSize(12);
    return QFontMetricsF(font);
}

QList<int> intsOf(const QVariant& value)
{
    QList<int> result;
    for (const QVariant& entry : value.toList())
        result.append(entry.toInt());
    return result;
}

} // namespace

class TestPlainTextPreview : public QObject
{
    Q_OBJECT

    ControllerStandIn m_controller;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_preview = nullptr;

    QQuickItem* piece(int index)
    {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(m_preview, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
        return item;
    }

    int count() const { return m_preview->property("count").toInt(); }

    // Shows the text from the top, every piece in view laid out.
    bool show(const QString& text, const QList<int>& columns = {})
    {
        QVariantList tabColumns;
        for (int width : columns)
            tabColumns.append(width);
        m_preview->setProperty("text", text);
        m_preview->setProperty("tabColumns", tabColumns);
        QMetaObject::invokeMethod(m_preview, "positionViewAtBeginning");
        return QTest::qWaitFor([&] { return m_preview->property("piecesShown").toBool() && count() > 0 && piece(0); },
                               5000);
    }

    static QTextDocument* documentOf(QQuickItem* item)
    {
        auto* quick = item->property("textDocument").value<QQuickTextDocument*>();
        return quick ? quick->textDocument() : nullptr;
    }

    // The point of a piece's character in the window.
    QPoint pointOf(QQuickItem* item, int position)
    {
        QRectF rectangle;
        QMetaObject::invokeMethod(item, "positionToRectangle", Q_RETURN_ARG(QRectF, rectangle), Q_ARG(int, position));
        return item->mapToScene(rectangle.center()).toPoint();
    }

private slots:
    void initTestCase()
    {
        BrowserQmlTypes::registerTypes();
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->rootContext()->setContextProperty(QStringLiteral("kalvent"), &m_controller);
        QQmlComponent component(m_engine.get());
        component.setData("import QtQuick\nimport \"qrc:/\" as BrowserUi\n"
                          "BrowserUi.PlainTextPreview { wrap: false }",
                          QUrl(QStringLiteral("qrc:/tst_plain_text_preview.qml")));
        m_preview = qobject_cast<QQuickItem*>(component.create());
        QVERIFY2(m_preview, qPrintable(component.errorString()));
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(500, 300);
        m_preview->setParentItem(m_window->contentItem());
        m_preview->setSize(QSizeF(500, 300));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanupTestCase()
    {
        delete m_preview;
        m_window.reset();
        m_engine.reset();
    }

    // Unwrapped pieces are 500 characters at most.
    void layout_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("starts");
        QTest::addColumn<QList<int>>("columns");
        QTest::addColumn<QList<int>>("offsets");
        QTest::newRow("short lines in one piece")
            << QStringLiteral("a\tb\nc\n") << QList<int>{0} << QList<int>{0} << QList<int>{0};
        QTest::newRow("one long line with tabs")
            << QString(600, 'A') + "\tB\tC" << QList<int>{0, 500} << QList<int>{0, 0} << QList<int>{0, 500};
        QTest::newRow("cuts inside later fields")
            << QString(10, 'A') + '\t' + QString(700, 'B') + '\t' + QString(400, 'C') << QList<int>{0, 500, 1000}
            << QList<int>{0, 1, 2} << QList<int>{0, 489, 288};
        QTest::newRow("carriage return starts a line")
            << QString(300, 'A') + '\r' + QString(100, 'B') + '\t' + QString(300, 'C') << QList<int>{0, 500}
            << QList<int>{0, 1} << QList<int>{0, 98};
    }

    void layout()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, starts);
        QFETCH(QList<int>, columns);
        QFETCH(QList<int>, offsets);
        QVariant result;
        QVERIFY(
            QMetaObject::invokeMethod(m_preview, "layoutOf", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, text)));
        const QVariantMap layout = mapOf(result);
        QCOMPARE(intsOf(layout.value(QStringLiteral("starts"))), starts);
        QCOMPARE(intsOf(layout.value(QStringLiteral("columns"))), columns);
        QCOMPARE(intsOf(layout.value(QStringLiteral("offsets"))), offsets);
        // The pieces and their line breaks make up the text.
        const QStringList pieces = layout.value(QStringLiteral("pieces")).toStringList();
        QString joined;
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            joined += pieces.at(i);
            if (i + 1 < pieces.size() && starts.at(i + 1) > joined.size())
                joined += '\n';
        }
        QCOMPARE(joined, text.endsWith('\n') ? text.chopped(1) : text);
    }

    void oneMebibyteLine()
    {
        QVariant result;
        QVERIFY(QMetaObject::invokeMethod(m_preview, "layoutOf", Q_RETURN_ARG(QVariant, result),
                                          Q_ARG(QVariant, QString(1048576, 'x'))));
        const QVariantMap layout = mapOf(result);
        const QList<int> offsets = intsOf(layout.value(QStringLiteral("offsets")));
        QCOMPARE(offsets.size(), 2098);
        QCOMPARE(offsets.last(), 2097 * 500);
    }

    // Every field after a tab starts where the stops of the whole file put it
    // in its line, whichever piece holds it; no piece reaches past the width
    // the view scrolls.
    void tabColumnsLineUp_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("columns");
        QTest::addColumn<int>("fields");
        QTest::newRow("hash list") << QStringLiteral("Path\tSize\tHash\n/a/long/path\t12\tabc\n/b\t123456\tdef")
                                   << QList<int>{12, 6} << 6;
        QTest::newRow("one long line with tabs")
            << "a\tb\tc\n" + QString(600, 'A') + '\t' + QString(10, 'B') + "\tC" << QList<int>{600, 10} << 4;
        QTest::newRow("cut inside the second field")
            << "a\tb\tc\n" + QString(10, 'A') + '\t' + QString(700, 'B') + "\tC" << QList<int>{10, 700} << 4;
        QTest::newRow("fields wider than their characters")
            << QString(400, 'A') + "\tb\nc\t" + QString(400, 'D') + "\te" << QList<int>{400, 400} << 3;
        // The last piece holds the end of the long line and the next one.
        QTest::newRow("a line after a long one starts afresh")
            << QString(600, 'A') + "\tB\nC\tD" << QList<int>{600} << 2;
        // Their columns count from the right edge.
        QTest::newRow("right-to-left lines")
            << QString::fromUtf8("مرحبا بالعالم\tعمود ثان\tثالث\nשלום עולם\tטור שני\tג") << QList<int>{13, 8} << 4;
        QTest::newRow("left-to-right and right-to-left lines")
            << QString::fromUtf8("Name\tSize\nשלום עולם\t12\nreport.txt\t3456") << QList<int>{10} << 3;
        // A downloaded file with Arabic and Hebrew columns, measured as the
        // summary tab measures it.
        const QString downloaded =
            QString::fromUtf8(TestSupport::readBytes(TestSupport::fixture("review-text/columns.tsv")));
        QTest::newRow("downloaded tab-separated file")
            << downloaded << SummaryTextPreviewModel::tabColumnWidths(downloaded) << 10;
    }

    void tabColumnsLineUp()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, columns);
        QFETCH(int, fields);
        QVERIFY(show(text, columns));
        const qreal characterWidth = previewMetrics().horizontalAdvance(QLatin1Char('0'));
        QList<qreal> stops{0};
        for (int width : columns)
            stops.append(stops.last() + width * characterWidth + Gap);
        int found = 0;
        for (int index = 0; index < count(); ++index) {
            QQuickItem* item = piece(index);
            QVERIFY(item);
            QTextDocument* document = documentOf(item);
            QVERIFY(document);
            QVERIFY(m_preview->property("contentWidth").toReal() >= item->property("contentWidth").toReal() + 20 - 0.5);
            const int column = item->property("tabColumn").toInt();
            const qreal pieceStart = stops.value(column) + item->property("tabOffset").toInt() * characterWidth;
            for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
                const qreal blockStart = block == document->firstBlock() ? pieceStart : 0;
                // From the line's start: its right edge in a right-to-left line.
                const bool rightToLeft = block.textDirection() == Qt::RightToLeft;
                int at = 0;
                for (int field = block == document->firstBlock() ? column : 0;; ++field) {
                    at = int(block.text().indexOf(QLatin1Char('\t'), at)) + 1;
                    if (at == 0 || field + 1 >= stops.size())
                        break;
                    const QTextLine line = block.layout()->lineForTextPosition(at);
                    const qreal x =
                        (rightToLeft ? line.x() + line.width() - line.cursorToX(at) : line.cursorToX(at) - line.x()) +
                        blockStart;
                    QVERIFY2(qAbs(x - stops.at(field + 1)) <= 1,
                             qPrintable(QStringLiteral("piece %1, field %2: %3 instead of %4")
                                            .arg(index)
                                            .arg(field + 1)
                                            .arg(x)
                                            .arg(stops.at(field + 1))));
                    ++found;
                }
            }
        }
        QCOMPARE(found, fields);
    }

    // Right-to-left lines with tab columns stay within the width they show in:
    // their laid-out width, which fills the piece, does not widen the view.
    void rightToLeftStaysInView()
    {
        QVERIFY(show(QString::fromUtf8("مرحبا بالعالم\tعمود ثان\nשלום עולם\tטור שני"), {13}));
        QTest::qWait(50);
        QCOMPARE(m_preview->property("contentWidth").toReal(), m_preview->width());
        QQuickItem* item = piece(0);
        QRectF first;
        QMetaObject::invokeMethod(item, "positionToRectangle", Q_RETURN_ARG(QRectF, first), Q_ARG(int, 0));
        QVERIFY(first.x() > m_preview->width() / 2 && first.x() <= m_preview->width());
    }

    // The view is as wide as its widest line laid out (paddings included), in
    // whichever fonts its characters come from, and no wider.
    void contentWidthIsWhatIsLaidOut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("short lines") << QStringLiteral("a\nb");
        QTest::newRow("a hash list line of 314 characters")
            << "Path\n" + QString(250, 'f') + QStringLiteral(" /Evidences/E-1/20261229-091647096UTC.txt\t") +
                   QString(20, '9');
        QTest::newRow("a long right-to-left line")
            << QString::fromUtf8("שלום עולם ").repeated(16) + '\n' + QString::fromUtf8("مرحبا بالعالم ").repeated(12);
        QTest::newRow("a downloaded comma-separated file")
            << QString::fromUtf8(TestSupport::readBytes(TestSupport::fixture("review-text/columns.csv"))).trimmed();
    }

    void contentWidthIsWhatIsLaidOut()
    {
        QFETCH(QString, text);
        QVERIFY(show(text));
        const QFontMetricsF metrics = previewMetrics();
        qreal expected = m_preview->width();
        for (const QString& line : text.split('\n'))
            expected = qMax(expected, metrics.horizontalAdvance(line) + 20);
        QTRY_VERIFY2(
            qAbs(m_preview->property("contentWidth").toReal() - expected) <= 1,
            qPrintable(
                QStringLiteral("%1 instead of %2").arg(m_preview->property("contentWidth").toReal()).arg(expected)));
    }

    // A drag from the first piece into the last selects everything between,
    // and the copy keys and the copy menu take all of it.
    void selectionAcrossPieces()
    {
        const QString text = "first line\n" + QString(600, 'A') + "\nlast line";
        QVERIFY(show(text));
        // "first line", 500 A, then the other 100 and the last line.
        QCOMPARE(count(), 3);
        QQuickItem* first = piece(0);
        QQuickItem* last = piece(2);
        QVERIFY(first && last);
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, pointOf(first, 6));
        QTest::mouseMove(m_window.get(), pointOf(piece(1), 30));
        QTest::mouseMove(m_window.get(), pointOf(last, 105));
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, pointOf(last, 105));
        const QString expected = text.mid(6, text.size() - 5 - 6);
        QCOMPARE(m_preview->property("selectedText").toString(), expected);
        // Each piece shows its part of it.
        QCOMPARE(first->property("selectedText").toString(), QStringLiteral("line"));
        QCOMPARE(piece(1)->property("selectedText").toString(), QString(500, 'A'));
        QCOMPARE(last->property("selectionStart").toInt(), 0);
        QCOMPARE(last->property("selectionEnd").toInt(), 105);

        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QVERIFY(m_preview->hasActiveFocus());
        QTest::keySequence(m_window.get(), QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);

        // Nothing selected: the copy menu takes the whole text.
        QMetaObject::invokeMethod(m_preview, "deselect");
        QObject* menu = m_preview->findChild<QObject*>(QStringLiteral("readOnlyCopyMenu"));
        QVERIFY(menu);
        QMetaObject::invokeMethod(menu, "openAt", Q_ARG(QVariant, 20), Q_ARG(QVariant, 20));
        QTRY_VERIFY(menu->property("opened").toBool());
        QCOMPARE(m_preview->property("selectedText").toString(), text);
        QObject* copy = nullptr;
        QTRY_VERIFY((copy = menu->findChild<QObject*>(QStringLiteral("readOnlyCopyAction"))));
        QVERIFY(QMetaObject::invokeMethod(copy, "triggered"));
        QTRY_VERIFY(!menu->property("visible").toBool());
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        QMetaObject::invokeMethod(m_preview, "deselect");
    }

    // A comma-separated file with right-to-left fields: each line reads left
    // to right in the file's order, every field in its own isolate (a quoted
    // comma inside its field); offsets, selections and copies are the text's,
    // without the marks.
    void commaFieldsStandInTheirOwnIsolates()
    {
        const QString text = QString::fromUtf8("id,name_ar,name_he,city,amount\n"
                                               "1,محمد,דוד,\"القاهرة, مصر\",12.50\n"
                                               "2,,תל אביב,دبي,7");
        m_preview->setProperty("fileName", QStringLiteral("/Evidences/E-1/20261230-data.csv"));
        const auto plain = qScopeGuard([this] { m_preview->setProperty("fileName", QString()); });
        QVERIFY(m_preview->property("commaFields").toBool());
        QVERIFY(show(text));
        QCOMPARE(count(), 1);
        QQuickItem* item = piece(0);
        const auto isolated = [](const QStringList& fields) {
            return QStringLiteral("\u200E\u2068") + fields.join(QStringLiteral("\u2069,\u2068")) +
                   QStringLiteral("\u2069");
        };
        const QString shown = isolated({"id", "name_ar", "name_he", "city", "amount"}) + '\n' +
                              isolated({"1", QString::fromUtf8("محمد"), QString::fromUtf8("דוד"),
                                        QString::fromUtf8("\"القاهرة, مصر\""), "12.50"}) +
                              '\n' + isolated({"2", "", QString::fromUtf8("תל אביב"), QString::fromUtf8("دبي"), "7"});
        QCOMPARE(item->property("text").toString(), shown);

        // The fields follow each other from the left, whatever their script;
        // a right-to-left field runs from its right end.
        QTextDocument* document = documentOf(item);
        QVERIFY(document);
        for (int line = 0; line < 3; ++line)
            QCOMPARE(document->findBlockByNumber(line).textDirection(), Qt::LeftToRight);
        const auto shownPosition = [item](int offset) {
            QVariant position;
            QMetaObject::invokeMethod(item, "shownPosition", Q_RETURN_ARG(QVariant, position), Q_ARG(QVariant, offset));
            return position.toInt();
        };
        const auto xOf = [&](int offset) {
            QRectF rectangle;
            QMetaObject::invokeMethod(item, "positionToRectangle", Q_RETURN_ARG(QRectF, rectangle),
                                      Q_ARG(int, shownPosition(offset)));
            return rectangle.x();
        };
        const int line = int(text.indexOf('\n')) + 1;
        QList<qreal> commas;
        for (int at = line; at < text.indexOf('\n', line); ++at) {
            if (text.at(at) == ',' && !(at > text.indexOf('"', line) && at < text.lastIndexOf('"')))
                commas.append(xOf(at));
        }
        QCOMPARE(commas.size(), 4);
        for (int i = 1; i < commas.size(); ++i)
            QVERIFY2(commas.at(i) > commas.at(i - 1), qPrintable(QString::number(i)));
        const int arabic = int(text.indexOf(QString::fromUtf8("محمد")));
        QVERIFY(xOf(arabic + 1) > xOf(arabic + 3));

        // Offsets go to the shown text and back.
        for (int offset = 0; offset <= text.size(); ++offset) {
            QVariant back;
            QMetaObject::invokeMethod(item, "offsetOf", Q_RETURN_ARG(QVariant, back),
                                      Q_ARG(QVariant, shownPosition(offset)));
            QCOMPARE(back.toInt(), offset);
        }
        // A selection of the second line is the text's, and so is its copy.
        QMetaObject::invokeMethod(m_preview, "select", Q_ARG(QVariant, line),
                                  Q_ARG(QVariant, int(text.indexOf('\n', line))));
        const QString second = text.mid(line, text.indexOf('\n', line) - line);
        QCOMPARE(m_preview->property("selectedText").toString(), second);
        m_preview->forceActiveFocus();
        QTest::keySequence(m_window.get(), QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), second);
        QMetaObject::invokeMethod(m_preview, "deselect");
    }

    // Arrows and page keys scroll by lines and views, Home and End to the ends.
    void keysScroll()
    {
        QString text;
        for (int i = 0; i < 400; ++i)
            text += QStringLiteral("line %1\n").arg(i);
        QVERIFY(show(text));
        m_preview->forceActiveFocus();
        const qreal top = m_preview->property("contentY").toReal();
        QTest::keyClick(m_window.get(), Qt::Key_Down);
        const qreal line = m_preview->property("contentY").toReal() - top;
        QVERIFY(line > 10 && line < 30);
        QTest::keyClick(m_window.get(), Qt::Key_PageDown);
        QVERIFY(m_preview->property("contentY").toReal() - top > 250);
        QTest::keyClick(m_window.get(), Qt::Key_End);
        QTRY_VERIFY(m_preview->property("atYEnd").toBool());
        QTest::keyClick(m_window.get(), Qt::Key_Home);
        QTRY_VERIFY(m_preview->property("atYBeginning").toBool());
        QTest::keySequence(m_window.get(), QKeySequence::SelectAll);
        QCOMPARE(m_preview->property("selectedText").toString(), text);
        QMetaObject::invokeMethod(m_preview, "deselect");
    }
};

QTEST_MAIN(TestPlainTextPreview)
#include "tst_plain_text_preview.moc"
