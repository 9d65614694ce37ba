// The recording worker: paced captures, warm-up and ready notice, the frame
// queue 3000 ms behind capture, snapshot requests and the finalisation of the
// file after a stop.

#include "recorder/session/GstRecorder.h"

#include "core/records/RecordTexts.h"
#include "recorder/capture/QtWindowCaptureBackend.h"
#include "recorder/session/SnapshotFile.h"

#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QThread>

#include <exception>

namespace {

// About 24 captures a second (1000 / 41 = 24.4).
constexpr qint64 CaptureIntervalMs = 41;
constexpr qint64 PacingSleepMaxMs = 10;
constexpr qint64 NullCaptureSleepMs = 50;
constexpr int WarmupFrames = 3;
constexpr qint64 QtCaptureSettleMs = 1000;
constexpr qint64 ReadyDelayMs = 500;
// Markers are placed when a frame leaves the queue, so a click reported up to about three seconds
// late can still reach its frame. At full pace some 73 frames wait (3000 / 41).
constexpr qint64 QueueDelayMs = 3000;

} // namespace

void GstRecorder::runWorker()
{
    // An exception that left this function would be kept by the future and thrown again from
    // waitForFinished, in stop() or the destructor. The flag tells stop() that `finalized` will
    // not follow, which ends its retries.
    try {
        runRecordingLoop();
    } catch (const std::exception& error) {
        workerAbnormal.store(true);
        qCritical() << "Recording worker ended abnormally:" << error.what();
    } catch (...) {
        workerAbnormal.store(true);
        qCritical() << "Recording worker ended abnormally";
    }
}

void GstRecorder::pumpSound()
{
    // A failure is counted and the recording goes on; finalizeRecording then reports the file as
    // finished with errors.
    if (audioActive && !encodePendingAudio())
        ++audioErrors;
}

void GstRecorder::runRecordingLoop()
{
    // Set before anything can fail, because stop() does not wait for the worker until it sees this
    // flag.
    workerStarted.store(true);
    if (!openOutput()) {
        // Without an output there is nothing to finalise; the flag still has to be set, or stop()
        // would retry without end.
        finalized.store(true);
        return;
    }
    QElapsedTimer pacing;
    pacing.start();
    qint64 due = 0;
    int warmupLeft = WarmupFrames;
    bool warmupLogged = false;
    QElapsedTimer firstFrameTimer;
    QElapsedTimer readyTimer;
    bool timelineStarted = false;
    FrameQueue queue;
    // A short delay is caught up: with due 41 and 100 ms elapsed, due becomes 82 and the next
    // capture follows at once. After a long one the missed captures are skipped: at 200 ms, 82 is
    // more than one interval behind, so due becomes 241 instead of causing a burst.
    const auto advance = [&] {
        const qint64 elapsed = pacing.elapsed();
        due += CaptureIntervalMs;
        if (due < elapsed - CaptureIntervalMs)
            due = elapsed + CaptureIntervalMs;
    };

    while (!timeline.stopped.load()) {
        const qint64 elapsed = pacing.elapsed();
        if (elapsed < due) {
            // Waiting is cut into sleeps of at most 10 ms, so that a stop is noticed soon and
            // sound keeps flowing to the encoder.
            pumpSound();
            QThread::msleep(quint64(std::min(due - elapsed, PacingSleepMaxMs)));
            continue;
        }
        RecorderCapturedFrame frame = captureWindowFrame();
        // A capture takes time, and the stop may have been fixed meanwhile; such a frame lies past
        // the cut-off and is dropped.
        if (timeline.stopped.load())
            break;
        // An empty capture neither counts as warm-up nor moves `due`, so the next attempt follows
        // right after this sleep.
        if (frame.image.isNull()) {
            pumpSound();
            QThread::msleep(NullCaptureSleepMs);
            continue;
        }
        if (!firstFrameTimer.isValid())
            firstFrameTimer.start();
        // The settle time runs from the first non-empty frame, alongside the warm-up, and applies
        // only while the Qt capture is in use.
        const qint64 settleMs = useQtCapture && qtCapture ? QtCaptureSettleMs : 0;
        if (warmupLeft > 0) {
            if (!warmupLogged) {
                qDebug() << "Skipping initial window capture warmup frames"
                         << "frames" << WarmupFrames << "settle ms" << settleMs;
                warmupLogged = true;
            }
            --warmupLeft;
            advance();
            continue;
        }
        if (firstFrameTimer.elapsed() < settleMs) {
            advance();
            continue;
        }
        // The browser is told once, and the first frame is recorded at least 500 ms later. This
        // frame and those until then are discarded.
        if (!readyNotified.load()) {
            readyNotified.store(true);
            emit frameCome();
            readyTimer.start();
            qDebug() << "Recorder ready; delaying first encoded frame" << ReadyDelayMs << "ms";
            advance();
            continue;
        }
        if (readyTimer.elapsed() < ReadyDelayMs) {
            advance();
            continue;
        }
        if (!timelineStarted) {
            {
                // The stop may have come since the last test. Testing and starting under one lock
                // keeps the start from being set after the stop, which would make the duration
                // negative.
                QMutexLocker lock(&timeline.mutex);
                if (timeline.stopped.load())
                    break;
                timeline.startTime = std::chrono::steady_clock::now();
                timeline.started = true;
            }
            timelineStarted = true;
            startEpochMs.store(QDateTime::currentMSecsSinceEpoch());
            // Sound starts only once the timeline has its zero, since it is placed on that
            // timeline. If it fails, the recording goes on with video only, and soundMissing gives
            // stop() the reason to report.
            if (audioCapturePrepared()) {
                audioActive = startAudioCapture();
                if (!audioActive) {
                    qWarning() << "Audio capture did not start; recording video only.";
                    soundMissing = RecordingSoundText::NotStarted;
                    releaseAudioCapture();
                }
            }
        }
        qint64 recordingMs = -1;
        {
            // Recording times must strictly rise. lastQueuedMs begins at -1, so a first frame at 0
            // is accepted, while a second frame within the same millisecond leaves recordingMs at
            // -1 and is skipped. The lock keeps a stop from falling between the test and the
            // reading.
            QMutexLocker lock(&timeline.mutex);
            if (timeline.started && !timeline.stopped.load()) {
                const qint64 ms = timeline.elapsedMsLocked();
                if (ms > lastQueuedMs) {
                    lastQueuedMs = ms;
                    recordingMs = ms;
                }
            }
        }
        if (recordingMs >= 0) {
            serveSnapshot(frame);
            queueFrame(queue, frame, recordingMs);
            // At 5000 ms the frames up to 2000 ms are encoded; during the first three seconds the
            // cut-off is negative and nothing leaves the queue. The result can be ignored here
            // because failures are counted in videoErrors.
            flushQueue(queue, recordingMs - QueueDelayMs, false);
        }
        pumpSound();
        advance();
    }
    finalizeRecording(queue);
}

void GstRecorder::serveSnapshot(const RecorderCapturedFrame& frame)
{
    QByteArray id;
    {
        QMutexLocker lock(&snapshotLock);
        // A frame captured before the request does not serve it: with the request at 1000 and the
        // frame at 990, the identifier stays for a later frame. A repeated frame does end the
        // request, but with a negative answer, since it shows no new picture.
        if (!pendingSnapshotId.isEmpty() &&
            (frame.repeated || (!frame.image.isNull() && frame.clock100ns >= snapshotRequestClock))) {
            id = pendingSnapshotId;
            pendingSnapshotId.clear();
        }
    }
    if (id.isEmpty())
        return;
    // The file is written after the lock is released, so a new snapshot command does not have to
    // wait for the disk.
    const QString path = ScreenCapture::snapshotPath(id);
    const bool written = !frame.repeated && !path.isEmpty() && SnapshotFile::write(path, frame.image);
    sendSnapshotResult(id, written);
}

// The frame waits as its canvas in the queue's pixel format (yuv420p: 1.5
// bytes a pixel against the captured picture's 4), packed, not as the
// captured picture.
void GstRecorder::queueFrame(FrameQueue& queue, const RecorderCapturedFrame& frame, qint64 recordingMs)
{
    QueuedFrame queued;
    queued.canvas = queuePacker.pack(composeCanvas(frame));
    queued.imageSize = frame.image.size();
    queued.sourceRect = frame.sourceRect;
    queued.repeated = frame.repeated;
    queued.recordingMs = recordingMs;
    queue.push_back(std::move(queued));
}

bool GstRecorder::flushQueue(FrameQueue& queue, qint64 cutoffMs, bool final)
{
    bool all = true;
    while (!queue.empty()) {
        // Times rise along the queue, so the first frame that is too young ends the loop. Once a
        // stop is fixed, an ordinary flush leaves the rest to finalizeRecording, whose `final`
        // call ignores both the cut-off and the stop.
        if (!final && (timeline.stopped.load() || queue.front().recordingMs > cutoffMs))
            break;
        // The frame leaves the queue before it is tried, so one that fails is counted and skipped,
        // not tried again.
        QueuedFrame queued = std::move(queue.front());
        queue.pop_front();
        const CanvasPicture composed = composeFrame(queued);
        if (composed.isNull()) {
            ++videoErrors;
            all = false;
        } else if (encodePicture(composed, queued.recordingMs)) {
            ++encodedFrames;
        } else {
            ++videoErrors;
            all = false;
        }
    }
    return all;
}

void GstRecorder::finalizeRecording(FrameQueue& queue)
{
    QElapsedTimer finalization;
    finalization.start();
    // The loop ends only with the stop fixed, so this value no longer changes; a stop during
    // warm-up gives 0, as the timeline never started.
    durationMs = timeline.elapsedMs();
    qInfo() << "Recorder capture stopped at UTC" << QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)
            << "cutoff ms" << durationMs << "queued video frames" << queue.size();
    // The order matters: no new sound may arrive while the encoders are emptied, the waiting
    // frames must be encoded before the video encoder is drained, and the held packet can be
    // written only when no other follows and the duration is known. Each result has its own
    // variable, so that a failure does not keep the later steps from running.
    stopAudioCapture();
    const bool queueFlushed = flushQueue(queue, 0, true);
    const bool audioDrained = drainAudioEncoder();
    const bool videoDrained = drainEncoder();
    const bool lastPacket = writeLastVideoPacket(durationMs);
    const bool outputClosed = closeOutput();
    const bool written = queueFlushed && audioDrained && videoDrained && lastPacket && outputClosed &&
                         videoErrors == 0 && audioErrors == 0;
    // A stop before the first encoded frame can pass every step without error; the recording still
    // does not count as successful.
    finalizedSuccessfully = written && encodedFrames > 0;
    if (encodedFrames == 0)
        qWarning() << "Recorder stopped without any valid video frames; no synthetic frame was added.";
    // Only what failed is named.
    if (!written) {
        // queueFlushed needs no text of its own, since each frame that makes it false also raises
        // videoErrors.
        QStringList failed;
        if (videoErrors > 0)
            failed << QStringLiteral("%1 video frames not encoded").arg(videoErrors);
        if (audioErrors > 0)
            failed << QStringLiteral("%1 audio errors").arg(audioErrors);
        if (!audioDrained)
            failed << QStringLiteral("the audio encoder could not be drained");
        if (!videoDrained)
            failed << QStringLiteral("the video encoder could not be drained");
        if (!lastPacket)
            failed << QStringLiteral("the last video packet could not be written");
        if (!outputClosed)
            failed << QStringLiteral("the output file could not be closed");
        qWarning().noquote() << "Recorder finalized with errors; available recording was preserved:"
                             << failed.join(QLatin1String(", "));
    }
    // Set only after closeOutput, because stop() takes it as the sign that the file and its
    // duration are final.
    finalized.store(true);
    qInfo() << "FFmpeg recorder finalized output" << outputPath << "duration" << durationMs << "frames" << encodedFrames
            << "finalization ms" << finalization.elapsed() << "success" << finalizedSuccessfully;
}
