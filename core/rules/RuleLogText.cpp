#include "core/rules/RuleLogText.h"

#include "core/rules/RuleEnvironment.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QStringList>

namespace ZOLTRuleText {

namespace {

constexpr qint64 DefaultPreviewBytes = 65536;
constexpr qint64 GreatestPreviewBytes = 16777216;
constexpr qsizetype LongestLoggedBody = 512;
constexpr qsizetype LongestLoggedText = 6000;
const QString RedactedText = QStringLiteral("[redacted]");

qint64 readPreviewBound()
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString text = QStringLiteral("65536");
    if (environment.contains(RuleEnvironment::BodyPreviewBytesVariable))
        text = environment.value(RuleEnvironment::BodyPreviewBytesVariable);
    else if (environment.contains(RuleEnvironment::MaxBodyBytesVariable))
        text = environment.value(RuleEnvironment::MaxBodyBytesVariable);
    bool ok = false;
    const qint64 bound = text.toLongLong(&ok, 10);
    if (!ok || bound <= 0)
        return DefaultPreviewBytes;
    return qMin(bound, GreatestPreviewBytes);
}

bool namesSecret(const QString& lowerText)
{
    static const char* const Fragments[] = {"authorization", "cookie", "password", "secret", "token"};
    for (const char* fragment : Fragments) {
        if (lowerText.contains(QLatin1String(fragment)))
            return true;
    }
    return false;
}

QString redactedHeaderText(QString text)
{
    text.replace(QChar(u'\0'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon >= 0 && namesSecret(line.left(colon).trimmed().toLower()))
            line = line.left(colon + 1) + QLatin1Char(' ') + RedactedText;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

qint64 maximumRuleBodyPreviewBytes()
{
    static const qint64 bound = readPreviewBound();
    return bound;
}

QByteArray ruleBodyPreview(const QByteArray& body)
{
    const qint64 bound = maximumRuleBodyPreviewBytes();
    return body.size() > bound ? body.first(qsizetype(bound)) : body;
}

QJsonValue redactedForLog(const QJsonValue& value, const QString& key)
{
    const QString lowerKey = key.toLower();
    if (namesSecret(lowerKey))
        return RedactedText;
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        QJsonObject redacted;
        for (auto member = object.begin(); member != object.end(); ++member)
            redacted.insert(member.key(), redactedForLog(member.value(), member.key()));
        return redacted;
    }
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        QJsonArray redacted;
        for (const QJsonValue& element : array)
            redacted.append(redactedForLog(element, QString()));
        return redacted;
    }
    if (!value.isString())
        return value;
    QString text = value.toString();
    if (lowerKey.contains(QLatin1String("headers")))
        text = redactedHeaderText(text);
    if (lowerKey.contains(QLatin1String("body"))) {
        // A form or JSON body names its fields: one that names a secret
        // carries it, so none of it is logged.
        if (namesSecret(text.toLower()))
            return RedactedText;
        if (text.size() > LongestLoggedBody)
            return text.left(LongestLoggedBody) + QStringLiteral("...<truncated>");
    }
    return text;
}

QString trimmedForLog(const QString& text)
{
    if (text.size() <= LongestLoggedText)
        return text;
    return text.left(LongestLoggedText) +
           QStringLiteral("...<truncated %1 chars>").arg(text.size() - LongestLoggedText);
}

} // namespace ZOLTRuleText
