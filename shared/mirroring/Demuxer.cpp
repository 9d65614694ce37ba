#include "shared/mirroring/Demuxer.h"

#include "shared/mirroring/StreamRecordReader.h"
#include "shared/mirroring/VideoSocket.h"

#include <QDebug>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

#include <sys/socket.h>

Demuxer::Demuxer(QObject* parent) : QThread(parent) {}

Demuxer::~Demuxer()
{
    if (isRunning()) {
        shutdownSocket();
        wait();
    }
}

bool Demuxer::init()
{
    if (avformat_network_init() != 0)
        return false;
    av_log_set_callback(avLogCallback);
    return true;
}

void Demuxer::deInit()
{
    avformat_network_deinit();
}

void Demuxer::installVideoSocket(VideoSocket* videoSocket)
{
    if (!videoSocket)
        return;
    videoSocket->setParent(nullptr);
    videoSocket->moveToThread(this);
    m_videoSocket = videoSocket;
    QMutexLocker locker(&m_descriptorMutex);
    m_socketDescriptor = videoSocket->socketDescriptor();
}

void Demuxer::setFrameSize(const QSize& frameSize)
{
    m_frameSize = frameSize;
}

bool Demuxer::startDecode()
{
    if (!m_videoSocket)
        return false;
    start();
    return true;
}

void Demuxer::stopDecode()
{
    wait();
}

bool Demuxer::stopDecode(unsigned long waitMs)
{
    return wait(QDeadlineTimer(qint64(waitMs)));
}

void Demuxer::shutdownSocket()
{
    // Under the lock the descriptor cannot be closed and reused meanwhile.
    QMutexLocker locker(&m_descriptorMutex);
    if (m_socketDescriptor >= 0)
        ::shutdown(int(m_socketDescriptor), SHUT_RDWR);
}

qint64 Demuxer::recvData(quint8* buf, qint64 bufSize)
{
    if (!m_videoSocket)
        return 0;
    return m_videoSocket->subThreadRecvData(buf, qint32(bufSize));
}

void Demuxer::run()
{
    StreamRecordReader reader([this](quint8* data, qint64 count) { return recvData(data, count); },
                              [this](AVPacket* packet) { emit getFrame(packet); },
                              [this](AVPacket* packet) { emit getConfigFrame(packet); });
    reader.setFrameSize(m_frameSize);
    reader.run();
    m_frameSize = reader.frameSize();
    if (m_videoSocket) {
        QMutexLocker locker(&m_descriptorMutex);
        m_socketDescriptor = -1;
        m_videoSocket->close();
        delete m_videoSocket;
        m_videoSocket = nullptr;
    }
    emit onStreamStop();
}

void Demuxer::avLogCallback(void* avcl, int level, const char* fmt, va_list vl)
{
    Q_UNUSED(avcl)
    Q_UNUSED(vl)
    // The format string itself, its arguments not filled in.
    const QString message = QStringLiteral("[FFmpeg] ") + QString::fromUtf8(fmt ? fmt : "");
    switch (level) {
    case AV_LOG_PANIC:
    case AV_LOG_FATAL:
        // Logged at the highest level that does not end the program.
        qCritical("%s", qUtf8Printable(message));
        break;
    case AV_LOG_ERROR:
        qCritical().noquote() << message;
        break;
    case AV_LOG_WARNING:
        qWarning().noquote() << message;
        break;
    case AV_LOG_INFO:
        qInfo().noquote() << message;
        break;
    default:
        break;
    }
}
