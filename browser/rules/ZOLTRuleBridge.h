#pragma once

#include "core/rules/ZOLTRuleTypes.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class ZOLTRuleEngine;

// The host object "zoltRuleBridge" of the page scripts on the web channel:
// each page event (click, form submission, file upload, cookie and storage
// access, DOM mutation, script error, fetch, XHR) is evaluated against the
// engine's rules of its scope, announced with its matches, and answered with
// the decision the form, fetch and XHR hooks wait for: {"block", "matched",
// "redirectUrl", "beforeUploadTransforms", "onReceiveTransforms"}. Carrying out
// the other actions of the matches is the host program's.
//
// The page's own scripts can call these methods too (they run in the page's
// main world): payloads are page input, not proof of an event.
class ZOLTRuleBridge : public QObject
{
    Q_OBJECT

public:
    // Without an engine every event matches no rule.
    explicit ZOLTRuleBridge(ZOLTRuleEngine* engine, QObject* parent = nullptr);

    Q_INVOKABLE QVariantMap clickRuleDecision(const QVariantMap& payload);
    Q_INVOKABLE QVariantMap formSubmitRuleDecision(const QVariantMap& payload);
    Q_INVOKABLE QVariantMap fileUploadRuleDecision(const QVariantMap& payload);
    Q_INVOKABLE QVariantMap cookieAccessRuleDecision(const QVariantMap& payload);
    Q_INVOKABLE QVariantMap storageAccessRuleDecision(const QVariantMap& payload);
    Q_INVOKABLE QVariantMap domMutationRuleDecision(const QVariantMap& payload);
    Q_INVOKABLE QVariantMap fetchRuleDecision(const QVariantMap& payload);
    Q_INVOKABLE QVariantMap xhrRuleDecision(const QVariantMap& payload);
    Q_INVOKABLE void reportInjectedError(const QString& message, const QString& stack, const QString& source,
                                         double line, double column, const QString& pageUrl, const QString& pageTitle);
    Q_INVOKABLE void bodyTransformResult(const QVariantList& transforms, const QString& direction, bool ok,
                                         double count, const QString& error);

    // The context a payload is evaluated in: the payload, with "page_domain"
    // and "remote_hostname" taken from its addresses where it has none.
    static QJsonObject eventContext(const QVariantMap& payload);
    // The decision the page hooks read, made from the actions of the matches.
    static QVariantMap decisionFor(const QList<ZOLTRuleMatch>& matches);

signals:
    // Every page event, with the rules it matched (possibly none).
    void pageEvent(ZOLTRuleScope scope, const QJsonObject& context, const QList<ZOLTRuleMatch>& matches);
    // The outcome of a transform applied in the page; direction "outbound"
    // (request bodies, form fields) or "inbound" (response texts).
    void bodyTransformReported(const QVariantList& transforms, const QString& direction, bool ok, qint64 count,
                               const QString& error);

private:
    QVariantMap decide(ZOLTRuleScope scope, const QVariantMap& payload);

    ZOLTRuleEngine* const m_engine;
};

// The host object "zoltTestBridge": the debug reports of the page hooks for
// pages that carry a test marker.
class ZOLTTestBridge : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE void clickHookDebug(const QString& message, const QVariantMap& payload);
    Q_INVOKABLE void formSubmitHookDebug(const QString& message, const QVariantMap& payload);
    Q_INVOKABLE void fileUploadHookDebug(const QString& message, const QVariantMap& payload);
    Q_INVOKABLE void cookieAccessHookDebug(const QString& message, const QVariantMap& payload);
    Q_INVOKABLE void storageAccessHookDebug(const QString& message, const QVariantMap& payload);
    Q_INVOKABLE void errorHookDebug(const QString& message, const QVariantMap& payload);

signals:
    // hook: "click", "formsubmit", "fileupload", "cookieaccess", "storageaccess" or "error".
    void hookDebug(const QString& hook, const QString& message, const QVariantMap& payload);
};
