// The browser's reading of the case manager's lines on the session connection:
// the capture-failure line and the ending line. An accepted line is within the
// size bound, starts with its prefix, holds one line feed as its last byte,
// gives back what its JSON says, and reads back the same when written again.

#include "fuzz/FuzzTarget.h"

#include "shared/startupchannel/AcquisitionStartupProtocol.h"

QUORVEX_FUZZ_TARGET(fuzzCaptureFailedLine)
{
    const QByteArray line(reinterpret_cast<const char*>(data), qsizetype(size));
    QString cause;
    if (AcquisitionStartupProtocol::parseEndingMessage(line, &cause)) {
        FUZZ_CHECK(line.size() <= AcquisitionStartupProtocol::MaximumNoticeLineBytes, "an over-long line accepted");
        FUZZ_CHECK(line.startsWith(AcquisitionStartupProtocol::EndingPrefix),
                   "a line without the ENDING prefix accepted");
        FUZZ_CHECK(line.indexOf('\n') == line.size() - 1, "a line with a second or no line feed accepted");
        FUZZ_CHECK(!cause.isEmpty() && cause.size() <= AcquisitionStartupProtocol::MaximumEndingCauseCharacters,
                   "an empty or over-long cause accepted");
        QString again;
        FUZZ_CHECK(
            AcquisitionStartupProtocol::parseEndingMessage(AcquisitionStartupProtocol::endingMessage(cause), &again) &&
                again == cause,
            "a written cause does not read back");
        return 0;
    }
    AcquisitionStartupProtocol::CaptureFailure failure;
    if (!AcquisitionStartupProtocol::parseCaptureFailedMessage(line, &failure))
        return 0;
    FUZZ_CHECK(line.size() <= AcquisitionStartupProtocol::MaximumNoticeLineBytes, "an over-long line accepted");
    FUZZ_CHECK(line.startsWith(AcquisitionStartupProtocol::CaptureFailedPrefix),
               "a line without the CAPTURE-FAILED prefix accepted");
    FUZZ_CHECK(line.indexOf('\n') == line.size() - 1, "a line with a second or no line feed accepted");
    FUZZ_CHECK(failure.time.isValid(), "a failure without a valid time accepted");
    AcquisitionStartupProtocol::CaptureFailure again;
    FUZZ_CHECK(AcquisitionStartupProtocol::parseCaptureFailedMessage(
                   AcquisitionStartupProtocol::captureFailedMessage(failure), &again),
               "a written failure is not read back");
    FUZZ_CHECK(again.time == failure.time && again.captured == failure.captured &&
                   failure.reason.startsWith(again.reason),
               "a written failure reads back otherwise");
    return 0;
}
