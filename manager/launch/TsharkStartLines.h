#pragma once

#include <QByteArray>

// tshark's standard error as it comes, in pieces of any size: its message
// "Capture started." (at log level "message") says that dumpcap has opened the
// interface and the capture file. Its earlier "Capturing on ..." line comes
// before that and says nothing about capturing.
namespace TsharkStartLines {

inline constexpr const char* CaptureStartedMessage = "Capture started.";

// Appends the bytes to the unfinished line and takes every finished line out of
// it; true when one of them, without its surrounding blanks, ends with the
// start message.
inline bool take(QByteArray& unfinished, const QByteArray& bytes)
{
    unfinished += bytes;
    bool started = false;
    qsizetype begin = 0;
    for (qsizetype end = unfinished.indexOf('\n'); end >= 0; end = unfinished.indexOf('\n', begin)) {
        if (unfinished.sliced(begin, end - begin).trimmed().endsWith(CaptureStartedMessage))
            started = true;
        begin = end + 1;
    }
    unfinished.remove(0, begin);
    return started;
}

} // namespace TsharkStartLines
