#pragma once

#include <QMutex>
#include <QQueue>
#include <QSize>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

struct AVFormatContext;
struct AVPacket;

// Writes the received H.264 stream unchanged into an MP4 or Matroska file on a
// thread of its own. The first packet must carry the codec set-up; packet times
// arrive in microseconds. Whether the recording is complete is known once
// close has returned (failed()).
class Recorder : public QThread
{
    Q_OBJECT

public:
    enum RecorderFormat { RECORDER_FORMAT_NONE = 0, RECORDER_FORMAT_MP4, RECORDER_FORMAT_MKV };

    explicit Recorder(const QString& fileName, QObject* parent = nullptr);
    ~Recorder() override;

    void setFrameSize(const QSize& declaredFrameSize);
    void setFormat(Recorder::RecorderFormat format);
    bool open();
    bool startRecorder();
    // Callable from any thread; refused after a failure or when open failed.
    bool push(const AVPacket* packet);
    void stopRecorder();
    void close();
    // True when the recording cannot be complete: not opened, a packet not
    // written, nothing recorded or no trailer.
    bool failed() const;

    static RecorderFormat guessRecordFormat(const QString& fileName);

protected:
    void run() override;

private:
    bool write(AVPacket* packet);
    bool recorderWriteHeader(const AVPacket* packet);
    void recorderRescalePacket(AVPacket* packet);
    void fixTimes(AVPacket* packet, const AVPacket* next);
    void dropQueue();
    void setFailed();

    QString m_fileName;
    AVFormatContext* m_formatCtx = nullptr;
    QSize m_declaredFrameSize{-1, -1};
    bool m_headerWritten = false;
    RecorderFormat m_format = RECORDER_FORMAT_NONE;
    mutable QMutex m_mutex;
    QWaitCondition m_recvDataCond;
    bool m_stopped = false;
    bool m_failed = false;
    QQueue<AVPacket*> m_queue;
    AVPacket* m_previousPacket = nullptr;
    qint64 m_baseTime = 0;
    bool m_baseTimeSet = false;
};
