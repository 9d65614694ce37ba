// Finalisation of the HAR recorder: the finished entries streamed into the
// application HAR file, every body read back from the store in ordered chunks,
// checked and embedded as base64; the file is published only when whole.

#include "browser/network/AtomicJsonOutput.h"
#include "browser/network/HarBodyPipe.h"
#include "browser/network/HarDocument.h"
#include "browser/network/HarRecorder.h"
#include "browser/network/HarRecorderPrivate.h"
#include "core/records/CheckedFile.h"
#include "core/records/Sha256.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cstring>
#include <limits>

using HarConversion::HeaderKind;
using HarConversion::ParsedHeaders;

namespace {

// Turns the recorder's finished entries into one HTTP Archive document, written strictly front to
// back. finalize settles the entries, sorts them and calls writeEntry for each; writeEntry builds
// the small JSON objects in memory and leaves them open where a body belongs, and writeBodyObject
// streams that body through HarBodyText. All of them write to the same AtomicJsonOutput, so the
// order of calls is the order of bytes in the file. Nothing already written is taken back: a
// failure travels up as false with an error text, and finalize then discards the whole file.
constexpr qint64 HarReadChunkBytes = 65536;
// Larger bodies are read on a thread of their own while they are encoded.
constexpr qint64 HarPipedBodyBytes = HarReadChunkBytes;

// The text of one body: each chunk the reader hands over is checked against
// the reference, digested and written as base64; up to two bytes wait for the
// next chunk so that padding comes only at the end.
class HarBodyText
{
public:
    // More asks for the next chunk. Done says that the reader has ended, not that the body is
    // whole; finish decides that.
    enum class Step { More, Done, Failed };

    HarBodyText(AtomicJsonOutput* output, const QString& direction, qint64 capturedSize)
        : m_output(output), m_direction(direction), m_capturedSize(capturedSize)
    {}

    // Base64 turns three bytes into four characters, so only whole groups of three may be written
    // before the end. With chunks of 65536 bytes, the first writes 65535 and carries 1; the second
    // gives 2 bytes to complete that group, writes 65532 of its remaining 65534 and carries 2.
    Step accept(const HarRecorder::BodyChunk& chunk)
    {
        if (!chunk.error.isEmpty())
            return fail(QStringLiteral("Could not read the stored %1 body at offset %2: %3")
                            .arg(m_direction)
                            .arg(m_offset)
                            .arg(chunk.error));
        // Chunks must join without a gap or overlap, since text already written cannot be
        // reordered. The offset expected is the number of bytes accepted so far.
        if (chunk.offset != m_offset)
            return fail(QStringLiteral("The stored %1 body contains a gap or duplicate at offset %2.")
                            .arg(m_direction)
                            .arg(m_offset));
        if (chunk.data.size() > HarReadChunkBytes)
            return fail(QStringLiteral("The stored %1 body reader returned an oversized chunk.").arg(m_direction));
        // An empty chunk is accepted only as an end mark. Without the finished flag it is an
        // error, or a reader that delivers nothing could keep the caller looping forever.
        if (chunk.data.isEmpty()) {
            if (!chunk.finished)
                return fail(QStringLiteral("The stored %1 body reader made no progress.").arg(m_direction));
            return Step::Done;
        }
        // Earlier calls kept m_offset at or below m_capturedSize, so the subtraction gives the
        // room that is left, and the test runs before any of the surplus is hashed or written.
        if (chunk.data.size() > m_capturedSize - m_offset)
            return fail(QStringLiteral("The stored %1 body exceeds its declared captured size.").arg(m_direction));
        m_hash.addData(chunk.data);
        QByteArrayView rest(chunk.data);
        // Bytes held over come first in the stream, so they are completed from the front of this
        // chunk. If the chunk is too short to fill the group, rest is now empty and the code below
        // writes nothing and carries nothing more.
        if (m_carried > 0) {
            const qsizetype taken = qMin<qsizetype>(3 - m_carried, rest.size());
            std::memcpy(m_carry + m_carried, rest.data(), size_t(taken));
            m_carried += int(taken);
            rest = rest.sliced(taken);
            if (m_carried == 3) {
                if (!m_output->writeBase64(QByteArrayView(m_carry, 3)))
                    return fail({});
                m_carried = 0;
            }
        }
        const qsizetype whole = rest.size() - rest.size() % 3;
        if (!m_output->writeBase64(rest.first(whole)))
            return fail({});
        // At most two bytes remain here. They land behind the carried ones only when rest is
        // empty, otherwise the carry was just emptied, so the three-byte buffer is never overrun.
        std::memcpy(m_carry + m_carried, rest.data() + whole, size_t(rest.size() - whole));
        m_carried += int(rest.size() - whole);
        if (m_offset > std::numeric_limits<qint64>::max() - chunk.data.size())
            return fail(QStringLiteral("The stored body offset exceeded the supported 64-bit range."));
        m_offset += chunk.data.size();
        return chunk.finished ? Step::Done : Step::More;
    }

    // The end of the body: its last bytes written and its digest taken.
    bool finish(QByteArray* digest)
    {
        // After a failed accept the first error stays in place; a size check here would replace it
        // with a misleading one about a short body.
        if (m_failed)
            return false;
        // Catches a reader that reported its end too early, and also one that never called back:
        // the offset is then still 0 while bytes were declared. A body declared as 0 bytes passes
        // and gets the digest of empty input.
        if (m_offset != m_capturedSize) {
            fail(QStringLiteral("The stored %1 body ended at %2 bytes, expected %3.")
                     .arg(m_direction)
                     .arg(m_offset)
                     .arg(m_capturedSize));
            return false;
        }
        // The one or two bytes left form the last group, the only one that is padded: one byte
        // becomes two characters and "==", two bytes become three and "=".
        if (m_carried > 0 && !m_output->writeBase64(QByteArrayView(m_carry, m_carried))) {
            fail({});
            return false;
        }
        *digest = m_hash.hexResult();
        return true;
    }

    // Empty when the output failed: its own error then tells why.
    QString error() const { return m_error; }

private:
    // An empty message means that the output refused a write; writeBodyObject then takes the text
    // from the output instead.
    Step fail(const QString& message)
    {
        m_failed = true;
        m_error = message;
        return Step::Failed;
    }

    // Borrowed, not owned: the output has to outlive this object.
    AtomicJsonOutput* m_output;
    QString m_direction;
    qint64 m_capturedSize;
    // Counts the bytes accepted, which is also the offset the next chunk must start at.
    qint64 m_offset = 0;
    Sha256 m_hash;
    char m_carry[3] = {};
    // Between calls of accept this is 0, 1 or 2; it reaches 3 only for the moment before the group
    // is written.
    int m_carried = 0;
    bool m_failed = false;
    QString m_error;
};

} // namespace

namespace HarDocument {

const char* const LogComment =
    "Best-effort HTTP/HTTPS application traffic observed by the embedded browser; this is not a wire-level capture. "
    "Browser-observed request and decoded response bodies are stored progressively in the acquisition database "
    "without a configured policy truncation limit and streamed into this HAR as base64. Genuine network, source, or "
    "storage failures are marked incomplete.";
const char* const TimingsComment = "Only request-to-response-header latency is available; DNS, connection, SSL and "
                                   "body receive timings were not captured.";
const char* const DownloadRequestedAgainError =
    "Sent by the web engine by itself to take the file again after its transfer ended (%1), outside the page, where "
    "neither its headers nor its answer can be observed; the download was given up at once.";
// %1 takes how the transfer ended, %2 a clause that the words "so whether it reached the server is
// not known" can follow.
const char* const DownloadRestartUnansweredError =
    "Begun by the web engine by itself to take the file again after its transfer ended (%1), outside the page, where "
    "its headers cannot be observed; %2, so whether it reached the server is not known; the download was given up.";
const char* const HeadersBeforeNetworkLayerComment =
    "Only the headers that the web engine gave this request are known: the ones its network layer adds as it sends "
    "it (such as User-Agent, Accept-Language, Accept-Encoding, Cookie, Host and Connection) were not reported to the "
    "browser.";
const char* const HeadersUnknownComment =
    "Sent by the web engine by itself, outside the page: none of the headers it was sent with are known to the "
    "browser.";
const char* const DownloadAnswerText =
    "Taken by the web engine as a download: the body went to the downloaded file, not to the page's traffic; %1 "
    "bytes of it arrived.";
// Appended directly to DownloadAnswerText, hence the leading space here and in the text below.
const char* const DownloadAnswerKeptText = " They are kept whole as the file %1 of evidence %2.";
const char* const DownloadAnswerNotKeptText = " The file was not kept (the transfer %1).";

// With unobserved set, no header is known at all, so that comment wins whatever headersAsSent
// says. An empty result means that the request gets no comment member.
QString requestComment(bool headersAsSent, bool unobserved)
{
    if (unobserved)
        return QLatin1String(HeadersUnknownComment);
    return headersAsSent ? QString() : QLatin1String(HeadersBeforeNetworkLayerComment);
}

// The stream reader takes receivedBytes from this object by name
// (content._download.receivedBytes), so renaming the key would lose the size there. The file name
// is written only together with an evidence id.
QJsonObject downloadAnswerObject(const HarRecorder::DownloadAnswer& answer)
{
    QJsonObject download{{QStringLiteral("receivedBytes"), double(answer.receivedBytes)},
                         {QStringLiteral("ended"), answer.ended}};
    if (!answer.reason.isEmpty())
        download.insert(QStringLiteral("reason"), answer.reason);
    if (!answer.evidenceId.isEmpty()) {
        download.insert(QStringLiteral("evidence"), answer.evidenceId);
        download.insert(QStringLiteral("file"), answer.file);
    }
    return download;
}

QString downloadAnswerText(const HarRecorder::DownloadAnswer& answer)
{
    QString text = QString::fromLatin1(DownloadAnswerText).arg(answer.receivedBytes);
    // Both values go into one arg call, which fills the places in a single pass; with chained
    // calls a "%2" inside a file name would be replaced as well.
    if (answer.keptWhole())
        return text + QString::fromLatin1(DownloadAnswerKeptText).arg(answer.file, answer.evidenceId);
    using Answer = HarRecorder::DownloadAnswer;
    // An end that is none of the three known ones reads as still in progress. An interrupted
    // transfer with the reason "timeout" gives "(the transfer was interrupted: timeout)".
    QString ended = answer.ended == QLatin1String(Answer::Completed)     ? QStringLiteral("completed")
                    : answer.ended == QLatin1String(Answer::Cancelled)   ? QStringLiteral("was cancelled")
                    : answer.ended == QLatin1String(Answer::Interrupted) ? QStringLiteral("was interrupted")
                                                                         : QStringLiteral("was still in progress");
    if (!answer.reason.isEmpty())
        ended += QStringLiteral(": ") + answer.reason;
    return text + QString::fromLatin1(DownloadAnswerNotKeptText).arg(ended);
}

QString utcText(qint64 millisecondsSinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(millisecondsSinceEpoch, Qt::UTC).toString(Qt::ISODateWithMs);
}

// Reduces the engine's remote address to the bare host, trying the forms in turn: "[x]:443" gives
// "x", a full URL gives its host, "host:443" gives "host". The order matters, because the colon
// rule fits only text without brackets or scheme.
QString serverIpAddress(const QString& remoteAddress)
{
    const QString text = remoteAddress.trimmed();
    if (text.isEmpty())
        return {};
    if (text.startsWith(QLatin1Char('['))) {
        const qsizetype close = text.indexOf(QLatin1Char(']'));
        if (close >= 2)
            return text.mid(1, close - 1);
    }
    const QUrl url(text);
    if (url.isValid() && !url.host().isEmpty())
        return url.host(QUrl::FullyDecoded);
    // Exactly one colon separates a host from a port. An unbracketed IPv6 address holds at least
    // two, so it skips this cut and is returned whole.
    if (text.count(QLatin1Char(':')) == 1 && !text.startsWith(QLatin1Char(':')))
        return text.left(text.indexOf(QLatin1Char(':')));
    return text;
}

// Times come in microseconds: a request at 1000000 and a response at 1250500 give 250.5. A missing
// response, an unset request time or a response earlier than its request gives 0, so the result is
// never negative.
double waitMilliseconds(bool hasResponse, qint64 requestTimeUs, qint64 responseTimeUs)
{
    if (!hasResponse || requestTimeUs <= 0 || requestTimeUs > responseTimeUs)
        return 0;
    return double(responseTimeUs - requestTimeUs) / 1000.0;
}

// -1 is the archive format's value for an unknown size, used for a missing body and for any state
// but Complete. A negative totalSize means that no total was reported, and the captured size
// stands in for it.
double bodySize(const HarRecorder::BodyReference* body)
{
    if (!body || body->state != HarRecorder::BodyCaptureState::Complete)
        return -1;
    return double(body->totalSize >= 0 ? body->totalSize : body->capturedSize);
}

// Decides whether the request gets a postData member. A body with bytes, an error, or a state
// other than Complete is kept so that its capture state is recorded. A clean empty one counts only
// if the method or a header implies a body: an empty GET is left out, an empty POST is written,
// and so is a GET with "Content-Length: 0".
bool writesRequestBody(const HarRecorder::BodyReference& body, const QString& method,
                       const QList<HarConversion::Header>& requestHeaders)
{
    if (body.capturedSize > 0 || body.state != HarRecorder::BodyCaptureState::Complete || body.totalSize > 0 ||
        !body.error.isEmpty())
        return true;
    for (const char* sending : {"POST", "PUT", "PATCH"}) {
        if (method.compare(QLatin1String(sending), Qt::CaseInsensitive) == 0)
            return true;
    }
    return !HarConversion::headerValue(requestHeaders, QStringLiteral("Content-Length")).isEmpty() ||
           !HarConversion::headerValue(requestHeaders, QStringLiteral("Transfer-Encoding")).isEmpty();
}

QString captureStateName(const HarRecorder::BodyReference* body)
{
    return body ? harBodyStateName(body->state) : QStringLiteral("not-observed");
}

} // namespace HarDocument

// Writes one JSON object in three steps: the base members, the text, then the capture members. The
// capture members have to come last because the digest is known only when the final byte has
// passed. On false, *error is set and the output holds a broken object, which only discarding the
// file can undo.
bool HarRecorder::Private::writeBodyObject(AtomicJsonOutput* output, const QJsonObject& base, const BodyReference& body,
                                           const QByteArray& encodingKey, QString* error) const
{
    const QString name = harBodyDirectionName(body.direction);
    const auto failed = [&](const QString& message) {
        *error = message.isEmpty() ? output->error() : message;
        return false;
    };
    const QByteArray baseMembers = jsonObjectMembers(base);
    if (!output->write(QByteArrayLiteral("{") + baseMembers))
        return failed({});
    // Tracks whether a comma is needed: with an empty base the first member must follow the brace
    // directly.
    bool wroteMembers = !baseMembers.isEmpty();

    // A storage error that left no bytes gets no text, digest or encoding member, so that it
    // cannot be taken for an empty body. An empty body in any other state is written as "text":"".
    const bool writesText = !(body.state == BodyCaptureState::StorageError && body.capturedSize < 1);
    QByteArray digest;
    if (writesText) {
        if (!output->write(wroteMembers ? QByteArrayLiteral(",\"text\":\"") : QByteArrayLiteral("\"text\":\"")))
            return failed({});
        wroteMembers = true;
        // The reader is needed only when there are bytes to fetch, so empty bodies can be written
        // without one.
        if (body.capturedSize > 0 && !bodyChunkReader)
            return failed(QStringLiteral("No ordered body reader is configured for a non-empty %1 body.").arg(name));
        HarBodyText text(output, name, body.capturedSize);
        // A body of up to 65536 bytes fits into one chunk and is read right here; from 65537 on
        // the pipe is used. Both ways feed the same accept, so checks and output do not differ,
        // and the loop ends on Done as well as on Failed.
        if (body.capturedSize > HarPipedBodyBytes) {
            HarBodyPipe pipe(bodyChunkReader, body.key(), HarReadChunkBytes);
            while (text.accept(pipe.take()) == HarBodyText::Step::More) {
            }
        } else if (body.capturedSize > 0) {
            bodyChunkReader->readBody(body.key(), HarReadChunkBytes, [&text](const BodyChunk& chunk) {
                return text.accept(chunk) == HarBodyText::Step::More;
            });
        }
        // Needed after both ways of reading and for empty bodies too: accept's result is dropped
        // above, so this is where a failed read comes to light.
        if (!text.finish(&digest))
            return failed(text.error());
        // Compared only if the reference carries a digest. The text is already in the output by
        // now, but a mismatch makes finalize drop the file.
        if (!body.sha256.isEmpty() && body.sha256.compare(QLatin1String(digest), Qt::CaseInsensitive) != 0)
            return failed(QStringLiteral("The stored %1 body SHA-256 does not match its reference.").arg(name));
        if (!output->write(QByteArrayLiteral("\"")))
            return failed({});
    }

    QJsonObject capture{{QStringLiteral("_captureState"), harBodyStateName(body.state)},
                        {QStringLiteral("_capturedSize"), double(body.capturedSize)}};
    // A negative total means unknown and is left out rather than written as a number.
    if (body.totalSize >= 0)
        capture.insert(QStringLiteral("_totalSize"), double(body.totalSize));
    if (!body.error.isEmpty())
        capture.insert(QStringLiteral("_error"), body.error);
    if (writesText) {
        capture.insert(QStringLiteral("_sha256"), QString::fromLatin1(digest));
        // Tells a reader what the digest covers: for a body that is not Complete it vouches only
        // for the bytes that were stored.
        capture.insert(QStringLiteral("_sha256Scope"), body.state == BodyCaptureState::Complete
                                                           ? QStringLiteral("complete-body")
                                                           : QStringLiteral("captured-bytes"));
        capture.insert(QString::fromLatin1(encodingKey), QStringLiteral("base64"));
    }
    if (!output->write((wroteMembers ? QByteArrayLiteral(",") : QByteArray()) + jsonObjectMembers(capture) + "}"))
        return failed({});
    return true;
}

// Writes the entry as nested pieces, since bodies may be too large for a JSON document in memory.
// The entry's own members come first, then request with its optional postData, then response with
// content; each brace opened by hand here must be closed by hand further down. Ordinary objects
// lose their outer braces through jsonObjectMembers so that more members can follow.
bool HarRecorder::Private::writeEntry(AtomicJsonOutput* output, const Entry& entry, QString* error) const
{
    using namespace HarDocument;
    const ParsedHeaders request = HarConversion::parseHeaders(entry.request.headersRaw, HeaderKind::Request);
    const ParsedHeaders response =
        HarConversion::parseHeaders(entry.hasResponse ? entry.response.headersRaw : QString(), HeaderKind::Response);
    const BodyReference* requestBody = entry.requestBody ? &*entry.requestBody : nullptr;
    // The body of an answer taken as a download says so, in place of the
    // engine's word for the page's load that it ended.
    std::optional<BodyReference> downloadBody = entry.responseBody;
    // Changes only the local copy; the entry stays as recorded. writeBodyObject later writes this
    // text as the _error member of content.
    if (downloadBody && entry.download)
        downloadBody->error = downloadAnswerText(*entry.download);
    const BodyReference* responseBody = downloadBody ? &*downloadBody : nullptr;
    const QString method = entry.request.method.isEmpty() ? QStringLiteral("GET") : entry.request.method;

    // -1 for headersSize means unknown in the archive format. The request line may lack a protocol
    // version, in which case the one from the response is used.
    QJsonObject requestObject{
        {QStringLiteral("bodySize"), bodySize(requestBody)},
        {QStringLiteral("cookies"), HarConversion::requestCookiesToJson(request.headers)},
        {QStringLiteral("headers"), HarConversion::headersToJson(request.headers)},
        {QStringLiteral("headersSize"), -1},
        {QStringLiteral("httpVersion"), !request.httpVersion.isEmpty() ? request.httpVersion : response.httpVersion},
        {QStringLiteral("method"), method},
        {QStringLiteral("queryString"), HarConversion::queryToJson(entry.request.url)},
        {QStringLiteral("url"), QString::fromUtf8(entry.request.url.toEncoded(QUrl::FullyEncoded))}};
    if (const QString comment = requestComment(entry.request.headersAsSent, entry.unobserved); !comment.isEmpty())
        requestObject.insert(QStringLiteral("comment"), comment);
    const QString requestType = HarConversion::headerValue(request.headers, QStringLiteral("Content-Type"));
    const QJsonObject postDataBase{{QStringLiteral("mimeType"), requestType.isNull() ? QString() : requestType}};

    // What arrived of an answer taken as a download is its size.
    const double contentSize = entry.download ? double(entry.download->receivedBytes) : bodySize(responseBody);
    QJsonObject responseObject{
        {QStringLiteral("bodySize"), contentSize},
        {QStringLiteral("cookies"), HarConversion::responseCookiesToJson(response.headers)},
        {QStringLiteral("headers"), HarConversion::headersToJson(response.headers)},
        {QStringLiteral("headersSize"), -1},
        {QStringLiteral("httpVersion"), entry.hasResponse ? response.httpVersion : QString()},
        {QStringLiteral("redirectURL"), HarConversion::headerValue(response.headers, QStringLiteral("Location"))},
        {QStringLiteral("status"), entry.hasResponse ? response.statusCode : 0},
        {QStringLiteral("statusText"), entry.hasResponse ? response.statusText : QString()}};
    // As browsers write a failed request: the engine's error beside status 0.
    if (!entry.failure.isEmpty())
        responseObject.insert(QStringLiteral("_error"), entry.failure);
    QString contentType = HarConversion::headerValue(response.headers, QStringLiteral("Content-Type"));
    // Only a null header value falls back to the MIME type that the engine reported; a value that
    // is empty but not null is kept.
    if (contentType.isNull())
        contentType = entry.hasResponse ? entry.response.mimeType.trimmed() : QString();
    QJsonObject contentBase{{QStringLiteral("mimeType"), contentType}, {QStringLiteral("size"), contentSize}};
    // With a body, writeBodyObject adds the capture state itself; only without one must it be set
    // here. The same holds for _error in the download case below.
    if (!responseBody)
        contentBase.insert(QStringLiteral("_captureState"), captureStateName(nullptr));
    if (entry.download) {
        contentBase.insert(QStringLiteral("_download"), downloadAnswerObject(*entry.download));
        if (!responseBody)
            contentBase.insert(QStringLiteral("_error"), downloadAnswerText(*entry.download));
    }

    const double wait =
        waitMilliseconds(entry.hasResponse, entry.response.requestTimeUs, entry.response.responseTimeUs);
    // -1 marks a phase as not available. As send and receive are 0, the wait alone is the sum of
    // the phases, and so it also serves as the entry's time.
    const QJsonObject timings{
        {QStringLiteral("blocked"), -1}, {QStringLiteral("comment"), QLatin1String(TimingsComment)},
        {QStringLiteral("connect"), -1}, {QStringLiteral("dns"), -1},
        {QStringLiteral("receive"), 0},  {QStringLiteral("send"), 0},
        {QStringLiteral("ssl"), -1},     {QStringLiteral("wait"), wait}};
    const QJsonObject notes{{QStringLiteral("correlationAmbiguous"), entry.correlationAmbiguous},
                            {QStringLiteral("incomplete"), entry.incomplete},
                            {QStringLiteral("requestBodyCaptureState"), captureStateName(requestBody)},
                            {QStringLiteral("responseBodyCaptureState"), captureStateName(responseBody)}};
    // An entry without a positive start time gets the time of writing, so startedDateTime always
    // holds a date.
    QJsonObject entryObject{
        {QStringLiteral("_quorvex"), notes},
        {QStringLiteral("cache"), QJsonObject()},
        {QStringLiteral("startedDateTime"),
         utcText(entry.request.startedMs > 0 ? entry.request.startedMs : QDateTime::currentMSecsSinceEpoch())},
        {QStringLiteral("time"), wait},
        {QStringLiteral("timings"), timings}};
    const QString server = entry.hasResponse ? serverIpAddress(entry.response.remoteAddress) : QString();
    if (!server.isEmpty())
        entryObject.insert(QStringLiteral("serverIPAddress"), server);

    const auto failed = [&] {
        *error = output->error();
        return false;
    };
    if (!output->write("{" + jsonObjectMembers(entryObject) + ",\"request\":"))
        return failed();
    // postData must be the last member of request, because its body is streamed. Without one the
    // request object is complete and goes out in one write.
    if (requestBody && writesRequestBody(*requestBody, method, request.headers)) {
        if (!output->write("{" + jsonObjectMembers(requestObject) + ",\"postData\":"))
            return failed();
        if (!writeBodyObject(output, postDataBase, *requestBody, QByteArrayLiteral("_encoding"), error))
            return false;
        // Closes request; writeBodyObject has already closed postData.
        if (!output->write(QByteArrayLiteral("}")))
            return failed();
    } else if (!output->write(QJsonDocument(requestObject).toJson(QJsonDocument::Compact))) {
        return failed();
    }
    if (!output->write(",\"response\":{" + jsonObjectMembers(responseObject) + ",\"content\":"))
        return failed();
    if (responseBody) {
        if (!writeBodyObject(output, contentBase, *responseBody, QByteArrayLiteral("encoding"), error))
            return false;
    } else if (!output->write(QJsonDocument(contentBase).toJson(QJsonDocument::Compact))) {
        return failed();
    }
    // The first brace closes response, the second the entry.
    if (!output->write(QByteArrayLiteral("}}")))
        return failed();
    return true;
}

// Runs its work once. The first call's result, success or failure, is stored, and later calls
// return it with alreadyFinalized set, so a failed write is not tried again.
HarRecorder::FinalizeResult HarRecorder::Private::finalize()
{
    if (finalized) {
        FinalizeResult stored = finalizeResult;
        stored.alreadyFinalized = true;
        return stored;
    }
    // Recording is marked as stopped before the open entries are finished and the download answers
    // applied. Both steps must come before the entries are listed and the figures copied, or the
    // file would miss their results.
    stopped = true;
    finishOutstandingEntries();
    applyDownloadAnswers();
    FinalizeResult result;
    result.outputPath = outputPath;
    result.stats = stats;

    // Every exit below goes through this, which stores the result for later calls. It captures
    // result by reference, so the fields have to be set before it is called.
    const auto done = [&]() -> FinalizeResult {
        finalized = true;
        finalizeResult = result;
        return result;
    };
    // A recorder that already met an integrity error writes no file at all.
    if (!integrityError.isEmpty()) {
        result.error = integrityError;
        return done();
    }
    if (outputPath.trimmed().isEmpty()) {
        result.error = QStringLiteral("The HAR output path is empty.");
        return done();
    }
    const QString folder = QFileInfo(outputPath).absolutePath();
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        result.error = QStringLiteral("Could not create the HAR output directory: %1").arg(folder);
        return done();
    }
    CheckedFileWriter file(outputPath);
    if (!file.open()) {
        result.error = QStringLiteral("Could not open the HAR output file %1: %2").arg(outputPath, file.errorString());
        return done();
    }

    AtomicJsonOutput output(&file);
    QString streamError;
    const QJsonObject head{{QStringLiteral("creator"), QJsonObject{{QStringLiteral("name"), creatorName},
                                                                   {QStringLiteral("version"), creatorVersion}}},
                           {QStringLiteral("version"), QStringLiteral("1.2")}};
    bool streamed = output.write("{\"log\":{" + jsonObjectMembers(head) + ",\"entries\":[");
    // Sorting works on a copy of the pointer list, so finishedEntries keeps its own order while
    // the file follows the sequence numbers.
    QList<EntryPointer> entries = finishedEntries;
    std::sort(entries.begin(), entries.end(),
              [](const EntryPointer& a, const EntryPointer& b) { return quint64(a->sequence) < quint64(b->sequence); });
    // Stops at the first failure. The comma goes before each entry except the first, so none is
    // left trailing at the end of the array.
    for (qsizetype i = 0; streamed && i < entries.size(); ++i) {
        streamed =
            (i == 0 || output.write(QByteArrayLiteral(","))) && writeEntry(&output, *entries.at(i), &streamError);
    }
    // The flush is part of success: an error that shows up only when the last bytes go out must
    // still prevent the commit.
    if (streamed) {
        const QJsonObject tail{{QStringLiteral("comment"), QLatin1String(HarDocument::LogComment)}};
        streamed = output.write("]," + jsonObjectMembers(tail) + "}}") && output.flush();
    }
    if (!streamed) {
        // writeEntry fills streamError for its own failures; if it is empty, a write in this
        // function failed and the output knows the reason.
        if (streamError.isEmpty())
            streamError = output.error();
        result.error = QStringLiteral("Could not stream the complete HAR document: %1").arg(streamError);
        output.stop();
        file.discard();
        return done();
    }
    // The output writes into file, so it is stopped before the file is committed, just as it is
    // before the discard above.
    output.stop();
    if (!file.commit()) {
        result.error = QStringLiteral("Could not commit the HAR output file: %1").arg(file.errorString());
        return done();
    }
    // Set only after the commit has succeeded, so success means that the file is in place. A
    // result without it carries neither a size nor a digest.
    result.success = true;
    result.bytesWritten = output.bytesWritten();
    result.sha256 = QString::fromLatin1(file.sha256Hex());
    result.stats = stats;
    return done();
}
