#include "shared/mailaccount/MailWire.h"

#include "core/records/RecordTexts.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

bool tooLong(QString* error)
{
    *error = QString::fromLatin1(MailFailureText::AnswerTooLong);
    return false;
}

QByteArray withoutLineEnd(const QByteArray& line)
{
    QByteArray text = line;
    if (text.endsWith('\n'))
        text.chop(1);
    if (text.endsWith('\r'))
        text.chop(1);
    return text;
}

// The size of a literal announced at the end of a line ("{n}" or "{n+}"), -1
// when the line announces none.
qsizetype literalSize(const QByteArray& text)
{
    if (!text.endsWith('}'))
        return -1;
    const qsizetype open = text.lastIndexOf('{');
    if (open < 0)
        return -1;
    QByteArray digits = text.mid(open + 1, text.size() - open - 2);
    if (digits.endsWith('+'))
        digits.chop(1);
    if (digits.isEmpty() || digits.size() > 12)
        return -1;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return -1;
    }
    return qsizetype(digits.toLongLong());
}

// A token of a LIST response from `position` on: a quoted string, NIL, an
// atom or the next literal; false when none is there.
bool takeListString(const QByteArray& text, qsizetype& position, const QList<QByteArray>& literals, int& literal,
                    QByteArray* value)
{
    while (position < text.size() && text.at(position) == ' ')
        ++position;
    if (position >= text.size())
        return false;
    if (text.at(position) == '"') {
        QByteArray result;
        for (++position; position < text.size(); ++position) {
            const char c = text.at(position);
            if (c == '\\' && position + 1 < text.size()) {
                result.append(text.at(++position));
            } else if (c == '"') {
                ++position;
                *value = result;
                return true;
            } else {
                result.append(c);
            }
        }
        return false;
    }
    if (text.mid(position, 2) == "{}") {
        if (literal >= literals.size())
            return false;
        *value = literals.at(literal++);
        position += 2;
        return true;
    }
    const qsizetype end = text.indexOf(' ', position);
    *value = text.mid(position, end < 0 ? -1 : end - position);
    position = end < 0 ? text.size() : end;
    return !value->isEmpty();
}

QByteArray modifiedBase64(const QString& run)
{
    QByteArray utf16;
    for (const QChar c : run) {
        utf16.append(char(c.unicode() >> 8));
        utf16.append(char(c.unicode() & 0xff));
    }
    QByteArray encoded = utf16.toBase64(QByteArray::OmitTrailingEquals);
    encoded.replace('/', ',');
    return encoded;
}

} // namespace

namespace MailWire {

bool Reader::fill(QString* error)
{
    return m_transport.receive(&m_buffer, MailDialogue::MaxLineBytes, error) || broke(error);
}

bool Reader::send(const QByteArray& bytes, QString* error)
{
    return m_transport.send(bytes, error) || broke(error);
}

bool Reader::broke(QString* error)
{
    if (m_breakReason.isEmpty())
        m_breakReason =
            error->isEmpty()
                ? QString::fromLatin1(MailFailureText::ConnectionLost).arg(QLatin1String(MailFailureText::NoReason))
                : *error;
    return false;
}

bool Reader::readLine(QByteArray* line, QString* error)
{
    for (;;) {
        const qsizetype end = m_buffer.indexOf('\n');
        if (end >= 0) {
            if (end + 1 > MailDialogue::MaxLineBytes)
                return tooLong(error);
            *line = m_buffer.first(end + 1);
            m_buffer.remove(0, end + 1);
            return true;
        }
        if (m_buffer.size() >= MailDialogue::MaxLineBytes)
            return tooLong(error);
        if (!fill(error))
            return false;
    }
}

bool Reader::readBytes(qsizetype count, QByteArray* bytes, QString* error)
{
    bytes->clear();
    while (bytes->size() < count) {
        if (m_buffer.isEmpty() && !fill(error))
            return false;
        const qsizetype take = qMin(count - bytes->size(), m_buffer.size());
        bytes->append(m_buffer.first(take));
        m_buffer.remove(0, take);
    }
    return true;
}

bool readImapResponse(Reader& reader, ImapResponse* response, QString* error, qsizetype maxBytes)
{
    response->text.clear();
    response->literals.clear();
    qsizetype total = 0;
    for (;;) {
        QByteArray line;
        if (!reader.readLine(&line, error))
            return false;
        total += line.size();
        if (total > maxBytes)
            return tooLong(error);
        const QByteArray text = withoutLineEnd(line);
        const qsizetype size = literalSize(text);
        if (size < 0) {
            response->text.append(text);
            return true;
        }
        if (size > maxBytes - total)
            return tooLong(error);
        response->text.append(text.first(text.lastIndexOf('{'))).append("{}");
        QByteArray literal;
        if (!reader.readBytes(size, &literal, error))
            return false;
        total += size;
        response->literals.append(literal);
    }
}

bool readPop3Lines(Reader& reader, QByteArray* body, QString* error, qsizetype maxBytes)
{
    body->clear();
    for (;;) {
        QByteArray line;
        if (!reader.readLine(&line, error))
            return false;
        if (withoutLineEnd(line) == ".")
            return true;
        if (line.startsWith('.'))
            line.remove(0, 1);
        if (body->size() + line.size() > maxBytes)
            return tooLong(error);
        body->append(line);
    }
}

QString decodeMailboxName(const QByteArray& wire)
{
    QString name;
    for (qsizetype i = 0; i < wire.size(); ++i) {
        const char c = wire.at(i);
        if (c != '&') {
            if (uchar(c) >= 0x80)
                return QString::fromUtf8(wire);
            name.append(QLatin1Char(c));
            continue;
        }
        const qsizetype end = wire.indexOf('-', i + 1);
        if (end < 0)
            return QString::fromUtf8(wire);
        if (end == i + 1) {
            name.append(QLatin1Char('&'));
            i = end;
            continue;
        }
        QByteArray encoded = wire.mid(i + 1, end - i - 1);
        encoded.replace(',', '/');
        const auto result = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
        const QByteArray& utf16 = result.decoded;
        if (!result || utf16.size() % 2 != 0 || utf16.isEmpty())
            return QString::fromUtf8(wire);
        for (qsizetype k = 0; k + 1 < utf16.size(); k += 2)
            name.append(QChar(char16_t((uchar(utf16.at(k)) << 8) | uchar(utf16.at(k + 1)))));
        i = end;
    }
    return name;
}

QByteArray encodeMailboxName(const QString& name)
{
    QByteArray wire;
    QString run;
    const auto flush = [&] {
        if (!run.isEmpty())
            wire.append('&').append(modifiedBase64(run)).append('-');
        run.clear();
    };
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u <= 0x7e) {
            flush();
            wire.append(u == '&' ? QByteArray("&-") : QByteArray(1, char(u)));
        } else {
            run.append(c);
        }
    }
    flush();
    return wire;
}

QByteArray imapQuoted(const QByteArray& bytes)
{
    QByteArray quoted = bytes;
    quoted.replace('\\', "\\\\");
    quoted.replace('"', "\\\"");
    return '"' + quoted + '"';
}

bool parseList(const ImapResponse& response, ListEntry* entry)
{
    const QByteArray& text = response.text;
    if (!text.startsWith("* LIST ("))
        return false;
    const qsizetype close = text.indexOf(')', 8);
    if (close < 0)
        return false;
    const QByteArray flags = text.mid(8, close - 8).toLower();
    entry->selectable = !flags.contains("\\noselect") && !flags.contains("\\nonexistent");
    qsizetype position = close + 1;
    int literal = 0;
    QByteArray delimiter;
    if (!takeListString(text, position, response.literals, literal, &delimiter))
        return false;
    return takeListString(text, position, response.literals, literal, &entry->name);
}

bool parseSearch(const QByteArray& text, QList<quint32>* numbers)
{
    if (text != "* SEARCH" && !text.startsWith("* SEARCH "))
        return false;
    for (const QByteArray& word : text.mid(8).split(' ')) {
        if (word.isEmpty())
            continue;
        bool ok = false;
        const quint32 number = word.toUInt(&ok);
        if (!ok || number == 0)
            return false;
        numbers->append(number);
    }
    return true;
}

bool parseExists(const QByteArray& text, qint64* count)
{
    static const QRegularExpression exists(QStringLiteral("^\\* (\\d{1,10}) EXISTS$"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = exists.match(QString::fromLatin1(text));
    if (!match.hasMatch())
        return false;
    *count = match.captured(1).toLongLong();
    return true;
}

bool parseUidValidity(const QByteArray& text, quint32* value)
{
    static const QRegularExpression validity(QStringLiteral("^\\* OK \\[UIDVALIDITY (\\d{1,10})\\]"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = validity.match(QString::fromLatin1(text));
    if (!match.hasMatch())
        return false;
    const qulonglong number = match.captured(1).toULongLong();
    if (number == 0 || number > 0xffffffffULL)
        return false;
    *value = quint32(number);
    return true;
}

QString printableId(const QByteArray& id)
{
    const auto plain = [](char c) { return uchar(c) >= 0x21 && uchar(c) <= 0x7e; };
    if (!id.isEmpty() && std::all_of(id.cbegin(), id.cend(), plain))
        return QString::fromLatin1(id);
    QString text;
    for (const char c : id) {
        if (plain(c) && c != '\\')
            text.append(QLatin1Char(c));
        else
            text.append(QStringLiteral("\\x%1").arg(uchar(c), 2, 16, QLatin1Char('0')));
    }
    return text;
}

bool parseFetch(const ImapResponse& response, quint32* uid, QByteArray* section)
{
    static const QRegularExpression fetch(QStringLiteral("^\\* \\d{1,10} FETCH \\((.*)\\)$"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = fetch.match(QString::fromLatin1(response.text));
    if (!match.hasMatch())
        return false;
    static const QRegularExpression uidItem(QStringLiteral("(?:^|[ (])UID (\\d{1,10})(?=[ )]|$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch uidMatch = uidItem.match(match.captured(1));
    bool ok = false;
    *uid = uidMatch.hasMatch() ? uidMatch.captured(1).toUInt(&ok) : 0;
    if (!ok)
        *uid = 0;
    *section = response.literals.value(0);
    return true;
}

} // namespace MailWire
