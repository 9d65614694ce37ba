// Body inspection: request bodies streamed across calls and keyed by an
// inspection id, response bodies in memory or in a file, each decided by one
// streamed matcher whose verdicts replace the body predicates of the rules.

#include "core/records/RequestResponse.h"
#include "core/rules/StreamedBodyMatcher.h"
#include "core/rules/ZOLTRuleEngine.h"

#include <QFile>
#include <QMutexLocker>
#include <QReadLocker>

namespace {

constexpr qint64 BodySliceBytes = 262144;

const QString& requestBodyVariable()
{
    static const QString name = QStringLiteral("request_body");
    return name;
}

const QString& responseBodyVariable()
{
    static const QString name = QStringLiteral("response_body");
    return name;
}

const QString& scriptContentVariable()
{
    static const QString name = QStringLiteral("script_content");
    return name;
}

// The condition resolver of one body variable over one matcher.
ZOLTConditionResolver bodyResolver(const QString& variable, const StreamedBodyMatcher& matcher)
{
    return [&variable, &matcher](const QJsonValue& conditions, bool* supported) {
        return resolveBodyPredicates(conditions, variable, matcher, supported);
    };
}

} // namespace

void ZOLTRuleEngine::registerEnabledBodyPredicates(BodySide side, StreamedBodyMatcher* matcher) const
{
    QReadLocker locker(&m_rulesLock);
    for (const ZOLTRuleDefinition& rule : m_rules) {
        const auto override = m_runtimeEnabledOverrides.constFind(rule.id);
        if (!(override != m_runtimeEnabledOverrides.constEnd() ? override.value() : rule.enabled))
            continue;
        const QString* variable = nullptr;
        if (side == BodySide::Request) {
            if (rule.scope == ZOLTRuleScope::Request || rule.scope == ZOLTRuleScope::RequestBody)
                variable = &requestBodyVariable();
        } else if (rule.scope == ZOLTRuleScope::Response || rule.scope == ZOLTRuleScope::ResponseBody) {
            variable = &responseBodyVariable();
        } else if (rule.scope == ZOLTRuleScope::ScriptDownload) {
            variable = &scriptContentVariable();
        }
        if (variable)
            registerBodyPredicates(rule.conditions, *variable, matcher);
    }
}

bool ZOLTRuleEngine::hasEnabledRequestBodyInspectionRules() const
{
    static const QStringList bodyFields{QStringLiteral("request_body"), QStringLiteral("has_body")};
    QReadLocker locker(&m_rulesLock);
    for (const ZOLTRuleDefinition& rule : m_rules) {
        if (rule.scope != ZOLTRuleScope::Request && rule.scope != ZOLTRuleScope::RequestBody)
            continue;
        const auto override = m_runtimeEnabledOverrides.constFind(rule.id);
        if (!(override != m_runtimeEnabledOverrides.constEnd() ? override.value() : rule.enabled))
            continue;
        if (rule.scope == ZOLTRuleScope::RequestBody || conditionsReferenceAnyField(rule.conditions, bodyFields))
            return true;
    }
    return false;
}

bool ZOLTRuleEngine::beginRequestBodyInspection(quint32 inspectionId, RequestResponse* exchange)
{
    if (!exchange)
        return false;
    auto state = QSharedPointer<ZOLTRequestBodyInspectionState>::create();
    state->request = exchange;
    registerEnabledBodyPredicates(BodySide::Request, &state->matcher);
    QMutexLocker locker(&m_inspectionMutex);
    if (m_requestBodyInspections.contains(inspectionId))
        return false;
    m_requestBodyInspections.insert(inspectionId, state);
    return true;
}

qint64 ZOLTRuleEngine::consumeRequestBodyInspection(quint32 inspectionId, const char* data, qint64 length)
{
    if (length < 0 || (!data && length != 0))
        return -1;
    QSharedPointer<ZOLTRequestBodyInspectionState> state;
    {
        QMutexLocker locker(&m_inspectionMutex);
        state = m_requestBodyInspections.value(inspectionId);
    }
    if (!state)
        return -1;
    QMutexLocker locker(&state->mutex);
    const QByteArrayView chunk(data, qsizetype(length));
    state->matcher.consume(chunk);
    const qsizetype room = ZOLTRequestBodyInspectionState::BodyHeadBytes - state->bodyHead.size();
    if (room > 0 && length != 0)
        state->bodyHead.append(chunk.first(std::min(room, chunk.size())));
    return state->matcher.totalBytes;
}

ZOLTRequestBodyInspectionResult ZOLTRuleEngine::finishRequestBodyInspection(quint32 inspectionId, bool evaluate)
{
    ZOLTRequestBodyInspectionResult result;
    QSharedPointer<ZOLTRequestBodyInspectionState> state;
    {
        QMutexLocker locker(&m_inspectionMutex);
        state = m_requestBodyInspections.take(inspectionId);
    }
    if (!state)
        return result;
    QMutexLocker locker(&state->mutex);
    result.bodyHead = state->bodyHead;
    result.bodySize = state->matcher.totalBytes;
    result.evaluated = evaluate;
    state->request->setRequestBody(result.bodyHead);
    state->request->setRequestBodySize(result.bodySize);
    if (!evaluate)
        return result;
    const QJsonObject context = requestContext(state->request, false);
    const ZOLTConditionResolver resolver = bodyResolver(requestBodyVariable(), state->matcher);
    constexpr ZOLTRuleDirection outbound = ZOLTRuleDirection::Outbound;
    if (result.bodySize > 0)
        result.matches += evaluateScoped(ZOLTRuleScope::RequestBody, outbound, context, {}, {}, resolver);
    result.matches += evaluateScoped(ZOLTRuleScope::Request, outbound, context,
                                     {QStringLiteral("request_body"), QStringLiteral("has_body")}, {}, resolver);
    return result;
}

QList<ZOLTRuleMatch> ZOLTRuleEngine::evaluateResponseBodyPredicates(const RequestResponse* exchange,
                                                                    const ZOLTConditionResolver& responseResolver,
                                                                    const ZOLTConditionResolver& scriptResolver)
{
    const QJsonObject context = responseContext(exchange, false);
    constexpr ZOLTRuleDirection inbound = ZOLTRuleDirection::Inbound;
    QList<ZOLTRuleMatch> matches =
        evaluateScoped(ZOLTRuleScope::ResponseBody, inbound, context, {}, {}, responseResolver);
    matches += evaluateScoped(ZOLTRuleScope::Response, inbound, context,
                              {QStringLiteral("response_body"), QStringLiteral("has_body")}, {}, responseResolver);
    if (exchange && exchange->requestResourceTypeId() == 3)
        matches += evaluateScoped(ZOLTRuleScope::ScriptDownload, ZOLTRuleDirection::Outbound,
                                  scriptDownloadContext(exchange, true),
                                  {QStringLiteral("script_content"), QStringLiteral("script_content_hash"),
                                   QStringLiteral("script_size_bytes")},
                                  {}, scriptResolver);
    return matches;
}

QList<ZOLTRuleMatch> ZOLTRuleEngine::evaluateResponseBodyStream(RequestResponse* exchange, const char* data,
                                                                qint64 length)
{
    if (!exchange || length < 0 || (!data && length > 0))
        return {};
    StreamedBodyMatcher matcher;
    registerEnabledBodyPredicates(BodySide::Response, &matcher);
    for (qint64 offset = 0; offset < length; offset += BodySliceBytes)
        matcher.consume(QByteArrayView(data + offset, qsizetype(std::min(BodySliceBytes, length - offset))));
    return evaluateResponseBodyPredicates(exchange, bodyResolver(responseBodyVariable(), matcher),
                                          bodyResolver(scriptContentVariable(), matcher));
}

QList<ZOLTRuleMatch> ZOLTRuleEngine::evaluateResponseBodyFile(RequestResponse* exchange, const QString& path,
                                                              QString* error)
{
    if (error)
        error->clear();
    const auto fail = [error](const QString& message) {
        if (error)
            *error = message;
        return QList<ZOLTRuleMatch>();
    };
    if (!exchange || path.trimmed().isEmpty())
        return fail(QStringLiteral("Response body file is unavailable"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    StreamedBodyMatcher matcher;
    registerEnabledBodyPredicates(BodySide::Response, &matcher);
    qint64 bytesRead = 0;
    for (;;) {
        const QByteArray piece = file.read(BodySliceBytes);
        if (piece.isEmpty())
            break;
        matcher.consume(piece);
        bytesRead += piece.size();
    }
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    exchange->setResponseBodySize(bytesRead);
    return evaluateResponseBodyPredicates(exchange, bodyResolver(responseBodyVariable(), matcher),
                                          bodyResolver(scriptContentVariable(), matcher));
}
