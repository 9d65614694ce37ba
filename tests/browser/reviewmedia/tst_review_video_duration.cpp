// Duration of review videos, from the container, the streams or the packets;
// 0 for everything that is not a readable local media file.

#include "browser/reviewmedia/ReviewVideoMetadata.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// Checks ReviewVideoMetadata::durationMs against media that ffmpeg generates while the test runs,
// and against inputs that have no duration to give. For the first, each data row names a file and
// ffmpeg's arguments; make produces the file in the temporary folder, and the result is compared
// exactly or within a range. The second needs no ffmpeg.
class TestReviewVideoDuration : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    QString make(const QString& name, const QStringList& arguments)
    {
        const QString path = m_folder.filePath(name);
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{"-v", "error", "-y"} + arguments + QStringList{path});
        // A run that fails, hangs past 60 s or never starts is only logged; the path is returned
        // regardless, and the duration check in the caller is what fails the test.
        if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
            qWarning() << ffmpeg.readAllStandardError();
        return path;
    }

private slots:
    void durations_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("arguments");
        // Milliseconds; a negative value is no duration but selects the range check in
        // durations().
        QTest::addColumn<qint64>("expected");
        // 10004 samples at 10 kHz: 1,000,400 µs, rounded up.
        QTest::newRow("rounded up") << "tone.wav"
                                    << QStringList{"-f", "lavfi", "-i",
                                                   "sine=frequency=440:sample_rate=10000:duration=1.0004"}
                                    << qint64(1001);
        QTest::newRow("video") << "clip.mkv"
                               << QStringList{"-f",   "lavfi", "-i", "testsrc=size=64x48:rate=10:duration=2",
                                              "-c:v", "ffv1"}
                               << qint64(2000);
        // A stream without index: measured from its packets, the last one's length included.
        QTest::newRow("unindexed stream")
            << "stream.ts" << QStringList{"-f", "lavfi", "-i", "sine=sample_rate=8000:duration=1.5", "-c:a", "mp2"}
            << qint64(-1);
    }

    void durations()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, arguments);
        QFETCH(qint64, expected);
        const QString path = make(name, arguments);
        const qint64 measured = ReviewVideoMetadata::durationMs(path);
        // MP2 sound is coded in whole frames, so the 1.5 s stream need not last exactly 1500 ms;
        // 100 ms either way is accepted.
        if (expected < 0)
            QVERIFY2(measured >= 1400 && measured <= 1600, QByteArray::number(measured).constData());
        else
            QCOMPARE(measured, expected);
        // The same file given as a file URL must measure the same as its plain path.
        QCOMPARE(ReviewVideoMetadata::durationMs(QUrl::fromLocalFile(path).toString()), measured);
    }

    void notMeasurable()
    {
        QFile text(m_folder.filePath(QStringLiteral("notes.mp4")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("this is not a video");
        // Closing writes out the buffered text, so that the measurement meets a file with content
        // and not an empty one.
        text.close();
        QCOMPARE(ReviewVideoMetadata::durationMs(text.fileName()), 0);
        QCOMPARE(ReviewVideoMetadata::durationMs(m_folder.path()), 0);
        QCOMPARE(ReviewVideoMetadata::durationMs(m_folder.filePath(QStringLiteral("missing.mp4"))), 0);
        // Unlike a file URL, a web address must give 0, even with a video's suffix.
        QCOMPARE(ReviewVideoMetadata::durationMs(QStringLiteral("https://example.test/clip.mp4")), 0);
        QCOMPARE(ReviewVideoMetadata::durationMs(QString()), 0);
    }
};

QTEST_GUILESS_MAIN(TestReviewVideoDuration)
#include "tst_review_video_duration.moc"
