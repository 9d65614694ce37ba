#pragma once

#include <QString>

struct AVCodecContext;
struct AVFormatContext;
struct AVStream;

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
