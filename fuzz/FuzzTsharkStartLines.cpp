// The case manager's reading of tshark's standard error for its start message,
// fed in pieces whose sizes the first byte picks. However the output is split,
// the message is found exactly when a finished line ends with it, and what is
// kept is the unfinished last line.

#include "fuzz/FuzzTarget.h"

#include "manager/launch/TsharkStartLines.h"

QUORVEX_FUZZ_TARGET(fuzzTsharkStartLines)
{
    if (size == 0)
        return 0;
    const int step = 1 + data[0] % 17;
    const QByteArray output(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    QByteArray unfinished;
    bool started = false;
    for (qsizetype at = 0, piece = step; at < output.size(); at += piece, piece = 1 + (piece * 7 + step) % 23)
        started = TsharkStartLines::take(unfinished, output.mid(at, piece)) || started;

    QList<QByteArray> lines = output.split('\n');
    const QByteArray last = lines.takeLast();
    bool expected = false;
    for (const QByteArray& line : lines)
        expected = expected || line.trimmed().endsWith(TsharkStartLines::CaptureStartedMessage);
    FUZZ_CHECK(started == expected, "the start message found depends on how the output was split");
    FUZZ_CHECK(unfinished == last, "what is kept is not the unfinished last line");
    return 0;
}
