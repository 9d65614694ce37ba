// The browser's controls where their behaviour depends on the window system:
// real pointer and key input from the X server (xdotool, under openbox), the
// clipboard as another program reads it (xclip) and the colours on the screen
// (ImageMagick). One window holds every control for the whole run; at the end
// a second one shows the gallery of every control in both palettes, saved as
// pictures under GALLERY_FOLDER for a person to judge (under the X server the
// scene graph draws what the offscreen one leaves out: shadows, gradients).

#include "shared/interfacetext/DisplayValues.h"
#include "tests/browser/qml/ControllerStandIn.h"
#include "tests/support/TestSupport.h"
#include "tests/support/X11TestSupport.h"
#include "tests/support/XInputTestSupport.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace XInput;

class TestBrowserControlsInput : public QObject
{
    Q_OBJECT

    TestSupport::WindowManager m_windowManager;
    ControllerStandIn m_controller;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
    QQuickWindow* m_gallery = nullptr;

    QQuickItem* item(const QString& name) { return itemNamed(m_window, name); }

    // A pop-up's frame, which covers the pop-up's item: where it is on the screen.
    static QQuickItem* frameOf(QObject* popup) { return popup->property("background").value<QQuickItem*>(); }

    // How many content items (text, frame, or the empty default content) a
    // pop-up has created.
    static qsizetype contentItemsOf(QObject* popup)
    {
        const QStringList kinds{QStringLiteral("QQuickText"), QStringLiteral("QQuickRectangle"),
                                QStringLiteral("QQuickContentItem")};
        qsizetype count = 0;
        for (QObject* child : popup->findChildren<QObject*>()) {
            if (kinds.contains(QLatin1String(child->metaObject()->className())))
                ++count;
        }
        return count;
    }

    QPoint restingPoint() { return m_window->mapToGlobal(QPoint(740, 540)); }

    bool rest()
    {
        if (!movePointer(restingPoint()))
            return false;
        QTest::qWait(150);
        return true;
    }

    QObject* openPicker(const QVariantMap& properties)
    {
        QVariant picker;
        QMetaObject::invokeMethod(m_window, "openPicker", Q_RETURN_ARG(QVariant, picker), Q_ARG(QVariant, properties));
        return picker.value<QObject*>();
    }

    QQuickItem* dayCell(QObject* picker, int year, int month, int day)
    {
        QVariant cell;
        QMetaObject::invokeMethod(m_window, "dayCell", Q_RETURN_ARG(QVariant, cell),
                                  Q_ARG(QVariant, QVariant::fromValue(picker)), Q_ARG(QVariant, year),
                                  Q_ARG(QVariant, month), Q_ARG(QVariant, day));
        return cell.value<QQuickItem*>();
    }

    // The picker's year box, found by its role among the picker's items.
    static QQuickItem* yearBox(QObject* picker)
    {
        QList<QQuickItem*> pending{picker->property("contentItem").value<QQuickItem*>()};
        while (!pending.isEmpty()) {
            QQuickItem* next = pending.takeFirst();
            if (next && next->property("textRole").toString() == QLatin1String("yearVal"))
                return next;
            if (next)
                pending.append(next->childItems());
        }
        return nullptr;
    }

    QList<QDateTime> chosenDates()
    {
        QList<QDateTime> dates;
        for (const QVariant& date : m_window->property("chosenDates").toList())
            dates.append(date.toDateTime());
        return dates;
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        QVERIFY(m_windowManager.start());
        // The shared tool tip's types.
        DisplayValues::registerQmlType();
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->rootContext()->setContextProperty(QStringLiteral("kalvent"), &m_controller);
        m_window =
            showWindow(*m_engine, TestSupport::sourceDir() + QStringLiteral("/tests/browser/input/InputHost.qml"));
        QVERIFY(m_window);
    }

    void cleanupTestCase()
    {
        m_engine.reset();
        m_windowManager.stop();
    }

    void init()
    {
        QVERIFY(rest());
        m_window->setProperty("screenshot", false);
    }

    // Shown once the pointer has rested 500 ms on the anchor, 6 px below it.
    void toolTipShowsAfterItsDelay()
    {
        QQuickItem* anchor = item(QStringLiteral("tipAnchor"));
        QObject* tip = findNamed(anchor, QStringLiteral("anchorToolTip"));
        QVERIFY(anchor && tip);
        QVERIFY(movePointer(globalCentre(anchor)));
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(350);
        QVERIFY(!tip->property("opened").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(tip->property("opened").toBool(), 3000);
        QVERIFY(clock.elapsed() >= 450);
        QQuickItem* frame = frameOf(tip);
        QCOMPARE(frame->mapToGlobal(QPointF(0, 0)).y() - anchor->mapToGlobal(QPointF(0, anchor->height())).y(), 6.0);
        QVERIFY(qAbs(frame->mapToGlobal(QPointF(frame->width() / 2, 0)).x() -
                     anchor->mapToGlobal(QPointF(anchor->width() / 2, 0)).x()) <= 1);
        QTRY_VERIFY(colourNear(screenPixel(frame, QPointF(3, frame->height() / 2)), "#10233C"));
        QVERIFY(colourNear(screenPixel(frame, QPointF(frame->width() / 2, 0)), "#F9C712", 24));
    }

    void toolTipHiddenByAPress_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("qtButton");
        QTest::newRow("left") << 1 << int(Qt::LeftButton);
        QTest::newRow("middle") << 2 << int(Qt::MiddleButton);
        QTest::newRow("right") << 3 << int(Qt::RightButton);
    }

    // Any button hides it while the anchor still gets the press and the click;
    // it stays hidden until the pointer leaves and enters again.
    void toolTipHiddenByAPress()
    {
        QFETCH(int, button);
        QFETCH(int, qtButton);
        QQuickItem* anchor = item(QStringLiteral("tipAnchor"));
        QObject* tip = findNamed(anchor, QStringLiteral("anchorToolTip"));
        m_window->setProperty("pressedButtons", QVariantList());
        m_window->setProperty("anchorClicks", 0);
        QVERIFY(movePointer(globalCentre(anchor)));
        QTRY_VERIFY_WITH_TIMEOUT(tip->property("opened").toBool(), 3000);

        QVERIFY(click(button));
        QTRY_VERIFY(!tip->property("visible").toBool());
        QTRY_COMPARE(m_window->property("anchorClicks").toInt(), 1);
        QCOMPARE(m_window->property("pressedButtons").toList(), QVariantList{qtButton});

        QVERIFY(movePointer(globalCentre(anchor) + QPoint(20, 4)));
        // That the click's dismissal holds: past the tip's delay and a margin.
        QTest::qWait(tip->property("delay").toInt() + 300);
        QVERIFY(!tip->property("visible").toBool());

        QVERIFY(rest());
        QVERIFY(movePointer(globalCentre(anchor)));
        QTRY_VERIFY_WITH_TIMEOUT(tip->property("opened").toBool(), 3000);
    }

    // A press while the tip still waits for its delay cancels it.
    void toolTipPressCancelsAWaitingTip()
    {
        QQuickItem* anchor = item(QStringLiteral("tipAnchor"));
        QObject* tip = findNamed(anchor, QStringLiteral("anchorToolTip"));
        QSignalSpy opened(tip, SIGNAL(openedChanged()));
        QVERIFY(movePointer(globalCentre(anchor)));
        QVERIFY(click(1));
        // That nothing opens: twice the tool tip's own delay.
        QTest::qWait(2 * tip->property("delay").toInt());
        QCOMPARE(opened.count(), 0);
        QVERIFY(!tip->property("opened").toBool());
    }

    void toolTipWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wraps");
        QTest::newRow("one word") << QStringLiteral("Capture") << false;
        QTest::newRow("long text") << QStringLiteral("Take a screenshot of the visible part of the page, or of a "
                                                     "region that you mark, and keep it as evidence")
                                   << true;
    }

    void toolTipWidth()
    {
        QFETCH(QString, text);
        QFETCH(bool, wraps);
        QQuickItem* anchor = item(QStringLiteral("tipAnchor"));
        QObject* tip = findNamed(anchor, QStringLiteral("anchorToolTip"));
        tip->setProperty("text", text);
        QVERIFY(movePointer(globalCentre(anchor)));
        QTRY_VERIFY_WITH_TIMEOUT(tip->property("opened").toBool(), 3000);
        auto* content = tip->property("contentItem").value<QQuickItem*>();
        QVERIFY(content);
        const qreal width = tip->property("width").toReal();
        if (wraps) {
            QCOMPARE(width, 340.0);
            QCOMPARE(content->width(), 320.0);
            QVERIFY(content->property("lineCount").toInt() > 1);
        } else {
            QVERIFY(qAbs(width - (content->implicitWidth() + 20)) <= 1);
            QCOMPARE(content->property("lineCount").toInt(), 1);
        }
        QVERIFY(rest());
        tip->setProperty("text", QStringLiteral("Capture"));
    }

    // Its content (text and frame) is made on the first showing only.
    void toolTipNeverOpenedHasNoContent()
    {
        QObject* quiet = findNamed(item(QStringLiteral("quietAnchor")), QStringLiteral("quietToolTip"));
        QObject* shown = findNamed(item(QStringLiteral("tipAnchor")), QStringLiteral("anchorToolTip"));
        QVERIFY(quiet && shown);
        QCOMPARE(contentItemsOf(quiet), 0);
        QVERIFY(contentItemsOf(shown) > 0);
    }

    // The part of the text selected before the right click (none: empty) and
    // what Copy puts on the clipboard.
    void copyMenu_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("copied");
        const QString whole = QStringLiteral("Acquisition A-20240101 sealed at 12:00 UTC");
        QTest::newRow("nothing selected: the whole text") << QString() << whole;
        QTest::newRow("inside a selection: exactly that part")
            << QStringLiteral("A-20240101") << QStringLiteral("A-20240101");
    }

    void copyMenu()
    {
        QFETCH(QString, selected);
        QFETCH(QString, copied);
        QQuickItem* text = item(QStringLiteral("readOnlyText"));
        QObject* menu = findNamed(text, QStringLiteral("readOnlyCopyMenu"));
        QVERIFY(text && menu);
        const int start = selected.isEmpty() ? 0 : text->property("text").toString().indexOf(selected);
        const int end = start + int(selected.size());
        QVERIFY(start >= 0);
        // The right click inside the selection, or anywhere on the text.
        QRectF at;
        QMetaObject::invokeMethod(text, "positionToRectangle", Q_RETURN_ARG(QRectF, at),
                                  Q_ARG(int, selected.isEmpty() ? 30 : (start + end) / 2));
        const MenuCopy copy = copyThroughMenu(text, menu, start, end, at.center());
        QVERIFY(copy.ok);
        QCOMPARE(copy.selectedWhileOpen, copied);
        QCOMPARE(copy.clipboard, copied);
    }

    void copyMenuRefused_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("editable") << QStringLiteral("editableText");
        QTest::newRow("disabled") << QStringLiteral("disabledText");
    }

    void copyMenuRefused()
    {
        QFETCH(QString, target);
        QQuickItem* text = item(target);
        QObject* menu = findNamed(text, QStringLiteral("readOnlyCopyMenu"));
        QVERIFY(text && menu);
        QVERIFY(!menu->property("available").toBool());
        QVERIFY(clickAt(global(text, QPointF(60, 12)), 3));
        QTest::qWait(400);
        QVERIFY(!menu->property("visible").toBool());
        QCOMPARE(text->property("selectedText").toString(), QString());
    }

    // A text the view marked copies without its marks by every way of copying
    // (a drag's primary selection once held "/\u2060tmp/..."); a text of the
    // evidence's own copies every character it holds, as another program
    // reads them.
    void markedTextCopiesWithoutMarks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("copied");
        QTest::newRow("marked by the view") << "markedText" << QStringLiteral("Value: ab c kept");
        QTest::newRow("evidence's own") << "evidenceText" << QStringLiteral("Value: \u2068a\u2060b c\u2069 kept");
    }

    void markedTextCopiesWithoutMarks()
    {
        QFETCH(QString, name);
        QFETCH(QString, copied);
        QQuickItem* text = item(name);
        QObject* menu = findNamed(text, QStringLiteral("readOnlyCopyMenu"));
        QVERIFY(text && menu);
        const QString shown = text->property("text").toString();
        // A drag over the whole text.
        QVERIFY(movePointer(global(text, QPointF(1, 12))));
        QTest::qWait(150);
        QVERIFY(!runTool(QStringLiteral("xdotool"), {QStringLiteral("mousedown"), QStringLiteral("1")}).isNull());
        QTRY_VERIFY(text->property("activeFocus").toBool());
        for (int step = 1; step <= 4; ++step)
            QVERIFY(movePointer(global(text, QPointF(text->width() * step / 4 - 1, 12))));
        QVERIFY(!runTool(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")}).isNull());
        QTRY_COMPARE(text->property("selectedText").toString().size(), shown.size());
        QTRY_COMPARE(clipboardFromXclip(QStringLiteral("primary")), copied);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QVERIFY(pressKey(QStringLiteral("ctrl+c")));
        QTRY_COMPARE(clipboardFromXclip(), copied);
        const MenuCopy copy = copyThroughMenu(text, menu, 0, 0, QPointF(100, 12));
        QVERIFY(copy.ok);
        QCOMPARE(copy.clipboard, copied);
    }

    // Markup shows as typed and is copied as typed.
    void copyFromTheScrolledTextArea()
    {
        QQuickItem* area = item(QStringLiteral("scrolledText"));
        auto* edit = qobject_cast<QQuickItem*>(findNamed(area, QStringLiteral("scrolledTextEdit")));
        QObject* menu = findNamed(edit, QStringLiteral("readOnlyCopyMenu"));
        QVERIFY(edit && menu);
        const MenuCopy copy = copyThroughMenu(edit, menu, 0, 0, QPointF(100, 40));
        QVERIFY(copy.ok);
        QCOMPARE(copy.clipboard, QStringLiteral("<b>Server</b>: nginx & <i>friends</i>"));
    }

    // Opened by a click over its field; an entry chosen by a click.
    void comboChoosesByClicks()
    {
        QQuickItem* combo = item(QStringLiteral("combo"));
        QVERIFY(combo);
        auto* popup = combo->property("popup").value<QObject*>();
        QVERIFY(clickAt(global(combo, QPointF(60, 25)), 1));
        QTRY_VERIFY(popup->property("opened").toBool());
        QQuickItem* frame = frameOf(popup);
        // Over the field, not below it.
        QCOMPARE(frame->mapToGlobal(QPointF(0, 0)).y(), combo->mapToGlobal(QPointF(0, 0)).y());
        auto* list = qobject_cast<QQuickItem*>(findNamed(popup, QStringLiteral("kalventComboList")));
        QVERIFY(list);
        QQuickItem* entry = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, 2));
        QVERIFY(entry);
        QVERIFY(clickAt(globalCentre(entry), 1));
        QTRY_VERIFY(!popup->property("visible").toBool());
        QCOMPARE(combo->property("currentIndex").toInt(), 2);
        QCOMPARE(combo->property("currentValue").toString(), QStringLiteral("example.net"));
        combo->setProperty("currentIndex", 0);
    }

    void comboEditableOpensBelow()
    {
        QQuickItem* combo = item(QStringLiteral("editableCombo"));
        auto* indicator = combo->property("indicator").value<QQuickItem*>();
        auto* popup = combo->property("popup").value<QObject*>();
        QVERIFY(indicator && popup);
        QVERIFY(clickAt(globalCentre(indicator), 1));
        QTRY_VERIFY(popup->property("opened").toBool());
        QCOMPARE(frameOf(popup)->mapToGlobal(QPointF(0, 0)).y(),
                 combo->mapToGlobal(QPointF(0, combo->height() - 5)).y());
        QVERIFY(pressKey(QStringLiteral("Escape")));
        QTRY_VERIFY(!popup->property("visible").toBool());
    }

    // Taller than the window: the window's height less 24, scrolled by the wheel.
    void comboLongListIsCapped()
    {
        QQuickItem* combo = item(QStringLiteral("longCombo"));
        auto* popup = combo->property("popup").value<QObject*>();
        QVERIFY(clickAt(global(combo, QPointF(60, 25)), 1));
        QTRY_VERIFY(popup->property("opened").toBool());
        QCOMPARE(frameOf(popup)->height(), m_window->height() - 24.0);
        auto* list = qobject_cast<QQuickItem*>(findNamed(popup, QStringLiteral("kalventComboList")));
        QCOMPARE(list->property("contentY").toReal(), 0.0);
        QVERIFY(movePointer(globalCentre(list)));
        QVERIFY(click(5));
        QVERIFY(click(5));
        QTRY_VERIFY(list->property("contentY").toReal() > 0);
        QVERIFY(pressKey(QStringLiteral("Escape")));
        QTRY_VERIFY(!popup->property("visible").toBool());
    }

    // The outline and the caption's gap as the screen shows them, in both
    // palettes: screenshot mode reads white fills and black lines.
    void comboOnTheScreen_data()
    {
        QTest::addColumn<bool>("screenshot");
        QTest::addColumn<QString>("fill");
        QTest::addColumn<QString>("line");
        QTest::newRow("normal") << false << QStringLiteral("#091527") << QStringLiteral("#355D93");
        QTest::newRow("screenshot") << true << QStringLiteral("#FFFFFF") << QStringLiteral("#000000");
    }

    void comboOnTheScreen()
    {
        QFETCH(bool, screenshot);
        QFETCH(QString, fill);
        QFETCH(QString, line);
        m_window->setProperty("screenshot", screenshot);
        QQuickItem* combo = item(QStringLiteral("combo"));
        auto* field = qobject_cast<QQuickItem*>(findNamed(combo, QStringLiteral("kalventComboField")));
        auto* caption = qobject_cast<QQuickItem*>(findNamed(combo, QStringLiteral("kalventComboCaption")));
        QVERIFY(field && caption);
        QTest::qWait(200);
        const QImage image = screen();
        QVERIFY(!image.isNull());
        const auto at = [&](qreal x, qreal y) { return image.pixelColor(global(field, QPointF(x, y))); };
        const QByteArray lineColour = line.toLatin1();
        const QByteArray fillColour = fill.toLatin1();
        // Top edge (row 8): from x 8 to 12, the gap, then from 24 + caption width.
        QVERIFY2(colourNear(at(10, 8), lineColour, 40), qPrintable(at(10, 8).name()));
        QVERIFY(!colourNear(at(14, 8), lineColour, 40));
        QVERIFY(colourNear(at(24 + caption->implicitWidth() + 6, 8), lineColour, 40));
        // Left and bottom edges, and the fill inside.
        QVERIFY2(colourNear(at(0, 25), lineColour, 40), qPrintable(at(0, 25).name()));
        QVERIFY(colourNear(at(field->width() / 2, field->height() - 1), lineColour, 40));
        QVERIFY2(colourNear(at(field->width() - 10, 20), fillColour, 6),
                 qPrintable(at(field->width() - 10, 20).name()));
        // The indicator stands inside the box (it stood right of it): the
        // right edge and the bottom edge under the indicator are the combo's.
        auto* indicator = qvariant_cast<QQuickItem*>(combo->property("indicator"));
        QVERIFY(indicator && indicator->x() >= field->x() + field->width());
        const auto atCombo = [&](qreal x, qreal y) { return image.pixelColor(global(combo, QPointF(x, y))); };
        const qreal middle = field->y() + 25;
        QVERIFY2(colourNear(atCombo(combo->width() - 1, middle), lineColour, 40),
                 qPrintable(atCombo(combo->width() - 1, middle).name()));
        const qreal under = indicator->x() + indicator->width() / 2;
        QVERIFY2(colourNear(atCombo(under, field->y() + field->height() - 1), lineColour, 40),
                 qPrintable(atCombo(under, field->y() + field->height() - 1).name()));
    }

    // Created with 29 February 2024 and the years 1996 to 2023: 28 February
    // 2023; a click on a dimmed day of March reports that day.
    void datePickerDimmedDayClick()
    {
        m_window->setProperty("chosenDates", QVariantList());
        QObject* picker = openPicker({{QStringLiteral("currentDate"), QDateTime(QDate(2024, 2, 29), QTime(9, 0))},
                                      {QStringLiteral("minimumYear"), 1996},
                                      {QStringLiteral("maximumYear"), 2023}});
        QVERIFY(picker);
        QTRY_VERIFY(picker->property("opened").toBool());
        QCOMPARE(picker->property("currentDate").toDateTime(), QDateTime(QDate(2023, 2, 28), QTime(9, 0)));
        QQuickItem* march = dayCell(picker, 2023, 2, 3);
        QVERIFY(march);
        // Placed by the grid's layout, at its next polish.
        QTRY_VERIFY(march->x() > 0 && march->y() > 0);
        QVERIFY(!march->property("inMonth").toBool());
        QCOMPARE(march->opacity(), 0.4);
        QPointer<QObject> guard(picker);
        QVERIFY(clickAt(globalCentre(march), 1));
        QTRY_COMPARE(chosenDates().size(), 1);
        QCOMPARE(chosenDates().constFirst().date(), QDate(2023, 3, 3));
        QTRY_VERIFY(guard.isNull());
    }

    // Tab lands on the days of the shown month only; Return on one reports it.
    void datePickerKeys()
    {
        m_window->setProperty("chosenDates", QVariantList());
        QObject* picker = openPicker({{QStringLiteral("currentDate"), QDateTime(QDate(2023, 2, 10), QTime(12, 0))}});
        QTRY_VERIFY(picker->property("opened").toBool());
        QSet<QQuickItem*> focused;
        bool dimmedFocused = false;
        const QMetaObject::Connection watch = connect(m_window, &QQuickWindow::activeFocusItemChanged, this, [&] {
            QQuickItem* current = m_window->activeFocusItem();
            if (!current || !current->property("inMonth").isValid())
                return;
            focused.insert(current);
            if (!current->property("inMonth").toBool())
                dimmedFocused = true;
        });
        for (int i = 0; i < 8; ++i)
            QVERIFY(
                !runTool(QStringLiteral("xdotool"),
                         {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("15"), QStringLiteral("Tab"),
                          QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab")})
                     .isNull());
        QTRY_VERIFY(focused.size() >= 28);
        disconnect(watch);
        QVERIFY(!dimmedFocused);
        QCOMPARE(chosenDates().size(), 0);

        QQuickItem* day = m_window->activeFocusItem();
        QVERIFY(day && day->property("inMonth").toBool());
        const QDate expected = day->property("model").value<QObject*>()->property("date").toDate();
        QVERIFY(pressKey(QStringLiteral("Return")));
        QTRY_COMPARE(chosenDates().size(), 1);
        QCOMPARE(chosenDates().constFirst().date(), expected);
        QCOMPARE(expected.month(), 2);
    }

    // The open year list scrolls with the wheel both ways without choosing a
    // year; while it is open a press outside the picker closes the list alone
    // and reaches nothing below, and the picker is modal again after it. Qt's
    // overlay gave the wheel over a list above the modal picker to no item.
    void datePickerYearListTakesTheWheel()
    {
        m_window->setProperty("pressedButtons", QVariantList());
        m_window->setProperty("chosenDates", QVariantList());
        QObject* picker = openPicker({{QStringLiteral("currentDate"), QDateTime(QDate(2023, 2, 10), QTime(12, 0))}});
        QTRY_VERIFY(picker->property("opened").toBool());
        QQuickItem* box = yearBox(picker);
        QVERIFY(box);
        QTRY_VERIFY(box->width() > 0);
        const int year = box->property("currentIndex").toInt();
        auto* popup = box->property("popup").value<QObject*>();
        QVERIFY(clickAt(globalCentre(box), 1));
        QTRY_VERIFY(popup->property("opened").toBool());
        auto* list = popup->property("contentItem").value<QQuickItem*>();
        // From 1970 to 2023, the current year last: opened at the list's end.
        QVERIFY(list->property("contentHeight").toReal() > list->height() * 2);
        const qreal end = list->property("contentY").toReal();
        QVERIFY(end > 0);
        QVERIFY(movePointer(globalCentre(list)));
        QVERIFY(click(4));
        QVERIFY(click(4));
        QTRY_VERIFY(list->property("contentY").toReal() < end - 40);
        QTRY_VERIFY(!list->property("moving").toBool());
        const qreal up = list->property("contentY").toReal();
        QVERIFY(click(5));
        QTRY_VERIFY(list->property("contentY").toReal() > up);
        QCOMPARE(box->property("currentIndex").toInt(), year);
        QVERIFY(popup->property("visible").toBool());

        QPointer<QObject> guard(picker);
        QQuickItem* outside = item(QStringLiteral("tipAnchor"));
        QVERIFY(clickAt(globalCentre(outside), 1));
        QTRY_VERIFY(!popup->property("visible").toBool());
        QVERIFY(picker->property("opened").toBool());
        QTRY_VERIFY(picker->property("modal").toBool());
        QVERIFY(clickAt(globalCentre(outside), 1));
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(m_window->property("pressedButtons").toList(), QVariantList());
        QCOMPARE(chosenDates().size(), 0);
    }

    void datePickerEscape()
    {
        m_window->setProperty("chosenDates", QVariantList());
        QObject* picker = openPicker({{QStringLiteral("currentDate"), QDateTime(QDate(2023, 2, 10), QTime(12, 0))}});
        QTRY_VERIFY(picker->property("opened").toBool());
        QPointer<QObject> guard(picker);
        QVERIFY(pressKey(QStringLiteral("Escape")));
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(chosenDates().size(), 0);
    }

    // The shared chrome compiled into the browser shows the browser's tool tip.
    void chromeButtonShowsTheBrowserToolTip()
    {
        QQuickItem* button = item(QStringLiteral("chromeButton"));
        QObject* tip = findNamed(button, QStringLiteral("rrToolTip"));
        QVERIFY(button && tip);
        QVERIFY(tip->property("panelTheme").value<QObject*>());
        QVERIFY(movePointer(globalCentre(button)));
        QTest::qWait(350);
        QVERIFY(!tip->property("opened").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(tip->property("opened").toBool(), 3000);
        QQuickItem* frame = frameOf(tip);
        QCOMPARE(frame->mapToGlobal(QPointF(0, 0)).y() - button->mapToGlobal(QPointF(0, button->height())).y(), 6.0);
        QTRY_VERIFY(colourNear(screenPixel(frame, QPointF(3, frame->height() / 2)), "#10233C"));
        QVERIFY(click(1));
        QTRY_VERIFY(!tip->property("visible").toBool());
    }

    void gallery_data()
    {
        QTest::addColumn<bool>("screenshot");
        QTest::newRow("dark") << false;
        QTest::newRow("screenshot") << true;
    }

    void gallery()
    {
        QFETCH(bool, screenshot);
        if (!m_gallery)
            m_gallery =
                showWindow(*m_engine, TestSupport::sourceDir() + QStringLiteral("/tests/browser/input/Gallery.qml"));
        QVERIFY(m_gallery);
        QVERIFY(QDir().mkpath(QStringLiteral(GALLERY_FOLDER)));
        QVERIFY(movePointer(m_gallery->mapToGlobal(QPoint(m_gallery->width() - 2, m_gallery->height() - 2))));
        m_controller.setIsScreenshot(screenshot);
        for (const QVariant& page : m_gallery->property("pages").toList()) {
            QMetaObject::invokeMethod(m_gallery, "stage", Q_ARG(QVariant, page));
            QTRY_VERIFY_WITH_TIMEOUT(m_gallery->property("ready").toBool(), 3000);
            QTest::qWait(300); // pop-up transitions
            const QString path = QStringLiteral("%1/%2-%3.png")
                                     .arg(QStringLiteral(GALLERY_FOLDER), page.toString(),
                                          screenshot ? QStringLiteral("screenshot") : QStringLiteral("dark"));
            QVERIFY2(m_gallery->grabWindow().save(path), qPrintable(path));
        }
        QMetaObject::invokeMethod(m_gallery, "stage", Q_ARG(QVariant, QStringLiteral("controls")));
        m_controller.setIsScreenshot(false);
    }
};

QTEST_MAIN(TestBrowserControlsInput)
#include "tst_browser_controls_input.moc"
