#include "browser/webengine/WebEngineBodyCaptureSink.h"

WebEngineBodyCaptureSink::~WebEngineBodyCaptureSink() = default;

namespace {

// Hands the bytes over as chunks; false when the sink refused one.
bool captureInChunks(WebEngineBodyCaptureSink& sink, const WebEngineBodyCaptureSink::Event& started,
                     const QByteArray& bytes)
{
    WebEngineBodyCaptureSink::Event event = started;
    bool accepted = true;
    for (qint64 offset = 0; accepted && offset < bytes.size(); offset += WebEngineBodyCaptureSink::MaximumChunkBytes) {
        event.offset = offset;
        accepted = sink.captureChunk(event, bytes.mid(offset, WebEngineBodyCaptureSink::MaximumChunkBytes));
        ++event.sequence;
    }
    return accepted;
}

} // namespace

void WebEngineBodyCaptureSink::captureWholeBody(const Event& event, const QByteArray& body, const QByteArray&)
{
    const bool accepted = captureInChunks(*this, event, body);
    // A sink that refused a chunk closed the capture: the body is not complete.
    captureFinished(event, accepted ? Completed : ConsumerClosed, 0, quint64(body.size()), accepted, QString());
}

void WebEngineBodyCaptureSink::captureEndedBody(const Event& event, const QByteArray& part, const QByteArray&,
                                                FinishStatus status, const QString& errorText)
{
    captureInChunks(*this, event, part);
    captureFinished(event, status, 0, quint64(part.size()), false, errorText);
}
