// Whether the head of a reviewed file reads as text: what is taken for text
// has no NUL and decodes without an error in the encoding its byte-order mark
// names (UTF-8 without one); a whole text is also a text head, and so is its
// first half.

#include "fuzz/FuzzTarget.h"

#include "browser/review/TextFileSniff.h"

#include <QStringDecoder>

namespace {

QStringConverter::Encoding sniffFuzzEncoding(QByteArrayView bytes, qsizetype* mark)
{
    const struct
    {
        QByteArrayView bytes;
        QStringConverter::Encoding encoding;
    } marks[] = {{QByteArrayView("\x00\x00\xFE\xFF", 4), QStringConverter::Utf32BE},
                 {QByteArrayView("\xFF\xFE\x00\x00", 4), QStringConverter::Utf32LE},
                 {QByteArrayView("\xFE\xFF", 2), QStringConverter::Utf16BE},
                 {QByteArrayView("\xFF\xFE", 2), QStringConverter::Utf16LE},
                 {QByteArrayView("\xEF\xBB\xBF", 3), QStringConverter::Utf8}};
    for (const auto& candidate : marks) {
        if (bytes.startsWith(candidate.bytes)) {
            *mark = candidate.bytes.size();
            return candidate.encoding;
        }
    }
    *mark = 0;
    return QStringConverter::Utf8;
}

} // namespace

QUORVEX_FUZZ_TARGET(fuzzTextFileSniff)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const bool whole = TextFileSniff::bytesReadAsText(bytes, true);
    const bool head = TextFileSniff::bytesReadAsText(bytes, false);
    FUZZ_CHECK(!whole || head, "a whole text that is no text head");
    if (!whole)
        return 0;
    qsizetype mark = 0;
    const QStringConverter::Encoding encoding = sniffFuzzEncoding(bytes, &mark);
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes.sliced(mark));
    FUZZ_CHECK(!decoder.hasError(), "text that does not decode");
    FUZZ_CHECK(!text.contains(QChar(0)), "text with a NUL");
    if (mark == 0)
        FUZZ_CHECK(!bytes.contains('\0'), "UTF-8 text with a NUL byte");
    const qsizetype half = (bytes.size() - mark) / 2;
    if (half > 0)
        FUZZ_CHECK(TextFileSniff::bytesReadAsText(bytes.first(mark + half), false), "a text whose half is no head");
    return 0;
}
