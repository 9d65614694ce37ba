/*
 * Supplies the default answer of each hook except interceptRequest, which is pure virtual, so a
 * subclass overrides just the hooks it needs. The defaults ignore their arguments and touch no
 * shared state, so they add no locking duty to a subclass that is called from the capture thread.
 */
#include "browser/webengine/WebEngineUrlRequestInterceptor.h"

WebEngineUrlRequestInterceptor::WebEngineUrlRequestInterceptor(QObject* parent) : QObject(parent) {}

WebEngineUrlRequestInterceptor::~WebEngineUrlRequestInterceptor() = default;

// The default-constructed pointer stands for no sink, so no body is captured unless a subclass
// returns one.
WebEngineBodyCaptureSinkPointer WebEngineUrlRequestInterceptor::createBodyCaptureSink(quint64, qint64, const QUrl&,
                                                                                      const QByteArray&)
{
    return {};
}

bool WebEngineUrlRequestInterceptor::beginRequestBodyInspection(quint64, qint64, const QUrl&)
{
    return false;
}

bool WebEngineUrlRequestInterceptor::interceptRequestBody(quint64, qint64, const QByteArray&)
{
    return true;
}

bool WebEngineUrlRequestInterceptor::finishRequestBodyInspection(quint64, qint64)
{
    return true;
}

bool WebEngineUrlRequestInterceptor::hasRequestBodyTransform(quint64, qint64)
{
    return false;
}

bool WebEngineUrlRequestInterceptor::shouldTransformResponseBody(quint64, qint64, const QString&)
{
    return false;
}

// The body is passed by reference, and the default leaves it untouched, which matches the answer
// false. The same holds for transformResponseBody.
bool WebEngineUrlRequestInterceptor::transformRequestBody(quint64, qint64, QByteArray&)
{
    return false;
}

bool WebEngineUrlRequestInterceptor::transformResponseBody(quint64, qint64, QByteArray&)
{
    return false;
}

bool WebEngineUrlRequestInterceptor::prepareFileUpload(quint64, qint64, const QString&)
{
    return true;
}

bool WebEngineUrlRequestInterceptor::interceptResponseBody(quint64, qint64, const QByteArray&)
{
    return true;
}

bool WebEngineUrlRequestInterceptor::interceptResponse(quint32, const QString&, const QString&, const QString&, qint64,
                                                       qint64, bool)
{
    return true;
}

bool WebEngineUrlRequestInterceptor::interceptResponseWithCaptureId(quint64, quint64, qint64, const QString&,
                                                                    const QString&, const QString&, qint64, qint64,
                                                                    bool)
{
    return true;
}
