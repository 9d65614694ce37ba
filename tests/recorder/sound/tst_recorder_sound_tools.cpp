// The recorder's sound-server queries against PATH shims with canned outputs
// (one of them sleeps past the time-out), the parsers of tool output and of
// device designators, the recorder arguments, and the audio stream that joins
// the container only with its parameters.

#include "recorder/output/FfmpegSupport.h"
#include "recorder/sound/RecorderAudioCapture.h"
#include "recorder/sound/SoundServerTools.h"
#include "recorder/sound/UnixAppAudioRouter.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonValue>
#include <QTemporaryDir>
#include <QTest>

#include <climits>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

// A shim answers "TOOL ARGS..." with the file of that name in the shim folder
// ("pactl get-default-sink") and exit code 0, or exit code 1 when there is none.
const char* const CannedShim = "#!/bin/sh\n"
                               "f=\"$QUORVEX_SHIMS/$(/usr/bin/basename \"$0\") $*\"\n"
                               "[ -f \"$f\" ] || exit 1\n"
                               "exec /bin/cat \"$f\"\n";

using CannedOutputs = QMap<QString, QString>;

} // namespace

// Runs the sound-server helpers as the recorder would, but with PATH narrowed to one folder of
// small scripts, so that each answer of a tool is chosen by the test. A test first calls useShims,
// which empties that folder and points PATH at it, then adds its answers with canned or its own
// scripts with writeExecutable, and only then calls the code under test. The scripts find their
// answers through an environment variable set once at the start, and cleanup puts the real PATH
// back. Parsers, the latency setting and the FFmpeg stream are checked by direct calls and need no
// scripts.
class TestRecorderSoundTools : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    // Both the one entry that useShims puts on PATH and the folder that holds the canned answers,
    // so a script and its answers lie side by side and vanish together.
    QString m_shims;
    // PATH as it was before the first test; the tests overwrite the variable for the whole
    // process.
    QByteArray m_path;

    // A failed check in here marks the running test as failed but leaves only this helper, so the
    // caller carries on with its next statement.
    void writeExecutable(const QString& path, const QByteArray& script)
    {
        QVERIFY(TestSupport::writeBytes(path, script));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // Shims for the named tools only, and nothing else on PATH.
    void useShims(const QStringList& tools)
    {
        // Answers of an earlier test or data row go with the folder. A tool without an answer must
        // fail, so a leftover file would change the result; for the same reason canned and
        // writeExecutable have to come after this call.
        QDir(m_shims).removeRecursively();
        QVERIFY(QDir().mkpath(m_shims));
        for (const QString& tool : tools)
            writeExecutable(m_shims + QLatin1Char('/') + tool, CannedShim);
        // The scripts still work with this PATH because they name cat, sleep and basename by
        // absolute path or use only what the shell has built in.
        qputenv("PATH", m_shims.toLocal8Bit());
    }

    // The file name is the whole command line with single spaces, as the shim puts it together:
    // "pactl info" answers pactl with the argument info. A tool run without arguments keeps the
    // space after its name, hence "pw-dump " below. An empty output is still an answer with exit
    // code 0.
    void canned(const QString& command, const QByteArray& output)
    {
        QVERIFY(TestSupport::writeBytes(m_shims + QLatin1Char('/') + command, output));
    }

private slots:
    // The shims folder is only named here; useShims creates it. The variable stays set for the
    // whole run, and each script inherits it from this process.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        m_shims = m_folder.filePath(QStringLiteral("shims"));
        m_path = qgetenv("PATH");
        qputenv("QUORVEX_SHIMS", m_shims.toLocal8Bit());
    }

    // Qt Test calls this after every test function and data row, also after a failed check, so a
    // narrowed PATH does not reach the next one.
    void cleanup() { qputenv("PATH", m_path); }

    // The rows pin down the edges. Quotes go only as a pair, so a lone quote stays, and the blanks
    // inside a pair go too: ' x ' gives x. A priority that is missing, not a number or beyond 32
    // bits counts as 0, while -3 is kept. The monitor target keeps its leading blank but the app
    // pid is trimmed, and the app-pid prefix must be in small letters.
    void parsers_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first line after blanks") << "firstNonEmptyLine"
                                                 << "\n  \n\t sink_a \nsink_b\n"
                                                 << "sink_a";
        QTest::newRow("no line") << "firstNonEmptyLine"
                                 << " \n\n"
                                 << "";
        QTest::newRow("double quoted") << "assignmentValue"
                                       << "node.name = \"alsa_output\""
                                       << "alsa_output";
        QTest::newRow("lone quote") << "assignmentValue"
                                    << "key = \""
                                    << "\"";
        QTest::newRow("single quoted") << "assignmentValue"
                                       << "key = ' x '"
                                       << "x";
        QTest::newRow("no equals") << "assignmentValue"
                                   << "key value"
                                   << "";
        QTest::newRow("id before colon") << "targetId"
                                         << "  57: Monitor of Dummy prio=5"
                                         << "57";
        QTest::newRow("star tab space id") << "targetId"
                                           << "*\t 62: monitor"
                                           << "62";
        QTest::newRow("no id") << "targetId"
                               << "monitor of nothing"
                               << "";
        QTest::newRow("no prio") << "priority"
                                 << "57: monitor"
                                 << "0";
        QTest::newRow("negative prio") << "priority"
                                       << "57: monitor prio=-3,"
                                       << "-3";
        QTest::newRow("letter prio") << "priority"
                                     << "57: monitor prio=x3"
                                     << "0";
        QTest::newRow("prio too large") << "priority"
                                        << "prio=99999999999"
                                        << "0";
        QTest::newRow("monitor target untrimmed") << "monitorTarget"
                                                  << "pipewire-monitor-target: 5"
                                                  << " 5";
        QTest::newRow("sink target") << "sinkTarget"
                                     << "pipewire-default-sink-monitor:57"
                                     << "57";
        QTest::newRow("app pid trimmed") << "appPid"
                                         << "app-pid: 77 "
                                         << "77";
        QTest::newRow("app pid capitals") << "appPid"
                                          << "APP-PID:77"
                                          << "";
        QTest::newRow("app pid empty") << "appPid"
                                       << "app-pid:"
                                       << "";
    }

    void parsers()
    {
        QFETCH(QString, function);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QString actual;
        if (function == "firstNonEmptyLine")
            actual = firstNonEmptyLine(input);
        else if (function == "assignmentValue")
            actual = assignmentValue(input);
        else if (function == "targetId")
            actual = parsePipeWireTargetId(input);
        else if (function == "priority")
            actual = QString::number(parsePipeWireTargetPriority(input));
        else if (function == "monitorTarget")
            actual = pipeWireMonitorTarget(input);
        else if (function == "sinkTarget")
            actual = pipeWireSinkMonitorTarget(input);
        else if (function == "appPid")
            actual = appAudioPid(input);
        // An empty expected text also matches a null string, so the rows do not tell the two
        // apart.
        QCOMPARE(actual, expected);
        // A JSON number loses its fraction without rounding: 57.9 becomes 57, not 58. JSON null
        // gives an empty text.
        QCOMPARE(jsonValueToString(QJsonValue(57.9)), QStringLiteral("57"));
        QCOMPARE(jsonValueToString(QJsonValue(true)), QStringLiteral("true"));
        QVERIFY(jsonValueToString(QJsonValue()).isEmpty());
    }

    // A failed, missing or hanging tool gives empty output and a clear flag; a
    // tool is run only from an absolute PATH entry, never as a bare name in
    // the working folder.
    void boundedRunner()
    {
        useShims({QStringLiteral("pactl")});
        // With exec the sleep takes over the shell's process, so ending the started process ends
        // the sleep too and no child is left holding the output pipe.
        writeExecutable(m_shims + "/slow", "#!/bin/sh\nexec /bin/sleep 30\n");
        // It prints before it fails, which shows that the output of a failed tool is dropped and
        // not handed on.
        writeExecutable(m_shims + "/failing", "#!/bin/sh\necho printed\nexit 1\n");
        // Starts as true so that the first call has to clear it; the later calls likewise have to
        // set it in the direction that is checked.
        bool ok = true;
        QVERIFY(commandOutput("no-such-tool", {}, &ok).isEmpty());
        QVERIFY(!ok);
        QVERIFY(commandOutput("failing", {}, &ok).isEmpty());
        QVERIFY(!ok);
        // An empty file makes the shim succeed without printing. The flag is what separates this
        // answer from a failure, since both give empty output.
        canned("pactl info", "");
        QVERIFY(commandOutput("pactl", {"info"}, &ok).isEmpty());
        QVERIFY(ok);
        QElapsedTimer clock;
        clock.start();
        // The limit is 300 ms against a sleep of 30 s; the bound of 2500 ms leaves room for a slow
        // machine and is still far below the full sleep.
        QVERIFY(commandOutput("slow", {}, &ok, 300).isEmpty());
        QVERIFY(!ok);
        QVERIFY(clock.elapsed() < 2500);

        // A program found only in the working folder, or through a relative
        // PATH entry, is not started.
        const QString work = m_folder.filePath("work");
        QVERIFY(QDir().mkpath(work));
        const QString marker = m_folder.filePath("started");
        // The script leaves a file behind when it runs, because empty output alone would not prove
        // that it was never started.
        writeExecutable(work + "/planted", "#!/bin/sh\n: > '" + marker.toLocal8Bit() + "'\n");
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(work));
        // The dot stands for the working folder, which now holds the script, so a plain PATH
        // search would find it. The shims folder stays as an absolute entry beside it.
        qputenv("PATH", ".:" + m_shims.toLocal8Bit());
        const QString output = commandOutput("planted", {}, &ok);
        const QString relative = commandOutput("./planted", {}, &ok);
        // Goes back before the checks, since a failed one returns at once and would leave later
        // tests in this folder.
        QDir::setCurrent(before);
        QVERIFY(output.isEmpty() && relative.isEmpty());
        QVERIFY(!ok);
        QVERIFY(!QFile::exists(marker));
        QVERIFY(soundToolPath("planted").isEmpty());
        // An absolute path is accepted as it stands and comes back unchanged.
        QCOMPARE(soundToolPath(m_shims + "/pactl"), m_shims + "/pactl");
    }

    // Each row leaves out the answers of the earlier sources, so the next one has to serve:
    // get-default-sink, then info, then the short list of sinks.
    void defaultSink_data()
    {
        QTest::addColumn<CannedOutputs>("outputs");
        QTest::addColumn<QString>("sink");
        QTest::addColumn<QString>("monitor");
        CannedOutputs blankFirst{{"pactl get-default-sink", "\n \nsink_one \n"},
                                 {"pactl list short sources", "0 sink_one.monitor module s16le\n"}};
        QTest::newRow("get-default-sink") << blankFirst << "sink_one"
                                          << "sink_one.monitor";
        // The sink "(null)" is passed over and the indented second line gives sink_two. The source
        // list can be read but has the monitor's name in the third column, where it does not
        // count, so the monitor is empty.
        CannedOutputs info{{"pactl info", "Server: x\nDefault Sink: (null)\n  Default Sink:  sink_two\n"},
                           {"pactl list short sources", "0 other x\n1 x sink_two.monitor\n"}};
        QTest::newRow("info after null; monitor only as field 2") << info << "sink_two"
                                                                  << "";
        // The line "lonely" has no second field and is skipped, so sink_three is taken. With no
        // source list to check against, the monitor's name is built from the sink's name and
        // ".monitor".
        CannedOutputs shortList{{"pactl list short sinks", "lonely\n3\tsink_three\tmodule\n"}};
        QTest::newRow("short list; sources unreadable") << shortList << "sink_three"
                                                        << "sink_three.monitor";
        QTest::newRow("nothing") << CannedOutputs() << ""
                                 << "";
    }

    void defaultSink()
    {
        QFETCH(CannedOutputs, outputs);
        QFETCH(QString, sink);
        QFETCH(QString, monitor);
        useShims({"pactl"});
        for (auto it = outputs.cbegin(); it != outputs.cend(); ++it)
            canned(it.key(), it.value().toUtf8());
        QCOMPARE(defaultPulseSinkName(), sink);
        QCOMPARE(defaultPulseMonitorDevice(), monitor);
    }

    void pipeWireQueries()
    {
        useShims({"pw-dump", "pw-record", "wpctl"});
        // Valid JSON of the wrong shape gives no target, as does the broken text after it.
        canned("pw-dump ", "{\"not\": \"an array\"}");
        QVERIFY(pipeWireSinkTargetFromDump().isEmpty());
        canned("pw-dump ", "[ {");
        QVERIFY(pipeWireSinkTargetFromDump().isEmpty());
        // The source comes first and is passed over for its class. The sink has an empty name, so
        // its serial number 57 stands in for it.
        canned("pw-dump ", R"([{"info":{"props":{"media.class":"Audio/Source","node.name":"mic"}}},
                              {"info":{"props":{"media.class":"Audio/Sink","node.name":"","object.serial":57}}}])");
        QCOMPARE(pipeWireSinkTargetFromDump(), QStringLiteral("57"));
        // There is no answer for wpctl yet, so it fails and the target comes from the dump.
        QCOMPARE(pipeWireDefaultSinkMonitorDevice(), QStringLiteral("pipewire-default-sink-monitor:57"));
        // The dump would still give 57, so alsa_out shows that wpctl goes first and that the name
        // is preferred to the serial number.
        canned("wpctl inspect @DEFAULT_AUDIO_SINK@",
               "id 40\n    object.serial = \"40\"\n    node.name = \"alsa_out\"\n");
        QCOMPARE(defaultPipeWireSinkTarget(), QStringLiteral("alsa_out"));

        const QString recorder = m_shims + "/pw-record";
        // Equal priorities keep the earlier line, so 40 wins over 41.
        canned("pw-record --list-targets", "Available targets:\n  40: monitor A prio=5\n  41: monitor B prio=5\n");
        QCOMPARE(pipeWireMonitorTargetFromListTargets(recorder), QStringLiteral("40"));
        canned("pw-record --list-targets", "  40: Monitor A prio=5\n  41: sink prio=20\n* 42: monitor C prio=9\n");
        QCOMPARE(pipeWireMonitorTargetFromListTargets(recorder), QStringLiteral("42"));

        // Only pw-record, without raw output: still found, as the fallback.
        canned("pw-record --help", "  -r, --record\n");
        const UnixAudioRecorderExecutable fallback = findUnixAudioRecorderExecutable();
        QCOMPARE(fallback.path, recorder);
        QCOMPARE(fallback.kind, UnixAudioRecorderKind::PwRecord);
        // With no recorder at all the kind still reads Parec, so only the empty path says that
        // nothing was found.
        useShims({});
        const UnixAudioRecorderExecutable none = findUnixAudioRecorderExecutable();
        QVERIFY(none.path.isEmpty());
        QCOMPARE(none.kind, UnixAudioRecorderKind::Parec);
    }

    // Sink inputs take what they do not print from their client.
    void sinkInputs()
    {
        useShims({"pactl"});
        // Input 12 prints its own name, which stays although client 3 has another one, and takes
        // only the process id 100 from that client. Input 13 prints no properties and gets both
        // its process id and its binary from client 4.
        canned("pactl list sink-inputs", "Sink Input #12\n\tClient: 3\n\tProperties:\n"
                                         "\t\tapplication.name = \"own\"\n"
                                         "Sink Input #13\n\tClient: 4\n");
        canned("pactl list clients", "Client #3\n\tapplication.process.id = \"100\"\n\tapplication.name = \"client\"\n"
                                     "Client #4\n\tapplication.process.id = \"200\"\n"
                                     "\tapplication.process.binary = \"paplay\"\n");
        const QList<PulseSinkInput> inputs = pulseSinkInputs();
        QCOMPARE(inputs.size(), 2);
        QCOMPARE(inputs[0].id, QStringLiteral("12"));
        QCOMPARE(inputs[0].applicationName, QStringLiteral("own"));
        QCOMPARE(inputs[0].processId, QStringLiteral("100"));
        QCOMPARE(inputs[1].processId, QStringLiteral("200"));
        QCOMPARE(inputs[1].processBinary, QStringLiteral("paplay"));
    }

    // The private sink is named after the root and the recorder's own pid; a
    // failed null-sink load routes nothing; an empty root loads nothing.
    void routerNames()
    {
        // No answers are added, so each pactl call exits with 1 and the null sink cannot be
        // loaded.
        useShims({"pactl"});
        UnixAppAudioRouter router("4242");
        QCOMPARE(router.sinkName(), QStringLiteral("quorvex_recorder_4242_%1").arg(QCoreApplication::applicationPid()));
        QCOMPARE(router.monitorSource(), router.sinkName() + ".monitor");
        // A step towards a recording without sound: information, the recording warns.
        QTest::ignoreMessage(
            QtInfoMsg, "Unable to create Quorvex-only Pulse/PipeWire audio sink; continuing without app-only audio.");
        QVERIFY(!router.initialize());
        // The tree includes its root, here this test process itself. The two ancestor checks below
        // fix the order of the arguments: first the process, then the supposed ancestor.
        const QSet<QString> tree = linuxProcessTreePids(QString::number(QCoreApplication::applicationPid()));
        QVERIFY(tree.contains(QString::number(QCoreApplication::applicationPid())));
        QVERIFY(linuxProcessHasAncestor(QString::number(QCoreApplication::applicationPid()), "1"));
        QVERIFY(!linuxProcessHasAncestor("1", QString::number(QCoreApplication::applicationPid())));
        QVERIFY(!linuxProcessTextFile(QString::number(QCoreApplication::applicationPid()), "status").isEmpty());
        // Linux has a real /proc/self, and the longer paths lead to it too, so a lookup that
        // merely joined the text into a path would find a status file. Only plain digits count as
        // a process id, hence also no blank and no sign.
        for (const char* claimed : {"self", "../self", "1/../self", " 1", "-1"}) {
            QVERIFY2(linuxProcessTextFile(claimed, "status").isEmpty(), claimed);
            QVERIFY(linuxProcessTreePids(claimed).isEmpty());
        }
    }

    // Starting with digits is not enough, as "12 sink_properties=x" and "12a" show, and digits
    // alone are not either: 0 and a number beyond 32 bits are refused as well.
    void routerRefusesOddRootPid_data()
    {
        QTest::addColumn<QString>("pid");
        QTest::newRow("empty") << "";
        QTest::newRow("module argument") << "12 sink_properties=x";
        QTest::newRow("path") << "../1";
        QTest::newRow("negative") << "-1";
        QTest::newRow("zero") << "0";
        QTest::newRow("letters") << "12a";
        QTest::newRow("too large") << "99999999999";
    }

    // A root pid that is not a plain process id loads nothing.
    void routerRefusesOddRootPid()
    {
        QFETCH(QString, pid);
        useShims({});
        // Lies outside the shims folder, which useShims does not empty, so it is removed by hand
        // for each row.
        const QString calls = m_folder.filePath("pactl-calls");
        QFile::remove(calls);
        // This pactl writes down each call and then fails. As initialize would return false after
        // a failed load too, only the absent file proves that pactl was never run.
        writeExecutable(m_shims + "/pactl", "#!/bin/sh\necho \"$*\" >> '" + calls.toLocal8Bit() + "'\nexit 1\n");
        UnixAppAudioRouter router(pid);
        QVERIFY(!router.initialize());
        QVERIFY(!QFile::exists(calls));
    }

    // Numbers are held within 0 and 500 ms: 900 becomes 500 and -5 becomes 0. What does not parse
    // as a whole number gives the default of 120, and that includes a number too large for 64
    // bits, which is not cut to 500.
    void captureLatency_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<qint64>("latency");
        QTest::newRow("unset") << QString() << qint64(120);
        QTest::newRow("in range") << "30" << qint64(30);
        QTest::newRow("above range") << "900" << qint64(500);
        QTest::newRow("negative") << "-5" << qint64(0);
        QTest::newRow("not a number") << "fast" << qint64(120);
        QTest::newRow("fraction") << "12.5" << qint64(120);
        QTest::newRow("beyond 64 bits") << "99999999999999999999" << qint64(120);
    }

    void captureLatency()
    {
        QFETCH(QString, setting);
        QFETCH(qint64, latency);
        QCOMPARE(RecorderAudio::captureLatencyMs(setting), latency);
    }

    // The lists are compared entry by entry, so the order counts as well. pacat and pw-cat need
    // --record because they play by default; parec and pw-record record by their name.
    void recorderArguments_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("parec source") << "parec"
                                      << "src"
                                      << QStringList{"--raw", "--format=s16le", "--rate=48000", "--channels=2",
                                                     "--device=src"};
        QTest::newRow("pacat") << "pacat"
                               << "src" << QStringList{"--record",     "--raw",        "--format=s16le",
                                                       "--rate=48000", "--channels=2", "--device=src"};
        // Shared by both PipeWire programs when the device is a sink: the stream property makes
        // them capture what the sink plays, and the target is what follows the device's prefix,
        // here 57. The closing "-" sends the sound to standard output.
        const QStringList pw{"--media-type=Audio", "--media-category=Capture", "-a", "-P",
                             "{ stream.capture.sink = true }"};
        QTest::newRow("pw-record sink monitor")
            << "pw-record"
            << "pipewire-default-sink-monitor:57"
            << pw + QStringList{"--format=s16", "--rate=48000", "--channels=2", "--target=57", "-"};
        QTest::newRow("pw-cat sink monitor")
            << "pw-cat"
            << "pipewire-default-sink-monitor:57"
            << pw + QStringList{"--record", "--format=s16", "--rate=48000", "--channels=2", "--target=57", "-"};
        // The device "default" is no sink monitor, so both the sink property and --target are
        // absent and PipeWire chooses the source.
        QTest::newRow("pw-record default") << "pw-record"
                                           << "default" << QStringList{"--media-type=Audio",
                                                                       "--media-category=Capture",
                                                                       "-a",
                                                                       "--format=s16",
                                                                       "--rate=48000",
                                                                       "--channels=2",
                                                                       "-"};
    }

    // The capture's arguments for each recorder; "app-pid:" with nothing after
    // it is a source name, handed on unchanged.
    void recorderArguments()
    {
        QFETCH(QString, program);
        QFETCH(QString, device);
        QFETCH(QStringList, arguments);
        // The program of the row is the only recorder on PATH, so the capture has to pick it;
        // pactl is there for the default sink.
        useShims({"pactl", program});
        // Raw output is recognised from the help text, and the PipeWire rows expect -a because of
        // it.
        canned(program + " --help", "  -a, --raw\n");
        canned("pactl get-default-sink", "out\n");
        const RecorderAudioCapture capture(device);
        QVERIFY(capture.available());
        QCOMPARE(capture.device(), device);
        QCOMPARE(capture.recorderArguments(device), arguments);
        if (program == "parec") {
            // An empty device drops --device from the five arguments of the parec row, which
            // leaves four.
            QCOMPARE(capture.recorderArguments("").size(), 4);
            const RecorderAudioCapture bare("app-pid:");
            QCOMPARE(bare.device(), QStringLiteral("app-pid:"));
            // An empty device in the constructor means the default output's monitor. The sink is
            // "out" and the source list has no answer, so the name becomes out.monitor.
            const RecorderAudioCapture byDefault("");
            QCOMPARE(byDefault.device(), QStringLiteral("out.monitor"));
        }
    }

    // A failed parameter copy adds no stream: the container then still writes
    // its header with the streams it has.
    void streamJoinsWithParameters()
    {
        AVFormatContext* container = nullptr;
        // The path only names the output: nothing is opened or written, since the test looks at
        // the container's streams in memory.
        QVERIFY(avformat_alloc_output_context2(&container, nullptr, "matroska", "/dev/null") >= 0);
        const AVCodec* codec = avcodec_find_encoder_by_name("aac");
        QVERIFY(codec);
        AVCodecContext* encoder = avcodec_alloc_context3(codec);
        encoder->sample_rate = 48000;
        av_channel_layout_default(&encoder->ch_layout, 2);
        encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
        encoder->time_base = AVRational{1, 48000};
        QVERIFY(avcodec_open2(encoder, codec, nullptr) >= 0);

        // Kept to compare with the stream's copy at the end.
        uint8_t* extradata = encoder->extradata;
        const int extradataSize = encoder->extradata_size;
        encoder->extradata_size = INT_MAX - 8; // more than FFmpeg will allocate
        const AddedStream failed = addStreamWithParameters(container, encoder);
        // The true size goes back before the checks, because the second attempt and the encoder's
        // release use the same context.
        encoder->extradata_size = extradataSize;
        QVERIFY(!failed.stream);
        QVERIFY(!failed.parametersCopied);
        QVERIFY(failed.error < 0);
        QCOMPARE(int(container->nb_streams), 0);

        // The same container and encoder now succeed, and the count of 1 shows that the failed
        // attempt left no half-made stream behind.
        const AddedStream added = addStreamWithParameters(container, encoder);
        QVERIFY(added.stream);
        QCOMPARE(int(container->nb_streams), 1);
        QCOMPARE(added.stream->codecpar->sample_rate, 48000);
        QCOMPARE(added.stream->codecpar->extradata_size, extradataSize);
        // The stream has its own copy of the bytes, so the encoder can be freed before the
        // container.
        QVERIFY(added.stream->codecpar->extradata != extradata);
        avcodec_free_context(&encoder);
        avformat_free_context(container);
    }
};

// Starts a QCoreApplication without a GUI, so these tests need no display.
QTEST_GUILESS_MAIN(TestRecorderSoundTools)
#include "tst_recorder_sound_tools.moc"
