// The Base64 words of a page's text: each finding is one line "word - text",
// the word one of the text's words with a Base64 shape and an upper-case
// letter after its first character, and the text its decoding.

#include "fuzz/FuzzTarget.h"

#include "core/workspace/TableRegex.h"

#include <QRegularExpression>

QUORVEX_FUZZ_TARGET(fuzzBase64Words)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString findings = TableRegex::base64Findings(text);
    FUZZ_CHECK(findings.isEmpty() || findings.endsWith(QLatin1Char('\n')), "a finding without its line break");
    QString words = text;
    words.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\t'), QLatin1Char(' '));
    const QStringList all = words.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9+/]+={0,2}$"));
    qsizetype at = 0;
    int taken = 0;
    while (at < findings.size()) {
        const qsizetype separator = findings.indexOf(QStringLiteral(" - "), at);
        FUZZ_CHECK(separator > at, "a finding without its word");
        const QString word = findings.mid(at, separator - at);
        FUZZ_CHECK(all.contains(word), "a word that the text does not hold");
        FUZZ_CHECK(word.size() % 4 == 0 && shape.match(word).hasMatch(), "a word without the Base64 shape");
        const QString decoded = QString::fromUtf8(QByteArray::fromBase64(word.toLatin1()));
        FUZZ_CHECK(findings.mid(separator + 3, decoded.size() + 1) == decoded + QLatin1Char('\n'),
                   "a finding with another decoding");
        at = separator + 3 + decoded.size() + 1;
        ++taken;
    }
    FUZZ_CHECK(taken <= all.size(), "more findings than words");
    return 0;
}
