#pragma once

#include <QObject>
#include <QVariantMap>

class QQuickWebEngineView;
class QWebEngineCertificateError;
class QWebEngineLoadingInfo;

// The certificate that the engine raised an error for during a view's current
// page load, as TLS information of that load (the keys of the layer's
// tlsInfo): a load that the engine stops at the certificate never gets a
// response, so the layer has no other. It only reads the engine's certificate
// errors; whether a certificate is accepted stays the view's decision. A
// child of the view.
class WebEngineRefusedCertificate : public QObject
{
    Q_OBJECT
public:
    explicit WebEngineRefusedCertificate(QQuickWebEngineView* view);

    // The TLS information of the load that ended with `info`, once: when the
    // engine raised a certificate error during that load and the load stopped,
    // or failed with that error. Empty otherwise. Every end of a load forgets
    // the error, as does the start of the next one.
    QVariantMap take(const QWebEngineLoadingInfo& info);

    // The TLS information of a certificate error: its URL, the net error, the
    // engine's fatal flag (the error cannot be overridden) and the chain the
    // server presented as the received chain. The verified chain is empty,
    // since verification failed.
    static QVariantMap tlsInfo(const QWebEngineCertificateError& error);

private:
    QVariantMap m_pending;
};
