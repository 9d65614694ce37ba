// The view warnings that fail a test are found in what Qt Quick itself writes:
// a binding that reads a property of an object that is gone, a name that does
// not exist, a handler that calls into nothing, a binding loop, a handler that
// reads its signal's parameter without declaring it, a Connections handler for
// a signal its target lacks and one in the old form. A page's own
// script errors, which the browser logs as the page wrote them, are not.

#include "tests/support/TestSupport.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

namespace {

QStringList captured;

void capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    captured.append(message);
}

} // namespace

class TestViewWarnings : public QObject
{
    Q_OBJECT

private slots:
    void qtQuickWarnings_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::newRow("property of null") << QByteArray("QtObject { property var gone: null\n"
                                                        "  property string shown: gone.url }");
        QTest::newRow("unknown name") << QByteArray("QtObject { property int shown: missingName }");
        QTest::newRow("handler") << QByteArray("QtObject { property var gone: null\n"
                                               "  Component.onCompleted: gone.stop() }");
        QTest::newRow("binding loop") << QByteArray("QtObject { property int a: b + 1\n"
                                                    "  property int b: a + 1 }");
        QTest::newRow("undeclared parameter") << QByteArray("QtObject { id: o; property int shown\n"
                                                            "  signal moved(int position)\n"
                                                            "  onMoved: shown = position\n"
                                                            "  Component.onCompleted: o.moved(3) }");
        QTest::newRow("Connections, no such signal")
            << QByteArray("QtObject { property QtObject source: QtObject {}\n"
                          "  property Connections watch: Connections { target: source\n"
                          "    function onMessageRequested(text) {} } }");
        QTest::newRow("Connections, old form")
            << QByteArray("QtObject { id: o; signal moved\n"
                          "  property Connections watch: Connections { target: o; onMoved: {} } }");
    }

    // Each warning is caught here rather than written, which would fail the
    // test's own CTest entry.
    void qtQuickWarnings()
    {
        QFETCH(QByteArray, source);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\n" + source, QUrl(QStringLiteral("qrc:/Probe.qml")));
        captured.clear();
        const QtMessageHandler previous = qInstallMessageHandler(capture);
        std::unique_ptr<QObject> object(component.create());
        qInstallMessageHandler(previous);
        QVERIFY2(object, qPrintable(component.errorString()));
        QVERIFY(!captured.isEmpty());
        for (const QString& message : std::as_const(captured))
            QVERIFY2(TestSupport::isViewWarning(message.toUtf8()), qPrintable(message));
    }

    void otherLines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("page script") << QByteArray(
            "Info: 2026-12-17T10:00:00.000Z Uncaught TypeError: Cannot read properties of null (reading 'url')");
        QTest::newRow("page reference") << QByteArray("Info: x ReferenceError: jQuery is not defined");
        QTest::newRow("page script file") << QByteArray("Uncaught TypeError: x is not a function (https://example.test/"
                                                        "app.js, 12)");
        QTest::newRow("other warning") << QByteArray("qrc:/WebTab.qml:44:5: Unable to assign [undefined] to QString");
        QTest::newRow("page text of a parameter")
            << QByteArray("Info: x Parameter \"id\" is not declared (https://example.test/form.html, 3)");
    }

    void otherLines()
    {
        QFETCH(QByteArray, line);
        QVERIFY(!TestSupport::isViewWarning(line));
    }
};

QTEST_MAIN(TestViewWarnings)
#include "tst_view_warnings.moc"
