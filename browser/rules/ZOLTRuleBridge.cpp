#include "browser/rules/ZOLTRuleBridge.h"

#include "core/rules/ZOLTBodyTransformer.h"
#include "core/rules/ZOLTRuleEngine.h"

#include <QLoggingCategory>
#include <QUrl>

Q_LOGGING_CATEGORY(pageRuleBridgeLog, "quorvex.rules.page")

namespace {

void fillHost(QJsonObject* context, const char* field, const char* addressField)
{
    if (!context->value(QLatin1String(field)).toString().isEmpty())
        return;
    const QString address = context->value(QLatin1String(addressField)).toString();
    if (!address.isEmpty())
        context->insert(QLatin1String(field), QUrl(address).host(QUrl::FullyDecoded));
}

} // namespace

ZOLTRuleBridge::ZOLTRuleBridge(ZOLTRuleEngine* engine, QObject* parent) : QObject(parent), m_engine(engine) {}

QJsonObject ZOLTRuleBridge::eventContext(const QVariantMap& payload)
{
    QJsonObject context = QJsonObject::fromVariantMap(payload);
    fillHost(&context, "page_domain", "page_url");
    fillHost(&context, "remote_hostname", "request_url");
    return context;
}

QVariantMap ZOLTRuleBridge::decisionFor(const QList<ZOLTRuleMatch>& matches)
{
    bool block = false;
    QString redirectUrl;
    QList<ZOLTBodyTransformSpec> beforeUpload;
    QList<ZOLTBodyTransformSpec> onReceive;
    for (const ZOLTRuleMatch& match : matches) {
        for (const ZOLTRuleAction& action : match.actions) {
            switch (action.type) {
            case ZOLTRuleActionType::Block:
                block = true;
                break;
            case ZOLTRuleActionType::RedirectToUrl:
                if (redirectUrl.isEmpty())
                    redirectUrl = action.options.value(QLatin1String("url")).toString();
                break;
            case ZOLTRuleActionType::TranslateBeforeUpload:
            case ZOLTRuleActionType::TranslateOnReceive: {
                ZOLTBodyTransformSpec spec;
                QString error;
                if (!ZOLTBodyTransformer::parseSpec(match, action, &spec, &error)) {
                    qCWarning(pageRuleBridgeLog).noquote()
                        << QStringLiteral("ZOLT page transform skipped: rule=%1 error=%2").arg(match.ruleId, error);
                    break;
                }
                (action.type == ZOLTRuleActionType::TranslateBeforeUpload ? beforeUpload : onReceive).append(spec);
                break;
            }
            default:
                break;
            }
        }
    }
    QVariantMap decision{{QStringLiteral("block"), block}, {QStringLiteral("matched"), !matches.isEmpty()}};
    if (!redirectUrl.isEmpty())
        decision.insert(QStringLiteral("redirectUrl"), redirectUrl);
    if (!beforeUpload.isEmpty())
        decision.insert(QStringLiteral("beforeUploadTransforms"), ZOLTBodyTransformer::toVariantList(beforeUpload));
    if (!onReceive.isEmpty())
        decision.insert(QStringLiteral("onReceiveTransforms"), ZOLTBodyTransformer::toVariantList(onReceive));
    return decision;
}

QVariantMap ZOLTRuleBridge::decide(ZOLTRuleScope scope, const QVariantMap& payload)
{
    // Each scope admits one direction: outbound for what the page sends.
    const ZOLTRuleDirection direction =
        ZOLTRuleEngine::isOutboundScope(scope) ? ZOLTRuleDirection::Outbound : ZOLTRuleDirection::Both;
    const QJsonObject context = eventContext(payload);
    const QList<ZOLTRuleMatch> matches =
        m_engine ? m_engine->evaluate(scope, direction, context) : QList<ZOLTRuleMatch>();
    emit pageEvent(scope, context, matches);
    return decisionFor(matches);
}

QVariantMap ZOLTRuleBridge::clickRuleDecision(const QVariantMap& payload)
{
    return decide(ZOLTRuleScope::Click, payload);
}

QVariantMap ZOLTRuleBridge::formSubmitRuleDecision(const QVariantMap& payload)
{
    return decide(ZOLTRuleScope::FormSubmit, payload);
}

QVariantMap ZOLTRuleBridge::fileUploadRuleDecision(const QVariantMap& payload)
{
    return decide(ZOLTRuleScope::FileUpload, payload);
}

QVariantMap ZOLTRuleBridge::cookieAccessRuleDecision(const QVariantMap& payload)
{
    return decide(ZOLTRuleScope::CookieAccess, payload);
}

QVariantMap ZOLTRuleBridge::storageAccessRuleDecision(const QVariantMap& payload)
{
    return decide(ZOLTRuleScope::StorageAccess, payload);
}

QVariantMap ZOLTRuleBridge::domMutationRuleDecision(const QVariantMap& payload)
{
    return decide(ZOLTRuleScope::DOMMutation, payload);
}

QVariantMap ZOLTRuleBridge::fetchRuleDecision(const QVariantMap& payload)
{
    return decide(ZOLTRuleScope::Fetch, payload);
}

QVariantMap ZOLTRuleBridge::xhrRuleDecision(const QVariantMap& payload)
{
    return decide(ZOLTRuleScope::XHR, payload);
}

void ZOLTRuleBridge::reportInjectedError(const QString& message, const QString& stack, const QString& source,
                                         double line, double column, const QString& pageUrl, const QString& pageTitle)
{
    QVariantMap payload{{QStringLiteral("page_url"), pageUrl},  {QStringLiteral("page_title"), pageTitle},
                        {QStringLiteral("js_error"), message},  {QStringLiteral("error_message"), message},
                        {QStringLiteral("error_stack"), stack}, {QStringLiteral("error_source"), source},
                        {QStringLiteral("error_line"), line},   {QStringLiteral("error_column"), column}};
    decide(ZOLTRuleScope::Error, payload);
}

void ZOLTRuleBridge::bodyTransformResult(const QVariantList& transforms, const QString& direction, bool ok,
                                         double count, const QString& error)
{
    qCDebug(pageRuleBridgeLog).noquote() << QStringLiteral("ZOLT page transform: direction=%1 ok=%2 count=%3 error=%4")
                                                .arg(direction, ok ? QStringLiteral("true") : QStringLiteral("false"))
                                                .arg(qint64(count))
                                                .arg(error);
    emit bodyTransformReported(transforms, direction, ok, qint64(count), error);
}

void ZOLTTestBridge::clickHookDebug(const QString& message, const QVariantMap& payload)
{
    emit hookDebug(QStringLiteral("click"), message, payload);
}

void ZOLTTestBridge::formSubmitHookDebug(const QString& message, const QVariantMap& payload)
{
    emit hookDebug(QStringLiteral("formsubmit"), message, payload);
}

void ZOLTTestBridge::fileUploadHookDebug(const QString& message, const QVariantMap& payload)
{
    emit hookDebug(QStringLiteral("fileupload"), message, payload);
}

void ZOLTTestBridge::cookieAccessHookDebug(const QString& message, const QVariantMap& payload)
{
    emit hookDebug(QStringLiteral("cookieaccess"), message, payload);
}

void ZOLTTestBridge::storageAccessHookDebug(const QString& message, const QVariantMap& payload)
{
    emit hookDebug(QStringLiteral("storageaccess"), message, payload);
}

void ZOLTTestBridge::errorHookDebug(const QString& message, const QVariantMap& payload)
{
    emit hookDebug(QStringLiteral("error"), message, payload);
}
