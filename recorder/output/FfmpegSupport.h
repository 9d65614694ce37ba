#pragma once

#include <QString>

#include <cstdint>
#include <functional>

struct AVCodecContext;
struct AVPacket;
struct AVFormatContext;
struct AVStream;
struct SwsContext;

// FFmpeg's description of an error code, for the recorder's log lines.
QString avErrorString(int code);

// Adds a stream with the encoder's parameters and time base to the container.
// The parameters are copied first, so a failed copy adds nothing: the container
// never holds a stream without parameters (its header would then fail).
struct AddedStream
{
    AVStream* stream = nullptr;
    bool parametersCopied = false;
    int error = 0;
};
AddedStream addStreamWithParameters(AVFormatContext* container, const AVCodecContext* encoder);

// Takes every packet the encoder has ready, places it on the stream (index,
// timestamps rescaled from the encoder's time base, a missing duration set to
// `defaultDuration` in the stream's time base, at least 1) and hands it to
// `write`. A receive error is logged at `level` with `errorText`; false when
// receiving or writing failed.
bool receiveEncodedPackets(AVCodecContext* encoder, AVStream* stream, int64_t defaultDuration, QtMsgType level,
                           const char* errorText, const std::function<bool(AVPacket*)>& write);

// A bilinear converter of pictures from one FFmpeg pixel format and size to
// another that runs on `threads` threads when a frame goes through
// sws_scale_frame (sws_scale stays on one). Null when FFmpeg refuses it.
SwsContext* createPixelConverter(int fromWidth, int fromHeight, int fromFormat, int toWidth, int toHeight, int toFormat,
                                 int threads);

// The threads for the recorder's encoder and converter: the processor's, less
// the one that captures, at least one.
int recorderWorkThreads();
