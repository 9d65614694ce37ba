// The streamed body matcher: hostile conditions over a hostile body. The bytes
// up to the first NUL are the conditions (JSON), the next byte picks the chunk
// sizes and the rest is the body. Registration, consumption and resolution
// must not crash; without regular expressions (whose anchors may see chunk
// borders) the chunked body must resolve as the whole body.

#include "fuzz/FuzzTarget.h"

#include "core/rules/StreamedBodyMatcher.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QByteArray resolvedText(const QJsonValue& conditions, const StreamedBodyMatcher& matcher, bool* ok)
{
    *ok = true;
    const QJsonValue resolved = resolveBodyPredicates(conditions, QStringLiteral("request_body"), matcher, ok);
    return QJsonDocument(QJsonArray{resolved}).toJson(QJsonDocument::Compact);
}

} // namespace

QUORVEX_FUZZ_TARGET(fuzzBodyMatcher)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = bytes.indexOf('\0');
    if (split < 0 || split + 1 >= bytes.size())
        return 0;
    const QJsonDocument document = QJsonDocument::fromJson(bytes.left(split));
    const QJsonValue conditions = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    const qsizetype chunkBytes = 1 + uchar(bytes.at(split + 1));
    const QByteArray body = bytes.mid(split + 2);

    StreamedBodyMatcher whole;
    StreamedBodyMatcher chunked;
    const QString variable = QStringLiteral("request_body");
    registerBodyPredicates(conditions, variable, &whole);
    registerBodyPredicates(conditions, variable, &chunked);
    whole.consume(body);
    for (qsizetype offset = 0; offset < body.size(); offset += chunkBytes)
        chunked.consume(QByteArrayView(body).sliced(offset, std::min(chunkBytes, body.size() - offset)));
    FUZZ_CHECK(whole.totalBytes == body.size() && chunked.totalBytes == body.size(), "every byte is counted");
    FUZZ_CHECK(whole.prefix.size() <= whole.prefixLimit && chunked.suffix.size() <= chunked.suffixLimit,
               "the kept head and tail stay within their limits");

    bool wholeOk = true;
    bool chunkedOk = true;
    const QByteArray wholeText = resolvedText(conditions, whole, &wholeOk);
    const QByteArray chunkedText = resolvedText(conditions, chunked, &chunkedOk);
    FUZZ_CHECK(wholeOk == chunkedOk, "support does not depend on the chunks");
    if (whole.regexStates.isEmpty())
        FUZZ_CHECK(wholeText == chunkedText, "a chunked body resolves as the whole body");
    return 0;
}
