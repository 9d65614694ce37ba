#include "manager/launch/TsharkErrorOutput.h"

#include <QChar>
#include <QList>
#include <QRegularExpression>
#include <QStringList>

namespace {

const QString TsharkNamePrefix = QStringLiteral("tshark:");

// Without control and format characters (no line breaks, no reordering of
// the text it is shown in), its blanks simplified.
QString tsharkPrintableLine(const QString& line)
{
    QList<char32_t> kept;
    kept.reserve(line.size());
    for (const char32_t c : line.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (c == U'\t')
            kept.append(U' ');
        else if (category != QChar::Other_Control && category != QChar::Other_Format &&
                 category != QChar::Other_Surrogate && category != QChar::Other_NotAssigned)
            kept.append(c);
    }
    return QString::fromUcs4(kept.constData(), kept.size()).simplified();
}

bool tsharkSaysNoCause(const QString& line)
{
    // Its statistics may follow its name on one line.
    if (line.startsWith(TsharkNamePrefix + QLatin1Char(' ')))
        return tsharkSaysNoCause(line.mid(TsharkNamePrefix.size() + 1));
    // With or without its full stop, which the message would lose.
    static const QRegularExpression statistics(
        QStringLiteral("^\\d+ packets? (captured|dropped|received)( (from|by|on) .*)?\\.?$"));
    static const QRegularExpression startWarning(
        QStringLiteral("^Running as user \".*\" and group \".*\"\\. This could be dangerous\\.$"));
    // A log line up to level "message" in any reading of its brackets: after
    // its name, or joined from an error's lines, it still says no cause.
    static const QRegularExpression quietLog(
        QStringLiteral("^\\*\\* \\([^)]*\\) \\S+ \\[(.* )?(MESSAGE|INFO|DEBUG|NOISY)\\] -- ?.*$"));
    return line.isEmpty() || line == TsharkNamePrefix || line.startsWith(QLatin1String("Capturing on ")) ||
           statistics.match(line).hasMatch() || startWarning.match(line).hasMatch() || quietLog.match(line).hasMatch();
}

// A log line " ** (tshark:4711) 10:00:00.000000 [Main WARNING] -- text": its
// text when its level is above "message", else nothing; a line that is no log
// line stays as it is.
QString tsharkWithoutLogPrefix(const QString& line, bool* logLine)
{
    static const QRegularExpression log(QStringLiteral("^\\*\\* \\([^)]*\\) \\S+ \\[(?:.* )?(\\w+)\\] -- ?(.*)$"));
    const QRegularExpressionMatch match = log.match(line);
    *logLine = match.hasMatch();
    if (!*logLine)
        return line;
    const QString level = match.captured(1);
    if (level == QLatin1String("MESSAGE") || level == QLatin1String("INFO") || level == QLatin1String("DEBUG") ||
        level == QLatin1String("NOISY"))
        return QString();
    return match.captured(2).trimmed();
}

QString tsharkBoundedMessage(const QString& message)
{
    if (message.size() <= TsharkErrorOutput::MaximumMessageCharacters)
        return message;
    // Never between the two halves of a character.
    qsizetype end = TsharkErrorOutput::MaximumMessageCharacters;
    if (message.at(end - 1).isHighSurrogate())
        --end;
    return message.left(end).trimmed() + QChar(0x2026);
}

} // namespace

QString TsharkErrorOutput::lastError(const QString& output)
{
    QString lastMessage;
    QString lastLine;
    QString current;
    bool inMessage = false;
    for (const QString& raw : output.split(QLatin1Char('\n'))) {
        bool logLine = false;
        const QString line = tsharkWithoutLogPrefix(tsharkPrintableLine(raw), &logLine);
        if (tsharkSaysNoCause(line)) {
            inMessage = false;
            continue;
        }
        lastLine = line;
        if (line.startsWith(TsharkNamePrefix + QLatin1Char(' '))) {
            current = line.mid(TsharkNamePrefix.size() + 1);
            inMessage = true;
        } else if (inMessage && !logLine) {
            current += QLatin1Char(' ') + line;
        } else {
            inMessage = false;
            continue;
        }
        lastMessage = current;
        if (current.size() > MaximumMessageCharacters)
            inMessage = false;
    }
    QString error = lastMessage.isEmpty() ? lastLine : lastMessage;
    // Its own full stop goes: the texts it is set into end their sentences. A
    // stop after a blank or on a line of its own leaves that blank behind.
    if (error.endsWith(QLatin1Char('.')) && !error.endsWith(QLatin1String("..")))
        error = error.chopped(1).trimmed();
    // Without that stop, or joined from lines that each said something, it may
    // read as a line that says no cause: then it names none either.
    if (tsharkSaysNoCause(error))
        return QString();
    return tsharkBoundedMessage(error);
}
