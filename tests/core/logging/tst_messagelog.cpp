// Filter and line format of the programs' message handlers.

#include "core/logging/LogCategories.h"
#include "core/logging/LogName.h"
#include "core/logging/MessageLog.h"
#include "core/logging/RepeatedMessages.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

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
        QTest::newRow("default keeps the password refusals")
            << "default" << false << int(QtInfoMsg) << "quorvex.password"
            << "x"
            << "Info";
        QTest::newRow("added category keeps the password refusals")
            << "always" << false << int(QtInfoMsg) << "quorvex.password"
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
        // What the engine's QML module writes of its own types at every start.
        const QString registration = QStringLiteral("QWebEngineLoadingInfo is neither a QObject, nor default- and "
                                                    "copy-constructible. You should not use it as a QML type.");
        QTest::newRow("engine type registration, switch on")
            << "default" << true << int(QtWarningMsg) << dflt << registration << "Info";
        QTest::newRow("engine type registration, switch off")
            << "default" << false << int(QtWarningMsg) << dflt << registration << "";
        QTest::newRow("registration text of another type")
            << "default" << false << int(QtWarningMsg) << dflt << registration.mid(10).prepend("Case") << "Warning";
        // Qt's default runtime folder and Qt Multimedia's silent sound server,
        // which the program's own lines tell: information. Another warning of
        // the same sources stays one.
        const QString runtime = QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to "
                                               "'/tmp/runtime-root'");
        const QString sound = QStringLiteral("PulseAudioService: pa_context_connect() failed");
        QTest::newRow("runtime folder not set, switch on")
            << "default" << true << int(QtWarningMsg) << dflt << runtime << "Info";
        QTest::newRow("runtime folder not set, switch off")
            << "default" << false << int(QtWarningMsg) << dflt << runtime << "";
        QTest::newRow("runtime folder of another owner")
            << "default" << false << int(QtWarningMsg) << dflt
            << "QStandardPaths: runtime directory '/run/user/1000' is not owned by UID 0, but a directory "
               "permissions 0700 owned by UID 1000 GID 1000"
            << "Warning";
        QTest::newRow("no sound server, switch on")
            << "default" << true << int(QtWarningMsg) << dflt << sound << "Info";
        QTest::newRow("no sound server, switch off") << "default" << false << int(QtWarningMsg) << dflt << sound << "";
        QTest::newRow("sound server ended")
            << "default" << false << int(QtWarningMsg) << dflt << "PulseAudioService: Context terminated."
            << "Warning";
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

        // A QML file by its path in the resources: no "qrc:" in the log.
        for (const auto& [file, named] : {std::pair{"qrc:/ReviewVideoPlayer.qml", " (ReviewVideoPlayer.qml:84, f)\n"},
                                          std::pair{"qrc:///review/Tip.qml", " (review/Tip.qml:84, f)\n"},
                                          std::pair{"file:///tmp/Tip.qml", " (file:///tmp/Tip.qml:84, f)\n"}}) {
            const QByteArray qml = MessageLog::line(QtWarningMsg, QMessageLogContext(file, 84, "f", "qml"), "w");
            QVERIFY2(qml.endsWith(QByteArray(" w") + named), qml.constData());
        }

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

    // Of one message, the first of a window pass and the rest are counted until
    // the window has passed; each text has its own window, a clock set back or
    // a text beyond those followed ends a window early, and every count is
    // handed back once.
    void repeatedMessages()
    {
        RepeatedMessages::Limits limits;
        limits.written = 3;
        limits.windowMs = 1000;
        limits.tracked = 2;
        RepeatedMessages repeats(limits);
        QList<RepeatedMessages::Held> ended;
        int written = 0;
        for (int i = 0; i < 10; ++i)
            written += repeats.admit("a", 100 + i, &ended) ? 1 : 0;
        QCOMPARE(written, 3);
        // Another text interleaved has a window of its own.
        QVERIFY(repeats.admit("b", 200, &ended));
        QVERIFY(repeats.admit("a", 900, &ended) == false);
        QVERIFY(ended.isEmpty());

        // The window of "a" has passed: its count comes first, then "a" opens a new window.
        QVERIFY(repeats.admit("a", 1100, &ended));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.first().key, QByteArray("a"));
        QCOMPARE(ended.first().count, 8);
        QCOMPARE(ended.first().firstMs, 103);
        QCOMPARE(ended.first().lastMs, 900);
        ended.clear();

        // A third text ends the oldest window, "b" (it held nothing: no count).
        QVERIFY(repeats.admit("c", 1150, &ended));
        QVERIFY(ended.isEmpty());
        for (int i = 0; i < 5; ++i)
            repeats.admit("c", 1160, &ended);
        // The clock set back ends every window: the count of "c" comes back.
        QVERIFY(repeats.admit("a", 50, &ended));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.first().key, QByteArray("c"));
        QCOMPARE(ended.first().count, 3);
        ended.clear();

        for (int i = 0; i < 4; ++i)
            repeats.admit("a", 60, &ended);
        const QList<RepeatedMessages::Held> held = repeats.takeAll();
        QCOMPARE(held.size(), 1);
        QCOMPARE(held.first().count, 2);
        QVERIFY(repeats.takeAll().isEmpty());
        // A new window after the windows were taken.
        QVERIFY(repeats.admit("a", 61, &ended));
        QVERIFY(ended.isEmpty());
    }

    // A message repeated without end (a layout loop's warning) is written as
    // often as the policy allows, then one line counts the rest; other messages
    // in between are written as they come.
    void repeatedMessageBounded()
    {
        QTemporaryDir dir;
        MessageLog::Policy bounded = policyNamed(QStringLiteral("default"));
        bounded.repeats.written = 3;
        bounded.repeats.windowMs = 3600 * 1000;
        MessageLog::setPolicy(bounded);
        const QString path = MessageLog::openInFolder(dir.path(), QStringLiteral("-main-log.txt"));
        QVERIFY(!path.isEmpty());

        QMessageLogContext context("Tip.qml", 175, "", "qml");
        const QString flood = QStringLiteral("QQuickItem(0x5581): layout pass repeated");
        for (int i = 0; i < 1000; ++i) {
            MessageLog::handle(QtWarningMsg, context, flood);
            if (i == 500)
                MessageLog::handle(QtWarningMsg, context, QStringLiteral("another message"));
        }
        MessageLog::writeHeldCounts();
        MessageLog::setPolicy(policyNamed(QStringLiteral("default")));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        QCOMPARE(lines.filter(flood).size(), 4);
        QCOMPARE(lines.filter(QStringLiteral("another message")).size(), 1);
        const QStringList counts = lines.filter(QStringLiteral("Repeated "));
        QCOMPARE(counts.size(), 1);
        const QString count = counts.first();
        QVERIFY2(QRegularExpression(QStringLiteral("^Warning: \\d{8}-\\d{9} Repeated 997 more times \\(not written\\) "
                                                   "from \\d{8}-\\d{9} to \\d{8}-\\d{9}: ") +
                                    QRegularExpression::escape(flood + QStringLiteral(" (Tip.qml:175, )")) +
                                    QStringLiteral("$"))
                     .match(count)
                     .hasMatch(),
                 qPrintable(count));
    }

    // The file receives exactly what passes the filter, and the start-up record
    // and a refused password are written even with the switch off: the refusal
    // once, at Info, naming what asked and for what.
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
        const QtMessageHandler previous = qInstallMessageHandler(&MessageLog::handle);
        logPasswordRefused(QStringLiteral("Case import"), QStringLiteral("/cases/C-1.zip"));
        qInstallMessageHandler(previous);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY(!content.contains("dropped line"));
        QVERIFY(content.contains("Application startup: role=quorvex"));
        QList<QByteArray> refusals;
        for (const QByteArray& line : content.split('\n'))
            if (line.contains("refused the password"))
                refusals.append(line);
        QCOMPARE(refusals.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^Info: \\d{8}-\\d{9} Case import refused the password given "
                                                   "for /cases/C-1\\.zip \\("))
                     .match(QString::fromUtf8(refusals.first()))
                     .hasMatch(),
                 refusals.first().constData());
    }

    // With its file open, a program that keeps its terminal for what went
    // wrong (the case manager) writes every line to the file and only the
    // critical ones to its standard error: no warning, nor the count of a
    // held-back one, and a library's notice warning is information there too.
    // A program whose parent reads its standard error (the browser) keeps
    // every line there.
    void standardErrorKeepsWhatWentWrong_data()
    {
        QTest::addColumn<int>("leastEchoed");
        QTest::addColumn<QStringList>("echoed");
        const QStringList every{QStringLiteral("Info: a step"), QStringLiteral("Warning: a warning"),
                                QStringLiteral("Critical: a failure"),
                                QStringLiteral("Info: Remote debugging server started successfully"),
                                QStringLiteral("Warning: Repeated 1 more times")};
        QTest::newRow("case manager") << int(QtCriticalMsg) << QStringList{QStringLiteral("Critical: a failure")};
        QTest::newRow("browser") << int(QtDebugMsg) << every;
    }

    void standardErrorKeepsWhatWentWrong()
    {
        QFETCH(int, leastEchoed);
        QFETCH(QStringList, echoed);
        QTemporaryDir dir;
        MessageLog::Policy terminal = policyNamed(QStringLiteral("default"));
        terminal.stampTime = false;
        terminal.leastEchoedLevel = QtMsgType(leastEchoed);
        terminal.repeats.written = 1;
        MessageLog::setPolicy(terminal);
        MessageLog::setLogging(true);
        const QString path = MessageLog::openInFolder(dir.path(), QStringLiteral("-main-log.txt"));
        QVERIFY(!path.isEmpty());

        // This process's standard error, into a file for the length of the writes.
        const QString errorPath = dir.filePath(QStringLiteral("stderr.txt"));
        std::fflush(stderr);
        const int saved = ::dup(STDERR_FILENO);
        const int capture = ::open(QFile::encodeName(errorPath).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        QVERIFY(saved >= 0 && capture >= 0);
        ::dup2(capture, STDERR_FILENO);
        ::close(capture);
        QMessageLogContext context;
        MessageLog::handle(QtInfoMsg, context, QStringLiteral("a step"));
        MessageLog::handle(QtWarningMsg, context, QStringLiteral("a warning"));
        MessageLog::handle(QtWarningMsg, context, QStringLiteral("a warning"));
        MessageLog::handle(QtCriticalMsg, context, QStringLiteral("a failure"));
        MessageLog::handle(QtWarningMsg, context, QStringLiteral("Remote debugging server started successfully"));
        MessageLog::writeHeldCounts();
        std::fflush(stderr);
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
        MessageLog::setLogging(false);
        MessageLog::setPolicy(policyNamed(QStringLiteral("default")));

        const auto lines = [](const QString& name) {
            QFile read(name);
            QStringList starts;
            if (!read.open(QIODevice::ReadOnly))
                return starts;
            for (const QString& line : QString::fromUtf8(read.readAll()).split(QLatin1Char('\n'))) {
                // Up to the source, or to the repeated message's own line.
                const QString start = line.section(QStringLiteral(" ("), 0, 0).section(QStringLiteral(" from "), 0, 0);
                if (!start.isEmpty())
                    starts.append(start);
            }
            return starts;
        };
        QCOMPARE(lines(errorPath), echoed);
        QCOMPARE(lines(path).size(), 5);
    }

    // A child's standard error is one record a line: the lines of its own
    // handler at their levels (a fatal one as critical, which would end this
    // process), the web engine's notices of every start as information, the
    // others at the level asked; blank lines and carriage returns are no
    // records.
    void childLines()
    {
        static QList<QPair<QtMsgType, QString>> written;
        written.clear();
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
                written.append({type, message});
            });
        MessageLog::writeChildLines(QStringLiteral("Review browser"),
                                    "Debug: 20270101-021910836 seeking (Player.cpp:12, f)\n"
                                    "Warning: 20270101-021911000 no sound (Sound.cpp:3, g)\r\n\n"
                                    "[12:34:0101/021912.000000:ERROR:gpu_init.cc(523)] Passthrough is not supported\n"
                                    "Fatal: 20270101-021913000 gone (Main.cpp:1, h)\n"
                                    "  \n"
                                    "Warnings: not a level",
                                    QtInfoMsg);
        // A killed review's: the engine's notices of every start stay information.
        MessageLog::writeChildLines(QStringLiteral("Review browser"),
                                    "DevTools listening on ws://127.0.0.1:24111/devtools/browser/4f2c\n"
                                    "Warning: disabling flag --expose_wasm due to conflicting flags\n"
                                    "[9:9:0101/021914.000000:FATAL:render_process_host_impl.cc(1)] gone\n",
                                    QtWarningMsg);
        MessageLog::writeChildLines(QStringLiteral("Browser"), QByteArray(), QtCriticalMsg);
        qInstallMessageHandler(previous);
        const QList<QPair<QtMsgType, QString>> expected{
            {QtDebugMsg, QStringLiteral("Review browser: 20270101-021910836 seeking (Player.cpp:12, f)")},
            {QtWarningMsg, QStringLiteral("Review browser: 20270101-021911000 no sound (Sound.cpp:3, g)")},
            {QtInfoMsg, QStringLiteral("Review browser: [12:34:0101/021912.000000:ERROR:gpu_init.cc(523)] "
                                       "Passthrough is not supported")},
            {QtCriticalMsg, QStringLiteral("Review browser: 20270101-021913000 gone (Main.cpp:1, h)")},
            {QtInfoMsg, QStringLiteral("Review browser: Warnings: not a level")},
            {QtInfoMsg, QStringLiteral("Review browser: DevTools listening on "
                                       "ws://127.0.0.1:24111/devtools/browser/4f2c")},
            {QtInfoMsg, QStringLiteral("Review browser: Warning: disabling flag --expose_wasm due to conflicting "
                                       "flags")},
            {QtWarningMsg,
             QStringLiteral("Review browser: [9:9:0101/021914.000000:FATAL:render_process_host_impl.cc(1)] "
                            "gone")}};
        QCOMPARE(written, expected);
    }
};

QTEST_GUILESS_MAIN(TestMessageLog)
#include "tst_messagelog.moc"
