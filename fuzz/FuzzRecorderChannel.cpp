// Both ends' reading of the recorder channel after the handshake, in pieces
// (the first byte sets their size): the recorder's command framing with its
// bounded buffer, and the browser's framing and reading of the replies. A
// snapshot file name comes only from a well-formed id.

#include "fuzz/FuzzTarget.h"

#include "shared/recorderchannel/RecorderChannelProtocol.h"

QUORVEX_FUZZ_TARGET(fuzzRecorderChannel)
{
    if (size < 1)
        return 0;
    const qsizetype piece = data[0] > 0 ? data[0] : 1;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    RecorderIpc::CommandFramer framer;
    QByteArray replies;
    for (qsizetype offset = 0; offset < bytes.size(); offset += piece) {
        const QByteArray chunk = bytes.mid(offset, piece);
        for (const RecorderIpc::Command& command : framer.take(chunk)) {
            if (command.kind == RecorderIpc::Command::Kind::Snapshot)
                FUZZ_CHECK(ScreenCapture::snapshotPath(command.snapshotId).isEmpty() ||
                               RecorderIpc::isSnapshotId(command.snapshotId),
                           "a snapshot path from an id that is not 32 lower-case hexadecimal characters");
        }
        FUZZ_CHECK(framer.pendingBytes() <= RecorderIpc::MaximumCommandLineBytes, "the command buffer grew unbounded");

        replies += chunk;
        QByteArray response;
        qsizetype before = replies.size();
        while (RecorderIpc::takeRecorderResponse(replies, response)) {
            FUZZ_CHECK(replies.size() < before, "a reply taken without consuming bytes");
            FUZZ_CHECK(!response.contains('\n'), "a reply with a line feed");
            before = replies.size();
            const RecorderIpc::Reply reply = RecorderIpc::parseRecorderResponse(response);
            if (reply.kind == RecorderIpc::Reply::Kind::Snapshot && reply.snapshotOk)
                FUZZ_CHECK(response.endsWith("|ok"), "a snapshot reported ok without \"ok\"");
        }
    }
    return 0;
}
