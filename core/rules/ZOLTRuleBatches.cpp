// Rule rows, runtime enable overrides and the matched-rule batches that an
// interface follows.

#include "core/rules/ZOLTRuleEngine.h"

#include <QMetaObject>
#include <QReadLocker>
#include <QThread>
#include <QWriteLocker>

#include <algorithm>
#include <utility>

namespace {

QString displayedRuleName(const ZOLTRuleDefinition& rule)
{
    return rule.name.trimmed().isEmpty() ? rule.id : rule.name;
}

QVariantMap ruleRowMap(const ZOLTRuleDefinition& rule, const QString& scope, bool runtimeEnabled, bool overridden)
{
    return {{"id", rule.id},
            {"name", displayedRuleName(rule)},
            {"scope", scope},
            {"direction", ZOLTRuleEngine::directionToString(rule.direction)},
            {"priority", rule.priority},
            {"jsonEnabled", rule.enabled},
            {"runtimeEnabled", runtimeEnabled},
            {"enabled", runtimeEnabled},
            {"overridden", overridden}};
}

} // namespace

QVariantList ZOLTRuleEngine::ruleRows() const
{
    QList<ZOLTRuleDefinition> rules;
    QHash<QString, bool> overrides;
    {
        QReadLocker locker(&m_rulesLock);
        rules = m_rules;
        overrides = m_runtimeEnabledOverrides;
    }
    QVariantList rows;
    for (const ZOLTRuleDefinition& rule : std::as_const(rules)) {
        const bool overridden = overrides.contains(rule.id);
        rows.append(ruleRowMap(rule, scopeToString(rule.scope), overridden ? overrides.value(rule.id) : rule.enabled,
                               overridden));
    }
    return rows;
}

QList<ZOLTRuleDefinition> ZOLTRuleEngine::rulesForScope(ZOLTRuleScope scope) const
{
    QList<ZOLTRuleDefinition> rules;
    QReadLocker locker(&m_rulesLock);
    for (const ZOLTRuleDefinition& rule : m_rules) {
        if (rule.scope == scope)
            rules.append(rule);
    }
    return rules;
}

QVariantMap ZOLTRuleEngine::matchedRuleMap(const ZOLTRuleDefinition& rule, ZOLTRuleScope scope,
                                           const QString& matchedAt, bool runtimeEnabled, bool overridden) const
{
    QVariantMap map = ruleRowMap(rule, scopeToString(scope), runtimeEnabled, overridden);
    map.insert(QStringLiteral("matchedAt"), matchedAt);
    return map;
}

void ZOLTRuleEngine::updateLastMatchedRuleEnabled(const QString& ruleId, bool enabled, bool overridden)
{
    if (m_lastMatchedRule.value(QStringLiteral("id")).toString() != ruleId)
        return;
    m_lastMatchedRule.insert(QStringLiteral("runtimeEnabled"), enabled);
    m_lastMatchedRule.insert(QStringLiteral("enabled"), enabled);
    m_lastMatchedRule.insert(QStringLiteral("overridden"), overridden);
    emit lastMatchedRuleChanged();
}

bool ZOLTRuleEngine::setRuleRuntimeEnabled(const QString& ruleId, bool enabled)
{
    const QString id = ruleId.trimmed();
    if (id.isEmpty())
        return false;
    {
        QWriteLocker locker(&m_rulesLock);
        const bool loaded = std::any_of(m_rules.cbegin(), m_rules.cend(),
                                        [&id](const ZOLTRuleDefinition& rule) { return rule.id == id; });
        if (!loaded)
            return false;
        m_runtimeEnabledOverrides.insert(id, enabled);
    }
    emit rulesChanged();
    updateLastMatchedRuleEnabled(id, enabled, true);
    return true;
}

void ZOLTRuleEngine::clearRuleRuntimeOverrides()
{
    QList<ZOLTRuleDefinition> rules;
    {
        QWriteLocker locker(&m_rulesLock);
        if (m_runtimeEnabledOverrides.isEmpty())
            return;
        m_runtimeEnabledOverrides.clear();
        rules = m_rules;
    }
    emit rulesChanged();
    const QString lastId = m_lastMatchedRule.value(QStringLiteral("id")).toString();
    for (const ZOLTRuleDefinition& rule : std::as_const(rules)) {
        if (rule.id == lastId) {
            updateLastMatchedRuleEnabled(lastId, rule.enabled, false);
            break;
        }
    }
}

QVariantMap ZOLTRuleEngine::lastMatchedRuleBatch() const
{
    return m_lastMatchedRuleBatch;
}

QVariantList ZOLTRuleEngine::matchedRuleBatchesSince(qulonglong sequence) const
{
    QVariantList batches;
    for (const QVariant& batch : m_matchedRuleBatches) {
        bool ok = false;
        const qulonglong number = batch.toMap().value(QStringLiteral("sequence")).toString().toULongLong(&ok);
        if (ok && number > sequence)
            batches.append(batch);
    }
    return batches;
}

void ZOLTRuleEngine::rememberMatchedRuleBatch(const QVariantList& batch)
{
    if (QThread::currentThread() == thread()) {
        storeMatchedRuleBatch(batch);
        return;
    }
    QMetaObject::invokeMethod(
        this, [this, batch] { storeMatchedRuleBatch(batch); }, Qt::QueuedConnection);
}

void ZOLTRuleEngine::storeMatchedRuleBatch(const QVariantList& batch)
{
    if (batch.isEmpty())
        return;
    ++m_matchedRuleBatchSequence;
    const QString sequence = QString::number(m_matchedRuleBatchSequence);
    QVariantList stored;
    for (const QVariant& entry : batch) {
        QVariantMap map = entry.toMap();
        map.insert(QStringLiteral("sequence"), sequence);
        stored.append(map);
    }
    m_lastMatchedRule = stored.last().toMap();
    m_lastMatchedRuleBatch = {{"sequence", sequence}, {"count", qint64(stored.size())}, {"rules", stored}};
    m_matchedRuleBatches.append(m_lastMatchedRuleBatch);
    while (m_matchedRuleBatches.size() > MatchedRuleBatchLimit)
        m_matchedRuleBatches.removeFirst();
    emit lastMatchedRuleChanged();
}
