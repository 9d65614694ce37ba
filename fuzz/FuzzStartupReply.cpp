// The browser's reading of the case manager's answer on the start-up channel,
// read as the client reads it: in pieces (the first byte sets their size), at
// most one byte past the longest answer. Only a first line of exactly
// "CONTINUE\n" may accept, and only when what follows begins a session line
// (a capture's failure, the case manager's end).

#include "fuzz/FuzzTarget.h"

#include "browser/startup/AcquisitionStartupClient.h"
#include "shared/startupchannel/AcquisitionStartupProtocol.h"

QUORVEX_FUZZ_TARGET(fuzzStartupReply)
{
    if (size < 1)
        return 0;
    const qsizetype piece = data[0] > 0 ? data[0] : 1;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QByteArray answer(AcquisitionStartupProtocol::ContinueMessage);
    QByteArray received;
    for (qsizetype offset = 0; offset < bytes.size(); offset += piece) {
        received += bytes.mid(offset, piece);
        const AcquisitionStartupClient::Reply reply = AcquisitionStartupClient::readReply(received);
        if (reply == AcquisitionStartupClient::Reply::Incomplete)
            continue;
        const QByteArray rest = received.mid(answer.size());
        bool session = false;
        for (const char* prefix :
             {AcquisitionStartupProtocol::CaptureFailedPrefix, AcquisitionStartupProtocol::EndingPrefix})
            session = session || QByteArray(prefix).startsWith(rest) || rest.startsWith(prefix);
        const bool acceptable = received.startsWith(answer) && session;
        FUZZ_CHECK((reply == AcquisitionStartupClient::Reply::Accepted) == acceptable,
                   "an answer other than CONTINUE accepted, or CONTINUE refused");
        break;
    }
    return 0;
}
