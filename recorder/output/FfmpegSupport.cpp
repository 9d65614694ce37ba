/*
 * Wraps the FFmpeg calls that the recorder's outputs share: error text, pixel converter set-up,
 * adding a stream, and moving finished packets from an encoder to a writer. The functions keep no
 * state between calls. Converters and streams go back to the caller, while a packet lives only for
 * one call, and what a function allocated itself is freed before it reports a failure.
 */
#include "recorder/output/FfmpegSupport.h"

#include <QDebug>
#include <QThread>

#include <algorithm>
#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

QString avErrorString(int code)
{
    // av_strerror writes a generic text even for a code it does not know, so its result needs no
    // check here.
    char text[64] = {};
    av_strerror(code, text, sizeof(text) - 1);
    return QString::fromLocal8Bit(text);
}

SwsContext* createPixelConverter(int fromWidth, int fromHeight, int fromFormat, int toWidth, int toHeight, int toFormat,
                                 int threads)
{
    SwsContext* converter = sws_alloc_context();
    if (!converter)
        return nullptr;
    // These must be set before sws_init_context, which builds the scaler from them. After the
    // first refused option the && skips the rest, and the half-set context is freed below.
    const std::pair<const char*, int64_t> options[] = {
        {"srcw", fromWidth}, {"srch", fromHeight},     {"src_format", fromFormat},  {"dstw", toWidth},
        {"dsth", toHeight},  {"dst_format", toFormat}, {"sws_flags", SWS_BILINEAR}, {"threads", std::max(1, threads)}};
    bool set = true;
    for (const auto& [name, value] : options)
        set = set && av_opt_set_int(converter, name, value, 0) >= 0;
    if (!set || sws_init_context(converter, nullptr, nullptr) < 0) {
        sws_freeContext(converter);
        return nullptr;
    }
    return converter;
}

int recorderWorkThreads()
{
    // With 8 processor threads this gives 7; with 1 it gives 0, which is raised to 1.
    return std::max(1, QThread::idealThreadCount() - 1);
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
    // Lets the caller tell the failures apart: an error with this true means the stream could not
    // be created, with it false that the parameters were not ready.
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
        // EAGAIN means the encoder wants more input, EOF that a flushed encoder is empty; both end
        // the loop as success.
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
        // The packet is emptied after each call, so a `write` that keeps the data needs its own
        // reference, as writeVideoPacket takes.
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
