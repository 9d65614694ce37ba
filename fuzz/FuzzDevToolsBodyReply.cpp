// The reading of DevTools replies: the cutter that finds a large body in the
// message text, the strict base64 decoder beside Qt's, and the whole path a
// message takes in the client.

#include "fuzz/FuzzTarget.h"

#include "browser/webengine/DevToolsBodyReply.h"

#include <QJsonDocument>

QUORVEX_FUZZ_TARGET(fuzzDevToolsBodyReply)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    qsizetype begin = -1;
    qsizetype end = -1;
    if (DevToolsBodyReply::findResultBody(bytes, &begin, &end)) {
        FUZZ_CHECK(begin > 0 && begin <= end && end < bytes.size(), "the body lies outside the message");
        FUZZ_CHECK(bytes[begin - 1] == '"' && bytes[end] == '"', "the body is not a whole string");
        FUZZ_CHECK(!QByteArrayView(bytes).sliced(begin, end - begin).contains('\\'), "the body holds an escape");
    }

    QByteArray strict;
    if (DevToolsBodyReply::decodeStrictBase64(bytes, &strict))
        FUZZ_CHECK(strict == QByteArray::fromBase64(bytes), "the base64 decoders disagree");

    // The message path as the client takes it, for a small message and as if
    // it were large enough to have its body cut out.
    const bool wellFormed = QJsonDocument::fromJson(bytes).isObject();
    for (const qsizetype largeMessageBytes : {DevToolsBodyReply::LargeMessageBytes, qsizetype(0)}) {
        DevToolsBodyReply::Message read;
        const bool ok = DevToolsBodyReply::read(bytes, &read, largeMessageBytes);
        FUZZ_CHECK(ok || !wellFormed, "a JSON object was refused");
        if (ok)
            (void)DevToolsBodyReply::body(bytes, read, read.object.value(QStringLiteral("result")).toObject());
    }
    return 0;
}
