// Filter and line format of the programs' message handlers.

#include "core/logging/LogCategories.h"
#include "core/logging/MessageLog.h"

#include <QTemporaryDir>
#include <QTest>

class TestMessageLog : public QObject
{
    Q_OBJECT

private slots:
    void init() { MessageLog::setLogging(false); }

    void filter_data()
    {
        QTest::addColumn<QString>("policy");
        QTest::addColumn<bool>("logging");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("level"); // empty: dropped

        const QString dflt = QStringLiteral("default");
        const QString capture = QStringLiteral("quorvex.browser.capture");
        const QString style = MessageLog::StyleWarning;
        QTest::newRow("browser debug, switch off") << "browser" << false << int(QtDebugMsg) << dflt << "x"
                                                   << "";
        QTest::newRow("browser info on capture category") << "browser" << false << int(QtInfoMsg) << capture << "x"
                                                          << "Info";
        QTest::newRow("browser warning, switch off") << "browser" << false << int(QtWarningMsg) << dflt << "x"
                                                     << "Warning";
        QTest::newRow("browser debug, switch on") << "browser" << true << int(QtDebugMsg) << dflt << "x"
                                                  << "Debug";
        QTest::newRow("category differing in case is ordinary")
            << "browser" << false << int(QtInfoMsg) << "Quorvex.Browser.Capture"
            << "x"
            << "";
        QTest::newRow("style warning dropped on always category")
            << "browser" << true << int(QtWarningMsg) << capture << ("a " + style + " b") << "";
        QTest::newRow("style text at critical kept")
            << "browser" << false << int(QtCriticalMsg) << dflt << style << "Critical";
        QTest::newRow("style warning in other case kept")
            << "manager" << false << int(QtWarningMsg) << dflt << style.toLower() << "Warning";
        // The case manager keeps only its start-up category while the switch is off.
        QTest::newRow("manager capture category dropped") << "manager" << false << int(QtInfoMsg) << capture << "x"
                                                          << "";
        QTest::newRow("manager start-up category kept") << "manager" << false << int(QtInfoMsg) << "quorvex.startup"
                                                        << "x"
                                                        << "Info";
        QTest::newRow("recorder ignores the switch") << "recorder" << false << int(QtDebugMsg) << dflt << "x"
                                                     << "Debug";
        QTest::newRow("recorder keeps the style warning")
            << "recorder" << false << int(QtWarningMsg) << dflt << style << "Warning";
        QTest::newRow("fatal always") << "manager" << false << int(QtFatalMsg) << dflt << "x"
                                      << "Fatal";
    }

    void filter()
    {
        QFETCH(QString, policy);
        QFETCH(bool, logging);
        QFETCH(int, type);
        QFETCH(QString, category);
        QFETCH(QString, message);
        QFETCH(QString, level);

        MessageLog::setPolicy(policy == "browser"   ? MessageLog::browserPolicy()
                              : policy == "manager" ? MessageLog::caseManagerPolicy()
                                                    : MessageLog::recorderPolicy());
        MessageLog::setLogging(logging);
        const QByteArray categoryName = category.toLatin1();
        QMessageLogContext context("file.cpp", 12, "void f()", categoryName.constData());
        const QByteArray line = MessageLog::line(QtMsgType(type), context, message);
        if (level.isEmpty())
            QVERIFY2(line.isEmpty(), line.constData());
        else
            QVERIFY2(line.startsWith(level.toLatin1() + ": "), line.constData());
    }

    void lineFormat()
    {
        MessageLog::setPolicy(MessageLog::browserPolicy());
        MessageLog::setLogging(true);
        QMessageLogContext context("src/a.cpp", 42, "int g(int)", "default");
        const QByteArray line = MessageLog::line(QtDebugMsg, context, QStringLiteral("hello"));
        QVERIFY2(
            QRegularExpression(QStringLiteral("^Debug: \\d{8}-\\d{9} hello \\(src/a\\.cpp:42, int g\\(int\\)\\)\\n$"))
                .match(QString::fromLocal8Bit(line))
                .hasMatch(),
            line.constData());

        // Without source information: empty names and line 0.
        QMessageLogContext bare;
        QVERIFY(MessageLog::line(QtWarningMsg, bare, QStringLiteral("w")).endsWith(" w (:0, )\n"));

        MessageLog::setPolicy(MessageLog::recorderPolicy());
        QCOMPARE(MessageLog::line(QtDebugMsg, bare, QStringLiteral("text")), QByteArray("Debug: text (:0, )\n"));
    }

    // The file receives exactly what passes the filter, and the start-up record
    // is written even with the switch off.
    void writesFile()
    {
        QTemporaryDir dir;
        MessageLog::setPolicy(MessageLog::caseManagerPolicy());
        const QString path = MessageLog::openInFolder(dir.filePath("log/nested"), "-main-log.txt");
        QVERIFY(!path.isEmpty());
        QVERIFY(QRegularExpression("/\\d{8}-\\d{9}-main-log\\.txt$").match(path).hasMatch());

        QMessageLogContext context;
        MessageLog::handle(QtDebugMsg, context, "dropped line");
        QMessageLogContext startup(nullptr, 0, nullptr, "quorvex.startup");
        MessageLog::handle(QtInfoMsg, startup, "Application startup: role=quorvex");

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY(!content.contains("dropped line"));
        QVERIFY(content.contains("Application startup: role=quorvex"));
    }
};

QTEST_GUILESS_MAIN(TestMessageLog)
#include "tst_messagelog.moc"
