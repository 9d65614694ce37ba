// The browser's always-written categories and the filter of its message handler.

#include "browser/logging/BrowserLogCategories.h"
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
};

QTEST_GUILESS_MAIN(TestBrowserLog)
#include "tst_browser_log.moc"
