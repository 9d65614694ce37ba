/*
 * Keeps the TLS information of a certificate error raised during a view's load and hands it out
 * when that load ends. The two signal handlers fill and clear m_pending, tlsInfo builds the map
 * they store, and take empties it. take has to be called with the end of a load before the next
 * load starts, because the start drops what is pending.
 */
#include "browser/webengine/WebEngineRefusedCertificate.h"

#include "browser/webengine/WebEngineLoadingTls.h"
#include "forensics/capture/WebEngineView.h"

#include <QSslCertificate>
#include <QWebEngineCertificateError>
#include <QWebEngineLoadingInfo>

#include <utility>

namespace LoadingTls = WebEngineLoadingTls;

WebEngineRefusedCertificate::WebEngineRefusedCertificate(QQuickWebEngineView* view) : QObject(view)
{
    // The engine reports the certificate after the load started and before it
    // ends; a later error of the same load (the navigation tried again)
    // replaces the earlier one, so that the load gives one observation.
    connect(view, &QQuickWebEngineView::certificateError, this,
            [this](const QWebEngineCertificateError& error) { m_pending = tlsInfo(error); });
    // Only a start clears here. The end of a load arrives through the same signal, and clearing on
    // it could empty m_pending before take has read it.
    connect(view, &QQuickWebEngineView::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
            m_pending.clear();
    });
}

QVariantMap WebEngineRefusedCertificate::take(const QWebEngineLoadingInfo& info)
{
    // Taken out before any test, so a load that succeeded, or failed for another reason, leaves
    // nothing behind.
    const QVariantMap pending = std::exchange(m_pending, {});
    if (pending.isEmpty())
        return {};
    const bool stopped = info.status() == QWebEngineLoadingInfo::LoadStoppedStatus;
    // With a pending error of -202, a load that failed with -202 gives the map, and one that
    // failed with another code gives an empty map.
    const bool failedOnIt = info.status() == QWebEngineLoadingInfo::LoadFailedStatus &&
                            info.errorCode() == pending.value(QLatin1String(LoadingTls::NetErrorCode)).toInt();
    return stopped || failedOnIt ? pending : QVariantMap();
}

QVariantMap WebEngineRefusedCertificate::tlsInfo(const QWebEngineCertificateError& error)
{
    QVariantList received;
    const QList<QSslCertificate> chain = error.certificateChain();
    for (const QSslCertificate& certificate : chain)
        received.append(certificate.toDer());
    return {
        {QLatin1String(LoadingTls::SchemaVersion), 1},
        {QLatin1String(LoadingTls::Url), error.url().toString()},
        {QLatin1String(LoadingTls::NetErrorCode), int(error.type())},
        {QLatin1String(LoadingTls::CertificateHasError), true},
        {QLatin1String(LoadingTls::FatalCertificateError), !error.isOverridable()},
        {QLatin1String(LoadingTls::ReceivedChainDer), received},
        {QLatin1String(LoadingTls::VerifiedChainDer), QVariantList()},
    };
}
