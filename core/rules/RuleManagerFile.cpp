// The rule manager's rules files: load with the version and list checks, the
// indented document a save writes, the safe save, new rules and their ids, and
// the move of old rule-level cooldowns into the actions.

#include "core/rules/RuleManagerBackend.h"

#include "core/util/CheckedSaveFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>

namespace {

const QString RulesKey = QStringLiteral("rules");
const QString ConditionsKey = QStringLiteral("conditions");
const QString CooldownKey = QStringLiteral("cooldown_seconds");

bool actionTakesCooldown(const QString& type)
{
    return type == QLatin1String("Log") || type == QLatin1String("Alert") || type == QLatin1String("CreateEvent") ||
           type == QLatin1String("TakeScreenshot");
}

// One cooldown per rule was the old form: it moves into every action that
// takes a cooldown and has none of its own.
QVariantList migrateLegacyCooldowns(const QVariantList& rules)
{
    QVariantList migrated;
    migrated.reserve(rules.size());
    for (const QVariant& value : rules) {
        QVariantMap rule = value.toMap();
        const QVariant legacy = rule.contains(CooldownKey) ? rule.value(CooldownKey) : QVariant(0);
        QVariantList actions = rule.value(QStringLiteral("actions")).toList();
        for (QVariant& entry : actions) {
            if (entry.typeId() != QMetaType::QVariantMap)
                continue;
            QVariantMap action = entry.toMap();
            if (actionTakesCooldown(action.value(QStringLiteral("type")).toString()) && !action.contains(CooldownKey)) {
                action.insert(CooldownKey, legacy);
                entry = action;
            }
        }
        rule.insert(QStringLiteral("actions"), actions);
        rule.remove(CooldownKey);
        migrated.append(rule);
    }
    return migrated;
}

// The engine refuses a rules file in which a rule's conditions are null; the
// manager accepts them as no conditions, so it writes them as such.
QJsonArray writtenRules(const QVariantList& rules)
{
    QJsonArray array;
    for (const QVariant& value : migrateLegacyCooldowns(rules)) {
        QJsonObject rule = QJsonObject::fromVariantMap(value.toMap());
        if (rule.contains(ConditionsKey) && rule.value(ConditionsKey).isNull())
            rule.insert(ConditionsKey, QJsonObject());
        array.append(rule);
    }
    return array;
}

QByteArray documentText(const QVariantList& rules)
{
    return QJsonDocument(RuleManagerBackend::documentFromRules(rules)).toJson(QJsonDocument::Indented);
}

} // namespace

QJsonObject RuleManagerBackend::documentFromRules(const QVariantList& rules)
{
    QJsonObject document;
    document.insert(QStringLiteral("version"), 1);
    document.insert(QStringLiteral("generated_at"),
                    QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")));
    document.insert(RulesKey, writtenRules(rules));
    return document;
}

QString RuleManagerBackend::previewJson(const QVariantList& rules) const
{
    return QString::fromUtf8(documentText(rules));
}

QVariantMap RuleManagerBackend::loadRules(const QString& path) const
{
    if (!QFileInfo::exists(path))
        return result(true, tr("File does not exist yet. Empty rules file is ready."), {{RulesKey, QVariantList()}});
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result(false, tr("Could not open %1: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return result(false, tr("Could not open %1: %2").arg(path, file.errorString()));
    file.close();

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return result(false, tr("Invalid rules JSON: %1").arg(parseError.errorString()));
    const QJsonObject root = document.object();
    if (!root.value(RulesKey).isArray())
        return result(false, tr("Invalid rules JSON: root property 'rules' must be an array"));
    if (root.contains(QStringLiteral("version"))) {
        const QJsonValue version = root.value(QStringLiteral("version"));
        if (!version.isDouble() || version.toDouble() != 1.0)
            return result(false, tr("Unsupported rules format version"));
    }
    const QVariantList rules = root.value(RulesKey).toArray().toVariantList();
    QString error;
    if (!validateRuleList(rules, &error))
        return result(false, error);
    return result(true, tr("Loaded %1 rules").arg(rules.size()), {{RulesKey, migrateLegacyCooldowns(rules)}});
}

QVariantMap RuleManagerBackend::saveRules(const QString& path, const QVariantList& rules)
{
    QString error;
    if (!validateRuleList(rules, &error))
        return result(false, error);
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return result(false, tr("Could not create folder %1").arg(folder));

    CheckedSaveFile file(path);
    if (!file.open())
        return result(false, tr("Could not write %1: %2").arg(path, file.errorString()));
    const QByteArray text = documentText(rules);
    if (!file.write(text) || !file.flush())
        return result(false, tr("Could not write all data to %1: %2").arg(path, file.errorString()));
    if (!file.commit())
        return result(false, tr("Could not replace %1 safely: %2").arg(path, file.errorString()));
    emit rulesSaved(QDir::toNativeSeparators(path));
    return result(true, tr("Saved %1 rules to %2").arg(rules.size()).arg(path));
}

QString RuleManagerBackend::nextRuleId(const QVariantList& rules)
{
    QSet<QString> ids;
    for (const QVariant& rule : rules)
        ids.insert(rule.toMap().value(QStringLiteral("id")).toString());
    qsizetype number = rules.size() + 1;
    while (ids.contains(QStringLiteral("rule-%1").arg(number)))
        ++number;
    return QStringLiteral("rule-%1").arg(number);
}

QVariantMap RuleManagerBackend::defaultRule(const QVariantList& rules) const
{
    const QVariantMap log{{QStringLiteral("type"), QStringLiteral("Log")},
                          {QStringLiteral("level"), QStringLiteral("info")},
                          {CooldownKey, 0}};
    return {{QStringLiteral("id"), nextRuleId(rules)},
            {QStringLiteral("name"), tr("New rule")},
            {QStringLiteral("enabled"), true},
            {QStringLiteral("priority"), 100},
            {QStringLiteral("scope"), QStringLiteral("Request")},
            {QStringLiteral("direction"), QStringLiteral("Outbound")},
            {QStringLiteral("domain"), QStringLiteral("*")},
            {QStringLiteral("url"), QStringLiteral("*")},
            {QStringLiteral("actions"), QVariantList{log}},
            {ConditionsKey, QVariantMap()},
            {QStringLiteral("mapping"), QVariantList()},
            {QStringLiteral("event"), QVariantMap()},
            {QStringLiteral("transform"), QVariantMap()}};
}
