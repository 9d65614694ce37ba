// The recorder channel's wire format as both programs read and write it: the
// browser's framing of replies, the recorder's framing and reading of commands,
// the lines each side builds and the snapshot path.

#include "shared/recorderchannel/RecorderChannelProtocol.h"

#include <QTest>

using RecorderIpc::Command;
using RecorderIpc::Reply;

// Feeds byte strings to the recorder channel's functions and compares what comes back, so it pins
// the wire format from outside. Qt Test runs each private slot as a test and pairs a slot such as
// replies() with replies_data(), whose rows reach it through QFETCH by column name. The framing
// tests carry state from one call to the next, in a buffer or a CommandFramer, so the order of
// their calls matters. Declaring Command::Kind as a meta type here lets the command table hold it
// as a column.
Q_DECLARE_METATYPE(Command::Kind)

class TestRecorderChannelProtocol : public QObject
{
    Q_OBJECT

private slots:
    // A buffer of notice, snapshot reply and notice yields three replies in
    // order; a partial line stays for the next read; a carriage return before
    // the line feed is trimmed away.
    void replyFraming()
    {
        const QByteArray id(32, 'a');
        // A frame notice is the single byte 1 with no line feed of its own, while other replies
        // end at theirs. This buffer therefore splits into "1", the snapshot line, "1" and an
        // unfinished JSON object.
        QByteArray buffer = "1snapshot|" + id + "|ok\n1{\"dura";
        QByteArray response;
        QList<QByteArray> taken;
        while (RecorderIpc::takeRecorderResponse(buffer, response))
            taken.append(response);
        // The extra parentheses keep the commas of the braced list from being read as macro
        // argument separators.
        QCOMPARE(taken, (QList<QByteArray>{"1", "snapshot|" + id + "|ok", "1"}));
        QCOMPARE(buffer, QByteArray("{\"dura"));
        // Completes the object left over above. The second line feed ends a line with nothing on
        // it.
        buffer += "tion\":61250}\r\n\n";
        QVERIFY(RecorderIpc::takeRecorderResponse(buffer, response));
        QCOMPARE(response, QByteArray("{\"duration\":61250}"));
        // An empty line is still a reply: the call returns true with an empty response. Only the
        // return value tells that apart from a buffer with nothing complete in it, which gives
        // false two lines below.
        QVERIFY(RecorderIpc::takeRecorderResponse(buffer, response));
        QCOMPARE(response, QByteArray());
        QVERIFY(!RecorderIpc::takeRecorderResponse(buffer, response));
        // A frame notice counts whatever follows it on the same line.
        buffer = "1x\n";
        QVERIFY(RecorderIpc::takeRecorderResponse(buffer, response));
        QCOMPARE(response, QByteArray("1"));
    }

    // The kinds travel as int because only Command::Kind is declared as a meta type here. Rows of
    // an ignored reply expect the default fields: no id, false and 0.
    void replies_data()
    {
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("snapshotId");
        QTest::addColumn<bool>("snapshotOk");
        QTest::addColumn<int>("durationMs");
        const QByteArray id = "0123456789abcdef0123456789abcdef";
        const int ignored = int(Reply::Kind::Ignored);
        const int snapshot = int(Reply::Kind::Snapshot);
        const int stop = int(Reply::Kind::Stop);
        QTest::newRow("notice") << QByteArray("1") << int(Reply::Kind::FrameNotice) << QByteArray() << false << 0;
        QTest::newRow("snapshot ok") << "snapshot|" + id + "|ok" << snapshot << id << true << 0;
        QTest::newRow("snapshot failed") << "snapshot|" + id + "|failed" << snapshot << id << false << 0;
        // The result word is matched case-sensitively, and a word other than ok counts as a
        // failure. The id is still reported, so the reply can be matched to its request.
        QTest::newRow("snapshot OK is not ok") << "snapshot|" + id + "|OK" << snapshot << id << false << 0;
        // A snapshot reply has exactly three parts. With four or two it is ignored as a whole, and
        // not even the id is taken.
        QTest::newRow("fourth part") << "snapshot|" + id + "|ok|more" << ignored << QByteArray() << false << 0;
        QTest::newRow("two parts") << "snapshot|" + id << ignored << QByteArray() << false << 0;
        QTest::newRow("duration") << QByteArray("{\"duration\":61250}") << stop << QByteArray() << false << 61250;
        // The duration key makes this a stop reply even when its value is unusable, and the
        // duration then reads as 0. So 1.5, a number in quotes and 3000000000, which is above the
        // int maximum of 2147483647, still report that the recording has stopped.
        QTest::newRow("fractional duration") << QByteArray("{\"duration\":1.5}") << stop << QByteArray() << false << 0;
        QTest::newRow("duration beyond int")
            << QByteArray("{\"duration\":3000000000}") << stop << QByteArray() << false << 0;
        QTest::newRow("duration as text") << QByteArray("{\"duration\":\"5\"}") << stop << QByteArray() << false << 0;
        QTest::newRow("other object") << QByteArray("{\"frames\":5}") << ignored << QByteArray() << false << 0;
        // The object has to be the outermost value; a duration inside an array does not make a
        // stop reply.
        QTest::newRow("array") << QByteArray("[{\"duration\":5}]") << ignored << QByteArray() << false << 0;
        QTest::newRow("garbage") << QByteArray("\x01\xff{") << ignored << QByteArray() << false << 0;
    }

    void replies()
    {
        QFETCH(QByteArray, response);
        QFETCH(int, kind);
        QFETCH(QByteArray, snapshotId);
        QFETCH(bool, snapshotOk);
        QFETCH(int, durationMs);
        const Reply reply = RecorderIpc::parseRecorderResponse(response);
        QCOMPARE(int(reply.kind), kind);
        QCOMPARE(reply.snapshotId, snapshotId);
        QCOMPARE(reply.snapshotOk, snapshotOk);
        QCOMPARE(reply.durationMs, durationMs);
    }

    // Why a recording has no sound comes with the stop reply, as one of the
    // recorder's own reasons: any other text the browser does not take.
    void soundMissing_data()
    {
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<QString>("reason"); // empty: none taken
        const QString server = QLatin1String(RecordingSoundText::NoSoundServer);
        QTest::newRow("with sound") << QByteArray("{\"duration\":5}") << QString();
        QTest::newRow("no sound server") << QByteArray("{\"duration\":5,\"soundMissing\":\"") + server.toLatin1() +
                                                "\"}"
                                         << server;
        QTest::newRow("every reason of the list")
            << QByteArray("{\"duration\":5,\"soundMissing\":\"") + RecordingSoundText::NotEncoded + "\"}"
            << QString::fromLatin1(RecordingSoundText::NotEncoded);
        QTest::newRow("a text of its own")
            << QByteArray("{\"duration\":5,\"soundMissing\":\"the cat sat on it\"}") << QString();
        // A reason has to match as a whole: a known text with something appended is refused, not
        // cut down to the known part.
        QTest::newRow("a reason with more after it")
            << QByteArray("{\"duration\":5,\"soundMissing\":\"") + server.toLatin1() + "; and more\"}" << QString();
        QTest::newRow("not a text") << QByteArray("{\"duration\":5,\"soundMissing\":1}") << QString();
    }

    void soundMissing()
    {
        QFETCH(QByteArray, response);
        QFETCH(QString, reason);
        const Reply reply = RecorderIpc::parseRecorderResponse(response);
        // A refused reason costs only the reason. The reply remains a stop with its duration of 5,
        // so the end of the recording is not lost over it.
        QCOMPARE(int(reply.kind), int(Reply::Kind::Stop));
        QCOMPARE(reply.durationMs, 5);
        // An unset soundMissing is turned into an empty string here, which is how the table writes
        // "none taken".
        QCOMPARE(reply.soundMissing ? QString::fromLatin1(reply.soundMissing) : QString(), reason);
    }

    void commands_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<Command::Kind>("kind");
        QTest::addColumn<QList<double>>("values"); // x, y, nx, ny, timestamp, or the older form's points
        QTest::addColumn<QString>("action");
        using K = Command::Kind;
        QTest::newRow("stop") << QByteArray("{\"action\":\"stop\"}") << K::Action << QList<double>() << "stop";
        // The parser hands the action on unchanged and does not judge it, so comparing it with the
        // known actions is left to whoever receives the command.
        QTest::newRow("upper-case STOP is read as sent")
            << QByteArray("{\"action\":\"STOP\"}") << K::Action << QList<double>() << "STOP";
        QTest::newRow("action not text") << QByteArray("{\"action\":1}") << K::Ignored << QList<double>() << "";
        QTest::newRow("empty") << QByteArray("  \r") << K::Ignored << QList<double>() << "";
        // The time stamp needs more than 32 bits. The table holds it as a double, which is exact
        // for whole numbers of this size.
        QTest::newRow("click with time stamp") << QByteArray("click|812.000|40.500|-1.000000|-1.000000|1700000000123")
                                               << K::Click << QList<double>{812, 40.5, -1, -1, 1700000000123.0} << "";
        // Four values are the least a click needs; a missing time stamp reads as 0. With three
        // values the line is ignored.
        QTest::newRow("click without time stamp")
            << QByteArray("click|1|2|0.5|0.25") << K::Click << QList<double>{1, 2, 0.5, 0.25, 0} << "";
        QTest::newRow("click of three values") << QByteArray("click|1|2|3") << K::Ignored << QList<double>() << "";
        // Fields that are not numbers read as 0 and those after the fifth are passed over, so this
        // is still a click, at 0, 0.
        QTest::newRow("click, not numbers")
            << QByteArray("click|a|b|c|d|e|f|g") << K::Click << QList<double>{0, 0, 0, 0, 0} << "";
        QTest::newRow("older form, two pairs")
            << QByteArray("|1|2|3|4") << K::LegacyClicks << QList<double>{1, 2, 3, 4} << "";
        // Points are built from complete pairs: 1 and 2 make one point, and the 3 left over is
        // dropped.
        QTest::newRow("older form, three values")
            << QByteArray("|1|2|3") << K::LegacyClicks << QList<double>{1, 2} << "";
        // Parsing does not check the form of the id: "abc" passes here although isSnapshotId()
        // wants 32 characters. The form is checked when snapshotPath() is asked for a path.
        QTest::newRow("snapshot") << QByteArray("snapshot|abc") << K::Snapshot << QList<double>() << "";
        QTest::newRow("Snapshot capitalised") << QByteArray("Snapshot|abc") << K::Ignored << QList<double>() << "";
    }

    void commands()
    {
        QFETCH(QByteArray, line);
        QFETCH(Command::Kind, kind);
        QFETCH(QList<double>, values);
        QFETCH(QString, action);
        const Command command = RecorderIpc::parseCommandLine(line);
        QCOMPARE(command.kind, kind);
        QCOMPARE(command.action, action);
        // Kind and action are compared for every row; the remaining fields only for the kinds that
        // fill them.
        if (kind == Command::Kind::Click) {
            QCOMPARE((QList<double>{command.global.x(), command.global.y(), command.normalized.x(),
                                    command.normalized.y(), double(command.timestamp)}),
                     values);
        } else if (kind == Command::Kind::LegacyClicks) {
            // Flattens the points into x, y, x, y, the order in which the table lists them.
            QList<double> points;
            for (const QPointF& point : command.points)
                points << point.x() << point.y();
            QCOMPARE(points, values);
        } else if (kind == Command::Kind::Snapshot) {
            QCOMPARE(command.snapshotId, QByteArray("abc"));
        }
    }

    // Commands split over reads are handled when the line feed arrives, two in
    // one read in order; the older click form of more than two fields is taken
    // at once without a line feed, a single value waits.
    void commandFraming()
    {
        RecorderIpc::CommandFramer framer;
        QVERIFY(framer.take("{\"action\":\"pa").isEmpty());
        QList<Command> commands = framer.take("use\"}\n{\"action\":\"unpause\"}\n");
        QCOMPARE(commands.size(), 2);
        QCOMPARE(commands.at(0).action, QStringLiteral("pause"));
        QCOMPARE(commands.at(1).action, QStringLiteral("unpause"));
        // One value after the bar is only half a point, so its two bytes stay pending. The next
        // read makes the buffer "|5|6", a full pair, which is taken at once.
        QVERIFY(framer.take("|5").isEmpty());
        QCOMPARE(framer.pendingBytes(), 2);
        commands = framer.take("|6");
        QCOMPARE(commands.size(), 1);
        QCOMPARE(commands.first().kind, Command::Kind::LegacyClicks);
        QCOMPARE(commands.first().points, (QList<QPointF>{QPointF(5, 6)}));
        QCOMPARE(framer.pendingBytes(), 0);
    }

    // Bytes without a line feed are bounded: beyond 64 KiB the line is dropped,
    // and so is the rest of it up to its line feed; the next line counts again.
    void commandBufferBound()
    {
        RecorderIpc::CommandFramer framer;
        // A line of exactly the maximum length is still held; the single byte that follows is what
        // tips it over.
        const QByteArray flood(RecorderIpc::MaximumCommandLineBytes, 'x');
        QVERIFY(framer.take(flood).isEmpty());
        QCOMPARE(framer.pendingBytes(), RecorderIpc::MaximumCommandLineBytes);
        QVERIFY(framer.take("y").isEmpty());
        QCOMPARE(framer.pendingBytes(), 0);
        QCOMPARE(framer.droppedLines(), 1);
        // The tail of the dropped line, even when it looks like a command, is not one.
        QVERIFY(framer.take("\"}{\"action\":\"stop\"}").isEmpty());
        QCOMPARE(framer.pendingBytes(), 0);
        // The leading line feed ends the dropped line and yields no command. Only after it does
        // the framer read again, so the stop that follows is the one command returned.
        const QList<Command> commands = framer.take("\n{\"action\":\"stop\"}\n");
        QCOMPARE(commands.size(), 1);
        QCOMPARE(commands.first().action, QStringLiteral("stop"));
    }

    void lines()
    {
        const QByteArray secret(64, 'f');
        // 79 bytes are the 64 of the secret and 15 around it.
        QCOMPARE(RecorderIpc::handshakeLine(secret).size(), 79);
        QCOMPARE(RecorderIpc::actionLine(RecorderIpc::StopAction), QByteArray("{\"action\":\"stop\"}\n"));
        // Screen positions are written with three decimals, normalized ones with six and the time
        // stamp as a whole number, so finer fractions do not survive the trip.
        QCOMPARE(RecorderIpc::clickLine(QPointF(812, -3.25), QPointF(-1, -1), 1700000000123),
                 QByteArray("click|812.000|-3.250|-1.000000|-1.000000|1700000000123\n"));
        QCOMPARE(RecorderIpc::stopReplyLine(61250), QByteArray("{\"duration\":61250}\n"));
        const QByteArray id = "0123456789abcdef0123456789abcdef";
        QCOMPARE(RecorderIpc::snapshotReplyLine(id, false), "snapshot|" + id + "|failed\n");
        // What one side writes, the other reads back.
        const Command click =
            RecorderIpc::parseCommandLine(RecorderIpc::clickLine(QPointF(10.5, 20), QPointF(0.25, 0.5), 42).chopped(1));
        QCOMPARE(click.global, QPointF(10.5, 20));
        QCOMPARE(click.normalized, QPointF(0.25, 0.5));
        QCOMPARE(click.timestamp, 42);
        QCOMPARE(RecorderIpc::parseRecorderResponse(RecorderIpc::stopReplyLine(7).trimmed()).durationMs, 7);
        const Reply silent = RecorderIpc::parseRecorderResponse(
            RecorderIpc::stopReplyLine(7, RecordingSoundText::NoRecorderProgram).trimmed());
        QCOMPARE(silent.durationMs, 7);
        QCOMPARE(silent.soundMissing, RecordingSoundText::NoRecorderProgram);
        QVERIFY(!silent.noPicture);
        // With a null reason the soundMissing key is left out, and noPicture is written only when
        // it is true, as the plain stop line above shows.
        QCOMPARE(RecorderIpc::stopReplyLine(0, nullptr, true), QByteArray("{\"duration\":0,\"noPicture\":true}\n"));
        QVERIFY(RecorderIpc::parseRecorderResponse(RecorderIpc::stopReplyLine(0, nullptr, true).trimmed()).noPicture);
        // Only the value true says that the recording holds no frame.
        for (const QByteArray& other :
             {QByteArray("{\"duration\":0,\"noPicture\":false}"), QByteArray("{\"duration\":0,\"noPicture\":\"true\"}"),
              QByteArray("{\"duration\":0,\"noPicture\":1}")})
            QVERIFY2(!RecorderIpc::parseRecorderResponse(other).noPicture, other.constData());
    }

    // Secrets are 64 characters long and snapshot ids 32, so no text can pass as both.
    void secretsAndIds_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("secret");
        QTest::addColumn<bool>("snapshotId");
        QTest::newRow("64 lower-case") << QByteArray(64, 'a') << true << false;
        QTest::newRow("64 upper-case") << QByteArray(64, 'A') << false << false;
        QTest::newRow("63") << QByteArray(63, '0') << false << false;
        QTest::newRow("32 lower-case") << QByteArray(32, '9') << false << true;
        QTest::newRow("31") << QByteArray(31, '9') << false << false;
        QTest::newRow("32 with upper-case") << QByteArray(31, '9') + 'F' << false << false;
        // The odd character stands last, so a check that stopped early would miss it. A slash
        // matters most, because the id becomes part of a file name and a slash would point into
        // another folder.
        QTest::newRow("32 with a slash") << QByteArray(31, '9') + '/' << false << false;
    }

    void secretsAndIds()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, secret);
        QFETCH(bool, snapshotId);
        QCOMPARE(RecorderIpc::isSecret(text), secret);
        QCOMPARE(RecorderIpc::isSnapshotId(text), snapshotId);
        // Only a well-formed id has a path, and it lies in the temporary folder.
        const QString path = ScreenCapture::snapshotPath(text);
        QCOMPARE(path.isEmpty(), !snapshotId);
        if (snapshotId)
            QCOMPARE(path, QDir::tempPath() + "/quorvex-screen-snapshot-" + QString::fromLatin1(text) + ".png");
    }
};

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestRecorderChannelProtocol)
#include "tst_recorder_channel_protocol.moc"
