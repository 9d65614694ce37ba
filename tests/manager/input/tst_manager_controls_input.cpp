// The case manager's controls where their behaviour depends on the window
// system: real pointer input from the X server (xdotool, under openbox), the
// clipboard as another program reads it (xclip) and the colours on the screen
// (ImageMagick).

#include "manager/controls/ControlTypes.h"
#include "shared/interfacetext/SelectionCopy.h"
#include "tests/support/OpenboxWait.h"
#include "tests/support/TestSupport.h"
#include "tests/support/XInputTestSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqml.h>

using namespace XInput;

class TestManagerControlsInput : public QObject
{
    Q_OBJECT

    QProcess m_windowManager;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;

    QQuickItem* item(const QString& name) { return itemNamed(m_window, name); }

    QObject* popupOf(QQuickItem* owner, const QString& name) { return findNamed(owner, name); }

    // A point of the window away from every control.
    QPoint restingPoint() { return m_window->mapToGlobal(QPoint(460, 380)); }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        QVERIFY(TestSupport::startOpenbox(m_windowManager));

        ControlTypes::registerTypes();
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->setInitialProperties({{QStringLiteral("solidIcon"), QUrl::fromLocalFile(TestSupport::fixture(
                                                                          QStringLiteral("manager-ui/solid")))}});
        m_window =
            showWindow(*m_engine, TestSupport::sourceDir() + QStringLiteral("/tests/manager/input/InputHost.qml"));
        QVERIFY(m_window);
        QTest::qWait(300);
    }

    void cleanupTestCase()
    {
        m_engine.reset();
        if (m_windowManager.state() != QProcess::NotRunning) {
            m_windowManager.kill();
            m_windowManager.waitForFinished();
        }
    }

    void init()
    {
        QVERIFY(movePointer(restingPoint()));
        QTest::qWait(150);
    }

    // After a click that opens a modal dialog, no hover colours while the dialog
    // is open nor after it closes, until the pointer moves off the button.
    void actionButtonAfterModalDialog()
    {
        QQuickItem* button = item(QStringLiteral("dialogButton"));
        QObject* dialog = findNamed(m_window, QStringLiteral("dialog"));
        QVERIFY(button && dialog);
        const QPointF fillProbe(50, 4);

        QVERIFY(movePointer(globalCentre(button)));
        QTRY_VERIFY(button->property("visualHovered").toBool());
        QTRY_VERIFY(colourNear(screenPixel(button, fillProbe), "#284A79"));

        QVERIFY(click(1));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QVERIFY(!button->property("visualHovered").toBool());
        QTRY_VERIFY(colourNear(screenPixel(button, fillProbe), "#14243A"));

        QMetaObject::invokeMethod(dialog, "close");
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QTest::qWait(300);
        QVERIFY(!button->property("visualHovered").toBool());
        QVERIFY(colourNear(screenPixel(button, fillProbe), "#14243A"));

        // Moving within the button does not end it.
        QVERIFY(movePointer(globalCentre(button) + QPoint(6, 3)));
        QTest::qWait(300);
        QVERIFY(!button->property("visualHovered").toBool());

        // Off the button (given time: motions queued together are compressed
        // into the last one) and back.
        QVERIFY(movePointer(restingPoint()));
        QTest::qWait(300);
        QVERIFY(movePointer(globalCentre(button)));
        QTRY_VERIFY(button->property("visualHovered").toBool());
        QTRY_VERIFY(colourNear(screenPixel(button, fillProbe), "#284A79"));
    }

    void iconButtonHoverColours()
    {
        QQuickItem* button = item(QStringLiteral("iconButton"));
        QVERIFY(button);
        QVERIFY(movePointer(globalCentre(button)));
        QTRY_VERIFY(button->property("containsMouse").toBool());
        // Plate from (2, 2) to (118, 34).
        QTRY_VERIFY(colourNear(screenPixel(button, QPointF(60, 4)), "#284A79"));
        QVERIFY(colourNear(screenPixel(button, QPointF(60, 2)), "#F9C712"));
    }

    void readOnlyCopy_data()
    {
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionEnd");
        QTest::addColumn<QString>("copied");
        const QString text = QStringLiteral("Case C-20240101-120000000UTC sealed");
        QTest::newRow("no selection: the whole text") << 0 << 0 << text;
        QTest::newRow("part selected: that part") << 5 << 28 << text.mid(5, 23);
    }

    void readOnlyCopy()
    {
        QFETCH(int, selectionStart);
        QFETCH(int, selectionEnd);
        QFETCH(QString, copied);
        QQuickItem* text = item(QStringLiteral("readOnlyText"));
        QVERIFY(text);
        QObject* menu = popupOf(text, QStringLiteral("readOnlyCopyMenu"));
        QVERIFY(menu);
        const MenuCopy copy = copyThroughMenu(text, menu, selectionStart, selectionEnd, QPointF(250, 12));
        QVERIFY(copy.ok);
        QCOMPARE(copy.selectedWhileOpen, copied);
        QCOMPARE(copy.clipboard, copied);
    }

    // A drag over a text that keeps its values whole with marks of its own
    // (isolates, word joiners) puts that text on the primary selection without
    // them, as the Copy key puts it on the clipboard, a value cut in the middle
    // whole; another program reads both (a drag once gave "/\u2060tmp/...").
    void selectionsHoldNoMarks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("whole on its line") << "markedText";
        QTest::newRow("cut in the middle") << "narrowMarkedText";
    }

    void selectionsHoldNoMarks()
    {
        QFETCH(QString, name);
        QQuickItem* text = item(name);
        QVERIFY(text);
        const QString shown = text->property("text").toString();
        QVERIFY2(shown.contains(QChar(0x2060)) && shown.contains(QChar(0x2066)), qPrintable(shown));
        const QString expected = QStringLiteral("Saved as /tmp/case/Evidences/E-1/cut-plain.bin twice");
        QCOMPARE(name == QLatin1String("narrowMarkedText"), shown.contains(QChar(0x2026)));

        const int lastLine = int(text->height()) - 4;
        QVERIFY(movePointer(global(text, QPointF(1, 8))));
        QTest::qWait(150);
        QVERIFY(!runTool(QStringLiteral("xdotool"), {QStringLiteral("mousedown"), QStringLiteral("1")}).isNull());
        QTRY_VERIFY(text->property("activeFocus").toBool());
        for (int step = 1; step <= 4; ++step)
            QVERIFY(movePointer(global(text, QPointF(text->width() * step / 4 - 1, lastLine * step / 4 + 4))));
        QVERIFY(!runTool(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")}).isNull());
        QTRY_COMPARE(SelectionCopy::asSelectionHolds(text->property("selectedText").toString()),
                     SelectionCopy::asSelectionHolds(shown));
        QTRY_COMPARE(clipboardFromXclip(QStringLiteral("primary")), expected);

        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QVERIFY(pressKey(QStringLiteral("ctrl+c")));
        QTRY_COMPARE(clipboardFromXclip(), expected);
        QMetaObject::invokeMethod(text, "deselect");
    }

    // Which entries of an editable field's edit menu are enabled.
    void editMenu_data()
    {
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<QList<bool>>("enabled"); // Cut, Copy, Paste, Select All
        QTest::newRow("nothing selected") << false << QList<bool>{false, false, true, true};
        QTest::newRow("all selected") << true << QList<bool>{true, true, true, true};
    }

    void editMenu()
    {
        QFETCH(bool, selectAll);
        QFETCH(QList<bool>, enabled);
        QQuickItem* field = item(QStringLiteral("editableField"));
        QVERIFY(field);
        QObject* menu = popupOf(field, QStringLiteral("editableTextMenu"));
        QVERIFY(menu);
        m_window->contentItem()->forceActiveFocus();
        if (selectAll)
            QMetaObject::invokeMethod(field, "selectAll");
        else
            QMetaObject::invokeMethod(field, "deselect");

        QVERIFY(clickAt(global(field, QPointF(150, 15)), 3));
        QTRY_VERIFY(menu->property("opened").toBool());
        QCOMPARE(menu->property("count").toInt(), 4);
        const QStringList names{QStringLiteral("Cut"), QStringLiteral("Copy"), QStringLiteral("Paste"),
                                QStringLiteral("Select All")};
        for (int i = 0; i < 4; ++i) {
            QQuickItem* entry = nullptr;
            QVERIFY(QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, i)));
            QVERIFY(entry);
            QCOMPARE(entry->property("text").toString(), names.at(i));
            QCOMPARE(entry->isEnabled(), enabled.at(i));
        }
        QMetaObject::invokeMethod(menu, "close");
        QTRY_VERIFY(!menu->property("visible").toBool());
    }
};

QTEST_MAIN(TestManagerControlsInput)
#include "tst_manager_controls_input.moc"
