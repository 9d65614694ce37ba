// The device's video stream: records framed into packets over a loopback
// socket, FFmpeg's log hook, decoding with screenshots against ffmpeg's own
// decode, and the recording checked with ffprobe.

#include "tests/browser/mirroring/MirrorTestSupport.h"

#include "shared/mirroring/Decoder.h"
#include "shared/mirroring/Demuxer.h"
#include "shared/mirroring/FpsCounter.h"
#include "shared/mirroring/Recorder.h"
#include "shared/mirroring/VideoSocket.h"

#include <QImage>
#include <QMutex>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

extern "C" {
#include <libavcodec/packet.h>
#include <libavutil/avutil.h>
#include <libavutil/log.h>
}

#include <cstdarg>

#include <poll.h>

namespace {

// Builds one framed record: eight bytes of timestamp and flags, four bytes of payload length, both
// big-endian, then the payload. For example record(Key | 1000, "AB") gives 20 00 00 00 00 00 03
// E8, then 00 00 00 02, then the two payload bytes, 14 in total.
QByteArray record(quint64 ptsAndFlags, const QByteArray& payload)
{
    QByteArray bytes;
    for (int shift = 56; shift >= 0; shift -= 8)
        bytes.append(char(ptsAndFlags >> shift));
    const quint32 length = quint32(payload.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char(length >> shift));
    return bytes + payload;
}

// Builds the 12-byte size announcement, which is as long as a record header but carries no
// payload. Its leading 80000000 sets the topmost bit, which the records of this test leave clear.
// meta(640, 480) ends in 00 00 02 80 00 00 01 E0.
QByteArray meta(quint32 width, quint32 height)
{
    QByteArray bytes = QByteArray::fromHex("80000000");
    for (const quint32 value : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.append(char(value >> shift));
    }
    return bytes;
}

// The flags share the 64-bit field with the timestamp, so the timestamps used in the rows must
// stay below bit 61.
constexpr quint64 Config = quint64(1) << 62;
constexpr quint64 Key = quint64(1) << 61;

// When the peer's records and its close reach the video socket.
enum class Delivery {
    AfterStart,
    // Waiting in the kernel when the socket is handed over.
    BeforeStart,
    // Already read into the socket, the close included, by its first thread.
    ReadBeforeHandover,
};

// Writes the stream and, on request, closes the connection. disconnectFromHost lets pending bytes
// out before it closes, so the peer's end follows the last record instead of cutting it off.
bool sendAll(QTcpSocket* peer, const QByteArray& stream, bool close)
{
    peer->write(stream);
    if (!peer->waitForBytesWritten(5000))
        return false;
    if (close)
        peer->disconnectFromHost();
    return true;
}

// A copy of what a packet held when its signal was emitted, so that the checks can run after the
// demuxer has finished with the packet itself.
struct Seen
{
    QByteArray payload;
    qint64 pts = 0;
    qint64 dts = 0;
    bool key = false;
};

// The callback takes a va_list, which only a variadic function can build, hence this wrapper. The
// null stands for FFmpeg's context pointer.
void logThroughFfmpeg(int level, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    Demuxer::avLogCallback(nullptr, level, format, arguments);
    va_end(arguments);
}

} // namespace

// Test columns carry their values in QVariant, which has to know the enum. The macro specialises a
// global template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Delivery)

class TestMirrorStream : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    MirrorTest::Stream m_moving;
    MirrorTest::Stream m_still;

private slots:
    // Runs once before the tests, and a failure here skips them all. The record counts must equal
    // the requested picture counts, because later checks compare against them.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        m_moving = MirrorTest::makeStream(QDir(m_folder.path()), QStringLiteral("moving"), 320, 240, 20);
        QCOMPARE(m_moving.mediaRecords, 20);
        m_still = MirrorTest::makeStream(QDir(m_folder.path()), QStringLiteral("still"), 160, 120, 10, true);
        QCOMPARE(m_still.mediaRecords, 10);
    }

    void framing_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<int>("configs");
        QTest::addColumn<QList<QByteArray>>("payloads");
        QTest::addColumn<QList<qint64>>("pts");
        QTest::addColumn<QString>("critical");
        QTest::addColumn<Delivery>("delivery");

        // Set-up payloads are held back and put in front of the next media payload, so four
        // records yield two packets: "c1c2m1" with the timestamp 2000 of m1, and "m2" alone. The
        // second record also carries Key, yet must still count as a config.
        const QByteArray joined =
            record(Config, "c1") + record(Config | Key, "c2") + record(2000, "m1") + record(3000, "m2");
        // The size announcement must yield no packet, and the Key bit must be gone from the
        // timestamp, leaving 1000.
        QTest::newRow("meta then media") << meta(640, 480) + record(Key | 1000, "AB") << 0 << QList<QByteArray>{"AB"}
                                         << QList<qint64>{1000} << QString() << Delivery::AfterStart;
        QTest::newRow("two configs joined to the media")
            << joined << 2 << QList<QByteArray>{"c1c2m1", "m2"} << QList<qint64>{2000, 3000} << QString()
            << Delivery::AfterStart;
        // Even when its values are ignored, the announcement's 12 bytes have to be consumed, or
        // the next record would be read out of step.
        QTest::newRow("meta of width 0 is ignored") << meta(0, 480) + record(5, "x") << 0 << QList<QByteArray>{"x"}
                                                    << QList<qint64>{5} << QString() << Delivery::AfterStart;
        // The second record is 12 + 3 = 15 bytes long and loses its last one. The unfinished
        // packet must be dropped without a critical message.
        QTest::newRow("closed in a payload")
            << record(7, "whole") + record(8, "cut").left(14) << 0 << QList<QByteArray>{"whole"} << QList<qint64>{7}
            << QString() << Delivery::AfterStart;
        // Keeps the eight timestamp bytes and replaces the length by 2147483648, one more than a
        // signed 32-bit size can hold. The packet before it must still be delivered.
        QTest::newRow("length of 2^31") << record(1, "a") + record(2, QByteArray()).left(8) +
                                               QByteArray::fromHex("80000000")
                                        << 0 << QList<QByteArray>{"a"} << QList<qint64>{1}
                                        << QStringLiteral("Could not allocate packet") << Delivery::AfterStart;
        QTest::newRow("sent and closed before the start")
            << joined << 2 << QList<QByteArray>{"c1c2m1", "m2"} << QList<qint64>{2000, 3000} << QString()
            << Delivery::BeforeStart;
        QTest::newRow("read and closed before the handover")
            << joined << 2 << QList<QByteArray>{"c1c2m1", "m2"} << QList<qint64>{2000, 3000} << QString()
            << Delivery::ReadBeforeHandover;
    }

    // Records sent over loopback become packets; the run ends with the
    // connection, also one that ended before the run began, and closes its
    // socket.
    void framing()
    {
        QFETCH(QByteArray, stream);
        QFETCH(int, configs);
        QFETCH(QList<QByteArray>, payloads);
        QFETCH(QList<qint64>, pts);
        QFETCH(QString, critical);
        QFETCH(Delivery, delivery);

        QTcpServer listener;
        QVERIFY(listener.listen(QHostAddress::LocalHost));
        auto* socket = new VideoSocket();
        socket->connectToHost(QHostAddress::LocalHost, listener.serverPort());
        QVERIFY(socket->waitForConnected(5000));
        QVERIFY(listener.waitForNewConnection(5000));
        QTcpSocket* peer = listener.nextPendingConnection();
        if (delivery == Delivery::BeforeStart) {
            QVERIFY(sendAll(peer, stream, true));
            // POLLRDHUP reports that the peer has closed its side. TCP delivers the close after
            // the data, so by then the whole stream is in the kernel, and polling the descriptor
            // does not read from the socket object.
            pollfd closed{int(socket->socketDescriptor()), POLLRDHUP, 0};
            QCOMPARE(::poll(&closed, 1, 10000), 1);
            QVERIFY(closed.revents & POLLRDHUP);
        } else if (delivery == Delivery::ReadBeforeHandover) {
            QVERIFY(sendAll(peer, stream, true));
            // Spinning the event loop lets the socket read everything and notice the close in this
            // thread. The bytes stay in its buffer after the disconnect, which the size check
            // confirms before the handover.
            QTRY_COMPARE_WITH_TIMEOUT(socket->state(), QAbstractSocket::UnconnectedState, 10000);
            QCOMPARE(socket->bytesAvailable(), qint64(stream.size()));
        }

        Demuxer demuxer;
        QMutex mutex;
        QList<Seen> frames;
        QList<Seen> configPackets;
        // Copies the packet under the mutex, since the direct connections below run it in
        // whichever thread emits the signal.
        auto keep = [&mutex](QList<Seen>& list, AVPacket* packet) {
            QMutexLocker locker(&mutex);
            list.append({QByteArray(reinterpret_cast<const char*>(packet->data), packet->size), packet->pts,
                         packet->dts, (packet->flags & AV_PKT_FLAG_KEY) != 0});
        };
        // Direct, so that the bytes are copied during the emit. A queued call would dereference
        // the packet pointer later, when the emitter may have reused or released it.
        connect(
            &demuxer, &Demuxer::getFrame, this, [&](AVPacket* packet) { keep(frames, packet); }, Qt::DirectConnection);
        connect(
            &demuxer, &Demuxer::getConfigFrame, this, [&](AVPacket* packet) { keep(configPackets, packet); },
            Qt::DirectConnection);
        QSignalSpy stopped(&demuxer, &Demuxer::onStreamStop);
        // Becomes null once the socket is destroyed, which shows after the run that the demuxer
        // disposed of the socket it was given. The test itself never deletes it.
        QPointer<VideoSocket> guard = socket;
        demuxer.installVideoSocket(socket);
        // Announced before the start, because the message can come at once. An announced message
        // that never arrives fails the test.
        if (!critical.isEmpty())
            QTest::ignoreMessage(QtCriticalMsg, qPrintable(critical));
        QVERIFY(demuxer.startDecode());
        // A row that expects a critical message leaves the connection open, so there the run has
        // to end through the bad length and not through the peer's close.
        if (delivery == Delivery::AfterStart)
            QVERIFY(sendAll(peer, stream, critical.isEmpty()));
        // The end may come before any wait for it begins.
        QVERIFY(demuxer.stopDecode(10000));
        // Exactly one stop signal is due, whether the peer, the bad length or the early close
        // ended the run.
        QCOMPARE(stopped.count(), 1);
        QVERIFY(!guard);

        QCOMPARE(configPackets.size(), configs);
        // Set-up packets are also emitted one by one and without a timestamp, each with its own
        // two bytes ("c1", "c2"), although their bytes reappear joined to the first media packet.
        for (const Seen& config : configPackets) {
            QCOMPARE(config.pts, AV_NOPTS_VALUE);
            QCOMPARE(config.payload.size(), 2);
        }
        QCOMPARE(frames.size(), payloads.size());
        for (int i = 0; i < frames.size(); ++i) {
            QCOMPARE(frames.at(i).payload, payloads.at(i));
            QCOMPARE(frames.at(i).pts, pts.at(i));
            QCOMPARE(frames.at(i).dts, pts.at(i));
        }
        if (QByteArray(QTest::currentDataTag()) == "meta then media")
            QVERIFY(frames.first().key);
        delete peer;
    }

    // Without an installed socket the start must be refused, and no thread may be left running.
    void startWithoutSocket()
    {
        Demuxer demuxer;
        QVERIFY(!demuxer.startDecode());
        QVERIFY(!demuxer.isRunning());
    }

    // FFmpeg's format string goes to the log unfilled, by its level.
    void ffmpegLog()
    {
        // The expected text still contains %d: the argument 7 must not be filled in.
        QTest::ignoreMessage(QtWarningMsg, "[FFmpeg] bad value %d\n");
        logThroughFfmpeg(AV_LOG_WARNING, "bad value %d\n", 7);
        QTest::ignoreMessage(QtCriticalMsg, "[FFmpeg] broken");
        logThroughFfmpeg(AV_LOG_ERROR, "broken");
        // From here on a warning that mentions FFmpeg fails the test, so the two calls that follow
        // must not produce one. AV_LOG_WARNING is 24 and with the added bit becomes 25, which must
        // not be taken for a warning.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("FFmpeg")));
        logThroughFfmpeg(AV_LOG_VERBOSE, "bad value %d\n", 7);
        logThroughFfmpeg(AV_LOG_WARNING | 1, "with added bits");
    }

    // Pictures decoded faster than they are shown: one notice, the newest
    // picture, and a screenshot as close to ffmpeg's decode as a conversion allows.
    void decodeAndScreenshot()
    {
        int shown = 0;
        int shownWidth = 0;
        Decoder decoder([&](int width, int, uint8_t*, uint8_t*, uint8_t*, int, int, int) {
            ++shown;
            shownWidth = width;
        });
        int peeks = 0;
        // Before a picture has been decoded there is nothing to look at, so the callback must not
        // be called.
        decoder.peekFrame([&](int, int, uint8_t*) { ++peeks; });
        QCOMPARE(peeks, 0);

        QList<QByteArray> media;
        QByteArray config;
        MirrorTest::frameRecords(
            MirrorTest::readFile(m_still.records),
            [&](AVPacket* packet) {
                media.append(QByteArray(reinterpret_cast<const char*>(packet->data), packet->size));
            },
            [&](AVPacket* packet) { config += QByteArray(reinterpret_cast<const char*>(packet->data), packet->size); });
        QCOMPARE(media.size(), 10);

        AVPacket* packet = av_packet_alloc();
        QVERIFY(av_new_packet(packet, int(media.first().size())) == 0);
        QVERIFY(!decoder.push(packet)); // not opened: refused, nothing logged
        av_packet_unref(packet);
        QVERIFY(decoder.open());
        // One AVPacket serves for all payloads: av_new_packet gives it a fresh buffer and
        // av_packet_unref drops that buffer after each push. Without the unref the next allocation
        // would leak the previous buffer.
        for (const QByteArray& payload : std::as_const(media)) {
            QVERIFY(av_new_packet(packet, int(payload.size())) == 0);
            std::memcpy(packet->data, payload.constData(), size_t(payload.size()));
            QVERIFY(decoder.push(packet));
            av_packet_unref(packet);
        }
        av_packet_free(&packet);
        // The loop above never returned to the event loop, so no picture has been shown yet. Ten
        // pushes must then collapse into a single callback, and the extra 50 ms would reveal a
        // second one.
        QCOMPARE(shown, 0);
        QTRY_COMPARE(shown, 1);
        QTest::qWait(50);
        QCOMPARE(shown, 1);
        QCOMPARE(shownWidth, 160);

        const QString screenshot = m_folder.filePath(QStringLiteral("screenshot.png"));
        // QImage only wraps the pixel memory, so the file is written inside the callback. A
        // failing QVERIFY returns from the lambda alone, not from the test.
        decoder.peekFrame([&](int width, int height, uint8_t* pixels) {
            QVERIFY(QImage(pixels, width, height, QImage::Format_RGB32).save(screenshot, "PNG", 100));
        });
        const QString reference = m_folder.filePath(QStringLiteral("reference.png"));
        // ffmpeg writes the first picture while the screenshot shows the newest of ten, so the
        // comparison depends on a stream whose pictures look alike.
        QVERIFY(
            !MirrorTest::run(QStringLiteral("ffmpeg"),
                             {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-i"),
                              m_still.h264, QStringLiteral("-frames:v"), QStringLiteral("1"), reference})
                 .isNull());
        QByteArray psnr;
        QProcess compare;
        // ImageMagick prints the metric to standard error. Its exit code is not checked, because
        // it is also non-zero when the pictures merely differ.
        compare.start(QStringLiteral("compare"), {QStringLiteral("-metric"), QStringLiteral("PSNR"), screenshot,
                                                  reference, QStringLiteral("null:")});
        QVERIFY(compare.waitForFinished(30000));
        psnr = compare.readAllStandardError().trimmed();
        bool number = false;
        // Takes the first word, for example 41.2 from "41.2 (0.41)". Identical pictures give
        // "inf", which passes the two checks below whether or not it is parsed as a number.
        const double db = psnr.split(' ').first().toDouble(&number);
        QVERIFY2(number || psnr.startsWith("inf"), psnr.constData());
        QVERIFY2(!number || db > 35.0, psnr.constData());
        decoder.close();
    }

    // The shown pictures of each second are published, then counted anew.
    void framesPerSecond()
    {
        FpsCounter counter;
        QSignalSpy published(&counter, &FpsCounter::updateFPS);
        counter.start();
        QVERIFY(counter.isStarted());
        for (int i = 0; i < 30; ++i)
            counter.addRenderedFrame();
        // The skipped picture must not be counted: the first published value is 30, not 31.
        counter.addSkippedFrame();
        QVERIFY(published.wait(3000));
        QCOMPARE(published.last().at(0).toUInt(), 30u);
        // Nothing was added since the last signal, so a 0 proves both that the count was reset and
        // that an idle second is published too.
        QVERIFY(published.wait(3000));
        QCOMPARE(published.last().at(0).toUInt(), 0u);
        counter.stop();
        QVERIFY(!counter.isStarted());
    }

    void recording_data()
    {
        // The file's suffix selects the container, so both rows run the same test.
        QTest::addColumn<QString>("name");
        QTest::newRow("mp4") << QStringLiteral("recording.mp4");
        QTest::newRow("matroska") << QStringLiteral("recording.mkv");
    }

    // The stream is written unchanged: every media packet, starting at 0, with
    // the program's comment, decodable without an error.
    void recording()
    {
        QFETCH(QString, name);
        const QString file = m_folder.filePath(name);
        Recorder recorder(file);
        recorder.setFrameSize(QSize(m_moving.width, m_moving.height));
        QVERIFY(recorder.open());
        QVERIFY(recorder.startRecorder());
        int refused = 0;
        // Counts refusals instead of checking on the spot, because a QVERIFY in here would only
        // leave the lambda.
        auto push = [&](AVPacket* packet) {
            if (!recorder.push(packet))
                ++refused;
        };
        // The same function receives media and set-up packets, so the recorder sees the set-up
        // ones as well. It needs one first, as recorderFailures shows.
        MirrorTest::frameRecords(MirrorTest::readFile(m_moving.records), push, push);
        // The order matters: ask the recorder to stop, wait until its run has ended, then close
        // the file. Probing earlier could meet an unfinished container.
        recorder.stopRecorder();
        QVERIFY(recorder.wait(30000));
        recorder.close();
        QCOMPARE(refused, 0);
        QVERIFY(!recorder.failed());

        const MirrorTest::Probe probe = MirrorTest::probe(file);
        QCOMPARE(probe.codec, QStringLiteral("h264"));
        QCOMPARE(probe.width, m_moving.width);
        QCOMPARE(probe.height, m_moving.height);
        // Equal to the number of media records, so set-up records must not show up as packets of
        // their own.
        QCOMPARE(probe.packets, m_moving.mediaRecords);
        QCOMPARE(probe.firstPts.toDouble(), 0.0);
        QCOMPARE(probe.comment, QStringLiteral("Recorded by Quorvex Mirror "));
        QCOMPARE(MirrorTest::decodeErrors(file), QByteArray());
    }

    void recorderRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("critical");
        // The suffix is matched with regard to case, so ".MP4" finds no muxer although ".mp4"
        // does.
        QTest::newRow("upper-case suffix") << QStringLiteral("a.MP4") << QStringLiteral("Could not find muxer");
        QTest::newRow("other suffix") << QStringLiteral("a.avi") << QStringLiteral("Could not find muxer");
        QTest::newRow("three characters") << QStringLiteral("mp4") << QStringLiteral("Could not find muxer");
        QTest::newRow("missing folder") << QStringLiteral("missing/a.mp4")
                                        << QStringLiteral("^Failed to open output file: ");
    }

    // A recorder that could not open refuses every packet and reports failure.
    void recorderRefusals()
    {
        QFETCH(QString, name);
        QFETCH(QString, critical);
        // The three-character row has to reach the recorder as the bare name "mp4". Prefixing the
        // folder would make it longer and test something else.
        const QString file = name.size() <= 3 ? name : m_folder.filePath(name);
        Recorder recorder(file);
        recorder.setFrameSize(QSize(16, 16));
        // A leading ^ marks the expected text as a pattern, for a message that continues after the
        // fixed words. Other rows must match the message exactly.
        if (critical.startsWith(QLatin1Char('^')))
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(critical));
        else
            QTest::ignoreMessage(QtCriticalMsg, qPrintable(critical));
        QVERIFY(!recorder.open());
        // Starting still succeeds after the failed open; the refusal shows in push and in
        // failed().
        QVERIFY(recorder.startRecorder());
        AVPacket* packet = av_packet_alloc();
        QVERIFY(av_new_packet(packet, 4) == 0);
        packet->pts = AV_NOPTS_VALUE;
        QVERIFY(!recorder.push(packet));
        av_packet_free(&packet);
        recorder.stopRecorder();
        QVERIFY(recorder.wait(10000));
        recorder.close();
        QVERIFY(recorder.failed());
        QVERIFY(!QFileInfo::exists(file));
    }

    // Nothing recorded, or a stream without its set-up first: failed.
    void recorderFailures()
    {
        const QString empty = m_folder.filePath(QStringLiteral("empty.mp4"));
        Recorder nothing(empty);
        nothing.setFrameSize(QSize(16, 16));
        QVERIFY(nothing.open());
        nothing.startRecorder();
        nothing.stopRecorder();
        QVERIFY(nothing.wait(10000));
        nothing.close();
        QVERIFY(nothing.failed());
        // Opening alone writes no bytes: without packets the file must still be empty after the
        // close.
        QCOMPARE(QFileInfo(empty).size(), 0);

        Recorder noConfig(m_folder.filePath(QStringLiteral("noconfig.mp4")));
        noConfig.setFrameSize(QSize(16, 16));
        QVERIFY(noConfig.open());
        noConfig.startRecorder();
        AVPacket* packet = av_packet_alloc();
        QVERIFY(av_new_packet(packet, 4) == 0);
        // A real timestamp marks the packet as media, whereas set-up packets carry AV_NOPTS_VALUE.
        packet->pts = 0;
        QTest::ignoreMessage(QtCriticalMsg, "The first packet is not a config packet");
        QTest::ignoreMessage(QtCriticalMsg, "Could not record packet");
        // Both pushes are expected to be accepted, since the missing set-up is noticed only while
        // recording. The test therefore waits for failed(), after which a further push must be
        // refused.
        QVERIFY(noConfig.push(packet));
        packet->pts = 1000;
        QVERIFY(noConfig.push(packet));
        QTRY_VERIFY(noConfig.failed());
        QVERIFY(!noConfig.push(packet));
        av_packet_free(&packet);
        noConfig.stopRecorder();
        QVERIFY(noConfig.wait(10000));
        noConfig.close();
        QVERIFY(noConfig.failed());
    }
};

QTEST_MAIN(TestMirrorStream)
#include "tst_mirror_stream.moc"
