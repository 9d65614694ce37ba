#pragma once

#include "browser/network/HarConversion.h"
#include "browser/network/HarRecorder.h"

#include <QJsonObject>
#include <QString>

// The value rules of the application HAR file: how an entry's members are
// derived from what the recorder kept.
namespace HarDocument {

extern const char* const LogComment;
extern const char* const TimingsComment;
// The error of a request that the engine's download manager sent by itself to
// take a file again; %1 is the engine's reason for the transfer's end.
extern const char* const DownloadRequestedAgainError;
// The same request when no answer to it was seen; %2 is what became of it
// (it failed before any answer came, it was stopped first).
extern const char* const DownloadRestartUnansweredError;

// The comment of a request whose headers are only those that the engine gave
// it, without the ones its network layer added as it sent it.
extern const char* const HeadersBeforeNetworkLayerComment;
// The comment of a request that the engine sent by itself, outside the page:
// none of its headers were seen.
extern const char* const HeadersUnknownComment;
// The request's comment, or an empty text where its headers are as sent.
QString requestComment(bool headersAsSent, bool unobserved);

// The "_download" member of the content of an answer that the engine took as
// a download: what arrived, how the transfer ended and where the file is kept.
QJsonObject downloadAnswerObject(const HarRecorder::DownloadAnswer& answer);
// The same in words, the error of that content's capture.
QString downloadAnswerText(const HarRecorder::DownloadAnswer& answer);

// UTC, ISO 8601 with milliseconds and "Z".
QString utcText(qint64 millisecondsSinceEpoch);
// The server address of a remote endpoint text ("[v6]:port", "v4:port", a URL
// or anything else); empty for an empty text.
QString serverIpAddress(const QString& remoteAddress);
// Request-to-response-header latency in milliseconds; 0 when the times do not
// describe one.
double waitMilliseconds(bool hasResponse, qint64 requestTimeUs, qint64 responseTimeUs);
// The body size member: the total size of a complete body (its captured size
// when the total is unknown), -1 otherwise or without a body.
double bodySize(const HarRecorder::BodyReference* body);
// Whether the request's body goes into the file as postData.
bool writesRequestBody(const HarRecorder::BodyReference& body, const QString& method,
                       const QList<HarConversion::Header>& requestHeaders);
QString captureStateName(const HarRecorder::BodyReference* body);

} // namespace HarDocument
