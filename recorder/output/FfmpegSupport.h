#pragma once

#include <QString>

// FFmpeg's description of an error code, for the recorder's log lines.
QString avErrorString(int code);
