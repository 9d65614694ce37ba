#include "recorder/output/FfmpegSupport.h"

#include <QDebug>

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
}

QString avErrorString(int code)
{
    char text[64] = {};
    av_strerror(code, text, sizeof(text) - 1);
    return QString::fromLocal8Bit(text);
}

AddedStream addStreamWithParameters(AVFormatContext* container, const AVCodecContext* encoder)
{
    AddedStream added;
    AVCodecParameters* parameters = avcodec_parameters_alloc();
    if (!parameters) {
        added.error = AVERROR(ENOMEM);
        return added;
    }
    added.error = avcodec_parameters_from_context(parameters, encoder);
    if (added.error < 0) {
        avcodec_parameters_free(&parameters);
        return added;
    }
    added.parametersCopied = true;
    added.stream = avformat_new_stream(container, nullptr);
    if (!added.stream) {
        avcodec_parameters_free(&parameters);
        added.error = AVERROR(ENOMEM);
        return added;
    }
    // The stream owns its parameters and frees them with itself.
    avcodec_parameters_free(&added.stream->codecpar);
    added.stream->codecpar = parameters;
    added.stream->time_base = encoder->time_base;
    return added;
}

bool receiveEncodedPackets(AVCodecContext* encoder, AVStream* stream, int64_t defaultDuration, QtMsgType level,
                           const char* errorText, const std::function<bool(AVPacket*)>& write)
{
    AVPacket* packet = av_packet_alloc();
    if (!packet)
        return false;
    bool ok = true;
    while (true) {
        const int result = avcodec_receive_packet(encoder, packet);
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            break;
        if (result < 0) {
            if (level == QtCriticalMsg)
                qCritical().noquote() << errorText << avErrorString(result);
            else
                qWarning().noquote() << errorText << avErrorString(result);
            ok = false;
            break;
        }
        packet->stream_index = stream->index;
        av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
        if (packet->duration <= 0)
            packet->duration = std::max<int64_t>(1, defaultDuration);
        const bool written = write(packet);
        av_packet_unref(packet);
        if (!written) {
            ok = false;
            break;
        }
    }
    av_packet_free(&packet);
    return ok;
}
