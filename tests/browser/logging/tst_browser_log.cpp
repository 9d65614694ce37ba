// The browser's always-written categories, the filter of its message handler
// and the one bounded line of a page's console message.

#include "browser/logging/BrowserLogCategories.h"
#include "browser/logging/PageConsoleMessage.h"
#include "core/logging/LogCategories.h"
#include "core/logging/MessageLog.h"

#include <QTest>

class TestBrowserLog : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        MessageLog::setPolicy(browserLogPolicy());
        MessageLog::setLogging(false);
    }

    // Each category keeps its records with the log switch off; a category whose
    // name drifts away from the policy would lose them silently.
    void alwaysWritten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("actual");
        QTest::newRow("start-up") << "quorvex.startup" << QByteArray(applicationStartupLog().categoryName());
        QTest::newRow("browser start-up")
            << "quorvex.browser.startup" << QByteArray(browserStartupLog().categoryName());
        QTest::newRow("shutdown") << "quorvex.browser.shutdown" << QByteArray(browserShutdownLog().categoryName());
        QTest::newRow("capture") << "quorvex.browser.capture" << QByteArray(browserCaptureLog().categoryName());
        QTest::newRow("evidence timing") << "quorvex.evidence.timing" << QByteArray(evidenceTimingLog().categoryName());
        QTest::newRow("user copies") << "quorvex.copies" << QByteArray(userCopiesLog().categoryName());
        QTest::newRow("password refusals") << "quorvex.password" << QByteArray(passwordRefusalLog().categoryName());
        QTest::newRow("audit records") << "quorvex.audit" << QByteArray(actionAuditLog().categoryName());
    }

    void alwaysWritten()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, actual);
        QCOMPARE(QString::fromLatin1(actual), name);
        for (QtMsgType type : {QtDebugMsg, QtInfoMsg}) {
            QMessageLogContext context("a.cpp", 1, "f", actual.constData());
            const QByteArray line = MessageLog::line(type, context, QStringLiteral("record"));
            QVERIFY2(line.contains(" record (a.cpp:1, f)"), line.constData());
        }
    }

    void switchOff_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("category");
        QTest::addColumn<QByteArray>("level"); // empty: dropped
        QTest::newRow("debug on the default category") << int(QtDebugMsg) << QByteArray("default") << QByteArray();
        QTest::newRow("info on another category") << int(QtInfoMsg) << QByteArray("quorvex.browser") << QByteArray();
        QTest::newRow("info on a sub-category")
            << int(QtInfoMsg) << QByteArray("quorvex.browser.capture.x") << QByteArray();
        QTest::newRow("warning on the default category")
            << int(QtWarningMsg) << QByteArray("default") << QByteArray("Warning");
    }

    void switchOff()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, category);
        QFETCH(QByteArray, level);
        QMessageLogContext context("a.cpp", 1, "f", category.constData());
        const QByteArray line = MessageLog::line(QtMsgType(type), context, QStringLiteral("x"));
        if (level.isEmpty())
            QVERIFY2(line.isEmpty(), line.constData());
        else
            QVERIFY2(line.startsWith(level + ": "), line.constData());
    }

    // A page can neither begin a log line of its own nor flood the log: control
    // characters and separators are escapes, and a long message is cut whole
    // characters and escapes short of the bound, with a marker.
    void consoleMessage_data()
    {
        const qsizetype bound = PageConsoleMessage::MaximumLength;
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << QStringLiteral("ready") << QStringLiteral("ready");
        QTest::newRow("a forged line") << QStringLiteral("a\nInfo: 20261217-100000000 forged\r\n")
                                       << QStringLiteral("a\\nInfo: 20261217-100000000 forged\\r\\n");
        QTest::newRow("controls and separators") << QString::fromUtf16(u"\n\t\x1b[2J\u0085\u2028\u2029\\")
                                                 << QStringLiteral("\\n\\t\\u001B[2J\\u0085\\u2028\\u2029\\\\");
        QTest::newRow("as long as the bound") << QString(bound, QLatin1Char('x')) << QString(bound, QLatin1Char('x'));
        QTest::newRow("one more") << QString(bound + 1, QLatin1Char('x'))
                                  << QString(bound, QLatin1Char('x')) +
                                         QStringLiteral(" [cut: %1 of %2 characters]").arg(bound).arg(bound + 1);
        // An escape or a surrogate pair that would cross the bound is left out whole.
        QTest::newRow("escape at the bound")
            << QString(bound - 1, QLatin1Char('x')) + QStringLiteral("\n")
            << QString(bound - 1, QLatin1Char('x')) +
                   QStringLiteral(" [cut: %1 of %2 characters]").arg(bound - 1).arg(bound);
        QTest::newRow("pair at the bound")
            << QString(bound - 1, QLatin1Char('x')) + QString::fromUtf16(u"\U0001F600")
            << QString(bound - 1, QLatin1Char('x')) +
                   QStringLiteral(" [cut: %1 of %2 characters]").arg(bound - 1).arg(bound + 1);
    }

    void consoleMessage()
    {
        QFETCH(QString, message);
        QFETCH(QString, expected);
        QCOMPARE(PageConsoleMessage::logText(message), expected);
    }

    // A flood of a megabyte with line breaks is one line of the bound and its marker.
    void consoleFlood()
    {
        const QString flood = QString(QStringLiteral("line\n")).repeated(1024 * 1024 / 5);
        const QString text = PageConsoleMessage::logText(flood);
        QVERIFY(!text.contains(QLatin1Char('\n')));
        QVERIFY(text.size() <= PageConsoleMessage::MaximumLength + 64);
        QVERIFY(text.endsWith(QStringLiteral(" of %1 characters]").arg(flood.size())));
    }
};

QTEST_GUILESS_MAIN(TestBrowserLog)
#include "tst_browser_log.moc"
