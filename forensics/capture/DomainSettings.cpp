#include "forensics/capture/DomainSettings.h"

#include <QDebug>
#include <QJsonArray>

namespace {

// The text form of an array element: strings as they are, other scalars as
// their text, arrays and objects as empty text.
QString domainSettingsElementText(const QJsonValue& value)
{
    if (value.isArray() || value.isObject())
        return QString();
    return value.toVariant().toString();
}

// The settings object of a "domains" element with the given key, or empty.
QJsonObject domainSettingsUserExpander(const QJsonDocument& companion, const QString& domain)
{
    const QJsonArray domains = companion.object().value(QStringLiteral("domains")).toArray();
    for (const QJsonValue& element : domains) {
        if (DomainSettings::keyOf(element) != domain)
            continue;
        const QJsonObject entry = element.toObject();
        return entry.begin().value().toObject().value(QStringLiteral("expander")).toObject();
    }
    return QJsonObject();
}

} // namespace

QString ExpanderSettings::escapeForLiteral(const QString& pattern)
{
    QString escaped;
    escaped.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\\')) {
            // An escape keeps its character; a lone backslash at the end would
            // escape the literal's closing parenthesis.
            if (i + 1 < pattern.size()) {
                const QChar next = pattern.at(i + 1);
                if (next == QLatin1Char('\n') || next == QLatin1Char('\r') || next == QChar(0x2028) ||
                    next == QChar(0x2029))
                    continue; // an escaped line terminator: the terminator alone is escaped below
                escaped += c;
                escaped += next;
                ++i;
            } else {
                escaped += QLatin1String("\\\\");
            }
        } else if (c == QLatin1Char('/')) {
            escaped += QLatin1String("\\/");
        } else if (c == QLatin1Char('\n')) {
            escaped += QLatin1String("\\n");
        } else if (c == QLatin1Char('\r')) {
            escaped += QLatin1String("\\r");
        } else if (c == QChar(0x2028)) {
            escaped += QLatin1String("\\u2028");
        } else if (c == QChar(0x2029)) {
            escaped += QLatin1String("\\u2029");
        } else {
            escaped += c;
        }
    }
    return escaped;
}

ExpanderSettings::ExpanderSettings(const QJsonObject& entry, const QJsonObject& user, QObject* parent) : QObject(parent)
{
    isCustom = entry.value(QStringLiteral("custom")).toBool(false);
    if (isCustom) {
        script = entry.value(QStringLiteral("script")).toString();
        isGenericOn = false;
        return;
    }
    const QJsonObject generic = entry.value(QStringLiteral("generic")).toObject();
    const QJsonObject userGeneric = user.value(QStringLiteral("generic")).toObject();

    doPreload = generic.value(QStringLiteral("preload")).toBool(false);
    isGenericOn = generic.value(QStringLiteral("enabled")).toBool(false);
    tag = generic.value(QStringLiteral("tag")).toString();
    if (userGeneric.contains(QStringLiteral("tag")))
        tag = userGeneric.value(QStringLiteral("tag")).toString();

    QJsonArray selectorArray = generic.value(QStringLiteral("selectors")).toArray();
    if (userGeneric.contains(QStringLiteral("selectors")))
        selectorArray = userGeneric.value(QStringLiteral("selectors")).toArray();
    if (selectorArray.isEmpty() && !tag.isEmpty())
        selectorArray = QJsonArray{tag};
    selectors = QString::fromUtf8(QJsonDocument(selectorArray).toJson(QJsonDocument::Compact));

    for (const QJsonValue& pattern : userGeneric.value(QStringLiteral("regex")).toArray())
        userPatterns.append(domainSettingsElementText(pattern));

    if (generic.contains(QStringLiteral("enabled")) && !generic.value(QStringLiteral("enabled")).toBool(false))
        return;

    // One literal over both lists, a "|" before every element but the first.
    auto literal = [&](const QString& key, int* count) {
        QString text = QStringLiteral("/(");
        int seen = 0;
        for (const QJsonObject* source : {&generic, &userGeneric}) {
            for (const QJsonValue& element : source->value(key).toArray()) {
                if (seen++ > 0)
                    text += QLatin1Char('|');
                text += escapeForLiteral(domainSettingsElementText(element));
            }
        }
        *count = seen;
        return text + QStringLiteral(")/gi");
    };
    int regexCount = 0;
    int preCount = 0;
    int postCount = 0;
    regex = literal(QStringLiteral("regex"), &regexCount);
    preBeginRegex = literal(QStringLiteral("pre.regex"), &preCount);
    preEndRegex = literal(QStringLiteral("post.regex"), &postCount);

    if (regexCount == 0) {
        isGenericOn = false;
        return;
    }
    isGenericOn = true;
    if (preCount == 0)
        doPreload = false;
    else if (!generic.contains(QStringLiteral("preload")))
        doPreload = true;
}

QString DomainSettings::keyOf(const QJsonValue& element)
{
    if (!element.isObject())
        return QString();
    const QJsonObject object = element.toObject();
    if (object.isEmpty())
        return QString();
    return object.begin().key().toLower();
}

QMap<QString, DomainSettings*> DomainSettings::readDocuments(const QJsonDocument& domains, const QJsonDocument& user,
                                                             QObject* parent)
{
    QMap<QString, DomainSettings*> settings;
    for (const QJsonValue& element : domains.object().value(QStringLiteral("domains")).toArray()) {
        const QString key = keyOf(element);
        if (key.isEmpty())
            continue;
        delete settings.value(key, nullptr);
        settings.insert(key, new DomainSettings(element.toObject(), user, parent));
    }
    for (const QJsonValue& element : user.object().value(QStringLiteral("domains")).toArray()) {
        const QString key = keyOf(element);
        if (key.isEmpty() || settings.contains(key))
            continue;
        settings.insert(key, new DomainSettings(element.toObject(), QJsonDocument(), parent));
    }
    return settings;
}

DomainSettings::DomainSettings(const QJsonObject& element, const QJsonDocument& companion, QObject* parent)
    : QObject(parent)
{
    domain = keyOf(element);
    const QJsonObject settings = element.isEmpty() ? QJsonObject() : element.begin().value().toObject();

    jsDisabled = settings.value(QStringLiteral("js.disabled")).toBool(false);
    isPageLoadingScript = settings.value(QStringLiteral("script.ispageloading")).toString();
    downloadEnabled = settings.value(QStringLiteral("download.enabled")).toBool(false);
    downloadScript = settings.value(QStringLiteral("script.download")).toString();
    isWebApp = settings.contains(QStringLiteral("webapp"));
    const QJsonObject webApp = settings.value(QStringLiteral("webapp")).toObject();
    url = webApp.value(QStringLiteral("url")).toString();
    ua = webApp.value(QStringLiteral("useragent.unix")).toString();
    beforePageShotScript =
        settings.value(QStringLiteral("screenshot")).toObject().value(QStringLiteral("script.before")).toString();

    if (settings.contains(QStringLiteral("expander")))
        expander = new ExpanderSettings(settings.value(QStringLiteral("expander")).toObject(),
                                        domainSettingsUserExpander(companion, domain), this);

    qDebug().noquote() << "------------DOMAIN SETTINGS " << domain << "----------------";
    if (!expander) {
        qDebug() << "No expander";
        return;
    }
    qDebug() << "isCustom " << expander->isCustom;
    qDebug() << "isGenericOn " << expander->isGenericOn;
    qDebug() << "doPreload " << expander->doPreload;
    qDebug() << "tag " << expander->tag;
    qDebug() << "regex " << expander->regex;
    qDebug() << "preBeginRegex " << expander->preBeginRegex;
    qDebug() << "preEndRegex " << expander->preEndRegex;
    qDebug() << "script " << expander->script;
}
