#include "browser/reviewmedia/ReviewVideoMetadata.h"

#include <QFileInfo>
#include <QUrl>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/mathematics.h>
}

#include <limits>
#include <mutex>

namespace {

// A file URL becomes its local path, a plain path stays, another scheme gives nothing.
QString localFilePath(const QString& source)
{
    const QUrl url(source);
    if (url.isLocalFile())
        return url.toLocalFile();
    if (url.scheme().isEmpty() || source.startsWith(QLatin1Char('/')))
        return source;
    return {};
}

qint64 toMilliseconds(int64_t value, AVRational base)
{
    return av_rescale_q_rnd(value, base, AVRational{1, 1000}, AVRounding(AV_ROUND_UP | AV_ROUND_PASS_MINMAX));
}

struct Input
{
    AVFormatContext* context = nullptr;
    ~Input()
    {
        if (context)
            avformat_close_input(&context);
    }
};

qint64 packetSpan(AVFormatContext* context)
{
    AVPacket* packet = av_packet_alloc();
    if (!packet)
        return 0;
    bool any = false;
    int64_t first = std::numeric_limits<int64_t>::max();
    int64_t last = std::numeric_limits<int64_t>::min();
    while (av_read_frame(context, packet) >= 0) {
        const AVStream* stream = context->streams[packet->stream_index];
        const AVMediaType kind = stream->codecpar->codec_type;
        const int64_t stamp = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
        if ((kind == AVMEDIA_TYPE_AUDIO || kind == AVMEDIA_TYPE_VIDEO) && stamp != AV_NOPTS_VALUE) {
            const int64_t start = av_rescale_q(stamp, stream->time_base, AV_TIME_BASE_Q);
            int64_t end = start;
            const int64_t length = av_rescale_q(packet->duration, stream->time_base, AV_TIME_BASE_Q);
            if (length >= 1 && start <= std::numeric_limits<int64_t>::max() - length)
                end = start + length;
            first = std::min(first, start);
            last = std::max(last, end);
            any = true;
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    if (!any || last <= first)
        return 0;
    if (first < 0 && last > std::numeric_limits<int64_t>::max() + first)
        return 0;
    return std::max<qint64>(0, toMilliseconds(last - first, AV_TIME_BASE_Q));
}

} // namespace

qint64 ReviewVideoMetadata::durationMs(const QString& source)
{
    // Failures are answered with 0, without messages of the library.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });
    const QString path = localFilePath(source);
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile() || !file.isReadable())
        return 0;
    Input input;
    const QByteArray name = file.absoluteFilePath().toUtf8();
    if (avformat_open_input(&input.context, name.constData(), nullptr, nullptr) < 0) {
        input.context = nullptr;
        return 0;
    }
    if (avformat_find_stream_info(input.context, nullptr) < 0)
        return 0;
    if (input.context->duration > 0) {
        const qint64 milliseconds = toMilliseconds(input.context->duration, AV_TIME_BASE_Q);
        if (milliseconds > 0)
            return milliseconds;
    }
    qint64 longest = 0;
    for (unsigned i = 0; i < input.context->nb_streams; ++i) {
        const AVStream* stream = input.context->streams[i];
        if (stream->duration > 0 && stream->time_base.num > 0 && stream->time_base.den > 0)
            longest = std::max(longest, std::max<qint64>(0, toMilliseconds(stream->duration, stream->time_base)));
    }
    if (longest != 0)
        return longest;
    return packetSpan(input.context);
}
