#include "recorder/output/FfmpegSupport.h"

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
