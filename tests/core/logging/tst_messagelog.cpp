// Filter and line format of the programs' message handlers.

#include "core/logging/LogName.h"
#include "core/logging/MessageLog.h"

#include <QTemporaryDir>
#include <QTest>

class TestMessageLog : public QObject
{
    Q_OBJECT

private slots:
    void init() { MessageLog::setLogging(false); }

    // "default" is the policy a program gets without setting one; "always" adds one
    // always-written category; "raw" ignores the switch and keeps every message.
    static MessageLog::Policy policyNamed(const QString& name)
    {
        MessageLog::Policy policy;
        if (name == QLatin1String("always"))
            policy.alwaysWrittenCategories.append(QStringLiteral("test.always"));
        if (name == QLatin1String("raw")) {
            policy.stampTime = false;
            policy.honourSwitch = false;
            policy.dropStyleWarning = false;
            policy.unknownLevelAsDebug = true;
        }
        return policy;
    }

    void filter_data()
    {
        QTest::addColumn<QString>("policy");
        QTest::addColumn<bool>("logging");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("level"); // empty: dropped

        const QString dflt = QStringLiteral("default");
        const QString always = QStringLiteral("test.always");
        const QString style = MessageLog::StyleWarning;
        QTest::newRow("debug, switch off") << "default" << false << int(QtDebugMsg) << dflt << "x"
                                           << "";
        QTest::newRow("info on an always category") << "always" << false << int(QtInfoMsg) << always << "x"
                                                    << "Info";
        QTest::newRow("debug on an always category") << "always" << false << int(QtDebugMsg) << always << "x"
                                                     << "Debug";
        QTest::newRow("warning, switch off") << "default" << false << int(QtWarningMsg) << dflt << "x"
                                             << "Warning";
        QTest::newRow("debug, switch on") << "default" << true << int(QtDebugMsg) << dflt << "x"
                                          << "Debug";
        QTest::newRow("category differing in case is ordinary") << "always" << false << int(QtInfoMsg) << "Test.Always"
                                                                << "x"
                                                                << "";
        QTest::newRow("category name prefix is ordinary") << "always" << false << int(QtInfoMsg) << "test"
                                                          << "x"
                                                          << "";
        QTest::newRow("style warning dropped on always category")
            << "always" << true << int(QtWarningMsg) << always << ("a " + style + " b") << "";
        QTest::newRow("style text at critical kept")
            << "default" << false << int(QtCriticalMsg) << dflt << style << "Critical";
        QTest::newRow("style warning in other case kept")
            << "default" << false << int(QtWarningMsg) << dflt << style.toLower() << "Warning";
        // Without a policy of its own a program keeps only the start-up category
        // while the switch is off.
        QTest::newRow("default drops other categories") << "default" << false << int(QtInfoMsg) << always << "x"
                                                        << "";
        QTest::newRow("default keeps the start-up category")
            << "default" << false << int(QtInfoMsg) << "quorvex.startup"
            << "x"
            << "Info";
        QTest::newRow("added category keeps the start-up category")
            << "always" << false << int(QtInfoMsg) << "quorvex.startup"
            << "x"
            << "Info";
        QTest::newRow("raw ignores the switch") << "raw" << false << int(QtDebugMsg) << dflt << "x"
                                                << "Debug";
        QTest::newRow("raw keeps the style warning")
            << "raw" << false << int(QtWarningMsg) << dflt << style << "Warning";
        QTest::newRow("unknown level as debug") << "raw" << false << 7 << dflt << "x"
                                                << "Debug";
        QTest::newRow("unknown level dropped") << "default" << true << 7 << dflt << "x"
                                               << "";
        QTest::newRow("fatal always") << "default" << false << int(QtFatalMsg) << dflt << "x"
                                      << "Fatal";
        // The engine's own warning of a success is information.
        const QString debugging =
            QStringLiteral("Remote debugging server started successfully. Try pointing a Chromium-based browser to "
                           "http://127.0.0.1:9222");
        QTest::newRow("engine success, switch on")
            << "default" << true << int(QtWarningMsg) << dflt << debugging << "Info";
        QTest::newRow("engine success, switch off")
            << "default" << false << int(QtWarningMsg) << dflt << debugging << "";
        QTest::newRow("engine success text inside a warning")
            << "default" << false << int(QtWarningMsg) << dflt << ("Page said: " + debugging) << "Warning";
    }

    void filter()
    {
        QFETCH(QString, policy);
        QFETCH(bool, logging);
        QFETCH(int, type);
        QFETCH(QString, category);
        QFETCH(QString, message);
        QFETCH(QString, level);

        MessageLog::setPolicy(policyNamed(policy));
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
        MessageLog::setPolicy(policyNamed(QStringLiteral("default")));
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

        MessageLog::setPolicy(policyNamed(QStringLiteral("raw")));
        QCOMPARE(MessageLog::line(QtDebugMsg, bare, QStringLiteral("text")), QByteArray("Debug: text (:0, )\n"));
    }

    // A name from outside never splits a record or passes a control character
    // into the log, and two different names never read alike.
    void logNameEscapes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("logged");
        QTest::newRow("plain name with letters from elsewhere")
            << QStringLiteral("Évidence 證據.png") << QStringLiteral("Évidence 證據.png");
        QTest::newRow("line break") << QStringLiteral("line\nbreak.png") << QStringLiteral("line\\nbreak.png");
        QTest::newRow("carriage return and tab") << QStringLiteral("a\rb\tc") << QStringLiteral("a\\rb\\tc");
        QTest::newRow("escape, NUL and delete")
            << (QStringLiteral("\x1b[31m") + QChar(0) + QChar(0x7F)) << QStringLiteral("\\x1b[31m\\x00\\x7f");
        QTest::newRow("C1 next line") << QString(QChar(0x85)) << QStringLiteral("\\x85");
        QTest::newRow("line and paragraph separators")
            << QStringLiteral("a\u2028b\u2029") << QStringLiteral("a\\u2028b\\u2029");
        // A backslash is doubled, so a name that spells an escape stays apart.
        QTest::newRow("a backslash and a spelled escape")
            << QStringLiteral("C:\\n.txt") << QStringLiteral("C:\\\\n.txt");
    }

    void logNameEscapes()
    {
        QFETCH(QString, name);
        QFETCH(QString, logged);
        QCOMPARE(logName(name), logged);
        MessageLog::setPolicy(policyNamed(QStringLiteral("raw")));
        const QByteArray line = MessageLog::line(QtWarningMsg, QMessageLogContext(), logName(name));
        QCOMPARE(line.count('\n'), 1);
        for (const char byte : line.chopped(1))
            QVERIFY2(uchar(byte) >= 0x20 && uchar(byte) != 0x7F, line.constData());
        // A name logged as it came stays one record too, with no control character but a tab.
        const QByteArray raw = MessageLog::line(QtWarningMsg, QMessageLogContext(), QStringLiteral("file ") + name);
        QCOMPARE(raw.count('\n'), 1);
        for (const char byte : raw.chopped(1))
            QVERIFY2((uchar(byte) >= 0x20 && uchar(byte) != 0x7F) || byte == '\t', raw.constData());
        QVERIFY(!QString::fromUtf8(raw).contains(QChar(0x85)) && !QString::fromUtf8(raw).contains(QChar(0x2028)));
    }

    // The file receives exactly what passes the filter, and the start-up record
    // is written even with the switch off.
    void writesFile()
    {
        QTemporaryDir dir;
        MessageLog::setPolicy(policyNamed(QStringLiteral("default")));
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
