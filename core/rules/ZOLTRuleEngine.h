#pragma once

#include "core/rules/ZOLTRuleTypes.h"
#include "velmo_lib_export.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QReadWriteLock>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class RequestResponse;
struct ZOLTCompiledCondition;
struct StreamedBodyMatcher;
struct ZOLTRequestBodyInspectionState;

// What the end of a request-body inspection gives: the matches of the
// RequestBody rules, then those of the Request rules that read the body; the
// first 65,536 bytes and the size of the body; whether an inspection of the id
// existed and was evaluated.
struct ZOLTRequestBodyInspectionResult
{
    QList<ZOLTRuleMatch> matches;
    QByteArray bodyHead;
    qint64 bodySize = 0;
    bool evaluated = false;
};

// The web traffic rule engine. It holds the rules of one JSON rules file and
// tells, event by event, which rules match a captured request, response,
// script download or page load, judging each rule's scope, direction, host and
// URL patterns and JsonLogic conditions against a JSON context of the event.
// It returns the matches with their actions and carries out none of them. The
// matches of each evaluation are also kept as numbered batches (the last 512)
// on the engine's own thread, for an interface that follows them.
//
// Threads: evaluations may run on any thread; they copy the rules under a
// read-write lock and evaluate outside it, every JsonLogic evaluation of the
// process under one recursive mutex. load, the matched-rule state and its
// accessors belong to the thread that owns the engine.
class VELMO_LIB_EXPORT ZOLTRuleEngine : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString rulesFilePath READ rulesFilePath CONSTANT)
    Q_PROPERTY(int ruleCount READ ruleCount NOTIFY rulesChanged)
    Q_PROPERTY(QVariantList ruleRows READ ruleRows NOTIFY rulesChanged)
    Q_PROPERTY(QVariantMap lastMatchedRule READ lastMatchedRule NOTIFY lastMatchedRuleChanged)
    Q_PROPERTY(QString lastLoadError READ lastLoadError NOTIFY loadStateChanged)

public:
    static constexpr int MatchedRuleBatchLimit = 512;

    // An empty path means the default: "rules.json" in the service domain's
    // folder under the user data folder, followed as both change.
    ZOLTRuleEngine(const QString& rulesFilePath, QObject* parent);
    Q_INVOKABLE explicit ZOLTRuleEngine(QObject* parent = nullptr);
    ~ZOLTRuleEngine() override;

    QString rulesFilePath() const;
    int ruleCount() const;
    QString lastLoadError() const;
    bool hasLoadError() const;
    QVariantMap lastMatchedRule() const;
    // One map per loaded rule in evaluation order: "id", "name" (the id for a
    // blank name), "scope", "direction", "priority", "jsonEnabled",
    // "runtimeEnabled", "enabled", "overridden".
    QVariantList ruleRows() const;
    QList<ZOLTRuleDefinition> rulesForScope(ZOLTRuleScope scope) const;

    Q_INVOKABLE QVariantMap lastMatchedRuleBatch() const;
    // The kept batches whose "sequence" is greater than the argument, oldest first.
    Q_INVOKABLE QVariantList matchedRuleBatchesSince(qulonglong sequence) const;
    // Reads the rules file. False when it was refused: lastLoadError then says
    // why ("path: reason") and the earlier rules stay in force. A missing file
    // loads no rules and is no failure.
    Q_INVOKABLE bool load();
    Q_INVOKABLE bool setRuleRuntimeEnabled(const QString& ruleId, bool enabled);
    Q_INVOKABLE void clearRuleRuntimeOverrides();

    // The page context is merged into every event context that is evaluated.
    void setPageContext(const QJsonObject& context);
    QJsonObject pageContext() const;
    QJsonObject contextWithPageContext(const QJsonObject& context) const;

    // The rules of one scope that fit the event, in rule order. Required fields:
    // when not empty, only rules whose conditions read one of them; excluded
    // fields: when not empty, no rule whose conditions read one of them. A
    // resolver gives the expression evaluated in place of each rule's conditions.
    QList<ZOLTRuleMatch> evaluateScoped(ZOLTRuleScope scope, ZOLTRuleDirection direction, const QJsonObject& context,
                                        const QStringList& requiredFields, const QStringList& excludedFields,
                                        const ZOLTConditionResolver& resolver = {});
    QList<ZOLTRuleMatch> evaluate(ZOLTRuleScope scope, ZOLTRuleDirection direction, const QJsonObject& context);
    // The header pass (bodyPass false) and the body pass of one exchange.
    QList<ZOLTRuleMatch> evaluateRequest(const RequestResponse* exchange, bool bodyPass);
    QList<ZOLTRuleMatch> evaluateResponse(const RequestResponse* exchange, bool bodyPass);
    QList<ZOLTRuleMatch> evaluatePageLoad(const RequestResponse* exchange);
    // Whether an enabled Response or ResponseBody rule of the exchange's target
    // could rewrite its body (conditions not evaluated).
    bool hasPotentialResponseBodyTransforms(const RequestResponse* exchange) const;

    // Request bodies, inspected as they stream without being held: begin once
    // (false for no exchange or an id already open), consume each chunk in body
    // order from any thread (the bytes consumed so far, or -1), finish once. The
    // exchange must outlive the inspection; finishing stores the body head and
    // the size on it.
    bool beginRequestBodyInspection(quint32 inspectionId, RequestResponse* exchange);
    qint64 consumeRequestBodyInspection(quint32 inspectionId, const char* data, qint64 length);
    ZOLTRequestBodyInspectionResult finishRequestBodyInspection(quint32 inspectionId, bool evaluate);
    // Whether an enabled rule reads request bodies, so that inspecting them is worth it.
    bool hasEnabledRequestBodyInspectionRules() const;
    // The ResponseBody rules, the Response rules that read the body and, for a
    // script, the ScriptDownload rules that read its content, decided over a
    // whole response body in memory or in a file (whose size the exchange then
    // takes). A file that cannot be read gives no matches and *error.
    QList<ZOLTRuleMatch> evaluateResponseBodyStream(RequestResponse* exchange, const char* data, qint64 length);
    QList<ZOLTRuleMatch> evaluateResponseBodyFile(RequestResponse* exchange, const QString& path,
                                                  QString* error = nullptr);
    QList<ZOLTRuleMatch> evaluateResponseBodyPredicates(const RequestResponse* exchange,
                                                        const ZOLTConditionResolver& responseResolver,
                                                        const ZOLTConditionResolver& scriptResolver);

    QVariantMap matchedRuleMap(const ZOLTRuleDefinition& rule, ZOLTRuleScope scope, const QString& matchedAt,
                               bool runtimeEnabled, bool overridden) const;

    // Vocabulary: texts are compared after normalizedKey (trimmed, lower case,
    // without "_", "-", " ", "." and "/"); unknown texts give Unknown, an empty
    // direction gives Both.
    static QString normalizedKey(const QString& text);
    static QString scopeToString(ZOLTRuleScope scope);
    static QString directionToString(ZOLTRuleDirection direction);
    static QString actionTypeToString(ZOLTRuleActionType type);
    static ZOLTRuleScope scopeFromString(const QString& text);
    static ZOLTRuleDirection directionFromString(const QString& text);
    static ZOLTRuleActionType actionTypeFromString(const QString& text);
    static bool isOutboundScope(ZOLTRuleScope scope);
    static bool isInboundScope(ZOLTRuleScope scope);
    static bool isBothOnlyScope(ZOLTRuleScope scope);
    // Every scope admits exactly one direction.
    static bool directionAllowedForScope(ZOLTRuleScope scope, ZOLTRuleDirection direction);
    static bool directionMatches(ZOLTRuleScope scope, ZOLTRuleDirection ruleDirection,
                                 ZOLTRuleDirection eventDirection);
    static bool scopeImplemented(ZOLTRuleScope scope);
    static bool actionAllowedForScope(ZOLTRuleScope scope, ZOLTRuleActionType type);
    static bool actionAllowedForConditions(ZOLTRuleScope scope, ZOLTRuleActionType type, const QJsonObject& conditions);
    // Whether a "var" of the expression names one of the fields exactly (true
    // for no fields).
    static bool conditionsReferenceAnyField(const QJsonValue& conditions, const QStringList& fields);
    static ZOLTRuleAction parseAction(const QJsonValue& value);
    static ZOLTRuleDefinition parseRule(const QJsonObject& rule, qint32 index);

    // Targets: glob patterns over the host and the URLs of a context.
    static bool wildcardMatches(const QString& pattern, const QString& text);
    static bool urlPatternMatches(const QString& pattern, const QString& url);
    static bool ruleTargetMatches(const ZOLTRuleDefinition& rule, const QJsonObject& context);

    // The JSON contexts of the events of one exchange (empty for none); bodies
    // enter them only with includeBody, cut to the preview size.
    static QJsonObject requestContext(const RequestResponse* exchange, bool includeBody);
    static QJsonObject scriptDownloadContext(const RequestResponse* exchange, bool includeBody);
    static QJsonObject responseContext(const RequestResponse* exchange, bool includeBody);
    static QJsonObject pageLoadContext(const RequestResponse* exchange);

signals:
    void rulesChanged();
    void lastMatchedRuleChanged();
    void loadStateChanged();
    void loadFailed(const QString& message);

private:
    using CompiledConditions = QHash<qint32, QSharedPointer<const ZOLTCompiledCondition>>;

    bool refuseLoad(const QString& path, const QString& reason);
    // Makes the rules the ones in force and starts the matched-rule state anew;
    // loadedFrom, when given, is logged as the file they came from.
    void publishRules(const QList<ZOLTRuleDefinition>& rules, const CompiledConditions& compiled,
                      const QString* loadedFrom = nullptr);
    // Hands the matched-rule maps of one evaluation to the owner thread.
    void rememberMatchedRuleBatch(const QVariantList& batch);
    void storeMatchedRuleBatch(const QVariantList& batch);
    void updateLastMatchedRuleEnabled(const QString& ruleId, bool enabled, bool overridden);
    // Registers the body predicates of the enabled rules of the scopes that
    // test a request body, or of those that test a response body.
    enum class BodySide { Request, Response };
    void registerEnabledBodyPredicates(BodySide side, StreamedBodyMatcher* matcher) const;

    QList<ZOLTRuleDefinition> m_rules;
    CompiledConditions m_compiledConditions;
    const QString m_rulesFilePath;
    QString m_lastLoadError;
    QHash<QString, bool> m_runtimeEnabledOverrides;
    mutable QReadWriteLock m_rulesLock;
    QVariantMap m_lastMatchedRule;
    QVariantMap m_lastMatchedRuleBatch;
    QVariantList m_matchedRuleBatches;
    QJsonObject m_pageContext;
    mutable QMutex m_pageContextMutex;
    QHash<quint32, QSharedPointer<ZOLTRequestBodyInspectionState>> m_requestBodyInspections;
    QMutex m_inspectionMutex;
    quint64 m_matchedRuleBatchSequence = 0;
};
