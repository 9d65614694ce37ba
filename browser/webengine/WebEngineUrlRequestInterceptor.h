#pragma once

#include "browser/webengine/WebEngineBodyCaptureSink.h"
#include "browser/webengine/WebEngineUrlRequestInfo.h"

#include <QObject>

// The interceptor interface of the extended web engine. The layer calls its hooks
// from its own capture thread, one page target after another; implementations
// must be thread-safe. The defaults are the engine's behaviour: nothing is
// captured, inspected or transformed.
class WebEngineUrlRequestInterceptor : public QObject
{
    Q_OBJECT
public:
    explicit WebEngineUrlRequestInterceptor(QObject* parent = nullptr);
    ~WebEngineUrlRequestInterceptor() override;

    virtual void interceptRequest(WebEngineUrlRequestInfo& info) = 0;
    virtual WebEngineBodyCaptureSinkPointer createBodyCaptureSink(quint64 captureId, qint64 requestId, const QUrl& url,
                                                                  const QByteArray& method);
    virtual bool beginRequestBodyInspection(quint64 captureId, qint64 requestId, const QUrl& url);
    virtual bool interceptRequestBody(quint64 captureId, qint64 requestId, const QByteArray& body);
    virtual bool finishRequestBodyInspection(quint64 captureId, qint64 requestId);
    // The layer observes the engine's traffic and cannot rewrite bodies: the
    // transform questions are asked, a positive answer is logged and ignored.
    virtual bool hasRequestBodyTransform(quint64 captureId, qint64 requestId);
    virtual bool shouldTransformResponseBody(quint64 captureId, qint64 requestId, const QString& mimeType);
    virtual bool transformRequestBody(quint64 captureId, qint64 requestId, QByteArray& body);
    virtual bool transformResponseBody(quint64 captureId, qint64 requestId, QByteArray& body);
    virtual bool prepareFileUpload(quint64 captureId, qint64 requestId, const QString& filePath);
    virtual bool interceptResponseBody(quint64 captureId, qint64 requestId, const QByteArray& body);
    virtual bool interceptResponse(quint32 requestId, const QString& mimeType, const QString& headersRaw,
                                   const QString& remoteAddress, qint64 requestTimeUs, qint64 responseTimeUs,
                                   bool responseFlag);
    virtual bool interceptResponseWithCaptureId(quint64 captureId, quint64 redirectIndex, qint64 requestId,
                                                const QString& mimeType, const QString& headersRaw,
                                                const QString& remoteAddress, qint64 requestTimeUs,
                                                qint64 responseTimeUs, bool responseFlag);
};
