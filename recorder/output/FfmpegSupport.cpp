#include "recorder/output/FfmpegSupport.h"

extern "C" {
#include <libavutil/error.h>
}

QString avErrorString(int code)
{
    char text[64] = {};
    av_strerror(code, text, sizeof(text) - 1);
    return QString::fromLocal8Bit(text);
}
