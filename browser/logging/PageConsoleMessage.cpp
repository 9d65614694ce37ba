#include "browser/logging/PageConsoleMessage.h"

Q_LOGGING_CATEGORY(pageConsoleLog, PageConsoleMessage::Category, QtDebugMsg)

namespace {

QString consoleEscape(QChar character)
{
    switch (character.unicode()) {
    case '\\':
        return QStringLiteral("\\\\");
    case '\n':
        return QStringLiteral("\\n");
    case '\r':
        return QStringLiteral("\\r");
    case '\t':
        return QStringLiteral("\\t");
    default:
        break;
    }
    const char16_t code = character.unicode();
    if (code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029)
        return QStringLiteral("\\u") + QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return QString(character);
}

} // namespace

QString PageConsoleMessage::logText(const QString& message)
{
    QString text;
    text.reserve(std::min(message.size(), MaximumLength) + 64);
    qsizetype taken = 0;
    while (taken < message.size()) {
        const QChar character = message.at(taken);
        const bool pair =
            character.isHighSurrogate() && taken + 1 < message.size() && message.at(taken + 1).isLowSurrogate();
        const QString piece = pair ? message.mid(taken, 2) : consoleEscape(character);
        if (text.size() + piece.size() > MaximumLength)
            break;
        text += piece;
        taken += pair ? 2 : 1;
    }
    if (taken < message.size())
        text += QStringLiteral(" [cut: %1 of %2 characters]").arg(taken).arg(message.size());
    return text;
}
