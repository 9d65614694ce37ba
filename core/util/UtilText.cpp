#include "core/util/Util.h"

#include <QRegularExpression>
#include <QTextDocument>

QString Util::fromHtmlEscaped(const QString& text)
{
    QString result = text;
    result.replace(QLatin1String("&quot;"), QLatin1String("\""), Qt::CaseInsensitive);
    result.replace(QLatin1String("&gt;"), QLatin1String(">"), Qt::CaseInsensitive);
    result.replace(QLatin1String("&lt;"), QLatin1String("<"), Qt::CaseInsensitive);
    result.replace(QLatin1String("&amp;"), QLatin1String("&"), Qt::CaseInsensitive);
    return result;
}

QString Util::prepareHTMLForDocument(const QString& html)
{
    static const QRegularExpression style(QStringLiteral("<style.*?</style>"));
    static const QRegularExpression script(QStringLiteral("<script.*?</script>"));

    QString result = html;
    result.remove(QLatin1Char('\n'));
    for (const QRegularExpression* pattern : {&style, &script}) {
        QStringList blocks;
        auto matches = pattern->globalMatch(result);
        while (matches.hasNext())
            blocks.append(matches.next().captured(0));
        for (const QString& block : std::as_const(blocks))
            result.remove(block);
    }
    return result;
}

QString Util::parsePlainText(const QString& html)
{
    QTextDocument document;
    document.setHtml(prepareHTMLForDocument(html));
    QString text = document.toPlainText();
    text.replace(QChar(0xFFFC), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.simplified();
}

QStringList Util::splitStringToModel(const QString& text)
{
    constexpr qsizetype MaxRow = 10000;
    QString lines = text;
    lines.replace(QLatin1String("><"), QLatin1String(">\n<"));
    QStringList rows;
    const QStringList pieces = lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& piece : pieces) {
        for (qsizetype start = 0; start < piece.size(); start += MaxRow)
            rows.append(piece.mid(start, MaxRow));
    }
    return rows;
}

bool Util::utf8_check_is_valid(const std::wstring& text)
{
    const size_t length = text.size();
    size_t i = 0;
    while (i < length) {
        const unsigned byte = unsigned(text[i]) & 0xFF;
        size_t continuation;
        if (byte <= 0x7F) {
            continuation = 0;
        } else if ((byte & 0xE0) == 0xC0) {
            continuation = 1;
        } else if (byte == 0xED && i + 1 < length && (unsigned(text[i + 1]) & 0xA0) == 0xA0) {
            return false; // an encoded UTF-16 surrogate
        } else if ((byte & 0xF0) == 0xE0) {
            continuation = 2;
        } else if ((byte & 0xF8) == 0xF0) {
            continuation = 3;
        } else {
            return false;
        }
        for (size_t j = 1; j <= continuation; ++j) {
            if (i + j >= length || (unsigned(text[i + j]) & 0xC0) != 0x80)
                return false;
        }
        i += continuation + 1;
    }
    return true;
}
