// The exiftool driver's reading of one output stream: the command's output is
// what follows its "{await<id>}" line up to the "{ready}" marker, with line
// feeds alone; once complete, nothing more is taken.

#include "fuzz/FuzzTarget.h"

#include "core/bridges/ExifToolChannel.h"

QUORVEX_FUZZ_TARGET(fuzzExifToolOutput)
{
    const QByteArray stream(reinterpret_cast<const char*>(data), qsizetype(size));
    ExifToolChannel channel;
    QByteArray expected;
    bool awaited = false;
    qsizetype at = 0;
    while (at < stream.size()) {
        const qsizetype end = stream.indexOf('\n', at);
        if (end < 0)
            break;
        QByteArray line = stream.mid(at, end + 1 - at);
        at = end + 1;
        const bool wasReady = channel.ready();
        const bool taken = channel.readLine(line);
        FUZZ_CHECK(taken != wasReady, "a line taken after the output was complete, or refused before");
        if (wasReady)
            continue;
        if (line.endsWith("\r\n"))
            line.remove(line.size() - 2, 1);
        if (!awaited) {
            awaited = channel.awaitId() != 0;
            FUZZ_CHECK(channel.output().isEmpty(), "output kept before the await line");
            continue;
        }
        expected += line;
        if (channel.ready()) {
            FUZZ_CHECK(line.endsWith("{ready}\n"), "complete without the marker");
            expected.chop(8);
        }
        FUZZ_CHECK(channel.output() == expected, "the output differs from the lines read");
    }
    return 0;
}
