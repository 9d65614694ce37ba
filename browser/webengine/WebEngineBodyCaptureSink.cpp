#include "browser/webengine/WebEngineBodyCaptureSink.h"

WebEngineBodyCaptureSink::~WebEngineBodyCaptureSink() = default;

void WebEngineBodyCaptureSink::captureWholeBody(const Event& started, const QByteArray& body, const QByteArray&)
{
    Event event = started;
    bool accepted = true;
    for (qint64 offset = 0; accepted && offset < body.size(); offset += MaximumChunkBytes) {
        event.offset = offset;
        accepted = captureChunk(event, body.mid(offset, MaximumChunkBytes));
        ++event.sequence;
    }
    event.offset = 0;
    event.sequence = 0;
    // A sink that refused a chunk closed the capture: the body is not complete.
    captureFinished(event, accepted ? Completed : ConsumerClosed, 0, quint64(body.size()), accepted, QString());
}
